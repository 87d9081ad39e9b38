// Pellow on synthetic tables: two pellows at rest on the floor facing each other, an empty frame table
// (every cell the end mark) that a test fills cell by cell, and a box table in which box b of sprite s is
// stored as left s, right s + 1 + b, top 1000 + b, bottom 2000 + b, so every placed edge tells its sprite
// and box.
#pragma once

#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "combat/attack_objects.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "tests/support/fighter_fixture.h"
#include "common/input.h"

namespace pellowtest {

constexpr int kWidth = 480;
constexpr int kHeight = 448;
constexpr int kCentre = kWidth / 2;

inline void SetUpPellows() {
  for (int p = 0; p < kPlayerCount; ++p) {
    FighterRecord& f = fighters[p];
    f = {};
    f.characterId = kCharacterPellow;
    f.spriteWidth = kWidth;
    f.spriteHeight = kHeight;
    f.posX = p == 0 ? 100 : 700;
    f.posY = kGroundY - kHeight;
    f.facing = p;
    f.cancelFrame = -1;
    ClearWholeMoveRequestQueue(p);
    for (int32_t& latch : buttonHeld[p]) latch = 0;
    inputStates[p] = {};
    ClearFrameTable(&frameTables[p]);
    testsupport::FillTellingBoxTable(boxTables[p]);
  }
  for (AttackObject& row : attackObjects) row = {};
  for (auto& pool : effectPools) {
    for (EffectEntry& e : pool) e = {};
  }
  globalFreeze = 0;
}

inline void SetCell(int row, int column, int sprite, int dx = 0, int dy = 0, int player = 0) {
  const int i = row * kFramesPerRow + column;
  frameTables[player].plane[kFramePlaneSprite][i] = sprite;
  frameTables[player].plane[kFramePlaneX][i] = dx;
  frameTables[player].plane[kFramePlaneY][i] = dy;
}

// Columns first..last of a row all show `sprite`.
inline void FillRow(int row, int first, int last, int sprite, int player = 0) {
  for (int c = first; c <= last; ++c) SetCell(row, c, sprite, 0, 0, player);
}

inline void SetBox(int sprite, int box, int left, int top, int right, int bottom, int player = 0) {
  const int i = sprite * kBoxesPerSprite + box;
  boxTables[player].plane[kBoxPlaneLeft][i] = left;
  boxTables[player].plane[kBoxPlaneTop][i] = top;
  boxTables[player].plane[kBoxPlaneRight][i] = right;
  boxTables[player].plane[kBoxPlaneBottom][i] = bottom;
}

}  // namespace pellowtest
