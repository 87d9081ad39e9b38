// A long session in one process: tolvar against tolvar, both played by the computer, fight after fight on
// the placeholder asset tree, each from the select screen the fight before left for, with the random
// generator seeded afresh (seed 1, 2, ...) before each choice. The game starts once, as a player's session
// does; nothing is set back between fights, so what one fight keeps and never gives back piles up.
//
// Not a speed figure: the fights' memory. Counters:
//   fights, frames         what was played
//   rss_start_mb           resident memory on the select screen after the first fight
//   rss_half_mb            the same after half the fights
//   rss_end_mb             and after the last
//   heap_start_mb, heap_half_mb, heap_end_mb   the heap in use at the same points (0 under the
//                          sanitizers, which keep their own heap)
// A session that holds its memory shows rss_end_mb close to rss_half_mb. Run it alone with
//   build/release/bench --benchmark_filter=ComputerFightsSoak
// with CORVANE_SOAK_FIGHTS set for another number of fights than 40.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/fresh_start.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/harness.h"
#include "tests/support/whole_fight.h"

namespace {

constexpr int kFrameLimit = 20000;  // far past any fight's length: one that runs on has stalled
constexpr int kSceneLimit = 600;    // frames from a fight's end to the select screen

double ResidentMb() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0;
  const bool read = std::fscanf(f, "%ld %ld", &pages, &resident) == 2;
  std::fclose(f);
  return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

double HeapMb() { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); }

int Fights() {
  const char* asked = std::getenv("CORVANE_SOAK_FIGHTS");
  const int n = asked ? std::atoi(asked) : 0;
  return n > 0 ? n : 40;
}

void ComputerFightsSoak(benchmark::State& state) {
  const int fights = Fights();
  for (auto _ : state) {
    GameHarness game;
    if (!EnterComputerFight(game, kCharacterTolvar, kCharacterTolvar, 1, true)) {
      state.SkipWithError("the first fight did not begin");
      return;
    }
    int64_t frames = 0;
    for (int fight = 1; fight <= fights; ++fight) {
      int n = 0;
      for (; sceneIndex == kSceneBattle && n < kFrameLimit; ++n) game.Frame();
      frames += n;
      for (int wait = 0; wait < kSceneLimit && sceneIndex != kSceneSelect; ++wait) game.Frame();
      if (n == kFrameLimit || sceneIndex != kSceneSelect) {
        state.SkipWithError(("fight " + std::to_string(fight) + " did not end on the select screen").c_str());
        return;
      }
      // Measured where every fight leaves the game, with the battle's pictures and sounds let go.
      const char* at = fight == fights       ? "end"
                       : fight == 1          ? "start"
                       : fight == fights / 2 ? "half"
                                             : nullptr;
      if (at) {
        state.counters[std::string("rss_") + at + "_mb"] = ResidentMb();
        state.counters[std::string("heap_") + at + "_mb"] = HeapMb();
      }
      if (fight == fights) break;
      SeedRandom(static_cast<unsigned>(fight + 1));
      if (!ChooseComputerFight(game, kCharacterTolvar, kCharacterTolvar, true)) {
        state.SkipWithError(("fight " + std::to_string(fight + 1) + " did not begin").c_str());
        return;
      }
    }
    state.counters["fights"] = fights;
    state.counters["frames"] = static_cast<double>(frames);
  }
}

}  // namespace

BENCHMARK(ComputerFightsSoak)->Setup(FreshStart)->Iterations(1)->Unit(benchmark::kSecond);
