// The picture store and decoders, shared by the kit's picture and drawing files only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit {

// A decoded picture, 0xAARRGGBB per pixel, row-major, top row first, colour not premultiplied. Alpha holds
// the mask (or the file's own alpha) and is 0 where the colour key matched, so drawing never compares
// colours.
struct Picture {
  int w = 0;
  int h = 0;
  std::vector<uint32_t> pixels;
  uint64_t serial = 0;  // set by the store: no two pictures of a run share one
  // Per row, the first and last column whose alpha is below 255 (-1, -1 when the row is opaque all along),
  // set by the store: what a draw over other pixels hides of them.
  std::vector<int> clearFrom;
  std::vector<int> clearTo;
  // The smallest rectangle (inclusive) holding every pixel whose alpha is above 0, set by the store; empty
  // (x1 < x0) when there is none. A draw that honours alpha changes nothing for the pixels outside it.
  int liveX0 = 0, liveY0 = 0, liveX1 = -1, liveY1 = -1;
  bool opaque = false;  // every pixel's alpha is 255, set by the store
};

// Largest picture the decoders accept; anything bigger is treated as a broken file.
constexpr int kMaxPictureSide = 16384;
constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;

// Returns the live picture a handle names, or nullptr for -1, a deleted or a stale handle.
const Picture* FindPicture(int handle);

// Decodes PNG, JPEG, BMP, TGA or DDS bytes; false (and out untouched) when they do not decode.
bool DecodePicture(const uint8_t* bytes, size_t size, Picture* out);

// The colour key set by SetTransparentColor, 0x00RRGGBB, or -1 before one is set.
int TransparentColourKey();

}  // namespace kit
