// Tolvar's hurt and attack boxes against a synthetic box table in which every edge tells its sprite and
// box: box b of sprite s is stored as left s, right s + 1 + b, top 1000 + b, bottom 2000 + b.
#include <gtest/gtest.h>

#include <functional>

#include "combat/combat.h"
#include "common/data_tables.h"
#include "fighters/tolvar/tolvar.h"
#include "tests/support/fighter_fixture.h"

namespace {

// Half of the 288-pixel sprite width set in SetUp; placed x edges are measured from here.
constexpr int kCentre = 144;
constexpr int kNone = -1;  // expected: the boxes keep their markers

// Places fighter 0's hurt and attack boxes from the telling box table and reads back which sprite
// each came from, so a test only names the expected sprite.
class TolvarBoxes : public ::testing::Test {
 protected:
  // Rebuilt before every case: the telling table for player 0, an empty frame table and zeroed
  // fighters. Only the cells a test writes with SetCell exist.
  void SetUp() override {
    testsupport::FillTellingBoxTable(boxTables[0]);
    ClearFrameTable(&frameTables[0]);
    for (FighterRecord& f : fighters) f = {};
    fighters[0].spriteWidth = 288;
    fighters[0].spriteHeight = 320;
  }

  static void SetCell(int row, int column, int sprite, int dx = 0, int dy = 0) {
    // This is a flat index into the frame planes. A column past the row width lands in a following
    // row, which the move 36 test relies on.
    const int i = row * kFramesPerRow + column;
    frameTables[0].plane[kFramePlaneSprite][i] = sprite;
    frameTables[0].plane[kFramePlaneX][i] = dx;
    frameTables[0].plane[kFramePlaneY][i] = dy;
  }

  // The sprite hurt box b was placed from, or kNone while it holds the reset markers. Checks that every
  // edge agrees with that sprite, the box number and the offsets.
  static int HurtSprite(int b, int dx = 0, int dy = 0) {
    const FighterRecord& f = fighters[0];
    // The reset pattern is kBoxNoneFar on the left and kBoxNoneFarther on the right, and both y
    // edges must then be kBoxNoneFar.
    if (f.hurtLeft[b] == kBoxNoneFar && f.hurtRight[b] == kBoxNoneFarther) {
      EXPECT_EQ(f.hurtTop[b], kBoxNoneFar);
      EXPECT_EQ(f.hurtBottom[b], kBoxNoneFar);
      return kNone;
    }
    // Facing right, stored left edge s lands at 144 + s + dx. Facing left the box is mirrored, so
    // its right edge lands at 144 − s − dx. Example: sprite 7, box 2, facing left, no offset gives
    // right 137 and left 134.
    const int s = f.facing == 0 ? f.hurtLeft[b] - kCentre - dx : kCentre - f.hurtRight[b] - dx;
    // The width 1 + b proves the box number, and top and bottom prove the y offset dy.
    EXPECT_EQ(f.hurtRight[b] - f.hurtLeft[b], 1 + b) << "box " << b;
    EXPECT_EQ(f.hurtTop[b], 1000 + b + dy) << "box " << b;
    EXPECT_EQ(f.hurtBottom[b], 2000 + b + dy) << "box " << b;
    return s;
  }

  // Decodes attack box k the same way; it is box kFirstAttackBox + k of the sprite. Only the pair
  // for the current facing is read, and a top of kBoxNone means the box was not placed.
  static int AttackSprite(int k, int dx = 0, int dy = 0) {
    const FighterRecord& f = fighters[0];
    const int left = f.facing == 0 ? f.attackLeftFacingRight[k] : f.attackLeftFacingLeft[k];
    const int right = f.facing == 0 ? f.attackRightFacingRight[k] : f.attackRightFacingLeft[k];
    if (f.attackTop[k] == kBoxNone) return kNone;
    EXPECT_EQ(right - left, 1 + kFirstAttackBox + k) << "attack box " << k;
    EXPECT_EQ(f.attackTop[k], 1000 + kFirstAttackBox + k + dy);
    EXPECT_EQ(f.attackBottom[k], 2000 + kFirstAttackBox + k + dy);
    return f.facing == 0 ? left - kCentre - dx : kCentre - right - dx;
  }

