// The yardstick every renderer and frame benchmark is held against: one memcpy of the framebuffer, the
// plainest thing a frame can cost. Ratios to it stay comparable from machine to machine.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>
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

// A busy machine, made by the benchmark itself: while one lives, kBusyThreads threads of ordinary priority
// spin on arithmetic (touching no memory another thread reads) and take their share of the cores from
// everything else the process runs. Figures taken under one say what a frame costs when the game is not
// alone on the machine; the yardstick is measured before the first is made.
constexpr int kBusyThreads = 2;

class BusyMachine {
 public:
  explicit BusyMachine(bool busy) {
    if (!busy) return;
    for (int i = 0; i < kBusyThreads; ++i) {
      spinners_.emplace_back([this, i] {
        uint64_t v = static_cast<uint64_t>(i) + 1;
        while (!stop_.load(std::memory_order_relaxed)) {
          for (int k = 0; k < 1024; ++k) v = v * 6364136223846793005u + 1442695040888963407u;
          benchmark::DoNotOptimize(v);
        }
      });
    }
  }
  ~BusyMachine() {
    stop_.store(true);
    for (std::thread& t : spinners_) t.join();
  }
  BusyMachine(const BusyMachine&) = delete;
  BusyMachine& operator=(const BusyMachine&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> spinners_;
};

// The best and the median nanoseconds of draw (drawing to the framebuffer), once per benchmark iteration
// with the kit's draw workers, then up to oneCoreRuns times with every row drawn on one thread.
struct BestTimes {
  double pooled = 1e30;
  double oneCore = 1e30;
  double pooledMedian = 0;
  double oneCoreMedian = 0;
};

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

template <typename Draw>
BestTimes BestBothWays(benchmark::State& state, int64_t oneCoreRuns, Draw&& draw) {
  auto timed = [&] {
    const auto start = Clock::now();
    draw();
    benchmark::DoNotOptimize(KitFramebuffer()[0]);
    benchmark::ClobberMemory();
    return NsSince(start);
  };
  std::vector<double> pooled, oneCore;
  for (auto _ : state) pooled.push_back(timed());
  kit::UseWorkers(false);
  for (int64_t i = 0; i < std::min(state.iterations(), oneCoreRuns); ++i) oneCore.push_back(timed());
  kit::UseWorkers(true);
  BestTimes best;
  if (!pooled.empty()) best.pooled = *std::min_element(pooled.begin(), pooled.end());
  if (!oneCore.empty()) best.oneCore = *std::min_element(oneCore.begin(), oneCore.end());
  best.pooledMedian = Median(pooled);
  best.oneCoreMedian = Median(oneCore);
  return best;
}

}  // namespace yardstick
