/*
 * Tests the per-frame attack block: ResetAttackBlock marks every attack box off-stage and zeroes
 * the per-frame fields while carried fields keep their last value. ApplyAttackValues then writes
 * only the fields a move names, and returns true only when a damage factor was among them.
 * ApplyClosingRules runs last and takes that flag. It applies rules chosen by profile, reading the
 * opponent in fighters[1] for its combo count, juggle and launch state. PlaceAttackBox and
 * PlaceAttackBoxesFromSprite turn stored edges into screen boxes mirrored about the sprite's
 * centre. The tests call them in that order: reset, values, closing rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/draw.h"
#include "combat/combat.h"
#include "tests/support/fighter_fixture.h"

namespace {

using testsupport::SetUpTwoFighters;

// Every field the reset may touch set to a value no reset writes.
void Scribble(FighterRecord& f) {
  // The box edges get 11, 12 and 13, which differ from both off-stage markers, so the reset must
  // overwrite each one.
  for (int k = 0; k < kAttackBoxCount; ++k) {
    f.attackLeftFacingLeft[k] = f.attackRightFacingLeft[k] = 11;
    f.attackLeftFacingRight[k] = f.attackRightFacingRight[k] = 12;
    f.attackTop[k] = f.attackBottom[k] = 13;
  }
  f.hitSound = f.launchSpeedGiven = f.airHitSpeedGiven = f.jumpCancelable = f.sparkKind = 7;
  f.cancelFrame = f.earlyCancel = f.noTechGiven = f.launcherGiven = f.bigSparkGiven = f.onHitMove = 7;
  f.throwBase = 7;
  f.wallBounceSpeedGiven = f.counterWindow = f.guardDamage = f.wallSplatGiven = 7;
  f.throwSideSwap = f.shakeGiven = f.afterImageTimer = f.zoomGiven = f.flashGiven = f.effectKindGiven = 7;
  f.noKo = f.grabSnap = f.fadeOutDraw = f.ignoreWalls = f.fadeInDraw = 7;
  f.gravityReduction = 7;
  // Carried fields: never reset by anyone.
  f.knockbackGiven = f.afterHitMove = f.hitStopOnHit = f.hitStunGiven = f.clashable = 7;
  f.hitStopOnGuard = f.blockStunGiven = f.guardClass = f.hitStopOnParry = f.reactionGiven = 7;
  f.comboDamageCut = f.guardSound = 7;
  f.damageFactor = 7;
}

TEST(CombatAttackBlock, ResetPutsBoxesOffStageAndResetsTheFrameFields) {
  SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  Scribble(f);
  // An opponent combo of 9 gives an air-tech lock of 32 - 2 × 9 = 14.
  fighters[1].comboCount = 9;
  ResetAttackBlock(0, f, kCharacterTolvar);
  for (int k = 0; k < kAttackBoxCount; ++k) {
    EXPECT_EQ(f.attackLeftFacingRight[k], kBoxNoneFar);
    EXPECT_EQ(f.attackRightFacingRight[k], kBoxNoneFar);
    EXPECT_EQ(f.attackLeftFacingLeft[k], kBoxNone);
    EXPECT_EQ(f.attackRightFacingLeft[k], kBoxNone);
    EXPECT_EQ(f.attackTop[k], kBoxNone);
    EXPECT_EQ(f.attackBottom[k], kBoxNone);
  }
  EXPECT_EQ(f.cancelFrame, -1) << "a move may be cancelled at once unless it says otherwise";
  EXPECT_EQ(f.airTechLockGiven, 14) << "32 less two per hit of the opponent's combo";
  for (int v : {f.hitSound, f.launchSpeedGiven, f.airHitSpeedGiven, f.jumpCancelable, f.sparkKind,
                f.earlyCancel, f.noTechGiven, f.launcherGiven, f.bigSparkGiven, f.onHitMove,
                f.wallBounceSpeedGiven, f.counterWindow, f.guardDamage, f.wallSplatGiven}) {
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(f.throwBase, 0);
  for (int v : {f.knockbackGiven, f.afterHitMove, f.hitStopOnHit, f.hitStunGiven, f.clashable,
                f.hitStopOnGuard, f.blockStunGiven, f.guardClass, f.hitStopOnParry, f.reactionGiven,
                f.comboDamageCut, f.guardSound}) {
    EXPECT_EQ(v, 7) << "carried fields keep the last frame's value";
  }
  EXPECT_EQ(f.damageFactor, 7);
}

// The exceptions, one row per field group: which definitions reset it each frame.
TEST(CombatAttackBlock, ResetExceptionsByFighter) {
  // Every profile is run once. The second figure's profile uses partnerFighters[0] instead of
  // fighters[0]. A field must read 0 when the profile appears in its row's list, and otherwise
  // keep the scribbled 7.
  constexpr int kSecond = kAttackProfileSecondFigure;
  const struct {
    const char* field;
    int FighterRecord::*member;
    std::vector<int> resetBy;
  } rows[] = {
    {"throwSideSwap", &FighterRecord::throwSideSwap, {0, 1, 2, 3, 4, 6, 7}},
    {"shakeGiven", &FighterRecord::shakeGiven, {0, 1, 2, 3, 4, 5, 7, kSecond}},
    {"afterImageTimer", &FighterRecord::afterImageTimer, {0, 1, 2, 3, 4, 5, 7, kSecond}},
    {"zoomGiven", &FighterRecord::zoomGiven, {0, 2, 3, 4, 5, 6, 7, kSecond}},
    {"flashGiven", &FighterRecord::flashGiven, {0, 3, 4, 5, kSecond}},
    {"effectKindGiven", &FighterRecord::effectKindGiven, {0, 3, 4, 5, kSecond}},
    {"noKo", &FighterRecord::noKo, {0, 3, 7}},
    {"grabSnap", &FighterRecord::grabSnap, {7}},
    {"fadeOutDraw", &FighterRecord::fadeOutDraw, {1}},
    {"ignoreWalls", &FighterRecord::ignoreWalls, {1}},
    {"fadeInDraw", &FighterRecord::fadeInDraw, {1}},
  };
  for (int profile = 0; profile < kAttackProfileCount; ++profile) {
    SetUpTwoFighters();
    FighterRecord& f = profile == kSecond ? partnerFighters[0] : fighters[0];
    Scribble(f);
    ResetAttackBlock(0, f, profile);
    for (const auto& row : rows) {
      const bool reset = std::find(row.resetBy.begin(), row.resetBy.end(), profile) != row.resetBy.end();
      EXPECT_EQ(f.*row.member, reset ? 0 : 7) << row.field << " for profile " << profile;
    }
    // gravityReduction is reset for every profile except Tolvar and Pellow.
    const bool gravity = profile != kCharacterTolvar && profile != kCharacterPellow;
    EXPECT_EQ(f.gravityReduction, gravity ? 0 : 7) << "gravityReduction for profile " << profile;
  }
}

TEST(CombatAttackBlock, AirTechFloorAfterTheReset) {
  // Tolvar gets 32 - 2 × combo with a floor of 14: combo 9 gives 14, and combo 12 (32 - 24 = 8)
  // also gives 14. Garvin's floor is 16: combo 7 gives 18, while combos 8 and 12 give 16. The
  // second figure at combo 40 gives 14.
  const struct { int profile, opponentCombo, expected; } cases[] = {
    {kCharacterTolvar, 0, 32}, {kCharacterTolvar, 9, 14}, {kCharacterTolvar, 12, 14},
    {kCharacterGarvin, 12, 16}, {kCharacterGarvin, 8, 16}, {kCharacterGarvin, 7, 18},
    {kAttackProfileSecondFigure, 40, 14},
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    fighters[1].comboCount = c.opponentCombo;
    ResetAttackBlock(0, fighters[0], c.profile);
    ApplyClosingRules(0, fighters[0], c.profile, false);
    EXPECT_EQ(fighters[0].airTechLockGiven, c.expected) << "profile " << c.profile << " combo " << c.opponentCombo;
  }
}

// The variant-1 boost multiplies the factor the frame's values wrote, once; a carried factor is not
// boosted again on frames that write none (it would otherwise grow without bound).
TEST(CombatAttackBlock, VariantBoostAppliesOnceToTheWrittenFactor) {
  SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  f.controlVariant = 1;
  const AttackValues halfDamage{.damageFactor = 0.5f};
  const AttackValues silent{};

  ResetAttackBlock(0, f, kCharacterTolvar);
  // Variant 1 multiplies the written factor by 1.2: 0.5 × 1.2 = 0.6.
  ApplyClosingRules(0, f, kCharacterTolvar, ApplyAttackValues(f, halfDamage));
  EXPECT_FLOAT_EQ(f.damageFactor, 0.6f);
  for (int frame = 0; frame < 3; ++frame) {
    ResetAttackBlock(0, f, kCharacterTolvar);
    ApplyClosingRules(0, f, kCharacterTolvar, ApplyAttackValues(f, silent));
    EXPECT_FLOAT_EQ(f.damageFactor, 0.6f) << "silent frame " << frame;
  }
  ApplyClosingRules(0, f, kCharacterTolvar, ApplyAttackValues(f, {.damageFactor = 1.8f}));
  // Exactly the float 1.8 times the double 1.2: the float 1.2 would come out one step higher.
  EXPECT_EQ(f.damageFactor, static_cast<float>(1.8f * 1.2));

  f.controlVariant = 0;
  // No reset runs before these calls. ApplyAttackValues writes the factor directly, and the
  // closing rules alone decide whether it is boosted.
  ApplyClosingRules(0, f, kCharacterTolvar, ApplyAttackValues(f, halfDamage));
  EXPECT_FLOAT_EQ(f.damageFactor, 0.5f) << "variant 0 is never boosted";
  f.controlVariant = 1;
  ApplyClosingRules(0, f, kCharacterPair, ApplyAttackValues(f, halfDamage));
  EXPECT_FLOAT_EQ(f.damageFactor, 0.5f) << "the pair has no boost";
}

TEST(CombatAttackBlock, AirKnockbackGrowth) {
  // Tolvar, combo 14: 4 + 0.25 × 4 = 5. Dunmor, combo 13: 4 + 0.75 = 4.75, truncated to 4. Mirrak,
  // combo 3: 4 + 1.5 = 5.5, truncated to 5. The second figure, combo 4: 4 + 2 = 6.
  const struct { int profile, airborne; float rank; int knockback, combo, expected; } cases[] = {
    {kCharacterTolvar, 1, 1, 4, 14, 5},   // form A: + 0.25 per hit beyond 10
    {kCharacterTolvar, 1, 1, 4, 10, 4},   // not beyond 10
    {kCharacterDunmor, 1, 1, 4, 13, 4},   // 4.75 truncated
    {kCharacterMirrak, 1, 1, 4, 3, 5},    // form B: + 0.5 per hit
    {kAttackProfileSecondFigure, 1, 1, 4, 4, 6},
    {kCharacterMirrak, 0, 1, 4, 3, 4},    // on the ground
    {kCharacterMirrak, 1, 5, 4, 3, 4},    // a special
    {kCharacterMirrak, 1, 1, 0, 3, 0},    // no knock-back to grow
    {kCharacterPellow, 1, 1, 4, 30, 4},   // no growth at all
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    FighterRecord& f = c.profile == kAttackProfileSecondFigure ? partnerFighters[0] : fighters[0];
    f.airborne = c.airborne;
    f.cancelRank = c.rank;
    f.knockbackGiven = c.knockback;
    fighters[1].comboCount = c.combo;
    ApplyClosingRules(0, f, c.profile, false);
    EXPECT_EQ(f.knockbackGiven, c.expected) << "profile " << c.profile << " combo " << c.combo;
  }
}

TEST(CombatAttackBlock, OpponentStateRules) {
  SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  FighterRecord& o = fighters[1];

  // The juggle rule reads the opponent's juggleDamageCut and forces noTechGiven on.
  o.juggleDamageCut = 1;
  ApplyClosingRules(0, f, kCharacterTolvar, false);
  EXPECT_EQ(f.noTechGiven, 1) << "a juggled opponent cannot tech";
  f.noTechGiven = 0;
  ApplyClosingRules(0, f, kCharacterPellow, false);
  EXPECT_EQ(f.noTechGiven, 0) << "pellow has no juggle rule";
  o.juggleDamageCut = 0;

  // A launched opponent rising at 12.5: the move's launch speed is dropped, a jump cancel is
  // allowed, and the rising speed is carried over truncated to 12.
  o.launched = 1;
  o.speedY = 12.5f;
  f.launchSpeedGiven = 20;
  f.cancelRank = 3;
  ApplyClosingRules(0, f, kCharacterPellow, false);
  EXPECT_EQ(f.launchSpeedGiven, 0);
  EXPECT_EQ(f.jumpCancelable, 1);
  EXPECT_EQ(f.cancelRank, 0) << "any queued move outranks a move below rank 4";
  EXPECT_EQ(f.airHitSpeedGiven, 12) << "the rising opponent's own speed, truncated";
  EXPECT_EQ(f.noTechGiven, 1);

  f.cancelRank = 4;
  f.airHitSpeedGiven = 6;
  // With the opponent falling and the rank at 4, neither the cancel rank nor the move's own
  // air-hit speed changes.
  o.speedY = -3;
  ApplyClosingRules(0, f, kCharacterPellow, false);
  EXPECT_EQ(f.cancelRank, 4);
  EXPECT_EQ(f.airHitSpeedGiven, 6) << "a falling opponent keeps the move's own speed";

  // A default record shows the second figure sets no jump cancel, whatever is left from the cases
  // above.
  f = FighterRecord{};
  ApplyClosingRules(0, f, kAttackProfileSecondFigure, false);
  EXPECT_EQ(f.jumpCancelable, 0) << "the second figure has no launched-opponent rule";
}

TEST(CombatAttackBlock, AfterImageRules) {
  SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  // Entry 0 is given frame 9, so it is easy to see that the closing rules leave it alone.
  afterImageTrail[0][0] = {9, 1, 1};
  f.posX = 321.5f;
  f.posY = 400;
  f.moveFrame = 2;
  f.afterImageTimer = 1;
  // Sennit with afterImageTimer at 1 fills entries 1 and up with the current move frame and
  // position.
  ApplyClosingRules(0, f, kCharacterSennit, false);
  EXPECT_EQ(afterImageTrail[0][0].frame, 9) << "entry 0 is left to the trail's own update";
  for (int k = 1; k < kAfterImageEntries; ++k) {
    EXPECT_EQ(afterImageTrail[0][k].frame, 2);
    EXPECT_EQ(afterImageTrail[0][k].x, 321.5f);
    EXPECT_EQ(afterImageTrail[0][k].y, 400);
  }
  afterImageTrail[0][5] = {0, 0, 0};
  ApplyClosingRules(0, f, kCharacterPellow, false);
  EXPECT_EQ(afterImageTrail[0][5].frame, 2) << "pellow's top super restarts its trail too";
  afterImageTrail[0][5] = {0, 0, 0};
  ApplyClosingRules(0, f, kCharacterMirrak, false);
  EXPECT_EQ(afterImageTrail[0][5].frame, 0) << "mirrak never restarts its trail";

  f.afterImageTimer = 0;
  // The armour buff turns Dunmor's after-images on. Tolvar with the same buff sets nothing.
  f.armourBuff = 1;
  ApplyClosingRules(0, f, kCharacterDunmor, false);
  EXPECT_EQ(f.afterImageTimer, 1) << "dunmor's armour shows after-images";
  f.afterImageTimer = 0;
  ApplyClosingRules(0, f, kCharacterTolvar, false);
  EXPECT_EQ(f.afterImageTimer, 0);
}

TEST(CombatAttackBlock, MoveValuesWriteOnlyWhatTheyName) {
  SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  f.damageFactor = 0.4f;
  f.hitStunGiven = 19;
  // Only the three named fields change. The factor and hit stun keep their earlier values, and the
  // false return shows that no damage factor was written.
  EXPECT_FALSE(ApplyAttackValues(f, {.hitStopOnHit = 8, .guardClass = 2, .throwBase = 1}));
  EXPECT_EQ(f.hitStopOnHit, 8);
  EXPECT_EQ(f.guardClass, 2);
  EXPECT_EQ(f.throwBase, 1);
  EXPECT_FLOAT_EQ(f.damageFactor, 0.4f);
  EXPECT_EQ(f.hitStunGiven, 19);
  EXPECT_FALSE(ApplyAttackValues(f, {.fadeOutDraw = 1, .ignoreWalls = 1}));
  EXPECT_EQ(f.fadeOutDraw, 1);
  EXPECT_EQ(f.ignoreWalls, 1);
  EXPECT_EQ(f.fadeInDraw, 0);
  // The return is true whenever damageFactor is named, even when its value is 0.
  EXPECT_TRUE(ApplyAttackValues(f, {.damageFactor = 0}));
  EXPECT_EQ(f.damageFactor, 0);
}

TEST(CombatAttackBlock, BoxPlacementMirrorsAboutTheCentreLine) {
  SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  f.spriteWidth = 288;
  // The centre line is spriteWidth / 2 = 144. Facing right, the edges are 144 + 20 = 164 and 144 +
  // 80 = 224.
  const BoxEdges stored{20, -30, 80, 40};

  ResetAttackBlock(0, f, kCharacterTolvar);
  PlaceAttackBox(f, 2, stored, 0, 0);
  EXPECT_EQ(f.attackLeftFacingRight[2], 164);
  EXPECT_EQ(f.attackRightFacingRight[2], 224);
  EXPECT_EQ(f.attackLeftFacingLeft[2], kBoxNone) << "the other facing's pair keeps its marker";
  EXPECT_EQ(f.attackTop[2], -30);
  EXPECT_EQ(f.attackBottom[2], 40);

  f.facing = 1;
  ResetAttackBlock(0, f, kCharacterTolvar);
  // Facing left, the edges mirror: 144 - 80 - 5 = 59 and 144 - 20 - 5 = 119. The second offset, 7,
  // shifts top and bottom to -23 and 47.
  PlaceAttackBox(f, 2, stored, 5, 7);
  EXPECT_EQ(f.attackLeftFacingLeft[2], 59) << "the frame offset is subtracted when facing left";
  EXPECT_EQ(f.attackRightFacingLeft[2], 119);
  EXPECT_EQ(f.attackLeftFacingRight[2], kBoxNoneFar);
  EXPECT_EQ(f.attackTop[2], -23);
  EXPECT_EQ(f.attackBottom[2], 47);
}

TEST(CombatAttackBlock, BoxesFromASpriteOutsideTheTableKeepTheirMarkers) {
  SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  ClearBoxTable(&boxTables[0]);
  for (int plane = 0; plane < kBoxPlanes; ++plane) {
    // Each plane of sprite 3's second attack box gets a different value (0, 10, 20, 30), so every
    // plane can be told apart after placement.
    boxTables[0].plane[plane][3 * kBoxesPerSprite + kFirstAttackBox + 1] = plane * 10;
  }
  ResetAttackBlock(0, f, kCharacterTolvar);
  PlaceAttackBoxesFromSprite(f, boxTables[0], 3, 0, 0);
  EXPECT_EQ(f.attackLeftFacingRight[1], 100) << "box 12 of sprite 3 becomes attack box 1";
  EXPECT_EQ(f.attackRightFacingRight[1], 120);
  EXPECT_EQ(f.attackBottom[1], 30);

  // Each of these sprite indices lies outside the table. No box is placed, and every facing-right
  // left edge keeps its far marker.
  for (int sprite : {-1, kFrameEnd, kSpriteCount, 100000}) {
    ResetAttackBlock(0, f, kCharacterTolvar);
    PlaceAttackBoxesFromSprite(f, boxTables[0], sprite, 0, 0);
    for (int k = 0; k < kAttackBoxCount; ++k) EXPECT_EQ(f.attackLeftFacingRight[k], kBoxNoneFar) << sprite;
  }
}

}  // namespace
