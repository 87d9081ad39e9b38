// A stored sound loaded as the game loads its music and effects: what the load costs the game's thread for a
// 4-second effect and a 10-minute track, with a sound device and in a window without one, decoded there
// (LoadSoundFromMemory) or taken from its file asked for ahead three frames before (TakeGameSoundFileAhead). The aim is the same cost
// whatever the length: a long sound has only its first seconds decoded there, and the rest is read as it
// plays (without a device, on a thread of its own for its length). The memory a loaded sound holds is its
// first part and its file's bytes.
// Counters:
//   sound_s   the sound's length, in seconds
//   load_ms   one load, the median of the iterations, in milliseconds
//   held_mb   what one loaded sound adds to the resident memory, in MB
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

#include "bench/fresh_start.h"
#include "bench/yardstick.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "tests/support/sounds.h"
#include "tests/support/temp_dir.h"

namespace {

// Music as players bring it: stereo at 44.1 kHz; made once per length for the whole run.
const std::vector<uint8_t>& Track(int seconds) {
  static std::map<int, std::vector<uint8_t>> made;
  auto [at, fresh] = made.try_emplace(seconds);
  if (fresh) at->second = testsupport::MakeOgg(seconds * 1000, 44100, 2, 440.0);
  return at->second;
}

double ResidentMb() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0.0;
  const bool read = std::fscanf(f, "%ld %ld", &pages, &resident) == 2;
  std::fclose(f);
  return read ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6 : 0.0;
}

void SoundLoaded(benchmark::State& state, int (*startKit)(), bool device, bool ahead) {
  const int seconds = static_cast<int>(state.range(0));
  const std::vector<uint8_t>& file = Track(seconds);
  if (startKit() != 0 || kit::HasAudioDevice() != device) {
    state.SkipWithError(device ? "no mixer on SDL's disk audio driver" : "no window on SDL's dummy video driver");
    return;
  }
  // Asked for ahead, the sound is a game file, read and decoded on the kit's threads.
  TempDir dir;
  ScopedWorkingDir cwd(dir.Path());
  if (ahead) dir.Write("track.ogg", file);
  const SoundFileAhead asked{"track.ogg", nullptr};
  std::vector<double> loads;
  double heldMb = 0.0;
  for (auto _ : state) {
    if (ahead) {
      state.PauseTiming();
      DecodeGameSoundFilesAhead(&asked, 1);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the frames between the two calls
      state.ResumeTiming();
    }
    const double before = ResidentMb();
    const auto start = yardstick::Clock::now();
    const int h = ahead ? TakeGameSoundFileAhead(asked.path, asked.unpack)
                        : LoadSoundFromMemory(file.data(), static_cast<int>(file.size()));
    loads.push_back(yardstick::NsSince(start));
    heldMb = std::max(heldMb, ResidentMb() - before);
    benchmark::DoNotOptimize(h);
    state.PauseTiming();
    DeleteSound(h);
    state.ResumeTiming();
  }
  EndLibrary();
  std::nth_element(loads.begin(), loads.begin() + loads.size() / 2, loads.end());
  state.counters["sound_s"] = seconds;
  state.counters["load_ms"] = loads[loads.size() / 2] / 1e6;
  state.counters["held_mb"] = heldMb;
}

int StartOnTheDisk() { return testsupport::StartKitOnTheDisk("/dev/null"); }

void BM_SoundLoadedOnADevice(benchmark::State& state) { SoundLoaded(state, StartOnTheDisk, true, false); }
void BM_SoundLoadedWithoutADevice(benchmark::State& state) {
  SoundLoaded(state, testsupport::StartKitWithoutASoundDevice, false, false);
}
void BM_SoundAheadLoadedOnADevice(benchmark::State& state) { SoundLoaded(state, StartOnTheDisk, true, true); }
void BM_SoundAheadLoadedWithoutADevice(benchmark::State& state) {
  SoundLoaded(state, testsupport::StartKitWithoutASoundDevice, false, true);
}

// A 4-second effect and a 10-minute track, each loaded ten times, on a fresh kit.
void SoundLengths(benchmark::internal::Benchmark* b) {
  b->Setup(FreshStart)->ArgName("seconds")->Arg(4)->Arg(600)->Iterations(10);
  b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_SoundLoadedOnADevice)->Apply(SoundLengths);
BENCHMARK(BM_SoundLoadedWithoutADevice)->Apply(SoundLengths);
BENCHMARK(BM_SoundAheadLoadedOnADevice)->Apply(SoundLengths);
BENCHMARK(BM_SoundAheadLoadedWithoutADevice)->Apply(SoundLengths);
