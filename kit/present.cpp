// The present: the frame into the window's surface, in the middle of it and scaled to fit with bars beside
// it, in the colour depth the game asked for.
#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "kit/span.h"

namespace {

struct Presented {
  int colourBits = 32;
  int count = 0;
  // What the last present drew into: a new surface (or an exposed window) gets its bars painted again.
  SDL_Surface* shown = nullptr;
  int shownW = 0, shownH = 0;
  bool repaintBars = true;
};

Presented presented;

// Nearest-neighbour scaling of the frame into a 32-bit surface: which frame column and row each output
// pixel shows (the one under its centre), planned once per size. Each frame row shown is sampled once, by
// table in slices a frame's width wide, into a row of the output's width, and streamed from there into
// every output row that shows it (quantised first in the 16-bit mode).
class FrameScaler {
 public:
  void Draw(const uint32_t* frame, bool quantise, uint8_t* out, int pitch, const kit::FramePlace& place) {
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

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

int PresentCount() { return presented.count; }

void ForgetPresents() {
  presented.count = 0;
  presented.shown = nullptr;
  presented.repaintBars = true;
}

void RepaintBars() { presented.repaintBars = true; }

FramePlace PlaceFrame(int outW, int outH) {
  FramePlace p{0, 0, outW, outH};
  if (int64_t{outW} * kScreenHeight > int64_t{outH} * kScreenWidth)
    p.w = static_cast<int>(int64_t{outH} * kScreenWidth / kScreenHeight);
  else
    p.h = static_cast<int>(int64_t{outW} * kScreenHeight / kScreenWidth);
  p.x = (outW - p.w) / 2;
  p.y = (outH - p.h) / 2;
  return p;
}

uint32_t QuantizeRgb565(uint32_t colour) {
  // Each channel keeps its top 5 (green 6) bits and repeats its highest ones below them, as widening the
  // 5-6-5 value again does; plain bit masks, so a row of them is a few vector instructions.
  return (colour & 0xF8FCF8u) | ((colour >> 5) & 0x070007u) | ((colour >> 6) & 0x000300u);
}

void Present() {
  SDL_Window* window = kit::Window();
  if (!window && !kit::IsHeadless()) return;  // the kit has not started
  ++presented.count;
  if (!window) return;
  // The frame goes straight into the window's own surface, shown by the X server from shared memory
  // (InitLibrary asks for that): one copy windowed, one scaled copy in full screen.
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  if (surface != presented.shown || surface->w != presented.shownW || surface->h != presented.shownH) {
    presented.shown = surface;
    presented.shownW = surface->w;
    presented.shownH = surface->h;
    presented.repaintBars = true;
  }
  const FramePlace place = PlaceFrame(surface->w, surface->h);
  if (place.w <= 0 || place.h <= 0) return;
  const bool bars = place.w != surface->w || place.h != surface->h;
  if (bars && presented.repaintBars) SDL_FillRect(surface, nullptr, 0);
  const uint32_t* frame = kit::Pixels();
  const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(surface);
  const bool unscaled = place.w == kScreenWidth && place.h == kScreenHeight;
  const bool quantise = presented.colourBits == 16;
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
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(frame), kScreenWidth, kScreenHeight, 32,
                                           kScreenWidth * 4, SDL_PIXELFORMAT_RGB888);
    if (source) {
      SDL_Rect to = {place.x, place.y, place.w, place.h};
      SDL_BlitScaled(source, nullptr, surface, &to);
      SDL_FreeSurface(source);
    }
  }
  kit::EndStreaming();
  // The bars stay as they were painted: only the frame goes up again, unless they were just painted.
  if (bars && !presented.repaintBars) {
    const SDL_Rect frameRect = {place.x, place.y, place.w, place.h};
    SDL_UpdateWindowSurfaceRects(window, &frameRect, 1);
  } else {
    SDL_UpdateWindowSurface(window);
  }
  presented.repaintBars = false;
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// System
// ---------------------------------------------------------------------------------------------------------
int SetScreenMode(int, int, int bits, int) {
  // The frame is always 640 x 480; only the colour depth changes how it is shown.
  presented.colourBits = bits == 16 ? 16 : 32;
  return 0;
}

int FlipScreen() {
  kit::Present();
  return 0;
}

int SetDrawTarget(int) { return 0; }  // everything draws to the one back buffer
