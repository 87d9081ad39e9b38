// Every frame of the recorded tolvar fight against the framebuffer memcpy: tolvar against the computer's
// tolvar, player one's pad scripted as in the whole-fight test, on the placeholder asset tree with stage
// 0's pictures replaced by textured ones of the stage's full size (1280 x 960, the near layer masked), so
// the stage costs what a real one does. The fight is reached through the title, the select screen and the
// VS screen's loading, and played from its first battle frame to its last (the frame that leaves for the
// select screen loads that screen's pictures and is not counted). Each frame is one pass of the frame loop
// (clear, input poll, the battle step with its drawing, present).
//
// The fight is played kRuns times from a fresh process's state; each frame's best time over the runs is
// the one least disturbed by other work on the machine. Counters, as multiples of one memcpy of the
// 640 x 480 framebuffer:
//   x_memcpy_median  the median frame; the aim is at most 6x
//   x_memcpy_p99     the 99th percentile
//   x_memcpy_worst   the slowest frame (super flashes included); the aim is at most 15x
//   x_memcpy_draw    the mean drawing alone, the frame drawn once more after each step
// Played on an otherwise idle machine (busy:0) and with the benchmark's own spinning threads taking their
// share of the cores (busy:1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/camera.h"
#include "battle/draw.h"
#include "bench/fresh_start.h"
#include "bench/yardstick.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/fresh_state.h"
#include "tests/support/harness.h"
#include "tests/support/pictures.h"
#include "tests/support/whole_fight.h"

namespace {

constexpr int kRuns = 3;
constexpr int kFrameLimit = 12000;

// Colour everywhere in blocks of 4 x 4, a little different from block to block, as painted scenery is.
TestPicture Scenery(int w, int h, uint32_t seed) {
  TestPicture p = SolidPicture(w, h, 0xFF000000);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t v = (static_cast<uint32_t>(x / 4) * 2654435761u) ^ (static_cast<uint32_t>(y / 4) * 40503u) ^ seed;
      v = v * 1664525u + 1013904223u;
      p.At(x, y) = 0xFF000000u | ((x * 255 / w) << 16) | ((y * 255 / h) << 8) | (v >> 24);
    }
  }
  return p;
}

// The near layer's mask: open sky over the top third, solid ground below, a soft edge between.
TestPicture SkyMask(int w, int h) {
  TestPicture p = SolidPicture(w, h, 0xFF000000);
  for (int y = 0; y < h; ++y) {
    const int level = std::clamp((y - h / 3) * 8, 0, 255);
    for (int x = 0; x < w; ++x) p.At(x, y) = 0xFF000000u | static_cast<uint32_t>(level * 0x010101);
  }
  return p;
}

void WriteTexturedStage(GameHarness& game) {
  auto write = [&](const char* path, const TestPicture& p) { game.WriteFile(path, Complemented(EncodePng(p))); };
  write("awp\\haikei\\1.awp", Scenery(kWorldWidth, kWorldHeight, 1));
  write("awp\\haikei\\1masu.awp", SkyMask(kWorldWidth, kWorldHeight));
  write("awp\\haikei\\1_.awp", Scenery(kWorldWidth, kWorldHeight, 2));
  write("awp\\haikei\\1_2.awp", Scenery(kWorldWidth, kWorldHeight, 3));
}

// Each battle frame's time in nanoseconds, and the drawing's; empty when the battle was not reached.
struct Fight {
  std::vector<double> frameNs;
  double drawNs = 0;
};

Fight PlayRecordedFight() {
  Fight fight;
  GameHarness game;
  if (!EnterComputerFight(game, kCharacterTolvar, kCharacterTolvar, kRecordedFightSeed, false, 2,
                          WriteTexturedStage)) {
    return fight;
  }
  for (int n = 0; sceneIndex == kSceneBattle && n < kFrameLimit; ++n) {
    const int pad = RecordedFightPad(n);
    auto start = yardstick::Clock::now();
    game.Frame(pad);
    const double frame = yardstick::NsSince(start);
    if (sceneIndex != kSceneBattle) break;
    fight.frameNs.push_back(frame);
    // The drawing reads the state the step left and changes nothing the next step reads (only the
    // frame-rate counter counts the extra drawing).
    start = yardstick::Clock::now();
    ClearScreen();
    DrawBattle();
    benchmark::DoNotOptimize(KitFramebuffer()[0]);
    benchmark::ClobberMemory();
    fight.drawNs += yardstick::NsSince(start);
  }
  return fight;
}

void TolvarFightFrames(benchmark::State& state) {
  const double memcpyNs = yardstick::MemcpyNs();
  const yardstick::BusyMachine busy(state.range(0) != 0);
  std::vector<double> best;
  double drawNs = 0;
  for (auto _ : state) {
    for (int run = 0; run < kRuns; ++run) {
      if (run > 0) RestoreProgramStartState();
      const Fight fight = PlayRecordedFight();
      if (fight.frameNs.empty() || (!best.empty() && fight.frameNs.size() != best.size())) {
        state.SkipWithError("the recorded fight did not play the same way");
        return;
      }
      if (best.empty()) best = fight.frameNs;
      for (size_t i = 0; i < best.size(); ++i) best[i] = std::min(best[i], fight.frameNs[i]);
      drawNs = run == 0 ? fight.drawNs : std::min(drawNs, fight.drawNs);
    }
    double total = 0;
    for (double ns : best) total += ns;
    state.SetIterationTime(total * 1e-9);
  }
  std::vector<double> sorted = best;
  std::sort(sorted.begin(), sorted.end());
  const auto at = [&](double q) { return sorted[static_cast<size_t>(q * static_cast<double>(sorted.size() - 1))]; };
  state.counters["frames"] = static_cast<double>(sorted.size());
  state.counters["x_memcpy_median"] = at(0.5) / memcpyNs;
  state.counters["x_memcpy_p99"] = at(0.99) / memcpyNs;
  state.counters["x_memcpy_worst"] = sorted.back() / memcpyNs;
  state.counters["x_memcpy_draw"] = drawNs / static_cast<double>(sorted.size()) / memcpyNs;
  state.counters["memcpy_ns"] = memcpyNs;
}

}  // namespace

BENCHMARK(TolvarFightFrames)
    ->Setup(FreshStart)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
