#include <SDL.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "kit/span.h"

namespace {

TEST(KitSystem, HeadlessClockMovesOnlyWhenStepped) {
  ASSERT_EQ(KitInitHeadless(), 0);
  EXPECT_EQ(GetTickMilliseconds(0), 0);
  KitAdvanceClock(16);
  FlipScreen();
  EXPECT_EQ(PumpMessages(), 0);
  EXPECT_EQ(GetTickMilliseconds(0), 16) << "presenting and pumping never move the stepped clock";
  KitAdvanceClock(1);
  KitAdvanceClock(-50);
  EXPECT_EQ(GetTickMilliseconds(0), 17) << "the clock never runs backwards";
  EXPECT_EQ(GetMultimediaTime(), 17u);
  EXPECT_EQ(kit::PresentCount(), 1);
  ASSERT_EQ(KitInitHeadless(), 0);
  EXPECT_EQ(GetTickMilliseconds(0), 0) << "a new start begins the clock again";
}

TEST(KitSystem, HeadlessEscapeFollowsTheScript) {
  ASSERT_EQ(KitInitHeadless(), 0);
  EXPECT_EQ(IsEscapeDown(), 0);
  KitSetEscapeDown(1);
  EXPECT_EQ(IsEscapeDown(), 1);
  KitSetEscapeDown(0);
  EXPECT_EQ(IsEscapeDown(), 0);
}

int gateWaits = 0;

TEST(KitSystem, HeadlessPumpNeverWaits) {
  ASSERT_EQ(KitInitHeadless(), 0);
  gateWaits = 0;
  kit::SetGateWaitHook([] { ++gateWaits; });
  // Passes of a frame loop whose clock never reaches the gate: a frame, then passes held back.
  for (int i = 0; i < 1000; ++i) {
    GetTickMilliseconds(0);
    if (i % 4 == 0) FlipScreen();
    EXPECT_EQ(PumpMessages(), 0);
  }
  kit::SetGateWaitHook(nullptr);
  EXPECT_EQ(gateWaits, 0) << "a wait for the gate on the stepped clock would never end";
  EXPECT_EQ(GetTickMilliseconds(0), 0);
}

TEST(KitSystem, PumpHeldBackByTheGateWakesAsItOpens) {
  struct Case {
    int64_t frameStart, passRead, now, wake;
    const char* what;
  };
  const Case cases[] = {
      {100, 105, 106, 117, "17 ms after the frame began, in one go"},
      {100, 116, 116, 117, "the last millisecond before the gate"},
      {100, 116, 118, 117, "the gate opened after the reading: no wait"},
      {100, 100, 100, 117, "held back at once after a frame"},
      {-1, 105, 106, 107, "no frame timed yet: the next millisecond"},
      {100, -1, 106, 107, "no reading in the pass: the next millisecond"},
      {100, 117, 117, 118, "held back although due: not timed that way, the next millisecond"},
      {100, 140, 141, 142, "held back long after it was due"},
  };
  for (const Case& c : cases) EXPECT_EQ(kit::GateWakeMs(c.frameStart, c.passRead, c.now), c.wake) << c.what;
}

TEST(KitSystem, FailedStartReportsAndEndsSafely) {
  EXPECT_EQ(EndLibrary(), 0) << "ending before any start is harmless";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  SetWindowTitle("title");
  EXPECT_EQ(InitLibrary(), -1);
  EXPECT_EQ(EndLibrary(), 0);
  EXPECT_EQ(EndLibrary(), 0);
}

TEST(KitSystem, SixteenBitModeQuantisesTo565) {
  struct Case {
    uint32_t in, out;
  };
  const Case cases[] = {
      {0xFFFFFF, 0xFFFFFF}, {0x000000, 0x000000}, {0x070307, 0x000000},
      {0x080408, 0x080408}, {0xFF0000, 0xFF0000}, {0x84C2A1, 0x84C3A5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(kit::QuantizeRgb565(c.in), c.out) << std::hex << c.in;
  }
}

// The present's row stores, at every alignment of the destination and for lengths around the four-pixel
// step: the row (quantised or not) and nothing beside it. Every colour differs, so a shuffled or dropped
// pixel shows.
TEST(KitSystem, StreamedAndQuantisedRowsAreTheRowAtEveryAlignmentAndLength) {
  std::vector<uint32_t> src(700);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint32_t>(i * 0x9E3779B1u) & 0xFFFFFF;
  constexpr uint32_t kGuard = 0xDEADBEEF;
  for (int offset = 0; offset < 4; ++offset) {
    for (int n : {0, 1, 3, 4, 5, 7, 8, 9, 640, 643}) {
      for (int quantise = 0; quantise < 3; ++quantise) {
        alignas(16) uint32_t out[700 + 8];
        std::fill(std::begin(out), std::end(out), kGuard);
        uint32_t* dst = out + offset + 1;
        if (quantise == 0) kit::StreamPixels(dst, src.data(), n);
        if (quantise == 1) kit::StreamQuantisedPixels(dst, src.data(), n);
        if (quantise == 2) kit::QuantiseRow(dst, src.data(), n);
        kit::EndStreaming();
        int wrong = 0;
        for (int i = 0; i < n; ++i) {
          const uint32_t want = quantise ? kit::QuantizeRgb565(src[i]) : src[i];
          if (dst[i] != want) ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "offset " << offset << ", " << n << " pixels, kind " << quantise;
        EXPECT_EQ(dst[-1], kGuard) << "before the row: offset " << offset << ", " << n << " pixels";
        EXPECT_EQ(dst[n], kGuard) << "after the row: offset " << offset << ", " << n << " pixels";
      }
    }
  }
}

TEST(KitSystemDevice, WindowOpensAndPresentsAFrame) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SetWindowTitle("Kit window");
  ChangeWindowMode(1);
  SetScreenMode(640, 480, 32, -1);
  ASSERT_EQ(InitLibrary(), 0);
  SetWindowIcon(101);
  ASSERT_NE(kit::Window(), nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(kit::Window()), "Kit window");
  int w = 0, h = 0;
  SDL_GetWindowSize(kit::Window(), &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);

  uint32_t* pixels = kit::Pixels();
  for (int i = 0; i < 640 * 480; ++i) pixels[i] = 0x204060;
  pixels[100 * 640 + 200] = 0xFF8000;
  EXPECT_EQ(FlipScreen(), 0);
  EXPECT_EQ(PumpMessages(), 0);
  EXPECT_EQ(kit::PresentCount(), 1);

  SDL_Surface* shown = SDL_GetWindowSurface(kit::Window());
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->w, 640);
  auto at = [&](int x, int y) {
    Uint8 r, g, b;
    const uint8_t* row = static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), shown->format, &r, &g, &b);
    return uint32_t(r) << 16 | uint32_t(g) << 8 | b;
  };
  EXPECT_EQ(at(0, 0), 0x204060u);
  EXPECT_EQ(at(200, 100), 0xFF8000u);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_NE(PumpMessages(), 0) << "a closed window ends the game's loop";
  EXPECT_NE(PumpMessages(), 0) << "and stays closed";
  EXPECT_EQ(EndLibrary(), 0);
}

