// Every benchmark starts on the state a fresh process has, as every test does, so the benchmarks of one
// program run whole in any order give the figures each gives alone.
#pragma once

#include <benchmark/benchmark.h>

#include "tests/support/fresh_state.h"

// For Benchmark::Setup: puts back the game's globals, the kit, the environment and the working folder.
inline void FreshStart(const benchmark::State&) { RestoreProgramStartState(); }
