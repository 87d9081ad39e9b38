// The battle drawing of a crowded frame against its frame budget: layered stage, both fighters with their
// ghosts, four live entries in every effect pool (a busy exchange of hits), the HUD with both displays
// and a banner. Reports frames per second, the 17 ms budget as a multiple of one frame's drawing
// ("x_budget"; at least 2x, so even a frame full of large additive slashes leaves time for the rest of the
// game) and the best frame's drawing as a multiple of the framebuffer memcpy ("x_memcpy"; the aim is at
// most 25x), beside it the median frame's ("x_memcpy_median"). Drawn on an otherwise idle machine (busy:0) and
// with the benchmark's own spinning threads taking their share of the cores (busy:1).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/roles.h"
#include "bench/fresh_start.h"
#include "bench/yardstick.h"
#include "common/battle_images.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "shell/stage_draw.h"
#include "tests/support/pictures.h"

namespace {

constexpr int kLivePerPool = 4;
int fighterPicture = -1;

void DrawBlock(int p) {
  const FighterRecord& f = fighters[p];
  const int x = static_cast<int>(f.posX), y = static_cast<int>(f.posY);
  DrawFighterSprite(x, y, x + 288, y + 320, fighterPicture, 1, f.facing);
}

template <typename Entry, size_t N>
void FillPool(Entry (&pool)[N], int count, int age) {
  for (int i = 0; i < count && i < static_cast<int>(N); ++i) pool[i] = {200 + 9 * i, 500 + 3 * i, age, i % 2, 1};
}

void SetUpCrowdedFrame() {
  ResetDrawingKit();
  cameraX = 320;
  cameraY = 480;
  backgroundDetail = 1;
  stageIndex = 0;
  sceneImages[kPicStage] = CreateTestImage(SolidPicture(1280, 960, 0xFF406080));
  sceneImages[kPicStageFar] = CreateTestImage(SolidPicture(1280, 960, 0xFF204060));
  const int small = CreateTestImage(SolidPicture(64, 64, 0xFF808080));
  for (int e = 2; e < kSceneImageCount; ++e) {
    if (e != kPicStage && e != kPicStageFar) sceneImages[e] = small;
  }
  fighterPicture = CreateTestImage(SolidPicture(144, 160, 0xFFC04040));
  const RoleFunction draw[] = {DrawBlock};
  SetRoleList(kRoleDraw, draw, 1);
  for (int p = 0; p < kPlayerCount; ++p) {
    FighterRecord& f = fighters[p];
    f.posX = 400.0f + 300 * p;
    f.posY = 590;
    f.maxLife = f.life = f.recoverableLife = 1000;
    f.afterImageTimer = 5;
    f.powerGauge = 250;
    for (AfterImageEntry& a : afterImageTrail[p]) a = {1, f.posX - 40, f.posY};
  }
  for (int pool = 0; pool < kEffectPoolCount; ++pool) {
    if (pool != kPoolFreezeBackground) FillPool(effectPools[pool], kLivePerPool, 3);
  }
  for (auto& pool : hitSparks) FillPool(pool, kLivePerPool, 3);
  FillPool(guardSparks, kLivePerPool, 3);
  FillPool(parrySparks, kLivePerPool, 3);
  hitCountDisplays[0] = {10, 1, 123, 20};
  counterDisplay[1] = 30;
  barLostBanner = 20;
}

void DrawCrowdedBattleFrame(benchmark::State& state) {
  SetUpCrowdedFrame();
  const double memcpyNs = yardstick::MemcpyNs();
  const yardstick::BusyMachine busy(state.range(0) != 0);
  const yardstick::Times times = yardstick::TimeEachIteration(state, [] { DrawBattle(); });
  state.counters["x_memcpy"] = times.best / memcpyNs;
  state.counters["x_memcpy_median"] = times.median / memcpyNs;
  state.SetItemsProcessed(state.iterations());
  state.counters["x_budget"] =
      benchmark::Counter(kFrameMilliseconds * 1.0e-3 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(DrawCrowdedBattleFrame)->Setup(FreshStart)->ArgName("busy")->Arg(0)->Arg(1);
