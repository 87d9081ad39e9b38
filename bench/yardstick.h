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

// The best and the median nanoseconds of draw (drawing to the framebuffer), once per benchmark iteration.
struct Times {
  double best = 0;
  double median = 0;
};

template <typename Draw>
Times TimeEachIteration(benchmark::State& state, Draw&& draw) {
  std::vector<double> ns;
  for (auto _ : state) {
    const auto start = Clock::now();
    draw();
    benchmark::DoNotOptimize(KitFramebuffer()[0]);
    benchmark::ClobberMemory();
    ns.push_back(NsSince(start));
  }
  if (ns.empty()) return Times{};
  std::sort(ns.begin(), ns.end());
  return Times{ns.front(), ns[ns.size() / 2]};
}

}  // namespace yardstick