TEST(KitSystemDevice, PumpsWithNoFrameBetweenWaitForTheClocksNextMillisecond) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ChangeWindowMode(1);
  ASSERT_EQ(InitLibrary(), 0);
  FlipScreen();
  PumpMessages();
  gateWaits = 0;
  kit::SetGateWaitHook([] { ++gateWaits; });
  // No frame has been timed by the clock: each pump lets the clock move on rather than spin.
  for (int i = 0; i < 20; ++i) {
    const int before = GetTickMilliseconds(0);
    EXPECT_EQ(PumpMessages(), 0);
    EXPECT_GT(GetTickMilliseconds(0), before);
  }
  kit::SetGateWaitHook(nullptr);
  EXPECT_EQ(gateWaits, 20) << "a wait in every pump";
  EndLibrary();
}

// The frame loop's passes by hand: a frame (reading, present, pump), then a pass held back by the gate,
// during which another thread presses a key. One pump sleeps until the gate opens, and the key is seen
// when it returns, in time for the frame the gate lets in.
TEST(KitSystemDevice, PumpHeldBackByTheGateSleepsUntilItOpensAndHandlesWhatCameMeanwhile) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ChangeWindowMode(1);
  ASSERT_EQ(InitLibrary(), 0);
  int conclusive = 0;
  // A busy machine may stall a try past the gate before the key goes in; such a try proves nothing.
  for (int attempt = 0; attempt < 10 && conclusive < 2; ++attempt) {
    const int start = GetTickMilliseconds(0);
    GetPadState(kPadKeyAndFirst);
    FlipScreen();
    ASSERT_EQ(PumpMessages(), 0);
    const int held = GetTickMilliseconds(0);
    std::atomic<int> pressedAt{-1};
    std::thread presser([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
      SDL_Event event{};
      event.type = SDL_KEYDOWN;
      event.key.state = SDL_PRESSED;
      event.key.keysym.scancode = SDL_SCANCODE_Z;
      SDL_PushEvent(&event);
      pressedAt = static_cast<int>(kit::NowMs());
    });
    EXPECT_EQ(PumpMessages(), 0);
    const int woke = static_cast<int>(kit::NowMs());
    presser.join();
    if (held >= start + kFrameMilliseconds || pressedAt >= start + kFrameMilliseconds) continue;
    ++conclusive;
    EXPECT_GE(woke, start + kFrameMilliseconds) << "one pump waits the gate out";
    EXPECT_EQ(GetPadState(kPadKeyAndFirst), 16) << "the key pressed during the wait";
  }
  EXPECT_GT(conclusive, 0) << "every try was stalled past the gate";
  EndLibrary();
}

