// Damaged data tables through a whole computer-against-computer fight: tolvar's frame, box and effect-layer
// tables and the throw-placement table hold extreme values, and every frame of the fight (moves, boxes, hit
// checks, damage, drawing) must run without the sanitizers finding an overflow or a stray read.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/harness.h"
#include "tests/support/whole_fight.h"

namespace {

constexpr int kFrameLimit = 1500;  // enough for a knock-out when every box touches every other

enum class Damage { kBoxesCoverEverything, kBoxesTurnedInsideOut, kRandomExtremes };

struct DamageCase {
  const char* name;
  Damage damage;
};

// The files, each as int32 planes of `cells` values; sprite planes are left alone by the first two kinds,
// so the boxes of real sprites are read.
struct TableFile {
  const char* path;
  int planes;
  int cells;
  int spritePlane;  // of each group of `group` planes; -1 for none
  int group;
};
constexpr TableFile kFiles[] = {
    {"dat\\tolvar\\peske.dat", kFramePlanes, kFrameCells, kFramePlaneSprite, kFramePlanes},
    {"dat\\tolvar\\pesk.dat", kBoxPlanes, kSpriteCount * kBoxesPerSprite, -1, kBoxPlanes},
    {"dat\\tolvar\\peskefe.dat", kEffectLayerCount * kEffectPlanes, kFrameCells, kEffectPlaneSprite,
     kEffectPlanes},
    {"dat\\se\\nage.dat", kThrowPlanes, kThrowCells, kThrowPlanePicture, kThrowPlanes},
};

int32_t Extreme(uint32_t& state) {
  constexpr int32_t kValues[] = {INT_MAX, INT_MIN, INT_MAX / 2 + 1, INT_MIN / 2, 1 << 30, -3000000, 2000000};
  state = state * 214013u + 2531011u;
  return kValues[(state >> 16) % 7];
}

void DamageFile(GameHarness& game, const TableFile& file, Damage damage) {
  std::vector<uint8_t> bytes = game.ReadFile(file.path);
  bytes.resize(static_cast<size_t>(file.planes) * file.cells * 4, 0);
  uint32_t random = 1;
  for (int plane = 0; plane < file.planes; ++plane) {
    // Box planes are left, top, right, bottom; the other tables' planes count as offsets.
    const bool low = file.spritePlane < 0 && (plane == kBoxPlaneLeft || plane == kBoxPlaneTop);
    const bool sprites = plane % file.group == file.spritePlane;
    for (int i = 0; i < file.cells; ++i) {
      int32_t value;
      std::memcpy(&value, &bytes[(static_cast<size_t>(plane) * file.cells + i) * 4], 4);
      switch (damage) {
        case Damage::kBoxesCoverEverything:
          if (!sprites) value = low ? INT_MIN : INT_MAX;
          break;
        case Damage::kBoxesTurnedInsideOut:
          if (!sprites) value = low ? INT_MAX : INT_MIN;
          break;
        case Damage::kRandomExtremes:
          if (random % 4 == 0 || !sprites) value = Extreme(random);
          random = random * 1103515245u + 12345u;
          break;
      }
      std::memcpy(&bytes[(static_cast<size_t>(plane) * file.cells + i) * 4], &value, 4);
    }
  }
  game.WriteFile(file.path, bytes);
}

class DataTablesFight : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DataTablesFight, ExtremeValuesPlayThroughWithoutOverflow) {
  GameHarness game;
  ASSERT_TRUE(EnterComputerFight(game, kCharacterTolvar, kCharacterTolvar, 11, true));
  for (const TableFile& file : kFiles) DamageFile(game, file, GetParam().damage);
  // The fight starts over on the damaged files, as the training menu's restart re-reads them.
  InitSceneData();
  int frames = 0;
  for (; frames < kFrameLimit && sceneIndex == kSceneBattle; ++frames) game.Frame();
  EXPECT_GT(frames, 100) << "the fight ran";
  for (const FighterRecord& f : fighters) EXPECT_GE(f.life, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Damage, DataTablesFight,
                         ::testing::Values(DamageCase{"BoxesCoverEverything", Damage::kBoxesCoverEverything},
                                           DamageCase{"BoxesTurnedInsideOut", Damage::kBoxesTurnedInsideOut},
                                           DamageCase{"RandomExtremes", Damage::kRandomExtremes}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
