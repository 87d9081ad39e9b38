#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kit/kit.h"
#include "kit/movie_reading.h"
#include "kit/movie_sound.h"
#include "kit/platform.h"
#include "tests/support/movies.h"
#include "tests/support/sounds.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::kMovieHeight;
using testsupport::kMovieWidth;
using testsupport::kSoundRate;
using testsupport::MovieWriter;
using testsupport::Mux;
using testsupport::SoundCoding;
using testsupport::ToneSamples;

constexpr int kMovieFrames = 50;  // two seconds at 25 pictures a second

// How a test movie is damaged: from picture jumpAt on, every picture's stamp lies jumpBy pictures later
// (B pictures are left out then, so the stamps still rise as a muxer wants them to).
struct Stamps {
  int jumpAt = -1;
  int64_t jumpBy = 0;
};

// Writes a two-second MPEG-1 system stream: the left half of every picture red, the right half blue, with
// an MP2 sine tone (none when the stamps jump).
void WriteMovie(const std::string& path, const Stamps& stamps = {}) {
  const bool broken = stamps.jumpAt >= 0;
  MovieWriter writer(path, Mux{}, !broken, !broken);
  std::vector<uint32_t> rgb(kMovieWidth * kMovieHeight);
  for (int y = 0; y < kMovieHeight; ++y) {
    for (int x = 0; x < kMovieWidth; ++x)
      rgb[y * kMovieWidth + x] = x < kMovieWidth / 2 ? 0xFF0000 : 0x0000FF;
  }
  int64_t samplesWritten = 0;
  for (int i = 0; i < kMovieFrames; ++i) {
    writer.AddPicture(rgb, i + (broken && i >= stamps.jumpAt ? stamps.jumpBy : 0));
    while (!broken && samplesWritten * 25 < (i + 1) * int64_t{kSoundRate}) {
      writer.AddSound(ToneSamples(440.0, 0.37, samplesWritten, writer.SoundFrameSize(), kSoundRate),
                      samplesWritten);
      samplesWritten += writer.SoundFrameSize();
    }
  }
  writer.Finish();
}

// The movie tests run the real window backend on SDL's dummy video driver.
class KitMovie : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteMovie(dir + "/op.mpg");
    ASSERT_TRUE(std::filesystem::exists(dir + "/op.mpg"));
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (!getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    ChangeWindowMode(1);
    ASSERT_EQ(InitLibrary(), 0);
  }
  void TearDown() override {
    kit::SetMovieFrameHook(nullptr);
    EndLibrary();
  }
  TempDir temp;
  ScopedWorkingDir inside{temp.Path()};
  const std::string dir = temp.Path();
};

static uint32_t Pixel(int x, int y) { return KitFramebuffer()[y * 640 + x]; }

TEST_F(KitMovie, PlaysEveryPictureAtItsSizeScaledToTheScreen) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(PlayMovieFile("OP.MPG", 1, 0), 0);
  const auto took = std::chrono::steady_clock::now() - start;
  const kit::MovieStats& stats = kit::LastMovieStats();
  EXPECT_EQ(stats.framesShown, kMovieFrames);
  EXPECT_EQ(stats.width, kMovieWidth);
  EXPECT_EQ(stats.height, kMovieHeight);
  EXPECT_FALSE(stats.skipped);
  EXPECT_GE(took, std::chrono::milliseconds(1900)) << "pictures keep to the movie's own rate";
  EXPECT_EQ(kit::PresentCount(), kMovieFrames);
  // A 4:3 movie fills the whole 640 x 480 frame: red on the left, blue on the right.
  const uint32_t left = Pixel(100, 240), right = Pixel(540, 240);
  EXPECT_GT((left >> 16) & 0xFF, 200u);
  EXPECT_LT(left & 0xFF, 60u);
  EXPECT_GT(right & 0xFF, 200u);
  EXPECT_LT((right >> 16) & 0xFF, 60u);
  EXPECT_GT((Pixel(4, 4) >> 16) & 0xFF, 200u) << "no border around a movie of the screen's shape";
}

int pressAt = 0;
Uint32 pressType = 0;

void PressDuringMovie(int shown) {
  SDL_Event e{};
  if (shown == 3) {  // a key held since before the movie only repeats
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_Z;
    e.key.repeat = 1;
    SDL_PushEvent(&e);
  }
  if (shown == pressAt) {
    e.type = pressType;
    if (pressType == SDL_KEYDOWN) e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    SDL_PushEvent(&e);
  }
}

