// The program's own fixed tables brought into memory before the game first writes them.
//
// The battle's tables (frames, boxes, effect layers, throw placements, the effect pools) are some 16 MB of
// zeroed memory that nothing touches before the change into the first fight. Left to itself the system
// gives each page on its first write, and that fight's first frame then pays for thousands of them at once
// (on a virtual machine each can cost tens of microseconds). A thread of the kit's own asks the system for
// all of them while the opening movie plays; nothing is written, so the game may write them meanwhile.
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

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

struct Range {
  void* start;
  size_t bytes;
};

// The writable segments of the program itself (its data and zeroed tables), not of the libraries it uses;
// without the part the loader makes read-only once it has relocated it. They are faulted in once the listing
// is over: the loader holds its lock while it lists, and a library loaded meanwhile would wait for all of it.
int ListWritableSegments(dl_phdr_info* info, size_t, void* data) {
  auto* ranges = static_cast<std::vector<Range>*>(data);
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
    if (from < to) ranges->push_back({reinterpret_cast<void*>(from), to - from});
  }
  return 1;  // the first object listed is the program
}

void FaultInProgramData() {
  std::vector<Range> ranges;
  dl_iterate_phdr(ListWritableSegments, &ranges);
  for (const Range& range : ranges) kit::FaultIn(range.start, range.bytes);
}

}  // namespace

namespace kit {

bool FaultIn(void* start, size_t bytes) {
  if (start == nullptr || bytes == 0) return true;
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t from = reinterpret_cast<uintptr_t>(start) & ~(page - 1);
  const uintptr_t to = reinterpret_cast<uintptr_t>(start) + bytes;
  // The system gives the pages as a write would, without writing: the game may write them meanwhile.
  // Before Linux 5.14 it cannot, and the pages come on their first write, as they would.
  return madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0;
}

void StartFaultingInProgramData() {
  if (faulting.thread.joinable()) return;
  try {
    faulting.thread = std::thread(FaultInProgramData);
  } catch (const std::system_error&) {
    // The pages then come as they are first written, as they always would.
  }
}

void EndFaultingInProgramData() {
  if (faulting.thread.joinable()) faulting.thread.join();
}

}  // namespace kit
