// Presenting the frame as a player gets it: FlipScreen through a real SDL window on an X server of its
// own (Xvfb, as the end-to-end tests run the game), windowed and full screen, at 16 and 32 bits. Each
// reports the mean present as a multiple of the framebuffer memcpy ("x_memcpy"; copying the frame once is
// the floor) and names the video driver and the window surface's format. The aims: at most 10x windowed
// at 32 bits, full screen at most twice the windowed figure. Where no X server can be started the
// benchmarks skip and say so.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "bench/fresh_start.h"
#include "bench/yardstick.h"
#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "tests/support/virtual_screen.h"

namespace {

// A common display, wider than the frame's shape, so full screen scales the frame by 2.25 and leaves bars.
constexpr int kDisplayWidth = 1920;
constexpr int kDisplayHeight = 1080;
constexpr int kWarmUpFrames = 30;  // the server maps the window meanwhile

const VirtualScreen& Server() {
  static const VirtualScreen server(kDisplayWidth, kDisplayHeight);
  return server;
}

// Colour everywhere, different in every frame, so nothing along the way can skip work.
void PaintFrame(uint32_t seed) {
  uint32_t* pixels = kit::Pixels();
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    seed = seed * 1664525u + 1013904223u;
    pixels[i] = seed >> 8;
  }
}

// The video driver and the window surface's format the frame went to.
std::string ShownThrough() {
  SDL_Surface* surface = kit::Window() ? SDL_GetWindowSurface(kit::Window()) : nullptr;
  if (!surface) return "no window surface";
  return std::string(SDL_GetCurrentVideoDriver()) + " " + SDL_GetPixelFormatName(surface->format->format);
}

void Present(benchmark::State& state, int windowed, int bits) {
  if (Server().Display().empty()) {
    state.SkipWithError("no X server could be started (Xvfb is needed for the present benchmarks)");
    return;
  }
  setenv("DISPLAY", Server().Display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ChangeWindowMode(windowed);
  SetScreenMode(kScreenWidth, kScreenHeight, bits, 0);
  if (InitLibrary() != 0) {
    state.SkipWithError((std::string("the window did not open: ") + SDL_GetError()).c_str());
    return;
  }
  for (int i = 0; i < kWarmUpFrames; ++i) {
    PaintFrame(i);
    FlipScreen();
    PumpMessages();
  }
  const double memcpyNs = yardstick::MemcpyNs();
  double totalNs = 0;
  uint32_t frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PaintFrame(++frame);
    PumpMessages();
    state.ResumeTiming();
    const auto start = yardstick::Clock::now();
    FlipScreen();
    totalNs += yardstick::NsSince(start);
  }
  state.SetLabel(ShownThrough());
  EndLibrary();
  state.counters["x_memcpy"] = totalNs / static_cast<double>(state.iterations()) / memcpyNs;
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK_CAPTURE(Present, Window32, 1, 32)->Setup(FreshStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Present, Window16, 1, 16)->Setup(FreshStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Present, FullScreen32, 0, 32)->Setup(FreshStart)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Present, FullScreen16, 0, 16)->Setup(FreshStart)->Unit(benchmark::kMicrosecond);