TEST_F(KitMovie, ANewPressEndsItButAHeldKeyDoesNot) {
  const Uint32 presses[] = {SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN, SDL_CONTROLLERBUTTONDOWN, SDL_JOYBUTTONDOWN};
  kit::SetMovieFrameHook(PressDuringMovie);
  for (Uint32 type : presses) {
    SDL_Event before{};
    before.type = SDL_KEYDOWN;  // pressed before the movie started
    before.key.keysym.scancode = SDL_SCANCODE_Z;
    SDL_PushEvent(&before);
    pressType = type;
    pressAt = 8;
    EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
    EXPECT_TRUE(kit::LastMovieStats().skipped) << std::hex << type;
    EXPECT_EQ(kit::LastMovieStats().framesShown, 8) << "ends at the picture after the press";
    EXPECT_EQ(GetPadState(kPadKeyAndFirst), 0) << "the presses were the movie's, not the game's";
  }
  EXPECT_EQ(PumpMessages(), 0) << "skipping does not close the window";
}

TEST_F(KitMovie, ClosingTheWindowEndsItAndStaysClosed) {
  pressType = SDL_QUIT;
  pressAt = 5;
  kit::SetMovieFrameHook(PressDuringMovie);
  EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
  EXPECT_EQ(kit::LastMovieStats().framesShown, 5);
  EXPECT_FALSE(kit::LastMovieStats().skipped);
  EXPECT_NE(PumpMessages(), 0);
}

// A movie that cannot be played ends at once, showing nothing, and is named on stderr, once; one that plays
// is not named.
TEST_F(KitMovie, MissingOrUndecodableFilesEndAtOnceAndAreNamed) {
  ASSERT_TRUE(testsupport::WriteBytes(dir + "/noise.mpg", std::vector<uint8_t>(5000, 0x47)));
  ASSERT_TRUE(testsupport::WriteBytes(dir + "/tone.mpg", testsupport::MakeWav(500)));
  std::vector<uint8_t> half;
  {
    std::ifstream in(dir + "/op.mpg", std::ios::binary);
    half.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  half.resize(40);  // the start of a movie, cut off before its first picture
  ASSERT_TRUE(testsupport::WriteBytes(dir + "/cut.mpg", half));
  std::filesystem::create_directories(dir + "/folder.mpg");
  pressType = SDL_KEYDOWN;
  pressAt = 2;
  kit::SetMovieFrameHook(PressDuringMovie);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "a movie that plays";
  struct Case {
    const char* file;
    const char* line;
  };
  const Case cases[] = {
      {"missing.mpg", "corvane: missing.mpg: missing\n"},
      {"NOISE.MPG", "corvane: NOISE.MPG: does not decode\n"},
      {"tone.mpg", "corvane: tone.mpg: does not decode\n"},
      {"cut.mpg", "corvane: cut.mpg: does not decode\n"},
      {"folder.mpg", "corvane: folder.mpg: unreadable\n"},
      {"", ""},
      {"missing.mpg", ""},  // named once
  };
  for (const Case& c : cases) {
    const int presented = kit::PresentCount();
    ::testing::internal::CaptureStderr();
    PlayMovieFile(c.file, 1, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line) << c.file;
    EXPECT_EQ(kit::LastMovieStats().framesShown, 0) << c.file;
    EXPECT_EQ(kit::PresentCount(), presented) << c.file;
  }
  PlayMovieFile(nullptr, 1, 0);
  EXPECT_EQ(kit::LastMovieStats().framesShown, 0);
}

// Stamps that run ahead, by a little or by minutes: on the movie's clock the pictures keep their own rate
// and the movie ends in about its own two seconds, however slowly the machine decodes it.
TEST_F(KitMovie, StampsThatRunAheadNeverStallIt) {
  struct Case {
    const char* name;
    Stamps stamps;
  };
  const Case cases[] = {
      {"12 minutes ahead from the middle", {25, 25 * 60 * 12}},
      {"12 minutes ahead from the last picture", {kMovieFrames - 1, 25 * 60 * 12}},
      {"an hour ahead from the second picture", {1, 25 * 3600}},
      {"three pictures ahead", {10, 3}},
  };
  constexpr int64_t kFrameMs = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteMovie(dir + "/broken.mpg", c.stamps);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PlayMovieFile("broken.mpg", 1, 0), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    const kit::MovieStats& stats = kit::LastMovieStats();
    EXPECT_EQ(stats.framesShown, kMovieFrames);
    EXPECT_GE(stats.clockMs, (kMovieFrames - 1) * kFrameMs)
        << "the pictures before and after keep to the rate";
    EXPECT_LE(stats.clockMs, (kMovieFrames + 1) * kFrameMs) << "no picture comes more than two frames late";
    EXPECT_GE(took, std::chrono::milliseconds(1800)) << "the pictures are shown at their time, not at once";
    EXPECT_LT(took, std::chrono::seconds(60)) << "a wait trusting the stamp would take minutes";
  }
}

