// Faulting memory in ahead of its first write: every page of the range is there afterwards, and nothing it
// held has changed, even what the game writes while the kit's thread goes over the program's data; where
// the system cannot, nothing is touched.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "kit/internal.h"

namespace {

constexpr size_t kPages = 64;

size_t PageSize() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

// Which pages of [start, start + pages pages) are present.
std::vector<bool> Resident(const void* start, size_t pages) {
  std::vector<unsigned char> in(pages);
  mincore(const_cast<void*>(start), pages * PageSize(), in.data());
  std::vector<bool> resident(pages);
  for (size_t i = 0; i < pages; ++i) resident[i] = (in[i] & 1) != 0;
  return resident;
}

struct Mapping {
  explicit Mapping(int protection = PROT_READ | PROT_WRITE) : page(PageSize()) {
    base = static_cast<unsigned char*>(
        mmap(nullptr, kPages * page, protection, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  }
  ~Mapping() { munmap(base, kPages * page); }
  std::vector<bool> Resident() const { return ::Resident(base, kPages); }
  size_t page;
  unsigned char* base;
};

// Whether this system faults pages in ahead of their first write (Linux 5.14 on).
bool SystemFaultsIn() {
  Mapping m;
  return m.base != MAP_FAILED && kit::FaultIn(m.base, m.page);
}

TEST(KitResident, FaultsInEveryPageOfTheRangeAndNoneOutsideItKeepingWhatTheyHold) {
  if (!SystemFaultsIn()) GTEST_SKIP() << "this system cannot fault pages in ahead of their first write";
  struct Case {
    size_t from, bytes;  // in bytes from the mapping's start
    size_t firstPage, pastLastPage;
  };
  Mapping m;
  ASSERT_NE(m.base, MAP_FAILED);
  const size_t p = m.page;
  // clang-format off
  const Case cases[] = {
    {0,          4 * p,     0,  4},   // whole pages
    {8 * p + 17, 2 * p,     8,  11},  // starts and ends inside a page
    {20 * p - 1, 2,         19, 21},  // two bytes across a page boundary
    {30 * p,     1,         30, 31},  // one byte
  };
  // clang-format on
  // What some pages hold already (the game's tables are partly written when the thread reaches them).
  m.base[9 * p + 5] = 0xA5;
  m.base[30 * p] = 0x5A;
  for (const Case& c : cases) {
    EXPECT_TRUE(kit::FaultIn(m.base + c.from, c.bytes)) << "from " << c.from;
  }
  const std::vector<bool> resident = m.Resident();
  for (size_t i = 0; i < kPages; ++i) {
    bool inACase = false;
    for (const Case& c : cases) inACase = inACase || (i >= c.firstPage && i < c.pastLastPage);
    EXPECT_EQ(resident[i], inACase) << "page " << i;
  }
  EXPECT_EQ(m.base[9 * p + 5], 0xA5);
  EXPECT_EQ(m.base[30 * p], 0x5A);
  EXPECT_EQ(m.base[0], 0);
}

// Memory the system will not fault in for writing (here, pages that may only be read) is left as it is:
// nothing writes it to bring its pages in.
TEST(KitResident, ARangeTheSystemRefusesIsLeftAlone) {
  Mapping m(PROT_READ);
  ASSERT_NE(m.base, MAP_FAILED);
  EXPECT_FALSE(kit::FaultIn(m.base, kPages * m.page));
  EXPECT_EQ(m.Resident(), std::vector<bool>(kPages, false));
}

// A zeroed table of the program's own, as the game's battle tables are.
alignas(1 << 16) unsigned char programTable[kPages << 16];

TEST(KitResident, TheProgramsZeroedTablesArePresentOnceFaultedIn) {
  if (!SystemFaultsIn()) GTEST_SKIP() << "this system cannot fault pages in ahead of their first write";
  const size_t pages = sizeof programTable / PageSize();
  kit::EndFaultingInProgramData();
  // Given back to the system first, in case the kit faulted them in already (the table holds only zeros).
  ASSERT_EQ(madvise(programTable, sizeof programTable, MADV_DONTNEED), 0);
  ASSERT_EQ(Resident(programTable, pages), std::vector<bool>(pages, false));
  kit::StartFaultingInProgramData();
  kit::EndFaultingInProgramData();
  EXPECT_EQ(Resident(programTable, pages), std::vector<bool>(pages, true));
}

// The kit's own thread goes over the program's data while the game runs on and writes it: what the game
// wrote before and while the thread ran is all there once it has ended.
TEST(KitResident, WhatTheGameWritesWhileTheProgramsDataIsFaultedInIsKept) {
  const size_t p = PageSize();
  kit::EndFaultingInProgramData();
  ASSERT_EQ(madvise(programTable, sizeof programTable, MADV_DONTNEED), 0);  // none of its pages present
  for (size_t page = 0; page < kPages; page += 2) programTable[page * p + 7] = static_cast<unsigned char>(page + 1);
  kit::StartFaultingInProgramData();
  for (size_t i = 0; i < sizeof programTable; i += 4093) programTable[i] = static_cast<unsigned char>(i % 251 + 1);
  kit::EndFaultingInProgramData();
  for (size_t page = 0; page < kPages; page += 2) {
    ASSERT_EQ(programTable[page * p + 7], static_cast<unsigned char>(page + 1)) << "written before, page " << page;
  }
  for (size_t i = 0; i < sizeof programTable; i += 4093) {
    ASSERT_EQ(programTable[i], static_cast<unsigned char>(i % 251 + 1)) << "written meanwhile, byte " << i;
  }
  ASSERT_EQ(madvise(programTable, sizeof programTable, MADV_DONTNEED), 0);  // zeroed again, as it began
}

}  // namespace
