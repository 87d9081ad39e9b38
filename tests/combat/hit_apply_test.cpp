/*
 * Checks what a clean melee hit does once MeleeHitCheck finds contact, and expects results on both
 * fighters, the globals and the sound log. Each test starts from SetUpTwoFighters and uses
 * ArmReachingAttack to give player 0 an attack whose boxes reach player 1. It then changes a few
 * given values or victim fields and runs one check. Table-driven tests rebuild the fixture for
 * every row, so no row inherits state from the one before it. Sound checks read the lines taken
 * from the fixture's sound log after the hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "combat/combat.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"

namespace {

using testsupport::ArmReachingAttack;
using testsupport::kFixtureLife;
using testsupport::SetUpTwoFighters;
using testsupport::TakeSoundLog;

// Builds the log line expected for a fixture sound: the sound's number offset by
// kFixtureSoundBase, followed by " 1 1" as the log writes it.
std::string Played(int sound) { return "play " + std::to_string(testsupport::kFixtureSoundBase + sound) + " 1 1"; }
// Voices are laid out in blocks of 100 per player from kFixtureVoiceBase, so player 1's slot 13 is
// kFixtureVoiceBase + 113.
std::string Voiced(int player, int slot) {
  return "play " + std::to_string(testsupport::kFixtureVoiceBase + 100 * player + slot) + " 1 1";
}
// Counts exact matches, so a sound played twice shows as 2 and fails a check that expects 1.
int CountOf(const std::vector<std::string>& log, const std::string& line) {
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// Player 0 lands a clean hit on player 1.
void Hit() { MeleeHitCheck(0); }

// The combo count goes up before damage is scaled. A victim at 3 takes the fourth hit at the full
// 300, one at 4 takes the fifth at 291, and one at 19 takes the twentieth at 156.
TEST(CombatHit, TheComboCountIsRaisedBeforeTheDamage) {
  const struct { int comboBefore; float lifeLost; } cases[] = {{0, 300}, {3, 300}, {4, 291}, {19, 156}};
  for (const auto& c : cases) {
    SetUpTwoFighters();
    ArmReachingAttack(0);
    fighters[1].comboCount = c.comboBefore;
    Hit();
    EXPECT_EQ(fighters[1].comboCount, c.comboBefore + 1);
    EXPECT_EQ(fighters[1].life, kFixtureLife - c.lifeLost) << "hit " << c.comboBefore + 1;
  }
}

// The recoverable part is computed again against the lowered life (the guts apply to it), but the combo
// total counts the hit once.
TEST(CombatHit, RecoverableLifeAndComboTotal) {
  SetUpTwoFighters();
  ArmReachingAttack(0);
  // From 800 the hit takes 300, leaving 500. The recoverable figure is then kFixtureLife minus
  // (240 / 4) * 3 = 180, while comboDamage records the 300 once.
  fighters[1].life = 800;
  Hit();
  EXPECT_EQ(fighters[1].life, 500);
  EXPECT_EQ(fighters[1].recoverableLife, kFixtureLife - (240 / 4) * 3);
  EXPECT_EQ(fighters[1].comboDamage, 300);
}

// The attacker's reaction 2, gauge 5 and air-tech lock 18 arrive on the victim unchanged. The
// fixture's defaults give stun 15 and freeze 4, and hit sound 2 plays exactly once.
TEST(CombatHit, StunReactionFreezeAndGauges) {
  SetUpTwoFighters();
  ArmReachingAttack(0);
  FighterRecord& a = fighters[0];
  FighterRecord& v = fighters[1];
  a.reactionGiven = 2;
  a.gaugeGivenOnHit = 5;
  a.airTechLockGiven = 18;
  a.hitSound = 2;
  Hit();
  EXPECT_EQ(v.hitStun, 15);
  EXPECT_EQ(v.hitReaction, 2);
  EXPECT_EQ(globalFreeze, 4);
  EXPECT_EQ(v.powerGauge, 5);
  EXPECT_EQ(v.airTechLock, 18);
  EXPECT_EQ(CountOf(TakeSoundLog(), Played(2)), 1);
}

// A crouching victim hit by a move of cancel rank 3 (not 2) gets stun 19, reaction 3 and freeze 8.
// A counter hit needs the victim's moveFrame below its counterWindow (2 < 10, not 10 < 10). It
// gives the same stun and reaction, with freeze 5, attacker hit stop 5 and the counter sound. When
// both apply, only the crouch bonus counts.
TEST(CombatHit, CrouchBonusAndCounterHitNeverStack) {
  const struct { const char* what; int crouching; float rank; int victimFrame, window;
                 int stun, reaction, freeze, attackerHitStop; bool counterSound; } cases[] = {
    {"plain hit", 0, 3, 0, 0, 15, 1, 4, 4, false},
    {"crouch bonus", 1, 3, 0, 0, 19, 3, 8, 4, false},
    {"crouching but a light move", 1, 2, 0, 0, 15, 1, 4, 4, false},
    {"counter hit", 0, 1, 2, 10, 19, 3, 5, 5, true},
    {"counter window already passed", 0, 1, 10, 10, 15, 1, 4, 4, false},
    {"crouch bonus shuts the counter window", 1, 3, 2, 10, 19, 3, 8, 4, false},
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    ArmReachingAttack(0);
    FighterRecord& a = fighters[0];
    FighterRecord& v = fighters[1];
    a.reactionGiven = 1;
    a.cancelRank = c.rank;
    v.crouching = c.crouching;
    v.moveFrame = c.victimFrame;
    v.counterWindow = c.window;
    Hit();
    EXPECT_EQ(v.hitStun, c.stun) << c.what;
    EXPECT_EQ(v.hitReaction, c.reaction) << c.what;
    EXPECT_EQ(globalFreeze, c.freeze) << c.what;
    EXPECT_EQ(a.hitStopOnHit, c.attackerHitStop) << c.what;
    EXPECT_EQ(CountOf(TakeSoundLog(), Played(kSoundCounterHit)), c.counterSound ? 1 : 0) << c.what;
    // Every row with stun 19 has one of the two bonuses, and each bonus is expected to start the
    // counter display at 1.
    EXPECT_EQ(counterDisplay[0], c.stun == 19 ? 1 : 0) << c.what;
  }
}

// With the display already at 30, a counter hit still gives stun 19, but it plays no sound and
// leaves the display's count untouched.
TEST(CombatHit, ASecondCounterWhileTheDisplayRunsIsSilent) {
  SetUpTwoFighters();
  ArmReachingAttack(0);
  counterDisplay[0] = 30;
  fighters[1].moveFrame = 1;
  fighters[1].counterWindow = 5;
  Hit();
  EXPECT_EQ(fighters[1].hitStun, 19);
  EXPECT_EQ(CountOf(TakeSoundLog(), Played(kSoundCounterHit)), 0);
  EXPECT_EQ(counterDisplay[0], 30);
}

// An airborne victim takes the air-hit speed (7 or 0) in place of any launch speed and gets
// airHitTimer 4. Among the airborne rows, only the rank-3 move knocks it down. A grounded victim
// is lifted and knocked down only by a launch speed (20) or a launcher (35), and only the launcher
// marks it launched.
TEST(CombatHit, VerticalSpeedLaunchAndKnockDown) {
  const struct { const char* what; int airborne, launch, airHit, launcher; float rank;
                 float speedY; int nowAirborne, knockdown, launched, airHitTimer; } cases[] = {
    {"grounded, no launch", 0, 0, 7, 0, 1, 0, 0, 0, 0, 0},
    {"grounded, launch 20", 0, 20, 7, 0, 1, 20, 1, 1, 0, 0},
    {"airborne takes the air-hit speed", 1, 20, 7, 0, 1, 7, 1, 0, 0, 4},
    {"airborne, air-hit speed 0", 1, 0, 0, 0, 1, 0, 1, 0, 0, 4},
    {"airborne, heavy move knocks down", 1, 0, 5, 0, 3, 5, 1, 1, 0, 4},
    {"launcher", 0, 0, 0, 1, 1, 35, 1, 1, 1, 0},
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    ArmReachingAttack(0);
    FighterRecord& a = fighters[0];
    FighterRecord& v = fighters[1];
    v.airborne = c.airborne;
    v.speedY = 3;
    a.launchSpeedGiven = c.launch;
    a.airHitSpeedGiven = c.airHit;
    a.launcherGiven = c.launcher;
    a.cancelRank = c.rank;
    Hit();
    // The grounded row without a launch lists speedY 0, but the condition expects the starting 3
    // there, so the victim's speed is left as it was.
    EXPECT_EQ(v.speedY, c.airborne || c.launch || c.launcher ? c.speedY : 3) << c.what;
    EXPECT_EQ(v.airborne, c.nowAirborne) << c.what;
    EXPECT_EQ(v.knockdownTimer, c.knockdown) << c.what;
    EXPECT_EQ(v.launched, c.launched) << c.what;
    EXPECT_EQ(v.airHitTimer, c.airHitTimer) << c.what;
    // Each given speed is expected to be reset to 0 once it has been applied to the victim.
    if (!c.airborne && c.launch) {
      EXPECT_EQ(a.launchSpeedGiven, 0) << c.what << ": a launch is used once";
    }
    if (c.airborne) {
      EXPECT_EQ(a.airHitSpeedGiven, 0) << c.what << ": the air-hit speed is used once";
    }
  }
}

// Starting noTech at the opposite of noTechGiven shows the field is overwritten in both
// directions, not just left alone.
TEST(CombatHit, NoTechFollowsTheAttackForAnAirborneVictim) {
  for (int given : {0, 1}) {
    SetUpTwoFighters();
    ArmReachingAttack(0);
    fighters[0].noTechGiven = given;
    fighters[1].airborne = 1;
    fighters[1].noTech = 1 - given;
    Hit();
    EXPECT_EQ(fighters[1].noTech, given);
  }
}

// Armour lets the 300 damage and the freeze through but withholds stun, knockback, launch,
// knockdown, wall splat and redFlash. The given flash of 40 shows as redFlash2 at 20, and the
// armour is used up. Reseeding to 3 and comparing the next Random() shows the hit made no random
// draw.
TEST(CombatHit, SuperArmourTakesTheDamageButNotTheHit) {
  SetUpTwoFighters();
  ArmReachingAttack(0);
  FighterRecord& a = fighters[0];
  FighterRecord& v = fighters[1];
  a.launchSpeedGiven = 20;
  a.launcherGiven = 1;
  a.cancelRank = 3;
  a.wallSplatGiven = 1;
  a.flashGiven = 40;
  v.superArmour = 1;
  SeedRandom(3);
  Hit();
  EXPECT_EQ(v.life, kFixtureLife - 300);
  EXPECT_EQ(globalFreeze, 4);
  EXPECT_EQ(v.hitStun, 0);
  EXPECT_EQ(v.knockback, 0);
  EXPECT_EQ(v.airborne, 0);
  EXPECT_EQ(v.launched, 0);
  EXPECT_EQ(v.knockdownTimer, 0);
  EXPECT_EQ(v.wallSplat, 0);
  EXPECT_EQ(v.redFlash, 0);
  EXPECT_EQ(v.redFlash2, 20);
  EXPECT_EQ(v.superArmour, 0);
  EXPECT_EQ(a.launchSpeedGiven, 20) << "an absorbed hit does not use up the launch";
  const int next = Random();
  SeedRandom(3);
  EXPECT_EQ(next, Random()) << "no hurt voice is drawn for an absorbed hit";
}

// Only a grounded victim starts a bounce, taking speedY 30 and turning to face the attacker. A
// bounce speed of 0 clears a running bounce, and an airborne victim keeps whatever bounce it had.
// Wall splat is set in every row.
TEST(CombatHit, WallBounceAndSplat) {
  const struct { const char* what; int speed, airborne, bounceBefore; int bounce, speedY, facing; } cases[] = {
    {"grounded victim bounces", 30, 0, 0, 1, 30, 1},
    {"no bounce clears a running one", 0, 0, 1, 0, 0, 1},
    {"airborne victim keeps its bounce", 30, 1, 1, 1, 0, 1},
    {"airborne victim starts none", 30, 1, 0, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    ArmReachingAttack(0);
    FighterRecord& v = fighters[1];
    fighters[0].wallBounceSpeedGiven = c.speed;
    fighters[0].wallSplatGiven = 1;
    v.airborne = c.airborne;
    v.wallBounce = c.bounceBefore;
    v.facing = 0;  // turned away: a bounce turns it to face the attacker
    Hit();
    EXPECT_EQ(v.wallBounce, c.bounce) << c.what;
    EXPECT_EQ(v.speedY, c.speedY) << c.what;
    EXPECT_EQ(v.facing, c.bounce && !c.airborne ? 1 : 0) << c.what;
    EXPECT_EQ(v.wallSplat, 1) << c.what;
  }
}

// The grab snap stores the victim's combo count after the hit (9 + 1 = 10) and starts the
// attacker's onHitMove at frame 1. It also brings the victim to the ground, standing, at kGroundY
// minus the fixture height. The test runs for both attackers so that both facings are covered.
TEST(CombatHit, GrabSnapHoldsTheCountAndPlacesTheVictim) {
  for (int attacker : {0, 1}) {
    SetUpTwoFighters();
    ArmReachingAttack(attacker);
    FighterRecord& a = fighters[attacker];
    FighterRecord& v = fighters[1 - attacker];
    v.spriteWidth = 301;
    v.airborne = 1;
    v.crouching = 1;
    v.posY = 480;  // still within reach, 30 pixels up
    v.comboCount = 9;
    a.grabSnap = 1;
    a.onHitMove = 29;
    MeleeHitCheck(attacker);
    EXPECT_EQ(a.grabSnap, 10) << "the count of the grab's first hit";
    EXPECT_EQ(a.moveNumber, 29);
    EXPECT_EQ(a.moveFrame, 1);
    EXPECT_EQ(v.airborne, 0);
    EXPECT_EQ(v.crouching, 0);
    EXPECT_EQ(v.posY, kGroundY - testsupport::kFixtureHeight);
    // 100 is a third of 301, rounded down. For attacker 0 the victim's left edge sits 100 left of
    // the attacker's centre, posX + 100. For attacker 1 the victim's right edge, posX + 301, sits
    // 100 right of it.
    const float expected = attacker == 0 ? a.posX + 100 - 100 : a.posX + 100 - 301 + 100;
    EXPECT_EQ(v.posX, expected) << "the attacker's centre a third of the victim's width inside its near edge";
  }
}

// Zoom focus is 320 and 240 minus the contact point's offset from the camera: 320 - 380 = -60 and
// 240 - 210 = 30. Shake and flash are cleared from the attacker once used, but zoomGiven stays at
// 12.
TEST(CombatHit, ScreenEffectsAreUsedOnce) {
  SetUpTwoFighters();
  ArmReachingAttack(0);
  FighterRecord& a = fighters[0];
  a.zoomGiven = 12;
  a.shakeGiven = 20;
  a.flashGiven = 40;
  cameraX = 300;
  cameraY = 450;
  Hit();
  // The attack box reaches 500..710 and the hurt box starts at 650: contact x (650 + 710) / 2 = 680, contact
  // y the middle of the attack box, (610 + 710) / 2 = 660.
  EXPECT_EQ(zoomEventTimer, 12);
  EXPECT_EQ(zoomFocusX, 320 - (680 - 300));
  EXPECT_EQ(zoomFocusY, 240 - (660 - 450));
  EXPECT_EQ(a.zoomGiven, 12);
  EXPECT_EQ(shakeAmountX, 20);
  EXPECT_EQ(shakeAmountY, 20);
  EXPECT_EQ(a.shakeGiven, 0);
  EXPECT_EQ(fighters[1].redFlash, 40);
  EXPECT_EQ(a.flashGiven, 0);
}

// Entry 0 of hitSparks[2] is made busy with age 5, so the spark must go into entry 1. It carries
// sparkKind 3 as its variant and the attacker's index as its direction. The big-spark flag adds a
// large spark at the same x, and effect kind 2 starts an explosion while the hit-effect pool stays
// empty.
TEST(CombatHit, SparksAtTheContactPoint) {
  for (int attacker : {0, 1}) {
    SetUpTwoFighters();
    ArmReachingAttack(attacker);
    FighterRecord& a = fighters[attacker];
    a.sparkKind = 3;
    a.bigSparkGiven = 1;
    a.effectKindGiven = 2;
    hitSparks[2][0].age = 5;  // the first entry is taken
    MeleeHitCheck(attacker);
    // Facing right: between max(attack left 500, hurt left 650) and the attack's front 710. Facing left:
    // between the attack's front 490 (hurt right 550 stops nothing) and min(attack right 700, 550).
    const int cx = attacker == 0 ? (650 + 710) / 2 : (490 + 550) / 2;
    const EffectEntry& spark = hitSparks[2][1];
    EXPECT_EQ(spark.age, 1);
    EXPECT_EQ(spark.x, cx) << "attacker " << attacker;
    EXPECT_EQ(spark.y, 660);
    EXPECT_EQ(spark.direction, attacker);
    EXPECT_EQ(spark.variant, 3);
    EXPECT_EQ(effectPools[kPoolLargeHitSpark][0].x, cx);
    EXPECT_EQ(effectPools[kPoolLargeHitSpark][0].age, 1);
    EXPECT_EQ(effectPools[kPoolExplosion][0].age, 1);
    EXPECT_EQ(effectPools[kPoolHitEffect][0].age, 0);
  }
}

// The voice depends on the reaction given and one Random() % 3 draw. Reactions 0 and 1 use slots
// 11 and 12, reactions 2 and 3 use 13 and 14, and reactions 4 and 6 use 15 and 16. A draw of 2,
// reaction 5 or reaction 100 plays no voice.
TEST(CombatHit, HurtVoiceByReactionAndDraw) {
  const struct { int reaction; int slots[3]; } cases[] = {
    {0, {11, 12, -1}}, {1, {11, 12, -1}}, {2, {13, 14, -1}}, {3, {13, 14, -1}},
    {4, {15, 16, -1}}, {6, {15, 16, -1}}, {5, {-1, -1, -1}}, {100, {-1, -1, -1}},
  };
  for (const auto& c : cases) {
    for (unsigned seed = 1; seed < 6; ++seed) {
      // Seeding once predicts the draw, and seeding again before the hit makes the hit see the
      // same first value.
      SeedRandom(seed);
      const int draw = Random() % 3;
      SetUpTwoFighters();
      ArmReachingAttack(0);
      fighters[0].reactionGiven = c.reaction;
      SeedRandom(seed);
      Hit();
      const auto log = TakeSoundLog();
      const int slot = c.slots[draw];
      int voices = 0;
      // Every line with the voice prefix is counted, so a second voice from the same hit would
      // fail the check.
      for (const std::string& line : log) voices += line.rfind("play 21", 0) == 0;
      EXPECT_EQ(voices, slot < 0 ? 0 : 1) << "reaction " << c.reaction << " draw " << draw;
      if (slot >= 0) {
        EXPECT_EQ(CountOf(log, Voiced(1, slot)), 1) << "reaction " << c.reaction << " draw " << draw;
      }
    }
  }
}

}  // namespace