// A movie of black with a white flash at 1, 2 and 3 s, and a quiet hum under a loud 1 kHz beep of 100 ms at
// the same times; the sound runs on past the last picture (at 3.56 s) to 4 s, and starts with the pictures
// or earlyMs before them. Gives the sound's length in samples.
constexpr int kFlashPictures = 90;
constexpr int kFlashMs[] = {1000, 2000, 3000};
constexpr int kBeepSamples = kSoundRate / 10;

int64_t WriteFlashMovie(const std::string& path, const Mux& mux, bool withSound, int earlyMs = 0) {
  MovieWriter writer(path, mux, withSound, true);
  const std::vector<uint32_t> black(kMovieWidth * kMovieHeight, 0), white(black.size(), 0xFFFFFF);
  for (int i = 0; i < kFlashPictures; ++i) {
    const bool flash = std::find(std::begin(kFlashMs), std::end(kFlashMs), i * 40) != std::end(kFlashMs);
    writer.AddPicture(flash ? white : black, i);
  }
  const int64_t first = -int64_t{earlyMs} * kSoundRate / 1000;
  int64_t at = first;
  while (withSound && at < 4 * kSoundRate) {
    std::vector<float> s(static_cast<size_t>(writer.SoundFrameSize()));
    for (size_t k = 0; k < s.size(); ++k) {
      const int64_t t = at + static_cast<int64_t>(k);
      const bool beep = t >= 0 && t % kSoundRate < kBeepSamples && t / kSoundRate >= 1 && t / kSoundRate <= 3;
      s[k] = static_cast<float>(beep ? 0.61 * std::sin(2 * M_PI * 1000.0 * t / kSoundRate)
                                     : 0.046 * std::sin(2 * M_PI * 440.0 * t / kSoundRate));
    }
    writer.AddSound(s, at);
    at += writer.SoundFrameSize();
  }
  writer.Finish();
  return at - first;
}

using testsupport::Heard;
using testsupport::Listen;

// Each picture's time, how late it was up on the movie's clock (a slow or busy machine's doing), where the
// sound was by then, and whether it was a flash. The sound's place is the frame the mixer's latest buffer
// began at and the time since that buffer on the kit's clock: the mixer's own word, not the test's clock.
// Marked as held up, and not weighed: a picture shown before the sound plays, one shown later after the one
// before than their times are apart (the machine held the player up), and one by which the mixer's clock had
// lost time against the kit's since the one before (the machine held the mixer's thread up, and the device
// played on late).
struct Shown {
  int64_t dueMs;
  int64_t lateMs;
  double soundMs;
  bool white;
  bool heldUp;
};
std::vector<Shown> shown;
int64_t lastShownAt = 0;
double lastSoundZeroMs = 0;  // the kit's time the mixer's clock puts the sound's start at

void RecordShown(int) {
  const kit::MovieSoundClock clock = kit::GetMovieSoundClock();
  const int64_t now = kit::NowMs();
  const int64_t dueMs = kit::LastMovieStats().clockMs;
  Shown s{dueMs, kit::LastMovieStats().lateMs, 0.0, (KitFramebuffer()[240 * 640 + 320] & 0xFF) > 200,
          !clock.playing};
  const double startMs = clock.lastBufferStart * 1000.0 / kSoundRate;
  const double zeroMs = static_cast<double>(clock.lastBufferMs) - startMs;
  if (clock.playing) s.soundMs = startMs + static_cast<double>(now - clock.lastBufferMs);
  if (!shown.empty() &&
      now - lastShownAt > dueMs + s.lateMs - shown.back().dueMs - shown.back().lateMs + 40) {
    s.heldUp = true;
  }
  if (!shown.empty() && std::abs(zeroMs - lastSoundZeroMs) > 30) s.heldUp = true;
  lastShownAt = now;
  lastSoundZeroMs = zeroMs;
  shown.push_back(s);
}

// How far the sound was ahead of each picture that the machine did not hold up (ms), least first: of its
// time on the movie's clock when it was up, so that a machine too slow to show the pictures on time does not
// count as sound gone ahead.
std::vector<double> SoundAhead() {
  std::vector<double> ahead;
  for (const Shown& s : shown) {
    if (!s.heldUp) ahead.push_back(s.soundMs - static_cast<double>(s.dueMs + s.lateMs));
  }
  std::sort(ahead.begin(), ahead.end());
  return ahead;
}

