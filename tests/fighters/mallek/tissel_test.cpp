// The second figure: following the main figure inside its band, falling and landing, the motion of the
// called moves, their end, and the attack definition with its boxes.
#include <gtest/gtest.h>

#include "combat/combat.h"
#include "common/move_queue.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"
#include "tests/fighters/mallek/mallek_fixture.h"

namespace {

using mallektest::FillPartnerRow;
using mallektest::Sound;

// d is main posX minus second posX. Facing right, the band is 90 to 110. Below 90, including a
// figure ahead of the main one, it switches to move 2 and moves 2.5 left. Above 110 it switches to
// move 1 and moves 2.5 right. Exactly 100 gives move 0, and the rest of the band keeps 7. Facing
// left mirrors all of this on negative d.
TEST(TisselFollow, TheBandBehindTheMainFigureByFacing) {
  struct Case {
    int mainFacing;
    float d;  // main posX - second posX
    int expected;  // partner move after one update (from 7, a marker for "kept")
    float step;
  };
  // clang-format off
  const Case cases[] = {
    {0,   89, 2, -2.5f}, {0,   90, 7, 0}, {0,  100, 0, 0}, {0,  110, 7, 0}, {0,  111, 1, 2.5f},
    {0,  -50, 2, -2.5f},  // ahead of the main figure: back behind it
    {1,  -89, 1,  2.5f}, {1,  -90, 7, 0}, {1, -100, 0, 0}, {1, -110, 7, 0}, {1, -111, 2, -2.5f},
  };
  // clang-format on
  for (const Case& c : cases) {
    FighterRecord& f = mallektest::SetUpPair();
    FighterRecord& t = partnerFighters[0];
    f.facing = c.mainFacing;
    t.posX = f.posX - c.d;
    t.moveNumber = 7;  // as a landing leaves it: only the band's inside or outside replaces it
    // It starts facing away from the main figure, so the facing check shows the turn.
    t.facing = c.d > 0 ? 1 : 0;
    const float x = t.posX;
    TisselUpdate();
    EXPECT_EQ(t.moveNumber, c.expected) << "facing " << c.mainFacing << ", d " << c.d;
    EXPECT_FLOAT_EQ(t.posX, x + c.step) << "facing " << c.mainFacing << ", d " << c.d;
    EXPECT_EQ(t.facing, c.d > 0 ? 0 : 1) << "turned to the main figure";
    // animClock reads 1 after one update.
    EXPECT_EQ(t.animClock, 1);
  }
}

// With hitStopSelf 2 on the main figure, nothing of the second figure advances: frame, clock and
// position stay put. After that, a main fighter of another character still runs nothing. Back with
// kCharacterPair, one update advances the frame to 15, wraps the clock past 99 to 0, moves 5
// forward and rises 3 by speedY.
TEST(TisselFollow, TheMainFiguresHitStopHoldsTheSecondFigureWholeAndOnlyThePairRunsIt) {
  FighterRecord& f = mallektest::SetUpPair();
  FighterRecord& t = partnerFighters[0];
  FillPartnerRow(115, 0, 30, 4);
  t.moveNumber = 3;
  t.moveFrame = 14;
  t.animClock = 99;
  t.airborne = 1;
  t.speedY = 3;
  // A copy of the record, so positions can be compared after the updates.
  const FighterRecord before = t;
  f.hitStopSelf = 2;
  TisselUpdate();
  EXPECT_EQ(t.moveFrame, 14);
  EXPECT_EQ(t.animClock, 99);
  EXPECT_FLOAT_EQ(t.posX, before.posX);
  EXPECT_FLOAT_EQ(t.posY, before.posY);
  f.hitStopSelf = 0;
  f.characterId = kCharacterTolvar;  // another fighter's record of a second figure is never run
  TisselUpdate();
  EXPECT_EQ(t.moveFrame, 14);
  f.characterId = kCharacterPair;
  TisselUpdate();
  EXPECT_EQ(t.moveFrame, 15);
  EXPECT_EQ(t.animClock, 0) << "the clock starts over past 99";
  EXPECT_FLOAT_EQ(t.posX, before.posX + 5.0f);
  EXPECT_FLOAT_EQ(t.posY, before.posY - 3.0f);
}

// Starting 2 above the ground with speedY -3, one update lands the figure exactly on kGroundY -
// spriteHeight. It clears airborne and moveFrame but keeps move 9, plays sound 17 alone and leaves
// the queued request in slot 4.
TEST(TisselFollow, ALandingEndsTheMoveWithSoundSeventeenAndKeepsTheQueue) {
  FighterRecord& f = mallektest::SetUpPair();
  FighterRecord& t = partnerFighters[0];
  FillPartnerRow(123, 0, 40, 4);
  t.moveNumber = 9;
  t.moveFrame = 20;
  t.airborne = 1;
  t.posY = kGroundY - t.spriteHeight - 2;
  t.speedY = -3;
  moveRequestQueue[0][4] = 7;
  TisselUpdate();
  EXPECT_EQ(t.airborne, 0);
  EXPECT_FLOAT_EQ(t.posY, kGroundY - t.spriteHeight);
  EXPECT_EQ(t.moveFrame, 0);
  EXPECT_EQ(t.moveNumber, 9) << "the number stays until the next choice";
  EXPECT_EQ(testsupport::TakeSoundLog(), std::vector<std::string>{Sound(17)});
  EXPECT_EQ(moveRequestQueue[0][4], 7);
  (void)f;
}

// Move 5 at frame 7, having hit (attackArmed 0), turns into move 6 at frame 4 with speedY 26 and
// still moves 10 forward in that call. Frame 5 of move 6 stays put, and from frame 6 it moves 5
// backward.
TEST(TisselMotion, AJumpStrikeThatHitAtSevenBouncesOffAsSixFromFour) {
  FighterRecord& f = mallektest::SetUpPair();
  (void)f;
  FighterRecord& t = partnerFighters[0];
  FillPartnerRow(119, 0, 40, 4);
  t.facing = 0;
  t.moveNumber = 5;
  t.moveFrame = 7;
  t.airborne = 1;
  t.posY = 100;
  t.attackArmed = 0;  // the hit check took it at frame 7
  float x = t.posX;
  TisselMoveMotion(0);
  EXPECT_EQ(t.moveNumber, 6);
  EXPECT_EQ(t.moveFrame, 4);
  EXPECT_FLOAT_EQ(t.speedY, 26.0f);
  EXPECT_EQ(t.attackArmed, 0);
  EXPECT_FLOAT_EQ(t.posX, x + 10.0f) << "still forward in that call";
  x = t.posX;
  t.moveFrame = 5;
  TisselMoveMotion(0);
  EXPECT_FLOAT_EQ(t.posX, x);
  t.moveFrame = 6;
  TisselMoveMotion(0);
  EXPECT_FLOAT_EQ(t.posX, x - 5.0f) << "backward from frame 6";
}

// After the grab switches 7 into 8 at the contact frame, the opponent is thrown (airborne, speedY
// 25, noTech, knockdown 1). Contact at 4 is thrown on the third update, at 6 on the first, and at
// 7 never.
TEST(TisselMotion, AGrabThrowsTheOpponentUpOnlyIfItsTossReachesFrameSix) {
  struct Case {
    int contactFrame;
    int thrownOnUpdate;  // 0: never
  };
  const Case cases[] = {{4, 3}, {6, 1}, {7, 0}};
  for (const Case& c : cases) {
    mallektest::SetUpPair();
    FighterRecord& t = partnerFighters[0];
    FighterRecord& o = fighters[1];
    FillPartnerRow(125, 0, 20, 4);
    FillPartnerRow(126, 0, 12, 4);
    t.moveNumber = 8;  // the contact turned 7 into 8, keeping the frame
    t.moveFrame = c.contactFrame;
    int thrownOn = 0;
    // At most six updates, stopping at the first with the opponent in the air, so thrownOn is the
    // first such update.
    for (int update = 1; update <= 6 && thrownOn == 0; ++update) {
      TisselUpdate();
      if (o.airborne == 1) thrownOn = update;
    }
    EXPECT_EQ(thrownOn, c.thrownOnUpdate) << "contact at " << c.contactFrame;
    if (thrownOn != 0) {
      EXPECT_FLOAT_EQ(o.speedY, 25.0f);
      EXPECT_EQ(o.noTech, 1);
      EXPECT_EQ(o.knockdownTimer, 1);
    }
  }
}

// The second figure starts each case armed at the given frame. One motion call must keep the move
// number, leave attackArmed as listed (0 where the frame disarms) and move dx pixels while facing
// right.
TEST(TisselMotion, EachMoveArmsAndMovesOnItsFrames) {
  struct Case {
    int move;
    int frame;
    int armedAfter;  // attackArmed after the call, from 1 before it
    float dx;        // facing right
  };
  // clang-format off
  const Case cases[] = {
    { 3,  2, 1, 0}, { 3, 12, 1, 5}, { 3, 24, 1, 0},
    { 4,  5, 1, 0}, { 4,  6, 1, 15}, { 4, 17, 1, 15}, { 4, 18, 1, 0},
    {10,  1, 1, 10}, {10,  4, 1, 10}, {10,  5, 1, 0},
    {11,  2, 0, 0}, {11,  4, 1, 15},
    { 5,  2, 0, 0}, { 5,  5, 1, 10},
  };
  // clang-format on
  for (const Case& c : cases) {
    mallektest::SetUpPair();
    FighterRecord& t = partnerFighters[0];
    t.moveNumber = c.move;
    t.moveFrame = c.frame;
    t.attackArmed = 1;
    const float x = t.posX;
    TisselMoveMotion(0);
    EXPECT_EQ(t.moveNumber, c.move) << "move " << c.move << " frame " << c.frame;
    EXPECT_EQ(t.attackArmed, c.armedAfter) << "move " << c.move << " frame " << c.frame;
    EXPECT_FLOAT_EQ(t.posX, x + c.dx) << "move " << c.move << " frame " << c.frame;
  }
}

// Move 10's row is filled up to frame 5. At frame 4 the check only advances to 5 and leaves the
// queue. At frame 5 it ends the move, resetting frame, number, arming, clock, grabSnap and
// cancelDamageCut. The queue keeps slot 0 and sets slots 1 to kMoveQueueLength - 1 to kNoRequest.
TEST(TisselEndMove, TheRowsEndEndsTheMoveAndDropsTheQueuedRequests) {
  mallektest::SetUpPair();
  FighterRecord& t = partnerFighters[0];
  FillPartnerRow(124, 0, 5, 4);
  t.moveNumber = 10;
  t.moveFrame = 4;
  t.attackArmed = 1;
  t.animClock = 30;
  t.grabSnap = 1;
  t.cancelDamageCut = 1;
  for (int slot = 0; slot < kMoveQueueLength; ++slot) moveRequestQueue[0][slot] = 3;
  TisselEndMoveCheck(0);
  EXPECT_EQ(t.moveFrame, 5);
  EXPECT_EQ(moveRequestQueue[0][9], 3);
  TisselEndMoveCheck(0);
  EXPECT_EQ(t.moveFrame, 0);
  EXPECT_EQ(t.moveNumber, 0);
  EXPECT_EQ(t.attackArmed, 0);
  EXPECT_EQ(t.animClock, 0);
  EXPECT_EQ(t.grabSnap, 0);
  EXPECT_EQ(t.cancelDamageCut, 0);
  EXPECT_EQ(moveRequestQueue[0][0], 3);
  for (int slot = 1; slot < kMoveQueueLength; ++slot) EXPECT_EQ(moveRequestQueue[0][slot], kNoRequest);

  t.moveNumber = 40;  // a number without a row ends at its next check
  t.moveFrame = 3;
  TisselEndMoveCheck(0);
  EXPECT_EQ(t.moveFrame, 0);
}

// Each move's attack values are checked against its guard class, afterHitMove (7 leads to 8),
// damage, stuns and launch. Against a combo of 10, move 10's airTechLock drops from 32 to 14, and
// airborne move 9 at combo 3 gets 26. Every move also gets the fixed hit and guard sounds, parry
// stop 22, cancelFrame -1, and gravityReduction reset to 0.
TEST(TisselAttack, TheValuesOfEachMoveAndTheClosingRules) {
  struct Case {
    int move;
    int combo;
    bool airborne;
    int guardClass, afterHitMove, hitStun, blockStun, launch, launcher, noTech, airTechLock, knockback;
    float damage;
  };
  // clang-format off
  const Case cases[] = {
    { 3,  0, false, 0,  3, 15, 12,  0, 0, 0, 32, 4, 1.1f},
    {10,  0, false, 1, 10, 20, 18, 15, 0, 1, 32, 4, 1.2f},
    {10, 10, false, 1, 10, 20, 18, 15, 0, 1, 14, 4, 1.2f},
    { 9,  3, true,  2,  9, 15, 12,  0, 1, 0, 26, 5, 1.1f},
    { 7,  0, false, 4,  8, 15, 12,  0, 0, 0, 32, 4, 0.1f},
    {11,  0, false, 4, 11, 15, 12,  0, 0, 0, 32, 4, 1.3f},
  };
  // clang-format on
  for (const Case& c : cases) {
    mallektest::SetUpPair();
    FighterRecord& t = partnerFighters[0];
    fighters[1].comboCount = c.combo;
    t.moveNumber = c.move;
    t.moveFrame = 3;
    t.airborne = c.airborne ? 1 : 0;
    // Seeded to -0.2 so the reset to 0 shows.
    t.gravityReduction = -0.2f;
    TisselDefineAttack(0);
    EXPECT_EQ(t.guardClass, c.guardClass) << "move " << c.move;
    EXPECT_EQ(t.afterHitMove, c.afterHitMove) << "move " << c.move;
    EXPECT_FLOAT_EQ(t.damageFactor, c.damage) << "move " << c.move;
    EXPECT_EQ(t.hitStunGiven, c.hitStun) << "move " << c.move;
    EXPECT_EQ(t.blockStunGiven, c.blockStun) << "move " << c.move;
    EXPECT_EQ(t.launchSpeedGiven, c.launch) << "move " << c.move;
    EXPECT_EQ(t.launcherGiven, c.launcher) << "move " << c.move;
    EXPECT_EQ(t.noTechGiven, c.noTech) << "move " << c.move;
    EXPECT_EQ(t.airTechLockGiven, c.airTechLock) << "move " << c.move;
    EXPECT_EQ(t.knockbackGiven, c.knockback) << "move " << c.move;
    EXPECT_EQ(t.hitSound, 18);
    EXPECT_EQ(t.guardSound, 21);
    EXPECT_EQ(t.bigSparkGiven, 1);
    EXPECT_EQ(t.guardDamage, 1);
    EXPECT_EQ(t.hitStopOnParry, 22);
    EXPECT_EQ(t.cancelFrame, -1);
    EXPECT_FLOAT_EQ(t.gravityReduction, 0.0f);
  }
}

// Cell 3 of the move's row holds sprite 40 with offsets 6 and -8. Facing right, box 0 spans 240 +
// 40 + 6 = 286 to 240 + 52 + 6 = 298, and the facing-left left edge stays kBoxNone. Facing left,
// it is mirrored around 240 to 182..194. Moves 6, 8 and 0 write no box and reset bigSparkGiven.
TEST(TisselAttack, BoxesFollowTheFrameAndItsFacingOnlyInTheAttackingMoves) {
  struct Case {
    int move, facing;
    bool boxes;
  };
  const Case cases[] = {{4, 0, true}, {4, 1, true}, {6, 0, false}, {8, 1, false}, {0, 0, false}};
  for (const Case& c : cases) {
    mallektest::SetUpPair();
    FighterRecord& t = partnerFighters[0];
    const int row = TisselMoveRow(c.move);
    mallektest::SetPartnerCell(row, 3, 40, 6, -8);
    t.moveNumber = c.move;
    t.moveFrame = 3;
    t.facing = c.facing;
    // Set to 1 beforehand so the reset to 0 for the moves without boxes shows.
    t.bigSparkGiven = 1;
    TisselDefineAttack(0);
    // Box 11 + 0 of sprite 40 is stored as left 40, right 52, top 1011, bottom 2011.
    if (!c.boxes) {
      EXPECT_EQ(t.attackTop[0], kBoxNone) << "move " << c.move;
      EXPECT_EQ(t.attackLeftFacingRight[0], kBoxNoneFar);
      EXPECT_EQ(t.bigSparkGiven, 0) << "reset, nothing written over it";
      continue;
    }
    EXPECT_EQ(t.attackTop[0], 1011 - 8);
    EXPECT_EQ(t.attackBottom[0], 2011 - 8);
    if (c.facing == 0) {
      EXPECT_EQ(t.attackLeftFacingRight[0], 240 + 40 + 6);
      EXPECT_EQ(t.attackRightFacingRight[0], 240 + 52 + 6);
      EXPECT_EQ(t.attackLeftFacingLeft[0], kBoxNone);
    } else {
      EXPECT_EQ(t.attackLeftFacingLeft[0], 240 - 52 - 6);
      EXPECT_EQ(t.attackRightFacingLeft[0], 240 - 40 - 6);
      EXPECT_EQ(t.attackLeftFacingRight[0], kBoxNoneFar);
    }
  }
}

}  // namespace
