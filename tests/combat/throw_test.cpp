/*
 * Checks ThrowHitCheck: which opponents a throw catches, what a catch does to both fighters and
 * how the overlay's throw number is formed. It also covers launches, zoom narrowing the reach,
 * side swaps and pushback at the view's edge. ArmThrow sets up the shared start: player 0's
 * reaching attack turned into a throw with fixed follow-up, stun, freeze, sound and knockback
 * values. Caught reads a catch from throwOverlays[1] having just been started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/match_flow.h"
#include "combat/combat.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"

namespace {

using testsupport::ArmReachingAttack;
using testsupport::kFixtureLife;
using testsupport::SetUpTwoFighters;

// Player 0 (tolvar) makes a throw that reaches player 1.
void ArmThrow() {
  SetUpTwoFighters();
  ArmReachingAttack(0);
  FighterRecord& a = fighters[0];
  a.throwBase = 1;
  a.guardClass = 3;
  a.afterHitMove = 19;
  a.moveFrame = 4;
  a.reactionGiven = 100;
  a.hitStunGiven = 28;
  a.hitStopOnHit = 16;
  a.hitSound = 1;
  a.knockbackGiven = 2;
}

// A catch starts the victim's overlay at age 1, so age 1 right after one check marks a catch.
bool Caught() { return throwOverlays[1].age == 1; }

// A throw catches only a grounded opponent with no block stun, hit stun, grace frames or
// invulnerability. The thrower must be in a move, out of hit stun and still armed, with boxes that
// meet. Setting guardState without block stun does not stop the catch.
TEST(CombatThrow, OnlyAFreeGroundedOpponentIsCaught) {
  const struct { const char* who; void (*change)(); bool caught; } cases[] = {
    {"a free opponent", [] {}, true},
    {"a guarding opponent", [] { fighters[1].blockStun = 3; }, false},
    {"a stunned opponent", [] { fighters[1].hitStun = 1; }, false},
    {"an opponent in its grace frames", [] { fighters[1].graceTimer = 6; }, false},
    {"an invulnerable opponent", [] { fighters[1].invulnerable = 1; }, false},
    {"an airborne opponent", [] { fighters[1].airborne = 1; }, false},
    {"a guard state without block-stun is no guard", [] { fighters[1].guardState = kGuardStanding; }, true},
    {"a thrower in hit-stun", [] { fighters[0].hitStun = 2; }, false},
    {"a thrower without a move", [] { fighters[0].moveFrame = 0; }, false},
    {"a throw already spent", [] { fighters[0].attackArmed = 0; }, false},
    {"a throw whose boxes miss", [] { testsupport::ClearAttackBoxes(fighters[0]); }, false},
  };
  for (const auto& c : cases) {
    ArmThrow();
    c.change();
    ThrowHitCheck(0);
    EXPECT_EQ(Caught(), c.caught) << c.who;
    EXPECT_EQ(fighters[0].attackArmed, c.caught ? 0 : fighters[0].attackArmed) << c.who;
  }
}

// The catch starts follow-up move 19 at frame 1, knocks back by 2, and applies reaction 100, stun
// 28 and freeze 16. With damageFactor 0.5 the victim loses 500 life in one damage call. The armour
// is stripped, recoverable life is left whole and neither side gains gauge.
TEST(CombatThrow, ACatchStartsTheFollowUpAndDealsOneDamageCall) {
  ArmThrow();
  FighterRecord& a = fighters[0];
  FighterRecord& v = fighters[1];
  a.damageFactor = 0.5f;
  v.superArmour = 2;
  v.comboCount = 0;
  v.walkInput = 1;
  KitClearSoundLog();
  ThrowHitCheck(0);
  EXPECT_EQ(a.moveNumber, 19);
  EXPECT_EQ(a.moveFrame, 1) << "the follow-up starts from its first frame";
  EXPECT_EQ(a.drawOnTop, 1);
  EXPECT_EQ(v.drawOnTop, 0);
  EXPECT_EQ(v.knockback, 2);
  EXPECT_EQ(v.walkInput, 0);
  EXPECT_EQ(v.lifeRegenDelay, 120);
  EXPECT_EQ(v.comboCount, 1);
  EXPECT_EQ(v.hitReaction, 100);
  EXPECT_EQ(v.hitStun, 28);
  EXPECT_EQ(globalFreeze, 16);
  EXPECT_EQ(v.life, kFixtureLife - 500);
  EXPECT_EQ(v.comboDamage, 500) << "one damage call";
  EXPECT_EQ(v.recoverableLife, kFixtureLife) << "a throw does not lower recoverable life";
  EXPECT_EQ(v.superArmour, 0) << "armour does not hold against a throw";
  EXPECT_EQ(v.powerGauge, 0) << "no gauge for either side";
  EXPECT_EQ(a.powerGauge, 0);
  const auto& log = KitSoundLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "play " + std::to_string(testsupport::kFixtureSoundBase + 1) + " 1 1"), 1);
  // The overlay's number is throwBase 1 plus the victim's characterId, and its direction follows
  // the thrower.
  EXPECT_EQ(throwOverlays[1].throwNumber, 1 + kCharacterTolvar);
  EXPECT_EQ(throwOverlays[1].direction, 1);
}

TEST(CombatThrow, ThrowNumberNamesTheThrowAndTheVictim) {
  // The thrower's throwBase is truncated and the victim's characterId added: 150.7 with id 7 gives
  // 157, 400 with id 0 gives 400.
  const struct { float base; int victimId, number; } cases[] = {{1, kCharacterMirrak, 5}, {400, 0, 400}, {150.7f, 7, 157}};
  for (const auto& c : cases) {
    ArmThrow();
    fighters[0].throwBase = c.base;
    fighters[1].characterId = c.victimId;
    ThrowHitCheck(0);
    EXPECT_EQ(throwOverlays[1].throwNumber, c.number);
  }
}

// Launch speed 20 lifts the victim, knocks it down and copies noTechGiven, and the launch is used
// up either way.
TEST(CombatThrow, LaunchingThrowSetsTheVictimFlying) {
  for (int noTech : {0, 1}) {
    ArmThrow();
    fighters[0].launchSpeedGiven = 20;
    fighters[0].noTechGiven = noTech;
    ThrowHitCheck(0);
    EXPECT_EQ(fighters[1].speedY, 20);
    EXPECT_EQ(fighters[1].airborne, 1);
    EXPECT_EQ(fighters[1].knockdownTimer, 1);
    EXPECT_EQ(fighters[1].noTech, noTech);
    EXPECT_EQ(fighters[0].launchSpeedGiven, 0);
  }
}

// The wider the view, the closer a throw has to be: both boxes are narrowed by width x zoom / 500 on each
// side (a 288-wide thrower by 17.28, a 480-wide victim by 28.8 at zoom 30); a zoom-in widens them.
TEST(CombatThrow, ZoomNarrowsTheReach) {
  // At zoom 30 the overlap must exceed 17.28 + 28.8 = 46.08, so 47 catches and 46 misses. At zoom
  // -30 the boxes widen by as much, so a gap of 46 still catches and a gap of 47 does not.
  const struct { float zoom; int overlap; bool caught; } cases[] = {
    {0, 1, true}, {0, 0, false}, {30, 47, true}, {30, 46, false}, {-30, -46, true}, {-30, -47, false},
  };
  for (const auto& c : cases) {
    ArmThrow();
    FighterRecord& a = fighters[0];
    FighterRecord& v = fighters[1];
    cameraZoom = c.zoom;
    a.spriteWidth = 288;
    v.spriteWidth = 480;
    testsupport::SetHurtBox(v, 0, 50, 0, 430, 400);  // stage 650..1030
    testsupport::ClearAttackBoxes(a);
    testsupport::SetAttackBox(a, 0, 144, 100, 250 + c.overlap, 200);  // stage 544..650 + overlap
    ThrowHitCheck(0);
    EXPECT_EQ(Caught(), c.caught) << "zoom " << c.zoom << ", overlap " << c.overlap;
  }
}

// The centres trade places. The thrower's posX becomes 700 - 150 and the victim's 550 - 100, and
// both facings flip.
TEST(CombatThrow, SideSwapExchangesTheCentres) {
  ArmThrow();
  FighterRecord& a = fighters[0];
  FighterRecord& v = fighters[1];
  a.throwSideSwap = 1;
  a.spriteWidth = 301;  // centres 400 + 150 and 600 + 100
  ThrowHitCheck(0);
  EXPECT_EQ(a.posX, 600 + 100 - 150);
  EXPECT_EQ(v.posX, 400 + 150 - 100);
  EXPECT_EQ(a.facing, 1);
  EXPECT_EQ(v.facing, 0);
  EXPECT_EQ(a.throwSideSwap, 0);
  EXPECT_EQ(v.knockback, 2) << "the facing that found the catch gives the sign";
  EXPECT_EQ(throwOverlays[1].direction, 0) << "the overlay follows the thrower's new facing";
}

// With cameraX 0 the victim is past the view, so its knockback of 2 goes to the thrower doubled,
// at -4, because cancel rank 2 is below 3.
TEST(CombatThrow, AThrowAtTheScreenEdgePushesTheThrowerBack) {
  ArmThrow();
  fighters[0].cancelRank = 2;
  cameraX = 0;  // the view ends at 640: the victim's centre 700 is past it
  ThrowHitCheck(0);
  ASSERT_TRUE(Caught());
  EXPECT_EQ(fighters[1].knockback, 0);
  EXPECT_EQ(fighters[0].knockback, -4);
}

// A damageFactor of 0 still catches the opponent, but the victim keeps all of its life.
TEST(CombatThrow, AThrowWithoutDamageDealsNone) {
  ArmThrow();
  fighters[0].damageFactor = 0;
  ThrowHitCheck(0);
  ASSERT_TRUE(Caught());
  EXPECT_EQ(fighters[1].life, kFixtureLife);
}

}  // namespace