// The movie's sound as SDL's disk driver writes the mix, at the device's own pace.
class KitMovieSound : public KitMovie {
 protected:
  void SetUp() override {
    for (const char* name : kEnvironment) {
      const char* value = getenv(name);
      saved.emplace_back(value ? value : "", value != nullptr);
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", temp.Join("mixed.raw").c_str(), 1);
    unsetenv("SDL_DISKAUDIODELAY");
    KitMovie::SetUp();
  }
  void TearDown() override {
    kit::SetMovieReadHook(nullptr);
    KitMovie::TearDown();
    for (size_t i = 0; i < saved.size(); ++i) {
      if (saved[i].second) {
        setenv(kEnvironment[i], saved[i].first.c_str(), 1);
      } else {
        unsetenv(kEnvironment[i]);
      }
    }
  }
  // Plays the movie with the mix going to a file of its own, named for it; false when the mixer's rate is
  // not the one the tests listen at.
  std::string PlayToFile(const std::string& movie, const std::string& name) {
    const std::string mixed = temp.Join("mixed_" + name + ".raw");
    EndLibrary();
    setenv("SDL_DISKAUDIOFILE", mixed.c_str(), 1);
    EXPECT_EQ(InitLibrary(), 0);
    kit::MixerFormat mix;
    EXPECT_TRUE(kit::GetMixerFormat(&mix));
    EXPECT_EQ(mix.rate, kSoundRate);
    EXPECT_FALSE(mix.isFloat);
    EXPECT_EQ(mix.channels, 2);
    shown.clear();
    kit::SetMovieFrameHook(RecordShown);
    EXPECT_EQ(PlayMovieFile(movie.c_str(), 1, 0), 0);
    handedAtEnd = kit::GetMovieSoundClock().handed;
    EndLibrary();
    return mixed;
  }
  static constexpr const char* kEnvironment[] = {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE",
                                                 "SDL_DISKAUDIODELAY"};
  std::vector<std::pair<std::string, bool>> saved;
  int64_t handedAtEnd = 0;
};

// However the file lays out its sound against its pictures, the sound is heard whole, with no gap, and the
// mixer is at each picture's time when that picture is shown, not later nor much earlier. Sound that starts
// before the first picture is heard from its start, the first picture up meanwhile.
TEST_F(KitMovieSound, SoundIsHeardWholeAndInStepWithThePictures) {
  struct Case {
    const char* name;
    Mux mux;
    bool withSound;
    int earlyMs;
  };
  const Case cases[] = {
      {"a program stream, as its muxer lays it out", {"mpeg", 0}, true, 0},
      {"sound 0.7 s behind its pictures", {"mpegts", -700}, true, 0},
      {"sound in step", {"mpegts", 0}, true, 0},
      {"sound 0.7 s ahead of its pictures", {"mpegts", 700}, true, 0},
      {"sound from 0.5 s before the first picture", {"mpeg", 0}, true, 500},
      {"no sound", {"mpeg", 0}, false, 0},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t samples = WriteFlashMovie(temp.Join("flash.mpg"), c.mux, c.withSound, c.earlyMs);
    const double soundMs = samples * 1000.0 / kSoundRate;
    const auto start = std::chrono::steady_clock::now();
    const std::string mixed = PlayToFile("flash.mpg", std::to_string(n++));
    const auto took = std::chrono::steady_clock::now() - start;

    ASSERT_EQ(shown.size(), size_t{kFlashPictures});
    std::vector<int64_t> flashes;
    for (const Shown& s : shown) {
      if (s.white) flashes.push_back(s.dueMs - shown.front().dueMs);
    }
    ASSERT_EQ(flashes.size(), std::size(kFlashMs));
    for (size_t i = 0; i < flashes.size(); ++i)
      EXPECT_NEAR(flashes[i], kFlashMs[i], 1) << "on the movie's clock";
    EXPECT_GE(took, std::chrono::milliseconds((kFlashPictures - 1) * 40)) << "pictures keep to their pace";
    if (!c.withSound) continue;
    EXPECT_NEAR(shown.front().dueMs, c.earlyMs, 15) << "the movie's time starts at its first sound";

    // Behind on no picture, and mostly within a mixer buffer or two after it.
    const std::vector<double> ahead = SoundAhead();
    ASSERT_GT(ahead.size(), size_t{kFlashPictures / 2});
    EXPECT_GE(ahead.front(), -100.0) << "the sound lags its picture";
    EXPECT_LE(ahead[ahead.size() / 2], 60.0) << "the sound runs ahead of its pictures";

    const Heard heard = Listen(mixed);
    EXPECT_NEAR(heard.lengthMs, soundMs, 30.0) << "all of the sound is heard, past the last picture too";
    EXPECT_LT(heard.longestHushMs, 5.0) << "a gap in the sound";
    ASSERT_EQ(heard.beepsMs.size(), std::size(kFlashMs));
    for (size_t i = 0; i < heard.beepsMs.size(); ++i)
      EXPECT_NEAR(heard.beepsMs[i], kFlashMs[i] + c.earlyMs, 30.0);
  }
}

// A movie padded with gigabytes of zeros, as a rip padded to its medium's size: reading on through bytes
// that hold no packet takes half a minute. The movie ends at its last picture all the same, and at once
// when a key is pressed while the zeros are read (the file is read half a second ahead of its pictures).
constexpr int kPressAt = kMovieFrames - 5;
std::chrono::steady_clock::time_point pressedAt;

void PressInTheZeros(int shown) {
  if (shown != kPressAt) return;
  pressedAt = std::chrono::steady_clock::now();
  if (pressType == 0) return;
  SDL_Event e{};
  e.type = pressType;
  SDL_PushEvent(&e);
}

TEST_F(KitMovie, BytesThatHoldNoPacketEndItAtItsLastPicture) {
  std::filesystem::copy_file(dir + "/op.mpg", dir + "/padded.mpg");
  std::error_code failed;
  std::filesystem::resize_file(dir + "/padded.mpg", uintmax_t{4} << 30, failed);  // sparse: no room taken
  if (failed) GTEST_SKIP() << "no sparse file of 4 GB here: " << failed.message();
  kit::SetMovieFrameHook(PressInTheZeros);
  struct Case {
    const char* name;
    Uint32 press;
    int frames;
    int64_t withinMs;  // of picture kPressAt
  };
  const Case cases[] = {
      {"left alone", 0, kMovieFrames, 5 * 40 + 1500},
      {"a key pressed while the zeros are read", SDL_MOUSEBUTTONDOWN, kPressAt, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pressType = c.press;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(PlayMovieFile("padded.mpg", 1, 0), 0);
    const auto end = std::chrono::steady_clock::now();
    const auto after = end - pressedAt;
    EXPECT_LT(end - start, std::chrono::seconds(10)) << "the opening searches the zeros for a second at most";
    EXPECT_EQ(kit::LastMovieStats().framesShown, c.frames);
    EXPECT_EQ(kit::LastMovieStats().skipped, c.press != 0);
    EXPECT_LT(after, std::chrono::milliseconds(c.withinMs));
  }
}

// Asked to, each movie says on stdout what it showed, so a run in a real window can be checked by it.
TEST_F(KitMovie, ReportsWhatItShowedWhenAsked) {
  struct Case {
    const char* file;
    int pressAt;  // 0: no press
    const char* line;
  };
  const Case cases[] = {
      {"op.mpg", 0, "movie op.mpg: 50 pictures\n"},
      {"op.mpg", 6, "movie op.mpg: 6 pictures, skipped\n"},
      {"missing.mpg", 0, "movie missing.mpg: not played\n"},
  };
  kit::SetMovieFrameHook(PressDuringMovie);
  pressType = SDL_KEYDOWN;
  setenv("CORVANE_MOVIE_REPORT", "1", 1);
  for (const Case& c : cases) {
    pressAt = c.pressAt;
    ::testing::internal::CaptureStdout();
    PlayMovieFile(c.file, 1, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.line);
  }
  unsetenv("CORVANE_MOVIE_REPORT");
  ::testing::internal::CaptureStdout();
  PlayMovieFile("missing.mpg", 1, 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "quiet unless asked";
}

// Stack bytes left by earlier calls must never be taken for a libav struct that a libav call clears before
// filling: a channel layout of custom order frees its map. The stack under the caller is filled with
// layouts of custom order whose map points into a static array, at both 8-byte phases, and the movie
// opened on each; reading such a layout as the sound's frees what malloc never gave.
alignas(16) unsigned char notFromMalloc[64];

__attribute__((noinline, no_sanitize_address)) void FillStackWithCustomLayouts(int phase) {
  constexpr int kWords = 32768;  // 256 KB, far below any frame the movie's start uses
  uint64_t words[kWords];
  const uint64_t map = reinterpret_cast<uintptr_t>(notFromMalloc + 16);
  for (int i = 0; i < kWords; ++i) words[i] = (i + phase) % 2 == 0 ? uint64_t{AV_CHANNEL_ORDER_CUSTOM} : map;
  // Kept, so the stores are made.
  asm volatile("" : : "r"(words) : "memory");
}

TEST_F(KitMovie, OpensOnAStackLeftLookingLikeChannelLayouts) {
  for (int phase = 0; phase < 2; ++phase) {
    FillStackWithCustomLayouts(phase);
    pressType = SDL_KEYDOWN;
    pressAt = 2;
    kit::SetMovieFrameHook(PressDuringMovie);
    EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
    EXPECT_EQ(kit::LastMovieStats().framesShown, 2) << "phase " << phase;
  }
}

// A movie of tones, each part of it in a coding of its own and a tone of its own, one after another with
// 60 ms between, under 25 pictures a second of grey. Gives how long each tone is (ms).
struct TonePart {
  SoundCoding coding;
  double hz;
  int ms;
};

void WriteToneMovie(const std::string& path, const std::vector<TonePart>& parts, int64_t firstPicture = 0) {
  MovieWriter writer(path, Mux{}, true, true, parts.front().coding);
  int totalMs = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    const TonePart& part = parts[i];
    if (i > 0) writer.ChangeSoundCoding(part.coding);
    const int rate = writer.SoundRate();
    const int64_t first = (int64_t{totalMs} + (i > 0 ? 60 : 0)) * rate / 1000 + firstPicture * rate / 25;
    const int64_t count = int64_t{part.ms} * rate / 1000;
    for (int64_t at = 0; at < count; at += writer.SoundFrameSize()) {
      writer.AddSound(ToneSamples(part.hz, 0.2, at, writer.SoundFrameSize(), rate), first + at);
    }
    totalMs += part.ms + (i > 0 ? 60 : 0);
  }
  const std::vector<uint32_t> grey(kMovieWidth * kMovieHeight, 0x808080);
  for (int i = 0; i * 40 < totalMs; ++i) writer.AddPicture(grey, firstPicture + i);
  writer.Finish();
}

// The samples the movie's sound decodes to, converted to the mixer's rate: what the mixer is to be handed.
double DecodedAtMixerRate(const std::string& path, int mixerRate) {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return -1;
  avformat_find_stream_info(format, nullptr);
  const int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  const AVCodec* codec = avcodec_find_decoder(format->streams[index]->codecpar->codec_id);
  AVCodecContext* context = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(context, format->streams[index]->codecpar);
  avcodec_open2(context, codec, nullptr);
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  double frames = 0;
  bool more = true;
  while (more) {
    more = av_read_frame(format, packet) >= 0;
    if (more && packet->stream_index != index) {
      av_packet_unref(packet);
      continue;
    }
    avcodec_send_packet(context, more ? packet : nullptr);
    av_packet_unref(packet);
    while (avcodec_receive_frame(context, frame) == 0) {
      frames += static_cast<double>(frame->nb_samples) * mixerRate / frame->sample_rate;
    }
  }
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&context);
  avformat_close_input(&format);
  return frames;
}

void ExpectTones(const std::vector<testsupport::Tone>& heard, const std::vector<TonePart>& parts) {
  ASSERT_EQ(heard.size(), parts.size()) << "each part heard as a tone of its own";
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_NEAR(heard[i].hz, parts[i].hz, parts[i].hz * 0.01) << "part " << i << " at its own pitch";
    EXPECT_NEAR(heard[i].ms, parts[i].ms, 40.0) << "part " << i << " heard whole";
  }
}

