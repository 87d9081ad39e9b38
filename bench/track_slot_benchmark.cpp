// A voice started in the track slot, as the story starts one on every page: what the call costs the game's
// thread, for tracks from one second to three minutes long, with a sound device and in a window without one.
// The aim is the same cost whatever the length, as a play reads only the file's headers there: with a device
// the mixer's thread decodes the rest, without one a thread of the slot's own decodes it for its length.
// Counters:
//   track_s    the track's length, in seconds
//   play_ms    one PlayTrackFile, the median of the iterations, in milliseconds
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/fresh_start.h"
#include "bench/yardstick.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "tests/support/sounds.h"
#include "tests/support/temp_dir.h"

namespace {

// Plays a voice of `state.range(0)` seconds again and again in the kit `startKit` starts, with a device or
// not.
void VoiceStarted(benchmark::State& state, int (*startKit)(), bool device) {
  const int seconds = static_cast<int>(state.range(0));
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  // A voice as the game's own are made: mono, at 22050 Hz.
  dir.Write("voice.ogg", testsupport::MakeOgg(seconds * 1000, 22050, 1, 440.0));
  if (startKit() != 0 || kit::HasAudioDevice() != device) {
    state.SkipWithError(device ? "no mixer on SDL's disk audio driver"
                               : "no window on SDL's dummy video driver");
    return;
  }
  std::vector<double> calls;
  for (auto _ : state) {
    const auto start = yardstick::Clock::now();
    const int played = PlayTrackFile("voice.ogg", kPlayBackground);
    calls.push_back(yardstick::NsSince(start));
    benchmark::DoNotOptimize(played);
  }
  StopTrackFile();
  EndLibrary();
  std::nth_element(calls.begin(), calls.begin() + calls.size() / 2, calls.end());
  state.counters["track_s"] = seconds;
  state.counters["play_ms"] = calls[calls.size() / 2] / 1e6;
}

void BM_VoiceStartedOnADevice(benchmark::State& state) {
  // The mixed output goes nowhere, but the mixer's thread mixes as it would for a sound card.
  VoiceStarted(
      state, [] { return testsupport::StartKitOnTheDisk("/dev/null"); }, true);
}

void BM_VoiceStartedWithoutADevice(benchmark::State& state) {
  VoiceStarted(state, testsupport::StartKitWithoutASoundDevice, false);
}

// Tracks of one second to three minutes, each started fifty times, on a fresh kit.
void VoiceLengths(benchmark::internal::Benchmark* b) {
  b->Setup(FreshStart)->ArgName("seconds")->Arg(1)->Arg(10)->Arg(60)->Arg(180)->Iterations(50);
  b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_VoiceStartedOnADevice)->Apply(VoiceLengths);
BENCHMARK(BM_VoiceStartedWithoutADevice)->Apply(VoiceLengths);
