/*
 * Checks what the game does with its settings at startup and shutdown, and how its frame loop and
 * FPS counter are paced. Each test builds a GameHarness, writes settings files into the harness
 * directory, calls Start and then reads the globals it filled. ShutDown is the step that writes
 * op.dat and dat\se\vek.dat back, so a test reads those files only after it. Unusable files are
 * reported on stderr, and leftover temporary files from a settings write are removed. Scene, clock
 * and input state are globals, so a test that counts frames resets its counter before it reads it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "tests/shell/ordinary_user.h"
#include "tests/support/harness.h"
#include "tests/support/pictures.h"

namespace {

// Builds the expected image of a settings file that held nothing, for example ten zero flags for
// vek.dat.
std::vector<int32_t> Zeros(int n) { return std::vector<int32_t>(n, 0); }

// A global shared across tests, so each test zeroes it after installing CountFrame as a scene's
// frame function.
int framesRun = 0;
void CountFrame() { framesRun++; }

}  // namespace

TEST(Startup, NoSettingsFilesGiveTheDefaultsAndExitWritesThemBack) {
  GameHarness game;
  // The backslash path is the form the game uses; the unreadable-file test reaches the same file
  // on disk as dat/se/vek.dat.
  game.WriteFile("dat\\se\\.keep", {});  // the asset tree is there, its settings files are not
  ASSERT_EQ(game.Start(), 0);
  EXPECT_EQ(ScreenColourBits(), 16) << "no game.dat means 16-bit colour";
  EXPECT_EQ(ScreenWindowed(), 0) << "no game.dat means full screen";
  EXPECT_EQ(cpuLevel, 1);
  EXPECT_EQ(lifeSetting, 1);
  EXPECT_EQ(backgroundDetail, 1);
  for (int p = 0; p < 2; p++) {
    // The default masks are 16 << i for buttons 0 to 7 (16, 32, …, 2048) and 0 for buttons 8 and
    // 9. For example, button 3 gets 128, the value the config.dat test expects to survive a short
    // file.
    for (int i = 0; i < 10; i++) EXPECT_EQ(keyMap[p][i], i < 8 ? 16 << i : 0) << "player " << p << " button " << i;
  }
  for (int32_t flag : storyClearFlags) EXPECT_EQ(flag, 0);
  game.ShutDown();
  // Cpu, life and detail default to 1 and the seven tail integers to 0; ten int32 values make the
  // 40 bytes that the short-file message counts against.
  std::vector<int32_t> options = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(game.ReadFile("op.dat"), Ints(options));
  EXPECT_EQ(game.ReadFile("dat\\se\\vek.dat"), Ints(Zeros(10)));
  EXPECT_FALSE(game.FileExists("game.dat")) << "game.dat is never written";
  EXPECT_FALSE(game.FileExists("config.dat")) << "config.dat is never written";
}

// Each case runs in its own process, so the settings start from the program's zero state.
struct OptionsCase {
  // The op.dat image written before Start; cpu, life and detail are the values expected after
  // clamping, and written is the expected file after ShutDown.
  std::vector<int32_t> file;
  int cpu, life, detail;
  std::vector<int32_t> written;
};
// Lets gtest name a failing case by the file it wrote rather than by raw bytes.
void PrintTo(const OptionsCase& c, std::ostream* os) { *os << testing::PrintToString(c.file); }
class StartupOptions : public testing::TestWithParam<OptionsCase> {};

TEST_P(StartupOptions, AreReadClampedAndTheTailWrittenBackAsRead) {
  const OptionsCase& c = GetParam();
  GameHarness game;
  game.WriteFile("op.dat", Ints(c.file));
  ASSERT_EQ(game.Start(), 0);
  EXPECT_EQ(cpuLevel, c.cpu);
  EXPECT_EQ(lifeSetting, c.life);
  EXPECT_EQ(backgroundDetail, c.detail);
  game.ShutDown();
  EXPECT_EQ(ReadInts(game.ReadFile("op.dat")), c.written);
}

// Case one: a 4-byte file sets only cpu, and the write-back pads it to ten integers. Case three: 9
// clamps to 3, -4 to 0 and 5 to 1, while the tail (7 … -1) is written back unchecked.
INSTANTIATE_TEST_SUITE_P(
    Files, StartupOptions,
    testing::Values(
        // Only the first integer: the other options keep the zero of the empty image.
        OptionsCase{{2}, 2, 0, 0, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        OptionsCase{{0, 2, 0, 11, 12, 13, 14, 15, 16, 17}, 0, 2, 0, {0, 2, 0, 11, 12, 13, 14, 15, 16, 17}},
        // Out of range: clamped to 0-3, 0-2, 0-1.
        OptionsCase{{9, -4, 5, 7, 0, 0, 0, 0, 0, -1}, 3, 0, 1, {3, 0, 1, 7, 0, 0, 0, 0, 0, -1}}));

TEST(Startup, StoryClearFlagsAreCarriedThroughWhole) {
  GameHarness game;
  // Values 5 and 9 survive the round trip, so flags are not limited to 0 and 1.
  const std::vector<int32_t> flags = {1, 0, 1, 0, 0, 0, 0, 1, 5, 9};
  game.WriteFile("dat\\se\\vek.dat", Ints(flags));
  ASSERT_EQ(game.Start(), 0);
  EXPECT_EQ(storyClearFlags[7], 1);
  // A flag changed during play shows that ShutDown writes the live array, not the file as read.
  storyClearFlags[3] = 1;
  game.ShutDown();
  std::vector<int32_t> expected = flags;
  expected[3] = 1;
  EXPECT_EQ(ReadInts(game.ReadFile("dat\\se\\vek.dat")), expected);
}

TEST(Startup, ASettingsFileThatCannotBeReadIsLeftAsItIs) {
  GameHarness game;
  const std::vector<int32_t> flags = {1, 1, 1, 1, 1, 0, 0, 1, 0, 0};  // six story clears
  game.WriteFile("dat\\se\\vek.dat", Ints(flags));
  game.WriteFile("op.dat", Ints({3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  const std::string storyFile = game.Dir().Path() + "/dat/se/vek.dat";
  // Mode 0 removes all read permission, which binds only a process that is not the superuser.
  chmod(storyFile.c_str(), 0);
  RunAsOrdinaryUser(game, "dat/se/vek.dat", [&] {
    testing::internal::CaptureStderr();
    ASSERT_EQ(game.Start(), 0);
    const std::string named = testing::internal::GetCapturedStderr();
    EXPECT_NE(named.find("corvane: dat/se/vek.dat: unreadable\n"), std::string::npos) << named;
    EXPECT_EQ(named.find("op.dat"), std::string::npos) << "the readable file is not named";
    for (int32_t flag : storyClearFlags) EXPECT_EQ(flag, 0) << "the game plays on with no clears";
    EXPECT_EQ(cpuLevel, 3) << "the readable file is read";
    // A changed value lets the later check prove that op.dat is written from memory even though
    // vek.dat failed.
    cpuLevel = 2;
    game.ShutDown();
  });
  // After a skip or fatal failure inside the block, the file contents prove nothing.
  if (IsSkipped() || HasFatalFailure()) return;
  // Read permission is restored so the harness can read the file back.
  chmod(storyFile.c_str(), 0644);
  EXPECT_EQ(ReadInts(game.ReadFile("dat\\se\\vek.dat")), flags) << "not overwritten with no clears at exit";
  EXPECT_EQ(ReadInts(game.ReadFile("op.dat"))[0], 2) << "the readable file is still written back";
}

// The settings files are absent on a first start, so only one that is there and cannot be used is named.
TEST(Startup, SettingsFilesAreNamedOnlyWhenThereAndUnusable) {
  {
    GameHarness first;
    testing::internal::CaptureStderr();
    ASSERT_EQ(first.Start(), 0);
    const std::string named = testing::internal::GetCapturedStderr();
    for (const char* file : {"game.dat", "config.dat", "op.dat", "vek.dat"}) {
      EXPECT_EQ(named.find(file), std::string::npos) << file << " is absent on a first start: " << named;
    }
  }
  GameHarness game;
  // game.dat with two integers is not reported. op.dat with two integers (8 bytes) is reported
  // short but still read. A directory named config.dat exists but cannot be read. The exact-string
  // check also fixes the order config.dat before op.dat.
  game.WriteFile("game.dat", Ints({1, 1}));
  game.WriteFile("op.dat", Ints({2, 1}));
  std::filesystem::create_directories(game.Dir().Join("config.dat"));
  testing::internal::CaptureStderr();
  ASSERT_EQ(game.Start(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "corvane: config.dat: unreadable\ncorvane: op.dat: short: 8 of 40 bytes\n")
      << "the rest was named by the first start";
  EXPECT_EQ(cpuLevel, 2) << "what the short file holds is read as before";
  EXPECT_EQ(keyMap[0][0], 16) << "a folder in the key map's place leaves the default keys";
}

TEST(Startup, TemporaryFilesOfAnInterruptedSettingsWriteAreRemoved) {
  GameHarness game;
  // A stale name is op.dat or dat\se\vek.dat plus ".writing-" and six letters or digits. Each kept
  // name breaks one part of that: another suffix, 3 or 7 characters, a dot, a file that is never
  // written, or op.dat in the wrong folder.
  const char* stale[] = {"op.dat.writing-a1B2c3", "dat\\se\\vek.dat.writing-ZZZZZZ"};
  // Names that only look alike belong to someone else.
  const char* kept[] = {"op.dat.backup", "op.dat.writing-abc", "op.dat.writing-abcdefg", "op.dat.writing-ab.def",
                        "game.dat.writing-a1B2c3", "dat\\se\\op.dat.writing-a1B2c3"};
  for (const char* name : stale) game.WriteFile(name, Ints({1, 2}));
  for (const char* name : kept) game.WriteFile(name, Ints({1, 2}));
  ASSERT_EQ(game.Start(), 0);
  for (const char* name : stale) EXPECT_FALSE(game.FileExists(name)) << name;
  for (const char* name : kept) EXPECT_TRUE(game.FileExists(name)) << name;
  game.ShutDown();
  // The write made at ShutDown leaves no temporary file behind.
  for (const char* name : stale) EXPECT_FALSE(game.FileExists(name)) << name;
}

struct ScreenCase {
  std::vector<int32_t> file;
  int windowed, bits;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << testing::PrintToString(c.file); }
class StartupScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(StartupScreen, GameFileChoosesWindowAndColourDepth) {
  const ScreenCase& c = GetParam();
  GameHarness game;
  game.WriteFile("game.dat", Ints(c.file));
  ASSERT_EQ(game.Start(), 0);
  EXPECT_EQ(ScreenWindowed(), c.windowed);
  EXPECT_EQ(ScreenColourBits(), c.bits);
}

// First integer nonzero (1 or 3) means windowed. A second integer of 7 selects 32-bit colour,
// while 0 or a missing second integer keeps 16.
INSTANTIATE_TEST_SUITE_P(Files, StartupScreen,
                         testing::Values(ScreenCase{{1, 0}, 1, 16}, ScreenCase{{0, 7}, 0, 32},
                                         ScreenCase{{3}, 1, 16}));

TEST(Startup, ConfigFileReplacesOnlyTheMasksItHolds) {
  GameHarness game;
  // Player one's masks 0 to 2 are replaced, including by 0; mask 3 keeps 16 << 3 = 128, and player
  // two is untouched.
  game.WriteFile("config.dat", Ints({48, 0, 4096}));
  ASSERT_EQ(game.Start(), 0);
  EXPECT_EQ(keyMap[0][0], 48);
  EXPECT_EQ(keyMap[0][1], 0);
  EXPECT_EQ(keyMap[0][2], 4096);
  EXPECT_EQ(keyMap[0][3], 128) << "masks past the end of a short file keep their defaults";
  EXPECT_EQ(keyMap[1][0], 16);
}

TEST(Startup, SineTablesUseWholeDegrees) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  // The tables use 3.1415926 for pi, so only the same formula matches exactly; the tolerances on
  // sin 30 and cos 180 absorb the shortened pi.
  EXPECT_DOUBLE_EQ(sinTable[90], std::sin(90 * 3.1415926 / 180));
  EXPECT_NEAR(sinTable[30], 0.5, 1e-7);
  EXPECT_DOUBLE_EQ(cosTable[0], 1.0);
  EXPECT_NEAR(cosTable[180], -1.0, 1e-12);
}

TEST(FrameLoop, AFrameRunsOnlyOnce17MillisecondsHavePassedSinceTheLastStarted) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  // Counting calls of the opening scene's frame shows which passes actually run a frame.
  sceneTable[kSceneOpeningMovie].frame = CountFrame;
  framesRun = 0;
  const int presented = game.Presented();
  // ms since the last call -> whether a frame runs
  const struct {
    int ms;
    bool runs;
  } steps[] = {{16, false}, {1, true}, {16, false}, {1, true}, {40, true}, {16, false}, {17, true}};
  int expectedFrames = 0;
  for (const auto& step : steps) {
    // A white square drawn before each pass reads back as 0 only if the pass ran and cleared the
    // screen.
    DrawRect(0, 0, 10, 10, MakeColor(255, 255, 255), 1);
    game.Frame(0, 0, step.ms);
    if (step.runs) expectedFrames++;
    EXPECT_EQ(framesRun, expectedFrames) << "after " << step.ms << " ms";
    EXPECT_EQ(game.Presented() - presented, expectedFrames) << "a skipped pass presents nothing";
    EXPECT_EQ(game.Pixel(5, 5), step.runs ? 0u : 0xFFFFFFu) << "a skipped pass does not clear the screen";
  }
}

TEST(FrameLoop, EscapeFinishesAndPresentsItsFrameBeforeTheSettingsAreWritten) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  sceneTable[kSceneOpeningMovie].frame = CountFrame;
  framesRun = 0;
  game.Frame();
  const int presented = game.Presented();
  KitSetEscapeDown(1);
  // The frame that sees Escape still runs the scene and presents it, but nothing is written until
  // ShutDown.
  game.Frame();
  EXPECT_EQ(quitRequested, 1);
  EXPECT_EQ(framesRun, 2) << "the scene still runs in the frame in which Escape is seen";
  EXPECT_EQ(game.Presented(), presented + 1) << "that frame is still presented";
  EXPECT_FALSE(game.FileExists("op.dat"));
  KitSetEscapeDown(0);
  // Even with 100 ms elapsed, a set quit flag stops RunFrameLoop from starting a frame.
  KitAdvanceClock(100);
  RunFrameLoop();
  EXPECT_EQ(framesRun, 2) << "no frame starts once the quit is requested";
  EXPECT_EQ(quitRequested, 1) << "the quit is never cleared";
  game.ShutDown();
  EXPECT_EQ(ReadInts(game.ReadFile("op.dat")).size(), 10u);
}

TEST(FpsCounter, ShowsTheFramesCountedOnceMoreThanASecondHasPassed) {
  GameHarness game;
  // Digit d is a solid picture of red 10 * (d + 1); the label is white.
  auto digitColour = [](int d) { return static_cast<uint32_t>(10 * (d + 1)) << 16; };
  for (int d = 0; d < 10; d++) digitImages[d] = CreateTestImage(SolidPicture(4, 4, 0xFF000000 | digitColour(d)));
  digitImages[10] = CreateTestImage(SolidPicture(4, 4, 0xFFFFFFFF));
  // 59 frames 17 ms apart: the 58th is at 986 ms, the 59th at 1003 ms.
  for (int i = 0; i < 58; i++) {
    KitAdvanceClock(17);
    DrawFpsCounter();
  }
  EXPECT_EQ(fpsTens, 0);
  EXPECT_EQ(fpsUnits, 0);
  // 59 × 17 = 1003 ms passes one second, so the count is shown as 5 and 9, and the count restarts
  // at 1 with this frame.
  KitAdvanceClock(17);
  // Clearing first means the sampled pixels come only from this update's drawing.
  ClearScreen();
  DrawFpsCounter();
  EXPECT_EQ(fpsTens, 5);
  EXPECT_EQ(fpsUnits, 9);
  EXPECT_EQ(fpsFrameCount, 1) << "the frame of the update counts as the first of the next second";
  EXPECT_EQ(game.Pixel(340, 40), digitColour(9)) << "units at (316, 18)-(348, 56)";
  EXPECT_EQ(game.Pixel(300, 40), digitColour(5)) << "tens at (292, 18)-(324, 56)";
  EXPECT_EQ(game.Pixel(320, 40), digitColour(5)) << "the tens are drawn over the units where they overlap";
  EXPECT_EQ(game.Pixel(320, 8), 0xFFFFFFu) << "label at (301, 0)-(338, 17)";
  // The label's rectangle ends before y 17, so that row stays black.
  EXPECT_EQ(game.Pixel(320, 17), 0u);
  // 50 × 17 = 850 ms since the update, short of another second, so the digits must not change.
  for (int i = 0; i < 50; i++) {
    KitAdvanceClock(17);
    DrawFpsCounter();
  }
  EXPECT_EQ(fpsTens, 5) << "the digits hold until the next update";
  EXPECT_EQ(fpsUnits, 9);
}