// A sound whose layout, rate or format changes part way (a DVD title of two parts, a joined recording) is
// converted frame by frame from each frame's own: every part is heard whole at its own pitch, and what the
// converter held back at a change and at the end is heard too.
TEST_F(KitMovieSound, EachPartOfASoundThatChangesIsHeardWholeAtItsPitch) {
  const SoundCoding mp2{AV_CODEC_ID_MP2, 44100, 2};
  const SoundCoding mp2Mono48{AV_CODEC_ID_MP2, 48000, 1};
  const SoundCoding mp2At48{AV_CODEC_ID_MP2, 48000, 2};
  const SoundCoding ac3{AV_CODEC_ID_AC3, 48000, 2};
  const SoundCoding ac3Surround{AV_CODEC_ID_AC3, 48000, 6};
  struct Case {
    const char* name;
    std::vector<TonePart> parts;
  };
  const Case cases[] = {
      {"stereo at 44.1 kHz, then mono at 48 kHz", {{mp2, 440, 1500}, {mp2Mono48, 660, 1500}}},
      {"44.1 kHz, then 48 kHz", {{mp2, 440, 1500}, {mp2At48, 660, 1500}}},
      {"AC-3 in stereo, then in 5.1", {{ac3, 440, 1500}, {ac3Surround, 660, 1500}}},
      {"48 kHz throughout, the mixer at 44.1 kHz", {{mp2At48, 550, 2000}}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!avcodec_find_encoder(c.parts.front().coding.codec)) {
      std::printf("left out: this libavcodec has no encoder to make the movie\n");
      continue;
    }
    const std::string movie = temp.Join("tones" + std::to_string(n) + ".mpg");
    WriteToneMovie(movie, c.parts);
    const std::string mixed = PlayToFile(movie, "tones" + std::to_string(n++));
    EXPECT_FALSE(kit::LastMovieStats().skipped);
    ExpectTones(testsupport::ListenForTones(mixed), c.parts);
    if (c.parts.size() == 1) {
      EXPECT_NEAR(static_cast<double>(handedAtEnd), DecodedAtMixerRate(movie, kSoundRate), 2.0)
          << "every sample decoded is handed to the mixer, the converter's last too";
    }
  }
}

