// Mirrak's attack, body and hurt boxes on synthetic tables: the placement by offset mode and facing, the
// picture-width rule of move 11's push box, the tumble sprites and the states and moves without boxes.
#include <gtest/gtest.h>

#include "common/battle_images.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"
#include "tests/fighters/mirrak/mirrak_fixture.h"
#include "tests/support/pictures.h"

namespace {

using mirraktest::FillRow;
using mirraktest::SetBox;
using mirraktest::SetCell;

// Every filled cell in these tests names sprite 3, so the boxes set with SetBox on it are the ones
// the update functions read.
constexpr int kSprite = 3;

using Kind = testsupport::BoxKind;
using testsupport::Edges;

// Edges compare as {left, right, top, bottom}, the order the body-box checks below build them in.
Edges Place(Kind kind) { return testsupport::PlaceFirstBox(kMirrakRoles, kind); }

int BoxNumber(Kind kind) { return testsupport::StoredBoxNumber(kind); }

// Worked case: attack, move 5, offsets (5, −3), stored box 10,20,50,60. Facing 0 gives left
// 240+10+5=255, right 240+50+5=295, top 20−3=17 and bottom 60−3=57. Facing 1 mirrors about 240:
// left 240−50−5=185 and right 240−10−5=225.
TEST(MirrakBoxes, EachMovesOffsetModeInBothFacings) {
  struct Case {
    Kind kind;
    int move;
    int dx, dy;
    int left, top, right, bottom;  // the stored box
    // 0 faces right and 1 faces left, as the mirrored rows show.
    int facing;
    Edges placed;
  };
  // clang-format off
  const Case cases[] = {
      // x and y: the frame's offsets move the box, x mirrored with it
      {Kind::kAttack, 5, 5, -3, 10, 20, 50, 60, 0, {255, 295, 17, 57}},
      {Kind::kAttack, 5, 5, -3, 10, 20, 50, 60, 1, {185, 225, 17, 57}},
      // none: move 3 places as if its offsets were 0
      {Kind::kAttack, 3, 30, 12, 10, 20, 50, 60, 0, {250, 290, 20, 60}},
      {Kind::kHurt, 3, 30, 12, 10, 20, 50, 60, 1, {190, 230, 20, 60}},
      {Kind::kBody, 3, 30, 12, 10, 20, 50, 60, 0, {250, 290, 20, 60}},
      // x only
      {Kind::kAttack, 16, 10, -40, 20, 30, 90, 200, 0, {270, 340, 30, 200}},
      {Kind::kBody, 23, 10, 6, 20, 30, 90, 200, 1, {140, 210, 30, 200}},
      // hurt boxes: x, and y only facing left
      {Kind::kHurt, 16, 10, 6, 20, 30, 90, 200, 0, {270, 340, 30, 200}},
      {Kind::kHurt, 16, 10, 6, 20, 30, 90, 200, 1, {140, 210, 36, 206}},
      // hurt boxes: y only facing left, no x
      {Kind::kHurt, 11, 10, 6, 20, 30, 90, 200, 0, {260, 330, 30, 200}},
      {Kind::kHurt, 11, 10, 6, 20, 30, 90, 200, 1, {150, 220, 36, 206}},
      // move 11's attack boxes take neither offset, in either facing
      {Kind::kAttack, 11, 10, -7, 20, 210, 90, 300, 0, {260, 330, 210, 300}},
      {Kind::kAttack, 11, 10, -7, 20, 210, 90, 300, 1, {150, 220, 210, 300}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case starts from fresh tables, so one case's cells and boxes cannot reach the next.
    mirraktest::SetUpMirraks();
    const int row = MirrakMoveRow(c.move);
    // Columns 0-5 of the move's row all name the sprite, so only the offsets of column 2 set this
    // case apart.
    FillRow(row, 0, 5, kSprite);
    SetCell(row, 2, kSprite, c.dx, c.dy);
    SetBox(kSprite, BoxNumber(c.kind), c.left, c.top, c.right, c.bottom);
    FighterRecord& f = fighters[0];
    f.facing = c.facing;
    f.moveNumber = c.move;
    // Frame 2 reads column 2, the one cell that carries the case's offsets.
    f.moveFrame = 2;
    EXPECT_EQ(Place(c.kind), c.placed)
        << "kind " << static_cast<int>(c.kind) << ", move " << c.move << ", facing " << c.facing;
    // Facing 0 leaves the facing-left slot at kBoxNone, and facing 1 leaves the facing-right slot
    // at kBoxNoneFar.
    if (c.kind == Kind::kAttack) {
      // The pair of the other facing keeps its marker.
      EXPECT_EQ(c.facing == 0 ? f.attackLeftFacingLeft[0] : f.attackLeftFacingRight[0],
                c.facing == 0 ? kBoxNone : kBoxNoneFar);
    }
  }
}

// With a 300-wide picture the left edge lands at 360 minus the stored right: 360−90=270 here and
// 360−40=320 further on. The ordinary facing-left rule gives 240 minus the stored right.
TEST(MirrakBoxes, Move11FacingLeftPlacesItsPushBoxByThePicturesWidth) {
  mirraktest::SetUpMirraks();
  ResetDrawingKit();
  FillRow(117, 0, 5, kSprite);
  // Box 10 of the sprite is the one this push box is taken from.
  SetBox(kSprite, 10, 20, 30, 90, 200);
  FighterRecord& f = fighters[0];
  f.moveNumber = 11;
  f.moveFrame = 2;
  f.facing = 1;
  // A marker box, so a call that writes nothing is visible.
  f.bodyBox = {1, 2, 3, 4};
  MirrakUpdateBodyBox(0);
  EXPECT_EQ(f.bodyBox.left, 1) << "no picture has told a width yet: the box stays";

  // The picture is the only thing here that tells a width.
  fighterSprites[0][kSprite] = CreateTestImage(SolidPicture(300, 8, 0xff00ff00));
  ASSERT_GE(fighterSprites[0][kSprite], 0);
  MirrakUpdateBodyBox(0);
  EXPECT_EQ((Edges{f.bodyBox.left, f.bodyBox.right, f.bodyBox.top, f.bodyBox.bottom}),
            (Edges{270, 340, 30, 200}));

  // A frame without a picture keeps the width the last one told.
  fighterSprites[0][kSprite] = -1;
  // A new stored box, so the check below shows the box is still being placed, using the remembered
  // width.
  SetBox(kSprite, 10, 0, 30, 40, 200);
  MirrakUpdateBodyBox(0);
  EXPECT_EQ(f.bodyBox.left, 320);
  // The width is kept per player, so player two's slot stays 0.
  EXPECT_EQ(mirrakMove11ImageWidth[1], 0) << "the other player's width is its own";

  f.facing = 0;
  MirrakUpdateBodyBox(0);
  // Facing right the picture width plays no part: 240 + stored left 0 = 240.
  EXPECT_EQ(f.bodyBox.left, 240) << "facing right the ordinary mirror rule";
}

// The frame table is left empty here, yet the boxes come out, so the tumble sprite is picked from
// speedY alone. Above 3 gives 83, exactly 3 gives 84, 0 gives 85 and −3 gives 86.
TEST(MirrakBoxes, TheAirTumbleTakesItsSpriteBySpeedStraightFromTheBoxTable) {
  struct Case {
    float speedY;
    int sprite;
  };
  const Case cases[] = {{3.5f, 83}, {3.0f, 84}, {0.0f, 85}, {-3.0f, 86}};
  for (const Case& c : cases) {
    mirraktest::SetUpMirraks();
    FighterRecord& f = fighters[0];
    f.hitStun = 5;
    f.airborne = 1;
    f.airHitTimer = 0;
    f.speedY = c.speedY;
    MirrakUpdateBodyBox(0);
    MirrakUpdateHurtBoxes(0);
    // The telling box table: the left edge of box b of sprite s lies at 240 + s.
    EXPECT_EQ(f.bodyBox.left, 240 + c.sprite) << "speed " << c.speedY;
    EXPECT_EQ(f.hurtLeft[4], 240 + c.sprite) << "speed " << c.speedY;
    // The top edge reads 1000 plus the box number, so 1004 confirms box 4.
    EXPECT_EQ(f.hurtTop[4], 1004) << "speed " << c.speedY;
  }
}

// Each state reads its own row at a column taken from its own clock: animClock for standing and
// walking, crouchFrame when crouched, hitStun for ground hits and airHitTimer in the air. Both
// guards read column 0.
TEST(MirrakBoxes, BasicStatesHurtBoxesByTheirRowsAndOffsets) {
  struct Case {
    const char* what;
    void (*set)(FighterRecord&);
    int row;
    int column;
    bool x, y;  // which offsets move the box
  };
  // clang-format off
  const Case cases[] = {
      {"standing", [](FighterRecord& f) { f.animClock = 3; }, 0, 3, false, false},
      {"walking back", [](FighterRecord& f) { f.walkDirection = -1; f.animClock = 2; }, 2, 2, false, false},
      {"crouched", [](FighterRecord& f) { f.crouching = 1; f.crouchFrame = 4; }, 4, 4, true, true},
      {"standing guard", [](FighterRecord& f) { f.guardState = 1; f.animClock = 5; }, 5, 0, false, false},
      {"crouching guard", [](FighterRecord& f) { f.guardState = 2; f.animClock = 5; }, 6, 0, false, false},
      {"hit standing", [](FighterRecord& f) { f.hitStun = 4; f.hitReaction = 5; }, 38, 4, false, false},
      {"hit crouching", [](FighterRecord& f) { f.hitStun = 4; f.crouching = 1; f.hitReaction = 7; }, 40, 4, false, false},
      {"stagger crouching", [](FighterRecord& f) { f.hitStun = 4; f.crouching = 1; f.hitReaction = 30; }, 51, 4, true, true},
      {"hit in the air", [](FighterRecord& f) { f.hitStun = 4; f.airborne = 1; f.airHitTimer = 2; }, 42, 2, true, true},
      {"dash jump", [](FighterRecord& f) { f.airborne = 1; f.walkDirection = 1; f.dashCounter = 3; f.animClock = 1; }, 16, 1, false, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (int facing : {0, 1}) {
      mirraktest::SetUpMirraks();
      FillRow(c.row, 0, 8, kSprite);
      // Only the expected column names sprite 4, so reading any other column gives sprite 3 and
      // shifts the left edge by one.
      SetCell(c.row, c.column, kSprite + 1, 10, 6);
      FighterRecord& f = fighters[0];
      f.facing = facing;
      c.set(f);
      MirrakUpdateHurtBoxes(0);
      // The x offset is mirrored with the facing.
      const int dx = c.x ? (facing == 0 ? 10 : -10) : 0;
      // Box 2 of sprite 4 in the telling table: left 4, right 7, top 1002.
      const int left = facing == 0 ? 240 + 4 : 240 - 7;
      // Example: crouched facing left gives 240−7−10=223 for the left edge and 1002+6=1008 for the
      // top.
      EXPECT_EQ(f.hurtLeft[2], left + dx) << c.what << ", facing " << facing;
      EXPECT_EQ(f.hurtTop[2], 1002 + (c.y ? 6 : 0)) << c.what << ", facing " << facing;
    }
  }
}

// The take-off row ends at column 4, where animClock stands, so the loop begins partway through
// the hurt-box pass.
TEST(MirrakBoxes, AJumpsTakeOffGivesWayToItsLoopBoxByBox) {
  mirraktest::SetUpMirraks();
  // Sprites 5 and 6 tell the two rows apart through the left edge (240 + sprite).
  FillRow(8, 0, 4, 5);   // straight take-off: columns 0-4
  FillRow(11, 0, 2, 6);  // its loop: columns 0-2
  FighterRecord& f = fighters[0];
  f.airborne = 1;
  f.animClock = 4;
  MirrakUpdateHurtBoxes(0);
  EXPECT_EQ(f.landingDone, 1);
  EXPECT_EQ(f.hurtLeft[0], 240 + 5) << "the box that made the change still reads the take-off row";
  EXPECT_EQ(f.hurtLeft[1], 240 + 6) << "the next box reads the loop, started over at its column 0";
  EXPECT_EQ(f.animClock, 0);
}

// Every row is filled, so a −1000 edge comes from the state or move itself and not from an empty
// table.
TEST(MirrakBoxes, StatesAndMovesWithoutHurtBoxesLeaveEveryEdgeAtMinus1000) {
  // clang-format off
  const std::pair<const char*, void (*)(FighterRecord&)> cases[] = {
      {"parry pose", [](FighterRecord& f) { f.parryHoldTimer = 5; f.guardState = 1; }},
      {"knocked down", [](FighterRecord& f) { f.knockdownTimer = 30; }},
      {"thrown", [](FighterRecord& f) { f.hitStun = 4; f.hitReaction = 50; }},
      {"a caught throw's move 19", [](FighterRecord& f) { f.moveNumber = 19; f.moveFrame = 3; }},
      {"a move without a row's sprite", [](FighterRecord& f) { f.moveNumber = 7; f.moveFrame = 90; }},
  };
  // clang-format on
  for (const auto& [what, set] : cases) {
    mirraktest::SetUpMirraks();
    for (int row = 0; row < 170; ++row) FillRow(row, 0, 40, kSprite);
    FighterRecord& f = fighters[0];
    set(f);
    MirrakUpdateHurtBoxes(0);
    for (int b = 0; b < kHurtBoxCount; ++b) {
      EXPECT_EQ((Edges{f.hurtLeft[b], f.hurtRight[b], f.hurtTop[b], f.hurtBottom[b]}),
                (Edges{-1000, -1000, -1000, -1000}))
          << what << ", box " << b;
    }
  }
}

TEST(MirrakBoxes, ThePushBoxStaysOrGoesWhereNoRowGivesOne) {
  mirraktest::SetUpMirraks();
  for (int row = 0; row < 170; ++row) FillRow(row, 0, 40, kSprite);
  FighterRecord& f = fighters[0];
  // Moves 19, 22 and 15 write no push box, so the marker set before each call survives.
  for (int move : {19, 22, 15}) {
    f.moveNumber = move;
    f.moveFrame = 3;
    f.bodyBox = {1, 2, 3, 4};
    MirrakUpdateBodyBox(0);
    EXPECT_EQ(f.bodyBox.left, 1) << "move " << move << " keeps the box it had";
  }
  f.moveNumber = 0;
  f.moveFrame = 0;
  f.hitStun = 4;
  // Only this reaction drops the push box. Reaction 50 below also clears the hurt boxes, yet
  // leaves the push box in place.
  f.hitReaction = kMirrakThrownReaction;
  MirrakUpdateBodyBox(0);
  EXPECT_EQ(f.bodyBox.left, kBodyBoxNone) << "thrown standing, the fighters pass through each other";
  f.hitReaction = 50;
  f.bodyBox = {1, 2, 3, 4};
  MirrakUpdateBodyBox(0);
  EXPECT_EQ(f.bodyBox.left, 1);
}

// A record of another character is skipped by both update functions, so the 7s stay.
TEST(MirrakBoxes, AnotherFighterIsLeftAlone) {
  mirraktest::SetUpMirraks();
  FighterRecord& f = fighters[0];
  f.characterId = kCharacterPellow;
  f.hurtLeft[0] = 7;
  f.bodyBox.left = 7;
  MirrakUpdateHurtBoxes(0);
  MirrakUpdateBodyBox(0);
  EXPECT_EQ(f.hurtLeft[0], 7);
  EXPECT_EQ(f.bodyBox.left, 7);
}

}  // namespace