  static void PlaceAttackBoxes() {
    // The reset comes first so a case that places nothing shows kNone, not the previous case's
    // boxes.
    ResetAttackBlock(0, fighters[0], kCharacterTolvar);
    TolvarUpdateMoveAttackBoxes(0);
  }
};

struct StateCase {
  const char* state;
  std::function<void(FighterRecord&)> set;
  int sprite;
};

TEST_F(TolvarBoxes, BasicStatesTakeTheirSprites) {
  const StateCase cases[] = {
      {"standing, clock 0", [](FighterRecord& f) { f.animClock = 0; }, 0},
      {"standing, clock 47", [](FighterRecord& f) { f.animClock = 47; }, 7},
      {"standing, clock 48", [](FighterRecord& f) { f.animClock = 48; }, 0},
      {"standing, clock 96", [](FighterRecord& f) { f.animClock = 96; }, 0},
      {"walking forward", [](FighterRecord& f) { f.walkDirection = 1; f.walkCounter = 13; }, 13},
      {"walking back", [](FighterRecord& f) { f.walkDirection = -1; f.walkCounter = 40; }, 17},
      {"odd walk direction", [](FighterRecord& f) { f.walkDirection = 2; }, kNone},
      {"crouched", [](FighterRecord& f) { f.crouchFrame = 4; }, 9},
      {"going down", [](FighterRecord& f) { f.crouchFrame = 2; }, 8},
      {"standing guard", [](FighterRecord& f) { f.guardState = 1; }, 58},
      {"crouching guard", [](FighterRecord& f) { f.guardState = 2; }, 60},
      {"parry pose over a guard", [](FighterRecord& f) { f.guardState = 1; f.parryHoldTimer = 3; }, 68},
      {"parry pose in the air", [](FighterRecord& f) { f.airborne = 1; f.parryHoldTimer = 3; }, 68},
      {"knocked down", [](FighterRecord& f) { f.knockdownTimer = 30; }, kNone},
      {"reaction 0, stun 3", [](FighterRecord& f) { f.hitStun = 3; }, 65},
      {"reaction 1, stun 16", [](FighterRecord& f) { f.hitStun = 16; f.hitReaction = 1; }, 0},
      {"reaction 1, stun 5", [](FighterRecord& f) { f.hitStun = 5; f.hitReaction = 1; }, 73},
      {"reaction 2, stun past its table", [](FighterRecord& f) { f.hitStun = 90; f.hitReaction = 2; }, 65},
      {"crouching reaction 3", [](FighterRecord& f) { f.hitStun = 10; f.hitReaction = 3; f.crouching = 1; }, 76},
      {"thrown", [](FighterRecord& f) { f.hitStun = 10; f.hitReaction = 50; }, kNone},
      {"rising fast", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = 4; f.animClock = 4; }, 157},
      {"at the top", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = 0; }, 159},
      {"falling", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = -3; }, 160},
      {"falling fast", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = -6; f.animClock = 4; }, 211},
  };
  // SetUp runs per case because the cases share fighter 0 and each changes different fields.
  for (const StateCase& c : cases) {
    SetUp();
    c.set(fighters[0]);
    TolvarUpdateHurtBoxes(0);
    // Every hurt box must name the same sprite. Clock 96 shows sprite 0, as 96 / 6 = 16 and 16 % 8
    // = 0.
    for (int b = 0; b < kHurtBoxCount; ++b) EXPECT_EQ(HurtSprite(b), c.sprite) << c.state << ", box " << b;
  }
}

TEST_F(TolvarBoxes, FrameRowReactionsAddTheirOffsets) {
  // Reaction 6 at hit stun 6 reads row 39, column 6. Its x offset 7 and y offset −5 must be
  // applied, mirrored, for both facings.
  SetCell(39, 6, 300, 7, -5);
  fighters[0].hitStun = 6;
  fighters[0].hitReaction = 6;
  for (int facing : {0, 1}) {
    fighters[0].facing = facing;
    TolvarUpdateHurtBoxes(0);
    EXPECT_EQ(HurtSprite(0, 7, -5), 300) << "facing " << facing;
  }
  SetCell(50, 6, 301, 7, -5);
  // Reaction 30 at the same stun reads row 50, column 6 but must ignore that cell's offsets.
  fighters[0].hitReaction = 30;
  TolvarUpdateHurtBoxes(0);
  EXPECT_EQ(HurtSprite(3), 301) << "the stagger takes no offsets";
}

TEST_F(TolvarBoxes, MirroringSwapsTheEdges) {
  BoxTable& boxes = boxTables[0];
  boxes.plane[kBoxPlaneLeft][0] = 10;  // sprite 0, box 0
  boxes.plane[kBoxPlaneRight][0] = 50;
  FighterRecord& f = fighters[0];
  TolvarUpdateHurtBoxes(0);
  // Facing right, the edges are 144 + 10 and 144 + 50.
  EXPECT_EQ(f.hurtLeft[0], 154);
  EXPECT_EQ(f.hurtRight[0], 194);
  f.facing = 1;
  TolvarUpdateHurtBoxes(0);
  // Facing left, the edges swap and mirror to 144 − 50 and 144 − 10; y is not mirrored.
  EXPECT_EQ(f.hurtLeft[0], 94);
  EXPECT_EQ(f.hurtRight[0], 134);
  EXPECT_EQ(f.hurtTop[0], 1000);
}

