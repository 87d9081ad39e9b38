/*
 * Tests how the frame reaches the display: the 565 rounding used at 16 bits, the row stores that
 * copy or round a row of pixels, and, under SDL's dummy drivers, what the window surface shows
 * after FlipScreen in a window and full screen at both depths. Each screen test starts the library
 * and ends it, so the next can start it again.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "kit/span.h"

namespace {

TEST(KitPresent, SixteenBitModeQuantisesTo565) {
  struct Case {
    uint32_t in, out;
  };
  // The expected values keep the top 5, 6 and 5 bits of red, green and blue and copy each
  // channel's top bits into the low bits freed: green 0xC2 keeps 48 of 63, and 48 << 2 | 48 >> 4
  // is 0xC3; 0x070307 is too small for any step and comes out black.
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
TEST(KitPresent, StreamedAndQuantisedRowsAreTheRowAtEveryAlignmentAndLength) {
  std::vector<uint32_t> src(700);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint32_t>(i * 0x9E3779B1u) & 0xFFFFFF;
  constexpr uint32_t kGuard = 0xDEADBEEF;
  // out is 16-byte aligned and dst starts one to four pixels in, so dst takes every 4-byte place
  // within 16 bytes and out[0] stays a guard before the row; the lengths sit on either side of
  // four-pixel steps and of the 640-pixel screen row.
  for (int offset = 0; offset < 4; ++offset) {
    for (int n : {0, 1, 3, 4, 5, 7, 8, 9, 640, 643}) {
      for (int quantise = 0; quantise < 3; ++quantise) {
        alignas(16) uint32_t out[700 + 8];
        std::fill(std::begin(out), std::end(out), kGuard);
        uint32_t* dst = out + offset + 1;
        if (quantise == 0) kit::StreamPixels(dst, src.data(), n);
        if (quantise == 1) kit::StreamQuantisedPixels(dst, src.data(), n);
        if (quantise == 2) kit::QuantiseRow(dst, src.data(), n);
        // Ended after every kind, the copying ones and the one that only rounds, before the row is
        // read back.
        kit::EndStreaming();
        int wrong = 0;
        for (int i = 0; i < n; ++i) {
          // Kinds 1 and 2 both round to 565; kind 0 must copy each colour as it is.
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

TEST(KitPresent, FullScreenSixteenBitShowsTheQuantisedFrameScaledToTheDisplay) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SetScreenMode(640, 480, 16, -1);
  ChangeWindowMode(0);
  ASSERT_EQ(InitLibrary(), 0);
  uint32_t* pixels = kit::Pixels();
  // One colour everywhere, whose 565 form the first test pins as 0x84C3A5, so whatever the scaling
  // the centre shows it.
  for (int i = 0; i < 640 * 480; ++i) pixels[i] = 0x84C2A1;
  FlipScreen();
  SDL_Surface* shown = SDL_GetWindowSurface(kit::Window());
  ASSERT_NE(shown, nullptr);
  SDL_DisplayMode display;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
  EXPECT_EQ(shown->w, display.w) << "full screen covers the display";
  // The centre pixel of the shown surface, read as four bytes per pixel and turned into RGB by the
  // surface's own format.
  const uint8_t* row = static_cast<const uint8_t*>(shown->pixels) + (shown->h / 2) * shown->pitch;
  Uint8 r, g, b;
  SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + (shown->w / 2) * 4), shown->format, &r, &g, &b);
  EXPECT_EQ(uint32_t(r) << 16 | uint32_t(g) << 8 | b, 0x84C3A5u);
  EndLibrary();
}

// Every pixel of the window or display shows the frame pixel under its centre, as the mode shows it: a
// colour per frame pixel tells which.
class KitPresentScaling : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(KitPresentScaling, EveryPixelShowsTheFramePixelUnderItsCentre) {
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
  // The sampling below needs both axes scaled by the same factor.
  ASSERT_EQ(shown->w * 480, shown->h * 640) << "the dummy display has the frame's shape";
  if (windowed) {
    EXPECT_EQ(shown->w, 640);
  } else {
    EXPECT_GT(shown->w, 640);
  }
  int wrong = 0;
  for (int y = 0; y < shown->h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(shown->pixels) + y * shown->pitch);
    // The frame row under the centre of display row y, (y + 0.5) x 480 / h rounded down: with h
    // 960, rows 0 and 1 give 0 (0.25 and 0.75) and row 2 gives 1 (1.25); with h 480 it is y
    // itself.
    const int fy = (2 * y + 1) * 480 / (2 * shown->h);
    for (int x = 0; x < shown->w; ++x) {
      const int fx = (2 * x + 1) * 640 / (2 * shown->w);
      const uint32_t frame = pixels[fy * 640 + fx];
      const uint32_t want = bits == 16 ? kit::QuantizeRgb565(frame) : frame;
      // The top byte is masked off; every wrong pixel is counted, but only the first four get a
      // message.
      if ((row[x] & 0xFFFFFF) != want && ++wrong < 5) {
        ADD_FAILURE() << "pixel " << x << "," << y << " shows " << std::hex << (row[x] & 0xFFFFFF) << " for "
                      << want;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  EndLibrary();
}

// Four runs from the window flag and bit depth, named Window32, Window16, FullScreen32 and
// FullScreen16.
INSTANTIATE_TEST_SUITE_P(WindowAndFullScreenAtBothDepths, KitPresentScaling,
                         ::testing::Values(std::pair{1, 32}, std::pair{1, 16}, std::pair{0, 32},
                                           std::pair{0, 16}),
                         [](const ::testing::TestParamInfo<std::pair<int, int>>& info) {
                           return std::string(info.param.first ? "Window" : "FullScreen") +
                                  std::to_string(info.param.second);
                         });

}  // namespace
