// The data tables into a few battle frames: a computer-against-computer tolvar fight is entered once on the
// placeholder tree; each input restarts it from its files and overwrites cells of the frame, box,
// effect-layer and throw-placement tables, then steps the fight (computer control, moves, boxes, hit checks,
// damage, drawing) for a few frames.
//
// The input is a list of 9-byte records: the table (one byte: frame, box or effect-layer table of player
// one or two, or the throw table), a little-endian cell index (taken modulo the table's size) and the
// little-endian int32 value written there.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "battle/battle.h"
#include "battle/match_flow.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/harness.h"
#include "tests/support/whole_fight.h"

namespace {

constexpr int kFramesPerInput = 12;
constexpr size_t kRecordBytes = 9;

GameHarness* game = nullptr;

// The cells of table t (0-6) as one array of int32.
int32_t* TableCells(int t, size_t* count) {
  switch (t) {
    case 0:
    case 1: *count = sizeof(FrameTable) / 4; return &frameTables[t].plane[0][0];
    case 2:
    case 3: *count = sizeof(BoxTable) / 4; return &boxTables[t - 2].plane[0][0];
    case 4:
    case 5: *count = sizeof(EffectLayerTable) / 4; return &effectLayerTables[t - 4].plane[0][0][0];
    default: *count = sizeof(ThrowPlacementTable) / 4; return &throwPlacementTable.plane[0][0];
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Kept for the whole run, its folder holding the copy of the placeholder tree; removed at the run's end.
  game = new GameHarness;
  std::atexit([] { delete game; });
  if (!EnterComputerFight(*game, kCharacterTolvar, kCharacterTolvar, 1, true)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InitBattleData();  // the fight from its start, every table read afresh
  fadeCounter = 0;
  battlePhaseTimer = 0;  // straight into the fight, past the intro
  for (FighterRecord& f : fighters) f.introFrame = 0;
  SeedRandom(1);
  for (size_t at = 0; at + kRecordBytes <= size; at += kRecordBytes) {
    uint32_t index;
    int32_t value;
    std::memcpy(&index, data + at + 1, 4);
    std::memcpy(&value, data + at + 5, 4);
    size_t count = 0;
    int32_t* cells = TableCells(data[at] % 7, &count);
    cells[index % count] = value;
  }
  for (int n = 0; n < kFramesPerInput && sceneIndex == kSceneBattle; ++n) game->Frame();
  return 0;
}
