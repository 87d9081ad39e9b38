#include <SDL.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"

namespace {

int gateWaits = 0;

TEST(KitFrameGate, PumpHeldBackByTheGateWakesAsItOpens) {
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

TEST(KitFrameGate, PumpsWithNoFrameBetweenWaitForTheClocksNextMillisecond) {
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
TEST(KitFrameGate, PumpHeldBackByTheGateSleepsUntilItOpensAndHandlesWhatCameMeanwhile) {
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
TEST(KitFrameGate, PumpAsksForAShortSliceOnlyWhileItWaits) {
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

TEST(KitFrameGate, AReniceMadeWhileThePumpWaitsIsKept) {
  const int nice = getpriority(PRIO_PROCESS, 0);
  if (nice > 16) GTEST_SKIP() << "the test raises the thread's nice level by one three times, and from " << nice
                              << " that passes the highest, 19";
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

// Gives the calling thread a slice of its own, its other settings as they are: 1 ms, or 2 ms where the
// thread has 1 ms (a kernel's own slice may be either, and a slice of its own is known by differing from it).
uint64_t TakeASliceOfItsOwn() {
  kit::SchedulingAttributes own;
  if (!kit::ReadSchedulingAttributes(&own)) return 0;
  own.runtime = own.runtime == 1'000'000 ? 2'000'000 : 1'000'000;
  return kit::WriteSchedulingAttributes(own) == 0 ? own.runtime : 0;
}

// Where the slice could not be given back, none is asked (again): a thread with a slice of its own keeps
// it, and after a refused ask or give-back the pump asks nothing more.
TEST(KitFrameGate, NoSliceIsAskedWhereItCouldNotBeGivenBack) {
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
    uint64_t ownSlice = 0;
    OnAGameThread([&] {
      kit::SetSchedulingWriter(RefusingWriter);
      for (int wait = 0; wait < 3; ++wait) {
        if (wait == c.ownSliceFromWait) ownSlice = TakeASliceOfItsOwn();
        FrameThenHeldBackPass();
      }
      kit::SetSchedulingWriter(nullptr);
      sliceAfter = OwnTimeSliceNs();
    });
    EXPECT_EQ(refusals.asked, c.asks) << c.what;
    if (c.ownSliceFromWait >= 0) {
      ASSERT_NE(ownSlice, 0u) << c.what << ": the thread could not take a slice of its own";
      EXPECT_EQ(sliceAfter, static_cast<int64_t>(ownSlice)) << c.what << ": the slice kept";
    }
  }
}

}  // namespace
