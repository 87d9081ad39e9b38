// The window, the frame present, the clock and the system keys: the SDL backend for the program and the
// headless backend for tests, which share everything else in the kit.
#include <SDL.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "kit/span.h"

namespace {

struct System {
  // Settings recorded before (or after) start.
  std::string title = "";
  bool windowed = false;
  int colourBits = 32;
  bool iconWanted = false;
  // Running state.
  bool started = false;
  bool headless = false;
  bool closed = false;
  bool sdlVideo = false;
  SDL_Window* window = nullptr;
  // What the last present drew into: a new surface (or an exposed window) gets its bars painted again.
  SDL_Surface* shown = nullptr;
  int shownW = 0, shownH = 0;
  bool repaintBars = true;
  int presents = 0;
  int presentsAtLastPump = 0;
  // The frame gate as the pump sees it: the clock's first reading in the pass since the last pump, and
  // the reading that began the last frame presented (-1: none yet).
  int64_t passFirstRead = -1;
  int64_t frameStart = -1;
  // Headless scripting.
  int64_t steppedClock = 0;
};

System sys;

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
      // Where the thread had another, that slice was its own: it is put back, and nothing is asked.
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

void ForgetFrameGate() {
  sys.passFirstRead = -1;
  sys.frameStart = -1;
  ShortSliceWhileAsleep::Forget();
}

void ApplyIcon() {
  if (!sys.window || !sys.iconWanted) return;
  std::vector<uint32_t> pixels(kit::kIconSize * kit::kIconSize);
  kit::DrawIcon(pixels.data());
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kit::kIconSize, kit::kIconSize,
                                                         32, kit::kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(sys.window, icon);
  SDL_FreeSurface(icon);
}

void ApplyWindowMode() {
  if (!sys.window) return;
  const bool wasFullScreen = (SDL_GetWindowFlags(sys.window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(sys.window, sys.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (sys.windowed && wasFullScreen) {
    // A window made full screen was made as large as the display; a window is the frame's size.
    SDL_SetWindowSize(sys.window, kScreenWidth, kScreenHeight);
    SDL_SetWindowPosition(sys.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

// The frame's place in an output of w x h: the largest rectangle of the frame's shape, in the middle.
struct Place {
  int x = 0, y = 0, w = 0, h = 0;
};

Place PlaceFrame(int outW, int outH) {
  Place p{0, 0, outW, outH};
  if (int64_t{outW} * kScreenHeight > int64_t{outH} * kScreenWidth)
    p.w = static_cast<int>(int64_t{outH} * kScreenWidth / kScreenHeight);
  else
    p.h = static_cast<int>(int64_t{outW} * kScreenHeight / kScreenWidth);
  p.x = (outW - p.w) / 2;
  p.y = (outH - p.h) / 2;
  return p;
}

// Nearest-neighbour scaling of the frame into a 32-bit surface: which frame column and row each output
// pixel shows (the one under its centre), planned once per size. Each frame row shown is sampled once, by
// table in slices a frame's width wide, into a row of the output's width, and streamed from there into
// every output row that shows it (quantised first in the 16-bit mode).
class FrameScaler {
 public:
  void Draw(const uint32_t* frame, bool quantise, uint8_t* out, int pitch, const Place& place) {
    if (place.w != w_ || place.h != h_) Plan(place.w, place.h);
    int shownRow = -1;
    for (int y = 0; y < h_; ++y) {
      if (rows_[y] != shownRow) {
        shownRow = rows_[y];
        const uint32_t* src = frame + static_cast<size_t>(shownRow) * kScreenWidth;
        if (quantise) {
          kit::QuantiseRow(source_.data(), src, kScreenWidth);
          src = source_.data();
        }
        for (size_t s = 0; s < slices_.size(); ++s)
          kit::SampleRow(line_.data() + s * kScreenWidth, src, slices_[s]);
      }
      uint32_t* dst =
          reinterpret_cast<uint32_t*>(out + static_cast<ptrdiff_t>(place.y + y) * pitch) + place.x;
      kit::StreamPixels(dst, line_.data(), w_);
    }
  }

 private:
  static int Nearest(int k, int outSize, int size) {
    return static_cast<int>((2 * int64_t{k} + 1) * size / (2 * int64_t{outSize}));
  }

  void Plan(int w, int h) {
    w_ = w;
    h_ = h;
    rows_.resize(h);
    for (int y = 0; y < h; ++y) rows_[y] = Nearest(y, h, kScreenHeight);
    slices_.assign((w + kScreenWidth - 1) / kScreenWidth, kit::ColumnPlan{});
    // Whole slices: the sampler may write up to a slice's end.
    line_.assign(slices_.size() * kScreenWidth, 0);
    source_.assign(kScreenWidth, 0);
    for (size_t s = 0; s < slices_.size(); ++s) {
      kit::ColumnPlan& plan = slices_[s];
      const int first = static_cast<int>(s) * kScreenWidth;
      plan.count = std::min(kScreenWidth, w - first);
      for (int i = 0; i < plan.count; ++i) plan.columns[i] = Nearest(first + i, w, kScreenWidth);
      kit::PlanGroups(&plan, kScreenWidth, false);
    }
  }

  int w_ = 0, h_ = 0;
  std::vector<int> rows_;
  std::vector<kit::ColumnPlan> slices_;
  std::vector<uint32_t> line_;    // one output row, as sampled
  std::vector<uint32_t> source_;  // one frame row, quantised
};

FrameScaler scaler;
std::vector<uint32_t> quantised;  // the 16-bit mode's frame, for a surface SDL converts

void ResetKitState() {
  kit::ResetDrawState();
  kit::ResetPictureStore();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

bool IsHeadless() { return sys.headless; }

int64_t NowMs() { return sys.headless ? sys.steppedClock : WallClockMs(); }

SDL_Window* Window() { return sys.window; }

int PresentCount() { return sys.presents; }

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

uint32_t QuantizeRgb565(uint32_t colour) {
  // Each channel keeps its top 5 (green 6) bits and repeats its highest ones below them, as widening the
  // 5-6-5 value again does; plain bit masks, so a row of them is a few vector instructions.
  return (colour & 0xF8FCF8u) | ((colour >> 5) & 0x070007u) | ((colour >> 6) & 0x000300u);
}

void Present() {
  if (!sys.started) return;
  ++sys.presents;
  if (!sys.window) return;
  // The frame goes straight into the window's own surface, shown by the X server from shared memory
  // (InitLibrary asks for that): one copy windowed, one scaled copy in full screen.
  SDL_Surface* surface = SDL_GetWindowSurface(sys.window);
  if (!surface) return;
  if (surface != sys.shown || surface->w != sys.shownW || surface->h != sys.shownH) {
    sys.shown = surface;
    sys.shownW = surface->w;
    sys.shownH = surface->h;
    sys.repaintBars = true;
  }
  const Place place = PlaceFrame(surface->w, surface->h);
  if (place.w <= 0 || place.h <= 0) return;
  const bool bars = place.w != surface->w || place.h != surface->h;
  if (bars && sys.repaintBars) SDL_FillRect(surface, nullptr, 0);
  const uint32_t* frame = kit::Pixels();
  const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(surface);
  const bool unscaled = place.w == kScreenWidth && place.h == kScreenHeight;
  const bool quantise = sys.colourBits == 16;
  uint8_t* out = static_cast<uint8_t*>(surface->pixels);
  if (direct && unscaled) {
    for (int y = 0; y < kScreenHeight; ++y) {
      const uint32_t* src = frame + y * kScreenWidth;
      uint32_t* dst =
          reinterpret_cast<uint32_t*>(out + static_cast<ptrdiff_t>(place.y + y) * surface->pitch) + place.x;
      if (quantise) {
        kit::StreamQuantisedPixels(dst, src, kScreenWidth);
      } else {
        kit::StreamPixels(dst, src, kScreenWidth);
      }
    }
  } else if (direct) {
    scaler.Draw(frame, quantise, out, surface->pitch, place);
  } else {
    // A surface of another format: SDL converts (and scales) on the way.
    if (quantise) {
      quantised.resize(size_t{kScreenWidth} * kScreenHeight);
      kit::QuantiseRow(quantised.data(), frame, kScreenWidth * kScreenHeight);
      frame = quantised.data();
    }
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame), kScreenWidth,
                                                             kScreenHeight, 32, kScreenWidth * 4,
                                                             SDL_PIXELFORMAT_RGB888);
    if (source) {
      SDL_Rect to = {place.x, place.y, place.w, place.h};
      SDL_BlitScaled(source, nullptr, surface, &to);
      SDL_FreeSurface(source);
    }
  }
  kit::EndStreaming();
  // The bars stay as they were painted: only the frame goes up again, unless they were just painted.
  if (bars && !sys.repaintBars) {
    const SDL_Rect frameRect = {place.x, place.y, place.w, place.h};
    SDL_UpdateWindowSurfaceRects(sys.window, &frameRect, 1);
  } else {
    SDL_UpdateWindowSurface(sys.window);
  }
  sys.repaintBars = false;
}

EventSummary PumpEvents() {
  EventSummary summary;
  if (sys.sdlVideo) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT:
          sys.closed = true;
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) sys.closed = true;
          // A window shown again may have lost what was drawn in it, the bars with the rest.
          if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            sys.repaintBars = true;
          break;
        case SDL_KEYDOWN:
          if (!event.key.repeat) summary.newPress = true;
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_JOYBUTTONDOWN:
          summary.newPress = true;
          break;
        default:
          break;
      }
      kit::HandleInputEvent(event);
    }
  }
  summary.closed = sys.closed;
  return summary;
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// System
// ---------------------------------------------------------------------------------------------------------
void SetWindowTitle(const char* text) {
  sys.title = text ? text : "";
  if (sys.window) SDL_SetWindowTitle(sys.window, sys.title.c_str());
}

void SetWindowIcon(int) {
  // Whatever resource number is asked, the program has one icon of its own.
  sys.iconWanted = true;
  ApplyIcon();
}

int SetScreenMode(int, int, int bits, int) {
  // The frame is always 640 x 480; only the colour depth changes how it is shown.
  sys.colourBits = bits == 16 ? 16 : 32;
  return 0;
}

int ChangeWindowMode(int windowed) {
  sys.windowed = windowed != 0;
  ApplyWindowMode();
  return 0;
}

int InitLibrary() {
  if (sys.started) return 0;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return -1;
  sys.sdlVideo = true;
  sys.closed = false;
  sys.presents = 0;
  sys.presentsAtLastPump = 0;
  ForgetFrameGate();
  SDL_Rect place = {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                    kScreenWidth, kScreenHeight};
  if (!sys.windowed) {
    // Full screen is a request to the window manager. Where none runs, the window keeps the size it was
    // made with while SDL draws for the whole display, and the frame shows magnified and cut off; a window
    // made as large as the display in the first place is right with and without one.
    SDL_Rect display;
    if (SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0 && display.h > 0) place = display;
  }
  const Uint32 flags = sys.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  // On X11 the window's surface is shown from shared memory by the server itself. Left to itself SDL
  // backs it with an OpenGL texture instead, which without a graphics card renders in software through
  // several threads and costs ten times the copy (SDL_FRAMEBUFFER_ACCELERATION in the environment still
  // decides). Other video drivers keep SDL's own choice.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  sys.window = SDL_CreateWindow(sys.title.c_str(), place.x, place.y, place.w, place.h, flags);
  sys.shown = nullptr;
  sys.repaintBars = true;
  if (!sys.window || !SDL_GetWindowSurface(sys.window)) {
    EndLibrary();
    return -1;
  }
  sys.started = true;
  sys.headless = false;
  ApplyIcon();
  // Pads and sound are optional: without them the game still runs, silent or on the keyboard alone.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
  kit::StartInput(true);
  kit::StartSound(true);
  kit::StartFaultingInProgramData();
  ResetKitState();
  return 0;
}

int EndLibrary() {
  kit::EndFaultingInProgramData();
  kit::EndSound();
  kit::EndText();
  kit::EndInput();
  if (sys.window) SDL_DestroyWindow(sys.window);
  sys.window = nullptr;
  sys.shown = nullptr;
  if (sys.sdlVideo) SDL_Quit();
  sys.sdlVideo = false;
  sys.started = false;
  sys.headless = false;
  ResetKitState();
  return 0;
}

int PumpMessages() {
  // The frame loop pumps once a pass, a pass being one call of its frame, which reads the clock first
  // and runs a frame only once 17 ms have passed since the last frame began. A pass that presented began
  // that frame with its first reading; a pass that did not was held back by the gate, and the pump sleeps
  // until the gate opens, in one go. Events are handled after the sleep, so the frame let in sees every
  // key pressed meanwhile. The stepped clock of the headless kit never waits.
  const bool presented = sys.presents != sys.presentsAtLastPump;
  if (presented && sys.passFirstRead >= 0) sys.frameStart = sys.passFirstRead;
  if (!sys.headless && sys.window && !presented) {
    const int64_t now = kit::NowMs();
    const int64_t wake = kit::GateWakeMs(sys.frameStart, sys.passFirstRead, now);
    if (wake > now) SleepUntilClockShows(wake);
  }
  sys.presentsAtLastPump = sys.presents;
  sys.passFirstRead = -1;
  return kit::PumpEvents().closed ? 1 : 0;
}

int GetTickMilliseconds(int) {
  const int64_t now = kit::NowMs();
  if (sys.passFirstRead < 0) sys.passFirstRead = now;
  return static_cast<int>(now & 0x7FFFFFFF);
}

int FlipScreen() {
  kit::Present();
  return 0;
}

int SetDrawTarget(int) { return 0; }  // everything draws to the one back buffer

int SetMousePosition(int x, int y) {
  if (!sys.window) return 0;
  // The frame may be scaled and letterboxed; the game speaks in frame pixels.
  int w = 0, h = 0;
  SDL_GetWindowSize(sys.window, &w, &h);
  const Place place = PlaceFrame(w, h);
  const int wx = place.x + static_cast<int>(int64_t{x} * place.w / kScreenWidth);
  const int wy = place.y + static_cast<int>(int64_t{y} * place.h / kScreenHeight);
  SDL_WarpMouseInWindow(sys.window, wx, wy);
  return 0;
}

int ShowMouseCursor(int flag) {
  if (sys.sdlVideo) SDL_ShowCursor(flag ? SDL_ENABLE : SDL_DISABLE);
  return 0;
}

unsigned GetMultimediaTime() { return static_cast<unsigned>(kit::NowMs()); }

// ---------------------------------------------------------------------------------------------------------
// Headless test interface
// ---------------------------------------------------------------------------------------------------------
int KitInitHeadless() {
  EndLibrary();
  sys.started = true;
  sys.headless = true;
  sys.closed = false;
  sys.presents = 0;
  sys.presentsAtLastPump = 0;
  ForgetFrameGate();
  sys.steppedClock = 0;
  kit::StartInput(false);
  kit::StartSound(false);
  KitSetMovieLength(0);
  ResetKitState();
  return 0;
}

void KitAdvanceClock(int ms) {
  if (ms > 0) sys.steppedClock += ms;
}
