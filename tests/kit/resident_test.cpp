// Faulting memory in ahead of its first write: every page of the range is there afterwards, and nothing it
// held has changed, even while another thread writes it.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <thread>
#include <vector>

#include "kit/internal.h"

namespace {

constexpr size_t kPages = 64;

struct Mapping {
  Mapping() : page(static_cast<size_t>(sysconf(_SC_PAGESIZE))) {
    base = static_cast<unsigned char*>(mmap(nullptr, kPages * page, PROT_READ | PROT_WRITE,
                                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  }
  ~Mapping() { munmap(base, kPages * page); }
  std::vector<bool> Resident() const {
    std::vector<unsigned char> in(kPages);
    mincore(base, kPages * page, in.data());
    std::vector<bool> resident(kPages);
    for (size_t i = 0; i < kPages; ++i) resident[i] = (in[i] & 1) != 0;
    return resident;
  }
  size_t page;
  unsigned char* base;
};

TEST(KitResident, FaultsInEveryPageOfTheRangeAndNoneOutsideItKeepingWhatTheyHold) {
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
    kit::FaultIn(m.base + c.from, c.bytes);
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

TEST(KitResident, WritesMadeWhileThePagesAreFaultedInAreKept) {
  Mapping m;
  ASSERT_NE(m.base, MAP_FAILED);
  std::thread writer([&] {
    for (size_t i = 0; i < kPages * m.page; i += 61) m.base[i] = static_cast<unsigned char>(i % 251 + 1);
  });
  kit::FaultIn(m.base, kPages * m.page);
  writer.join();
  for (size_t i = 0; i < kPages * m.page; i += 61) {
    ASSERT_EQ(m.base[i], static_cast<unsigned char>(i % 251 + 1)) << "byte " << i;
  }
}

}  // namespace
