// The battle step of two fighters against its frame budget: one frame runs at most every 17 ms, so the
// step (without drawing) should take a small fraction of it. Reports steps per second and the budget as
// a multiple of one step's time ("x_budget"); the aim is at least 100x.
//
// UpdateBattle ends with the battle drawing, as the frame loop runs it. The drawing is timed again on its
// own right after each step (it reads the state the step left and changes nothing the step reads; only the
// frame-rate counter counts the extra drawing) and taken off, so the time reported is the step's alone;
// "x_draw" shows how much was taken off, as a multiple of the step. No picture is loaded here, so that
// drawing is only the walk through its lists; the drawing of real pictures is what draw_battle_benchmark
// and fight_benchmark measure.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/draw.h"
#include "battle/match_flow.h"
#include "battle/training.h"
#include "bench/fresh_start.h"
#include "bench/yardstick.h"
#include "combat/attack_objects.h"
#include "common/input.h"
#include "kit/kit.h"
#include "tests/support/test_fighter.h"

namespace {

// A training fight (nobody is knocked out) with both fighters walking into each other and a full table
// of attack objects, so every step runs the whole fighter pass and all hundred rows.
void BattleStep(benchmark::State& state) {
  testsupport::StartTestFight();
  trainingMode = 1;
  testsupport::RunUntilFightStarts();
  testsupport::SetInput(0, 1, 0, 0);
  testsupport::SetInput(1, -1, 0, 0);
  for (AttackObject& row : attackObjects) {
    row = {};
    row.age = 1;
    row.kind = 2;
    row.x = 600;
    row.y = 600;
  }
  double stepNs = 0, drawNs = 0;
  for (auto _ : state) {
    auto start = yardstick::Clock::now();
    UpdateBattle();
    benchmark::ClobberMemory();
    const double withDrawing = yardstick::NsSince(start);
    start = yardstick::Clock::now();
    DrawBattle();
    benchmark::ClobberMemory();
    const double drawing = yardstick::NsSince(start);
    const double step = std::max(0.0, withDrawing - drawing);
    state.SetIterationTime(step * 1e-9);
    stepNs += step;
    drawNs += drawing;
    for (AttackObject& row : attackObjects) row.age = 2;  // keep every row live
    testsupport::testCalls.clear();
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["x_draw"] = stepNs > 0 ? drawNs / stepNs : 0;
  // A frame's time per step divided by the step's mean time.
  const double meanStepNs = stepNs / static_cast<double>(state.iterations());
  state.counters["x_budget"] = meanStepNs > 0 ? kFrameMilliseconds * 1.0e6 / meanStepNs : 0;
}

}  // namespace

BENCHMARK(BattleStep)->Setup(FreshStart)->UseManualTime();