// The scheduler's time slice of a thread in ns, as the kernel shows it (-1 where it does not).
int64_t TimeSliceNs(const std::string& thread) {
  std::ifstream in("/proc/" + thread + "/sched");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("se.slice", 0) == 0) return std::stoll(line.substr(line.find(':') + 1));
  }
  return -1;
}

int64_t OwnTimeSliceNs() { return TimeSliceNs("thread-self"); }

// Why this machine cannot show a thread asking for a short slice and giving the kernel's own back, tried
// on a thread that starts with the calling thread's settings; "" where it can.
std::string WhyNoSliceCanBeAsked() {
  std::string why;
  std::thread([&] {
    const int64_t usual = OwnTimeSliceNs();
    kit::SchedulingAttributes own;
    if (usual < 0 || !kit::ReadSchedulingAttributes(&own)) {
      why = "this kernel shows no time slices";
      return;
    }
    if (own.policy != SCHED_OTHER) {
      why = "the thread runs under another policy than the usual one";
      return;
    }
    kit::SchedulingAttributes ask = own;
    ask.runtime = kit::kShortSliceNs;
    if (kit::WriteSchedulingAttributes(ask) != 0 || OwnTimeSliceNs() != int64_t{kit::kShortSliceNs}) {
      why = "this kernel takes no asks for a time slice";
      return;
    }
    own.runtime = 0;
    if (kit::WriteSchedulingAttributes(own) != 0 || OwnTimeSliceNs() != usual) {
      why = "the thread has a time slice of its own, not the kernel's";
    }
  }).join();
  return why;
}

// One frame of the frame loop, then a pass the gate holds back: its pump waits.
void FrameThenHeldBackPass() {
  GetTickMilliseconds(0);
  FlipScreen();
  ASSERT_EQ(PumpMessages(), 0);
  GetTickMilliseconds(0);
  ASSERT_EQ(PumpMessages(), 0);
}

// Runs frames on a thread of their own with the kit started on it, so that what they do to the thread's
// scheduling ends with it.
template <typename Frames>
void OnAGameThread(Frames frames) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ChangeWindowMode(1);
  std::thread([&] {
    ASSERT_EQ(InitLibrary(), 0);
    frames();
    EndLibrary();
  }).join();
}

int64_t sliceInWait = -1;

