// A whole battle frame of a real fight against the framebuffer memcpy: tolvar against tolvar, both played
// by the computer, on the placeholder asset tree, reached through the title, the select screen and the VS
// screen's loading. Each iteration is one pass of the frame loop in the battle (clear, input poll, the
// battle step with its drawing, present), then the same frame drawn once more on its own; the step alone
// is the difference. Counters, as multiples of one memcpy of the 640 x 480 framebuffer:
//   x_memcpy_frame  the mean whole frame; the aim is at most 15x
//   x_memcpy_step   the mean step without its drawing
//   x_memcpy_draw   the mean drawing
//   x_memcpy_worst  the slowest whole frame
// The fighters' life is topped up between frames, so the fight never ends. Each repetition plays the same
// fight; the best of them ("_min") is the one least disturbed by other work on the machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "battle/draw.h"
#include "battle/match_flow.h"
#include "bench/yardstick.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/harness.h"
#include "tests/support/whole_fight.h"

namespace {

constexpr unsigned kSeed = 7;
constexpr int kFrames = 3000;  // fifty seconds of play, from the fight call on

void KeepBothStanding() {
  for (FighterRecord& f : fighters) {
    if (f.life < f.maxLife / 2) {
      f.life = f.maxLife;
      f.recoverableLife = f.life;
    }
  }
}

void TolvarFightFrame(benchmark::State& state) {
  GameHarness game;
  if (!EnterComputerFight(game, kCharacterTolvar, kSeed, true)) {
    state.SkipWithError("the front end did not lead into the battle");
    return;
  }
  while (sceneIndex == kSceneBattle && battlePhaseTimer != 0) game.Frame();
  const double memcpyNs = yardstick::MemcpyNs();
  double frameNs = 0, drawNs = 0, worstNs = 0;
  for (auto _ : state) {
    KeepBothStanding();
    auto start = yardstick::Clock::now();
    game.Frame();
    const double frame = yardstick::NsSince(start);
    // The drawing reads the state the step left and changes nothing the next step reads (only the
    // frame-rate counter counts the extra drawing).
    start = yardstick::Clock::now();
    ClearScreen();
    DrawBattle();
    benchmark::DoNotOptimize(KitFramebuffer()[0]);
    benchmark::ClobberMemory();
    const double draw = yardstick::NsSince(start);
    state.SetIterationTime(frame * 1e-9);
    frameNs += frame;
    drawNs += draw;
    worstNs = std::max(worstNs, frame);
    if (sceneIndex != kSceneBattle) {
      state.SkipWithError("the fight ended");
      break;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["x_memcpy_frame"] = frameNs / n / memcpyNs;
  state.counters["x_memcpy_step"] = std::max(0.0, frameNs - drawNs) / n / memcpyNs;
  state.counters["x_memcpy_draw"] = drawNs / n / memcpyNs;
  state.counters["x_memcpy_worst"] = worstNs / memcpyNs;
  state.counters["memcpy_ns"] = memcpyNs;
  state.SetItemsProcessed(state.iterations());
}

double Least(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

}  // namespace

BENCHMARK(TolvarFightFrame)
    ->Iterations(kFrames)
    ->Repetitions(5)
    ->ComputeStatistics("min", Least)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
