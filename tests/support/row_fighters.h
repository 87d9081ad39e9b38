// Two fighters of one character on synthetic tables, for the fighters whose moves and states are all shown
// from frame-table rows: at rest on the floor facing each other, an empty frame table (every cell the end
// mark) that a test fills cell by cell, and a box table in which box b of sprite s is stored as left s,
// right s + 1 + b, top 1000 + b, bottom 2000 + b, so every placed edge tells its sprite and box.
#pragma once

#include <ostream>

#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "combat/attack_objects.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "common/input.h"
#include "common/move_queue.h"
#include "fighters/common/fighter_roles.h"
#include "tests/support/fighter_fixture.h"

namespace testsupport {

constexpr int kRowFighterLeftX = 100;   // player 0's posX
constexpr int kRowFighterRightX = 700;  // player 1's posX

inline void SetUpRowFighters(int character, int width, int height) {
  for (int p = 0; p < kPlayerCount; ++p) {
    FighterRecord& f = fighters[p];
    f = {};
    f.characterId = character;
    f.spriteWidth = width;
    f.spriteHeight = height;
    f.posX = p == 0 ? kRowFighterLeftX : kRowFighterRightX;
    f.posY = kGroundY - height;
    f.facing = p;
    f.cancelFrame = -1;
    ClearWholeMoveRequestQueue(p);
    for (int32_t& latch : buttonHeld[p]) latch = 0;
    inputStates[p] = {};
    ClearFrameTable(&frameTables[p]);
    FillTellingBoxTable(boxTables[p]);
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

// Button masks for SetStick.
constexpr int kB0 = 1, kB1 = 2, kB2 = 4, kB3 = 8, kB4 = 16;

// The stick as a numpad digit in screen directions (5 neutral) and the buttons of the mask.
inline void SetStick(int player, int digit, int buttons) {
  InputState& in = inputStates[player];
  in.horizontal = (digit - 1) % 3 - 1;
  in.vertical = (digit - 1) / 3 - 1;
  for (int b = 0; b < 8; ++b) in.buttons[b] = (buttons >> b) & 1;
}

// One call of the fighter's request handler of `variant` as player control makes it (slot 0 emptied
// first, the queue not shifted); the request written.
inline int RunRequestHandler(const FighterRoles& roles, int variant, int player = 0) {
  fighters[player].controlVariant = variant;
  moveRequestQueue[player][0] = kNoRequest;
  roles.requestMove[variant](player);
  return moveRequestQueue[player][0];
}

// Player 0 in `move` at `frame` under the fighter's attack definition of `variant`; the record as it leaves.
inline FighterRecord& RunAttackDefinition(const FighterRoles& roles, int variant, int move, int frame) {
  FighterRecord& f = fighters[0];
  f.controlVariant = variant;
  f.moveNumber = move;
  f.moveFrame = frame;
  roles.defineAttack[variant](0);
  return f;
}

// The four edges of one box, as a fighter's box functions place it.
struct Edges {
  int left, right, top, bottom;
  bool operator==(const Edges&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Edges& e) {
  return os << e.left << "/" << e.right << "/" << e.top << "/" << e.bottom;
}

enum class BoxKind { kAttack, kBody, kHurt };

// The box number of the box table that box 0 of `kind` comes from.
inline int StoredBoxNumber(BoxKind kind) {
  return kind == BoxKind::kAttack ? kFirstAttackBox : (kind == BoxKind::kBody ? kBodyBoxIndex : kFirstHurtBox);
}

// Runs the fighter's box function of `kind` for player 0 (the attack boxes through its variant-0 attack
// definition) and gives box 0 of that kind (the attack pair of the current facing).
inline Edges PlaceFirstBox(const FighterRoles& roles, BoxKind kind) {
  FighterRecord& f = fighters[0];
  switch (kind) {
    case BoxKind::kAttack:
      f.controlVariant = 0;
      roles.defineAttack[0](0);
      return f.facing == 0 ? Edges{f.attackLeftFacingRight[0], f.attackRightFacingRight[0], f.attackTop[0],
                                   f.attackBottom[0]}
                           : Edges{f.attackLeftFacingLeft[0], f.attackRightFacingLeft[0], f.attackTop[0],
                                   f.attackBottom[0]};
    case BoxKind::kBody:
      roles.updateBodyBox(0);
      return {f.bodyBox.left, f.bodyBox.right, f.bodyBox.top, f.bodyBox.bottom};
    case BoxKind::kHurt:
      roles.updateHurtBoxes(0);
      return {f.hurtLeft[0], f.hurtRight[0], f.hurtTop[0], f.hurtBottom[0]};
  }
  return {};
}

// Player 0 in `move` from frame 1, armed at rank 5, under the fighter's end-of-move check until the move
// ends; the last moveFrame the move had.
inline int LastMoveFrame(const FighterRoles& roles, int move) {
  FighterRecord& f = fighters[0];
  f.moveNumber = move;
  f.moveFrame = 1;
  f.attackArmed = 1;
  f.cancelRank = 5.0f;
  int last = 1;
  for (int i = 0; i < 500 && f.moveFrame != 0; ++i) {
    last = f.moveFrame;
    roles.endMoveCheck(0);
  }
  return last;
}

}  // namespace testsupport
