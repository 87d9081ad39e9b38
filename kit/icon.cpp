// The program's own icon, drawn from nothing so no picture file has to ship with it: a crimson disc with a
// pale blade crossing it corner to corner.
#include <cmath>

#include "kit/platform.h"

namespace kit {

void DrawIcon(uint32_t* pixels) {
  const double centre = (kIconSize - 1) / 2.0;
  const double radius = kIconSize / 2.0 - 1.0;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const double dx = x - centre;
      const double dy = y - centre;
      const double distance = std::sqrt(dx * dx + dy * dy);
      uint32_t colour = 0;  // transparent outside the disc
      if (distance <= radius) {
        // Darker towards the rim so the disc reads as round at 16 x 16 too.
        const int shade = 200 - static_cast<int>(90.0 * distance / radius);
        colour = 0xFF000000u | static_cast<uint32_t>(shade) << 16 | 0x10 << 8 | 0x20;
        const double fromBlade = std::fabs(dx + dy) / std::sqrt(2.0);  // distance from the diagonal
        if (fromBlade < 1.6 && distance < radius - 2.0) colour = 0xFFF0ECE0u;
        if (distance > radius - 1.0) colour = 0xFF300808u;  // rim
      }
      pixels[y * kIconSize + x] = colour;
    }
  }
}

}  // namespace kit
