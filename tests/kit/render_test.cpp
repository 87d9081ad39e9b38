/*
 * Tests drawing into the 640 x 480 frame, mostly by reading pixels back with ScreenPixel and
 * counting lit ones with CountLitPixels. The first tests pin exact results of stretched and
 * four-cornered draws, clipping, blend modes, brightness, masks, colour keys, rectangles and the
 * screen negative. Later ones draw the same scene with a faster path off and then on
 * (premultiplied copies, live boxes, drawing under a cover), or run vector and scalar forms side
 * by side, and require identical pixels. Each fixture test resets the kit and keys pure green.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "kit/cover.h"
#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/span.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace {

// Colours as ScreenPixel reports them, 24-bit RGB with no alpha byte; pictures are built with
// kOpaque or'd in.
constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kYellow = 0xFFFF00, kWhite = 0xFFFFFF;
// Keyed by SetUp, so pixels of this colour are skipped when drawn with trans 1.
constexpr uint32_t kKeyGreen = 0x00FF00;
constexpr uint32_t kOpaque = 0xFF000000u;

class KitRender : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingKit();
    // Set before any picture is made: ColourKeyVersusTransZero shows a key set later leaves
    // pictures already made as they are.
    SetTransparentColor(0, 255, 0);
  }

  // A 2 x 2 picture: red, yellow over blue, white.
  int Quadrants() {
    TestPicture p = SolidPicture(2, 2, kOpaque | kRed);
    p.At(1, 0) = kOpaque | kYellow;
    p.At(0, 1) = kOpaque | kBlue;
    p.At(1, 1) = kOpaque | kWhite;
    return CreateTestImage(p);
  }

  // Blend none at full brightness, filled (last argument 1), so the whole screen takes exactly the
  // given colour whatever blend and brightness the test set before.
  static void Fill(uint32_t colour) {
    SetBlendMode(kBlendNone, 0);
    SetDrawBrightness(255, 255, 255);
    DrawRect(0, 0, kScreenWidth, kScreenHeight, static_cast<int>(colour), 1);
  }
};

TEST_F(KitRender, StretchedDrawMirrorsAndFlips) {
  const int pic = Quadrants();
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
    uint32_t topLeft, topRight, bottomLeft, bottomRight;
  };
  // Every case covers columns and rows 10 to 13, each picture pixel a 2 x 2 block; swapping x1 and
  // x2 swaps left and right, swapping y1 and y2 swaps top and bottom.
  const Case cases[] = {
      {"plain", 10, 10, 14, 14, kRed, kYellow, kBlue, kWhite},
      {"x1 > x2 mirrors", 14, 10, 10, 14, kYellow, kRed, kWhite, kBlue},
      {"y1 > y2 flips", 10, 14, 14, 10, kBlue, kWhite, kRed, kYellow},
      {"both turn it round", 14, 14, 10, 10, kWhite, kBlue, kYellow, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearScreen();
    DrawImageStretched(c.x1, c.y1, c.x2, c.y2, pic, 1);
    EXPECT_EQ(ScreenPixel(10, 10), c.topLeft);
    EXPECT_EQ(ScreenPixel(13, 10), c.topRight);
    EXPECT_EQ(ScreenPixel(10, 13), c.bottomLeft);
    EXPECT_EQ(ScreenPixel(13, 13), c.bottomRight);
    EXPECT_EQ(CountLitPixels(), 16) << "the rectangle is 4 x 4 with x2 and y2 exclusive";
  }
}

TEST_F(KitRender, StretchToOddSizesPicksNearestPixel) {
  TestPicture three = SolidPicture(3, 1, kOpaque | kRed);
  three.At(1, 0) = kOpaque | kWhite;
  three.At(2, 0) = kOpaque | kBlue;
  const int pic = CreateTestImage(three);
  struct Case {
    int width;
    std::vector<uint32_t> row;
  };
  // The rows follow sampling at each screen pixel's centre, source column floor((x + 0.5) x 3 /
  // width): width 5 gives 0, 0, 1, 2, 2, and width 1 the middle column, white.
  const Case cases[] = {
      {5, {kRed, kRed, kWhite, kBlue, kBlue}},
      {2, {kRed, kBlue}},
      {1, {kWhite}},
      {7, {kRed, kRed, kWhite, kWhite, kWhite, kBlue, kBlue}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    ClearScreen();
    DrawImageStretched(0, 0, c.width, 1, pic, 1);
    for (int x = 0; x < c.width; ++x) EXPECT_EQ(ScreenPixel(x, 0), c.row[x]) << "x " << x;
    EXPECT_EQ(CountLitPixels(), c.width);
  }
}

TEST_F(KitRender, EnlargedRowsKeepEveryColumnInOrder) {
  // Nine columns of distinct colours, the second row shifted, so a dropped, repeated or swapped
  // column shows.
  TestPicture wide = SolidPicture(9, 2, 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 9; ++x) wide.At(x, y) = kOpaque | static_cast<uint32_t>(0x102030 * (x + 1) + 0x800000 * y);
  const int pic = CreateTestImage(wide);
  for (int scale : {2, 3}) {
    for (bool mirrored : {false, true}) {
      for (int trans : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale << " mirrored " << mirrored << " trans " << trans);
        ClearScreen();
        const int right = 9 * scale;
        DrawImageStretched(mirrored ? right : 0, 0, mirrored ? 0 : right, 2 * scale, pic, trans);
        for (int y = 0; y < 2 * scale; ++y) {
          for (int x = 0; x < right; ++x) {
            // At scale 3 screen column 10 shows picture column 3, or 8 - 3 = 5 when mirrored.
            const int column = mirrored ? 8 - x / scale : x / scale;
            ASSERT_EQ(ScreenPixel(x, y), wide.At(column, y / scale) & 0xFFFFFF) << "at " << x << "," << y;
          }
        }
        // No picture colour is black, so the lit count is the whole 9 x scale by 2 x scale
        // rectangle.
        EXPECT_EQ(CountLitPixels(), 9 * scale * 2 * scale);
      }
    }
  }
}

TEST_F(KitRender, EmptyRectanglesAndBadHandlesDrawNothing) {
  const int pic = CreateTestImage(SolidPicture(4, 4, kOpaque | kRed));
  // A zero width or zero height draws nothing; so does a handle of -1, stretched or four-cornered.
  DrawImageStretched(10, 10, 10, 20, pic, 1);
  DrawImageStretched(10, 10, 20, 10, pic, 1);
  DrawImageStretched(0, 0, 640, 480, -1, 1);
  DrawImageQuad(0, 0, 640, 0, 640, 480, 0, 480, -1, 1);
  EXPECT_EQ(CountLitPixels(), 0);
}

TEST_F(KitRender, ClipsAtEveryEdgeAndFarOff) {
  TestPicture stripes = SolidPicture(4, 1, kOpaque | kRed);
  stripes.At(1, 0) = kOpaque | kYellow;
  stripes.At(2, 0) = kOpaque | kBlue;
  stripes.At(3, 0) = kOpaque | kWhite;
  const int pic = CreateTestImage(stripes);
  const int solid = CreateTestImage(SolidPicture(4, 4, kOpaque | kWhite));
  struct Case {
    const char* name;
    int pic, x1, y1, x2, y2;
    int lit;
    int probeX, probeY;
    uint32_t probe;
  };
  // The 4 x 1 stripes drawn four pixels wide give one column per stripe: from -2 only stripes 2
  // and 3 (blue, white) reach columns 0 and 1, mirrored those are yellow and red, and from 638
  // only red and yellow fit. The 4 x 4 solid from y -3 keeps row 0 alone (4 lit), from 478 rows
  // 478 and 479 (8 lit). The last case's corners are 4294967294 apart, past the int range, yet it
  // must fill the screen.
  const Case cases[] = {
      {"left edge", pic, -2, 5, 2, 6, 2, 0, 5, kBlue},
      {"left edge mirrored", pic, 2, 5, -2, 6, 2, 0, 5, kYellow},
      {"right edge", pic, 638, 5, 642, 6, 2, 639, 5, kYellow},
      {"top edge", solid, 5, -3, 9, 1, 4, 5, 0, kWhite},
      {"bottom edge", solid, 5, 478, 9, 482, 8, 8, 479, kWhite},
      {"wholly off to the left", solid, -1000000, 0, -999990, 10, 0, 0, 0, 0},
      {"wholly off below", solid, 0, 1000000, 10, 1000010, 0, 0, 479, 0},
      {"far-off corners cover the screen", solid, -1000000, -1000000, 1000000, 1000000, 640 * 480, 320, 240, kWhite},
      {"extreme ints", solid, -2147483647, -2147483647, 2147483647, 2147483647, 640 * 480, 0, 0, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearScreen();
    DrawImageStretched(c.x1, c.y1, c.x2, c.y2, c.pic, 1);
    EXPECT_EQ(CountLitPixels(), c.lit);
    EXPECT_EQ(ScreenPixel(c.probeX, c.probeY), c.probe);
  }
}

TEST_F(KitRender, ClipRectangleLimitsEveryDraw) {
  const int pic = CreateTestImage(SolidPicture(4, 4, kOpaque | kWhite));
  // Right and bottom are exclusive: columns 100 to 199 by rows 50 to 59; the three draws overlap
  // there, so the lit count stays 1000.
  SetClipRect(100, 50, 200, 60);
  DrawImageStretched(0, 0, 640, 480, pic, 1);
  DrawImageQuad(0, 0, 640, 0, 640, 480, 0, 480, pic, 1);
  DrawRect(0, 0, 640, 480, static_cast<int>(kWhite), 1);
  EXPECT_EQ(CountLitPixels(), 100 * 10);
  EXPECT_EQ(ScreenPixel(100, 50), kWhite);
  EXPECT_EQ(ScreenPixel(199, 59), kWhite);
  EXPECT_EQ(ScreenPixel(99, 50), 0u);
  EXPECT_EQ(ScreenPixel(100, 60), 0u);
  SetClipRect(0, 0, 640, 480);
  DrawImageStretched(0, 0, 640, 480, pic, 1);
  EXPECT_EQ(CountLitPixels(), 640 * 480) << "(0, 0, 640, 480) is the whole screen again";
}

uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r << 16 | g << 8 | b; }

TEST_F(KitRender, BlendModesBrightnessAndMaskAlpha) {
  struct Case {
    const char* name;
    uint32_t background;
    int mode, value;
    int br, bg, bb;
    int maskLevel;  // -1: no mask
    int trans;
    uint32_t expected;
  };
  // Worked numbers: alpha 128 gives 200 x 128 / 255, about 100; additive 300 clamps to 255 and
  // adds all of 200, 100, 0 to the 10s for 210, 110, 10; mask 128 at opacity 128 comes to about a
  // quarter, 50 and 25. trans 0 drops the mask but not the blend value.
  const uint32_t src = Rgb(200, 100, 0);
  const Case cases[] = {
      {"none copies", Rgb(9, 9, 9), kBlendNone, 0, 255, 255, 255, -1, 1, src},
      {"alpha half", 0, kBlendAlpha, 128, 255, 255, 255, -1, 1, Rgb(100, 50, 0)},
      {"alpha full", Rgb(9, 9, 9), kBlendAlpha, 255, 255, 255, 255, -1, 1, src},
      {"alpha 300 clamps to full", Rgb(9, 9, 9), kBlendAlpha, 300, 255, 255, 255, -1, 1, src},
      {"alpha -45 clamps to nothing", Rgb(9, 9, 9), kBlendAlpha, -45, 255, 255, 255, -1, 1, Rgb(9, 9, 9)},
      {"additive saturates", Rgb(100, 200, 50), kBlendAdd, 255, 255, 255, 255, -1, 1, Rgb(255, 255, 50)},
      {"additive half", Rgb(10, 10, 10), kBlendAdd, 128, 255, 255, 255, -1, 1, Rgb(110, 60, 10)},
      {"additive 300 clamps to full", Rgb(10, 10, 10), kBlendAdd, 300, 255, 255, 255, -1, 1, Rgb(210, 110, 10)},
      {"additive -45 adds nothing", Rgb(10, 10, 10), kBlendAdd, -45, 255, 255, 255, -1, 1, Rgb(10, 10, 10)},
      {"brightness per channel", 0, kBlendNone, 0, 128, 255, 0, -1, 1, Rgb(100, 100, 0)},
      {"brightness 300 and -45 clamp", 0, kBlendNone, 0, 300, -45, 255, -1, 1, Rgb(200, 0, 0)},
      {"black silhouette at half", Rgb(200, 200, 200), kBlendAlpha, 128, 0, 0, 0, -1, 1, Rgb(100, 100, 100)},
      {"brightness with alpha", 0, kBlendAlpha, 128, 128, 255, 255, -1, 1, Rgb(50, 50, 0)},
      {"mask alpha in mode none", 0, kBlendNone, 0, 255, 255, 255, 128, 1, Rgb(100, 50, 0)},
      {"mask alpha times opacity", 0, kBlendAlpha, 128, 255, 255, 255, 128, 1, Rgb(50, 25, 0)},
      {"mask alpha additive", Rgb(10, 10, 10), kBlendAdd, 255, 255, 255, 255, 128, 1, Rgb(110, 60, 10)},
      {"trans 0 ignores the mask", Rgb(9, 9, 9), kBlendNone, 0, 255, 255, 255, 128, 0, src},
      {"trans 0 still blends", 0, kBlendAlpha, 128, 255, 255, 255, 0, 0, Rgb(100, 50, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a reset kit, then sets its own background, blend and brightness.
    ResetDrawingKit();
    const TestPicture picture = SolidPicture(2, 2, kOpaque | src);
    // A mask is made in every case but passed only when maskLevel is 0 or more.
    const TestPicture mask = GreyPicture(2, 2, static_cast<uint8_t>(c.maskLevel < 0 ? 255 : c.maskLevel));
    const int pic = CreateTestImage(picture, c.maskLevel < 0 ? nullptr : &mask);
    ASSERT_GE(pic, 0);
    Fill(c.background);
    SetBlendMode(c.mode, c.value);
    SetDrawBrightness(c.br, c.bg, c.bb);
    // 23 wide, so wide spans, narrow spans and single pixels are all combined.
    DrawImageStretched(0, 0, 23, 2, pic, c.trans);
    // Probes spread over the 23 columns, on row 1, the second of the two drawn.
    for (int x : {0, 9, 17, 22}) EXPECT_EQ(ScreenPixel(x, 1), c.expected) << "x " << x;
    EXPECT_EQ(ScreenPixel(23, 1), c.background) << "nothing outside the rectangle changes";
  }
}

// Colour everywhere, and a mask of every kind of alpha: none, full and between.
TestPicture Noisy(int w, int h, uint32_t seed) {
  // A linear congruential step per pixel; its top 24 bits make the colour, so neighbours share
  // nothing and every pixel is opaque.
  TestPicture p = SolidPicture(w, h, 0);
  for (uint32_t& px : p.pixels) {
    seed = seed * 1664525u + 1013904223u;
    px = seed >> 8 | kOpaque;
  }
  return p;
}

TestPicture NoisyMask(int w, int h, uint32_t seed) {
  TestPicture m = Noisy(w, h, seed);
  for (uint32_t& px : m.pixels) {
    // The low two bits choose the level: 0 clear, 1 full, 2 or 3 the low byte, so clear, full and
    // in-between alpha all occur; the grey goes to all three channels.
    const uint32_t level = (px & 3) == 0 ? 0 : (px & 3) == 1 ? 255 : px & 0xFF;
    px = kOpaque | level * 0x010101u;
  }
  return m;
}

// A copy of the whole frame, for comparing one drawing of a scene with another.
std::vector<uint32_t> Screen() { return std::vector<uint32_t>(KitFramebuffer(), KitFramebuffer() + kScreenWidth * kScreenHeight); }

void PaintNoise(uint32_t seed) {
  uint32_t* pixels = kit::Pixels();
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // No alpha byte, but every background pixel differs, so a draw that reads or writes a wrong
    // pixel changes the result.
    pixels[i] = seed >> 8;
  }
}

// Additive draws may take their pixels from a copy with brightness and alpha applied beforehand, its rows
// made as draws first need them, a few at a time; every pixel comes out as combining each as it comes gives
// it, enlarged, shrunk, turned, drawn again, part of the picture first and all of it after.
TEST_F(KitRender, AdditiveDrawsFromPremultipliedCopiesMatchCombiningEachPixel) {
  // Odd sizes, so stretched draws land on uneven steps, with masks holding clear, full and partial
  // alpha.
  const TestPicture picture = Noisy(37, 29, 5), mask = NoisyMask(37, 29, 6);
  const int pic = CreateTestImage(picture, &mask);
  const TestPicture tallPicture = Noisy(16, 300, 7), tallMask = NoisyMask(16, 300, 8);
  const int tall = CreateTestImage(tallPicture, &tallMask);  // more rows than one draw makes of a copy
  ASSERT_GE(pic, 0);
  ASSERT_GE(tall, 0);
  struct Look {
    int opacity, r, g, b, trans;
  };
  // Full, half and near-zero opacity, tinted brightness, zero brightness, and one look with trans
  // 0 where the mask is ignored.
  const Look looks[] = {{255, 255, 255, 255, 1}, {128, 255, 255, 255, 1}, {200, 120, 120, 255, 1},
                        {1, 255, 255, 255, 1},   {255, 0, 0, 0, 1},       {90, 255, 40, 255, 0}};
  auto drawAll = [&](const Look& l) {
    PaintNoise(77);
    SetBlendMode(kBlendAdd, l.opacity);
    SetDrawBrightness(l.r, l.g, l.b);
    DrawImageStretched(3, 400, 203, 565, pic, l.trans);                    // its lower half off the screen
    DrawImageStretched(3, 5, 203, 170, pic, l.trans);                      // enlarged
    DrawImageStretched(300, 10, 280, 25, pic, l.trans);                    // shrunk and mirrored
    DrawImageStretched(300, 10, 280, 25, pic, l.trans);                    // the same again
    DrawImageQuad(400, 100, 620, 140, 580, 400, 360, 330, pic, l.trans);  // turned
    DrawImageStretched(-50, 400, 700, 300, pic, l.trans);                  // flipped, off both sides
    DrawImageStretched(500, 0, 540, 480, tall, l.trans);                    // part made, part combined
    DrawImageStretched(600, 0, 630, 480, tall, l.trans);
    return Screen();
  };
  for (const Look& l : looks) {
    SCOPED_TRACE(testing::Message() << "opacity " << l.opacity << " brightness " << l.r << "," << l.g << ","
                                    << l.b << " trans " << l.trans);
    // Off first, giving the reference from combining each pixel as it comes; with copies on, the
    // scene is drawn twice so both making and reusing the copies are checked.
    kit::UsePremultipliedCopies(false);
    const std::vector<uint32_t> combined = drawAll(l);
    kit::UsePremultipliedCopies(true);
    const std::vector<uint32_t> first = drawAll(l);
    const std::vector<uint32_t> again = drawAll(l);  // from the copies now kept
    // Whole frames compared with ==, so a mismatch reports one false rather than two 307200-pixel
    // vectors.
    EXPECT_TRUE(first == combined);
    EXPECT_TRUE(again == combined);
  }
}

// Draws leave out the pixels that sample only what changes nothing (alpha 0 drawn by alpha, a premultiplied
// 0 added, anything added with no brightness) and sample nothing for black drawn at one opacity; the frame
// comes out as sampling and combining every pixel gives it, whatever part of the picture shows and however
// the picture is stretched, mirrored, turned or cut by the screen's edges.
TEST_F(KitRender, DrawsLeaveOutOnlyWhatChangesNothing) {
  constexpr int kW = 48, kH = 40;
  // What shows: a box inside, a strip along an edge, a corner, one pixel, nothing, everything.
  struct Shown {
    const char* name;
    int x0, y0, x1, y1;
  };
  // The box's corners are inclusive; "nothing" has x0 past x1, so no pixel is inside and both
  // pictures show nothing.
  const Shown shown[] = {{"inside", 20, 3, 26, 36},    {"left edge", 0, 10, 4, 30}, {"bottom right", 40, 33, 47, 39},
                         {"one pixel", 31, 7, 31, 7}, {"nothing", 1, 1, 0, 0},     {"everything", 0, 0, kW - 1, kH - 1}};
  struct Look {
    int mode, value, trans, brightness;
  };
  // Alpha at full and part opacity, additive with and without the mask, mode none, and brightness
  // 0 under each mode, where additive adds nothing and alpha draws black.
  const Look looks[] = {{kBlendAlpha, 255, 1, 255}, {kBlendAlpha, 128, 1, 255}, {kBlendAdd, 255, 1, 255},
                        {kBlendAdd, 100, 1, 255},   {kBlendAdd, 255, 0, 255},   {kBlendNone, 0, 1, 255},
                        {kBlendAlpha, 128, 0, 0},   {kBlendAlpha, 200, 1, 0},   {kBlendNone, 0, 0, 0},
                        {kBlendAdd, 255, 1, 0}};
  for (const Shown& part : shown) {
    // Shown by the mask in one picture, by black in an opaque one.
    TestPicture colour = Noisy(kW, kH, 21), mask = SolidPicture(kW, kH, kOpaque), dark = Noisy(kW, kH, 21);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const bool inside = x >= part.x0 && x <= part.x1 && y >= part.y0 && y <= part.y1;
        // Outside the box the mask is black (alpha 0) and the dark picture opaque black; inside,
        // both show the noisy colour.
        mask.At(x, y) = kOpaque | (inside ? 0xFFFFFF : 0);
        if (!inside) dark.At(x, y) = kOpaque;
      }
    }
    const int masked = CreateTestImage(colour, &mask), black = CreateTestImage(dark);
    ASSERT_GE(masked, 0);
    ASSERT_GE(black, 0);
    auto drawAll = [&](const Look& l) {
      PaintNoise(31);
      SetBlendMode(l.mode, l.value);
      SetDrawBrightness(l.brightness, l.brightness, l.brightness);
      for (int pic : {masked, black}) {
        DrawImageQuad(400, 100, 620, 140, 580, 400, 360, 330, pic, l.trans);    // turned, enlarged
        DrawImageQuad(-90, 60, 300, -40, 420, 500, 10, 610, pic, l.trans);      // past every edge
        DrawImageQuad(200, 300, 170, 310, 180, 330, 210, 321, pic, l.trans);    // shrunk, mirrored
        DrawImageQuad(100, 200, 300, 201, 300, 202, 100, 203, pic, l.trans);    // a sliver
        DrawImageStretched(3, 5, 203, 170, pic, l.trans);                        // enlarged
        DrawImageStretched(430, 470, 250, 260, pic, l.trans);                    // mirrored and flipped
        DrawImageStretched(300, 10, 280, 25, pic, l.trans);                      // shrunk, mirrored
        DrawImageStretched(-300, -50, 700, 900, pic, l.trans);                   // past every edge
        DrawImageStretched(600, 20, 600 + kW, 20 + kH, pic, l.trans);            // unscaled, cut off
      }
      return Screen();
    };
    for (const Look& l : looks) {
      SCOPED_TRACE(testing::Message() << part.name << ", mode " << l.mode << " value " << l.value << " trans "
                                      << l.trans << " brightness " << l.brightness);
      // Live boxes off gives the reference of sampling and combining every pixel; on, the scene is
      // drawn twice.
      kit::UseLiveBoxes(false);
      const std::vector<uint32_t> every = drawAll(l);
      kit::UseLiveBoxes(true);
      const std::vector<uint32_t> first = drawAll(l);
      const std::vector<uint32_t> again = drawAll(l);  // additive ones from the copies kept now
      EXPECT_TRUE(first == every);
      EXPECT_TRUE(again == every);
    }
  }
}

// A picture drawn under another leaves out the rows the other hides wholly, and only those: the frame
// comes out as drawing both in full gives it.
TEST_F(KitRender, DrawUnderLeavesOutOnlyWhatTheCoverHides) {
  // The cover's rows: opaque, clear at one column shown either unmirrored or mirrored, clear all along.
  TestPicture cover = Noisy(64, 48, 9), coverMask = SolidPicture(64, 48, kOpaque | 0xFFFFFF);
  // Column 30 of rows 16 to 19 has alpha 0 and column 60 of rows 28 to 31 alpha 128; row 40 has
  // alpha 64 all along. Every other mask pixel is white, fully opaque.
  for (int y = 16; y < 20; ++y) coverMask.At(30, y) = kOpaque;
  for (int y = 28; y < 32; ++y) coverMask.At(60, y) = kOpaque | 0x808080;
  for (int x = 0; x < 64; ++x) coverMask.At(x, 40) = kOpaque | 0x404040;
  const int coverPic = CreateTestImage(cover, &coverMask);
  const int far = CreateTestImage(Noisy(40, 37, 3));  // its rows end inside the cover's bands
  ASSERT_GE(coverPic, 0);
  ASSERT_GE(far, 0);
  // The cover is 64 wide over 1280 screen columns: only columns 0..31 of it show on the 640 of the screen.
  struct Case {
    const char* name;
    int mode, value, farTrans, coverTrans;
    int cx1, cx2;
    bool anyHidden;
  };
  // Each cover column spans 20 screen columns and each cover row 10 screen rows. Mirrored (1280 to
  // 0), the screen shows cover columns 63 down to 32, which include 60 but not 30. Starting at 1
  // leaves screen column 0 uncovered, so no row is hidden whole; half alpha and additive covers
  // hide nothing either.
  const Case cases[] = {
      {"replacing cover", kBlendNone, 0, 1, 1, 0, 1280, true},
      {"enlarged rows copied from above", kBlendNone, 0, 0, 1, 0, 1280, true},
      {"mirrored cover", kBlendNone, 0, 1, 1, 1280, 0, true},
      {"cover without its mask", kBlendNone, 0, 1, 0, 0, 1280, true},
      {"cover short of the clip's width", kBlendNone, 0, 1, 1, 1, 1280, false},
      {"cover at full alpha", kBlendAlpha, 255, 1, 1, 0, 1280, true},
      {"cover at half alpha", kBlendAlpha, 128, 1, 1, 0, 1280, false},
      {"additive cover", kBlendAdd, 255, 1, 1, 0, 1280, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBlendMode(c.mode, c.value);
    PaintNoise(4);
    // Reference: far drawn in full, then the cover over it.
    DrawImageStretched(0, 0, 640, 480, far, c.farTrans);
    DrawImageStretched(c.cx1, 0, c.cx2, 480, coverPic, c.coverTrans);
    const std::vector<uint32_t> both = Screen();

    PaintNoise(4);
    const std::vector<uint32_t> before = Screen();
    // Only far is drawn here, leaving out rows the cover hides; the cover is drawn over it further
    // down, and the two frames must agree.
    DrawImageStretchedUnder(0, 0, 640, 480, far, c.farTrans, c.cx1, 0, c.cx2, 480, coverPic, c.coverTrans);
    const std::vector<uint32_t> under = Screen();
    bool anyLeft = false;
    for (int y = 0; y < kScreenHeight; ++y) {
      // A row left out is byte for byte the noise that was there before.
      const bool left = std::memcmp(&under[y * kScreenWidth], &before[y * kScreenWidth], kScreenWidth * 4) == 0;
      // Rows 16-19 are clear at column 30, shown unmirrored; 28-31 at column 60, shown mirrored; 40 all along.
      const int coverRow = y / 10;
      const bool mirrored = c.cx1 > c.cx2;
      const bool clearShown = coverRow == 40 || (!mirrored && coverRow >= 16 && coverRow < 20) ||
                              (mirrored && coverRow >= 28 && coverRow < 32);
      // With trans 0 the cover's mask is ignored and any row may be hidden; otherwise only rows
      // where no part of the cover that lets far through falls on screen.
      const bool mayHide = c.coverTrans == 0 || !clearShown;
      if (left && !mayHide) ADD_FAILURE() << "row " << y << " is left out though the cover shows through there";
      anyLeft = anyLeft || left;
    }
    // Some row must be left out exactly when the case says hiding is possible.
    EXPECT_EQ(anyLeft, c.anyHidden);
    DrawImageStretched(c.cx1, 0, c.cx2, 480, coverPic, c.coverTrans);
    EXPECT_TRUE(Screen() == both);
  }
}

TEST_F(KitRender, ColourKeyVersusTransZero) {
  // Eight red pixels and then keyed green, wide enough that whole runs of either kind are combined at once.
  TestPicture keyed = SolidPicture(36, 1, kOpaque | kKeyGreen);
  for (int x = 0; x < 8; ++x) keyed.At(x, 0) = kOpaque | kRed;
  const int pic = CreateTestImage(keyed);
  SetTransparentColor(255, 0, 0);  // a later key leaves pictures already made as they are
  struct Case {
    int mode, trans;
    uint32_t keyed;
  };
  // With trans 1 the keyed green is skipped in every mode, leaving the white fill; with trans 0 it
  // is drawn as green. Red added to white stays white.
  const Case cases[] = {
      {kBlendNone, 1, kWhite},
      {kBlendAlpha, 1, kWhite},
      {kBlendAdd, 1, kWhite},
      {kBlendNone, 0, kKeyGreen},
  };
  for (const Case& c : cases) {
    // Mode times ten plus trans names the case.
    SCOPED_TRACE(c.mode * 10 + c.trans);
    Fill(kWhite);
    SetBlendMode(c.mode, 255);
    DrawImageStretched(0, 0, 36, 1, pic, c.trans);
    for (int x = 0; x < 36; ++x) {
      const uint32_t expected = x >= 8 ? c.keyed : (c.mode == kBlendAdd ? kWhite : kRed);
      ASSERT_EQ(ScreenPixel(x, 0), expected) << "x " << x << ": keyed pixels are skipped only with trans 1";
    }
  }
}

TEST_F(KitRender, BlackSilhouetteKeepsTransparency) {
  const int pic = CreateTestImage(SplitPicture(2, 1, kOpaque | kRed, kOpaque | kKeyGreen));
  Fill(kWhite);
  // Brightness 0 turns red black, yet the keyed pixel is still skipped and the white stays.
  SetDrawBrightness(0, 0, 0);
  DrawImageStretched(0, 0, 2, 1, pic, 1);
  EXPECT_EQ(ScreenPixel(0, 0), 0u);
  EXPECT_EQ(ScreenPixel(1, 0), kWhite);
}

TEST_F(KitRender, QuadTurnsTheCornersItIsGiven) {
  const int pic = Quadrants();
  struct Case {
    const char* name;
    int corners[8];  // top-left, top-right, bottom-right, bottom-left of the picture on the screen
    uint32_t at1515, at2515, at1525, at2525;
  };
  // Probes sit in the four 10 x 10 quarters: the quarter turn puts the picture's top-left at the
  // screen's top-right, so the top-left quarter shows the picture's bottom-left, blue.
  const Case cases[] = {
      {"upright", {10, 10, 30, 10, 30, 30, 10, 30}, kRed, kYellow, kBlue, kWhite},
      {"quarter turn clockwise", {30, 10, 30, 30, 10, 30, 10, 10}, kBlue, kRed, kWhite, kYellow},
      {"half turn", {30, 30, 10, 30, 10, 10, 30, 10}, kWhite, kBlue, kYellow, kRed},
      {"mirrored corner order", {30, 10, 10, 10, 10, 30, 30, 30}, kYellow, kRed, kWhite, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearScreen();
    const int* q = c.corners;
    DrawImageQuad(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], pic, 1);
    EXPECT_EQ(ScreenPixel(15, 15), c.at1515);
    EXPECT_EQ(ScreenPixel(25, 15), c.at2515);
    EXPECT_EQ(ScreenPixel(15, 25), c.at1525);
    EXPECT_EQ(ScreenPixel(25, 25), c.at2525);
    EXPECT_EQ(CountLitPixels(), 400) << "a 20 x 20 square covers 400 pixels";
  }
}

TEST_F(KitRender, QuadDiagonalIsDrawnOnceAndDegenerateQuadsNotAtAll) {
  const int pic = CreateTestImage(SolidPicture(3, 3, kOpaque | Rgb(100, 100, 100)));
  // Additive over black: a pixel drawn once shows 100, 100, 100 and one drawn twice would show
  // 200, 200, 200, so a diagonal shared by two halves shows up.
  SetBlendMode(kBlendAdd, 255);
  DrawImageQuad(5, 3, 47, 9, 41, 40, 2, 33, pic, 1);  // a skewed quadrilateral
  int lit = 0;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 50; ++x) {
      const uint32_t p = ScreenPixel(x, y);
      if (p == 0) continue;
      ++lit;
      ASSERT_EQ(p, Rgb(100, 100, 100)) << "pixel " << x << "," << y << " drawn twice";
    }
  }
  // The shoelace sum gives this quadrilateral about 1264 pixels of area, so more than 1000 lit
  // means it was filled.
  EXPECT_GT(lit, 1000);
  ClearScreen();
  // A point, then four corners in one row and in one column: none has any area.
  DrawImageQuad(10, 10, 10, 10, 10, 10, 10, 10, pic, 1);
  DrawImageQuad(10, 10, 20, 10, 30, 10, 40, 10, pic, 1);  // edge-on: all corners on one line
  DrawImageQuad(10, 10, 10, 20, 10, 30, 10, 40, pic, 1);
  EXPECT_EQ(CountLitPixels(), 0);
}

TEST_F(KitRender, ScreenNegativeOfAKnownFrame) {
  // Row 0 gets 0, 100, 255 on columns 0 to 9, row 1 white, row 2 stays black; the negative then
  // touches only columns 0 to 4.
  SetClipRect(0, 0, 10, 1);
  DrawRect(0, 0, 10, 1, static_cast<int>(Rgb(0, 100, 255)), 1);
  SetClipRect(0, 0, 640, 480);
  DrawRect(0, 1, 10, 2, static_cast<int>(Rgb(255, 255, 255)), 1);
  SetBlendMode(kBlendAlpha, 0);  // the negative ignores the blend mode and brightness
  SetDrawBrightness(0, 0, 0);
  SetClipRect(0, 0, 5, 480);
  DrawScreenNegative(255, 200, 0);
  EXPECT_EQ(ScreenPixel(0, 0), Rgb(255, 122, 0)) << "255 x (255 - 0), 200 x (255 - 100) / 255, 0";
  EXPECT_EQ(ScreenPixel(0, 1), 0u) << "white turns black";
  EXPECT_EQ(ScreenPixel(0, 2), Rgb(255, 200, 0)) << "black turns the tint";
  EXPECT_EQ(ScreenPixel(5, 0), Rgb(0, 100, 255)) << "outside the clip rectangle nothing changes";
  EXPECT_EQ(ScreenPixel(5, 2), 0u);
}

// The vector negative against the pixel-by-pixel one: every channel value under tints at both ends and
// between, on spans of every length and start the vector steps can leave a tail or a ragged start in.
TEST(KitNegativeSpan, VectorMatchesScalarOnEveryValueAndLength) {
  // 805 pixels: red runs through 0 to 255 three times, green is its complement and blue a mix, so
  // every channel takes every value.
  std::vector<uint32_t> frame(3 * 256 + 37);
  for (size_t i = 0; i < frame.size(); ++i) {
    const uint32_t v = static_cast<uint32_t>(i % 256);
    frame[i] = v << 16 | (255 - v) << 8 | (v * 37 + i / 256) % 256;
  }
  const int tints[][3] = {{200, 200, 200}, {255, 200, 200}, {0, 0, 0}, {255, 255, 255}, {1, 128, 254}};
  for (const auto& tint : tints) {
    // Starts 0, 1 and 3 shift where the span begins; lengths sit either side of 4, 8 and 16, and
    // the longest, size - 3, still ends inside the frame from start 3.
    for (int start : {0, 1, 3}) {
      for (int n : {0, 1, 3, 4, 7, 8, 9, 15, 16, 17, 640, static_cast<int>(frame.size()) - 3}) {
        std::vector<uint32_t> vector = frame, scalar = frame;
        kit::NegativeSpan(vector.data() + start, n, tint);
        kit::NegativeSpanScalar(scalar.data() + start, n, tint);
        ASSERT_EQ(vector, scalar) << "tint " << tint[0] << "," << tint[1] << "," << tint[2] << " start " << start
                                  << " length " << n;
      }
    }
  }
}

// The vector sampler of turned pictures against the row-by-row one: rows wholly inside the picture, rows
// that leave it part-way over either edge or start outside it, steps that round as they are added, batches
// of every size with rows of different lengths, whole rows and parts of them.
TEST(KitAffineSampling, VectorMatchesScalarInsideAndAtEveryEdge) {
  constexpr int kW = 37, kH = 23;
  std::vector<uint32_t> picture(kW * kH);
  // Every pixel distinct, so a sample from the wrong place differs.
  for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint32_t>(i) * 2654435761u;
  struct Case {
    const char* name;
    double u, v;      // the first row's start; each next row starts a little further on
    double du, dv;
    int n;            // the first row's length; each next row is 7 pixels shorter
  };
  const Case cases[] = {
      {"inside all along", 0.3, 2.1, 0.0531, 0.0213, 300},
      {"leaving over the far edges", 1.5, 0.5, 0.31, 0.17, 300},
      {"leaving over 0 and past -1", 36.9, 22.7, -0.23, -0.11, 400},
      {"starting past either end", -3.5, 24.2, 0.05, -0.02, 200},
      {"between -1 and 0", -0.6, -0.4, 0.001, 0.0007, 640},
      {"shrunk", 0.5, 20.5, 2.7, -1.3, 100},
      {"still", 5.5, 7.25, 0, 0, 64},
      {"tenths added up", 0.001, 0.002, 0.1, 0.03, 640},
      {"a whole screen row ending on the far edges", 0.01, 0.01, (kW - 0.02) / 640, (kH - 0.02) / 640, 640},
  };
  // Static, so the two batches of 640-pixel rows sit outside the stack.
  static uint32_t vector[kit::kAffineBatch][kScreenWidth], scalar[kit::kAffineBatch][kScreenWidth];
  for (const Case& c : cases) {
    for (int count : {1, 3, 4, 5, 8, 9, 15, 16}) {
      kit::AffineRow rows[kit::kAffineBatch];
      // Each row starts 0.37 further along u and 0.29 back along v, and is 7 pixels shorter than
      // the one before, never below 0.
      for (int r = 0; r < count; ++r) {
        rows[r].n = std::max(0, c.n - 7 * r);
        rows[r].u = c.u + 0.37 * r;
        rows[r].v = c.v - 0.29 * r;
      }
      // The whole rows, and parts of them after steps only taken.
      for (const auto& [first, end] : {std::pair{0, kScreenWidth}, {5, 37}, {100, 101}, {0, 3}, {297, 640}}) {
        kit::SampleAffineRows(rows, count, c.du, c.dv, picture.data(), kW, kH, vector, first, end);
        kit::SampleAffineRowsScalar(rows, count, c.du, c.dv, picture.data(), kW, kH, scalar, first, end);
        for (int r = 0; r < count; ++r) {
          // Only pixels from first up to both end and the row's length are compared: with rows of
          // 300 and the range 297 to 640, row 0 compares 3 pixels and row 2, 286 long, none.
          const int n = std::min(end, rows[r].n) - first;
          if (n <= 0) continue;
          ASSERT_EQ(std::memcmp(vector[r] + first, scalar[r] + first, sizeof(uint32_t) * n), 0)
              << c.name << ", " << count << " rows, row " << r << ", from " << first << " to " << end;
        }
      }
    }
  }
}

TEST_F(KitRender, RectangleOutlineAndFill) {
  // Outline (last argument 0) of columns 10 to 14 by rows 10 to 13, right and bottom exclusive: 5
  // across top and bottom and 2 more on each side.
  DrawRect(10, 10, 15, 14, static_cast<int>(kWhite), 0);
  EXPECT_EQ(CountLitPixels(), 5 + 5 + 2 + 2);
  EXPECT_EQ(ScreenPixel(14, 13), kWhite);
  EXPECT_EQ(ScreenPixel(12, 12), 0u);
  ClearScreen();
  SetBlendMode(kBlendAlpha, 128);
  // Corners given the other way round fill the same 5 x 4, 20 pixels, at alpha 128 over black.
  DrawRect(15, 14, 10, 10, static_cast<int>(Rgb(200, 100, 0)), 1);
  EXPECT_EQ(CountLitPixels(), 20);
  EXPECT_EQ(ScreenPixel(12, 12), Rgb(100, 50, 0));
}

TEST_F(KitRender, StaleHandleDrawsNothing) {
  const int old = CreateTestImage(SolidPicture(4, 4, kOpaque | kRed));
  ASSERT_EQ(DeleteImage(old), 0);
  const int fresh = CreateTestImage(SolidPicture(4, 4, kOpaque | kBlue));
  ASSERT_NE(fresh, old);
  EXPECT_EQ(DrawImageStretched(0, 0, 4, 4, old, 1), -1);
  EXPECT_EQ(CountLitPixels(), 0) << "a deleted handle never names the newer picture";
  // Starting w and h at 7 shows a failed size lookup sets both to 0.
  int w = 7, h = 7;
  EXPECT_EQ(GetImageSize(old, &w, &h), -1);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  DrawImageStretched(0, 0, 4, 4, fresh, 1);
  EXPECT_EQ(ScreenPixel(0, 0), kBlue);
  // This deletes fresh as well, so it too must draw nothing.
  DeleteAllImages();
  ClearScreen();
  DrawImageStretched(0, 0, 4, 4, fresh, 1);
  EXPECT_EQ(CountLitPixels(), 0);
}

TEST_F(KitRender, CoverageMaskDrawsOneColourUnderBlendAndClip) {
  const uint8_t coverage[2 * 3] = {255, 128, 0, 0, 255, 255};
  // The clip reaches one column past the screen, so the screen's own edge must clip column 640.
  SetClipRect(0, 0, 641, 480);
  // A 3 x 2 grid from x 638, its third column off the screen: row 0 full then half, row 1 none
  // then full, so three pixels light and (638, 1) stays black.
  kit::BlitCoverage(638, 0, coverage, 3, 2, 3, Rgb(200, 100, 0));
  EXPECT_EQ(ScreenPixel(638, 0), Rgb(200, 100, 0));
  EXPECT_EQ(ScreenPixel(639, 0), Rgb(100, 50, 0));
  EXPECT_EQ(ScreenPixel(638, 1), 0u);
  EXPECT_EQ(CountLitPixels(), 3) << "the column past the screen edge is clipped";
  ClearScreen();
  SetBlendMode(kBlendAlpha, 128);
  SetDrawBrightness(255, 0, 255);
  kit::BlitCoverage(0, 0, coverage, 3, 2, 3, Rgb(200, 100, 0));
  // Full coverage at opacity 128, green and blue brightness off: 200 x 128 / 255 is about 100 red,
  // nothing else.
  EXPECT_EQ(ScreenPixel(0, 0), Rgb(100, 0, 0));
}

TEST_F(KitRender, FramebufferHashAndPng) {
  const uint32_t blank = KitFramebufferHash();
  // Colour 1 is 0, 0, 1, the smallest change to one pixel.
  DrawRect(3, 3, 4, 4, 1, 1);
  EXPECT_NE(KitFramebufferHash(), blank) << "a one-level change in one pixel changes the hash";
  ClearScreen();
  EXPECT_EQ(KitFramebufferHash(), blank);
  // A folder that does not exist makes the save return -1.
  EXPECT_EQ(KitSavePng("/nonexistent-folder/frame.png"), -1);

  // A saved frame decodes back to the same pixels.
  DrawRect(10, 20, 30, 40, static_cast<int>(Rgb(12, 34, 56)), 1);
  DrawRect(600, 0, 640, 480, static_cast<int>(kYellow), 1);
  const uint32_t drawn = KitFramebufferHash();
  TempDir dir;
  ASSERT_EQ(KitSavePng(dir.Join("frame.png").c_str()), 0);
  const std::vector<uint8_t> png = dir.Read("frame.png");
  // Decoded without a mask and drawn with trans 0 over the whole screen, so no pixel is keyed away
  // and the hash must match the frame saved.
  const int pic = CreateImageFromMemory(png.data(), static_cast<int>(png.size()), nullptr, 0, 0, 0);
  ClearScreen();
  DrawImageStretched(0, 0, 640, 480, pic, 0);
  EXPECT_EQ(KitFramebufferHash(), drawn);
}

}  // namespace
