// Garvin's body box, hurt boxes and move attack boxes on synthetic tables, in both forms.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/fighters/garvin/garvin_fixture.h"

namespace {

using namespace garvintest;

using testsupport::BoxKind;
using testsupport::Edges;

// Attack boxes at the markers the attack definitions reset them to, then the move's.
Edges PlaceFirstAttackBox() {
  // Every attack slot is reset first: facing-right edges to kBoxNoneFar, the other edges to
  // kBoxNone. Any slot still holding its marker after the update was not placed by the move.
  FighterRecord& f = fighters[0];
  for (int b = 0; b < kAttackBoxCount; ++b) {
    f.attackLeftFacingRight[b] = f.attackRightFacingRight[b] = kBoxNoneFar;
    f.attackLeftFacingLeft[b] = f.attackRightFacingLeft[b] = f.attackTop[b] = f.attackBottom[b] = kBoxNone;
  }
  GarvinUpdateMoveAttackBoxes(0);
  // Slot 0 is read from the pair for the current facing. Facing 0 reads the FacingRight arrays;
  // any other facing reads the FacingLeft arrays. Top and bottom are shared by both facings.
  return f.facing == 0 ? Edges{f.attackLeftFacingRight[0], f.attackRightFacingRight[0], f.attackTop[0],
                               f.attackBottom[0]}
                       : Edges{f.attackLeftFacingLeft[0], f.attackRightFacingLeft[0], f.attackTop[0],
                               f.attackBottom[0]};
}

Edges PlaceFirst(BoxKind kind) {
  // Attack boxes go through the local marker-resetting helper. Body and hurt boxes use the shared
  // support routine with Garvin's roles.
  return kind == BoxKind::kAttack ? PlaceFirstAttackBox() : testsupport::PlaceFirstBox(kGarvinRoles, kind);
}

TEST(GarvinBoxes, BoxesAreMirroredAboutTheSpriteCentreWithTheFrameOffset) {
  struct Case {
    BoxKind kind;
    int facing;
    Edges placed;
  };
  // Worked numbers for box 60..180 wide and 120..200 high, with frame offset (10, -5). Facing
  // right it lands at 310..430, which is 60 + 10 plus a fixed 240. Facing left it mirrors to 240 -
  // 190 = 50 through 240 - 70 = 170. Top and bottom take the -5 in both facings.
  const Case cases[] = {
      {BoxKind::kAttack, 0, {310, 430, 115, 195}}, {BoxKind::kAttack, 1, {50, 170, 115, 195}},
      {BoxKind::kBody, 0, {310, 430, 115, 195}},   {BoxKind::kHurt, 1, {50, 170, 115, 195}},
  };
  constexpr int kSprite = 60;
  for (const Case& c : cases) {
    SetUpGarvins();
    // Move 7 reads row 110 in either form, so frame 3 finds sprite 60 with its offsets at column
    // 3.
    SetBox(kSprite, testsupport::StoredBoxNumber(c.kind), 60, 120, 180, 200);
    SetCell(110, 3, kSprite, 10, -5);
    FighterRecord& f = fighters[0];
    f.facing = c.facing;
    f.moveNumber = 7;
    f.moveFrame = 3;
    EXPECT_EQ(PlaceFirst(c.kind), c.placed) << "kind " << static_cast<int>(c.kind) << ", facing " << c.facing;
    // Only the current facing's pair may be written. The left edge of the other pair must keep the
    // marker it was reset to.
    if (c.kind == BoxKind::kAttack) {
      EXPECT_EQ(c.facing == 0 ? f.attackLeftFacingLeft[0] : f.attackLeftFacingRight[0],
                c.facing == 0 ? kBoxNone : kBoxNoneFar)
          << "the other facing's pair keeps its marker";
    }
  }
}

// The sprite a placed box (facing right, no offset) was taken from, by the telling box table; -1: none.
int SpriteOf(BoxKind kind) {
  const Edges e = PlaceFirst(kind);
  // A left edge of 1 means the body box kept the {1, 2, 3, 4} sentinel set by the callers. The two
  // markers mean no attack box was placed.
  if (e.left == kBoxNone || e.left == kBoxNoneFar || e.left == 1) return -1;  // 1: the body box kept
  return e.left - kCentre;
}

TEST(GarvinBoxes, EachMoveReadsTheRowOfItsFormForEachKindOfBox) {
  struct Case {
    int move;
    int form;
    int attackRow;  // -1: no box of that kind
    int bodyRow;
    int hurtRow;
  };
  // In the second form some moves read a row 300 higher (0 to 400, 3 to 407). Others keep the
  // first form's row (7 to 110, 18 to 125). Move 35 mixes the two: its attack box stays on 155
  // while body and hurt boxes move to 455.
  const Case cases[] = {
      {0, 0, 100, 100, 100},  {0, 1, 400, 400, 400},  {3, 1, 407, 407, 407},  {6, 1, 404, 404, 404},
      {7, 1, 110, 110, 110},  {35, 0, 155, 155, 155}, {35, 1, 155, 455, 455},  // the projectile's own departure
      {20, 1, -1, 120, 120},  {21, 0, -1, 121, 121},  {18, 1, 125, 125, 125}, {19, 0, -1, -1, -1},
      {42, 0, 166, 166, -1},  {43, 1, 123, -1, -1},   {44, 0, 154, -1, -1},   {50, 1, 180, 180, 180},
      {26, 0, -1, -1, -1},    {52, 0, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SetUpGarvins();
    // With frame 4 each move lands on column 4, so the sprite found names the row it came from.
    for (int row = 100; row < 500; ++row) SetCell(row, 4, row);  // every row tells itself
    FighterRecord& f = fighters[0];
    f.topSuperUsed = c.form;
    f.moveNumber = c.move;
    f.moveFrame = 4;
    f.bodyBox = {1, 2, 3, 4};
    const std::string at = "move " + std::to_string(c.move) + ", form " + std::to_string(c.form);
    EXPECT_EQ(SpriteOf(BoxKind::kAttack), c.attackRow) << at;
    EXPECT_EQ(SpriteOf(BoxKind::kBody), c.bodyRow) << at;
    EXPECT_EQ(SpriteOf(BoxKind::kHurt), c.hurtRow) << at;
    // Checking only slot 0 would miss stale hurt boxes, so every hurt box must be emptied.
    if (c.hurtRow < 0) {
      for (int b = 0; b < kHurtBoxCount; ++b) EXPECT_EQ(f.hurtBottom[b], kBoxNone) << at << ", box " << b;
    }
  }

  // A second-form row shorter than the first form's shows nothing: no body box, no hurt box.
  SetUpGarvins();
  // Row 455 stays empty here, so move 35's second-form body and hurt reads find no sprite.
  SetCell(155, 4, 155);
  fighters[0].topSuperUsed = 1;
  fighters[0].moveNumber = 35;
  fighters[0].moveFrame = 4;
  fighters[0].bodyBox = {1, 2, 3, 4};
  EXPECT_EQ(SpriteOf(BoxKind::kBody), -1);
  EXPECT_EQ(SpriteOf(BoxKind::kHurt), -1);
}

TEST(GarvinBoxes, TheBasicStatesReadTheRowsOfTheForm) {
  struct State {
    const char* name;
    int form;
    std::function<void(FighterRecord&)> set;
    int row;  // the row both boxes are read from
  };
  // Each second-form row is 300 past its first-form row, as the two crouching stagger entries show
  // (51 and 351). Each lambda sets only the fields its state needs on a fresh record.
  const State states[] = {
      {"standing", 1, [](FighterRecord& f) { f.animClock = 2; }, 300},
      {"crouching", 1, [](FighterRecord& f) { f.crouchFrame = 2; }, 304},
      {"knocked down", 1, [](FighterRecord& f) { f.knockdownTimer = 2; }, 307},
      {"standing hit 0", 1, [](FighterRecord& f) { f.hitStun = 2; }, 330},
      {"crouching stagger", 0, [](FighterRecord& f) { f.hitStun = 2, f.crouching = 1, f.hitReaction = 30; }, 51},
      {"crouching stagger", 1, [](FighterRecord& f) { f.hitStun = 2, f.crouching = 1, f.hitReaction = 30; }, 351},
      {"air parry", 1, [](FighterRecord& f) { f.airborne = 1, f.parryHoldTimer = 2; }, 319},
      {"tumble", 1, [](FighterRecord& f) { f.airborne = 1, f.hitStun = 2, f.speedY = 0.0f; }, 309},
      {"back jump's loop", 1, [](FighterRecord& f) { f.airborne = 1, f.walkDirection = -1, f.landingDone = 1; }, 315},
      {"walking forward", 0, [](FighterRecord& f) { f.walkDirection = 1, f.animClock = 2; }, 1},
  };
  for (const State& s : states) {
    SetUpGarvins();
    // FillRow covers columns 0 to 5 inclusive with the row's own number, so any column a state
    // picks reads back its row.
    for (int row = 0; row < 400; ++row) FillRow(row, 0, 5, row);
    FighterRecord& f = fighters[0];
    f.topSuperUsed = s.form;
    s.set(f);
    const std::string at = std::string(s.name) + ", form " + std::to_string(s.form);
    EXPECT_EQ(SpriteOf(BoxKind::kBody), s.row) << at;
    EXPECT_EQ(SpriteOf(BoxKind::kHurt), s.row) << at;
  }
}

TEST(GarvinBoxes, TheBodyBoxRestartsTheStandingRowAt1AndTheHurtBoxesThenAt0) {
  struct Stand {
    int lastColumn;  // the standing row shows sprites up to here
    int clock;
    int bodySprite;  // -1: the body box kept
    int hurtSprite;
    int clockAfter;
  };
  // Clock 5 passes the last column 4, so the body box restarts at frame 1 and the clock is left at
  // 1. With only column 0 filled, frame 1 is empty: the body box keeps its sentinel and the hurt
  // boxes wrap to frame 0.
  const Stand cases[] = {
      {4, 5, 1, 1, 1},   // past the end: the body box restarts at 1, the hurt boxes read it there
      {0, 1, -1, 0, 0},  // frame 1 empty as well: the body box shows nothing, the hurt boxes wrap to 0
      {4, 0, 0, 0, 0},   // frame 0 only when the clock comes in at 0
  };
  for (const Stand& c : cases) {
    SetUpGarvins();
    for (int col = 0; col <= c.lastColumn; ++col) SetCell(0, col, col);
    FighterRecord& f = fighters[0];
    f.animClock = c.clock;
    f.bodyBox = {1, 2, 3, 4};
    // The body box update runs before the hurt boxes, and the hurt boxes read the clock it left.
    // The cases' expected clocks and hurt sprites depend on this order.
    GarvinUpdateBodyBox(0);
    EXPECT_EQ(f.bodyBox.left == 1 ? -1 : f.bodyBox.left - kCentre, c.bodySprite) << "clock " << c.clock;
    GarvinUpdateHurtBoxes(0);
    EXPECT_EQ(f.hurtLeft[0] - kCentre, c.hurtSprite) << "clock " << c.clock;
    EXPECT_EQ(f.animClock, c.clockAfter) << "clock " << c.clock;
  }
}

TEST(GarvinBoxes, StandingInTheThrownReactionGarvinHasNoBoxesAndAnotherFighterIsLeftAlone) {
  SetUpGarvins();
  for (int row = 0; row < 60; ++row) FillRow(row, 0, 20, row);
  FighterRecord& f = fighters[0];
  // Hit stun with reaction 100 is the thrown reaction; both kinds of box are set to kBodyBoxNone.
  f.hitStun = 5;
  f.hitReaction = 100;
  GarvinUpdateBodyBox(0);
  GarvinUpdateHurtBoxes(0);
  EXPECT_EQ(f.bodyBox.left, kBodyBoxNone);
  for (int b = 0; b < kHurtBoxCount; ++b) EXPECT_EQ(f.hurtTop[b], kBodyBoxNone) << "box " << b;

  SetUpGarvins();
  FillRow(0, 0, 20, 7);
  // For a record that is not Garvin, both updates must leave the body box, hurt box and clock
  // exactly as they were set.
  fighters[0].characterId = kCharacterOstrel;
  fighters[0].bodyBox = {1, 2, 3, 4};
  fighters[0].hurtLeft[0] = 5;
  fighters[0].animClock = 30;
  GarvinUpdateBodyBox(0);
  GarvinUpdateHurtBoxes(0);
  EXPECT_EQ(fighters[0].bodyBox.left, 1);
  EXPECT_EQ(fighters[0].hurtLeft[0], 5);
  EXPECT_EQ(fighters[0].animClock, 30);
}

}  // namespace
