// The front-end and battle pictures, listed by file.
#pragma once

#include "tools/make_assets/tree.h"

namespace assets {

void WriteFrontEndPictures(Tree* tree);
void WriteBattlePictures(Tree* tree);
void WriteStoryPictures(Tree* tree);

// How a listed picture is drawn.
enum class Look {
  kPlate,   // an opaque plate with its label
  kGlow,    // a bright disc on black (for additive effects and pictures that are their own mask)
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

}  // namespace assets
