// The one 640 x 480 framebuffer everything draws into, and the ways tests read it back.
#include <png.h>

#include <cstring>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"

namespace {
alignas(64) uint32_t framebuffer[kScreenWidth * kScreenHeight];
}

namespace kit {
uint32_t* Pixels() { return framebuffer; }
}  // namespace kit

int ClearScreen() {
  std::memset(framebuffer, 0, sizeof framebuffer);
  return 0;
}

const uint32_t* KitFramebuffer() { return framebuffer; }

// FNV-1a over the pixels, byte by byte in a fixed order, so a hash stored beside a test holds on any machine.
uint32_t KitFramebufferHash() {
  uint32_t hash = 2166136261u;
  for (uint32_t p : framebuffer) {
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (p >> shift) & 0xFF;
      hash *= 16777619u;
    }
  }
  return hash;
}

int KitSavePng(const char* path) {
  if (path == nullptr) return -1;
  std::vector<uint8_t> rgb(sizeof framebuffer / 4 * 3);
  for (size_t i = 0; i < sizeof framebuffer / 4; ++i) {
    rgb[3 * i] = framebuffer[i] >> 16 & 0xFF;
    rgb[3 * i + 1] = framebuffer[i] >> 8 & 0xFF;
    rgb[3 * i + 2] = framebuffer[i] & 0xFF;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = kScreenWidth;
  image.height = kScreenHeight;
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr) ? 0 : -1;
}
