// The sprite rectangle of every character, in stage pixels: the battle gives each fighter's record its
// size from here (the pair's second figure takes the pair's), and the placeholder tree draws every
// character's sprites at it.
#pragma once

#include "common/fighter_record.h"

struct SpriteSize {
  int width;
  int height;
};

// clang-format off
constexpr SpriteSize kCharacterSpriteSizes[kCharacterCount] = {
  {288, 320},  // 0 tolvar
  {480, 448},  // 1 pellow
  {480, 448},  // 2 sennit
  {640, 500},  // 3 dunmor
  {480, 448},  // 4 mirrak
  {480, 448},  // 5 the pair (also its second figure)
  {480, 448},  // 6 ostrel
  {480, 448},  // 7 garvin
};
// clang-format on