TEST_F(TolvarBoxes, JumpStartRowHandsOverToTheLoopRow) {
  FighterRecord& f = fighters[0];
  f.airborne = 1;
  // Start row 8 has four columns with y offsets 0 to −3, and loop row 11 has two columns with −10
  // and −11.
  for (int c = 0; c < 4; ++c) SetCell(8, c, 80 + c, 0, -c);
  for (int c = 0; c < 2; ++c) SetCell(11, c, 110 + c, 0, -10 - c);
  f.animClock = 2;
  // Clock 2 is still inside the start row: column 2, offset −2, and landingDone stays 0.
  TolvarUpdateHurtBoxes(0);
  EXPECT_EQ(f.landingDone, 0);
  EXPECT_EQ(HurtSprite(0, 0, -2), 82);
  f.animClock = 3;  // the start row ends after this column: this frame shows the loop row already
  TolvarUpdateHurtBoxes(0);
  EXPECT_EQ(f.landingDone, 1);
  EXPECT_EQ(f.animClock, 0) << "the loop row has no column 3, so it starts over";
  EXPECT_EQ(HurtSprite(0, 0, -10), 110);
  f.animClock = 1;
  TolvarUpdateHurtBoxes(0);
  EXPECT_EQ(HurtSprite(0, 0, -11), 111) << "the y offset only";

  SetUp();
  fighters[0].airborne = 1;
  fighters[0].walkDirection = 1;
  // Airborne, walking forward and with a dash counter set, the fighter starts from row 16 instead
  // of row 8.
  fighters[0].dashCounter = 1000;
  SetCell(16, 0, 160);
  SetCell(16, 1, 161);
  TolvarUpdateHurtBoxes(0);
  EXPECT_EQ(HurtSprite(0), 160) << "the dash jump's own start row";
}

TEST_F(TolvarBoxes, MovesTakeTheirSequencesAndRows) {
  FighterRecord& f = fighters[0];
  struct MoveCase {
    int move, frame, sprite;
  };
  // These sprites come from move sequences, not the empty frame table. Move 11 holds 132 over
  // frames 27 and 28, and move 31 shows 204.
  const MoveCase sequences[] = {{11, 27, 132}, {11, 28, 132}, {11, 29, 133}, {11, 30, 134},
                                {31, 10, 204}, {0, 11, 51},   {7, 40, 99}};  // past the end: the last
  for (const MoveCase& m : sequences) {
    // f is not reset between cases; each case sets both fields the lookup uses.
    f.moveNumber = m.move;
    f.moveFrame = m.frame;
    TolvarUpdateHurtBoxes(0);
    EXPECT_EQ(HurtSprite(9), m.sprite) << "move " << m.move << " frame " << m.frame;
  }

  SetCell(109, 3, 420, 12, -8);  // move 5 adds both offsets
  f.moveNumber = 5;
  f.moveFrame = 3;
  for (int facing : {0, 1}) {
    f.facing = facing;
    TolvarUpdateHurtBoxes(0);
    EXPECT_EQ(HurtSprite(4, 12, -8), 420) << "facing " << facing;
  }

  f.facing = 0;
  // Column 120 of row 167 is flat index 16820, the same cell as row 168, column 20. The next line
  // confirms this with 100 columns per row. The cell's offsets 5, 5 must not be applied.
  SetCell(167, 120, 421, 5, 5);  // move 36 frame 120 is row 168, column 20; no offsets
  EXPECT_EQ(frameTables[0].plane[kFramePlaneSprite][168 * 100 + 20], 421);
  f.moveNumber = 36;
  f.moveFrame = 120;
  TolvarUpdateHurtBoxes(0);
  EXPECT_EQ(HurtSprite(0), 421);
}