// Two movies joined end to end, the second's times starting again or leaping on: the second is a new part
// of the movie, its pictures and sound at their pace and in step, as in the first.
TEST_F(KitMovieSound, MoviesJoinedEndToEndPlayEachAtItsPace) {
  const SoundCoding mp2{};
  const std::vector<TonePart> first = {{mp2, 440, 2000}}, second = {{mp2, 660, 2000}};
  struct Case {
    const char* name;
    int64_t secondStartsAt;  // pictures
  };
  const Case cases[] = {
      {"the second's times from 0 again", 0},
      {"the second's times 30 s on", 25 * 30},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteToneMovie(temp.Join("first.mpg"), first);
    WriteToneMovie(temp.Join("second.mpg"), second, c.secondStartsAt);
    std::vector<uint8_t> joined = temp.Read("first.mpg");
    const std::vector<uint8_t> more = temp.Read("second.mpg");
    joined.insert(joined.end(), more.begin(), more.end());
    temp.Write("joined.mpg", joined);
    const auto start = std::chrono::steady_clock::now();
    const std::string mixed = PlayToFile("joined.mpg", "joined" + std::to_string(n++));
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(kit::LastMovieStats().framesShown, 100);
    EXPECT_GE(took, std::chrono::milliseconds(99 * 40)) << "the second part's pictures keep to their pace";
    EXPECT_NEAR(static_cast<double>(kit::LastMovieStats().clockMs), 99 * 40, 3 * 40)
        << "on the movie's clock";
    ExpectTones(testsupport::ListenForTones(mixed), {first[0], second[0]});
    const std::vector<double> ahead = SoundAhead();
    ASSERT_GT(ahead.size(), size_t{50});
    EXPECT_GE(ahead.front(), -100.0) << "the sound lags its picture";
    EXPECT_LE(ahead[ahead.size() / 2], 60.0) << "the sound runs ahead of its pictures";
  }
}

