// Stand-ins for framebuffer and picture-store hooks until their own files land; weak, so the real ones win.
#include <cstdint>
#include <string>
#include <sys/stat.h>

#include "kit/internal.h"

namespace kit {
__attribute__((weak)) uint32_t* Pixels() {
  static uint32_t pixels[640 * 480];
  return pixels;
}
__attribute__((weak)) void ResetDrawState() {}
__attribute__((weak)) void ResetPictureStore() {}
__attribute__((weak)) void BlitCoverage(int, int, const uint8_t*, int, int, int, uint32_t) {}
}  // namespace kit

__attribute__((weak)) std::string ResolveGamePath(const char* path) {
  std::string p = path ? path : "";
  for (char& c : p) {
    if (c == '\\') c = '/';
  }
  struct stat st;
  return !p.empty() && stat(p.c_str(), &st) == 0 ? p : std::string();
}
