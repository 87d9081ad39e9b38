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
#endif

namespace testsupport {
namespace {

std::atomic<bool> watching{false};
std::atomic<size_t> largest{0};

#ifdef CORVANE_SEES_ALLOCATIONS
void OnMalloc(const volatile void*, size_t size) {
  if (!watching.load(std::memory_order_relaxed)) return;
  size_t seen = largest.load(std::memory_order_relaxed);
  while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
  }
}
void OnFree(const volatile void*) {}

// The sanitizer keeps hooks for the whole process, so they are installed once and switched by `watching`.
bool InstallHooks() { return __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0; }
#else
bool InstallHooks() { return false; }
#endif

}  // namespace

std::optional<size_t> LargestAllocationDuring(const std::function<void()>& run) {
  static const bool installed = InstallHooks();
  largest = 0;
  watching = true;
  run();
  watching = false;
  if (!installed) return std::nullopt;
  return largest.load();
}

}  // namespace testsupport
