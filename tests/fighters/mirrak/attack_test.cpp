// Mirrak's attack definitions: the values of both control variants, the frame ranges of moves 37 and 41,
// the dash's and the back dash's own rules, and the closing rules as mirrak applies them.
#include <gtest/gtest.h>

#include "fighters/mirrak/mirrak.h"
#include "tests/fighters/mirrak/mirrak_fixture.h"

namespace {

// Runs the given variant's attack definition for fighter 0 at the move and frame, through the
// shared helper and kMirrakRoles, and returns fighter 0's record.
const FighterRecord& DefineAt(int variant, int move, int frame) {
  return testsupport::RunAttackDefinition(kMirrakRoles, variant, move, frame);
}

// Move 37 pulls the victim in with knockback -10 up to frame 68 and hits hard from 69. Move 41 is
// heavy up to frame 28 and light from 29. Both keep cancelFrame 99, an after-image and
// afterHitMove equal to the move.
TEST(MirrakAttack, Moves37And41ChangeTheirAttackBetweenTwoFrames) {
  struct Case {
    int move, frame;
    float damage;
    int knockback, hitStop, guardStop, airSpeed, launchSpeed;
  };
  // clang-format off
  const Case cases[] = {
      {37, 68, 1.3f, -10, 2, 1, 9, 0},  // pulls the victim in
      {37, 69, 2.8f, 20, 12, 5, 9, 16},
      {41, 28, 2.0f, 10, 12, 0, 16, 16},
      {41, 29, 1.0f, 2, 0, 0, 9, 16},
  };
  // clang-format on
  for (const Case& c : cases) {
    mirraktest::SetUpMirraks();
    const FighterRecord& f = DefineAt(0, c.move, c.frame);
    const std::string what = "move " + std::to_string(c.move) + " frame " + std::to_string(c.frame);
    EXPECT_FLOAT_EQ(f.damageFactor, c.damage) << what;
    EXPECT_EQ(f.knockbackGiven, c.knockback) << what;
    EXPECT_EQ(f.hitStopOnHit, c.hitStop) << what;
    EXPECT_EQ(f.hitStopOnGuard, c.guardStop) << what;
    EXPECT_EQ(f.airHitSpeedGiven, c.airSpeed) << what;
    EXPECT_EQ(f.launchSpeedGiven, c.launchSpeed) << what;
    EXPECT_EQ(f.cancelFrame, 99) << what;
    EXPECT_EQ(f.afterImageTimer, 1) << what;
    EXPECT_EQ(f.afterHitMove, c.move) << what;
  }
}

TEST(MirrakAttack, TheVariantsDifferInDamageBlockStunSparkAndLandingRecovery) {
  struct Case {
    int move;
    float damage0;
    int blockStun0, spark0, landing0;
    float damage1;
    int blockStun1, spark1;
  };
  // The 1.2 factor is applied in double and then cast, so the exact float matches and EXPECT_EQ
  // can compare damage directly.
  const float boosted0 = static_cast<float>(0.5f * 1.2);
  const float boosted36 = static_cast<float>(3.0f * 1.2);
  // clang-format off
  const Case cases[] = {
      {0, 0.5f, 12, 0, 0, boosted0, 12, 0},
      {36, 3.0f, 20, 2, 0, boosted36, 20, 2},
      {18, 0.0f, 12, 0, 0, 0.0f, 12, 0},  // a throw leaves the guard fields of the move before
      {10, 1.8f, 30, 2, 0, static_cast<float>(1.8f * 1.2), 20, 2},
      {12, 1.5f, 8, 2, 8, static_cast<float>(1.5f * 1.2), 30, 2},
      {9, 1.2f, 28, 1, 8, static_cast<float>(1.2f * 1.2), 28, 1},
      {17, 1.1f, 20, 2, 0, static_cast<float>(1.1f * 1.2), 20, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (int variant = 0; variant < 2; ++variant) {
      mirraktest::SetUpMirraks();
      // The idle definition runs first, so fields a move leaves unwritten, as the throw 18 does,
      // hold move 0's values.
      DefineAt(variant, 0, 0);  // the idle state writes move 0's kept fields
      // landingTimer is cleared so only the move's own write shows; variant 1 never sets it.
      fighters[0].landingTimer = 0;
      const FighterRecord& f = DefineAt(variant, c.move, 3);
      const std::string what = "move " + std::to_string(c.move) + ", variant " + std::to_string(variant);
      EXPECT_EQ(f.damageFactor, variant == 0 ? c.damage0 : c.damage1) << what;
      EXPECT_EQ(f.blockStunGiven, variant == 0 ? c.blockStun0 : c.blockStun1) << what;
      EXPECT_EQ(f.sparkKind, variant == 0 ? c.spark0 : c.spark1) << what;
      EXPECT_EQ(f.landingTimer, variant == 0 ? c.landing0 : 0) << what;
    }
  }
}

// At rest variant 0 carries move 0's damage 0.5 and clashable 0 but no cancel frame (-1). Variant
// 1 at frame 1 gives cancelFrame 9.
TEST(MirrakAttack, TheIdleStateCarriesMove0WithoutItsCancelFrame) {
  mirraktest::SetUpMirraks();
  const FighterRecord& f = DefineAt(0, 0, 0);
  EXPECT_EQ(f.cancelFrame, -1);
  EXPECT_FLOAT_EQ(f.damageFactor, 0.5f);
  EXPECT_EQ(f.clashable, 0);
  EXPECT_EQ(DefineAt(1, 0, 1).cancelFrame, 9);
}

// Move 20 disarms the fighter and stays jump-cancelable through frame 11 but not 12. Variant 1's
// move 21 sets gravityReduction -0.2, and move 7 puts it back to 0.
TEST(MirrakAttack, TheDashesWriteTheirOwnRules) {
  mirraktest::SetUpMirraks();
  FighterRecord& f = fighters[0];
  f.attackArmed = 1;
  DefineAt(0, 20, 11);
  EXPECT_EQ(f.attackArmed, 0) << "the dash never hits";
  EXPECT_EQ(f.jumpCancelable, 1) << "frame 11 may still turn into a jump";
  EXPECT_EQ(DefineAt(0, 20, 12).jumpCancelable, 0);
  EXPECT_FLOAT_EQ(DefineAt(1, 21, 4).gravityReduction, -0.2f);
  EXPECT_FLOAT_EQ(DefineAt(1, 7, 4).gravityReduction, 0.0f) << "reset on every other frame";
}

// Airborne at rank 3.0, move 7's knockback is 8 plus 0.5 per combo hit with the half dropped:
// combo 5 gives 10, combo 9 gives 12. On the ground or at rank 5.0 it stays 8. airTechLock is 32
// minus 2 per combo hit, never below 14: combo 5 gives 22, combo 9 gives 14.
TEST(MirrakAttack, ClosingRulesGrowTheAirKnockbackAndFloorTheAirTechLock) {
  struct Case {
    bool airborne;
    float rank;
    int combo;
    int knockback;
    int techLock;
  };
  // clang-format off
  const Case cases[] = {
      {true, 3.0f, 5, 10, 22},  // 8 + 0.5 x 5
      {true, 3.0f, 0, 8, 32},
      {false, 3.0f, 5, 8, 22},
      {true, 5.0f, 5, 8, 22},
      {true, 3.0f, 9, 12, 14},  // 32 - 18 is raised to 14
  };
  // clang-format on
  for (const Case& c : cases) {
    mirraktest::SetUpMirraks();
    FighterRecord& f = fighters[0];
    f.airborne = c.airborne;
    f.cancelRank = c.rank;
    fighters[1].comboCount = c.combo;
    DefineAt(0, 7, 3);
    EXPECT_EQ(f.knockbackGiven, c.knockback)
        << "airborne " << c.airborne << ", rank " << c.rank << ", combo " << c.combo;
    EXPECT_EQ(f.airTechLockGiven, c.techLock) << "combo " << c.combo;
  }
}

// Moves 2 and 3 set comboDamageCut only when the opponent's comboCount is 0.
TEST(MirrakAttack, OpeningLowMovesCutTheirComboDamageOnlyOnAFreshCombo) {
  for (int move : {2, 3}) {
    for (int combo : {0, 2}) {
      mirraktest::SetUpMirraks();
      fighters[1].comboCount = combo;
      EXPECT_EQ(DefineAt(0, move, 2).comboDamageCut, combo == 0 ? 1 : 0)
          << "move " << move << ", combo " << combo;
    }
  }
}

// With another characterId, neither variant's definition touches the record, so damageFactor stays
// 7.
TEST(MirrakAttack, AnotherFightersRecordIsLeftAlone) {
  mirraktest::SetUpMirraks();
  FighterRecord& f = fighters[0];
  f.characterId = kCharacterPellow;
  f.damageFactor = 7;
  DefineAt(0, 7, 3);
  DefineAt(1, 7, 3);
  EXPECT_EQ(f.damageFactor, 7);
}

}  // namespace
