// Garvin's attack definitions: the values of both control variants, the frame rules of moves 0, 20, 33 and
// 42-43, the closing rules with garvin's floor of 16 on the air-tech lock, and the variant-1 boost.
#include <gtest/gtest.h>

#include <string>

#include "kit/kit.h"
#include "tests/fighters/garvin/garvin_fixture.h"

namespace {

using namespace garvintest;

// Runs the attack definition of the given variant for player 0 at that move and frame, and returns
// the record it wrote.
FighterRecord& Define(int variant, int move, int frame) {
  return testsupport::RunAttackDefinition(kGarvinRoles, variant, move, frame);
}

// The lock is 32 - 2 × combo count, with a floor of 16: combo 5 gives 22, and combo 9 would give
// 14 but gets 16.
TEST(GarvinAttack, TheAirTechLockFallsBy2PerComboHitDownTo16) {
  const int cases[][2] = {{0, 32}, {5, 22}, {8, 16}, {9, 16}, {20, 16}};
  for (const auto& c : cases) {
    SetUpGarvins();
    fighters[1].comboCount = c[0];
    EXPECT_EQ(Define(0, 7, 3).airTechLockGiven, c[1]) << "combo " << c[0];
  }
}

// A pointer to member picks the field for each row, and every row is checked in both variants at
// frame 3. The last two rows hold equal values, so they check fields that do not differ between
// variants.
TEST(GarvinAttack, Variant1DiffersInEighteenValues) {
  struct Change {
    int move;
    int FighterRecord::* field;
    int variant0;
    int variant1;
  };
  using F = FighterRecord;
  const Change cases[] = {
      {5, &F::blockStunGiven, 26, 16}, {6, &F::blockStunGiven, 26, 16}, {7, &F::counterWindow, 23, 16},
      {9, &F::cancelFrame, 20, 14},    {9, &F::counterWindow, 20, 18},  {10, &F::cancelFrame, 24, 18},
      {10, &F::counterWindow, 24, 22}, {11, &F::cancelFrame, 13, 18},   {11, &F::counterWindow, 20, 21},
      {12, &F::cancelFrame, 13, 17},   {12, &F::counterWindow, 24, 20}, {13, &F::cancelFrame, 24, 14},
      {13, &F::counterWindow, 24, 15}, {17, &F::cancelFrame, 24, 20},   {30, &F::blockStunGiven, 20, 16},
      {31, &F::blockStunGiven, 20, 16}, {32, &F::blockStunGiven, 20, 16}, {34, &F::blockStunGiven, 20, 16},
      {8, &F::cancelFrame, 10, 10},    {33, &F::blockStunGiven, 16, 16},  // and only these
  };
  for (const Change& c : cases) {
    for (int variant = 0; variant < 2; ++variant) {
      SetUpGarvins();
      EXPECT_EQ(Define(variant, c.move, 3).*c.field, variant == 0 ? c.variant0 : c.variant1)
          << "move " << c.move << ", variant " << variant;
    }
  }
}

// Three calls at rest each give 0.6, which shows the factor is not multiplied again across calls.
TEST(GarvinAttack, Variant1BoostsOnlyAFactorItsBlockWroteSoItNeverGrows) {
  SetUpGarvins();
  for (int call = 0; call < 3; ++call) {
    FighterRecord& f = Define(1, 0, 0);
    EXPECT_FLOAT_EQ(f.damageFactor, 0.6f) << "at rest, call " << call;
    EXPECT_EQ(f.cancelFrame, -1) << "at rest the cancel frame stays -1";
  }
  EXPECT_EQ(Define(1, 0, 1).cancelFrame, 9);
  EXPECT_FLOAT_EQ(Define(1, 17, 3).damageFactor, 2.64f);
  // Move 20 is defined twice per frame. The second definition, with attackArmed set, keeps 2.64
  // and clears the armed flag. Jump cancelling holds through frame 11.
  for (int frame = 1; frame <= 13; ++frame) {
    FighterRecord& f = Define(1, 20, frame);
    f.attackArmed = 1;
    Define(1, 20, frame);
    EXPECT_FLOAT_EQ(f.damageFactor, 2.64f) << "the dash carries it, frame " << frame;
    EXPECT_EQ(f.attackArmed, 0) << "the dash never hits";
    EXPECT_EQ(f.jumpCancelable, frame < 12 ? 1 : 0) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(Define(1, 21, 2).gravityReduction, -0.2f);
  // Variant 1 gives 9.36, which is variant 0's 7.8 × 1.2.
  EXPECT_FLOAT_EQ(Define(1, 40, 2).damageFactor, 9.36f);
  EXPECT_FLOAT_EQ(Define(0, 40, 2).damageFactor, 7.8f);
  EXPECT_FLOAT_EQ(Define(1, 18, 2).damageFactor, 0.0f);
}

TEST(GarvinAttack, FrameRulesOfTheAlternatingAndDrawingMoves) {
  SetUpGarvins();
  // Move 42 gives reaction 4 at frame 4 and at frames 10-24, and reaction 5 at frames 5-9 and at
  // frame 25.
  const int reactions[][2] = {{4, 4}, {5, 5}, {9, 5}, {10, 4}, {24, 4}, {25, 5}};
  for (const auto& r : reactions) EXPECT_EQ(Define(0, 42, r[0]).reactionGiven, r[1]) << "frame " << r[0];

  for (int move : {33, 42, 43}) {
    for (int seed = 1; seed <= 4; ++seed) {
      SeedRandom(seed);
      // The spark kind is 1 + Random() % 2. After the call, the next draw must equal the seed's
      // second draw, which proves the definition made exactly one draw.
      const int expected = 1 + Random() % 2;
      SeedRandom(seed);
      EXPECT_EQ(Define(1, move, 3).sparkKind, expected) << "move " << move << ", seed " << seed;
      const int next = Random();
      SeedRandom(seed);
      Random();
      EXPECT_EQ(next, Random()) << "one draw per call";
    }
  }
}

TEST(GarvinAttack, RareFieldsThrowsAndTheLaunchedOpponent) {
  SetUpGarvins();
  FighterRecord& f = Define(0, 7, 3);
  EXPECT_EQ(f.guardSound, 23);
  Define(0, 51, 2);
  EXPECT_FLOAT_EQ(f.throwBase, 400.0f);
  EXPECT_EQ(f.throwSideSwap, 1);
  EXPECT_EQ(f.afterHitMove, kGarvinThrowCatch);
  EXPECT_EQ(f.guardSound, 23) << "a throw writes no guard fields";
  EXPECT_EQ(f.blockStunGiven, 16);

  fighters[1].comboCount = 0;
  f.comboDamageCut = 0;
  Define(0, 2, 3);
  EXPECT_EQ(f.comboDamageCut, 1);
  fighters[1].comboCount = 1;
  Define(0, 3, 3);
  EXPECT_EQ(f.comboDamageCut, 1) << "kept, not cleared";

  Define(0, 41, 3);
  EXPECT_EQ(f.grabSnap, 1);
  EXPECT_EQ(f.onHitMove, 42);
  EXPECT_EQ(f.noKo, 1);
  Define(1, 47, 3);
  EXPECT_EQ(f.shakeGiven, 20);
  EXPECT_EQ(f.afterImageTimer, 1);
  Define(1, 35, 3);
  EXPECT_EQ(f.shakeGiven, 0);
  EXPECT_EQ(f.afterImageTimer, 0);

  // A launched opponent still rising: any normal of rank below 4 may follow, the rise is kept.
  fighters[1].launched = 1;
  fighters[1].speedY = 7.9f;
  f.cancelRank = 3.0f;
  Define(0, 7, 3);
  EXPECT_FLOAT_EQ(f.cancelRank, 0.0f);
  EXPECT_EQ(f.jumpCancelable, 1);
  EXPECT_EQ(f.airHitSpeedGiven, 7);
  EXPECT_EQ(f.launchSpeedGiven, 0);
  f.cancelRank = 5.0f;
  Define(0, 32, 3);
  EXPECT_FLOAT_EQ(f.cancelRank, 5.0f);
  EXPECT_EQ(f.launchSpeedGiven, 0);

  // Another fighter, or the other variant's definition, writes nothing.
  SetUpGarvins();
  // The variant-1 dunmor is skipped by the variant-0 definition, and an ostrel by the variant-1
  // one, so the damage factor of 9.0 stays.
  fighters[0].controlVariant = 1;
  fighters[0].damageFactor = 9.0f;
  GarvinDefineAttackVariant0(0);
  fighters[0].characterId = kCharacterOstrel;
  GarvinDefineAttackVariant1(0);
  EXPECT_FLOAT_EQ(fighters[0].damageFactor, 9.0f);
}

}  // namespace
