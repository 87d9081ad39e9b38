/*
 * Tests the kit's game-file layer against a temporary folder that each test fills and makes its
 * working directory. The game asks for files with backslashes and any letter case, and the kit
 * resolves each path component against the real names. The tests cover that resolution, with and
 * without kept folder listings, and the keep and let-go counting. They also cover fixed-size and
 * whole-file reads, settings writes that rewrite the resolved file without leaving a temporary
 * file behind, the read log, and the one-time stderr line for each file a read cannot use.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "kit/kit.h"
#include "tests/support/temp_dir.h"

namespace {

// Each int is cut to its low byte by the cast, so a list such as {1, 2, 0xAB} reads naturally as
// file contents.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> v;
  for (int x : values) v.push_back(static_cast<uint8_t>(x));
  return v;
}

class KitFiles : public ::testing::Test {
 protected:
  // The names on disk differ in case from what the tests ask: "Dat/SE/Vek.dat" has a different
  // case in each component, and A.txt and a.TXT differ only in case, which is what the
  // tie-breaking cases need.
  void SetUp() override {
    dir_.Write("Dat/SE/Vek.dat", Bytes({1, 2, 3, 4}));
    dir_.Write("awp/Title.AWP", Bytes({9}));
    dir_.Write("op.dat", Bytes({5, 6}));
    dir_.Write("A.txt", Bytes({1}));
    dir_.Write("a.TXT", Bytes({2}));
  }

  // Declared before cwd_, so the folder exists when cwd_ is built from its path; members are built
  // in declaration order.
  TempDir dir_;
  ScopedWorkingDir cwd_{dir_.Path()};
};

// Every case must resolve the same whether folder listings are kept or each folder is listed
// afresh.
TEST_F(KitFiles, ResolvesBackslashesAndCasePerComponent) {
  struct Case {
    const char* asked;
    const char* resolved;
  };
  // For "a.txt", both A.txt and a.TXT match without regard to case and neither matches exactly;
  // 'A' (0x41) sorts before 'a' (0x61), so A.txt wins. An empty name resolves to "", the same as a
  // missing file.
  const Case cases[] = {
      {"dat\\se\\vek.dat", "Dat/SE/Vek.dat"},
      {"DAT\\se\\VEK.DAT", "Dat/SE/Vek.dat"},
      {"AWP\\title.awp", "awp/Title.AWP"},
      {"op.dat", "op.dat"},
      {"A.txt", "A.txt"},  // the exact name wins over another that differs only in case
      {"a.TXT", "a.TXT"},
      {"a.txt", "A.txt"},  // of two case-only matches, the first by byte order
      {"dat\\se\\nothing.dat", ""},
      {"missing\\vek.dat", ""},
      {"", ""},
  };
  for (bool kept : {false, true}) {
    SCOPED_TRACE(kept ? "folder listings kept" : "each folder listed afresh");
    if (kept) KeepFolderListings(true);
    // In kept mode the first pass fills the listings, so the second pass checks answers that come
    // only from them.
    for (int pass = 0; pass < 2; ++pass) {  // the second pass finds the listings of the first when kept
      for (const Case& c : cases) EXPECT_EQ(ResolveGamePath(c.asked), c.resolved) << c.asked;
    }
    // An absolute path comes back absolute: the temporary folder's own part is unchanged and only
    // the components below it are resolved.
    const std::string absolute = dir_.Join("DAT\\Se\\vek.dat");
    EXPECT_EQ(ResolveGamePath(absolute.c_str()), dir_.Join("Dat/SE/Vek.dat"));
    // Keeps are counted, so the let-go must match the keep above or later tests would inherit kept
    // listings.
    if (kept) KeepFolderListings(false);
  }
}

// KeepFolderListings counts keeps: listings stay kept until every keep has its let-go, and a
// settings write drops the listing it has made stale.
TEST_F(KitFiles, KeptFolderListingsGoWithASettingsWriteAndWhenLetGo) {
  EXPECT_EQ(KeepFolderListings(true), 0);
  EXPECT_EQ(KeepFolderListings(true), 0);  // nested: kept until both let go
  // This lookup lists Dat/SE before new.dat exists, and that listing is now kept.
  EXPECT_EQ(ResolveGamePath("DAT\\SE\\new.dat"), "");
  // The folders are resolved to Dat/SE, and the new file takes the name as asked, New.dat.
  ASSERT_EQ(WriteSettingsFile("dat\\se\\New.dat", "x", 1), 0);
  EXPECT_EQ(ResolveGamePath("DAT\\SE\\new.dat"), "Dat/SE/New.dat") << "the write forgot the listing";
  EXPECT_EQ(KeepFolderListings(false), 0);
  // One keep is still held, so the awp listing taken here, without Menu.awp, stays kept.
  EXPECT_EQ(ResolveGamePath("awp\\menu.awp"), "");
  dir_.Write("awp/Menu.awp", Bytes({1}));
  EXPECT_EQ(ResolveGamePath("awp\\menu.awp"), "") << "still kept: the folder was listed before the file came";
  EXPECT_EQ(KeepFolderListings(false), 0);
  EXPECT_EQ(ResolveGamePath("awp\\menu.awp"), "awp/Menu.awp") << "let go: listed afresh";

  // One let-go too many is refused and counts for nothing: the next keep keeps.
  EXPECT_EQ(KeepFolderListings(false), -1) << "a let-go without its keep";
  EXPECT_EQ(KeepFolderListings(true), 0);
  EXPECT_EQ(ResolveGamePath("awp\\sub\\x.awp"), "");
  dir_.Write("awp/Sub/X.awp", Bytes({1}));
  EXPECT_EQ(ResolveGamePath("awp\\sub\\x.awp"), "") << "kept after the refused let-go";
  EXPECT_EQ(KeepFolderListings(false), 0);
  EXPECT_EQ(ResolveGamePath("awp\\sub\\x.awp"), "awp/Sub/X.awp");
}

// ReadGameFile returns how many bytes it copied, at most the record's size, and -1 where no file
// can be read.
TEST_F(KitFiles, FixedSizeReadReplacesOnlyTheBytesTheFileHas) {
  uint8_t record[8];
  // The 0xAB fill marks the bytes a read leaves untouched.
  std::fill(std::begin(record), std::end(record), 0xAB);
  EXPECT_EQ(ReadGameFile("DAT\\se\\vek.dat", record, 8), 4);
  EXPECT_EQ(std::vector<uint8_t>(record, record + 8), Bytes({1, 2, 3, 4, 0xAB, 0xAB, 0xAB, 0xAB}));
  // The file has 4 bytes and the record has 2, so the result is 2.
  EXPECT_EQ(ReadGameFile("dat\\se\\vek.dat", record, 2), 2) << "a longer file gives only the record's size";
  EXPECT_EQ(ReadGameFile("no\\such.dat", record, 8), -1);
  EXPECT_EQ(ReadGameFile("dat\\se", record, 8), -1) << "a folder is not a file";
  EXPECT_EQ(record[4], 0xAB) << "a missing file leaves the record as it was";
}

// ReadWholeGameFile replaces the vector's contents: the {7, 7} placed beforehand does not survive
// a successful read.
TEST_F(KitFiles, ReadsWholeFiles) {
  std::vector<uint8_t> bytes = {7, 7};
  ASSERT_TRUE(ReadWholeGameFile("dat\\SE\\vek.dat", &bytes));
  EXPECT_EQ(bytes, Bytes({1, 2, 3, 4}));
  // An empty file is a success with no bytes, which is different from a missing file, where the
  // result is false.
  dir_.Write("empty.awp", {});
  ASSERT_TRUE(ReadWholeGameFile("empty.awp", &bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(ReadWholeGameFile("gone.awp", &bytes));
}

// The asked name resolves to the existing file, so the write goes there. A name that does not
// resolve is created in the resolved folder.
TEST_F(KitFiles, SettingsWriteReplacesTheFileItResolvesTo) {
  const auto data = Bytes({10, 20, 30});
  ASSERT_EQ(WriteSettingsFile("dat\\se\\VEK.DAT", data.data(), 3), 0);
  EXPECT_EQ(dir_.Read("Dat/SE/Vek.dat"), data) << "the existing file is rewritten, not a twin beside it";
  // Dat/SE is resolved, but the file takes the name as asked, new.dat.
  ASSERT_EQ(WriteSettingsFile("dat\\se\\new.dat", data.data(), 3), 0);
  EXPECT_EQ(dir_.Read("Dat/SE/new.dat"), data);
  // The folder does not exist, so the write fails and creates nothing.
  EXPECT_EQ(WriteSettingsFile("nofolder\\op.dat", data.data(), 3), -1);
  // Dat/SE should now hold exactly Vek.dat and new.dat.
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_.Join("Dat/SE"))) {
    (void)e;
    ++files;
  }
  EXPECT_EQ(files, 2) << "no temporary file is left behind";
}

// A write that fails part-way must leave the old contents in place and must not leave its partial
// file behind.
TEST_F(KitFiles, FailedSettingsWriteLeavesTheOldFile) {
  const std::vector<uint8_t> old(40, 1), fresh(40, 2);
  dir_.Write("op.dat", old);
  // A file-size limit below the record makes the write fail part-way, as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered, to 10 bytes, so the 40-byte record cannot be written whole.
  small.rlim_cur = 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int result = WriteSettingsFile("op.dat", fresh.data(), 40);
  // Restored at once, so the checks and the later write below run without the limit.
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(result, -1);
  EXPECT_EQ(dir_.Read("op.dat"), old);
  int files = 0;
  // Only regular files are counted at the top level: op.dat, A.txt and a.TXT make 3. The Dat and
  // awp folders are not counted.
  for (const auto& e : std::filesystem::directory_iterator(dir_.Path())) files += e.is_regular_file();
  EXPECT_EQ(files, 3) << "the partial temporary file is removed";
  // With the limit back, the same write succeeds, so the failure came only from the limit.
  EXPECT_EQ(WriteSettingsFile("op.dat", fresh.data(), 40), 0);
  EXPECT_EQ(dir_.Read("op.dat"), fresh);
}

// The log receives each read name as the game asked it, with backslashes turned to slashes and not
// resolved, so "dat\\se\\vek.dat" is logged as "dat/se/vek.dat".
TEST_F(KitFiles, FileLogRecordsEveryReadAsTheGameNamedIt) {
  std::vector<std::string> log;
  KitSetFileLog(&log);
  uint8_t record[4];
  std::vector<uint8_t> bytes;
  ReadGameFile("dat\\se\\vek.dat", record, 4);
  ReadWholeGameFile("awp\\missing.awp", &bytes);
  const std::vector<uint8_t> data = {1};
  WriteSettingsFile("op.dat", data.data(), 1);
  KitSetFileLog(nullptr);
  // The log was detached on the line above, so this read must not reach the vector.
  ReadGameFile("op.dat", record, 4);
  EXPECT_EQ(log, (std::vector<std::string>{"dat/se/vek.dat", "awp/missing.awp"}))
      << "reads are logged, missing ones too, writes are not, and nothing after the log is stopped";
}

}  // namespace

namespace {

// What each read says on stderr of a file it cannot use, and what it gives: the same as it always gave.
TEST_F(KitFiles, ReadsNameTheFilesTheyCannotUseOnce) {
  // A folder named Folder.awp stands where a file is expected, so that a read finds something that
  // is not a file.
  std::filesystem::create_directories(dir_.Join("awp/Folder.awp"));
  dir_.Write("tables/four.dat", Bytes({1, 2, 3, 4}));
  dir_.Write("two.dat", Bytes({5, 6}));
  uint8_t record[8];
  std::vector<uint8_t> bytes;
  struct Case {
    const char* name;
    std::function<int()> read;
    int result;
    const char* line;
  };
  // Order matters: the last case repeats the first and expects no line, because each unusable file
  // is named only once. The stderr line keeps the name as asked, with slashes, such as
  // "TABLES/Four.dat". A missing settings file and a missing numbered file (third argument true)
  // print nothing, while a short settings file still does.
  const Case cases[] = {
      {"a table missing", [&] { return ReadGameFile("dat\\gone.dat", record, 8); }, kFileMissing,
       "corvane: dat/gone.dat: missing\n"},
      {"a table shorter than its record", [&] { return ReadGameFile("TABLES\\Four.dat", record, 8); }, 4,
       "corvane: TABLES/Four.dat: short: 4 of 8 bytes\n"},
      {"a folder in a table's place", [&] { return ReadGameFile("awp\\folder.awp", record, 8); }, kFileMissing,
       "corvane: awp/folder.awp: unreadable\n"},
      {"a settings file absent", [&] { return ReadSettingsFile("config.dat", record, 8); }, kFileMissing, ""},
      {"a settings file short", [&] { return ReadSettingsFile("two.dat", record, 8); }, 2,
       "corvane: two.dat: short: 2 of 8 bytes\n"},
      {"a file read whole missing", [&] { return int{ReadWholeGameFile("awp\\gone.awp", &bytes)}; }, 0,
       "corvane: awp/gone.awp: missing\n"},
      {"a numbered file absent", [&] { return int{ReadWholeGameFile("awp\\efe\\7.awp", &bytes, true)}; }, 0, ""},
      {"a numbered file with a folder in its place, named above in other letters",
       [&] { return int{ReadWholeGameFile("awp\\Folder.awp", &bytes, true)}; }, 0, ""},
      {"a track missing", [&] { return PlayTrackFile("wave\\gone.ogg", kPlayBackground); }, -1,
       "corvane: wave/gone.ogg: missing\n"},
      {"a track that does not decode", [&] { return PlayTrackFile("A.txt", kPlayBackground); }, -1,
       "corvane: A.txt: does not decode\n"},
      {"a whole record read", [&] { return ReadGameFile("tables\\four.dat", record, 4); }, 4, ""},
      {"the same table missing again", [&] { return ReadGameFile("dat\\gone.dat", record, 8); }, kFileMissing, ""},
  };
  // The kit is started headless before any case runs and is ended once after all of them.
  ASSERT_EQ(KitInitHeadless(), 0);
  for (const Case& c : cases) {
    // Capturing stderr around each read on its own ties every line to the case that printed it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(c.read(), c.result) << c.name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line) << c.name;
  }
  EndLibrary();
}

}  // namespace
