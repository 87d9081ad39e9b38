// The fighters as the asset tree sees them: folders, file names and colours, and the game's sprite sizes.
#pragma once

#include <string>

#include "common/character_sprites.h"
#include "common/fighter_record.h"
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
  Rgb colour;
  bool effectSprites;        // loads awp\<folder>\efe\<n>.awp
  // The sprite rectangle in stage pixels (pictures are stored at half size), as the game sizes the record.
  int spriteWidth = 0;
  int spriteHeight = 0;
};

// A fighter with the game's sprite size of its character (the second figure's is the pair's).
constexpr FighterArt Sized(FighterArt f) {
  const SpriteSize& s = kCharacterSpriteSizes[f.id >= 0 ? f.id : kCharacterPair];
  f.spriteWidth = s.width;
  f.spriteHeight = s.height;
  return f;
}

// clang-format off
inline const FighterArt kRoster[] = {
  Sized({0, "TOLVAR", "tolvar", "pesk",   "01.awp",   "tolvar", "tolvar", 0,   {200,  60,  50}, true}),
  Sized({1, "PELLOW", "pellow", "pellow", "01.awp",   "pellow", "pellow", 50,  {230, 150,  40}, true}),
  Sized({2, "SENNIT", "sennit", "sennit", "01.awp",   "sennit", "sennit", 100, { 60, 110, 220}, false}),
  Sized({3, "DUNMOR", "dunmor", "trog",   "00_2.awp", "gravak", "dunmor", 150, {120,  90,  60}, true}),
  Sized({4, "MIRRAK", "mirrak", "mirrak", "01.awp",   "mirrak", "mirrak", 200, {150,  70, 200}, true}),
  Sized({5, "MALLEK", "mallek", "mallek", "00_2.awp", "",       "",       -1,  { 40, 170, 160}, true}),
  Sized({6, "OSTREL", "ostrel", "vek",    "01.awp",   "ostrel", "ostrel", 300, {220, 220, 230}, true}),
  Sized({7, "GARVIN", "garvin", "garvin", "01.awp",   "garvin", "garvin", 350, {200, 180,  60}, true}),
};
inline const FighterArt kTissel =
  Sized({-1, "TISSEL", "tissel", "tissel", "",        "",       "",       -1,  {230, 110, 170}, false});
// clang-format on

const FighterArt& FighterById(int id);

}  // namespace assets
