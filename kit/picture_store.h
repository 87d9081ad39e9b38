// The picture store and decoders, shared by the kit's picture and drawing files only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace kit {

// Makes a picture's pixels without zeroing them: every decoder writes each pixel of a picture it makes, and
// zeroing tens of megabytes of sprites first would cost a pass over memory about to be written anyway.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
using PixelRows = std::vector<uint32_t, UninitialisedAllocator<uint32_t>>;

// A decoded picture, 0xAARRGGBB per pixel, row-major, top row first, colour not premultiplied. Alpha holds
// the mask (or the file's own alpha) and is 0 where the colour key matched, so drawing never compares
// colours.
struct Picture {
  int w = 0;
  int h = 0;
  PixelRows pixels;
  uint64_t serial = 0;  // set by the store: no two pictures of a run share one
  // Per row, the first and last column whose alpha is below 255 (-1, -1 when the row is opaque all along),
  // set once its pixels are final: what a draw over other pixels hides of them.
  std::vector<int> clearFrom;
  std::vector<int> clearTo;
  // The smallest rectangle (inclusive) holding every pixel whose alpha is above 0, set once its pixels are
  // final; empty (x1 < x0) when there is none. A draw that honours alpha changes nothing for the pixels
  // outside it.
  int liveX0 = 0, liveY0 = 0, liveX1 = -1, liveY1 = -1;
  bool opaque = false;  // every pixel's alpha is 255, set once its pixels are final
};

// Largest picture the decoders accept; anything bigger is treated as a broken file.
constexpr int kMaxPictureSide = 16384;
constexpr int64_t kMaxPicturePixels = int64_t{1} << 26;

// The most bytes all pictures may hold at once (the store, the batches decoded ahead and those being
// decoded); a picture that would take them past it is refused as one that does not decode.
constexpr int64_t kPictureBudget = int64_t{1} << 30;

// Returns the live picture a handle names, or nullptr for -1, a deleted or a stale handle.
const Picture* FindPicture(int handle);

// Takes a finished picture into a free slot, with its part of the share of the budget it was decoded under:
// its handle, or -1 when every slot is taken (picture_store.cpp; for the picture files that make pictures).
class PictureShare;
int StorePicture(Picture&& picture, PictureShare* share);

// Decodes PNG, JPEG, BMP, TGA or DDS bytes; false (and out untouched) when they do not decode.
bool DecodePicture(const uint8_t* bytes, size_t size, Picture* out);

// What a picture file's header says, read without decoding the picture.
struct PictureHeader {
  int w = 0;
  int h = 0;
  int64_t decoderBytes = 0;  // what its decoder holds besides the picture while it decodes it
  bool intoAlpha = false;    // as a mask, read straight into a picture's alpha, never into a picture of its own
};

// Reads the header of PNG, JPEG, BMP, TGA or DDS bytes; false when DecodePicture refuses them for what their
// header says. A picture DecodePicture makes of the bytes has the size read here.
bool ReadPictureHeader(const uint8_t* bytes, size_t size, PictureHeader* out);

// Decodes mask bytes and puts each mask pixel's blue channel into the alpha of the picture's pixel; false
// (and the picture's alpha in an unknown state) when they do not decode or the mask is of another size.
bool DecodeMaskInto(const uint8_t* bytes, size_t size, Picture* picture);

// The colour key set by SetTransparentColor, 0x00RRGGBB, or -1 before one is set.
int TransparentColourKey();

}  // namespace kit
