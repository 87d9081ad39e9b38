// The program's own fixed tables brought into memory before the game first writes them.
//
// The battle's tables (frames, boxes, effect layers, throw placements, the effect pools) are some 16 MB of
// zeroed memory that nothing touches before the change into the first fight. Left to itself the system
// gives each page on its first write, and that fight's first frame then pays for thousands of them at once
// (on a virtual machine each can cost tens of microseconds). A thread of the kit's own asks for all of them
// while the opening movie plays: the contents stay what they are, so the game may write them meanwhile.
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <system_error>
#include <thread>

#include "kit/internal.h"

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23  // Linux 5.14
#endif

namespace {

// Joined when the kit ends, or at the program's exit when it never did.
struct Faulting {
  std::thread thread;
  ~Faulting() {
    if (thread.joinable()) thread.join();
  }
} faulting;

// The writable segments of the program itself (its data and zeroed tables), not of the libraries it uses;
// without the part the loader makes read-only once it has relocated it.
int FaultInWritableSegments(dl_phdr_info* info, size_t, void*) {
  uintptr_t readOnlyTo = 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type == PT_GNU_RELRO) readOnlyTo = info->dlpi_addr + segment.p_vaddr + segment.p_memsz;
  }
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) == 0) continue;
    const uintptr_t from = std::max<uintptr_t>(info->dlpi_addr + segment.p_vaddr, readOnlyTo);
    const uintptr_t to = info->dlpi_addr + segment.p_vaddr + segment.p_memsz;
    if (from < to) kit::FaultIn(reinterpret_cast<void*>(from), to - from);
  }
  return 1;  // the first object listed is the program
}

}  // namespace

namespace kit {

void FaultIn(void* start, size_t bytes) {
  if (start == nullptr || bytes == 0) return;
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t first = reinterpret_cast<uintptr_t>(start);
  const uintptr_t from = first & ~(page - 1);
  const uintptr_t to = first + bytes;
  if (madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0) return;
  // An older system: a write to every page that changes nothing, atomic so that a write the game makes to
  // the same byte meanwhile is never lost.
  auto touch = [](uintptr_t p) { reinterpret_cast<std::atomic<unsigned char>*>(p)->fetch_add(0); };
  touch(first);
  for (uintptr_t p = from + page; p < to; p += page) touch(p);
}

void StartFaultingInProgramData() {
  if (faulting.thread.joinable()) return;
  try {
    faulting.thread = std::thread([] { dl_iterate_phdr(FaultInWritableSegments, nullptr); });
  } catch (const std::system_error&) {
    // The pages then come as they are first written, as they always would.
  }
}

void EndFaultingInProgramData() {
  if (faulting.thread.joinable()) faulting.thread.join();
}

}  // namespace kit
