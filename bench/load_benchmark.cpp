// What a fight loads on the placeholder asset tree, from a cold start: the VS screen's three picture stages
// (the battle's shared pictures, then each player's sprite sheet, effect and throw pictures) and the change
// into the battle (its data tables and sounds), each timed alone, as the frame it runs in would carry it,
// and the VS screen's second to ninth frames, which read the files of the battle's sounds, of each player's
// effect pictures (player one's with the throw pictures) and of each sprite sheet (a pair's second figure's
// on a frame of its own) and start decoding them ahead, and start reading the fighters' data tables ahead.
// As the game runs the stages come as many frames of 17 ms apart as on the VS screen, so the later ones find
// all that decoded and read; on one thread nothing is decoded or read ahead and the stages come one after
// the other. The kit runs with SDL's dummy video and audio drivers, so the sounds are converted to the
// mixer's format as in the game.
// Each pairing is loaded kRuns times, each time from a fresh process's state with the tree copied afresh;
// the best time of each stage over the runs is the one least disturbed by other work on the machine. The
// first run is reported beside it: it alone pays for what a process does once (its tables' pages first
// written, the memory its decoders first take), as the game's first fight does.
//
// Counters, as multiples of one memcpy of the 640 x 480 framebuffer and in milliseconds:
//   x_memcpy, ms                     the whole load
//   x_memcpy_worst_stage, worst_ms   the slowest stage: what one VS frame carries at most
//   battle_ms, sounds_ahead_ms, one_pictures_ahead_ms, two_pictures_ahead_ms, one_sheet_ahead_ms,
//   one_figure_ahead_ms, two_sheet_ahead_ms, two_figure_ahead_ms, tables_ahead_ms, one_ms, two_ms,
//   enter_ms
//                                    each stage
//   worst_cpu_ms, battle_cpu_ms ...  the processor time the loading thread itself spent on the most costly
//                                    stage and on each, which other work on the machine barely changes (the
//                                    decoders' own threads left out)
//   first_x_memcpy, first_ms,        the same of the first run alone
//   first_x_memcpy_worst_stage, first_worst_ms, first_<stage>_ms
// Loaded with the picture decoding spread over the kit's own threads (threads:1, as the game runs) and with
// everything on the calling thread (threads:0); a heavy pairing (dunmor, the largest sprites, against the
// pair with its second figure's sheet) and a mirror (garvin against garvin: both colour sets, both throw
// blocks).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <time.h>

#include "battle/loading.h"
#include "battle/match_flow.h"
#include "bench/fresh_start.h"
#include "bench/yardstick.h"
#include "common/fighter_record.h"
#include "frontend/frontend.h"
#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "tests/support/fresh_state.h"
#include "tests/support/harness.h"

namespace {

constexpr int kRuns = 3;
constexpr int kStages = 12;

struct Pairing {
  int playerOne;
  int playerTwo;
};
constexpr Pairing kPairings[] = {
    {kCharacterDunmor, kCharacterPair},
    {kCharacterGarvin, kCharacterGarvin},
};

// The change from the VS screen into the battle: the data and sound initialisers, pictures kept.
void EnterBattle() {
  sceneIndex = kSceneVs;
  ChangeScene(kSceneBattle);
}

bool decodingAhead = true;  // as the game runs; on one thread nothing is decoded ahead, nor read for it

// What the VS screen's second to ninth frames start decoding, and reading, ahead.
void SoundsAhead() {
  if (decodingAhead) DecodeBattleSoundsAhead();
}
void PicturesOfOneAhead() {
  if (decodingAhead) DecodePlayerPicturesAhead(0);
}
void PicturesOfTwoAhead() {
  if (decodingAhead) DecodePlayerPicturesAhead(1);
}
void SheetOfOneAhead() {
  if (decodingAhead) DecodePlayerSheetAhead(0, false);
}
void FigureOfOneAhead() {
  if (decodingAhead) DecodePlayerSheetAhead(0, true);
}
void SheetOfTwoAhead() {
  if (decodingAhead) DecodePlayerSheetAhead(1, false);
}
void FigureOfTwoAhead() {
  if (decodingAhead) DecodePlayerSheetAhead(1, true);
}
void TablesAhead() {
  if (decodingAhead) ReadBattleDataFilesAhead();
}

void (*const kStageCalls[kStages])() = {LoadBattleImages,    SoundsAhead,         PicturesOfOneAhead,
                                         PicturesOfTwoAhead,  SheetOfOneAhead,     FigureOfOneAhead,
                                         SheetOfTwoAhead,     FigureOfTwoAhead,    TablesAhead,
                                         LoadPlayerOneAssets, LoadPlayerTwoAssets, EnterBattle};
const char* const kStageNames[kStages] = {"battle",          "sounds_ahead",      "one_pictures_ahead",
                                          "two_pictures_ahead", "one_sheet_ahead", "one_figure_ahead",
                                          "two_sheet_ahead", "two_figure_ahead",  "tables_ahead",
                                          "one",             "two",               "enter"};
// Frames of the VS screen before each stage's.
constexpr int kFramesBefore[kStages] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 41, 50, 25};

double ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Nanoseconds of each stage, and of the loading thread's processor time in it, loaded from a fresh start;
// false when the kit cannot start with a mixer.
bool LoadOnce(const Pairing& pairing, bool asTheGameRuns, double (&ns)[kStages], double (&cpuNs)[kStages]) {
  RestoreProgramStartState();
  GameHarness game;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ChangeWindowMode(1);
  EndLibrary();  // the harness started it headless
  if (InitLibrary() != 0 || !kit::HasAudioDevice()) return false;
  namespace fs = std::filesystem;
  fs::copy(fs::path(CORVANE_BINARY_DIR) / "assets", game.Dir().Path(), fs::copy_options::recursive);
  fighters[0].characterId = pairing.playerOne;
  fighters[1].characterId = pairing.playerTwo;
  fighters[1].cpuControlled = 1;
  backgroundDetail = 1;
  stageIndex = StageOfCharacter(pairing.playerTwo);
  for (int s = 0; s < kStages; ++s) {
    if (asTheGameRuns) std::this_thread::sleep_for(std::chrono::milliseconds(kFramesBefore[s] * kFrameMilliseconds));
    const double cpuStart = ThreadCpuNs();
    const auto start = yardstick::Clock::now();
    kStageCalls[s]();
    benchmark::ClobberMemory();
    ns[s] = yardstick::NsSince(start);
    cpuNs[s] = ThreadCpuNs() - cpuStart;
  }
  return true;
}

void LoadFightAssets(benchmark::State& state) {
  const double memcpyNs = yardstick::MemcpyNs();
  const Pairing& pairing = kPairings[state.range(0)];
  const bool asTheGameRuns = state.range(1) != 0;
  kit::UseDecodeThreads(asTheGameRuns);
  decodingAhead = asTheGameRuns;
  double best[kStages], bestCpu[kStages], first[kStages] = {};
  std::fill(best, best + kStages, 1e30);
  std::fill(bestCpu, bestCpu + kStages, 1e30);
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      double ns[kStages], cpuNs[kStages];
      if (!LoadOnce(pairing, asTheGameRuns, ns, cpuNs)) {
        state.SkipWithError("the kit did not start with a mixer");
        kit::UseDecodeThreads(true);
        return;
      }
      if (run == 0) std::copy(ns, ns + kStages, first);
      for (int s = 0; s < kStages; ++s) {
        best[s] = std::min(best[s], ns[s]);
        bestCpu[s] = std::min(bestCpu[s], cpuNs[s]);
      }
    }
    double total = 0;
    for (double ns : best) total += ns;
    state.SetIterationTime(total * 1e-9);
  }
  kit::UseDecodeThreads(true);
  double total = 0;
  for (double ns : best) total += ns;
  const double worst = *std::max_element(best, best + kStages);
  state.counters["x_memcpy"] = total / memcpyNs;
  state.counters["ms"] = total * 1e-6;
  state.counters["x_memcpy_worst_stage"] = worst / memcpyNs;
  state.counters["worst_ms"] = worst * 1e-6;
  for (int s = 0; s < kStages; ++s) {
    state.counters[std::string(kStageNames[s]) + "_ms"] = best[s] * 1e-6;
    state.counters[std::string(kStageNames[s]) + "_cpu_ms"] = bestCpu[s] * 1e-6;
  }
  state.counters["worst_cpu_ms"] = *std::max_element(bestCpu, bestCpu + kStages) * 1e-6;
  double firstTotal = 0;
  for (double ns : first) firstTotal += ns;
  const double firstWorst = *std::max_element(first, first + kStages);
  state.counters["first_x_memcpy"] = firstTotal / memcpyNs;
  state.counters["first_ms"] = firstTotal * 1e-6;
  state.counters["first_x_memcpy_worst_stage"] = firstWorst / memcpyNs;
  state.counters["first_worst_ms"] = firstWorst * 1e-6;
  for (int s = 0; s < kStages; ++s) state.counters["first_" + std::string(kStageNames[s]) + "_ms"] = first[s] * 1e-6;
}

}  // namespace

BENCHMARK(LoadFightAssets)
    ->Setup(FreshStart)
    ->ArgNames({"pairing", "threads"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
