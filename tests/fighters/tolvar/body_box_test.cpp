/*
 * Checks how TolvarUpdateBodyBox picks a sprite from fighter 0's state and places that sprite's
 * body box around x 144, mirrored by facing and shifted by a frame-row offset where the row uses
 * one. FreshTolvar rebuilds player 0's frame and box tables and fighter 0 before each check. Every
 * sprite then carries a body box whose edges encode its number, and the record's box is preset to
 * {1, 2, 3, 4} so an untouched box can be recognised. SetCell writes only the frame cells a test
 * needs, and BoxOf computes the expected box for a sprite without offsets. Together they let each
 * case name just a state setter and a sprite number.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/tolvar/tolvar.h"

namespace {

// Box 10 of sprite n: left -n, right n / 2, top n, bottom 2 n, so every sprite's box names it.
void SetBody(int sprite, int left, int top, int right, int bottom) {
  // This is the flat index of the sprite's body box in the box planes. SetBody takes left, top,
  // right, bottom, while BodyBox braces use left, right, top, bottom.
  const int cell = sprite * kBoxesPerSprite + kBodyBoxIndex;
  boxTables[0].plane[kBoxPlaneLeft][cell] = left;
  boxTables[0].plane[kBoxPlaneTop][cell] = top;
  boxTables[0].plane[kBoxPlaneRight][cell] = right;
  boxTables[0].plane[kBoxPlaneBottom][cell] = bottom;
}

void SetCell(int row, int column, int sprite, int dx = 0, int dy = 0) {
  const int cell = row * kFramesPerRow + column;
  frameTables[0].plane[kFramePlaneSprite][cell] = sprite;
  frameTables[0].plane[kFramePlaneX][cell] = dx;
  frameTables[0].plane[kFramePlaneY][cell] = dy;
}

// Rebuilt for every case; a case that expects no change must still find the preset {1, 2, 3, 4}.
FighterRecord& FreshTolvar() {
  ClearFrameTable(&frameTables[0]);
  ClearBoxTable(&boxTables[0]);
  for (int s = 0; s < kSpriteCount; ++s) SetBody(s, -s, s, s / 2, 2 * s);
  FighterRecord& f = fighters[0];
  f = {};
  f.characterId = kCharacterTolvar;
  f.spriteWidth = 288;
  f.spriteHeight = 320;
  f.bodyBox = {1, 2, 3, 4};
  return f;
}

// The box FreshTolvar's table gives for sprite s facing right without offsets.
BodyBox BoxOf(int s) { return {144 - s, 144 + s / 2, s, 2 * s}; }

void ExpectBox(const BodyBox& b, const BodyBox& want, const char* what) {
  EXPECT_EQ(b.left, want.left) << what;
  EXPECT_EQ(b.right, want.right) << what;
  EXPECT_EQ(b.top, want.top) << what;
  EXPECT_EQ(b.bottom, want.bottom) << what;
}

}  // namespace

TEST(TolvarBodyBox, PlacementMirrorsByFacing) {
  FighterRecord& f = FreshTolvar();
  SetBody(0, -40, 100, 30, 300);
  TolvarUpdateBodyBox(0);
  // Facing right adds the stored x edges to 144: 144 − 40 = 104 and 144 + 30 = 174.
  ExpectBox(f.bodyBox, {104, 174, 100, 300}, "facing right");
  f.facing = 1;
  TolvarUpdateBodyBox(0);
  // Facing left mirrors and swaps the x edges: 144 − 30 = 114 and 144 + 40 = 184.
  ExpectBox(f.bodyBox, {114, 184, 100, 300}, "facing left");

  // A move row with offsets mirrors its x offset with the box; a plain row ignores them.
  SetBody(9, -50, 80, 20, 290);
  // Move 5 at frame 4 reads row 109, column 4: sprite 9 with x offset 10 and y offset −6.
  SetCell(109, 4, 9, 10, -6);
  f.moveNumber = 5;
  f.moveFrame = 4;
  TolvarUpdateBodyBox(0);
  // Facing left the x offset is subtracted after mirroring: 144 − 20 − 10 = 114 and 144 + 50 − 10
  // = 184. y becomes 80 − 6 and 290 − 6.
  ExpectBox(f.bodyBox, {114, 184, 74, 284}, "move 5 facing left");
  f.facing = 0;
  TolvarUpdateBodyBox(0);
  // Facing right the x offset is added: 144 − 50 + 10 = 104.
  ExpectBox(f.bodyBox, {104, 174, 74, 284}, "move 5 facing right");
  SetCell(112, 4, 9, 10, -6);
  f.moveNumber = 8;
  TolvarUpdateBodyBox(0);
  // Move 8's row 112 holds the same cell, yet the box is plain sprite 9: 144 − 50 = 94 and 144 +
  // 20 = 164.
  ExpectBox(f.bodyBox, {94, 164, 80, 290}, "move 8 without offsets");
}

TEST(TolvarBodyBox, SpriteChosenByState) {
  struct Case {
    const char* what;
    std::function<void(FighterRecord&)> set;
    int sprite;  // expected sprite; -1: the box stays as it was
  };
  // Standing at clock 47 shows sprite 7 and at clock 48 sprite 0, matching (clock / 6) % 8.
  const Case cases[] = {
      {"standing, clock 47", [](FighterRecord& f) { f.animClock = 47; }, 7},
      {"standing, clock 48", [](FighterRecord& f) { f.animClock = 48; }, 0},
      {"walking forward 40", [](FighterRecord& f) { f.walkDirection = 1; f.walkCounter = 40; }, 11},
      {"walking forward 30", [](FighterRecord& f) { f.walkDirection = 1; f.walkCounter = 30; }, 16},
      {"walking back 7", [](FighterRecord& f) { f.walkDirection = -1; f.walkCounter = 7; }, 18},
      {"crouch going down", [](FighterRecord& f) { f.crouchFrame = 2; }, 8},
      {"crouch past 4", [](FighterRecord& f) { f.crouchFrame = 7; }, 9},
      {"walk direction 2", [](FighterRecord& f) { f.walkDirection = 2; }, -1},
      {"knock-down 60", [](FighterRecord& f) { f.knockdownTimer = 60; }, 166},
      {"knock-down 65", [](FighterRecord& f) { f.knockdownTimer = 65; }, 167},
      {"knock-down 13", [](FighterRecord& f) { f.knockdownTimer = 13; }, 165},
      {"hit-stun before knock-down",
       [](FighterRecord& f) { f.knockdownTimer = 5; f.hitStun = 2; f.hitReaction = 0; }, 65},
      {"standing reaction 4 at 10", [](FighterRecord& f) { f.hitStun = 10; f.hitReaction = 4; }, 66},
      {"standing reaction 1 at 20", [](FighterRecord& f) { f.hitStun = 20; f.hitReaction = 1; }, 0},
      {"standing reaction 0 past its end", [](FighterRecord& f) { f.hitStun = 30; f.hitReaction = 0; }, 65},
      {"standing reaction 6", [](FighterRecord& f) { f.hitStun = 9; f.hitReaction = 6; }, 39},
      {"crouching reaction 7",
       [](FighterRecord& f) { f.hitStun = 9; f.hitReaction = 7; f.crouching = 1; }, 40},
      {"crouching reaction 5 at 5",
       [](FighterRecord& f) { f.hitStun = 5; f.hitReaction = 5; f.crouching = 1; }, 76},
      {"crouching reaction 100",
       [](FighterRecord& f) { f.hitStun = 5; f.hitReaction = 100; f.crouching = 1; }, -1},
      {"tumble at 0.0", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = 0.0f; }, 159},
      {"tumble at -3.0", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = -3.0f; }, 160},
      {"tumble at -6.0, odd clock",
       [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = -6.0f; f.animClock = 4; }, 211},
      {"parry over guard", [](FighterRecord& f) { f.parryHoldTimer = 2; f.guardState = 2; }, 68},
      {"crouching guard", [](FighterRecord& f) { f.guardState = 2; }, 60},
      {"guard state 3", [](FighterRecord& f) { f.guardState = 3; }, -1},
      {"move 0 uses its own sequence", [](FighterRecord& f) { f.moveNumber = 0; f.moveFrame = 9; }, 51},
      {"move 11 past its sequence", [](FighterRecord& f) { f.moveNumber = 11; f.moveFrame = 29; }, 131},
      {"move 31 uses move 14's", [](FighterRecord& f) { f.moveNumber = 31; f.moveFrame = 9; }, 204},
      {"move 19 keeps the box", [](FighterRecord& f) { f.moveNumber = 19; f.moveFrame = 5; }, -1},
      {"move 36 at frame 120",
       [](FighterRecord& f) { f.moveNumber = 36; f.moveFrame = 120; }, 33},
      {"move 70", [](FighterRecord& f) { f.moveNumber = 70; f.moveFrame = 2; }, -1},
  };
  // Each case starts fresh. The three cells give sprites for the reaction rows 39 and 40 and for
  // move 36 at frame 120; every other row is empty.
  for (const Case& c : cases) {
    FighterRecord& f = FreshTolvar();
    SetCell(39, 0, 39);
    SetCell(40, 0, 40);
    SetCell(168, 20, 33);
    c.set(f);
    TolvarUpdateBodyBox(0);
    // A sprite of −1 means the state picks no sprite, so the preset box must be untouched.
    ExpectBox(f.bodyBox, c.sprite < 0 ? BodyBox{1, 2, 3, 4} : BoxOf(c.sprite), c.what);
  }
}

TEST(TolvarBodyBox, StateChangesAndNoBox) {
  FighterRecord& f = FreshTolvar();
  // A crouch frame past 4 is clamped back to 4 by the update.
  f.crouchFrame = 7;
  TolvarUpdateBodyBox(0);
  EXPECT_EQ(f.crouchFrame, 4);

  f = FreshTolvar();
  f.hitStun = 5;
  f.hitReaction = 100;
  TolvarUpdateBodyBox(0);
  // Reaction 100 writes kBodyBoxNone to all four edges instead of keeping the old box.
  ExpectBox(f.bodyBox, {kBodyBoxNone, kBodyBoxNone, kBodyBoxNone, kBodyBoxNone}, "thrown, standing");

  // A neutral jump: the opening row plays once, the box still from it on its last frame, then the loop.
  f = FreshTolvar();
  f.airborne = 1;
  SetCell(8, 0, 30, 0, -20);
  SetCell(8, 1, 31, 0, -20);
  SetCell(11, 0, 40, 0, 5);
  SetCell(11, 1, 41, 0, 5);
  f.animClock = 1;
  // Column 1 is the opening row's last. landingDone is set, but this frame still uses sprite 31,
  // 20 higher.
  TolvarUpdateBodyBox(0);
  EXPECT_EQ(f.landingDone, 1);
  ExpectBox(f.bodyBox, {144 - 31, 144 + 15, 31 - 20, 62 - 20}, "last frame of the opening row");
  f.animClock = 2;
  // Clock 2 runs past the opening row into the loop row, which has no column 2. The clock restarts
  // at 0, and sprite 40 is used with y offset 5.
  TolvarUpdateBodyBox(0);
  EXPECT_EQ(f.animClock, 0) << "the loop row starts over";
  ExpectBox(f.bodyBox, {144 - 40, 144 + 20, 45, 85}, "loop row with its y offset");

  // Another character is left alone.
  f = FreshTolvar();
  f.characterId = 3;
  TolvarUpdateBodyBox(0);
  // For character id 3 the update leaves the preset box as it is.
  ExpectBox(f.bodyBox, {1, 2, 3, 4}, "not tolvar");
}
