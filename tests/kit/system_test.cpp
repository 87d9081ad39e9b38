#include <SDL.h>
#include <gtest/gtest.h>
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

TEST(KitSystem, HeadlessPumpNeverWaits) {
  ASSERT_EQ(KitInitHeadless(), 0);
  const auto start = std::chrono::steady_clock::now();
  // Passes of a frame loop whose clock never reaches the gate: a frame, then passes held back.
  for (int i = 0; i < 1000; ++i) {
    GetTickMilliseconds(0);
    if (i % 4 == 0) FlipScreen();
    EXPECT_EQ(PumpMessages(), 0);
  }
  // Waiting for the next millisecond in every pump would take a second at the least, and a wait for the
  // gate on the stepped clock would never end.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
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
  // No frame has been timed by the clock: each pump lets the clock move on rather than spin.
  for (int i = 0; i < 20; ++i) {
    const int before = GetTickMilliseconds(0);
    EXPECT_EQ(PumpMessages(), 0);
    EXPECT_GT(GetTickMilliseconds(0), before);
  }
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

// Whether this kernel gives a thread the slice it asks for: tried on a thread of its own.
bool KernelTakesSliceAsks() {
  bool taken = false;
  std::thread([&] {
    kit::SchedulingAttributes ask;
    ask.runtime = 500000;
    taken = syscall(SYS_sched_setattr, 0, &ask, 0) == 0 && TimeSliceNs("thread-self") == 500000;
  }).join();
  return taken;
}

// A pump held back by the gate asks for a short slice while it sleeps, so that on a busy machine it runs
// as soon as it wakes, and gives it back before the frame's work: a thread that work starts has the
// usual slice.
TEST(KitSystemDevice, PumpAsksForAShortSliceOnlyWhileItWaits) {
  const int64_t usual = TimeSliceNs("thread-self");
  if (usual < 0) GTEST_SKIP() << "this kernel does not show a thread's time slice";
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ChangeWindowMode(1);
  ASSERT_EQ(InitLibrary(), 0);
  const std::string self = "self/task/" + std::to_string(static_cast<long>(syscall(SYS_gettid)));
  const bool takesAsks = KernelTakesSliceAsks();
  int64_t shortest = usual;
  // A busy machine may start the watcher only after the pump has woken: such a try sees nothing.
  for (int attempt = 0; attempt < 5 && shortest == usual; ++attempt) {
    GetTickMilliseconds(0);
    FlipScreen();
    ASSERT_EQ(PumpMessages(), 0);
    // Watched from beside it for as long as the held-back pump takes.
    std::atomic<bool> woke{false};
    std::thread watcher([&] {
      while (!woke) {
        shortest = std::min(shortest, TimeSliceNs(self));
        std::this_thread::sleep_for(std::chrono::microseconds(500));
      }
    });
    GetTickMilliseconds(0);
    EXPECT_EQ(PumpMessages(), 0);
    EXPECT_EQ(TimeSliceNs("thread-self"), usual) << "the usual slice is back for the frame's work";
    int64_t started = -1;
    std::thread([&] { started = TimeSliceNs("thread-self"); }).join();
    EXPECT_EQ(started, usual) << "and for a thread the frame starts";
    woke = true;
    watcher.join();
    if (!takesAsks) break;
  }
  EndLibrary();
  if (takesAsks) {
    EXPECT_EQ(shortest, static_cast<int64_t>(kit::kShortSliceNs)) << "the slice while the pump waits";
  } else {
    EXPECT_EQ(shortest, usual) << "a kernel that takes no ask keeps its slice";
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
