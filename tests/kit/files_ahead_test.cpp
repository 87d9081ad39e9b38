// Records read ahead are ReadGameFile's reads made early: the same bytes over the same prepared buffers and
// the same problems named in the same order, given only to the very same reads.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "tests/support/temp_dir.h"

namespace {

// Length of every buffer here; files shorter or longer than this show a read stopping early or at
// the buffer's end.
constexpr int kRecord = 8;

// The two preparations differ in their byte so a result shows which one ran, and a batch asked
// with one is not taken with the other.
void FillWithSevens(void* buffer) { std::memset(buffer, 7, kRecord); }
void FillWithNines(void* buffer) { std::memset(buffer, 9, kRecord); }

// Bytes 1 to n, so where a short read stopped is visible in the buffer.
std::vector<uint8_t> Counting(int n) {
  std::vector<uint8_t> v;
  for (int i = 1; i <= n; ++i) v.push_back(static_cast<uint8_t>(i));
  return v;
}

std::vector<uint8_t> Record(const uint8_t* bytes) { return std::vector<uint8_t>(bytes, bytes + kRecord); }

class KitFilesAhead : public ::testing::Test {
 protected:
  // Each test runs inside its own temporary folder, made the working directory so relative game
  // paths resolve there.
  TempDir dir_;
  ScopedWorkingDir cwd_{dir_.Path()};
};

TEST_F(KitFilesAhead, GiveWhatReadsOnTheSpotGiveAndNameItWhenTaken) {
  dir_.Write("Tables/Four.dat", Counting(4));
  dir_.Write("tables/long.dat", Counting(12));
  dir_.Write("tables/full.dat", Counting(kRecord));
  std::filesystem::create_directories(dir_.Join("awp/Folder.dat"));
  struct Case {
    const char* path;
    void (*prepare)(void*);
  };
  const Case cases[] = {
      {"TABLES\\four.dat", FillWithSevens},  // short: the rest of the record as prepared
      {"tables\\long.dat", nullptr},         // longer than the record: read as far as the record goes
      {"tables\\full.dat", FillWithSevens},
      {"dat\\gone.dat", FillWithSevens},  // missing: only prepared
      {"awp\\folder.dat", nullptr},       // a folder in the file's place: left as it was
      {nullptr, FillWithNines},           // no file at all: only prepared, nothing named
  };
  constexpr int kCount = static_cast<int>(std::size(cases));
  uint8_t ahead[kCount][kRecord];
  uint8_t spot[kCount][kRecord];
  // Both sets start equal, so reads that leave a buffer untouched, like the folder case, still
  // compare equal.
  std::memset(ahead, 0xAB, sizeof ahead);
  std::memset(spot, 0xAB, sizeof spot);
  GameFileRead reads[kCount];
  for (int i = 0; i < kCount; ++i) reads[i] = {cases[i].path, ahead[i], kRecord, cases[i].prepare};

  testing::internal::CaptureStderr();
  ASSERT_EQ(ReadGameFilesAhead(reads, kCount), 0);
  const std::string whenAsked = testing::internal::GetCapturedStderr();
  testing::internal::CaptureStderr();
  ASSERT_EQ(TakeGameFilesAhead(reads, kCount), 0);
  const std::string whenTaken = testing::internal::GetCapturedStderr();
  // One batch taken, and none left held afterwards.
  EXPECT_EQ(kit::GameFileReadsAhead().taken, 1);
  EXPECT_EQ(kit::GameFileReadsAhead().held, 0);

  // Cleared between the two rounds so the reads on the spot start from the same state the batch
  // did.
  kit::ForgetNamedGameFiles();
  testing::internal::CaptureStderr();
  for (int i = 0; i < kCount; ++i) {
    // The preparation runs before the read, the order the batch must match for the short file to
    // end with sevens.
    if (cases[i].prepare != nullptr) cases[i].prepare(spot[i]);
    if (cases[i].path != nullptr) ReadGameFile(cases[i].path, spot[i], kRecord);
  }
  const std::string onTheSpot = testing::internal::GetCapturedStderr();

  EXPECT_EQ(whenAsked, "") << "nothing is named before the reads are taken";
  EXPECT_EQ(whenTaken, onTheSpot) << "the same problems, in the same order";
  // Paths are found ignoring case, with backslashes turned to slashes, and each problem is named
  // with the path as asked; the long and full files and the case with no path name nothing.
  EXPECT_EQ(onTheSpot,
            "corvane: TABLES/four.dat: short: 4 of 8 bytes\n"
            "corvane: dat/gone.dat: missing\n"
            "corvane: awp/folder.dat: unreadable\n");
  for (int i = 0; i < kCount; ++i) {
    EXPECT_EQ(Record(ahead[i]), Record(spot[i])) << (cases[i].path ? cases[i].path : "no file");
  }
  EXPECT_EQ(Record(ahead[0]), (std::vector<uint8_t>{1, 2, 3, 4, 7, 7, 7, 7}));
}

// Any difference in file, buffer, size, preparation or count makes the take fail with -1, print
// nothing and drop the held batch, so the matching take straight after fails too.
TEST_F(KitFilesAhead, AreTakenOnlyByTheSameReads) {
  dir_.Write("a.dat", Counting(kRecord));
  uint8_t a[kRecord];
  uint8_t b[kRecord];
  const GameFileRead asked[] = {{"a.dat", a, kRecord, FillWithSevens}, {"b.dat", b, kRecord, nullptr}};
  struct Other {
    const char* what;
    std::vector<GameFileRead> reads;
  };
  const Other others[] = {
      {"another file", {{"a.dat", a, kRecord, FillWithSevens}, {"c.dat", b, kRecord, nullptr}}},
      {"another buffer", {{"a.dat", b, kRecord, FillWithSevens}, {"b.dat", b, kRecord, nullptr}}},
      {"another size", {{"a.dat", a, 4, FillWithSevens}, {"b.dat", b, kRecord, nullptr}}},
      {"another preparation", {{"a.dat", a, kRecord, FillWithNines}, {"b.dat", b, kRecord, nullptr}}},
      {"no file where one was", {{"a.dat", a, kRecord, FillWithSevens}, {nullptr, b, kRecord, nullptr}}},
      {"fewer reads", {{"a.dat", a, kRecord, FillWithSevens}}},
      {"none", {}},
  };
  for (const Other& other : others) {
    // Asked again on each pass because the failed take before it dropped the batch.
    ASSERT_EQ(ReadGameFilesAhead(asked, 2), 0) << other.what;
    testing::internal::CaptureStderr();
    EXPECT_EQ(TakeGameFilesAhead(other.reads.data(), static_cast<int>(other.reads.size())), -1) << other.what;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << other.what << ": dropped, and named by no one";
    EXPECT_EQ(TakeGameFilesAhead(asked, 2), -1) << other.what << ": a batch not taken is gone";
  }
  // None of the failed takes counts as taken.
  EXPECT_EQ(kit::GameFileReadsAhead().taken, 0);

  ASSERT_EQ(ReadGameFilesAhead(asked, 2), 0);
  ASSERT_EQ(ReadGameFilesAhead(asked, 1), 0);
  EXPECT_EQ(kit::GameFileReadsAhead().held, 1) << "a new batch replaces the one held";
  // The newer one-read batch is taken by the matching one-read list and fills a from a.dat.
  EXPECT_EQ(TakeGameFilesAhead(asked, 1), 0);
  EXPECT_EQ(Record(a), Counting(kRecord));

  ASSERT_EQ(ReadGameFilesAhead(asked, 2), 0);
  EndLibrary();
  EXPECT_EQ(kit::GameFileReadsAhead().held, 0) << "the kit's end waits for the reads and forgets them";
  EXPECT_EQ(TakeGameFilesAhead(asked, 2), -1);

  const GameFileRead noBuffer[] = {{"a.dat", nullptr, kRecord, nullptr}};
  EXPECT_EQ(ReadGameFilesAhead(noBuffer, 1), -1) << "a read ReadGameFile would refuse";
  // With decode threads off, asking ahead fails without running even the preparation, which a[0]
  // still at 0xAB shows; threads are turned back on for the tests that follow.
  kit::UseDecodeThreads(false);
  std::memset(a, 0xAB, sizeof a);
  EXPECT_EQ(ReadGameFilesAhead(asked, 2), -1) << "on one thread nothing is read ahead";
  EXPECT_EQ(a[0], 0xAB);
  kit::UseDecodeThreads(true);
}

}  // namespace
