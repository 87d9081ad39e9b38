#include "tests/support/allocations.h"

#include <atomic>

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
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace testsupport {
namespace {

std::atomic<bool> watching{false};
std::atomic<size_t> largest{0};
std::atomic<size_t> mostInUse{0};

void Raise(std::atomic<size_t>& most, size_t size) {
  size_t seen = most.load(std::memory_order_relaxed);
  while (size > seen && !most.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
  }
}

#ifdef CORVANE_SEES_ALLOCATIONS
// The heap in use is highest just after an allocation, so it is looked at after each one.
void OnMalloc(const volatile void*, size_t size) {
  if (!watching.load(std::memory_order_relaxed)) return;
  Raise(largest, size);
  Raise(mostInUse, __sanitizer_get_current_allocated_bytes());
}
size_t InUse() { return __sanitizer_get_current_allocated_bytes(); }
void OnFree(const volatile void*) {}

// The sanitizer keeps hooks for the whole process, so they are installed once and switched by `watching`.
bool InstallHooks() { return __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0; }
#else
bool InstallHooks() { return false; }
size_t InUse() { return 0; }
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

std::optional<size_t> MostHeldDuring(const std::function<void()>& run) {
  const size_t before = InUse();
  mostInUse = before;
  if (!Watched(run)) return std::nullopt;
  return mostInUse.load() - before;
}

}  // namespace testsupport
