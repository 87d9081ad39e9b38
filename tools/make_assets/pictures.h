// The front-end and battle pictures, listed by file.
#pragma once

#include "tools/make_assets/tree.h"

namespace assets {

void WriteFrontEndPictures(Tree* tree);
void WriteBattlePictures(Tree* tree);
void WriteStoryPictures(Tree* tree);

// How a listed picture is drawn.
enum class Look {
  kPlate,   // an opaque plate with its label (none on a weapon's)
  kGlow,    // a thin ring and a small bright core on black: an attack object, which must show but not hide
  kSpark,   // a thin dim ring that grows tile by tile, mostly black: an effect drawn additively
  kPuff,    // small dust clouds near the bottom, growing tile by tile: dust drawn over the fighters
  kStreakUp,      // a thin vertical streak, to be stretched: a slash
  kStreakAcross,  // thin horizontal streaks: a slash drawn wide, speed lines
  kBar,     // a solid bar filling the whole tile
  kWords,   // words on a transparent ground, one label per tile
  kDigits,  // tile d shows the digit d
};

// One picture file (count 0) or tile sheet. mask: "" none, "=" the picture is its own mask.
struct Listed {
  const char* picture;
  const char* mask;
  int count, across, down, w, h;  // tiles; for a single picture count 0 and w x h its size
  Look look;
  Rgb colour;
  const char* labels;  // '|' between the labels of successive tiles
};

void WriteListed(Tree* tree, const Listed& item);

// A banner's word on an opaque plate of plateW x plateH centred in the w x h cell at (x, y), framed in the
// word's colour; the rest of the cell stays clear. The word reads the same whatever lies under the plate.
void DrawPlatedWord(Canvas* c, int x, int y, int w, int h, int plateW, int plateH, const std::string& word,
                    int scale, Rgb ink);

}  // namespace assets
