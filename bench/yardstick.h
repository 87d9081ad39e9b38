// The yardstick every renderer and frame benchmark is held against: one memcpy of the framebuffer, the
// plainest thing a frame can cost. Ratios to it stay comparable from machine to machine.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"

namespace yardstick {

using Clock = std::chrono::steady_clock;

constexpr size_t kScreenBytes = sizeof(uint32_t) * kScreenWidth * kScreenHeight;

// Nanoseconds of one framebuffer memcpy, the best of many; measured once per run.
inline double MemcpyNs() {
  static const double ns = [] {
    std::vector<uint32_t> source(kScreenWidth * kScreenHeight, 0x00808080);
    std::vector<uint32_t> copy(kScreenWidth * kScreenHeight);
    double best = 1e30;
    for (int i = 0; i < 2000; ++i) {
      const auto start = Clock::now();
      std::memcpy(copy.data(), source.data(), kScreenBytes);
      benchmark::DoNotOptimize(copy.data());
      benchmark::ClobberMemory();
      best = std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    return best;
  }();
  return ns;
}

inline double NsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// The best nanoseconds of draw (drawing to the framebuffer), once per benchmark iteration with the kit's
// draw workers, then up to oneCoreRuns times with every row drawn on one thread.
struct BestTimes {
  double pooled = 1e30;
  double oneCore = 1e30;
};

template <typename Draw>
BestTimes BestBothWays(benchmark::State& state, int64_t oneCoreRuns, Draw&& draw) {
  auto timed = [&] {
    const auto start = Clock::now();
    draw();
    benchmark::DoNotOptimize(KitFramebuffer()[0]);
    benchmark::ClobberMemory();
    return NsSince(start);
  };
  BestTimes best;
  for (auto _ : state) best.pooled = std::min(best.pooled, timed());
  kit::UseWorkers(false);
  for (int64_t i = 0; i < std::min(state.iterations(), oneCoreRuns); ++i) best.oneCore = std::min(best.oneCore, timed());
  kit::UseWorkers(true);
  return best;
}

}  // namespace yardstick
