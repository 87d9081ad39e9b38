// The renderer's inner loops: sampling a row of a picture and combining a span with the framebuffer. Shared
// by the kit's drawing files only.
#pragma once

#include <cstdint>

#include "kit/kit.h"

namespace kit {

// How one draw combines its source pixels with the framebuffer, fixed for the whole draw. Per channel, with
// s the source after brightness and a = pixel alpha x opacity / 255:
//   alpha (and none):  dst = (s * a + dst * (255 - a)) / 255      (= dst + (s - dst) * a / 255)
//   additive:          dst = min(255, dst + s * a / 255)
// Every / 255 rounds to nearest, so a = 255 gives s exactly and a = 0 leaves dst as it was.
struct Blend {
  bool visible = true;     // false when nothing can show (opacity 0)
  bool plainCopy = false;  // the source replaces the framebuffer unchanged
  bool additive = false;
  bool useAlpha = false;   // honour each pixel's alpha (colour key and mask)
  bool premultiplied = false;  // additive, from pixels that already hold what they add (0x00RRGGBB)
  int opacity = 255;       // 0..255
  int bright[3] = {255, 255, 255};  // red, green, blue
};

// Combines n source pixels (0xAARRGGBB) with n framebuffer pixels (0x00RRGGBB).
void BlendSpan(uint32_t* dst, const uint32_t* src, int n, const Blend& b);

// dst = min(255, dst + src) on each channel: an additive draw from premultiplied pixels, whose every channel
// already holds s * a / 255 as the blend above rounds it, gives the very pixels of that blend.
void AddSpan(uint32_t* dst, const uint32_t* src, int n);

// The tinted negative of n framebuffer pixels in place: each channel c of tint (red, green, blue, 0..255)
// makes dst = c * (255 - dst) / 255, rounded to nearest.
void NegativeSpan(uint32_t* dst, int n, const int tint[3]);
// The same, pixel by pixel: what the vector versions are held to.
void NegativeSpanScalar(uint32_t* dst, int n, const int tint[3]);

// Which source column each visible screen column of a stretched draw shows, prepared once per draw so that
// each row is sampled by table: by byte shuffles four pixels at a time where four neighbouring columns
// come from at most four neighbouring source pixels (every enlargement), else pixel by pixel.
struct ColumnPlan {
  int count = 0;
  bool dropAlpha = false;  // sampled pixels come out as 0x00RRGGBB, ready to store as they are
  int columns[kScreenWidth];
  int groupBase[kScreenWidth / 4];  // first source pixel of each group of four, -1 = sample one by one
  alignas(16) uint8_t groupShuffle[kScreenWidth / 4][16];
};

// Fills in the groups of a plan whose count and columns are set; sourceWidth is the picture's width.
void PlanGroups(ColumnPlan* plan, int sourceWidth, bool dropAlpha);

// Samples one source row through the plan into out (plan.count pixels).
void SampleRow(uint32_t* out, const uint32_t* sourceRow, const ColumnPlan& plan);

// Copies n pixels to memory that this program writes and does not read again (the window's surface, which
// the display server reads), with stores that go past the cache: several megabytes a frame in full screen
// would otherwise first read every line they write and push the pictures out of the cache. What is
// streamed is seen by others once EndStreaming has been called.
void StreamPixels(uint32_t* dst, const uint32_t* src, int n);
// The same, each pixel as the 16-bit mode shows it (QuantizeRgb565).
void StreamQuantisedPixels(uint32_t* dst, const uint32_t* src, int n);
void EndStreaming();

// n pixels as the 16-bit mode shows them, into out.
void QuantiseRow(uint32_t* out, const uint32_t* row, int n);

// One row of an affine-mapped draw: the screen pixels (x .. x + n - 1 of row y) and the source point (u, v)
// of the first; each next pixel's point is the one before plus (du, dv), added step by step.
struct AffineRow {
  int y = 0;
  int x = 0;
  int n = 0;
  double u = 0;
  double v = 0;
};
constexpr int kAffineBatch = 16;

// Samples count (1..kAffineBatch) rows, row r into out[r]: pixel i is the picture's pixel at the row's
// point after i steps, each coordinate limited to the picture and truncated. The rows are stepped side by
// side with the very additions a row on its own would make, so every pixel is the same either way. Only
// pixels first .. end - 1 of each row need be sampled (the steps before first are still taken): out may
// hold anything elsewhere.
void SampleAffineRows(const AffineRow* rows, int count, double du, double dv, const uint32_t* pixels, int w, int h,
                      uint32_t (*out)[kScreenWidth], int first = 0, int end = kScreenWidth);
// The same, row after row and pixel by pixel: what the vector versions are held to.
void SampleAffineRowsScalar(const AffineRow* rows, int count, double du, double dv, const uint32_t* pixels, int w,
                            int h, uint32_t (*out)[kScreenWidth], int first = 0, int end = kScreenWidth);

}  // namespace kit
