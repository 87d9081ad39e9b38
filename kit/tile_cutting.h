// Tile sheets: how a sheet is cut into tiles, whether its tiles fit it, and the cutting. For the kit's
// picture files only.
#pragma once

#include <cstddef>
#include <vector>

#include "kit/kit.h"
#include "kit/picture_store.h"

namespace kit {

// How a tile sheet is cut: count tiles of w x h, row by row, across to a row; count 0 for a single picture.
struct Tiles {
  int count = 0, across = 0, down = 0, w = 0, h = 0;
};

Tiles TilesOf(const ImageSource& s);
bool SameTiles(const Tiles& a, const Tiles& b);
// The handles a source fills: one for a picture, one a tile for a sheet.
size_t HandlesOf(const Tiles& tiles);

// A grid that can hold its tiles, whatever the sheet turns out to be.
bool Cuttable(const Tiles& t);

// Every tile must lie inside the sheet; a sheet too small for its tiles gives none of them.
bool TilesFit(int w, int h, const Tiles& t);

// Cuts a sheet whose tiles fit it into its tiles' pixels, each tile still to be finished for the store.
void CutTiles(const Picture& sheet, const Tiles& t, std::vector<Picture>* tiles);

}  // namespace kit
