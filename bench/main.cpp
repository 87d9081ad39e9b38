// The benchmark program: notes the state it starts with before any benchmark runs, so each can be given a
// fresh start (fresh_start.h), then runs the benchmarks asked for (all of them with no filter).
#include <benchmark/benchmark.h>

#include "tests/support/fresh_state.h"

int main(int argc, char** argv) {
  KeepProgramStartState();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