TEST_F(TolvarBoxes, MovesWithoutBoxesAndBadSpritesKeepTheMarkers) {
  FighterRecord& f = fighters[0];
  struct Bad {
    int move, frame, cell;
  };
  const Bad cases[] = {
      {29, 5, 10},     // a move without hurt boxes
      {45, 5, 10},
      {5, 4, kFrameEnd},  // a row that ends inside the move
      {5, 4, 500},        // a sprite the box table does not have
      {5, 4, -77},
  };
  for (const Bad& c : cases) {
    // Each case rewrites row 109, column 4, so only the move and that cell differ between cases.
    SetCell(109, 4, c.cell);
    f.moveNumber = c.move;
    f.moveFrame = c.frame;
    TolvarUpdateHurtBoxes(0);
    // SetUp zeroed the boxes, so kNone here means the update itself wrote the markers and then
    // placed nothing.
    for (int b = 0; b < kHurtBoxCount; ++b) EXPECT_EQ(HurtSprite(b), kNone) << "move " << c.move << ", cell " << c.cell;
  }
}

TEST_F(TolvarBoxes, OtherFightersKeepTheirBoxes) {
  FighterRecord& f = fighters[0];
  // With another character id the update must leave the record alone, shown by one edge kept at 5.
  f.characterId = kCharacterSennit;
  f.hurtLeft[0] = 5;
  TolvarUpdateHurtBoxes(0);
  EXPECT_EQ(f.hurtLeft[0], 5);
}

TEST_F(TolvarBoxes, AttackBoxesTakeTheCurrentFacingPairOnly) {
  FighterRecord& f = fighters[0];
  f.moveNumber = 2;
  f.moveFrame = 5;
  PlaceAttackBoxes();
  for (int k = 0; k < kAttackBoxCount; ++k) {
    EXPECT_EQ(AttackSprite(k), 53);
    // Facing right fills only the facing-right pair; the facing-left pair keeps the kBoxNone from
    // ResetAttackBlock.
    EXPECT_EQ(f.attackLeftFacingLeft[k], kBoxNone) << "the other facing's pair keeps its marker";
  }
  f.facing = 1;
  PlaceAttackBoxes();
  EXPECT_EQ(AttackSprite(8), 53);
  // After a facing-left placement the facing-right pair holds kBoxNoneFar, a different marker from
  // the facing-left pair's kBoxNone.
  EXPECT_EQ(f.attackLeftFacingRight[8], kBoxNoneFar);
  EXPECT_EQ(f.attackRightFacingRight[8], kBoxNoneFar);

  // Attack box 0 of sprite 53 becomes 20 to 80. Facing left gives 144 − 80 = 64 and 144 − 20 =
  // 124; facing right gives 164 and 224.
  boxTables[0].plane[kBoxPlaneLeft][53 * kBoxesPerSprite + kFirstAttackBox] = 20;
  boxTables[0].plane[kBoxPlaneRight][53 * kBoxesPerSprite + kFirstAttackBox] = 80;
  PlaceAttackBoxes();
  EXPECT_EQ(f.attackLeftFacingLeft[0], 64);
  EXPECT_EQ(f.attackRightFacingLeft[0], 124);
  f.facing = 0;
  PlaceAttackBoxes();
  EXPECT_EQ(f.attackLeftFacingRight[0], 164);
  EXPECT_EQ(f.attackRightFacingRight[0], 224);
}

TEST_F(TolvarBoxes, AttackBoxSources) {
  FighterRecord& f = fighters[0];
  // These three cells feed moves 11, 5 and 45; every other cell stays empty.
  SetCell(117, 4, 430);
  SetCell(109, 4, 431, -6, 9);
  SetCell(180, 20, 432);  // move 45 frame 120 reads on into row 180
  struct Source {
    int move, frame, sprite, dx, dy;
  };
  const Source cases[] = {
      {50, 13, 239, 0, 0},   // the throw's sequence
      {18, 13, 239, 0, 0},
      {11, 4, 430, 0, 0},    // row 117, not move 11's hurt-box sequence
      {5, 4, 431, -6, 9},
      {45, 120, 432, 0, 0},
      {0, 0, 49, 0, 0},      // at rest: sprite 49, armed by nothing
      {14, 5, kNone, 0, 0},  // no attack boxes
      {33, 5, kNone, 0, 0},
      {12, 4, kNone, 0, 0},  // its row holds no sprite there
  };
  // Both facings are checked for every case, and the reset in PlaceAttackBoxes keeps boxes from an
  // earlier case out of one that expects kNone.
  for (const Source& c : cases) {
    for (int facing : {0, 1}) {
      f.facing = facing;
      f.moveNumber = c.move;
      f.moveFrame = c.frame;
      PlaceAttackBoxes();
      for (int k = 0; k < kAttackBoxCount; ++k) {
        EXPECT_EQ(AttackSprite(k, c.dx, c.dy), c.sprite) << "move " << c.move << " frame " << c.frame << " facing " << facing;
      }
    }
  }
}

}  // namespace
