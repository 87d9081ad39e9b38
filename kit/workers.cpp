// The worker threads large draws are shared with.
//
// The screen is cut into slabs of rows, each with its thread: a draw's bands are its rows in each slab, and
// each thread takes its own slabs' bands first, so the framebuffer rows it writes stay in its core's cache
// from draw to draw (handed out as they come, rows wander between the cores' caches and a frame's draws
// gain little). A thread done with its own takes any band still left, so a draw never waits long for a
// worker that is slow to wake.
//
// One draw at a time is handed out, as a word that holds the draw's number and which of its bands are
// taken: a thread takes a band by setting its bit, so a band is never drawn twice, and a thread that looks
// late at a draw already done finds a different number there and takes nothing.
//
// A worker done with its spin sleeps until the next large draw wakes it: the first large draw of a frame
// pays for the wake-up (about ten microseconds, at times several tens on a virtual machine), the rest of
// the frame's find the workers spinning. Dozing instead (waking every tenth of a millisecond to look for
// work) spares that wake-up, which shows only in the first frame after a long pause, but costs a quarter
// of a core all the while the game runs.
//
// A forked child has none of its parent's threads: it leaves the parent's pool alone and starts its own at
// its first large draw. A fork waits until every worker has started: a thread still starting may hold a lock
// of the thread library (or of a sanitizer's runtime) that the child would find held for ever, and hang
// when it starts threads of its own. At exit the workers are stopped and joined.
#include "kit/workers.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// How long a worker that has finished looks for the next draw before it sleeps: longer than the gap
// between two large draws of one frame, far shorter than the gap between frames.
constexpr auto kSpinTime = std::chrono::microseconds(50);

// Slabs of the screen's rows, owned in turn by each thread: enough that a draw of a third of the screen's
// height finds work for every thread, few enough that a band is worth handing out.
constexpr int kSlabs = 16;
constexpr int kSlabRows = kScreenHeight / kSlabs;
static_assert(kSlabs * kSlabRows == kScreenHeight, "slabs cover the screen");
constexpr uint32_t kAllSlabs = (uint32_t{1} << kSlabs) - 1;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

// The hand-out word: the draw's number (high 32 bits) and a bit for each slab, set once its band is taken
// (and from the start where the draw has no rows).
constexpr uint64_t Word(uint32_t draw, uint32_t taken) { return uint64_t{draw} << 32 | taken; }
constexpr uint32_t DrawOf(uint64_t w) { return static_cast<uint32_t>(w >> 32); }
constexpr uint32_t TakenOf(uint64_t w) { return static_cast<uint32_t>(w); }

class Pool {
 public:
  explicit Pool(int threads) : threads_(threads) {
    for (int slab = 0; slab < kSlabs; ++slab) own_[slab % threads_] |= uint32_t{1} << slab;
    for (int slot = 1; slot < threads_; ++slot) workers_.emplace_back([this, slot] { Work(slot); });
  }

