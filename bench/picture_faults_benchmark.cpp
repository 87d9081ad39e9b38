// A damaged sprite sheet loaded as each scene that uses it loads it: one batch of 500 sprites of 48 x 64
// whose masks are all cut short (their headers sound, so every picture is decoded before its mask fails),
// then the file at fault named for every sprite not made. After the first load the path is named already.
// Counters, the best of the iterations in milliseconds:
//   load_ms     the batch, decoded side by side on the kit's threads, as the game loads it
//   naming_ms   naming the sprites that were not made: nothing beside the load's own decoding is the aim
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/fresh_start.h"
#include "bench/yardstick.h"
#include "kit/kit.h"
#include "tests/support/pictures.h"

namespace {

constexpr int kSprites = 500;

// Colour everywhere, so the decoder has a body of some size to work through.
std::vector<uint8_t> Sprite(uint32_t seed, bool mask) {
  TestPicture p = SolidPicture(48, 64, 0);
  for (uint32_t& pixel : p.pixels) {
    seed = seed * 1664525u + 1013904223u;
    pixel = 0xFF000000u | (mask ? (seed >> 24) * 0x010101u : seed >> 8);
  }
  return EncodePng(p);
}

void BM_DamagedSheetLoadedAgain(benchmark::State& state) {
  KitInitHeadless();
  std::vector<std::vector<uint8_t>> pictures, masks;
  std::vector<ImageSource> sources;
  for (int i = 0; i < kSprites; ++i) {
    pictures.push_back(Sprite(static_cast<uint32_t>(i), false));
    masks.push_back(Sprite(static_cast<uint32_t>(i) + 7777, true));
    masks.back().resize(masks.back().size() / 2);
  }
  for (int i = 0; i < kSprites; ++i) {
    sources.push_back({pictures[i].data(), static_cast<int>(pictures[i].size()), masks[i].data(),
                       static_cast<int>(masks[i].size()), 1});
  }
  std::vector<int> handles(kSprites);
  double bestLoad = 1e30, bestNaming = 1e30;
  for (auto _ : state) {
    const auto start = yardstick::Clock::now();
    CreateImagesFromMemory(sources.data(), kSprites, handles.data());
    const auto loaded = yardstick::Clock::now();
    for (int i = 0; i < kSprites; ++i) {
      if (handles[i] < 0) ReportImageSource(sources[i], "awp/bench/00.awp", "awp/bench/11.awp");
    }
    bestNaming = std::min(bestNaming, yardstick::NsSince(loaded));
    bestLoad = std::min(bestLoad, std::chrono::duration<double, std::nano>(loaded - start).count());
    DeleteAllImages();
  }
  state.counters["load_ms"] = bestLoad / 1e6;
  state.counters["naming_ms"] = bestNaming / 1e6;
}

}  // namespace

BENCHMARK(BM_DamagedSheetLoadedAgain)->Setup(FreshStart)->Unit(benchmark::kMillisecond);
