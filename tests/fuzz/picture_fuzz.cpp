// Picture decoding from memory: the bytes as a picture, as a picture that is its own mask, as the mask of
// another picture, cut into tiles, and drawn, as the loaders hand the kit the contents of a picture file.
#include <cstddef>
#include <cstdint>

#include "kit/kit.h"
#include "kit/picture_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int started = KitInitHeadless();
  if (started != 0 || size > 0x7FFFFFFF) return 0;
  const int n = static_cast<int>(size);

  const int plain = CreateImageFromMemory(data, n, nullptr, 0, 1, 0);
  int w = 0, h = 0;
  if (GetImageSize(plain, &w, &h) == 0) DrawImageStretched(-w, 10, w, 10 + h, plain, 1);
  DeleteImage(plain);

  const int masked = CreateImageFromMemory(data, n, data, n, 1, 0);
  if (GetImageSize(masked, &w, &h) == 0) DrawImageStretched(0, 0, 640, 480, masked, 1);
  DeleteImage(masked);

  // A picture that is its own mask takes its own blue channel; the mask of another picture goes through the
  // mask's own decoding, over a picture of the size the mask's header gives and over one a pixel wider.
  kit::PictureHeader header;
  if (kit::ReadPictureHeader(data, size, &header) && int64_t{header.w} * header.h <= (int64_t{1} << 22)) {
    for (int wider = 0; wider < 2; ++wider) {
      kit::Picture picture;
      picture.w = header.w + wider;
      picture.h = header.h;
      picture.pixels.assign(static_cast<size_t>(picture.w) * picture.h, 0xFF336699u);
      kit::DecodeMaskInto(data, size, &picture);
    }
  }

  int tiles[6];
  CreateImageTilesFromMemory(data, n, 6, 3, 2, 4, 4, tiles, 1, data, n);
  for (int t : tiles) DeleteImage(t);
  return 0;
}
