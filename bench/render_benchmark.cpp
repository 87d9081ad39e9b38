// The renderer against the plainest thing a frame can cost: one memcpy of the framebuffer. Each draw
// reports its best time as a multiple of that yardstick's best, measured in the same run ("x_memcpy"); the
// aims are a full-screen opaque stretched draw within 3x and a full-screen alpha draw within 6x.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/fresh_start.h"
#include "bench/yardstick.h"
#include "kit/kit.h"
#include "tests/support/pictures.h"

namespace {

using yardstick::kScreenBytes;

// A picture with colour everywhere, so no draw can skip work; mask alpha in bands of 0, 255 and between.
TestPicture Noise(int w, int h, bool bandedAlpha) {
  TestPicture p = SolidPicture(w, h, 0);
  uint32_t seed = 12345;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      seed = seed * 1664525u + 1013904223u;
      uint32_t alpha = 255;
      if (bandedAlpha) alpha = x % 48 < 16 ? 0 : (x % 48 < 32 ? 255 : (seed >> 24));
      p.At(x, y) = alpha << 24 | ((seed >> 8) & 0xFFFFFF);
    }
  }
  return p;
}

int MakePicture(const TestPicture& p) {
  const std::vector<uint8_t> bytes = EncodePng(p, true);
  return CreateImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, 0, 0, 0);
}

// Runs draw once per iteration and reports its cost against the yardstick. Both sides take their best
// time, so other work on the machine does not skew the ratio.
template <typename Draw>
void Measure(benchmark::State& state, int64_t pixelsPerDraw, Draw draw) {
  const double memcpyNs = yardstick::MemcpyNs();
  state.counters["x_memcpy"] = yardstick::TimeEachIteration(state, draw).best / memcpyNs;
  state.SetItemsProcessed(state.iterations() * pixelsPerDraw);
}

// The framebuffer written all over first: a frame never drawn into reads pages that were never touched,
// which costs less than any real frame.
void BM_FramebufferMemcpy(benchmark::State& state) {
  KitInitHeadless();
  DrawRect(0, 0, kScreenWidth, kScreenHeight, MakeColor(128, 64, 32), 1);
  std::vector<uint32_t> copy(kScreenWidth * kScreenHeight, 1);
  Measure(state, kScreenWidth * kScreenHeight, [&] { std::memcpy(copy.data(), KitFramebuffer(), kScreenBytes); });
}

// A 512 x 384 background stretched over the whole screen (1.25x), as a stage under zoom is drawn.
void BM_FullScreenOpaqueStretched(benchmark::State& state) {
  KitInitHeadless();
  const int pic = MakePicture(Noise(512, 384, false));
  Measure(state, kScreenWidth * kScreenHeight, [&] { DrawImageStretched(0, 0, 640, 480, pic, 0); });
}

void BM_FullScreenAlphaStretched(benchmark::State& state) {
  KitInitHeadless();
  const int pic = MakePicture(Noise(512, 384, true));
  SetBlendMode(kBlendAlpha, 128);
  Measure(state, kScreenWidth * kScreenHeight, [&] { DrawImageStretched(0, 0, 640, 480, pic, 1); });
}

// The battle's commonest draw: a masked picture at full opacity with no tint (stage layers, sprites,
// most effects), the 1280 x 960 near layer of a stage shrunk to the screen, mostly solid with open sky.
void BM_FullScreenMaskedOpaque(benchmark::State& state) {
  KitInitHeadless();
  TestPicture layer = Noise(1280, 960, false);
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 1280; ++x) layer.At(x, y) &= y < 300 ? 0x00FFFFFFu : 0x80FFFFFFu;
  }
  const int pic = MakePicture(layer);
  SetBlendMode(kBlendNone, 0);
  Measure(state, kScreenWidth * kScreenHeight, [&] { DrawImageStretched(0, 0, 640, 480, pic, 1); });
}

// Forty fighter-sized sprites (240 x 224, drawn at twice their size) with mask alpha: far more than a
// fight's frame draws, ghosts and effects included.
void BM_FortyMaskedSpritesAtTwice(benchmark::State& state) {
  KitInitHeadless();
  const int pic = MakePicture(Noise(240, 224, true));
  Measure(state, int64_t{40} * 480 * 448, [&] {
    for (int i = 0; i < 40; ++i) {
      const int x = i * 4, y = i % 8 * 4;
      if (i % 2)
        DrawImageStretched(x + 480, y, x, y + 448, pic, 1);  // every other one mirrored
      else
        DrawImageStretched(x, y, x + 480, y + 448, pic, 1);
    }
  });
}

// The crowded frame's dearest draws: a slash card turned 20 degrees, 450 x 720 over the screen's height,
// drawn additively from a small picture enlarged about ten times; four of them, as a busy exchange of
// hits lays them. Every pixel of the picture adds something, so nothing can be skipped.
void BM_FourTurnedAdditiveCards(benchmark::State& state) {
  KitInitHeadless();
  DrawRect(0, 0, kScreenWidth, kScreenHeight, MakeColor(16, 16, 16), 1);
  TestPicture small = Noise(64, 64, false);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) small.At(x, y) |= 0xFF010101u;
  }
  const int pic = MakePicture(small);
  SetBlendMode(kBlendAdd, 255);
  // The corners of a 450 x 720 rectangle turned by 20 degrees about (cx, 240).
  auto card = [&](int cx) {
    const double c = 0.9396926207859084, s = 0.3420201433256687;
    const double corners[4][2] = {{-225, -360}, {225, -360}, {225, 360}, {-225, 360}};
    int q[8];
    for (int i = 0; i < 4; ++i) {
      q[2 * i] = static_cast<int>(cx + corners[i][0] * c - corners[i][1] * s);
      q[2 * i + 1] = static_cast<int>(240 + corners[i][0] * s + corners[i][1] * c);
    }
    DrawImageQuad(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], pic, 1);
  };
  Measure(state, int64_t{4} * 450 * 480, [&] {
    for (int i = 0; i < 4; ++i) card(200 + 80 * i);
  });
}

}  // namespace

BENCHMARK(BM_FramebufferMemcpy)->Setup(FreshStart);
BENCHMARK(BM_FullScreenOpaqueStretched)->Setup(FreshStart);
BENCHMARK(BM_FullScreenAlphaStretched)->Setup(FreshStart);
BENCHMARK(BM_FullScreenMaskedOpaque)->Setup(FreshStart);
BENCHMARK(BM_FortyMaskedSpritesAtTwice)->Setup(FreshStart);
BENCHMARK(BM_FourTurnedAdditiveCards)->Setup(FreshStart);