  ~Pool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_.store(true);
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
  }

  int Threads() const { return threads_; }

  void WaitUntilStarted() const {
    while (started_.load() < threads_ - 1) std::this_thread::yield();
  }

  // Hands out the rows [first, end), cut every slabRows rows, across at least two and at most kSlabs slabs.
  void Run(int first, int end, int slabRows, kit::BandFunction draw, void* context) {
    const int firstSlab = first / slabRows, endSlab = (end - 1) / slabRows + 1;
    const int bands = endSlab - firstSlab;
    const uint32_t taken = kAllSlabs & ~(((uint32_t{1} << bands) - 1) << firstSlab);
    ++draws_;
    // Nothing else reads these while no band of the last draw is left: the word below hands them out.
    draw_.store(draw, std::memory_order_relaxed);
    context_.store(context, std::memory_order_relaxed);
    first_.store(first, std::memory_order_relaxed);
    end_.store(end, std::memory_order_relaxed);
    slabRows_.store(slabRows, std::memory_order_relaxed);
    word_.store(Word(draws_, taken));
    if (sleepers_.load() > 0) {
      std::lock_guard<std::mutex> lock(mutex_);
      wake_.notify_all();
    }
    TakeBands(draws_, 0);
    for (int spins = 0; Finished(draws_) < bands; ++spins) {
      if (spins < 4096) {
        Pause();
      } else {
        std::this_thread::yield();  // a worker that took a band was put off the core
      }
    }
  }

 private:
  // How many bands of draw number `draw` are done.
  int Finished(uint32_t draw) const {
    int n = 0;
    for (int slot = 0; slot < threads_; ++slot) {
      const uint64_t d = done_[slot].bands.load(std::memory_order_acquire);
      if (DrawOf(d) == draw) n += static_cast<int>(TakenOf(d));
    }
    return n;
  }

  // Draws bands of draw number `draw` until none is left: all of the slot's own slabs at once, then any
  // other's one at a time (from the bottom, away from where its owner starts).
  void TakeBands(uint32_t draw, int slot) {
    uint64_t w = word_.load(std::memory_order_acquire);
    for (;;) {
      const uint32_t left = ~TakenOf(w) & kAllSlabs;
      if (DrawOf(w) != draw || left == 0) return;
      const uint32_t own = left & own_[slot];
      const uint32_t take = own != 0 ? own : uint32_t{1} << (31 - std::countl_zero(left));
      // Read before the bands are taken, while the draw is sure to be unfinished; if another thread took a
      // band meanwhile, what was read is dropped and read again.
      const kit::BandFunction fn = draw_.load(std::memory_order_relaxed);
      void* const context = context_.load(std::memory_order_relaxed);
      const int first = first_.load(std::memory_order_relaxed), end = end_.load(std::memory_order_relaxed);
      const int rows = slabRows_.load(std::memory_order_relaxed);
      if (!word_.compare_exchange_weak(w, w | take, std::memory_order_acq_rel, std::memory_order_acquire)) continue;
      for (uint32_t bits = take; bits != 0; bits &= bits - 1) {
        const int slab = std::countr_zero(bits);
        fn(context, std::max(first, slab * rows), std::min(end, (slab + 1) * rows), slot);
      }
      // Only this slot writes its count: no other thread waits for the line.
      const uint64_t was = done_[slot].bands.load(std::memory_order_relaxed);
      const uint64_t count = (DrawOf(was) == draw ? TakenOf(was) : 0) + std::popcount(take);
      done_[slot].bands.store(Word(draw, static_cast<uint32_t>(count)), std::memory_order_release);
      w = word_.load(std::memory_order_acquire);
    }
  }

  void Work(int slot) {
    pthread_setname_np(pthread_self(), "draw worker");
    started_.fetch_add(1);
    uint32_t seen = 0;
    Clock::time_point idleSince = Clock::now();
    for (;;) {
      if (stop_.load(std::memory_order_relaxed)) return;
      const uint32_t draw = DrawOf(word_.load(std::memory_order_acquire));
      if (draw != seen) {
        seen = draw;
        TakeBands(draw, slot);
        idleSince = Clock::now();
        continue;
      }
      if (Clock::now() - idleSince < kSpinTime) {
        Pause();
        continue;
      }
      // Counted before the last look at the word, and the drawing thread looks at the count after moving
      // the word on: one of the two sees the other, so no draw is missed.
      std::unique_lock<std::mutex> lock(mutex_);
      sleepers_.fetch_add(1);
      wake_.wait(lock, [&] { return stop_.load() || DrawOf(word_.load()) != seen; });
      sleepers_.fetch_sub(1);
    }
  }

  const int threads_;
  uint32_t own_[kit::kMaxWorkers] = {};  // each slot's slabs
  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::atomic<int> sleepers_{0};
  std::atomic<int> started_{0};
  std::atomic<bool> stop_{false};
  uint32_t draws_ = 0;  // the calling thread's alone
  // The hand-out word and the draw it hands out share a cache line, which a worker reads in one fetch; the
  // count of bands done, which every thread writes, is kept off it.
  alignas(64) std::atomic<uint64_t> word_{Word(0, kAllSlabs)};
  std::atomic<kit::BandFunction> draw_{nullptr};
  std::atomic<void*> context_{nullptr};
  std::atomic<int> first_{0}, end_{0}, slabRows_{1};
  // Each slot's count of the bands it has drawn, with the draw's number, on a line of its own.
  struct alignas(64) Done {
    std::atomic<uint64_t> bands{Word(0, 0)};
  };
  Done done_[kit::kMaxWorkers];
};

bool useWorkers = true;
std::unique_ptr<Pool> pool;
// Pools a fork left behind in this process, threads and all: never used again, never destroyed (their
// threads are not here to join).
std::vector<Pool*>* leftByFork = nullptr;

void BeforeFork() {
  if (pool != nullptr) pool->WaitUntilStarted();
}

void AfterForkInChild() {
  if (pool == nullptr) return;
  if (leftByFork == nullptr) leftByFork = new std::vector<Pool*>;
  leftByFork->push_back(pool.release());
}

int HardwareThreads() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

Pool* ThePool() {
  if (pool == nullptr) {
    static const bool registered = pthread_atfork(BeforeFork, nullptr, AfterForkInChild) == 0;
    (void)registered;
    pool = std::make_unique<Pool>(std::clamp(HardwareThreads(), 1, kit::kMaxWorkers));
  }
  return pool.get();
}

// The pool to share work of this many pixels with, or null when it is better done on the calling thread:
// too small, not divisible, the workers off, or one hardware thread.
Pool* PoolWorthSharing(int64_t pixels, bool divisible) {
  if (!useWorkers || pixels < kit::kBandedPixels || !divisible) return nullptr;
  Pool* p = ThePool();
  return p->Threads() > 1 ? p : nullptr;
}

}  // namespace

namespace kit {

void UseWorkers(bool on) { useWorkers = on; }

void RunInBands(int first, int end, int64_t pixels, BandFunction draw, void* context) {
  if (first >= end) return;
  const bool acrossSlabs = first / kSlabRows != (end - 1) / kSlabRows && first >= 0 && end <= kScreenHeight;
  Pool* p = PoolWorthSharing(pixels, acrossSlabs);
  if (p == nullptr) {
    draw(context, first, end, 0);
    return;
  }
  p->Run(first, end, kSlabRows, draw, context);
}

void RunInShares(int count, int64_t pixels, BandFunction work, void* context) {
  if (count <= 0) return;
  Pool* p = PoolWorthSharing(pixels, count >= 2);
  if (p == nullptr) {
    work(context, 0, count, 0);
    return;
  }
  const int threads = std::min(p->Threads(), count);
  p->Run(0, count, (count + threads - 1) / threads, work, context);
}

}  // namespace kit
