// Ostrel's attack definitions: the values of its moves in both control variants, the dashes' rules and the
// closing rules every move ends with.
#include <gtest/gtest.h>

#include <string>

#include "tests/fighters/ostrel/ostrel_fixture.h"

namespace {

using namespace ostreltest;

// Runs the variant's attack definition for the move and frame, then returns the record it wrote,
// so one call can be checked field by field.
FighterRecord& Define(int variant, int move, int frame) {
  return testsupport::RunAttackDefinition(kOstrelRoles, variant, move, frame);
}

TEST(OstrelAttack, MovesWriteTheirValuesAndVariant1DiffersOnlyInMove19sLaunch) {
  struct Case {
    int move;
    // A pointer to a member lets one loop check int fields with different names; name exists only
    // for the failure message.
    int FighterRecord::*field;
    const char* name;
    int value;
    int variant1;
  };
  // The two value columns match on every row except move 19's launchSpeedGiven, which is 16 in
  // variant 0 and 15 in variant 1.
  const Case cases[] = {
      {19, &FighterRecord::launchSpeedGiven, "launchSpeedGiven", 16, 15},
      {19, &FighterRecord::cancelFrame, "cancelFrame", 50, 50},
      {7, &FighterRecord::counterWindow, "counterWindow", 23, 23},
      {8, &FighterRecord::cancelFrame, "cancelFrame", 14, 14},
      {4, &FighterRecord::jumpCancelable, "jumpCancelable", 1, 1},
      {16, &FighterRecord::noTechGiven, "noTechGiven", 1, 1},
      {23, &FighterRecord::launcherGiven, "launcherGiven", 1, 1},
      {32, &FighterRecord::launchSpeedGiven, "launchSpeedGiven", 25, 25},
      {12, &FighterRecord::guardClass, "guardClass", 2, 2},
      {17, &FighterRecord::sparkKind, "sparkKind", 2, 2},
      {18, &FighterRecord::afterHitMove, "afterHitMove", kOstrelThrowCatch, kOstrelThrowCatch},
      {45, &FighterRecord::afterHitMove, "afterHitMove", kOstrelThrowCatch, kOstrelThrowCatch},
      {45, &FighterRecord::throwSideSwap, "throwSideSwap", 1, 1},
      {18, &FighterRecord::throwSideSwap, "throwSideSwap", 0, 0},
      {45, &FighterRecord::reactionGiven, "reactionGiven", 7, 7},
      {30, &FighterRecord::clashable, "clashable", 0, 0},
  };
  for (const Case& c : cases) {
    for (int variant = 0; variant < 2; ++variant) {
      SetUpOstrels();
      // clashable is preset to 1 so that move 30 writing 0 can be seen.
      fighters[0].clashable = 1;
      EXPECT_EQ(Define(variant, c.move, 3).*c.field, variant == 0 ? c.value : c.variant1)
          << "move " << c.move << " " << c.name << ", variant " << variant;
    }
  }
  SetUpOstrels();
  // The throws write throwBase 350 (move 18 in variant 0, move 45 in variant 1), while move 19 in
  // variant 1 leaves it at 0.
  EXPECT_FLOAT_EQ(Define(0, 18, 3).throwBase, 350.0f);
  EXPECT_FLOAT_EQ(Define(1, 45, 3).throwBase, 350.0f);
  EXPECT_FLOAT_EQ(Define(1, 19, 3).throwBase, 0.0f);
}

TEST(OstrelAttack, Variant1BoostsTheFactorOnlyOnFramesThatWriteIt) {
  struct Damage {
    int move;
    float variant0;
    float variant1;
  };
  // Variant 1 is 1.2 times variant 0 in each row: 1.5 → 1.8, 0.2 → 0.24, 3.0 → 3.6, and move 18's
  // 0 stays 0.
  const Damage damages[] = {{10, 1.5f, 1.8f}, {2, 0.2f, 0.24f}, {19, 3.0f, 3.6f}, {18, 0.0f, 0.0f}};
  for (const Damage& d : damages) {
    SetUpOstrels();
    EXPECT_FLOAT_EQ(Define(0, d.move, 3).damageFactor, d.variant0) << "move " << d.move;
    EXPECT_FLOAT_EQ(Define(1, d.move, 3).damageFactor, d.variant1) << "move " << d.move;
  }
  // A move without values of its own carries the factor of the frame before, boosted once.
  SetUpOstrels();
  // Move 17 runs first so that move 40, which writes no factor, has one to carry.
  Define(1, 17, 3);
  for (int frame = 1; frame <= 3; ++frame) {
    // The same 2.64 on frames 1 to 3 shows the carried factor is not boosted again on each call.
    EXPECT_FLOAT_EQ(Define(1, 40, frame).damageFactor, 2.64f) << "frame " << frame;
  }
}

TEST(OstrelAttack, AtRestTheJabsValuesStandWithoutACancelFrame) {
  SetUpOstrels();
  // At frame 0 the jab's values are written but cancelFrame stays −1; frame 1 gives 9.
  FighterRecord& f = Define(0, 0, 0);
  EXPECT_EQ(f.cancelFrame, -1);
  EXPECT_EQ(f.hitSound, 1);
  EXPECT_EQ(f.airHitSpeedGiven, 5);
  EXPECT_EQ(Define(0, 0, 1).cancelFrame, 9);

  // Moves without values of their own get the reset only, keep the carried fields and continue as
  // themselves on a contact.
  for (int move : {22, 36, 41, 44, 14}) {
    SetUpOstrels();
    // Move 10 and then the throw 45 set up the carried fields; the move under test must leave them
    // as they are.
    Define(0, 10, 3);
    Define(0, 45, 3);
    Define(0, move, 3);
    const std::string at = "move " + std::to_string(move);
    EXPECT_EQ(f.afterHitMove, move) << at;
    // hitStopOnHit 4 and blockStunGiven 20 survive, while cancelFrame, hitSound, throwSideSwap and
    // throwBase go back to their reset values.
    EXPECT_EQ(f.hitStopOnHit, 4) << at << ": carried from the throw";
    EXPECT_EQ(f.blockStunGiven, 20) << at << ": carried from move 10, the throw writes none";
    EXPECT_EQ(f.cancelFrame, -1) << at;
    EXPECT_EQ(f.hitSound, 0) << at;
    EXPECT_EQ(f.throwSideSwap, 0) << at;
    EXPECT_FLOAT_EQ(f.throwBase, 0.0f) << at;
  }
}

TEST(OstrelAttack, TheDashesRules) {
  struct Dash {
    int move;
    int frame;
    int jumpCancelable;
    float gravity;
  };
  // Dash 20 is jump-cancelable on frames 1 to 11 but not on 12, and dash 21 at frame 5 gets
  // gravityReduction −0.2.
  const Dash cases[] = {{20, 1, 1, 0.0f}, {20, 11, 1, 0.0f}, {20, 12, 0, 0.0f}, {21, 5, 0, -0.2f}};
  for (const Dash& c : cases) {
    for (int variant = 0; variant < 2; ++variant) {
      SetUpOstrels();
      // attackArmed is preset to 1 so that move 20 clearing it to 0 can be seen.
      fighters[0].attackArmed = 1;
      const FighterRecord& f = Define(variant, c.move, c.frame);
      const std::string at = "move " + std::to_string(c.move) + " frame " + std::to_string(c.frame);
      EXPECT_EQ(f.jumpCancelable, c.jumpCancelable) << at;
      EXPECT_FLOAT_EQ(f.gravityReduction, c.gravity) << at;
      EXPECT_EQ(f.attackArmed, c.move == 20 ? 0 : 1) << at << ": the forward dash never hits";
    }
  }
  SetUpOstrels();
  Define(0, 21, 5);
  // Move 7 following move 21 shows the −0.2 is not carried into the next definition.
  EXPECT_FLOAT_EQ(Define(0, 7, 1).gravityReduction, 0.0f) << "reset on every frame";
}

TEST(OstrelAttack, TheClosingRulesReadTheOpponent) {
  // The air-tech lock: 32 less two per combo hit, never below 14.
  struct Lock {
    int combo;
    int lock;
  };
  // The lock is 32 − 2 × combo with 14 as the floor: 5 → 22, 9 → 14, and 12 would be 8, so it
  // rises to 14.
  for (const Lock& l : {Lock{0, 32}, Lock{5, 22}, Lock{9, 14}, Lock{12, 14}}) {
    SetUpOstrels();
    fighters[1].comboCount = l.combo;
    EXPECT_EQ(Define(0, 7, 3).airTechLockGiven, l.lock) << "combo " << l.combo;
  }

  // Against a launched opponent: no launch, a jump cancel, no tech, a low rank dropped, the opponent's own
  // rising speed.
  struct Launched {
    float opponentSpeedY;
    float rank;
    int airHitSpeed;
    float rankAfter;
  };
  // An opponent rising at 12.7 gives airHitSpeed 12 and drops rank 3.5 to 0; one rising at 0.5
  // gives 0; a falling one at −3.0 gives 9; rank 4.0 is kept in both of those cases.
  const Launched cases[] = {
      {12.7f, 3.5f, 12, 0.0f}, {0.5f, 4.0f, 0, 4.0f}, {-3.0f, 4.0f, 9, 4.0f}};
  for (const Launched& c : cases) {
    SetUpOstrels();
    fighters[1].launched = 1;
    fighters[1].speedY = c.opponentSpeedY;
    fighters[0].cancelRank = c.rank;
    const FighterRecord& f = Define(1, 10, 3);
    EXPECT_EQ(f.airHitSpeedGiven, c.airHitSpeed) << "opponent rising at " << c.opponentSpeedY;
    EXPECT_FLOAT_EQ(f.cancelRank, c.rankAfter) << "rank " << c.rank;
    EXPECT_EQ(f.launchSpeedGiven, 0);
    EXPECT_EQ(f.jumpCancelable, 1);
    EXPECT_EQ(f.noTechGiven, 1);
  }

  SetUpOstrels();
  fighters[1].juggleDamageCut = 1;
  // Without launched set, juggleDamageCut on the opponent is enough to give noTechGiven.
  EXPECT_EQ(Define(0, 10, 3).noTechGiven, 1) << "a juggled opponent cannot tech";

  // The jabs' combo cut: only while the opponent's combo is fresh, and never cleared here.
  SetUpOstrels();
  // With combo 0 move 2 sets the cut; after it is cleared by hand, combo 1 keeps move 3 from
  // setting it again, combo 0 lets move 3 set it, and move 7 leaves it at 1.
  EXPECT_EQ(Define(0, 2, 3).comboDamageCut, 1);
  fighters[0].comboDamageCut = 0;
  fighters[1].comboCount = 1;
  EXPECT_EQ(Define(0, 3, 3).comboDamageCut, 0);
  fighters[1].comboCount = 0;
  Define(0, 3, 3);
  EXPECT_EQ(Define(0, 7, 3).comboDamageCut, 1);
}

TEST(OstrelAttack, OnlyAnOstrelOfTheDefinitionsVariantIsServed) {
  SetUpOstrels();
  FighterRecord& f = fighters[0];
  f.moveNumber = 10;
  f.moveFrame = 3;
  f.cancelFrame = 77;
  f.controlVariant = 1;
  // The variant-0 definer meets a record in variant 1, and the variant-1 definer meets another
  // character, so neither may write and cancelFrame stays 77.
  OstrelDefineAttackVariant0(0);
  f.characterId = kCharacterSennit;
  OstrelDefineAttackVariant1(0);
  EXPECT_EQ(f.cancelFrame, 77);
}

}  // namespace
