// Tolvar's attack definitions: spot rows of both control variants, rows that depend on the opponent,
// and which fields a frame without values carries or resets.
#include <gtest/gtest.h>

#include "common/data_tables.h"
#include "fighters/tolvar/tolvar.h"

namespace {

// Fixture for the two attack-definition entry points: every check runs on fighter 0, and fighter 1
// is the opponent whose state some rows read.
class TolvarAttack : public ::testing::Test {
 protected:
  // Zeroes every fighter and player 0's frame and box tables, so a definition sees only what a
  // test sets; loops call it again to start each case from the same blank record.
  void SetUp() override {
    for (FighterRecord& f : fighters) f = {};
    fighters[0].spriteWidth = 288;
    fighters[1].spriteWidth = 288;
    ClearFrameTable(&frameTables[0]);
    ClearBoxTable(&boxTables[0]);
  }
  // Sets variant, move and frame on fighter 0, calls the definition for that variant and returns
  // fighters[0] itself, so a reference kept from here also sees later definitions.
  static FighterRecord& Define(int variant, int move, int frame) {
    FighterRecord& f = fighters[0];
    f.controlVariant = variant;
    f.moveNumber = move;
    f.moveFrame = frame;
    if (variant == 0) {
      TolvarDefineAttackVariant0(0);
    } else {
      TolvarDefineAttackVariant1(0);
    }
    return f;
  }
};

TEST_F(TolvarAttack, BlockStunSplitsAndTheVariantBoost) {
  struct Split {
    int move, frame, block0, block1;
    float damage0;
  };
  const Split cases[] = {
      {11, 5, 30, 20, 1.3f}, {12, 5, 20, 30, 1.8f}, {13, 6, 14, 12, 0.7f}, {15, 10, 14, 12, 0.8f},
      {28, 5, 14, 12, 1.5f}, {10, 5, 20, 20, 1.8f}, {7, 3, 16, 16, 1.5f},  {33, 3, 12, 12, 1.5f},
  };
  for (const Split& c : cases) {
    SetUp();
    // Copies are kept because the next SetUp zeroes fighters[0]; a reference would read the
    // variant 1 values twice.
    const FighterRecord v0 = Define(0, c.move, c.frame);
    SetUp();
    const FighterRecord v1 = Define(1, c.move, c.frame);
    EXPECT_EQ(v0.blockStunGiven, c.block0) << "move " << c.move;
    EXPECT_EQ(v1.blockStunGiven, c.block1) << "move " << c.move;
    EXPECT_FLOAT_EQ(v0.damageFactor, c.damage0) << "move " << c.move;
    // Variant 1 multiplies the damage factor by 1.2, so move 11's 1.3 becomes 1.56. Block stun is
    // a separate value per variant: move 11 gives 30 against 20, and move 12 gives 20 against 30.
    EXPECT_FLOAT_EQ(v1.damageFactor, c.damage0 * 1.2f) << "move " << c.move;
    // Hit stun, cancel frame and hit stop must not differ between the variants.
    EXPECT_EQ(v0.hitStunGiven, v1.hitStunGiven);
    EXPECT_EQ(v0.cancelFrame, v1.cancelFrame);
    EXPECT_EQ(v0.hitStopOnHit, v1.hitStopOnHit);
  }
}

TEST_F(TolvarAttack, ThrowsDependOnTheOpponentBeingDunmor) {
  struct ThrowCase {
    int move, opponent, reaction, stun, guardClass, afterHit, sideSwap;
  };
  // Against Dunmor both throws switch to reaction 6, stun 27, guard class 3 and after-hit move 43.
  // Against anyone else they give 100, 28, 0 and 19, and only move 50 swaps sides.
  const ThrowCase cases[] = {
      {18, kCharacterTolvar, 100, 28, 0, 19, 0}, {18, kCharacterDunmor, 6, 27, 3, 43, 0},
      {50, kCharacterPellow, 100, 28, 0, 19, 1}, {50, kCharacterDunmor, 6, 27, 3, 43, 1},
  };
  for (const ThrowCase& c : cases) {
    SetUp();
    fighters[1].characterId = c.opponent;
    const FighterRecord& f = Define(0, c.move, 3);
    EXPECT_EQ(f.throwBase, 1.0f);
    EXPECT_EQ(f.reactionGiven, c.reaction) << "move " << c.move << " against " << c.opponent;
    EXPECT_EQ(f.hitStunGiven, c.stun);
    EXPECT_EQ(f.guardClass, c.guardClass);
    EXPECT_EQ(f.afterHitMove, c.afterHit);
    EXPECT_EQ(f.throwSideSwap, c.sideSwap);
    EXPECT_EQ(f.hitStopOnHit, 16);
    EXPECT_EQ(f.hitSound, 1);
  }
}

TEST_F(TolvarAttack, RisingOpponentsGiveTheirOwnAirSpeed) {
  struct Rise {
    int move, frame;
    float opponentSpeedY;
    int air;
  };
  // A rising opponent's speed, truncated, becomes the air speed given: 12.5 gives 12 and 3.9 gives
  // 3. A still or falling opponent gets the row's own value, 6 at frame 10 and 20 at frame 30.
  const Rise cases[] = {{13, 10, 12.5f, 12}, {13, 10, -2.0f, 6}, {13, 10, 0.0f, 6},
                        {13, 30, 3.9f, 3},   {13, 30, -1.0f, 20}, {15, 15, 0.0f, 6}};
  for (const Rise& r : cases) {
    SetUp();
    fighters[1].speedY = r.opponentSpeedY;
    EXPECT_EQ(Define(0, r.move, r.frame).airHitSpeedGiven, r.air)
        << "move " << r.move << " frame " << r.frame << ", opponent at " << r.opponentSpeedY;
  }
}

TEST_F(TolvarAttack, CancelFrameOfTheBasicStateAndOfMove0) {
  // Frame 0 of move 0 gives -1, while frame 1 gives 9.
  EXPECT_EQ(Define(0, 0, 0).cancelFrame, -1) << "a request can start from rest";
  EXPECT_EQ(Define(0, 0, 1).cancelFrame, 9);
  EXPECT_EQ(Define(1, 0, 0).earlyCancel, 0);
  FighterRecord& f = Define(0, 0, 0);
  EXPECT_FLOAT_EQ(f.damageFactor, 0.3f) << "the basic state writes move 0's values";
  EXPECT_EQ(f.bigSparkGiven, 1);
}

TEST_F(TolvarAttack, ComboDamageCutOnlyOnAFreshCombo) {
  // There is no SetUp between the three definitions of a move, so each one reads the flag the
  // previous one left.
  for (int move : {2, 3}) {
    SetUp();
    // With two hits already counted the cut stays 0. It is set only when the opponent's combo
    // count is 0, and then it stays 1 whatever count follows.
    fighters[1].comboCount = 2;
    EXPECT_EQ(Define(0, move, 4).comboDamageCut, 0) << "move " << move;
    fighters[1].comboCount = 0;
    EXPECT_EQ(Define(0, move, 5).comboDamageCut, 1) << "move " << move;
    fighters[1].comboCount = 3;
    EXPECT_EQ(Define(0, move, 6).comboDamageCut, 1) << "the flag is not reset by the definition";
  }
  // This runs after the loop, so the flag still holds the 1 left by move 3.
  EXPECT_EQ(Define(0, 4, 4).comboDamageCut, 1) << "nor by another move";
}

TEST_F(TolvarAttack, FramesBetweenHitsCarryTheHitValuesAndResetTheRest) {
  for (int variant : {0, 1}) {
    SetUp();
    // Frames 2 to 11 are defined in order, as the battle step does, so frame 12 carries the values
    // the earlier hit frames wrote.
    for (int frame = 2; frame <= 11; ++frame) Define(variant, 13, frame);
    const FighterRecord& f = Define(variant, 13, 12);  // between the second and the third hit
    const float boost = variant == 1 ? 1.2f : 1.0f;
    // Variant 1 expects 0.6, not 0.72: the carried factor is already boosted.
    EXPECT_FLOAT_EQ(f.damageFactor, 0.5f * boost) << "carried, and not boosted again on a silent frame";
    EXPECT_EQ(f.hitStunGiven, 23);
    EXPECT_EQ(f.hitStopOnHit, 4);
    EXPECT_EQ(f.reactionGiven, 4);
    EXPECT_EQ(f.guardSound, 24) << "the move-wide row";
    EXPECT_EQ(f.guardDamage, 3);
    EXPECT_EQ(f.noTechGiven, 1);
    EXPECT_EQ(f.hitSound, 0) << "reset";
    EXPECT_EQ(f.sparkKind, 0) << "reset";
    EXPECT_EQ(f.airHitSpeedGiven, 0) << "reset";
    EXPECT_EQ(f.cancelFrame, -1) << "reset";
    // Frame 23 is a hit frame again and writes its own factor, 1.0 times the boost.
    const FighterRecord& next = Define(variant, 13, 23);
    EXPECT_FLOAT_EQ(next.damageFactor, 1.0f * boost);
    EXPECT_EQ(next.sparkKind, 2);
  }
}

TEST_F(TolvarAttack, MovesWithoutValuesKeepThePreviousFrames) {
  Define(0, 0, 0);
  // Move 1 writes no damage values of its own, so move 0's 0.3 stays. The hit sound and the big
  // spark are reset.
  FighterRecord& f = Define(0, 1, 2);
  EXPECT_FLOAT_EQ(f.damageFactor, 0.3f) << "move 1 hits with move 0's values";
  EXPECT_EQ(f.cancelFrame, 13);
  EXPECT_EQ(f.hitSound, 0);
  EXPECT_EQ(f.bigSparkGiven, 0);

  Define(0, 10, 4);
  Define(0, 24, 4);
  EXPECT_FLOAT_EQ(f.damageFactor, 1.8f) << "move 24 carries move 10's values";
  EXPECT_EQ(f.sparkKind, 0);
  EXPECT_EQ(f.counterWindow, 0);
}

TEST_F(TolvarAttack, OtherSpotRows) {
  // f is the record Define returns, so each check below reads what the latest definition above it
  // left. For example, noKo comes from move 28, and the parry hit stop and hit sound come from
  // move 29 at frame 171.
  FighterRecord& f = fighters[0];
  f.attackArmed = 1;
  Define(0, 20, 5);
  EXPECT_EQ(f.attackArmed, 0) << "the dash never connects";
  EXPECT_EQ(f.jumpCancelable, 1);
  f.attackArmed = 1;
  Define(0, 20, 12);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_EQ(f.jumpCancelable, 0) << "jump-cancelable below frame 12 only";

  EXPECT_EQ(Define(0, 9, 3).landingTimer, 8);
  EXPECT_EQ(Define(1, 12, 3).landingTimer, 12);
  EXPECT_EQ(Define(0, 28, 3).onHitMove, 29);
  EXPECT_EQ(f.noKo, 1);
  EXPECT_EQ(Define(0, 29, 171).noKo, 0);
  EXPECT_EQ(f.hitStopOnParry, 12);
  EXPECT_EQ(f.hitSound, 19);
  EXPECT_EQ(Define(0, 29, 174).hitSound, 20);
  EXPECT_EQ(Define(0, 33, 3).afterHitMove, 28);
  EXPECT_EQ(Define(0, 11, 3).earlyCancel, 1);
  EXPECT_EQ(Define(0, 38, 3).shakeGiven, 20);
  EXPECT_EQ(f.effectKindGiven, 2);
  EXPECT_EQ(Define(1, 36, 3).wallSplatGiven, 1);
  EXPECT_EQ(f.wallBounceSpeedGiven, 30);
  EXPECT_EQ(Define(0, 27, 3).afterImageTimer, 1);
  // Move 17 at frame 25 writes a cancel frame of 99.
  EXPECT_EQ(Define(0, 17, 25).cancelFrame, 99);
}

TEST_F(TolvarAttack, TolvarsAttacksNeverClash) {
  FighterRecord& f = fighters[0];
  f.clashable = 1;  // left by another character in an earlier fight
  Define(0, 14, 3);
  EXPECT_EQ(f.clashable, 0);
}

TEST_F(TolvarAttack, EachDefinitionServesItsOwnVariantAndFighter) {
  FighterRecord& f = fighters[0];
  // A variant 1 record handed to the variant 0 definition gets nothing written, so the damage
  // factor keeps SetUp's zero.
  f.controlVariant = 1;
  f.moveNumber = 10;
  f.moveFrame = 3;
  TolvarDefineAttackVariant0(0);
  EXPECT_EQ(f.damageFactor, 0.0f);
  f.characterId = kCharacterMirrak;
  // With another character id the variant 1 definition writes nothing either, so the cancel frame
  // stays at SetUp's 0 rather than -1.
  TolvarDefineAttackVariant1(0);
  EXPECT_EQ(f.damageFactor, 0.0f);
  EXPECT_EQ(f.cancelFrame, 0) << "not even the reset";
}

TEST_F(TolvarAttack, AMoveWhoseRowsNameNoAfterHitMoveContinuesAsItself) {
  // A jab's after-hit move is left in the record; the counted special and the blades write none.
  Define(0, 0, 3);
  // The jab frame must leave 0 here, so a later move that merely kept the old value would fail the
  // checks below.
  ASSERT_EQ(fighters[0].afterHitMove, 0);
  for (int move : {41, 14, 24}) {
    EXPECT_EQ(Define(0, move, 3).afterHitMove, move) << "move " << move << " never turns into the jab";
  }
  // Move 13 at frame 2, before its hit frames, already names itself.
  EXPECT_EQ(Define(0, 13, 2).afterHitMove, 13) << "before its first hit frames too";
  EXPECT_EQ(Define(0, 18, 3).afterHitMove, 19) << "a row's own after-hit move still stands";
}

}  // namespace
