// The kit's millisecond clock and the frame gate's wait: a pump the gate holds back sleeps until the gate
// opens, asking for a short time slice while it sleeps.
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"

namespace {

// The frame gate as the pump sees it: the present count at the last pump, the clock's first reading in the
// pass since the last pump, and the reading that began the last frame presented (-1: none yet).
struct Gate {
  int presentsAtLastPump = 0;
  int64_t passFirstRead = -1;
  int64_t frameStart = -1;
};

Gate gate;

using Clock = std::chrono::steady_clock;

Clock::time_point ClockOrigin() {
  static const Clock::time_point origin = Clock::now();
  return origin;
}

int64_t WallClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - ClockOrigin()).count();
}

// On a machine busy with other work, a thread woken from its sleep can wait out another's whole time
// slice (3 ms on eight cores) before it runs, and the frame starts that much late: most frames, under
// load. A thread that asks for a short slice is run as soon as it wakes. The pump asks for one only while
// it waits, and gives the kernel's own back before the frame's work, which runs in the usual slices as do
// the threads that work starts.
//
// Only the slice changes. The kernel writes the nice level with every slice asked for, so the thread's
// settings are read just before the ask and again on waking, and a renice made during the sleep stands.
// Nothing is asked under another policy than the usual one, nor where the slice could not be given back: a
// kernel that shows no slices (before 6.12 it takes none), a thread with a slice of its own, or a call
// refused. After any of these, or a slice or policy set by another while the thread slept, nothing is asked
// again until the kit starts again.
kit::SchedulingWriter schedulingWriter = kit::WriteSchedulingAttributes;

class ShortSliceWhileAsleep {
 public:
  ShortSliceWhileAsleep() : asked_(Ask()) {}
  ~ShortSliceWhileAsleep() {
    if (asked_) GiveBack();
  }
  ShortSliceWhileAsleep(const ShortSliceWhileAsleep&) = delete;
  ShortSliceWhileAsleep& operator=(const ShortSliceWhileAsleep&) = delete;

  // A new start of the kit learns the thread's slice again.
  static void Forget() {
    kernelSlice_ = 0;
    stopped_ = false;
  }

 private:
  static bool Ask() {
    kit::SchedulingAttributes now;
    if (stopped_ || !kit::ReadSchedulingAttributes(&now) || now.policy != SCHED_OTHER) return false;
    if (now.runtime == 0) return Stop();  // a kernel that shows no slice
    if (kernelSlice_ == 0) {
      // The first wait learns the kernel's own slice by giving it (an ask for none is the kernel's own).
      // Where the thread had another, that slice was its own: it is put back, and nothing is asked. The
      // kernel shows a slice's length only, not whether it was asked for, so a slice of its own as long as
      // the kernel's is taken for the kernel's: what is given back after a wait is then as long as it.
      kit::SchedulingAttributes own = now;
      own.runtime = 0;
      kit::SchedulingAttributes shown;
      if (Write(own) != 0 || !kit::ReadSchedulingAttributes(&shown)) return Stop();
      if (shown.runtime != now.runtime) {
        Write(now);
        return Stop();
      }
      kernelSlice_ = now.runtime;
    }
    if (now.runtime != kernelSlice_) return Stop();  // a slice of its own since
    kit::SchedulingAttributes brief = now;
    brief.runtime = kit::kShortSliceNs;
    if (Write(brief) != 0) return Stop();
    return true;
  }

  static void GiveBack() {
    // A renice between the reading and the write makes the write lower the nice level, which an
    // ordinary user is refused: the settings are read once more and written again.
    for (int tries = 0; tries < 2; ++tries) {
      kit::SchedulingAttributes now;
      if (!kit::ReadSchedulingAttributes(&now) || now.policy != SCHED_OTHER ||
          now.runtime != kit::kShortSliceNs) {
        Stop();  // set by another meanwhile (or the ask did not take): it stands
        return;
      }
      now.runtime = 0;
      if (Write(now) == 0) return;
    }
    Stop();
  }

