// Dunmor's attack definitions: the two variants alike but for the landing recovery and the boost, move
// 14's frame ranges, move 15's borrowed guard sound, the throws' gravity, and the closing rules as dunmor
// applies them.
#include <gtest/gtest.h>

#include <string>

#include "common/draw_state.h"
#include "fighters/dunmor/dunmor.h"
#include "tests/fighters/dunmor/dunmor_fixture.h"

namespace {

// Runs dunmor's attack definition for the given variant, move and frame. The tests read the
// outcome both through the returned reference and through fighters[0], whose fields they also set
// beforehand.
const FighterRecord& DefineAt(int variant, int move, int frame) {
  return testsupport::RunAttackDefinition(kDunmorRoles, variant, move, frame);
}

// Every field of the block but the damage factor and the landing recovery.
void ExpectSameBlock(const FighterRecord& a, const FighterRecord& b, const std::string& what) {
  EXPECT_EQ(a.hitStunGiven, b.hitStunGiven) << what;
  EXPECT_EQ(a.blockStunGiven, b.blockStunGiven) << what;
  EXPECT_EQ(a.hitStopOnHit, b.hitStopOnHit) << what;
  EXPECT_EQ(a.hitStopOnGuard, b.hitStopOnGuard) << what;
  EXPECT_EQ(a.knockbackGiven, b.knockbackGiven) << what;
  EXPECT_EQ(a.guardClass, b.guardClass) << what;
  EXPECT_EQ(a.reactionGiven, b.reactionGiven) << what;
  EXPECT_EQ(a.hitSound, b.hitSound) << what;
  EXPECT_EQ(a.guardSound, b.guardSound) << what;
  EXPECT_EQ(a.sparkKind, b.sparkKind) << what;
  EXPECT_EQ(a.cancelFrame, b.cancelFrame) << what;
  EXPECT_EQ(a.counterWindow, b.counterWindow) << what;
  EXPECT_EQ(a.airHitSpeedGiven, b.airHitSpeedGiven) << what;
  EXPECT_EQ(a.launchSpeedGiven, b.launchSpeedGiven) << what;
  EXPECT_EQ(a.afterHitMove, b.afterHitMove) << what;
  EXPECT_EQ(a.throwBase, b.throwBase) << what;
  EXPECT_EQ(a.jumpCancelable, b.jumpCancelable) << what;
}

TEST(DunmorAttack, TheVariantsDifferOnlyInLandingRecoveryAndTheBoost) {
  // damage0 and landing0 are variant 0's damage factor and landing recovery. Variant 1 must give
  // damage0 times 1.2 and no landing recovery: move 9 frame 3 gives 1.4 and 8 against about 1.68
  // and 0.
  struct Case {
    int move, frame;
    float damage0;
    int landing0;
  };
  // clang-format off
  const Case cases[] = {
      {0, 3, 0.5f, 0}, {9, 3, 1.4f, 8}, {10, 3, 2.0f, 0}, {12, 5, 2.1f, 8}, {14, 72, 2.0f, 0},
      {17, 2, 0.0f, 0}, {21, 2, 0.0f, 0}, {30, 4, 2.0f, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Kept as copies, so the second variant's definition cannot change what the first one gave.
    FighterRecord byVariant[2];
    for (int variant = 0; variant < 2; ++variant) {
      // Each variant starts from a fresh set-up with the landing timer zeroed, so the landing
      // recovery read is only what the definition wrote.
      dunmortest::SetUpDunmors();
      fighters[0].landingTimer = 0;
      byVariant[variant] = DefineAt(variant, c.move, c.frame);
    }
    const std::string what = "move " + std::to_string(c.move) + " frame " + std::to_string(c.frame);
    ExpectSameBlock(byVariant[0], byVariant[1], what);
    EXPECT_EQ(byVariant[0].damageFactor, c.damage0) << what;
    // The product is taken in double and rounded once to float, so the exact comparison expects
    // that rounding: 2.0f becomes 2.4f.
    EXPECT_EQ(byVariant[1].damageFactor, static_cast<float>(c.damage0 * 1.2)) << what;
    EXPECT_EQ(byVariant[0].landingTimer, c.landing0) << what;
    EXPECT_EQ(byVariant[1].landingTimer, 0) << what;
  }
  // Two frames of move 10 on variant 1 with no set-up between them: the second stays at 2.4 rather
  // than 2.0 x 1.2 x 1.2 = 2.88.
  dunmortest::SetUpDunmors();
  EXPECT_FLOAT_EQ(DefineAt(1, 10, 3).damageFactor, 2.4f);
  EXPECT_FLOAT_EQ(DefineAt(1, 10, 4).damageFactor, 2.4f) << "boosted once, not again every frame";
}

TEST(DunmorAttack, Move14TurnsOverheadWithARedFlashFromFrame72) {
  struct Case {
    // Frames 32, 56 and 71 give reaction 5, and frames 33 and 55 give 4. Frame 72, the last case,
    // turns overhead with guard class 2, flash 80, no counter window and hit sound 3.
    int frame, reaction, guardClass, flash, counterWindow, hitSound;
  };
  // clang-format off
  const Case cases[] = {
      {32, 5, 0, 0, 32, 18}, {33, 4, 0, 0, 32, 18}, {55, 4, 0, 0, 32, 18}, {56, 5, 0, 0, 32, 18},
      {71, 5, 0, 0, 32, 18}, {72, 4, 2, 80, 0, 3},
  };
  // clang-format on
  for (const Case& c : cases) {
    dunmortest::SetUpDunmors();
    const FighterRecord& f = DefineAt(0, 14, c.frame);
    const std::string what = "frame " + std::to_string(c.frame);
    EXPECT_EQ(f.reactionGiven, c.reaction) << what;
    EXPECT_EQ(f.guardClass, c.guardClass) << what;
    EXPECT_EQ(f.flashGiven, c.flash) << what;
    EXPECT_EQ(f.counterWindow, c.counterWindow) << what;
    EXPECT_EQ(f.hitSound, c.hitSound) << what;
    // In every frame checked, move 14 is not cancellable, trails after-images and forbids teching.
    EXPECT_EQ(f.cancelFrame, -1) << what;
    EXPECT_EQ(f.afterImageTimer, 1) << what;
    EXPECT_EQ(f.noTechGiven, 1) << what;
  }
}

TEST(DunmorAttack, Move15KeepsTheGuardSoundItFindsAndIsNoJumpCancel) {
  dunmortest::SetUpDunmors();
  // Move 0 frame 0 first leaves the record as an idle dunmor, so move 15 keeps the guard sound 21
  // it finds there. After move 10 frame 8 it keeps move 10's 24 instead.
  DefineAt(0, 0, 0);
  EXPECT_EQ(DefineAt(0, 15, 3).guardSound, 21) << "started from idle";
  DefineAt(0, 10, 8);
  const FighterRecord& f = DefineAt(0, 15, 3);
  EXPECT_EQ(f.guardSound, 24) << "cancelled out of move 10";
  EXPECT_EQ(f.jumpCancelable, 0);
  EXPECT_EQ(f.launcherGiven, 1);
  // With the opponent launched, the same move 15 frame becomes jump-cancellable.
  fighters[1].launched = 1;
  EXPECT_EQ(DefineAt(0, 15, 3).jumpCancelable, 1) << "only the launched-opponent rule makes it cancellable";
}

TEST(DunmorAttack, TheCommandThrowsDiveFallsFasterAndTheResetTakesItBack) {
  dunmortest::SetUpDunmors();
  FighterRecord& f = fighters[0];
  // Both throws' dive frames set gravityReduction to -0.2, and the next move 0 frame sets it back
  // to 0.
  EXPECT_FLOAT_EQ(DefineAt(0, 21, 3).gravityReduction, -0.2f);
  EXPECT_FLOAT_EQ(DefineAt(0, 22, 1).gravityReduction, -0.2f);
  EXPECT_EQ(f.afterImageTimer, 1);
  EXPECT_FLOAT_EQ(DefineAt(0, 0, 0).gravityReduction, 0.0f) << "later jumps fall as usual";
  // A zoom of 30 left in the record is cleared by variant 1's move 7 frame 3.
  f.zoomGiven = 30;
  DefineAt(1, 7, 3);
  EXPECT_EQ(f.zoomGiven, 0) << "a zoom left in the record is not given by every later hit";
  // Move 20 disarms its attack on frame 11, and it is jump-cancellable there but not on frame 12.
  f.attackArmed = 1;
  DefineAt(0, 20, 11);
  EXPECT_EQ(f.attackArmed, 0) << "the carry never hits";
  EXPECT_EQ(f.jumpCancelable, 1);
  EXPECT_EQ(DefineAt(0, 20, 12).jumpCancelable, 0);
}

TEST(DunmorAttack, ClosingRulesGrowTheAirKnockbackPastTenHitsAndRestartTheTrail) {
  struct Case {
    bool airborne;
    float rank;
    int combo;
    int knockback;
  };
  // clang-format off
  const Case cases[] = {
      {true, 4.0f, 10, 10}, {true, 4.0f, 14, 11}, {true, 4.0f, 17, 11},  // 10 + 0.25 per hit past 10
      {true, 5.0f, 17, 10}, {false, 4.0f, 17, 10},
  };
  // clang-format on
  for (const Case& c : cases) {
    dunmortest::SetUpDunmors();
    FighterRecord& f = fighters[0];
    f.airborne = c.airborne;
    f.cancelRank = c.rank;
    // Knockback grows only when airborne at rank 4: combo 14 gives 10 + 4 x 0.25 = 11, and combo
    // 17 gives 11.75, read as 11. Rank 5 or the ground keeps 10 at combo 17.
    fighters[1].comboCount = c.combo;
    DefineAt(0, 12, 3);
    EXPECT_EQ(f.knockbackGiven, c.knockback)
        << "airborne " << c.airborne << ", rank " << c.rank << ", combo " << c.combo;
    // Across the table's combos of 10 to 17, 32 - 2 x combo runs from 12 down to -2, and each is
    // raised to the floor of 14.
    EXPECT_EQ(f.airTechLockGiven, 14) << "32 - 2 x combo is raised to 14";
  }

  dunmortest::SetUpDunmors();
  FighterRecord& f = fighters[0];
  // With the armour buff, even move 0 frame 0 trails, and the definition clears noKo.
  f.armourBuff = 1;
  f.noKo = 1;
  EXPECT_EQ(DefineAt(0, 0, 0).afterImageTimer, 1) << "the armour buff trails even at rest";
  EXPECT_EQ(f.noKo, 0);
  // Move 4 frame 2 fills trail slot 99 with dunmor's x of 321 and stamps slot 1 with frame 2.
  f.posX = 321;
  DefineAt(0, 4, 2);
  EXPECT_EQ(afterImageTrail[0][99].x, 321.0f) << "frame 2 starts the trail at dunmor";
  EXPECT_EQ(afterImageTrail[0][1].frame, 2);
}

TEST(DunmorAttack, OpeningLightMovesCutTheirComboDamageOnlyOnAFreshCombo) {
  // Only moves 2 and 6 on a combo count of 0 cut the combo damage. Move 0 never does, and no move
  // does once the combo has begun.
  for (int move : {0, 2, 6}) {
    for (int combo : {0, 2}) {
      dunmortest::SetUpDunmors();
      fighters[1].comboCount = combo;
      EXPECT_EQ(DefineAt(0, move, 2).comboDamageCut, move != 0 && combo == 0 ? 1 : 0)
          << "move " << move << ", combo " << combo;
    }
  }
}

}  // namespace
