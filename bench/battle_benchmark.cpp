// The battle step of two fighters against its frame budget: one frame runs at most every 17 ms, so the
// step (without drawing) should take a small fraction of it. Reports steps per second and the budget as
// a multiple of one step's time ("x_budget"); the aim is at least 100x.
#include <benchmark/benchmark.h>

#include "battle/battle.h"
#include "battle/match_flow.h"
#include "battle/training.h"
#include "combat/attack_objects.h"
#include "common/input.h"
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
  for (auto _ : state) {
    UpdateBattle();
    for (AttackObject& row : attackObjects) row.age = 2;  // keep every row live
    testsupport::testCalls.clear();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
  // 17 ms per step divided by the step's time (shown as a rate: read it as a plain ratio).
  state.counters["x_budget"] =
      benchmark::Counter(17.0e-3 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BattleStep);