// A read that stops for a while, as a slow disk's or a network folder's: the movie waits, its picture held
// and its sound and clock paused, and goes on from where it was; a key pressed meanwhile ends it as soon as
// the read returns.
struct Stall {
  int fromPacket = 0;
  int ms = 0;
  bool press = false;
  std::atomic<bool> done{false};
  std::chrono::steady_clock::time_point endedAt;
};
Stall stall;

void StallTheRead(int packetsRead) {
  if (stall.done || packetsRead < stall.fromPacket) return;
  stall.done = true;
  if (stall.press) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    SDL_PushEvent(&e);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(stall.ms));
  stall.endedAt = std::chrono::steady_clock::now();
}

TEST_F(KitMovieSound, AStalledReadMakesItWaitAndGoOn) {
  const int64_t samples = WriteFlashMovie(temp.Join("flash.mpg"), Mux{}, true);
  const double soundMs = samples * 1000.0 / kSoundRate;
  kit::SetMovieReadHook(StallTheRead);
  struct Case {
    const char* name;
    bool press;
  };
  const Case cases[] = {{"left alone", false}, {"a key pressed while the read is held up", true}};
  constexpr int kStallMs = 3000;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    stall.fromPacket = 100;  // of some 250, 1.4 s in
    stall.ms = kStallMs;
    stall.press = c.press;
    stall.done = false;
    const auto start = std::chrono::steady_clock::now();
    const std::string mixed = PlayToFile("flash.mpg", "stalled" + std::to_string(n++));
    const auto end = std::chrono::steady_clock::now();
    ASSERT_TRUE(stall.done) << "the read was held up";
    if (c.press) {
      EXPECT_TRUE(kit::LastMovieStats().skipped);
      EXPECT_LT(kit::LastMovieStats().framesShown, kFlashPictures);
      EXPECT_LT(end - stall.endedAt, std::chrono::seconds(1)) << "ends as soon as the read returns";
      continue;
    }
    EXPECT_FALSE(kit::LastMovieStats().skipped);
    ASSERT_EQ(shown.size(), size_t{kFlashPictures}) << "every picture shown, none given up";
    EXPECT_GE(end - start, std::chrono::milliseconds((kFlashPictures - 1) * 40 + kStallMs / 2))
        << "waited for the read";
    std::vector<int64_t> flashes;
    for (const Shown& s : shown) {
      if (s.white) flashes.push_back(s.dueMs - shown.front().dueMs);
    }
    ASSERT_EQ(flashes.size(), std::size(kFlashMs));
    for (size_t i = 0; i < flashes.size(); ++i) EXPECT_NEAR(flashes[i], kFlashMs[i], 1) << "the clock held";
    const std::vector<double> ahead = SoundAhead();
    ASSERT_GT(ahead.size(), size_t{kFlashPictures / 2});
    EXPECT_GE(ahead.front(), -100.0) << "the sound lags its picture";
    EXPECT_LE(ahead[ahead.size() / 2], 60.0) << "the sound runs ahead of its pictures";
    const Heard heard = Listen(mixed);
    EXPECT_GT(heard.longestHushMs, kStallMs / 3) << "the sound held while the movie waited";
    EXPECT_NEAR(heard.lengthMs - heard.longestHushMs, soundMs, 30.0) << "and heard whole around the wait";
  }
}