// A pump held back by the gate asks for a short slice while it sleeps, so that on a busy machine it runs
// as soon as it wakes, and gives it back before the frame's work: a thread that work starts has the
// usual slice.
TEST(KitSystemDevice, PumpAsksForAShortSliceOnlyWhileItWaits) {
  const int64_t usual = OwnTimeSliceNs();
  if (usual < 0) GTEST_SKIP() << "this kernel does not show a thread's time slice";
  const std::string cannot = WhyNoSliceCanBeAsked();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ChangeWindowMode(1);
  ASSERT_EQ(InitLibrary(), 0);
  kit::SetGateWaitHook([] { sliceInWait = OwnTimeSliceNs(); });
  for (int wait = 0; wait < 2; ++wait) {
    sliceInWait = -1;
    FrameThenHeldBackPass();
    EXPECT_EQ(sliceInWait, cannot.empty() ? int64_t{kit::kShortSliceNs} : usual)
        << "the slice while the pump waits, wait " << wait << (cannot.empty() ? "" : ": ") << cannot;
    EXPECT_EQ(OwnTimeSliceNs(), usual) << "the usual slice is back for the frame's work";
    int64_t started = -1;
    std::thread([&] { started = OwnTimeSliceNs(); }).join();
    EXPECT_EQ(started, usual) << "and for a thread the frame starts";
  }
  kit::SetGateWaitHook(nullptr);
  EndLibrary();
  if (!cannot.empty()) GTEST_SKIP() << "shown only that the slice is kept: " << cannot;
}

// Another thread renices the game's thread while its pump waits (a higher nice level, as any user may):
// the pump gives back the slice alone, and the nice level stays as set, through the waits after it too.
pid_t waitingThread = 0;

TEST(KitSystemDevice, AReniceMadeWhileThePumpWaitsIsKept) {
  const int nice = getpriority(PRIO_PROCESS, 0);
  if (nice >= 17) GTEST_SKIP() << "the thread's nice level cannot be raised by two";
  int after[3] = {0, 0, 0};
  int64_t slices[3] = {0, 0, 0};
  OnAGameThread([&] {
    waitingThread = static_cast<pid_t>(syscall(SYS_gettid));
    const int64_t usual = OwnTimeSliceNs();
    kit::SetGateWaitHook([] {
      const pid_t tid = waitingThread;
      std::thread([tid] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(tid), getpriority(PRIO_PROCESS, tid) + 1);
      }).join();
    });
    for (int wait = 0; wait < 3; ++wait) {
      FrameThenHeldBackPass();
      after[wait] = getpriority(PRIO_PROCESS, 0);
      slices[wait] = OwnTimeSliceNs() - usual;
    }
    kit::SetGateWaitHook(nullptr);
  });
  for (int wait = 0; wait < 3; ++wait) {
    EXPECT_EQ(after[wait], nice + 1 + wait) << "after wait " << wait;
    EXPECT_EQ(slices[wait], 0) << "the usual slice after wait " << wait;
  }
}

// Writes the thread's settings as the kernel does, counting the asks for the short slice and refusing what
// the test says: the asks, or the give-backs once a slice has been asked for.
struct Refusals {
  bool asks = false;
  bool giveBacks = false;
  int asked = 0;
} refusals;

int RefusingWriter(const kit::SchedulingAttributes& attributes) {
  const bool ask = attributes.runtime == kit::kShortSliceNs;
  if (ask) ++refusals.asked;
  if (ask ? refusals.asks : (refusals.giveBacks && attributes.runtime == 0 && refusals.asked > 0)) return -1;
  return kit::WriteSchedulingAttributes(attributes);
}

// Gives the calling thread a slice of its own (1 ms), its other settings as they are.
void TakeASliceOfItsOwn() {
  kit::SchedulingAttributes own;
  ASSERT_TRUE(kit::ReadSchedulingAttributes(&own));
  own.runtime = 1'000'000;
  ASSERT_EQ(kit::WriteSchedulingAttributes(own), 0);
}

