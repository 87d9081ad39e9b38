// Dunmor's attack, body and hurt boxes on synthetic tables: the placement by state and facing with the
// offsets each state adds, the fall sprites, and the states and moves without boxes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fighters/common/boxes.h"
#include "fighters/dunmor/dunmor.h"
#include "tests/fighters/dunmor/dunmor_fixture.h"

namespace {

using dunmortest::FillRow;
using dunmortest::SetBox;
using dunmortest::SetCell;
using testsupport::Edges;
using Kind = testsupport::BoxKind;

// The sprite that every synthetic cell points at; its box entries are set per test.
constexpr int kSprite = 7;
// All four edges are kBoxNone, the mark left where no box is placed.
constexpr Edges kNoBox = {kBoxNone, kBoxNone, kBoxNone, kBoxNone};

// Player one shows kSprite, with offsets dx 10 and dy -20, at the cell its state or move reads.
struct StateCase {
  const char* what;
  std::function<void(FighterRecord&)> set;
  int row, column;
};

// Each state reads its own cell, with the column taken from its clock: crouch frame 3 reads row 4
// column 3, knock-down timer 5 reads row 7 column 5, move 7 frame 2 reads row 110, standing reads
// row 0 and a landed jump reads row 11.
const StateCase kCrouch = {"crouch", [](FighterRecord& f) { f.crouchFrame = 3; }, 4, 3};
const StateCase kKnockdown = {"knock-down", [](FighterRecord& f) { f.knockdownTimer = 5; }, 7, 5};
const StateCase kMove7 = {"move 7", [](FighterRecord& f) { f.moveNumber = 7; f.moveFrame = 2; }, 110, 2};
const StateCase kStand = {"stand", [](FighterRecord& f) { f.animClock = 3; }, 0, 3};
const StateCase kJump = {"jump",
                         [](FighterRecord& f) {
                           f.airborne = 1;
                           f.landingDone = 1;
                           f.animClock = 3;
                         },
                         11, 3};

TEST(DunmorBoxes, EachStatesOffsetsInBothFacings) {
  // Worked through the crouch body box: x -40..60 plus dx 10 around a centre of 320 gives
  // 290..390, mirrored facing left to 320 - 60 - 10 = 250 up to 350. Its y 100..480 plus dy -20
  // gives 80..460. Standing and jumping bodies keep 280..380 and 100..480, and a jump's hurt box
  // moves only in y.
  struct Case {
    Kind kind;
    const StateCase& state;
    int facing;
    Edges placed;
  };
  // clang-format off
  const Case cases[] = {
      // body box -40/60/100/480: the crouch, the knock-down and moves follow both offsets, x mirrored
      {Kind::kBody, kCrouch, 0, {290, 390, 80, 460}},   {Kind::kBody, kCrouch, 1, {250, 350, 80, 460}},
      {Kind::kBody, kKnockdown, 0, {290, 390, 80, 460}}, {Kind::kBody, kMove7, 1, {250, 350, 80, 460}},
      {Kind::kBody, kStand, 0, {280, 380, 100, 480}},   {Kind::kBody, kJump, 1, {260, 360, 100, 480}},
      // hurt box -30/50/100/300: both offsets crouched and in moves, y only in a jump, none standing
      {Kind::kHurt, kCrouch, 0, {300, 380, 80, 280}},   {Kind::kHurt, kCrouch, 1, {260, 340, 80, 280}},
      {Kind::kHurt, kJump, 0, {290, 370, 80, 280}},     {Kind::kHurt, kJump, 1, {270, 350, 80, 280}},
      {Kind::kHurt, kStand, 0, {290, 370, 100, 300}},   {Kind::kHurt, kMove7, 1, {260, 340, 80, 280}},
      {Kind::kHurt, kKnockdown, 0, kNoBox},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A fresh set-up for each case, so no cell or box entry from an earlier case remains.
    dunmortest::SetUpDunmors();
    SetCell(c.state.row, c.state.column, kSprite, 10, -20);
    if (c.kind == Kind::kBody) {
      // Only the kind of box under test is given an entry for kSprite.
      SetBox(kSprite, kBodyBoxIndex, -40, 100, 60, 480);
    } else {
      SetBox(kSprite, kFirstHurtBox, -30, 100, 50, 300);
    }
    FighterRecord& f = fighters[0];
    f.facing = c.facing;
    c.state.set(f);
    EXPECT_EQ(testsupport::PlaceFirstBox(kDunmorRoles, c.kind), c.placed)
        << (c.kind == Kind::kBody ? "body, " : "hurt, ") << c.state.what << ", facing " << c.facing;
  }
}

TEST(DunmorBoxes, AttackBoxesFollowBothOffsetsOfTheMovesRow) {
  // With x 40..160 and dx 12, facing right gives 320 + 40 + 12 = 372 up to 492, and facing left
  // gives 320 - 160 - 12 = 148 up to 268. dy 0 leaves y at 100..180. Moves 18 and 22 give the far
  // mark in x, and moves 20 and 23 give no box.
  struct Case {
    int move, facing;
    Edges placed;
  };
  // clang-format off
  const Case cases[] = {
      {7, 0, {372, 492, 100, 180}}, {7, 1, {148, 268, 100, 180}},
      {17, 0, {372, 492, 100, 180}}, {24, 0, {372, 492, 100, 180}},  // the throws share row 125
      {13, 1, {148, 268, 100, 180}}, {30, 1, {148, 268, 100, 180}},  // the guard cancel shows 13's row
      {18, 0, {kBoxNoneFar, kBoxNoneFar, kBoxNone, kBoxNone}}, {20, 1, kNoBox}, {22, 0, {kBoxNoneFar, kBoxNoneFar, kBoxNone, kBoxNone}},
      {23, 1, kNoBox},
  };
  // clang-format on
  for (const Case& c : cases) {
    dunmortest::SetUpDunmors();
    // The rows the table's moves read, each given the sprite at column 2 to match moveFrame 2.
    for (int row : {110, 125, 150, 126, 154, 157, 160}) SetCell(row, 2, kSprite, 12, 0);
    SetBox(kSprite, kFirstAttackBox, 40, 100, 160, 180);
    FighterRecord& f = fighters[0];
    f.facing = c.facing;
    f.moveNumber = c.move;
    f.moveFrame = 2;
    EXPECT_EQ(testsupport::PlaceFirstBox(kDunmorRoles, Kind::kAttack), c.placed)
        << "move " << c.move << ", facing " << c.facing;
  }
}

TEST(DunmorBoxes, MovesAndStatesWithoutBoxesPushAndTakeNothing) {
  struct Case {
    std::string what;
    std::function<void(FighterRecord&)> set;
    bool bodyBox;
    bool hurtBoxes;
  };
  auto move = [](int m) { return [m](FighterRecord& f) { f.moveNumber = m; f.moveFrame = 3; }; };
  // clang-format off
  const Case cases[] = {
      {"move 18", move(18), false, false}, {"move 20", move(20), false, false},
      {"move 22", move(22), false, false}, {"move 30", move(30), false, false},
      {"move 23", move(23), true, false},  {"move 13", move(13), true, true},
      {"a move frame without a sprite", [](FighterRecord& f) { f.moveNumber = 7; f.moveFrame = 60; }, false, false},
      {"knocked down", [](FighterRecord& f) { f.knockdownTimer = 30; }, true, false},
      {"parry pose over a guard", [](FighterRecord& f) { f.parryHoldTimer = 3; f.guardState = 1; }, true, false},
      {"thrown crouching", [](FighterRecord& f) { f.hitStun = 4; f.crouching = 1; f.hitReaction = 100; }, false, false},
      {"reaction 50", [](FighterRecord& f) { f.hitStun = 4; f.hitReaction = 50; }, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    dunmortest::SetUpDunmors();
    // Every cell of rows 0 to 169, columns 0 to 39, shows the sprite, so a missing box comes from
    // the state or move. Move 7 frame 60 reads past the filled columns.
    for (int row = 0; row < 170; ++row) FillRow(row, 0, 40, kSprite);
    FighterRecord& f = fighters[0];
    // Preset edges, so a case expecting no body box fails unless the update writes kNoBox over
    // them.
    f.bodyBox = {1, 2, 3, 4};
    c.set(f);
    DunmorUpdateBodyBox(0);
    DunmorUpdateHurtBoxes(0);
    const Edges body = {f.bodyBox.left, f.bodyBox.right, f.bodyBox.top, f.bodyBox.bottom};
    EXPECT_EQ(body == kNoBox, !c.bodyBox) << c.what << ": body box " << body;
    // Every hurt slot up to kHurtBoxCount must agree with the case: all placed, or none.
    for (int b = 0; b < kHurtBoxCount; ++b) {
      const Edges hurt = {f.hurtLeft[b], f.hurtRight[b], f.hurtTop[b], f.hurtBottom[b]};
      EXPECT_EQ(hurt == kNoBox, !c.hurtBoxes) << c.what << ", box " << b << ": " << hurt;
    }
  }
}

TEST(DunmorBoxes, ThrownStandingAFighterPushesNothingButKeepsNoHurtBoxMark) {
  dunmortest::SetUpDunmors();
  FighterRecord& f = fighters[0];
  f.hitStun = 4;
  // A standing throw reaction marks the body box with kBodyBoxNone, a mark distinct from kBoxNone,
  // and leaves hurt slot 3 at kNoBox.
  f.hitReaction = kThrownReaction;
  DunmorUpdateBodyBox(0);
  DunmorUpdateHurtBoxes(0);
  EXPECT_EQ((Edges{f.bodyBox.left, f.bodyBox.right, f.bodyBox.top, f.bodyBox.bottom}),
            (Edges{kBodyBoxNone, kBodyBoxNone, kBodyBoxNone, kBodyBoxNone}));
  EXPECT_EQ((Edges{f.hurtLeft[3], f.hurtRight[3], f.hurtTop[3], f.hurtBottom[3]}), kNoBox);
}

TEST(DunmorBoxes, FallingAfterAHitShowsThreeSpritesSplitAtPlusAndMinusOne) {
  struct Case {
    float speedY;
    int sprite;
  };
  // Above 1 the fall shows sprite 58, from 1 down to above -1 it shows 59, and from -1 downward it
  // shows 60.
  const Case cases[] = {{1.5f, 58}, {1.0f, 59}, {0.0f, 59}, {-0.5f, 59}, {-1.0f, 60}, {-4.0f, 60}};
  for (const Case& c : cases) {
    dunmortest::SetUpDunmors();
    FighterRecord& f = fighters[0];
    f.hitStun = 5;
    f.airborne = 1;
    f.speedY = c.speedY;
    DunmorUpdateBodyBox(0);
    DunmorUpdateHurtBoxes(0);
    // The telling box table: the left edge of box b of sprite s lies at 320 + s.
    EXPECT_EQ(f.bodyBox.left, 320 + c.sprite) << "speed " << c.speedY;
    EXPECT_EQ(f.hurtLeft[4], 320 + c.sprite) << "speed " << c.speedY;
  }
}

TEST(DunmorBoxes, TheParryPoseAndTheGuardsShowTheirRowsFirstFrame) {
  dunmortest::SetUpDunmors();
  // Only column 0 of rows 17 and 6 holds a different sprite. The box's left edge therefore shows
  // that column 0 was read, even though the clock is 2 or 5.
  FillRow(17, 0, 3, kSprite);
  SetCell(17, 0, kSprite + 1);
  FillRow(6, 0, 9, kSprite);
  SetCell(6, 0, kSprite + 2);
  FighterRecord& f = fighters[0];
  f.parryHoldTimer = 3;
  f.animClock = 2;
  DunmorUpdateBodyBox(0);
  EXPECT_EQ(f.bodyBox.left, 320 + kSprite + 1) << "the standing parry pose at column 0";
  f.parryHoldTimer = 0;
  f.guardState = 2;
  f.animClock = 5;
  DunmorUpdateHurtBoxes(0);
  EXPECT_EQ(f.hurtLeft[1], 320 + kSprite + 2) << "the crouching guard's hurt boxes at column 0";
}

TEST(DunmorBoxes, AnotherFighterIsNotEvenCleared) {
  dunmortest::SetUpDunmors();
  FighterRecord& f = fighters[0];
  f.characterId = kCharacterMirrak;
  f.bodyBox = {1, 2, 3, 4};
  f.hurtLeft[0] = 5;
  // With characterId set to another fighter, the preset body edge 1 and hurt edge 5 survive both
  // updates.
  DunmorUpdateBodyBox(0);
  DunmorUpdateHurtBoxes(0);
  EXPECT_EQ(f.bodyBox.left, 1);
  EXPECT_EQ(f.hurtLeft[0], 5);
}

}  // namespace
