// The SDL window: its title, icon and mode, the kit's start and end on it, its events and the mouse in it.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"

namespace {

struct WindowState {
  // Settings recorded before (or after) start.
  std::string title = "";
  bool windowed = false;
  bool iconWanted = false;
  // Running state.
  bool closed = false;
  bool sdlVideo = false;
  SDL_Window* window = nullptr;
};

WindowState win;

void ApplyIcon() {
  if (!win.window || !win.iconWanted) return;
  std::vector<uint32_t> pixels(kit::kIconSize * kit::kIconSize);
  kit::DrawIcon(pixels.data());
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kit::kIconSize, kit::kIconSize, 32,
                                                         kit::kIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(win.window, icon);
  SDL_FreeSurface(icon);
}

void ApplyWindowMode() {
  if (!win.window) return;
  const bool wasFullScreen = (SDL_GetWindowFlags(win.window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(win.window, win.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (win.windowed && wasFullScreen) {
    // A window made full screen was made as large as the display; a window is the frame's size.
    SDL_SetWindowSize(win.window, kScreenWidth, kScreenHeight);
    SDL_SetWindowPosition(win.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
}

// SDL's drivers that start where there is no display at all and show nothing: left to itself SDL falls back
// on them, and the game would run unseen, taking a core until killed. They are used only when asked for.
bool ShowsNothing(const char* driver) {
  for (const char* unseen : {"offscreen", "dummy", "evdev"}) {
    if (SDL_strcasecmp(driver, unseen) == 0) return true;
  }
  return false;
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// A value of nothing but blanks names no driver: SDL would look for one called "  " and find none.
bool NamesADriver(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr) return false;
  for (; *value != '\0'; ++value) {
    if (*value != ' ' && *value != '\t') return true;
  }
  return false;
}

// Wayland's client library, asked to connect where it has nowhere to look, says so on stderr before SDL goes
// on to the next driver: the game's own line would not be the only one. It can connect through a socket it
// is handed, a display it is named, or the default display in the runtime folder.
bool WaylandMayConnect() {
  return IsSet("WAYLAND_SOCKET") || IsSet("WAYLAND_DISPLAY") || IsSet("XDG_RUNTIME_DIR");
}

// What the environment says of the display, for the line of a failed start: over ssh or on a console the
// variables are simply not there, and that is the whole reason.
std::string DisplayNote() {
  if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  std::string note;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    if (!note.empty()) note += ", ";
    note += variable;
    note += IsSet(variable) ? std::string(" is ") + std::getenv(variable) : std::string(" is not set");
  }
  return note;
}

// The one line a start that cannot show the game writes; the program then ends.
void ReportNoWindow(const std::string& reason) {
  const std::string line = "corvane: cannot open a window: " + reason + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

// Starts SDL's video on the driver SDL_VIDEODRIVER names, or else on the first of SDL's own that shows a
// window and may connect here, in SDL's order; false, with SDL's reason in SDL_GetError, when none starts.
bool StartVideo() {
  // Events are started on their own first: a failed video start stops what it started itself, and in doing
  // so puts a message of the stopping's own over its reason.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
  if (NamesADriver("SDL_VIDEODRIVER")) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const bool wayland = WaylandMayConnect();
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
    const char* driver = SDL_GetVideoDriver(i);
    if (driver == nullptr || ShowsNothing(driver)) continue;
    if (!wayland && SDL_strcasecmp(driver, "wayland") == 0) continue;
    if (!drivers.empty()) drivers += ",";
    drivers += driver;
  }
  if (drivers.empty()) {
    SDL_SetError("this SDL has no video driver that shows a window");
    return false;
  }
  // SDL tries each of a list in turn. A variable set to nothing still stands before a hint of any lesser
  // priority, and SDL would read it as no choice and end on a driver that shows nothing. The hint goes
  // again once used, leaving SDL as the user set it.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return started;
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

SDL_Window* Window() { return win.window; }

EventSummary PumpEvents() {
  EventSummary summary;
  if (win.sdlVideo) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT: win.closed = true; break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) win.closed = true;
          // A window shown again may have lost what was drawn in it, the bars with the rest.
          if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            kit::RepaintBars();
          break;
        case SDL_KEYDOWN:
          if (!event.key.repeat) summary.newPress = true;
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_JOYBUTTONDOWN: summary.newPress = true; break;
        default: break;
      }
      kit::HandleInputEvent(event);
    }
  }
  summary.closed = win.closed;
  return summary;
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// System
// ---------------------------------------------------------------------------------------------------------
void SetWindowTitle(const char* text) {
  win.title = text ? text : "";
  if (win.window) SDL_SetWindowTitle(win.window, win.title.c_str());
}

void SetWindowIcon(int) {
  // Whatever resource number is asked, the program has one icon of its own.
  win.iconWanted = true;
  ApplyIcon();
}

int ChangeWindowMode(int windowed) {
  win.windowed = windowed != 0;
  ApplyWindowMode();
  return 0;
}

int InitLibrary() {
  if (win.window || kit::IsHeadless()) return 0;  // started already
  // From here SDL has something started, also when the start fails: EndLibrary stops it.
  win.sdlVideo = true;
  if (!StartVideo()) {
    ReportNoWindow(std::string(SDL_GetError()) + " (" + DisplayNote() + ")");
    EndLibrary();
    return -1;
  }
  kit::ForgetPresents();
  kit::ForgetFrameGate();
  SDL_Rect place = {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                    kScreenWidth, kScreenHeight};
  if (!win.windowed) {
    // Full screen is a request to the window manager. Where none runs, the window keeps the size it was
    // made with while SDL draws for the whole display, and the frame shows magnified and cut off; a window
    // made as large as the display in the first place is right with and without one.
    SDL_Rect display;
    if (SDL_GetDisplayBounds(0, &display) == 0 && display.w > 0 && display.h > 0) place = display;
  }
  const Uint32 flags = win.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  // On X11 the window's surface is shown from shared memory by the server itself. Left to itself SDL
  // backs it with an OpenGL texture instead, which without a graphics card renders in software through
  // several threads and costs ten times the copy (SDL_FRAMEBUFFER_ACCELERATION in the environment still
  // decides). Other video drivers keep SDL's own choice.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::strcmp(driver, "x11") == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  win.window = SDL_CreateWindow(win.title.c_str(), place.x, place.y, place.w, place.h, flags);
  if (!win.window || !SDL_GetWindowSurface(win.window)) {
    ReportNoWindow(std::string(win.window ? "no surface to draw in: " : "") + SDL_GetError() +
                   " (video driver " + (driver ? driver : "none") + ")");
    EndLibrary();
    return -1;
  }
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
  kit::ForgetGameFilesAhead();
  kit::EndSound();
  kit::EndText();
  kit::EndInput();
  if (win.window) SDL_DestroyWindow(win.window);
  win.window = nullptr;
  if (win.sdlVideo) SDL_Quit();
  win.sdlVideo = false;
  win.closed = false;
  kit::EndHeadless();
  ResetKitState();
  return 0;
}

int SetMousePosition(int x, int y) {
  if (!win.window) return 0;
  // The frame may be scaled and letterboxed; the game speaks in frame pixels.
  int w = 0, h = 0;
  SDL_GetWindowSize(win.window, &w, &h);
  const kit::FramePlace place = kit::PlaceFrame(w, h);
  const int wx = place.x + static_cast<int>(int64_t{x} * place.w / kScreenWidth);
  const int wy = place.y + static_cast<int>(int64_t{y} * place.h / kScreenHeight);
  SDL_WarpMouseInWindow(win.window, wx, wy);
  return 0;
}

int ShowMouseCursor(int flag) {
  if (win.sdlVideo) SDL_ShowCursor(flag ? SDL_ENABLE : SDL_DISABLE);
  return 0;
}
