// Mallek's attack definition: each move's values, the values a move without a definition keeps from the
// one before, the dashes' rules, and the closing rules as mallek applies them.
#include <gtest/gtest.h>

#include <string>

#include "fighters/mallek/mallek.h"
#include "tests/fighters/mallek/mallek_fixture.h"

namespace {

// Runs the attack definition for player 0 at that move and frame and returns its record. Calls on
// one setup build on each other's writes.
const FighterRecord& DefineAt(int move, int frame) {
  return testsupport::RunAttackDefinition(kMallekRoles, 0, move, frame);
}

TEST(MallekAttack, EachMovesValues) {
  struct Case {
    int move, frame;
    float damage;
    int guardClass, reaction, hitSound, cancelFrame, counterWindow, blockStun, launchSpeed, noTech,
        jumpCancel;
  };
  // clang-format off
  const Case cases[] = {
      { 0, 0, 0.5f, 0, 0, 1, -1, 0, 12, 0, 0, 0},  // at rest: the reset's cancel frame
      { 0, 1, 0.5f, 0, 0, 1,  9, 0, 12, 0, 0, 0},
      { 4, 3, 0.6f, 1, 1, 1,  7, 0, 12, 0, 0, 1},
      { 9, 3, 1.2f, 1, 3, 2, 20, 20, 16, 0, 0, 1},
      {11, 3, 1.8f, 0, 4, 3, 13, 20, 14, 0, 0, 0},
      {12, 3, 1.5f, 0, 4, 3, 13, 24, 8, 0, 0, 1},
      {31, 3, 1.3f, 0, 5, 2, 12, 23, 20, 0, 0, 1},
      {32, 3, 1.5f, 0, 4, 2, 12, 23, 20, 10, 1, 1},
      {36, 7, 1.8f, 0, 0, 18, 30, 0, 12, 15, 1, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A fresh setup per case, so values left by the previous case cannot match by accident.
    mallektest::SetUpMalleks();
    const FighterRecord& f = DefineAt(c.move, c.frame);
    const std::string what = "move " + std::to_string(c.move) + " frame " + std::to_string(c.frame);
    EXPECT_EQ(f.damageFactor, c.damage) << what;
    EXPECT_EQ(f.guardClass, c.guardClass) << what;
    EXPECT_EQ(f.reactionGiven, c.reaction) << what;
    EXPECT_EQ(f.hitSound, c.hitSound) << what;
    EXPECT_EQ(f.cancelFrame, c.cancelFrame) << what;
    EXPECT_EQ(f.counterWindow, c.counterWindow) << what;
    EXPECT_EQ(f.blockStunGiven, c.blockStun) << what;
    EXPECT_EQ(f.launchSpeedGiven, c.launchSpeed) << what;
    EXPECT_EQ(f.noTechGiven, c.noTech) << what;
    EXPECT_EQ(f.jumpCancelable, c.jumpCancel) << what;
    // Parry hit stop, the after-hit move (the move itself) and clashable are the same for every
    // listed move.
    EXPECT_EQ(f.hitStopOnParry, 22) << what;
    EXPECT_EQ(f.afterHitMove, c.move) << what;
    EXPECT_EQ(f.clashable, 0) << what;
  }
}

TEST(MallekAttack, MovesWithoutADefinitionKeepWhatTheMoveBeforeWrote) {
  mallektest::SetUpMalleks();
  // Move 10 writes first, so the moves without a definition show which of its values survive the
  // reset: damage, reaction and guard sound stay, while hit sound, spark, cancel frame and guard
  // damage reset.
  DefineAt(10, 5);
  for (int move : {33, 34, 35, 22, 38}) {
    const FighterRecord& f = DefineAt(move, 4);
    const std::string what = "move " + std::to_string(move) + " after move 10";
    EXPECT_FLOAT_EQ(f.damageFactor, 1.8f) << what;
    EXPECT_EQ(f.reactionGiven, 4) << what;
    EXPECT_EQ(f.guardSound, 24) << what;
    EXPECT_EQ(f.hitSound, 0) << what << ": the reset's";
    EXPECT_EQ(f.sparkKind, 0) << what;
    EXPECT_EQ(f.cancelFrame, -1) << what;
    EXPECT_EQ(f.guardDamage, 0) << what;
    EXPECT_EQ(f.afterHitMove, move) << what << ": a contact continues the move itself";
  }
}

TEST(MallekAttack, TheDashesRules) {
  mallektest::SetUpMalleks();
  FighterRecord& f = fighters[0];
  // Armed beforehand, so the forward dash's self-disarm at frame 11 is seen.
  f.attackArmed = 1;
  DefineAt(20, 11);
  EXPECT_EQ(f.attackArmed, 0) << "the forward dash disarms itself";
  EXPECT_EQ(f.jumpCancelable, 1);
  EXPECT_EQ(DefineAt(20, 12).jumpCancelable, 0);
  EXPECT_FLOAT_EQ(DefineAt(21, 3).gravityReduction, -0.2f);
  EXPECT_FLOAT_EQ(DefineAt(22, 3).gravityReduction, 0.0f) << "the reset takes it back";
  // Both preset to nonzero, so one definition shows which field the reset clears and which it
  // leaves.
  f.zoomGiven = 30;
  f.throwSideSwap = 1;
  DefineAt(7, 3);
  EXPECT_EQ(f.zoomGiven, 0);
  EXPECT_EQ(f.throwSideSwap, 1) << "not on mallek's reset list";
}

TEST(MallekAttack, ClosingRulesForAirAttacksJugglesAndALaunchedOpponent) {
  struct Case {
    int move;
    bool airborne;
    float rank;
    int combo;
    int knockback;
    int airTechLock;
  };
  // clang-format off
  const Case cases[] = {
      {5, true, 2.5f, 3, 5, 26},  {6, true, 2.3f, 3, 5, 26},  // 4 + 1.5, truncated
      {9, true, 3.0f, 3, 9, 26},  {12, true, 4.0f, 3, 11, 26},
      {12, false, 4.0f, 3, 10, 26},                           // on the ground
      {36, true, 5.0f, 3, 4, 26},                             // rank 5.0 is not below 5.0
      {0, false, 1.0f, 9, 4, 14}, {0, false, 1.0f, 12, 4, 14}, {0, false, 1.0f, 0, 4, 32},
  };
  // clang-format on
  for (const Case& c : cases) {
    mallektest::SetUpMalleks();
    FighterRecord& f = fighters[0];
    f.airborne = c.airborne;
    // The rank preset decides the air knockback; for example, rank 4.0 on move 12 gives 11 in the
    // air and 10 on the ground.
    f.cancelRank = c.rank;
    // The opponent's combo count picks the air tech lock on move 0: 9 or 12 give 14, and 0 gives
    // 32.
    fighters[1].comboCount = c.combo;
    DefineAt(c.move, 3);
    const std::string what = "move " + std::to_string(c.move) + ", combo " + std::to_string(c.combo);
    EXPECT_EQ(f.knockbackGiven, c.knockback) << what;
    EXPECT_EQ(f.airTechLockGiven, c.airTechLock) << what;
  }

  struct Launched {
    int move;
    float rank, rankAfter;
    float opponentSpeedY;
    int airHitSpeed;
  };
  const Launched launched[] = {
      {7, 3.0f, 0.0f, 6.5f, 6},
      {0, 1.0f, 0.0f, -2.0f, 5},
      {10, 4.0f, 4.0f, 3.0f, 3},
      {32, 5.2f, 5.2f, 0.0f, 8},
  };
  for (const Launched& c : launched) {
    mallektest::SetUpMalleks();
    FighterRecord& f = fighters[0];
    f.cancelRank = c.rank;
    // With the opponent launched, ranks 3.0 and 1.0 drop to 0, while 4.0 and 5.2 stay. The air hit
    // speed follows the opponent's speedY, as listed in the table.
    fighters[1].launched = 1;
    fighters[1].speedY = c.opponentSpeedY;
    DefineAt(c.move, 3);
    const std::string what = "move " + std::to_string(c.move) + " against a launched opponent";
    EXPECT_EQ(f.cancelRank, c.rankAfter) << what;
    EXPECT_EQ(f.airHitSpeedGiven, c.airHitSpeed) << what << ": its own rising speed";
    EXPECT_EQ(f.launchSpeedGiven, 0) << what;
    EXPECT_EQ(f.jumpCancelable, 1) << what;
    EXPECT_EQ(f.noTechGiven, 1) << what;
  }

  mallektest::SetUpMalleks();
  // A juggled opponent alone is enough to set no-tech on move 7.
  fighters[1].juggleDamageCut = 1;
  EXPECT_EQ(DefineAt(7, 3).noTechGiven, 1) << "a juggled opponent may not recover";
}

TEST(MallekAttack, TheCrouchingLightMovesCutTheirComboDamageOnlyOnAFreshCombo) {
  for (int move : {0, 2, 3}) {
    for (int combo : {0, 2}) {
      mallektest::SetUpMalleks();
      fighters[1].comboCount = combo;
      // Only moves 2 and 3 set the cut, and only when the opponent's combo count is 0; move 0
      // never does.
      EXPECT_EQ(DefineAt(move, 2).comboDamageCut, move != 0 && combo == 0 ? 1 : 0)
          << "move " << move << ", combo " << combo;
    }
  }
}

TEST(MallekAttack, APairPlayerInControlVariant1DefinesNothing) {
  mallektest::SetUpMalleks();
  FighterRecord& f = fighters[0];
  f.controlVariant = 1;
  f.moveNumber = 7;
  f.moveFrame = 3;
  f.hitSound = 9;
  f.attackTop[0] = 5;
  // The variant-0 handler is called directly for a fighter in variant 1. It must leave the preset
  // hit sound and attack box alone, and the roles table has no variant-1 definer at all.
  MallekDefineAttackVariant0(0);
  EXPECT_EQ(f.hitSound, 9);
  EXPECT_EQ(f.attackTop[0], 5);
  EXPECT_EQ(kMallekRoles.defineAttack[1], nullptr);
}

}  // namespace
