// Tile sheets cut into their tiles.
#include "kit/tile_cutting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kit {

Tiles TilesOf(const ImageSource& s) { return {std::max(0, s.tiles), s.across, s.down, s.tileW, s.tileH}; }

bool SameTiles(const Tiles& a, const Tiles& b) {
  return a.count == b.count && a.across == b.across && a.down == b.down && a.w == b.w && a.h == b.h;
}

size_t HandlesOf(const Tiles& tiles) { return tiles.count > 0 ? static_cast<size_t>(tiles.count) : 1; }

bool Cuttable(const Tiles& t) {
  return t.across > 0 && t.down > 0 && t.w > 0 && t.h > 0 && t.count <= int64_t{t.across} * t.down;
}

// Counted in 64 bits, as the grid's numbers are the caller's: a row of INT_MAX tiles must not wrap round and
// seem to fit.
bool TilesFit(int w, int h, const Tiles& t) {
  const int64_t count = t.count, across = t.across;
  const int64_t rowsUsed = (count + across - 1) / across;
  const int64_t columnsUsed = std::min(count, across);
  return columnsUsed * t.w <= w && rowsUsed * t.h <= h;
}

void CutTiles(const Picture& sheet, const Tiles& t, std::vector<Picture>* tiles) {
  tiles->resize(static_cast<size_t>(t.count));
  for (int i = 0; i < t.count; ++i) {
    Picture& tile = (*tiles)[i];
    tile.w = t.w;
    tile.h = t.h;
    tile.pixels.resize(static_cast<size_t>(t.w) * t.h);
    const int64_t left = int64_t{i % t.across} * t.w, top = int64_t{i / t.across} * t.h;
    for (int y = 0; y < t.h; ++y)
      std::memcpy(tile.pixels.data() + static_cast<size_t>(y) * t.w,
                  sheet.pixels.data() + static_cast<size_t>((top + y) * sheet.w + left),
                  sizeof(uint32_t) * t.w);
  }
}

}  // namespace kit
