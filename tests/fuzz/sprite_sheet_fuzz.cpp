// Sprite-sheet splitting with its size table: the input is a size table (2000 bytes, 500 little-endian
// sizes; a short input leaves the rest 0), a 4-byte length of the picture blob, the picture blob and the
// mask blob, split as a fighter's sheet is.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/battle_images.h"
#include "kit/kit.h"
#include "shell/loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int started = KitInitHeadless();
  if (started != 0) return 0;
  int32_t sizes[kSpriteCount] = {};
  const size_t tableBytes = std::min(size, sizeof sizes);
  std::memcpy(sizes, data, tableBytes);
  data += tableBytes;
  size -= tableBytes;
  uint32_t pictureBytes = 0;
  if (size >= 4) {
    std::memcpy(&pictureBytes, data, 4);
    data += 4;
    size -= 4;
  }
  pictureBytes = static_cast<uint32_t>(std::min<size_t>(pictureBytes, size));
  int32_t row[kSpriteCount];
  std::fill(std::begin(row), std::end(row), -1);
  SplitSpriteSheet(sizes, data, pictureBytes, data + pictureBytes, size - pictureBytes, row);
  for (int32_t handle : row) DeleteImage(handle);
  return 0;
}
