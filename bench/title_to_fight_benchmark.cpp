// From the title's first frame to the first frame of the fight, as a player gets there from a fresh start:
// every run is a new process (a child forked from the benchmark before anything of the game has run in it),
// so nothing a run decodes, reads or touches is left for the next one. Player one chooses versus computer,
// its fighter and the computer's on the select screen; the VS screen loads the fight; the run ends with the
// battle's first frame. The frames come the kit's frame time (kFrameMilliseconds) apart in real time, as the
// frame gate lets them, so what the game decodes ahead has the time it has in the game. The kit runs with
// SDL's dummy audio driver, so the sounds are converted to the mixer's format as in the game, and it faults
// the program's tables in at start-up as the game's kit does.
//
// Counters, as multiples of one memcpy of the 640 x 480 framebuffer and in milliseconds, over kRuns runs:
//   x_memcpy_worst, worst_ms, worst_cpu_ms   the longest frame of all runs (wall, start of the pass to its
//                                            end) and the processor time the main thread spent in it
//   worst_frame                              which frame that was, counted from the title's first frame
//   <change>_x_memcpy, <change>_ms           the longest of each scene change over the runs: title_select,
//                                            select_vs, vs_battle (the frame that changes carries both scenes)
//   vs_stage_ms                              the longest VS frame that does not change the scene
// The label names the worst frame's scenes. With CORVANE_FRAME_TIMES set to a file name, every frame of every
// run goes there: run, frame, scene before, scene after, wall and CPU as multiples of the memcpy and in ms.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/fresh_start.h"
#include "bench/yardstick.h"
#include "common/fighter_record.h"
#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "shell/scene.h"
#include "tests/support/fresh_state.h"
#include "tests/support/harness.h"
#include "tests/support/whole_fight.h"

namespace {

constexpr int kRuns = 3;
constexpr size_t kMostFrames = 4000;

struct Pairing {
  int playerOne;
  int playerTwo;
  int playerOneAs;  // the pair, which no select cell offers, fights as player one's record (-1: as chosen)
};
constexpr Pairing kPairings[] = {
    {kCharacterDunmor, kCharacterGarvin, -1},
    {kCharacterGarvin, kCharacterGarvin, -1},
    {kCharacterTolvar, kCharacterDunmor, kCharacterPair},
};

struct FrameTime {
  int sceneBefore;
  int sceneAfter;
  double wallNs;
  double cpuNs;
};

// The frames of the run in this process: recorded from the title's first frame on.
std::vector<FrameTime>* frames = nullptr;
yardstick::Clock::time_point lastStart;

double ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Each pass of the frame loop a frame time after the one before started, as the frame gate lets them come.
void PacedAndTimed(void (*pass)()) {
  std::this_thread::sleep_until(lastStart + std::chrono::milliseconds(kFrameMilliseconds));
  const int before = sceneIndex;
  const double cpuStart = ThreadCpuNs();
  lastStart = yardstick::Clock::now();
  pass();
  const double wall = yardstick::NsSince(lastStart);
  const double cpu = ThreadCpuNs() - cpuStart;
  const bool recording = !frames->empty() || sceneIndex == kSceneTitle;
  if (recording && frames->size() < kMostFrames) frames->push_back({before, sceneIndex, wall, cpu});
}

// One run in this process, from the program's start state: the frames, or none when the fight was not reached.
std::vector<FrameTime> PlayToTheFight(const Pairing& pairing) {
  std::vector<FrameTime> recorded;
  frames = &recorded;
  RestoreProgramStartState();
  GameHarness game;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  kit::StartSound(true);
  kit::StartFaultingInProgramData();
  game.SetFrameRunner(PacedAndTimed);
  lastStart = yardstick::Clock::now();
  const bool reached = EnterComputerFight(game, pairing.playerOne, pairing.playerTwo, 1, true, 2, nullptr,
                                          pairing.playerOneAs);
  if (reached) game.Frame();  // the battle's first frame of its own
  kit::EndFaultingInProgramData();
  frames = nullptr;
  if (!reached) recorded.clear();
  return recorded;
}

// The run in a child of this process, its frames sent back through a pipe; none when it failed.
std::vector<FrameTime> PlayInAFreshProcess(const Pairing& pairing) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  const pid_t child = fork();
  if (child < 0) {
    close(ends[0]);
    close(ends[1]);
    return {};
  }
  if (child == 0) {
    close(ends[0]);
    const std::vector<FrameTime> played = PlayToTheFight(pairing);
    const size_t bytes = played.size() * sizeof(FrameTime);
    const bool sent = write(ends[1], played.data(), bytes) == static_cast<ssize_t>(bytes);
    _exit(sent && !played.empty() ? 0 : 3);
  }
  close(ends[1]);
  std::vector<FrameTime> played;
  FrameTime f;
  while (read(ends[0], &f, sizeof f) == static_cast<ssize_t>(sizeof f)) played.push_back(f);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) played.clear();
  return played;
}

