#include "tests/support/allocations.h"

#include <atomic>
#include <cstdint>
#include <limits>

#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_SEES_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_SEES_ALLOCATIONS 1
#endif
#endif

#ifdef CORVANE_SEES_ALLOCATIONS
// The sanitizer runtime's own hook interface (declared here: not every compiler ships its header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                         void (*onFree)(const volatile void*));
extern "C" int __sanitizer_get_ownership(const volatile void* p);
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

namespace testsupport {
namespace {

std::atomic<bool> watching{false};
std::atomic<size_t> largest{0};
// Big blocks, added as they are made while watched and taken off as they are freed: one made before and
// freed meanwhile only lowers the count (it is signed for that), never raises it.
constexpr size_t kNoBlocks = std::numeric_limits<size_t>::max();
std::atomic<size_t> leastBlock{kNoBlocks};
std::atomic<int64_t> inBlocks{0};
std::atomic<int64_t> mostInBlocks{0};

template <typename T>
void Raise(std::atomic<T>& most, T size) {
  T seen = most.load(std::memory_order_relaxed);
  while (size > seen && !most.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
  }
}

#ifdef CORVANE_SEES_ALLOCATIONS
// The sanitizer runs the free hook before it lets go of the block, and the malloc hook after it has made
// one, so the big blocks counted never exceed those truly held at that moment.
void OnMalloc(const volatile void*, size_t size) {
  if (!watching.load(std::memory_order_relaxed)) return;
  Raise(largest, size);
  if (size >= leastBlock.load(std::memory_order_relaxed)) {
    const int64_t bytes = static_cast<int64_t>(size);
    Raise(mostInBlocks, inBlocks.fetch_add(bytes, std::memory_order_relaxed) + bytes);
  }
}
// A block of no bytes has no size the sanitizer will tell, nor need to.
void OnFree(const volatile void* p) {
  if (!watching.load(std::memory_order_relaxed)) return;
  const size_t least = leastBlock.load(std::memory_order_relaxed);
  if (least == kNoBlocks || __sanitizer_get_ownership(p) == 0) return;
  const size_t size = __sanitizer_get_allocated_size(p);
  if (size >= least) inBlocks.fetch_sub(static_cast<int64_t>(size), std::memory_order_relaxed);
}

// The sanitizer keeps hooks for the whole process, so they are installed once and switched by `watching`.
bool InstallHooks() { return __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0; }
#else
bool InstallHooks() { return false; }
#endif

// Runs run with the hooks watching; false when they cannot be installed here.
bool Watched(const std::function<void()>& run) {
  static const bool installed = InstallHooks();
  watching = true;
  run();
  watching = false;
  return installed;
}

}  // namespace

std::optional<size_t> LargestAllocationDuring(const std::function<void()>& run) {
  largest = 0;
  if (!Watched(run)) return std::nullopt;
  return largest.load();
}

std::optional<size_t> MostHeldInBlocksDuring(size_t least, const std::function<void()>& run) {
  inBlocks = 0;
  mostInBlocks = 0;
  leastBlock = least;
  const bool watched = Watched(run);
  leastBlock = kNoBlocks;
  if (!watched) return std::nullopt;
  return static_cast<size_t>(mostInBlocks.load());
}

}  // namespace testsupport
