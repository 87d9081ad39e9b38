/*
 * Checks how MeleeHitCheck decides between no contact, parry, guard and clean hit, and what
 * follows from each. This covers the steps taken on any contact, pushback at the view's edge,
 * parry and guard effects, guard crush and chip damage. It also checks how DecideGuard chooses a
 * guard for a player, the computer and the training dummy. Each case starts from SetUpTwoFighters,
 * usually with ArmReachingAttack giving one fighter a reaching attack, then runs one check.
 * Results are read back from the fighters' fields, the global freeze, the effect pools and the
 * sound log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/camera.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "battle/training.h"
#include "combat/attack_objects.h"
#include "combat/combat.h"
#include "common/input.h"
#include "kit/kit.h"
#include "shell/settings.h"
#include "tests/support/fighter_fixture.h"

namespace {

using testsupport::ArmReachingAttack;
using testsupport::SetUpTwoFighters;
using testsupport::TakeSoundLog;

// Same log line as in the hit tests: the fixture sound number followed by " 1 1".
std::string Played(int sound) { return "play " + std::to_string(testsupport::kFixtureSoundBase + sound) + " 1 1"; }

bool Contains(const std::vector<std::string>& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}

// The four results that Judge can tell apart from the state left by one MeleeHitCheck(0).
enum Outcome { kNoContact, kParried, kGuarded, kHit };

const char* Name(Outcome o) {
  switch (o) {
    case kNoContact: return "no contact";
    case kParried: return "parry";
    case kGuarded: return "guard";
    default: return "clean hit";
  }
}

// The tests run in order and the first match wins. An attack still armed means nothing connected.
// A parry leaves parryHoldTimer and the global freeze both at hitStopOnParry. A guard leaves
// blockStun at blockStunGiven with no hit stun. A clean hit leaves hitStun at hitStunGiven.
Outcome Judge() {
  const FighterRecord& a = fighters[0];
  const FighterRecord& v = fighters[1];
  if (a.attackArmed == 1) return kNoContact;
  if (v.parryHoldTimer == a.hitStopOnParry && globalFreeze == a.hitStopOnParry) return kParried;
  if (v.blockStun == a.blockStunGiven && v.hitStun == 0) return kGuarded;
  if (v.hitStun == a.hitStunGiven) return kHit;
  return kNoContact;
}

// Guard class x guard state x parry window: the parry test comes first, then the guard, else a clean hit.
TEST(CombatMeleeHit, GuardMatrix) {
  // Window 1 parries mid, high, unblockable and ground-only attacks, and window 2 parries only low
  // ones. Low attacks need a crouching guard and high ones a standing guard. Ground-only attacks
  // miss a guarding or airborne victim. Classes 3 and -1 never connect.
  const struct { int guardClass, guardState, parryWindow, airborne; Outcome expected; } cases[] = {
    {kGuardClassMid, kGuardNone, 0, 0, kHit},
    {kGuardClassMid, kGuardStanding, 0, 0, kGuarded},
    {kGuardClassMid, kGuardCrouching, 0, 0, kGuarded},
    {kGuardClassMid, kGuardNone, 1, 0, kParried},
    {kGuardClassMid, kGuardStanding, 1, 0, kParried},   // a parry wins over the guard
    {kGuardClassMid, kGuardNone, 2, 0, kHit},           // a down tap does not parry a mid attack
    {kGuardClassMid, kGuardStanding, 2, 0, kGuarded},
    {kGuardClassLow, kGuardStanding, 0, 0, kHit},       // guarding the wrong way
    {kGuardClassLow, kGuardCrouching, 0, 0, kGuarded},
    {kGuardClassLow, kGuardNone, 2, 0, kParried},
    {kGuardClassLow, kGuardNone, 1, 0, kHit},
    {kGuardClassHigh, kGuardStanding, 0, 0, kGuarded},
    {kGuardClassHigh, kGuardCrouching, 0, 0, kHit},
    {kGuardClassHigh, kGuardNone, 1, 0, kParried},
    {kGuardClassHigh, kGuardNone, 2, 0, kHit},
    {kGuardClassUnblockable, kGuardStanding, 0, 0, kHit},
    {kGuardClassUnblockable, kGuardCrouching, 1, 0, kParried},
    {kGuardClassGroundOnly, kGuardNone, 0, 0, kHit},
    {kGuardClassGroundOnly, kGuardStanding, 0, 0, kNoContact},  // stays armed for later frames
    {kGuardClassGroundOnly, kGuardNone, 1, 0, kParried},
    {kGuardClassGroundOnly, kGuardNone, 0, 1, kNoContact},      // nor an airborne victim
    {kGuardClassMid, kGuardNone, 0, 1, kHit},
    {3, kGuardNone, 0, 0, kNoContact},                          // a throw's class never connects here
    {-1, kGuardNone, 0, 0, kNoContact},
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    ArmReachingAttack(0);
    fighters[0].guardClass = c.guardClass;
    fighters[1].guardState = c.guardState;
    // Guarding rows start with block stun 5, and Judge sees a guard only once blockStun has been
    // replaced by the attacker's blockStunGiven.
    fighters[1].blockStun = c.guardState != kGuardNone ? 5 : 0;
    fighters[1].parryWindow = c.parryWindow;
    fighters[1].airborne = c.airborne;
    MeleeHitCheck(0);
    const Outcome got = Judge();
    EXPECT_EQ(got, c.expected) << "class " << c.guardClass << ", guard " << c.guardState << ", window "
                               << c.parryWindow << ", airborne " << c.airborne << ": got " << Name(got)
                               << ", wanted " << Name(c.expected);
  }
}

// Each row breaks one condition of an otherwise reaching attack. None of them may start stun,
// change lifeRegenDelay or freeze the game.
TEST(CombatMeleeHit, NothingConnectsWithoutAMoveAnArmedAttackOrAVulnerableVictim) {
  const struct { const char* why; void (*change)(); } cases[] = {
    {"no move", [] { fighters[0].moveFrame = 0; }},
    {"not armed", [] { fighters[0].attackArmed = 0; }},
    {"invulnerable victim", [] { fighters[1].invulnerable = 1; }},
    {"boxes at their markers", [] { testsupport::ClearAttackBoxes(fighters[0]); }},
    {"only touching", [] { fighters[0].attackRightFacingRight[0] = 250; }},  // stage 650 = hurt left
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    ArmReachingAttack(0);
    c.change();
    const FighterRecord before = fighters[1];
    MeleeHitCheck(0);
    EXPECT_EQ(fighters[1].hitStun, 0) << c.why;
    EXPECT_EQ(fighters[1].lifeRegenDelay, before.lifeRegenDelay) << c.why;
    EXPECT_EQ(globalFreeze, 0) << c.why;
  }
}

// Whether the hit is clean or guarded, contact does the same things. It disarms the attack, pushes
// the victim 4 and moves the attacker to afterHitMove without restarting its frame. It draws the
// attacker on top, stops the victim walking, delays the victim's life regeneration by 120 and adds
// gaugeGainOnHit to the attacker's gauge.
TEST(CombatMeleeHit, ContactStepsHappenWhateverTheOutcome) {
  for (int guardState : {kGuardNone, kGuardStanding}) {
    SetUpTwoFighters();
    ArmReachingAttack(0);
    FighterRecord& a = fighters[0];
    FighterRecord& v = fighters[1];
    a.afterHitMove = 9;
    a.gaugeGainOnHit = 6;
    v.guardState = guardState;
    v.blockStun = guardState ? 3 : 0;
    v.walkInput = -1;
    // Every queue slot is filled with 12, which shows that contact clears every slot but the
    // first.
    for (int k = 0; k < kMoveQueueLength; ++k) moveRequestQueue[1][k] = 12;
    MeleeHitCheck(0);
    EXPECT_EQ(a.attackArmed, 0);
    EXPECT_EQ(v.knockback, 4) << "pushed away from an attacker facing right";
    EXPECT_EQ(a.moveNumber, 9);
    EXPECT_EQ(a.moveFrame, 3) << "the move frame carries on";
    EXPECT_EQ(a.drawOnTop, 1);
    EXPECT_EQ(v.drawOnTop, 0);
    EXPECT_EQ(v.walkInput, 0);
    EXPECT_EQ(v.lifeRegenDelay, 120);
    EXPECT_EQ(a.powerGauge, 6);
    EXPECT_EQ(moveRequestQueue[1][0], 12) << "this frame's request stays";
    for (int k = 1; k < kMoveQueueLength; ++k) EXPECT_EQ(moveRequestQueue[1][k], kNoRequest);
  }
}

TEST(CombatMeleeHit, AttackerFacingLeftPushesLeft) {
  SetUpTwoFighters();
  // Player 1 faces left, so the same hit pushes player 0 by -4 instead of 4.
  ArmReachingAttack(1);
  MeleeHitCheck(1);
  EXPECT_EQ(fighters[0].hitStun, 15);
  EXPECT_EQ(fighters[0].knockback, -4);
}

// The victim near the view's edge cannot be pushed further, so the attacker is pushed back: once from
// rank 3, twice below it.
TEST(CombatMeleeHit, ScreenEdgePushBack) {
  // At zoom 10 the view spans 310..970. A victim centre 40 inside the edge is pushed normally, but
  // at 39 the victim keeps knockback 0 and the attacker is pushed away from it instead. The
  // attacker takes 4 at rank 3 and 8 below rank 3 (2.9 or 0).
  const struct { int attacker; int distance; float rank; int victimKnockback, attackerKnockback; } cases[] = {
    {0, 40, 1, 4, 0},
    {0, 39, 3, -0, -4},
    {0, 39, 2.9f, 0, -8},
    {1, 40, 1, -4, 0},
    {1, 39, 3, 0, 4},
    {1, 39, 0, 0, 8},
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    cameraZoom = 10;  // the view reaches 310..970
    const int victim = 1 - c.attacker;
    FighterRecord& a = fighters[c.attacker];
    FighterRecord& v = fighters[victim];
    // The victim's centre is placed the given distance inside the edge it would be pushed toward,
    // and the attacker's posX 150 further back.
    const float victimCentre = c.attacker == 0 ? 970.0f - c.distance : 310.0f + c.distance;
    v.posX = victimCentre - testsupport::kFixtureWidth / 2;
    a.posX = v.posX + (c.attacker == 0 ? -150 : 150);
    ArmReachingAttack(c.attacker);
    a.cancelRank = c.rank;
    MeleeHitCheck(c.attacker);
    ASSERT_EQ(v.hitStun, 15) << "the attack connects";
    EXPECT_EQ(v.knockback, c.victimKnockback) << "attacker " << c.attacker << " at " << c.distance;
    EXPECT_EQ(a.knockback, c.attackerKnockback) << "attacker " << c.attacker << " at " << c.distance
                                                << " rank " << c.rank;
  }
}

// A clean hit does not disarm the victim's own attack: two attacks that reach each other both land, and
// the later contact's freeze stands.
TEST(CombatMeleeHit, BothFightersHitEachOtherInOneStep) {
  // Player 0's hit lands first and player 1's second. Player 1's freeze of 9 replaces the earlier
  // 4, and player 1 ends up drawn on top.
  SetUpTwoFighters();
  ArmReachingAttack(0);
  ArmReachingAttack(1);
  fighters[1].hitStopOnHit = 9;
  fighters[1].hitStunGiven = 21;
  MeleeHitCheck(0);
  MeleeHitCheck(1);
  EXPECT_EQ(fighters[1].hitStun, 15);
  EXPECT_EQ(fighters[0].hitStun, 21);
  EXPECT_EQ(fighters[0].comboCount, 1);
  EXPECT_EQ(fighters[1].comboCount, 1);
  EXPECT_EQ(globalFreeze, 9);
  EXPECT_EQ(fighters[0].drawOnTop, 0);
  EXPECT_EQ(fighters[1].drawOnTop, 1);
}

// Both windows give the same parry: the parry sound, 4 gauge to the parrier, motionProgress[1][2]
// reset, no knockback for either side, freeze and parryHoldTimer at 22, and no damage or stun. A
// forward parry sets forwardTapTimer to 24 and leaves the parrier standing. A down parry sets
// downTapTimer to 24 and leaves it crouching.
TEST(CombatMeleeHit, ParryEffects) {
  for (int window : {kParryWindowForward, kParryWindowDown}) {
    SetUpTwoFighters();
    ArmReachingAttack(0);
    FighterRecord& a = fighters[0];
    FighterRecord& v = fighters[1];
    a.guardClass = window == kParryWindowDown ? kGuardClassLow : kGuardClassMid;
    v.parryWindow = window;
    motionProgress[1][2] = 2;
    // The half-pixel position still gives the spark x 600 + 60.
    v.posX = 600.5f;
    MeleeHitCheck(0);
    EXPECT_TRUE(Contains(TakeSoundLog(), Played(kSoundParry)));
    EXPECT_EQ(v.powerGauge, 4);
    EXPECT_EQ(motionProgress[1][2], 0) << "the recogniser's third motion restarts";
    EXPECT_EQ(v.knockback, 0);
    EXPECT_EQ(a.knockback, 0);
    EXPECT_EQ(globalFreeze, 22);
    EXPECT_EQ(v.parryHoldTimer, 22);
    EXPECT_EQ(v.hitStun, 0);
    EXPECT_EQ(v.life, testsupport::kFixtureLife);
    if (window == kParryWindowForward) {
      EXPECT_EQ(v.forwardTapTimer, 24);
      EXPECT_EQ(v.crouching, 0);
    } else {
      EXPECT_EQ(v.downTapTimer, 24);
      EXPECT_EQ(v.crouching, 1);
    }
    // Spark at the parrier's body edge (its left edge, as it faces left) and the attack box's middle.
    EXPECT_EQ(parrySparks[0].age, 1);
    EXPECT_EQ(parrySparks[0].x, 600 + 60);
    // The attack box spans 610..710 on the stage, so the middle is (100 + 200 + 2 * 510) / 2 =
    // 660.
    EXPECT_EQ(parrySparks[0].y, (100 + 200 + 2 * 510) / 2);
    EXPECT_EQ(parrySparks[0].direction, 1);
  }
}

// A parrier falling at speedY -2 gets speedY 5 and knockback -3.
TEST(CombatMeleeHit, AFallingParrierIsLiftedTowardTheAttacker) {
  SetUpTwoFighters();
  ArmReachingAttack(0);
  FighterRecord& v = fighters[1];
  v.airborne = 1;
  v.speedY = -2;
  v.parryWindow = kParryWindowForward;
  MeleeHitCheck(0);
  EXPECT_EQ(v.speedY, 5);
  EXPECT_EQ(v.knockback, -3);
}

// The guard holds while the gauge left after guardDamage is at least 1: 11 - 10 = 1 and 100 - 99 =
// 1 hold. It crushes at 11 - 11 = 0 and 0.5 - 0 = 0.5. A crush gives stun 40 and reaction 30,
// refills the gauge to 100, drops the guard and plays two sounds with a shard at (700, 710). A
// held guard keeps the lowered gauge and block stun 12.
TEST(CombatMeleeHit, GuardCrushBelowOneGaugePoint) {
  const struct { float gauge; int guardDamage; bool crushed; } cases[] = {
    {11, 10, false}, {11, 11, true}, {100, 99, false}, {0.5f, 0, true},
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    ArmReachingAttack(0);
    FighterRecord& a = fighters[0];
    FighterRecord& v = fighters[1];
    a.guardDamage = c.guardDamage;
    a.guardSound = 21;
    a.gaugeGivenOnGuard = 3;
    v.guardGauge = c.gauge;
    v.guardState = kGuardStanding;
    v.blockStun = 2;
    MeleeHitCheck(0);
    const auto log = TakeSoundLog();
    // These checks run whether or not the guard holds: guard regeneration delayed by 120, gauge 3,
    // freeze 3, the guard sound and a guard spark.
    EXPECT_EQ(v.guardRegenDelay, 120);
    EXPECT_EQ(v.powerGauge, 3);
    EXPECT_EQ(globalFreeze, 3);
    EXPECT_TRUE(Contains(log, Played(21))) << "the guard sound";
    EXPECT_EQ(guardSparks[0].age, 1);
    // The guard spark is placed 64 left of and 64 above the victim's edge at 660 and the middle of
    // the 510..910 band: (0 + 400 + 1020) / 2 - 64 = 646.
    EXPECT_EQ(guardSparks[0].x, 600 + 60 - 64);
    EXPECT_EQ(guardSparks[0].y, (0 + 400 + 2 * 510) / 2 - 64);
    EXPECT_EQ(guardSparks[0].direction, 0);
    if (c.crushed) {
      EXPECT_EQ(v.hitStun, 40) << c.gauge << " - " << c.guardDamage;
      EXPECT_EQ(v.hitReaction, 30);
      EXPECT_EQ(v.guardGauge, 100);
      EXPECT_EQ(v.guardState, kGuardNone);
      EXPECT_EQ(v.blockStun, 0);
      EXPECT_TRUE(Contains(log, Played(kSoundGuardCrush)));
      EXPECT_TRUE(Contains(log, Played(kSoundGuardCrushShatter)));
      EXPECT_EQ(effectPools[kPoolGuardCrushShards][0].age, 1);
      EXPECT_EQ(effectPools[kPoolGuardCrushShards][0].x, 700);
      EXPECT_EQ(effectPools[kPoolGuardCrushShards][0].y, 710);
    } else {
      EXPECT_EQ(v.hitStun, 0) << c.gauge << " - " << c.guardDamage;
      EXPECT_EQ(v.guardGauge, c.gauge - c.guardDamage);
      EXPECT_EQ(v.blockStun, 12);
      EXPECT_EQ(v.guardState, kGuardStanding);
      EXPECT_FALSE(Contains(log, Played(kSoundGuardCrush)));
    }
  }
}

// With shard entries 0 to 4 live, the crush still happens and entry 5 stays unused.
TEST(CombatMeleeHit, GuardCrushShardsAreCappedAtFive) {
  SetUpTwoFighters();
  for (int k = 0; k < 5; ++k) effectPools[kPoolGuardCrushShards][k].age = 3;
  ArmReachingAttack(0);
  fighters[1].guardGauge = 0;
  fighters[1].guardState = kGuardStanding;
  MeleeHitCheck(0);
  EXPECT_EQ(fighters[1].hitStun, 40) << "the crush happens without its shard";
  EXPECT_EQ(effectPools[kPoolGuardCrushShards][5].age, 0);
}

// A guarded hit loses chip damage only from moves of rank 5 and up (4.9 gives none). The 7-point
// hit chips 1 life and leaves recoverable life whole, while comboDamage still adds 7.
TEST(CombatMeleeHit, ChipDamageOnlyFromSpecials) {
  const struct { float rank; float lifeLost; } cases[] = {{5, 1}, {7, 1}, {4.9f, 0}, {0, 0}};
  for (const auto& c : cases) {
    SetUpTwoFighters();
    ArmReachingAttack(0);
    fighters[0].damageFactor = 0.007f;  // 7 points
    fighters[0].cancelRank = c.rank;
    fighters[1].guardState = kGuardCrouching;
    MeleeHitCheck(0);
    EXPECT_EQ(fighters[1].life, testsupport::kFixtureLife - c.lifeLost) << "rank " << c.rank;
    EXPECT_EQ(fighters[1].recoverableLife, testsupport::kFixtureLife) << "rank " << c.rank;
    EXPECT_EQ(fighters[1].comboDamage, c.lifeLost > 0 ? 7 : 0) << "the combo total counts the whole hit";
  }
}

// The stick must point opposite the facing: -1 with facing 0, 1 with facing 1. A neutral or
// forward stick gives no guard, and the defender's crouch picks standing or crouching.
TEST(CombatDecideGuard, HoldingBackGuardsAtTheMomentOfContact) {
  const struct { int facing, horizontal, crouching, expected; } cases[] = {
    {0, -1, 0, kGuardStanding}, {0, -1, 1, kGuardCrouching}, {1, 1, 0, kGuardStanding},
    {0, 1, 0, kGuardNone},      {1, -1, 0, kGuardNone},      {0, 0, 0, kGuardNone},
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    fighters[0].moveFrame = 1;
    fighters[1].facing = c.facing;
    fighters[1].crouching = c.crouching;
    inputStates[1].horizontal = c.horizontal;
    DecideGuard(1);
    EXPECT_EQ(fighters[1].guardState, c.expected) << "facing " << c.facing << " stick " << c.horizontal;
  }
}

// A threat comes from the opponent's move, from a live attack object, or from the partner figure's
// move, but only when the opponent is kCharacterPair. The defender must also be out of hit stun,
// out of its own move and on the ground.
TEST(CombatDecideGuard, OnlyAFreeGroundedDefenderUnderThreatGuards) {
  const struct { const char* why; void (*change)(); int expected; } cases[] = {
    {"a move threatens", [] { fighters[0].moveFrame = 1; }, kGuardStanding},
    {"no threat", [] {}, kGuardNone},
    {"a live attack object threatens", [] { attackObjects[99].age = 1; }, kGuardStanding},
    {"the pair's second figure threatens",
     [] { fighters[0].characterId = kCharacterPair; partnerFighters[0].moveFrame = 2; }, kGuardStanding},
    {"a second-figure record of another fighter is a leftover", [] { partnerFighters[0].moveFrame = 2; },
     kGuardNone},
    {"in hit-stun", [] { fighters[0].moveFrame = 1; fighters[1].hitStun = 1; }, kGuardNone},
    {"in its own move", [] { fighters[0].moveFrame = 1; fighters[1].moveFrame = 1; }, kGuardNone},
    {"in the air", [] { fighters[0].moveFrame = 1; fighters[1].airborne = 1; }, kGuardNone},
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    inputStates[1].horizontal = 1;  // back for a fighter facing left
    c.change();
    DecideGuard(1);
    EXPECT_EQ(fighters[1].guardState, c.expected) << c.why;
  }
}

// Difficulty 0 guards when Random() % 100 < 30 and difficulty 1 when it is < 70, one draw per
// call. Levels 2 and 3 always guard. Seeding 7 again replays the same draws to count the expected
// guards.
TEST(CombatDecideGuard, ComputerGuardsByDifficulty) {
  for (int level = 0; level < 4; ++level) {
    SetUpTwoFighters();
    cpuLevel = level;
    fighters[1].cpuControlled = 1;
    fighters[0].moveFrame = 1;
    SeedRandom(7);
    int guarded = 0;
    for (int n = 0; n < 200; ++n) {
      fighters[1].guardState = kGuardNone;
      DecideGuard(1);
      guarded += fighters[1].guardState != kGuardNone;
    }
    SeedRandom(7);
    int expected = 200;
    if (level < 2) {
      expected = 0;
      for (int n = 0; n < 200; ++n) expected += Random() % 100 < (level == 0 ? 30 : 70);
    }
    EXPECT_EQ(guarded, expected) << "difficulty " << level;
    if (level >= 2) {
      // For levels 2 and 3, the first value after seeding must still come next after 200 calls,
      // which proves DecideGuard drew nothing.
      SeedRandom(7);
      const int first = Random();
      SeedRandom(7);
      for (int n = 0; n < 200; ++n) {
        fighters[1].guardState = kGuardNone;
        DecideGuard(1);
      }
      EXPECT_EQ(Random(), first) << "no random draw at difficulty " << level;
    }
  }
}

// The computer chooses its guard height from the attacker's guard class alone: crouching against
// low attacks and standing otherwise.
TEST(CombatDecideGuard, ComputerGuardsLowAgainstLowAndStandsAgainstTheRest) {
  const struct { int guardClass, expected; } cases[] = {
    {kGuardClassLow, kGuardCrouching}, {kGuardClassMid, kGuardStanding}, {kGuardClassHigh, kGuardStanding},
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    cpuLevel = 3;
    fighters[1].cpuControlled = 1;
    fighters[1].crouching = 0;
    inputStates[1].horizontal = 1;  // the stick would make it stand: the computer's choice overrides
    fighters[0].moveFrame = 1;
    fighters[0].guardClass = c.guardClass;
    DecideGuard(1);
    EXPECT_EQ(fighters[1].guardState, c.expected) << "class " << c.guardClass;
  }
}

// With autoGuard on, modes 0 to 2 guard even at difficulty 0, which would guard only some of the
// time outside training. With autoGuard off, they do not guard even at difficulty 3.
TEST(CombatDecideGuard, TrainingDummyGuardsByItsSettings) {
  const struct { int dummyMode, autoGuard, cpuLevel; bool guards; } cases[] = {
    {0, 1, 0, true}, {1, 1, 0, true}, {2, 1, 0, true},
    {0, 0, 3, false}, {2, 0, 3, false},
    {3, 1, 3, false},  // a person plays the dummy
    {4, 0, 3, true},   // the character's computer control guards as outside training
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    trainingMode = 1;
    dummyMode = c.dummyMode;
    autoGuard = c.autoGuard;
    cpuLevel = c.cpuLevel;
    fighters[1].cpuControlled = 1;
    fighters[0].moveFrame = 1;
    DecideGuard(1);
    EXPECT_EQ(fighters[1].guardState != kGuardNone, c.guards) << "mode " << c.dummyMode << " auto " << c.autoGuard;
  }
}

// The stick is held back and the victim has no block stun beforehand. The check itself sets a
// standing guard with block stun 12 and no hit stun.
TEST(CombatDecideGuard, AGuardStartedAtContactBlocksTheHit) {
  SetUpTwoFighters();
  ArmReachingAttack(0);
  inputStates[1].horizontal = 1;
  MeleeHitCheck(0);
  EXPECT_EQ(fighters[1].guardState, kGuardStanding);
  EXPECT_EQ(fighters[1].blockStun, 12);
  EXPECT_EQ(fighters[1].hitStun, 0);
}

}  // namespace