// Where the slice could not be given back, none is asked (again): a thread with a slice of its own keeps
// it, and after a refused ask or give-back the pump asks nothing more.
TEST(KitSystemDevice, NoSliceIsAskedWhereItCouldNotBeGivenBack) {
  const std::string cannot = WhyNoSliceCanBeAsked();
  if (!cannot.empty()) GTEST_SKIP() << cannot;
  struct Case {
    const char* what;
    int ownSliceFromWait;  // the wait before which the thread takes a slice of its own (-1: none)
    bool refuseAsks, refuseGiveBacks;
    int asks;
  };
  const Case cases[] = {
      {"a slice of its own from the start", 0, false, false, 0},
      {"a slice of its own taken after a wait", 1, false, false, 1},
      {"the ask refused", -1, true, false, 1},
      {"the give-back refused", -1, false, true, 1},
  };
  for (const Case& c : cases) {
    refusals = {c.refuseAsks, c.refuseGiveBacks, 0};
    int64_t sliceAfter = -1;
    OnAGameThread([&] {
      kit::SetSchedulingWriter(RefusingWriter);
      for (int wait = 0; wait < 3; ++wait) {
        if (wait == c.ownSliceFromWait) TakeASliceOfItsOwn();
        FrameThenHeldBackPass();
      }
      kit::SetSchedulingWriter(nullptr);
      sliceAfter = OwnTimeSliceNs();
    });
    EXPECT_EQ(refusals.asked, c.asks) << c.what;
    if (c.ownSliceFromWait >= 0) {
      EXPECT_EQ(sliceAfter, 1'000'000) << c.what << ": the slice kept";
    }
  }
}

TEST(KitSystemDevice, FullScreenSixteenBitShowsTheQuantisedFrameScaledToTheDisplay) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SetScreenMode(640, 480, 16, -1);
  ChangeWindowMode(0);
  ASSERT_EQ(InitLibrary(), 0);
  uint32_t* pixels = kit::Pixels();
  for (int i = 0; i < 640 * 480; ++i) pixels[i] = 0x84C2A1;
  FlipScreen();
  SDL_Surface* shown = SDL_GetWindowSurface(kit::Window());
  ASSERT_NE(shown, nullptr);
  SDL_DisplayMode display;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
  EXPECT_EQ(shown->w, display.w) << "full screen covers the display";
  const uint8_t* row = static_cast<const uint8_t*>(shown->pixels) + (shown->h / 2) * shown->pitch;
  Uint8 r, g, b;
  SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + (shown->w / 2) * 4), shown->format, &r, &g, &b);
  EXPECT_EQ(uint32_t(r) << 16 | uint32_t(g) << 8 | b, 0x84C3A5u);
  EndLibrary();
}

// Every pixel of the window or display shows the frame pixel under its centre, as the mode shows it: a
// colour per frame pixel tells which.
class KitPresent : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(KitPresent, EveryPixelShowsTheFramePixelUnderItsCentre) {
  const auto [windowed, bits] = GetParam();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SetScreenMode(640, 480, bits, -1);
  ChangeWindowMode(windowed);
  ASSERT_EQ(InitLibrary(), 0);
  uint32_t* pixels = kit::Pixels();
  for (int i = 0; i < 640 * 480; ++i) pixels[i] = static_cast<uint32_t>(i * 0x9E3779B1u) & 0xFFFFFF;
  FlipScreen();
  SDL_Surface* shown = SDL_GetWindowSurface(kit::Window());
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(shown->w * 480, shown->h * 640) << "the dummy display has the frame's shape";
  if (windowed) {
    EXPECT_EQ(shown->w, 640);
  } else {
    EXPECT_GT(shown->w, 640);
  }
  int wrong = 0;
  for (int y = 0; y < shown->h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch);
    const int fy = (2 * y + 1) * 480 / (2 * shown->h);
    for (int x = 0; x < shown->w; ++x) {
      const int fx = (2 * x + 1) * 640 / (2 * shown->w);
      const uint32_t frame = pixels[fy * 640 + fx];
      const uint32_t want = bits == 16 ? kit::QuantizeRgb565(frame) : frame;
      if ((row[x] & 0xFFFFFF) != want && ++wrong < 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << " shows " << std::hex << (row[x] & 0xFFFFFF) << " for "
                      << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EndLibrary();
}

INSTANTIATE_TEST_SUITE_P(WindowAndFullScreenAtBothDepths, KitPresent,
                         ::testing::Values(std::pair{1, 32}, std::pair{1, 16}, std::pair{0, 32},
                                           std::pair{0, 16}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::string(info.param.first ? "Window" : "FullScreen") +
                                  std::to_string(info.param.second);
                         });

}  // namespace
