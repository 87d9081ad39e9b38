// Chained Ogg Vorbis files (one stream after another, each with its own serial number): every link of a whole
// chain is heard in order, and a chain whose later links are broken or cut short is refused with nothing
// left behind, as a whole sound and as the track slot's file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "tests/support/sounds.h"
#include "tests/support/temp_dir.h"

#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_SEES_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_SEES_LEAKS 1
#endif
#endif

#ifdef CORVANE_SEES_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

extern char** environ;

namespace {

using testsupport::ChainOgg;
using testsupport::FirstOggPages;
using testsupport::MakeOgg;
using testsupport::WithClaimedRate;
using Bytes = std::vector<uint8_t>;

int Load(const Bytes& bytes) { return LoadSoundFromMemory(bytes.data(), static_cast<int>(bytes.size())); }

// Three short links of one layout, each its own tone and length (410 ms in all).
std::vector<Bytes> Links() {
  return {MakeOgg(120, 22050, 1, 440.0), MakeOgg(200, 22050, 1, 660.0), MakeOgg(90, 22050, 1, 880.0)};
}

TEST(KitOggChain, EveryLinkOfAWholeChainIsHeardInOrder) {
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  ASSERT_EQ(KitInitHeadless(), 0);
  const std::vector<Bytes> links = Links();
  Bytes each;
  for (const Bytes& link : links) {
    const int h = Load(link);
    ASSERT_GE(h, 0);
    const std::vector<uint8_t>& samples = *kit::SoundSamples(h);
    each.insert(each.end(), samples.begin(), samples.end());
  }
  const Bytes chain = ChainOgg(links);
  const int h = Load(chain);
  ASSERT_GE(h, 0);
  const std::vector<uint8_t>& samples = *kit::SoundSamples(h);
  EXPECT_EQ(samples.size(), each.size());
  EXPECT_TRUE(samples == each) << "the chain's samples are its links' samples, one after another";

  dir.Write("chain.ogg", chain);
  ASSERT_EQ(PlayTrackFile("chain.ogg", kPlayBackground), 0);
  KitAdvanceClock(390);
  EXPECT_TRUE(kit::IsTrackPlaying()) << "the track lasts as long as its links together";
  KitAdvanceClock(40);
  EXPECT_FALSE(kit::IsTrackPlaying());
}

#ifdef CORVANE_SEES_LEAKS
// Set in the environment of a test's run with the leak sanitizer on.
constexpr const char* kLeakRun = "CORVANE_LEAK_CHECKED_RUN";

// Runs the current test again in a process of its own with the leak sanitizer on, whatever this process was
// started with (the test command turns it off for the other tests), with whole stacks (the sound libraries
// have no frame pointers), with no suppressions, and with no check at exit beyond the test's own. True
// when it passed; its output goes to output.
bool PassesWithLeakChecks(std::string* output) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  const char* asan = std::getenv("ASAN_OPTIONS");
  std::vector<std::string> settings = {std::string("ASAN_OPTIONS=") + (asan ? asan : "") +
                                           ":detect_leaks=1:leak_check_at_exit=0:fast_unwind_on_malloc=0",
                                       std::string(kLeakRun) + "=1"};
  for (char** e = environ; *e; ++e) {
    if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0 && std::strncmp(*e, "LSAN_OPTIONS=", 13) != 0) {
      settings.emplace_back(*e);
    }
  }
  std::vector<char*> env;
  for (std::string& s : settings) env.push_back(s.data());
  env.push_back(nullptr);
  std::string program = "/proc/self/exe";
  std::vector<char*> argv = {program.data(), const_cast<char*>(filter.c_str()), nullptr};

  int ends[2];
  if (pipe(ends) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    dup2(ends[1], 1);
    dup2(ends[1], 2);
    close(ends[0]);
    close(ends[1]);
    execve(argv[0], argv.data(), env.data());
    _exit(127);
  }
  close(ends[1]);
  char buffer[4096];
  for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) output->append(buffer, got);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
         output->find("[  PASSED  ] 1 test") != std::string::npos;
}
#endif

// Opened seekable, libvorbisfile loses what it read of the links before a broken one. A link of headers
// alone amid a chain holds no sound, so the whole sound is the links around it; the track slot refuses it,
// as the library opening it seekable fails on the link after it.
TEST(KitOggChain, BrokenOrCutLaterLinksLeakNothing) {
#ifndef CORVANE_SEES_LEAKS
  GTEST_SKIP() << "leaks are seen only in a build with the address sanitizer";
#else
  if (!std::getenv(kLeakRun)) {
    std::string output;
    EXPECT_TRUE(PassesWithLeakChecks(&output)) << output;
    return;
  }
  TempDir dir;
  ScopedWorkingDir inside(dir.Path());
  ASSERT_EQ(KitInitHeadless(), 0);
  const std::vector<Bytes> links = Links();
  const struct {
    const char* name;
    Bytes bytes;
    bool soundLoads;
  } cases[] = {
      {"the third link's identification header broken",
       ChainOgg({links[0], links[1], WithClaimedRate(links[2], 0)}), false},
      {"the third link cut after its first page", ChainOgg({links[0], links[1], FirstOggPages(links[2], 1)}),
       false},
      {"the second link cut after its first page", ChainOgg({links[0], FirstOggPages(links[1], 1)}), false},
      {"the second link cut, a whole one after it",
       ChainOgg({links[0], FirstOggPages(links[1], 1), links[2]}), false},
      {"the second link's headers alone, a whole one after it",
       ChainOgg({links[0], FirstOggPages(links[1], 2), links[2]}), true},
  };
  for (const auto& c : cases) {
    const int h = Load(c.bytes);
    EXPECT_EQ(h >= 0, c.soundLoads) << c.name;
    DeleteSound(h);
    dir.Write("broken.ogg", c.bytes);
    EXPECT_EQ(PlayTrackFile("broken.ogg", kPlayBackground), -1) << c.name;
  }
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the broken chains left blocks behind (see above)";
#endif
}

}  // namespace