  static int Write(const kit::SchedulingAttributes& attributes) { return schedulingWriter(attributes); }

  static bool Stop() {
    stopped_ = true;
    return false;
  }

  static inline uint64_t kernelSlice_ = 0;  // the kernel's own slice for the thread, once learnt
  static inline bool stopped_ = false;
  const bool asked_;
};

void (*gateWaitHook)() = nullptr;

// Sleeps until the millisecond clock shows the value given: a gate reading that clock opens no sooner.
void SleepUntilClockShows(int64_t ms) {
  const ShortSliceWhileAsleep slice;
  if (gateWaitHook) gateWaitHook();
  std::this_thread::sleep_until(ClockOrigin() + std::chrono::milliseconds(ms));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

int64_t NowMs() { return IsHeadless() ? SteppedClockMs() : WallClockMs(); }

void ForgetFrameGate() {
  gate = Gate{};
  ShortSliceWhileAsleep::Forget();
}

bool ReadSchedulingAttributes(SchedulingAttributes* attributes) {
#if defined(SYS_sched_getattr)
  if (syscall(SYS_sched_getattr, 0, attributes, sizeof *attributes, 0) != 0) return false;
  // Only what the thread has is written back: its nice level and reset-on-fork (a clamp's values are not
  // written without its flags).
  constexpr uint64_t kResetOnFork = 1;
  attributes->size = sizeof *attributes;
  attributes->flags &= kResetOnFork;
  return true;
#else
  (void)attributes;
  return false;
#endif
}

int WriteSchedulingAttributes(const SchedulingAttributes& attributes) {
#if defined(SYS_sched_setattr)
  return syscall(SYS_sched_setattr, 0, &attributes, 0) == 0 ? 0 : -1;
#else
  (void)attributes;
  return -1;
#endif
}

void SetSchedulingWriter(SchedulingWriter writer) {
  schedulingWriter = writer ? writer : WriteSchedulingAttributes;
}

void SetGateWaitHook(void (*hook)()) { gateWaitHook = hook; }

int64_t GateWakeMs(int64_t frameStart, int64_t passRead, int64_t now) {
  if (frameStart < 0 || passRead < 0) return now + 1;
  const int64_t due = frameStart + kFrameMilliseconds;
  // The gate held back a frame that was due by this reckoning: the frame was not timed from that
  // reading after all, and the wait goes a millisecond at a time.
  return passRead >= due ? now + 1 : due;
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// System
// ---------------------------------------------------------------------------------------------------------
int PumpMessages() {
  // The frame loop pumps once a pass, a pass being one call of its frame, which reads the clock first
  // and runs a frame only once 17 ms have passed since the last frame began. A pass that presented began
  // that frame with its first reading; a pass that did not was held back by the gate, and the pump sleeps
  // until the gate opens, in one go. Events are handled after the sleep, so the frame let in sees every
  // key pressed meanwhile. The stepped clock of the headless kit never waits.
  const int presents = kit::PresentCount();
  const bool presented = presents != gate.presentsAtLastPump;
  if (presented && gate.passFirstRead >= 0) gate.frameStart = gate.passFirstRead;
  if (!kit::IsHeadless() && kit::Window() && !presented) {
    const int64_t now = kit::NowMs();
    const int64_t wake = kit::GateWakeMs(gate.frameStart, gate.passFirstRead, now);
    if (wake > now) SleepUntilClockShows(wake);
  }
  gate.presentsAtLastPump = presents;
  gate.passFirstRead = -1;
  return kit::PumpEvents().closed ? 1 : 0;
}

int GetTickMilliseconds(int) {
  const int64_t now = kit::NowMs();
  if (gate.passFirstRead < 0) gate.passFirstRead = now;
  return static_cast<int>(now & 0x7FFFFFFF);
}

unsigned GetMultimediaTime() { return static_cast<unsigned>(kit::NowMs()); }
