// The window, the frame present, the clock and the system keys: the SDL backend for the program and the
// headless backend for tests, which share everything else in the kit.
#include <SDL.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"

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
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int presents = 0;
  int presentsAtLastPump = 0;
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

// Sleeps until the millisecond clock shows its next value: no frame gate reading that clock can open
// sooner, so a loop that waits this way loses no time against one that spins.
void SleepUntilNextMillisecond() {
  std::this_thread::sleep_until(ClockOrigin() + std::chrono::milliseconds(WallClockMs() + 1));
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

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  // The game's own 17 ms gate paces the frames. Vertical sync would make every present wait for the next
  // blank as well: at 60 Hz a frame that starts 17 ms after the last misses the blank at 16.7 ms and waits
  // for the one after, so the game would run at 30 frames a second.
  // The frame is drawn in memory already; SDL's software renderer shows it with one copy (a scaled one in
  // full screen), where an OpenGL renderer without a graphics card renders the texture in software through
  // several threads and costs more both windowed and full screen. SDL_RENDER_DRIVER still chooses another.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0)) return renderer;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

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

uint32_t QuantizeRgb565(uint32_t colour) {
  // Each channel keeps its top 5 (green 6) bits and repeats its highest ones below them, as widening the
  // 5-6-5 value again does; plain bit masks, so a row of them is a few vector instructions.
  return (colour & 0xF8FCF8u) | ((colour >> 5) & 0x070007u) | ((colour >> 6) & 0x000300u);
}

void Present() {
  if (!sys.started) return;
  ++sys.presents;
  if (!sys.renderer || !sys.texture) return;
  const uint32_t* frame = kit::Pixels();
  if (sys.colourBits == 16) {
    // Quantised on the way into the texture: one pass over the frame.
    void* target = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(sys.texture, nullptr, &target, &pitch) == 0) {
      for (int y = 0; y < kScreenHeight; ++y) {
        const uint32_t* src = frame + y * kScreenWidth;
        uint32_t* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target) + static_cast<ptrdiff_t>(y) * pitch);
        for (int x = 0; x < kScreenWidth; ++x) dst[x] = QuantizeRgb565(src[x]);
      }
      SDL_UnlockTexture(sys.texture);
    }
  } else {
    // The framebuffer is the texture's own format: it goes up as it is.
    SDL_UpdateTexture(sys.texture, nullptr, frame, kScreenWidth * static_cast<int>(sizeof(uint32_t)));
  }
  // The logical size letterboxes the 640 x 480 frame on a display of another shape; the bars need clearing,
  // a window the frame's size has none.
  int outputW = 0, outputH = 0;
  if (SDL_GetRendererOutputSize(sys.renderer, &outputW, &outputH) != 0 || outputW != kScreenWidth ||
      outputH != kScreenHeight) {
    SDL_SetRenderDrawColor(sys.renderer, 0, 0, 0, 255);
    SDL_RenderClear(sys.renderer);
  }
  SDL_RenderCopy(sys.renderer, sys.texture, nullptr, nullptr);
  SDL_RenderPresent(sys.renderer);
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
  // Nearest-neighbour scaling: smoothing the enlarged frame costs several times the plain copy in software.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  sys.window = SDL_CreateWindow(sys.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (sys.window) sys.renderer = CreateRenderer(sys.window);
  if (sys.renderer) {
    SDL_RenderSetLogicalSize(sys.renderer, kScreenWidth, kScreenHeight);
    sys.texture = SDL_CreateTexture(sys.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    kScreenWidth, kScreenHeight);
  }
  if (!sys.texture) {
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
  ResetKitState();
  return 0;
}

int EndLibrary() {
  kit::EndSound();
  kit::EndText();
  kit::EndInput();
  if (sys.texture) SDL_DestroyTexture(sys.texture);
  if (sys.renderer) SDL_DestroyRenderer(sys.renderer);
  if (sys.window) SDL_DestroyWindow(sys.window);
  sys.texture = nullptr;
  sys.renderer = nullptr;
  sys.window = nullptr;
  if (sys.sdlVideo) SDL_Quit();
  sys.sdlVideo = false;
  sys.started = false;
  sys.headless = false;
  ResetKitState();
  return 0;
}

int PumpMessages() {
  const bool closed = kit::PumpEvents().closed;
  // The frame loop pumps again and again while its 17 ms gate holds the next frame back. A pump with no
  // frame presented since the one before is such a wait: it sleeps to the clock's next millisecond rather
  // than spin, and the gate still opens on time. The stepped clock of the headless kit never waits.
  if (!sys.headless && sys.window && sys.presents == sys.presentsAtLastPump) SleepUntilNextMillisecond();
  sys.presentsAtLastPump = sys.presents;
  return closed ? 1 : 0;
}

int GetTickMilliseconds(int) { return static_cast<int>(kit::NowMs() & 0x7FFFFFFF); }

int FlipScreen() {
  kit::Present();
  return 0;
}

int SetDrawTarget(int) { return 0; }  // everything draws to the one back buffer

int SetMousePosition(int x, int y) {
  if (!sys.window || !sys.renderer) return 0;
  // The frame may be scaled and letterboxed; the game speaks in frame pixels.
  int wx = x;
  int wy = y;
  SDL_RenderLogicalToWindow(sys.renderer, static_cast<float>(x), static_cast<float>(y), &wx, &wy);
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