// However long the first picture takes to reach the screen, the movie's clock starts once it is there: the
// pictures after it keep their pace rather than rush to catch up.
std::chrono::steady_clock::time_point firstUp, sixthUp;

void SlowFirstPresent(int shown) {
  if (shown == 1) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    firstUp = std::chrono::steady_clock::now();
  }
  if (shown == 6) sixthUp = std::chrono::steady_clock::now();
}

TEST_F(KitMovie, TheClockStartsOnceTheFirstPictureIsUp) {
  kit::SetMovieFrameHook(SlowFirstPresent);
  EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
  EXPECT_EQ(kit::LastMovieStats().framesShown, kMovieFrames);
  EXPECT_GE(sixthUp - firstUp, std::chrono::milliseconds(5 * 40 - 10)) << "pictures 2 to 6 at their pace";
}

// A stop asked just as the reader has found it has read far enough, before it waits, still ends its reading:
// the stop comes under the lock the reader checks and waits under. The hook runs there and gives a stop on
// another thread every chance to land before the wait; a stop that did not need the lock would land then
// and be lost, and Stop would never return.
TEST(KitMovieReading, AStopAskedBetweenTheCheckAndTheWaitIsNotLost) {
  TempDir temp;
  const std::string path = temp.Join("op.mpg");
  WriteMovie(path);
  AVFormatContext* format = nullptr;
  ASSERT_GE(avformat_open_input(&format, path.c_str(), nullptr, nullptr), 0);
  ASSERT_GE(avformat_find_stream_info(format, nullptr), 0);
  auto* reader = new kit::PacketReader;
  std::mutex lock;
  std::condition_variable changed;
  bool asked = false, stopped = false;
  std::thread stopper;
  reader->SetBeforeWaitHook([&] {
    if (stopper.joinable()) return;
    stopper = std::thread([&] {
      reader->AskToStop();
      {
        std::lock_guard<std::mutex> hold(lock);
        asked = true;
      }
      changed.notify_all();
      reader->Stop();
      {
        std::lock_guard<std::mutex> hold(lock);
        stopped = true;
      }
      changed.notify_all();
    });
    std::unique_lock<std::mutex> hold(lock);
    changed.wait_for(hold, std::chrono::milliseconds(200), [&] { return asked; });
  });
  reader->Start(format, av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0), -1);
  std::unique_lock<std::mutex> hold(lock);
  const bool done = changed.wait_for(hold, std::chrono::seconds(30), [&] { return stopped; });
  hold.unlock();
  EXPECT_TRUE(done) << "the stop was lost: the reader waits on";
  if (!done) reader->AskToStop();  // a second wake-up, so the test can end
  stopper.join();
  delete reader;
  avformat_close_input(&format);
}

int headlessPressAt = 0;
void HeadlessPress(int shown) {
  if (shown == headlessPressAt) KitSetPadState(kPadSecond, 16 | 1);
}

TEST(KitMovieHeadless, EndsAtOnceUnlessGivenALength) {
  ASSERT_EQ(KitInitHeadless(), 0);
  EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
  EXPECT_EQ(kit::LastMovieStats().framesShown, 0);

  KitSetMovieLength(30);
  KitSetPadState(kPadKeyAndFirst, 16);  // held from before: no skip
  EXPECT_EQ(PlayMovieFile("op.mpg", 1, 0), 0);
  EXPECT_EQ(kit::LastMovieStats().framesShown, 30);
  EXPECT_FALSE(kit::LastMovieStats().skipped);

  headlessPressAt = 12;
  kit::SetMovieFrameHook(HeadlessPress);
  PlayMovieFile("op.mpg", 1, 0);
  kit::SetMovieFrameHook(nullptr);
  EXPECT_EQ(kit::LastMovieStats().framesShown, 12);
  EXPECT_TRUE(kit::LastMovieStats().skipped);
}

}  // namespace