std::string SceneName(int scene) {
  switch (scene) {
    case kSceneBattle: return "battle";
    case kSceneSelect: return "select";
    case kSceneVs: return "vs";
    case kSceneTitle: return "title";
    default: return std::to_string(scene);
  }
}

void TitleToFight(benchmark::State& state) {
  const double memcpyNs = yardstick::MemcpyNs();
  const Pairing& pairing = kPairings[state.range(0)];
  const char* timesFile = std::getenv("CORVANE_FRAME_TIMES");
  FILE* times = timesFile != nullptr ? std::fopen(timesFile, "a") : nullptr;
  FrameTime worst{};
  int worstFrame = -1;
  double worstCpu = 0;
  double changes[3] = {};  // title -> select, select -> VS, VS -> battle
  double vsStage = 0;
  for (auto _ : state) {
    double total = 0;
    for (int run = 0; run < kRuns; ++run) {
      const std::vector<FrameTime> played = PlayInAFreshProcess(pairing);
      if (played.empty()) {
        state.SkipWithError("a run did not reach the fight");
        if (times != nullptr) std::fclose(times);
        return;
      }
      for (size_t i = 0; i < played.size(); ++i) {
        const FrameTime& f = played[i];
        total += f.wallNs;
        if (f.wallNs > worst.wallNs) {
          worst = f;
          worstFrame = static_cast<int>(i);
        }
        worstCpu = std::max(worstCpu, f.cpuNs);
        if (f.sceneBefore == kSceneTitle && f.sceneAfter == kSceneSelect) changes[0] = std::max(changes[0], f.wallNs);
        if (f.sceneBefore == kSceneSelect && f.sceneAfter == kSceneVs) changes[1] = std::max(changes[1], f.wallNs);
        if (f.sceneBefore == kSceneVs && f.sceneAfter == kSceneBattle) changes[2] = std::max(changes[2], f.wallNs);
        if (f.sceneBefore == kSceneVs && f.sceneAfter == kSceneVs) vsStage = std::max(vsStage, f.wallNs);
        if (times != nullptr) {
          std::fprintf(times, "%ld %d %zu %s %s %.1f %.1f %.2f %.2f\n", state.range(0), run, i,
                       SceneName(f.sceneBefore).c_str(), SceneName(f.sceneAfter).c_str(), f.wallNs / memcpyNs,
                       f.cpuNs / memcpyNs, f.wallNs * 1e-6, f.cpuNs * 1e-6);
        }
      }
    }
    state.SetIterationTime(total * 1e-9 / kRuns);
  }
  if (times != nullptr) std::fclose(times);
  state.counters["x_memcpy_worst"] = worst.wallNs / memcpyNs;
  state.counters["worst_ms"] = worst.wallNs * 1e-6;
  state.counters["worst_cpu_ms"] = worst.cpuNs * 1e-6;
  state.counters["most_cpu_ms"] = worstCpu * 1e-6;
  state.counters["worst_frame"] = worstFrame;
  const char* const names[3] = {"title_select", "select_vs", "vs_battle"};
  for (int c = 0; c < 3; ++c) {
    state.counters[std::string(names[c]) + "_x_memcpy"] = changes[c] / memcpyNs;
    state.counters[std::string(names[c]) + "_ms"] = changes[c] * 1e-6;
  }
  state.counters["vs_stage_ms"] = vsStage * 1e-6;
  state.SetLabel("worst: " + SceneName(worst.sceneBefore) + " -> " + SceneName(worst.sceneAfter));
}

}  // namespace

BENCHMARK(TitleToFight)
    ->Setup(FreshStart)
    ->ArgNames({"pairing"})
    ->DenseRange(0, static_cast<int>(std::size(kPairings)) - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
