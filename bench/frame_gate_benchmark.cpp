// The wait between frames as the frame loop has it: the real kit on SDL's dummy window, each pass reading
// the clock, running a frame once 17 ms have passed since the last one began, and pumping. A frame's own
// work is one millisecond of the main thread's processor time, spent before its present; what the pumps
// cost the main thread is the wait's own price. Busy runs the same beside three busy processes a core, as
// on a machine that builds something meanwhile.
//
// Counters, over kFrames frames:
//   wait_cpu_us     the main thread's processor time in the pumps, a frame (the sleep, the events)
//   pumps           pumps a frame
//   median_gap_ms   the median time from one frame's start to the next one's
//   worst_gap_ms    the longest such time
//   gaps_over_18ms  how many were longer than 18 ms
// The aims: the wait costs under 100 us a frame, in a pump or two; frames start 17 ms apart (median), none
// over 18 ms apart on an idle machine and a few in a hundred on a busy one.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/fresh_start.h"
#include "kit/kit.h"
#include "kit/platform.h"

namespace {

constexpr int kFrames = 300;
constexpr int64_t kFrameWorkNs = 1'000'000;
constexpr int kBusyPerCore = 3;

int64_t ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// Processes that only spin, ended with the benchmark (or with it gone, by the kernel).
class BusyProcesses {
 public:
  explicit BusyProcesses(int count) {
    for (int i = 0; i < count; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        volatile unsigned spin = 0;
        for (;;) {
          spin = spin + 1;
        }
      }
      if (pid > 0) pids_.push_back(pid);
    }
  }
  ~BusyProcesses() {
    for (pid_t pid : pids_) kill(pid, SIGKILL);
    for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
  }
  BusyProcesses(const BusyProcesses&) = delete;
  BusyProcesses& operator=(const BusyProcesses&) = delete;

 private:
  std::vector<pid_t> pids_;
};

void FrameGate(benchmark::State& state, bool busy) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ChangeWindowMode(1);
  if (InitLibrary() != 0) {
    state.SkipWithError("the dummy window did not open");
    return;
  }
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const BusyProcesses others(busy ? kBusyPerCore * cores : 0);
  std::vector<double> gaps;
  int64_t pumpNs = 0;
  int pumps = 0;
  for (auto _ : state) {
    gaps.clear();
    pumpNs = 0;
    pumps = 0;
    int lastFrame = GetTickMilliseconds(0) - kFrameMilliseconds;
    std::chrono::steady_clock::time_point lastStart;
    int frames = 0;
    while (frames < kFrames) {
      const int now = GetTickMilliseconds(0);
      if (now - lastFrame >= kFrameMilliseconds) {
        const auto start = std::chrono::steady_clock::now();
        if (frames > 0) gaps.push_back(std::chrono::duration<double, std::milli>(start - lastStart).count());
        lastStart = start;
        lastFrame = now;
        const int64_t workFrom = ThreadCpuNs();
        while (ThreadCpuNs() - workFrom < kFrameWorkNs) {
        }
        FlipScreen();
        ++frames;
      }
      const int64_t pumpFrom = ThreadCpuNs();
      PumpMessages();
      pumpNs += ThreadCpuNs() - pumpFrom;
      ++pumps;
    }
  }
  EndLibrary();
  std::sort(gaps.begin(), gaps.end());
  state.counters["wait_cpu_us"] = static_cast<double>(pumpNs) / kFrames / 1000.0;
  state.counters["pumps"] = static_cast<double>(pumps) / kFrames;
  state.counters["median_gap_ms"] = gaps[gaps.size() / 2];
  state.counters["worst_gap_ms"] = gaps.back();
  state.counters["gaps_over_18ms"] =
      static_cast<double>(std::count_if(gaps.begin(), gaps.end(), [](double gap) { return gap > 18.0; }));
}

}  // namespace

BENCHMARK_CAPTURE(FrameGate, Idle, false)->Setup(FreshStart)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FrameGate, Busy, true)->Setup(FreshStart)->Iterations(1)->Unit(benchmark::kMillisecond);
