// The fighters as the asset tree sees them: folders, file names, colours and sprite sizes.
#pragma once

#include <string>

#include "tools/make_assets/canvas.h"

namespace assets {

struct FighterArt {
  int id;                    // character id; -1 for the pair's second figure
  const char* name;          // drawn on its pictures
  const char* folder;        // under awp\ and dat\ ("" = none)
  const char* dataBase;      // base name of its data files under dat\<folder>\ .
  const char* secondSheet;   // file name of the second-colour sprite sheet ("" = none)
  const char* voiceFolder;   // battle voices under wave\ ("" = none)
  const char* throwFolder;   // throw pictures under awp\nage\ ("" = none)
  int throwBlock;            // first entry of its throw-picture block
  int spriteWidth;           // sprite rectangle in stage pixels (pictures are stored at half size)
  int spriteHeight;
  Rgb colour;
  bool effectSprites;        // loads awp\<folder>\efe\<n>.awp
};

// clang-format off
inline const FighterArt kRoster[] = {
  {0, "TOLVAR", "tolvar", "pesk",   "01.awp",   "tolvar", "tolvar", 0,   288, 320, {200,  60,  50}, true},
  {1, "PELLOW", "pellow", "pellow", "01.awp",   "pellow", "pellow", 50,  480, 448, {230, 150,  40}, true},
  {2, "SENNIT", "sennit", "sennit", "01.awp",   "sennit", "sennit", 100, 480, 448, { 60, 110, 220}, false},
  {3, "DUNMOR", "dunmor", "trog",   "00_2.awp", "gravak", "dunmor", 150, 640, 500, {120,  90,  60}, true},
  {4, "MIRRAK", "mirrak", "mirrak", "01.awp",   "mirrak", "mirrak", 200, 480, 448, {150,  70, 200}, true},
  {5, "MALLEK", "mallek", "mallek", "00_2.awp", "",       "",       -1,  480, 448, { 40, 170, 160}, true},
  {6, "OSTREL", "ostrel", "vek",    "01.awp",   "ostrel", "ostrel", 300, 480, 448, {220, 220, 230}, true},
  {7, "GARVIN", "garvin", "garvin", "01.awp",   "garvin", "garvin", 350, 480, 448, {200, 180,  60}, true},
};
inline const FighterArt kTissel =
  {-1, "TISSEL", "tissel", "tissel", "",        "",       "",       -1,  480, 448, {230, 110, 170}, false};
// clang-format on

const FighterArt& FighterById(int id);

}  // namespace assets
