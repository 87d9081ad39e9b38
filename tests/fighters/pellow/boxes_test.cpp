// Pellow's body box and hurt boxes, and the attack boxes its definitions place, on synthetic tables.
#include <gtest/gtest.h>

#include "fighters/pellow/pellow.h"
#include "tests/fighters/pellow/pellow_fixture.h"

namespace {

using pellowtest::FillRow;
using pellowtest::SetBox;
using pellowtest::SetCell;

constexpr int kSprite = 3;

enum class Kind { kBody, kHurt, kAttack };

// The x pair a box function placed for player one: the body box, hurt box 0 or attack box 0 (of the pair
// of the current facing).
std::pair<int, int> PlacedX(Kind kind) {
  const FighterRecord& f = fighters[0];
  switch (kind) {
    case Kind::kBody: return {f.bodyBox.left, f.bodyBox.right};
    case Kind::kHurt: return {f.hurtLeft[0], f.hurtRight[0]};
    case Kind::kAttack:
      return f.facing == 0 ? std::pair{f.attackLeftFacingRight[0], f.attackRightFacingRight[0]}
                           : std::pair{f.attackLeftFacingLeft[0], f.attackRightFacingLeft[0]};
  }
  return {0, 0};
}

TEST(PellowBoxes, BoxesAreMirroredAboutTheSpriteCentreWithTheFrameOffset) {
  struct Case {
    Kind kind;
    int box;  // in the box table
    int storedLeft, storedRight, dx;
    int facing;
    int left, right;
  };
  const Case cases[] = {
      {Kind::kBody, 10, -40, 60, 8, 0, 208, 308},   {Kind::kBody, 10, -40, 60, 8, 1, 172, 272},
      {Kind::kHurt, 0, -30, 50, 10, 0, 220, 300},   {Kind::kHurt, 0, -30, 50, 10, 1, 180, 260},
      {Kind::kAttack, 11, 10, 30, 0, 0, 250, 270},  {Kind::kAttack, 11, 10, 30, 0, 1, 210, 230},
  };
  for (const Case& c : cases) {
    pellowtest::SetUpPellows();
    SetBox(kSprite, c.box, c.storedLeft, 100, c.storedRight, 400);
    FillRow(110, 0, 5, kSprite);
    SetCell(110, 2, kSprite, c.dx, -4);
    FighterRecord& f = fighters[0];
    f.facing = c.facing;
    f.moveNumber = 7;
    f.moveFrame = 2;
    switch (c.kind) {
      case Kind::kBody: PellowUpdateBodyBox(0); break;
      case Kind::kHurt: PellowUpdateHurtBoxes(0); break;
      case Kind::kAttack: PellowDefineAttackVariant0(0); break;
    }
    const auto [left, right] = PlacedX(c.kind);
    EXPECT_EQ(left, c.left) << "box " << c.box << ", facing " << c.facing;
    EXPECT_EQ(right, c.right) << "box " << c.box << ", facing " << c.facing;
    const int top = c.kind == Kind::kBody ? f.bodyBox.top : (c.kind == Kind::kHurt ? f.hurtTop[0] : f.attackTop[0]);
    EXPECT_EQ(top, 96) << "the y offset does not depend on facing";
    if (c.kind == Kind::kAttack) {
      // The pair of the other facing keeps its marker.
      EXPECT_EQ(c.facing == 0 ? f.attackLeftFacingLeft[0] : f.attackLeftFacingRight[0],
                c.facing == 0 ? kBoxNone : kBoxNoneFar);
    }
  }
}

TEST(PellowBoxes, MovesWithoutBoxesKeepTheMarkersOrTheLastBodyBox) {
  pellowtest::SetUpPellows();
  for (int row = 0; row < 170; ++row) FillRow(row, 0, 20, kSprite);  // every row has a sprite
  FighterRecord& f = fighters[0];
  f.moveFrame = 4;
  for (int move : {33, 34, 35, 36, 1, 15, 19, 26, 38}) {
    f.moveNumber = move;
    f.bodyBox = {1, 2, 3, 4};
    PellowUpdateHurtBoxes(0);
    PellowUpdateBodyBox(0);
    for (int b = 0; b < kHurtBoxCount; ++b) {
      EXPECT_EQ(f.hurtLeft[b], kBoxNone) << "move " << move << " cannot be touched";
      EXPECT_EQ(f.hurtRight[b], kBoxNone);
    }
    const bool keeps = move == 33 || move == 34 || move == 1 || move == 15 || move == 19 || move == 26 || move == 38;
    EXPECT_EQ(f.bodyBox.left == 1, keeps) << "move " << move << "'s body box";
  }
  for (int move : {17, 20, 22, 28, 29, 32, 33, 35}) {
    f.moveNumber = move;
    PellowDefineAttackVariant0(0);
    EXPECT_EQ(f.attackLeftFacingRight[0], kBoxNoneFar) << "move " << move << " has no attack box";
  }

  // Move 11 takes its push box from row 118, its hurt boxes from its own row 117.
  SetCell(117, 4, 7);
  SetCell(118, 4, 9);
  f.moveNumber = 11;
  PellowUpdateBodyBox(0);
  PellowUpdateHurtBoxes(0);
  EXPECT_EQ(f.bodyBox.left, pellowtest::kCentre + 9);
  EXPECT_EQ(f.hurtLeft[0], pellowtest::kCentre + 7);

  // A cell without a sprite: the body box keeps its value.
  SetCell(118, 4, kFrameEnd);
  PellowUpdateBodyBox(0);
  EXPECT_EQ(f.bodyBox.left, pellowtest::kCentre + 9);
}

TEST(PellowBoxes, TheThrownReactionStandingHasEveryEdgeAtMinus10000) {
  struct Case {
    int crouching;
    int reaction;
    int hurt;  // every hurt edge
    bool bodyNone;
  };
  const Case cases[] = {{0, 100, kBodyBoxNone, true}, {1, 100, kBoxNone, false}, {0, 50, kBoxNone, false},
                        {1, 50, kBoxNone, false}};
  for (const Case& c : cases) {
    pellowtest::SetUpPellows();
    FighterRecord& f = fighters[0];
    f.hitStun = 5;
    f.crouching = c.crouching;
    f.hitReaction = c.reaction;
    f.bodyBox = {1, 2, 3, 4};
    PellowUpdateHurtBoxes(0);
    PellowUpdateBodyBox(0);
    for (int b = 0; b < kHurtBoxCount; ++b) {
      EXPECT_EQ(f.hurtLeft[b], c.hurt);
      EXPECT_EQ(f.hurtBottom[b], c.hurt);
    }
    EXPECT_EQ(f.bodyBox.left, c.bodyNone ? kBodyBoxNone : 1) << "crouching " << c.crouching << ", " << c.reaction;
    EXPECT_EQ(f.bodyBox.bottom, c.bodyNone ? kBodyBoxNone : 4);
  }
}

// The sprite box b was placed from (facing right, no offsets).
int HurtSprite(int b) { return fighters[0].hurtLeft[b] - pellowtest::kCentre; }
int BodySprite() { return fighters[0].bodyBox.left - pellowtest::kCentre; }

TEST(PellowBoxes, BasicStatesTakeTheirRowsAndCorrectTheirClocks) {
  struct Case {
    const char* state;
    void (*set)(FighterRecord&);
    int sprite;  // what both the body box and hurt box 0 show
  };
  // Each row r shows sprite r at every column (row 9: 90 + column, row 42: 42 only at column 2).
  const Case cases[] = {
      {"stand", [](FighterRecord&) {}, 0},
      {"walk forward", [](FighterRecord& f) { f.walkDirection = 1; }, 1},
      {"walk back", [](FighterRecord& f) { f.walkDirection = -1; }, 2},
      {"crouch", [](FighterRecord& f) { f.crouchFrame = 2; }, 4},
      {"knock-down", [](FighterRecord& f) { f.knockdownTimer = 3; }, 7},
      {"hit-stun wins over the knock-down", [](FighterRecord& f) { f.knockdownTimer = 3; f.hitStun = 3; f.hitReaction = 1; }, 32},
      {"crouching reaction 7", [](FighterRecord& f) { f.hitStun = 3; f.crouching = 1; f.hitReaction = 7; }, 40},
      {"stagger", [](FighterRecord& f) { f.hitStun = 3; f.hitReaction = 30; }, 50},
      {"tumble at 3.0", [](FighterRecord& f) { f.hitStun = 3; f.airborne = 1; f.speedY = 3.0f; }, 91},
      {"tumble at 0.0", [](FighterRecord& f) { f.hitStun = 3; f.airborne = 1; f.speedY = 0.0f; }, 92},
      {"tumble at -3.0", [](FighterRecord& f) { f.hitStun = 3; f.airborne = 1; f.speedY = -3.0f; }, 93},
      {"tumble at 3.5", [](FighterRecord& f) { f.hitStun = 3; f.airborne = 1; f.speedY = 3.5f; }, 90},
      {"hit in the air", [](FighterRecord& f) { f.hitStun = 3; f.airborne = 1; f.airHitTimer = 2; }, 42},
      {"standing guard", [](FighterRecord& f) { f.guardState = 1; }, 5},
      {"crouching guard", [](FighterRecord& f) { f.guardState = 2; }, 6},
      {"parry over guard", [](FighterRecord& f) { f.guardState = 1; f.parryHoldTimer = 4; }, 17},
      {"crouching parry", [](FighterRecord& f) { f.crouching = 1; f.parryHoldTimer = 4; }, 18},
      {"air parry", [](FighterRecord& f) { f.airborne = 1; f.parryHoldTimer = 4; }, 19},
      {"forward dash jump", [](FighterRecord& f) { f.airborne = 1; f.walkDirection = 1; f.dashCounter = 1000; }, 16},
      {"back jump loop", [](FighterRecord& f) { f.airborne = 1; f.walkDirection = -1; f.landingDone = 1; }, 15},
  };
  for (const Case& c : cases) {
    pellowtest::SetUpPellows();
    for (int row = 0; row <= 51; ++row) {
      if (row != 9 && row != 42) FillRow(row, 0, 20, row);
    }
    for (int col = 0; col < 4; ++col) SetCell(9, col, 90 + col);
    SetCell(42, 2, 42);
    FighterRecord& f = fighters[0];
    f.animClock = 5;
    c.set(f);
    f.bodyBox = {-1, -1, -1, -1};
    PellowUpdateBodyBox(0);
    PellowUpdateHurtBoxes(0);
    EXPECT_EQ(BodySprite(), c.sprite) << c.state << ": body box";
    EXPECT_EQ(HurtSprite(0), c.sprite) << c.state << ": hurt box 0";
    EXPECT_EQ(HurtSprite(9), c.sprite) << c.state << ": hurt box 9";
  }
}

TEST(PellowBoxes, RowEndsRestartHoldOrSwitchRows) {
  pellowtest::SetUpPellows();
  FighterRecord& f = fighters[0];
  // Standing: the body box starts the row over at column 1, the hurt boxes at 0.
  FillRow(0, 0, 5, 20);
  SetCell(0, 1, 21);
  f.animClock = 6;
  PellowUpdateBodyBox(0);
  EXPECT_EQ(f.animClock, 1);
  EXPECT_EQ(BodySprite(), 21);
  f.animClock = 6;
  PellowUpdateHurtBoxes(0);
  EXPECT_EQ(f.animClock, 0);
  EXPECT_EQ(HurtSprite(0), 20);

  // Crouching past the row's end holds the last sprite; every box steps back while the cell is empty.
  FillRow(4, 0, 3, 30);
  f.crouchFrame = 5;
  PellowUpdateHurtBoxes(0);
  EXPECT_EQ(f.crouchFrame, 3) << "lowered before box 0 and again before box 1";
  EXPECT_EQ(HurtSprite(1), 30);
  EXPECT_EQ(fighters[0].hurtLeft[0], kBoxNone) << "box 0 read the empty cell at 4";

  // A take-off row at its last frame: box 0 still from it, the later boxes from the loop row.
  f.crouchFrame = 0;
  f.airborne = 1;
  f.walkDirection = 0;
  f.landingDone = 0;
  FillRow(8, 0, 3, 40);
  FillRow(11, 0, 9, 41);
  f.animClock = 3;
  PellowUpdateHurtBoxes(0);
  EXPECT_EQ(f.landingDone, 1);
  EXPECT_EQ(HurtSprite(0), 40);
  EXPECT_EQ(HurtSprite(1), 41);

  // The loop row restarts at 0 at its end mark.
  f.animClock = 10;
  PellowUpdateBodyBox(0);
  EXPECT_EQ(f.animClock, 0);
  EXPECT_EQ(BodySprite(), 41);
}

TEST(PellowBoxes, AnotherFighterIsLeftAlone) {
  pellowtest::SetUpPellows();
  FighterRecord& f = fighters[0];
  f.characterId = kCharacterTolvar;
  f.hurtLeft[0] = 5;
  f.bodyBox = {1, 2, 3, 4};
  PellowUpdateHurtBoxes(0);
  PellowUpdateBodyBox(0);
  EXPECT_EQ(f.hurtLeft[0], 5);
  EXPECT_EQ(f.bodyBox.left, 1);
}

}  // namespace
