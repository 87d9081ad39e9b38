// Attack objects against each other (clash by priority) and against the fighters (parry, guard, guard
// crush and clean hit), called as the battle step calls them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "combat/attack_objects.h"
#include "combat/combat.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"

namespace {

using testsupport::SetHurtBox;
using testsupport::SetUpTwoFighters;
using testsupport::TakeSoundLog;

// The sound log records each play as "play <id> 1 1", with the id offset by the fixture's sound
// base, and only an exact line match counts.
bool Played(const std::vector<std::string>& log, int sound) {
  const std::string line = "play " + std::to_string(testsupport::kFixtureSoundBase + sound) + " 1 1";
  return std::find(log.begin(), log.end(), line) != log.end();
}

// Counts the entries among the first n of a pool with age above 0, which is what marks an entry as
// live.
int LiveEntries(const EffectEntry* pool, int n) {
  return static_cast<int>(std::count_if(pool, pool + n, [](const EffectEntry& e) { return e.age > 0; }));
}

// Random numbers are seeded with 7 so that any random draw in a hit or clash repeats from run to
// run.
class AttackObjectHits : public ::testing::Test {
 protected:
  void SetUp() override {
    KitInitHeadless();
    SetUpTwoFighters();
    for (EffectEntry& e : vanishEffects) e = {};
    SeedRandom(7);
  }

  // A row of player 0 flying right whose box 0 lies over player 1's body (hurt box 650..750 x 510..910).
  static int Shot(int kind, int owner = 0) {
    // Player 0 faces 0 (right) and player 1 faces 1 (left), and the row takes that facing as its
    // direction.
    fighters[owner].facing = owner;
    const int i = SpawnAttackObject(owner, kind, 0, 0, owner);
    AttackObject& row = attackObjects[i];
    // Age 2 makes the row live, since rows at age 0 are treated as freed.
    row.age = 2;
    // The box edges read just below come from SetAttackObjectBoxes, so it must run before the row
    // is moved.
    SetAttackObjectBoxes(i);
    SetAttackObjectHitData(i);
    // Move it so that box 0's centre sits on (700, 700).
    const bool right = row.direction == 0;
    const int left = right ? row.boxLeftFacingRight[0] : row.boxLeftFacingLeft[0];
    const int boxRight = right ? row.boxRightFacingRight[0] : row.boxRightFacingLeft[0];
    // Worked example: a kind 2 row flying right has box 0 from 6 to 128, so x = 700 - 67 = 633.
    row.x = 700 - (left + boxRight) / 2.0f;
    row.y = 700 - (row.boxTop[0] + row.boxBottom[0]) / 2.0f;
    return i;
  }
};

enum Outcome { kNoContact, kParried, kGuarded, kHit };

// An unchanged hitsLeft means the row never made contact. After that the parry, guard and hit
// marks are tried in that order, and the first one found decides the result.
Outcome Judge(int hitsBefore, int i) {
  const FighterRecord& v = fighters[1];
  if (attackObjects[i].hitsLeft == hitsBefore) return kNoContact;
  if (v.parryHoldTimer == 12) return kParried;
  if (v.blockStun > 0) return kGuarded;
  if (v.hitStun > 0) return kHit;
  return kNoContact;
}

TEST_F(AttackObjectHits, ParryGuardOrCleanHit) {
  const struct { const char* name; int kind, parryWindow, guardState, invulnerable; Outcome expected; } cases[] = {
    {"open", 2, 0, kGuardNone, 0, kHit},
    {"standing guard", 2, 0, kGuardStanding, 0, kGuarded},
    {"crouching guard blocks objects too", 2, 0, kGuardCrouching, 0, kGuarded},
    {"forward tap parries", 2, kParryWindowForward, kGuardStanding, 0, kParried},
    {"down tap does not parry objects", 2, kParryWindowDown, kGuardNone, 0, kHit},
    {"down tap, guarding", 2, kParryWindowDown, kGuardStanding, 0, kGuarded},
    {"unblockable through a guard", 31, 0, kGuardStanding, 0, kHit},
    {"unblockable is still parried", 31, kParryWindowForward, kGuardNone, 0, kParried},
    {"invulnerable: skipped", 2, 0, kGuardNone, 1, kNoContact},
  };
  for (const auto& c : cases) {
    SetUp();
    const int i = Shot(c.kind);
    fighters[1].parryWindow = c.parryWindow;
    fighters[1].guardState = c.guardState;
    fighters[1].invulnerable = c.invulnerable;
    fighters[1].moveFrame = 1;  // DecideGuard leaves the guard as set
    // Each contact, whether it is a parry, a guard or a clean hit, spends one of the row's hits,
    // so the count before the call shows whether contact happened.
    const int before = attackObjects[i].hitsLeft;
    AttackObjectHitFighters(i);
    EXPECT_EQ(Judge(before, i), c.expected) << c.name;
    if (c.expected != kNoContact) {
      EXPECT_EQ(attackObjects[i].hitsLeft, before - 1) << c.name << ": a hit spent";
    }
  }
}

TEST_F(AttackObjectHits, CleanHitAppliesTheRowsHit) {
  // Kind 2 has damage factor 1.0, so attack power 100 gives exactly 100 damage.
  fighters[0].attackPower = 100;
  const int i = Shot(2);
  fighters[1].lifeRegenDelay = 0;
  // The walk input, the recovery delay and a queued move request are seeded so that the test can
  // see the hit reset each of them.
  fighters[1].walkInput = 1;
  moveRequestQueue[1][5] = 3;
  TakeSoundLog();
  AttackObjectHitFighters(i);
  const FighterRecord& v = fighters[1];
  const AttackObject& row = attackObjects[i];
  EXPECT_EQ(v.knockback, 6) << "pushed the way the row flies";
  EXPECT_EQ(v.walkInput, 0);
  EXPECT_EQ(v.lifeRegenDelay, 120);
  EXPECT_EQ(moveRequestQueue[1][5], -1);
  // On this clean hit the owner gains 4 power and the victim gains 6.
  EXPECT_FLOAT_EQ(fighters[0].powerGauge, 4) << "the owner gains on every contact";
  EXPECT_FLOAT_EQ(v.powerGauge, 6);
  EXPECT_EQ(v.hitStun, 15);
  EXPECT_EQ(globalFreeze, 3);
  EXPECT_EQ(v.comboCount, 1);
  // Damage factor 1.0 x attack power 100.
  EXPECT_FLOAT_EQ(v.life, testsupport::kFixtureLife - 100);
  EXPECT_FLOAT_EQ(v.comboDamage, 100) << "counted once";
  EXPECT_FLOAT_EQ(v.recoverableLife, testsupport::kFixtureLife - 75) << "3 x (100 / 4)";
  EXPECT_TRUE(Played(TakeSoundLog(), 3));

  // Kind 2 has a single hit, so this contact frees it. Its vanish takes the row's variant and
  // direction and sits at the box's right edge (x + 128), which is the front when flying right.
  EXPECT_EQ(row.age, 0) << "its last hit";
  ASSERT_EQ(vanishEffects[0].age, 1);
  EXPECT_EQ(vanishEffects[0].variant, 2);
  EXPECT_EQ(vanishEffects[0].direction, 0);
  EXPECT_EQ(vanishEffects[0].x, static_cast<int>(row.x) + 128) << "at the row's front edge";
  EXPECT_EQ(vanishEffects[0].y, static_cast<int>(row.y));

  // The spark between the back of the hit and the box's front edge: box 6..128 around x 700.
  const EffectEntry& spark = hitSparks[0][0];
  ASSERT_EQ(spark.age, 1);
  EXPECT_EQ(spark.variant, 1);
  const float left = row.x + 6;
  // Worked example: with row.x 633 the box runs from 639 to 761, the left end is clamped to the
  // hurt box's 650, and the spark x is (650 + 761) / 2 = 705.
  EXPECT_EQ(spark.x, static_cast<int>(std::max(left, 650.0f) + row.x + 128) / 2);
  // The spark's y is the middle of the box's top 9 and bottom 41, measured from row.y.
  EXPECT_EQ(spark.y, static_cast<int>(2 * row.y + 9 + 41) / 2);
}

TEST_F(AttackObjectHits, RowMovingLeftPushesLeftAndVanishesAtItsBox) {
  // Player 1's row against player 0 (hurt box 450..550).
  fighters[1].facing = 1;
  // Spawned at x 420 facing left, its facing-left box runs from 424 to 541 and overlaps player 0's
  // hurt box of 450 to 550.
  const int i = SpawnAttackObject(1, 2, 420, 600, fighters[1].facing);
  attackObjects[i].age = 2;
  SetAttackObjectBoxes(i);
  SetAttackObjectHitData(i);
  AttackObjectHitFighters(i);
  EXPECT_EQ(fighters[0].knockback, -6);
  EXPECT_EQ(vanishEffects[0].direction, 1);
  EXPECT_EQ(vanishEffects[0].x, 420 + 4) << "x + the box's facing-left left edge";
  // (424 + 541) / 2 = 482.
  EXPECT_EQ(hitSparks[0][0].x, static_cast<int>(420 + 4 + 420 + 121) / 2) << "the box's middle";
  EXPECT_EQ(hitSparks[0][0].direction, 1);
}

TEST_F(AttackObjectHits, VictimAtTheViewsEdgeIsNotPushed) {
  // With camera 0 the view ends at 639, short of the body's right edge at 740, so there is no
  // push. With camera 320 the view ends at 959 and the usual push of 6 is applied.
  const struct { float cameraX; int knockback; } cases[] = {{320, 6}, {0, 0}};  // body right 740 vs x + 639
  for (const auto& c : cases) {
    SetUp();
    cameraX = c.cameraX;
    AttackObjectHitFighters(Shot(2));
    EXPECT_EQ(fighters[1].knockback, c.knockback) << "camera at " << c.cameraX;
  }
}

TEST_F(AttackObjectHits, ParryHoldsAndLiftsAFallingParrier) {
  const int i = Shot(2);
  FighterRecord& v = fighters[1];
  v.parryWindow = kParryWindowForward;
  // The parrier is airborne and falling (speedY -3), and the parry sets its vertical speed to 5.
  v.airborne = 1;
  v.speedY = -3;
  // The motion progress entry is seeded with 4 so that the test can see the parry clear it.
  motionProgress[1][2] = 4;
  TakeSoundLog();
  AttackObjectHitFighters(i);
  EXPECT_TRUE(Played(TakeSoundLog(), 5));
  EXPECT_FLOAT_EQ(v.speedY, 5);
  EXPECT_EQ(v.knockback, -3) << "back against the row";
  EXPECT_EQ(globalFreeze, 12);
  EXPECT_EQ(v.parryHoldTimer, 12);
  EXPECT_EQ(v.forwardTapTimer, 24);
  EXPECT_EQ(motionProgress[1][2], 0);
  EXPECT_FLOAT_EQ(v.powerGauge, 4);
  EXPECT_FLOAT_EQ(v.life, testsupport::kFixtureLife);
  EXPECT_EQ(attackObjects[i].age, 0) << "a parried single-hit row vanishes";
  // Because the parrier faces left, the parry spark sits at its body box's left edge and carries
  // direction 1.
  EXPECT_EQ(parrySparks[0].x, static_cast<int>(v.posX) + v.bodyBox.left) << "v faces left";
  EXPECT_EQ(parrySparks[0].direction, 1);
}

TEST_F(AttackObjectHits, GuardChipsAQuarterAndCrushesAnEmptyGauge) {
  // A guard takes a quarter of the damage: 1000 takes 250 off the life. Damage 3 leaves the life
  // unchanged. With gauge 2 the guard breaks, giving hit stun 40 instead of block stun, a refilled
  // gauge and a dropped guard.
  const struct { float gauge, attackPower, lifeAfter; int blockStun, hitStun; bool crush; } cases[] = {
    {100, 1000, 1000 - 250, 12, 0, false},
    {100, 3, 1000, 12, 0, false},          // damage 3 chips nothing
    {2, 1000, 1000 - 250, 0, 40, true},    // 2 - 2 < 1
  };
  for (const auto& c : cases) {
    SetUp();
    fighters[0].attackPower = c.attackPower;
    FighterRecord& v = fighters[1];
    v.guardGauge = c.gauge;
    v.guardState = kGuardStanding;
    v.moveFrame = 1;
    const int i = Shot(2);
    TakeSoundLog();
    AttackObjectHitFighters(i);
    const std::vector<std::string> log = TakeSoundLog();
    EXPECT_FLOAT_EQ(v.life, c.lifeAfter) << "gauge " << c.gauge;
    EXPECT_EQ(v.blockStun, c.blockStun) << "gauge " << c.gauge;
    EXPECT_EQ(v.hitStun, c.hitStun) << "gauge " << c.gauge;
    // Sounds 73 and 74 are both played on a crush and neither on a plain guard, while guard sound
    // 23 is played in every case.
    EXPECT_EQ(Played(log, 73) && Played(log, 74), c.crush);
    EXPECT_TRUE(Played(log, 23)) << "the guard sound";
    EXPECT_EQ(globalFreeze, 2);
    EXPECT_FLOAT_EQ(v.powerGauge, 3);
    EXPECT_EQ(v.guardRegenDelay, 120);
    // Exactly one guard crush shard entry appears on a crush and none appear otherwise.
    EXPECT_EQ(LiveEntries(effectPools[kPoolGuardCrushShards], 5), c.crush ? 1 : 0);
    // The guard spark sits 40 pixels left of the victim's body box.
    EXPECT_EQ(guardSparks[0].x, static_cast<int>(v.posX) + v.bodyBox.left - 40);
    if (c.crush) {
      EXPECT_EQ(v.hitReaction, 30);
      EXPECT_FLOAT_EQ(v.guardGauge, 100);
      EXPECT_EQ(v.guardState, kGuardNone);
    }
  }
}

TEST_F(AttackObjectHits, CrouchingAndCounterHitBonuses) {
  // The counter case (window 5, move frame 2) earns a bonus, while a window of 2 at move frame 2
  // does not. The crouching case shows the crouch bonus (stun 19, freeze 7) without the counter
  // sound 72, even with its window open.
  const struct { const char* name; int crouching, counterWindow, moveFrame; int reaction, stun, freeze; bool sound; } cases[] = {
    {"plain", 0, 0, 0, 0, 15, 3, false},
    {"crouching", 1, 9, 1, 2, 19, 7, false},  // the window is closed by the crouch bonus
    {"counter", 0, 5, 2, 2, 19, 4, true},
    {"window passed", 0, 2, 2, 0, 15, 3, false},
  };
  for (const auto& c : cases) {
    SetUp();
    FighterRecord& v = fighters[1];
    v.crouching = c.crouching;
    v.counterWindow = c.counterWindow;
    v.moveFrame = c.moveFrame;
    const int i = Shot(2);
    TakeSoundLog();
    AttackObjectHitFighters(i);
    EXPECT_EQ(v.hitReaction, c.reaction) << c.name;
    EXPECT_EQ(v.hitStun, c.stun) << c.name;
    EXPECT_EQ(globalFreeze, c.freeze) << c.name;
    EXPECT_EQ(Played(TakeSoundLog(), 72), c.sound) << c.name;
    // Player 0's counter display lights for a crouch bonus or a counter hit, but not for a plain
    // hit.
    EXPECT_EQ(counterDisplay[0], c.crouching || c.sound ? 1 : 0) << c.name;
  }
}

TEST_F(AttackObjectHits, KindExtras) {
  // Each case carries a check that runs after the hit, and SCOPED_TRACE tags any failure with the
  // case's name.
  const struct { const char* name; int kind; std::function<void()> check; } cases[] = {
    {"kind 4 launches, shakes and takes no tech", 4, [] {
       EXPECT_FLOAT_EQ(fighters[1].speedY, 20);
       EXPECT_EQ(fighters[1].airborne, 1);
       EXPECT_EQ(fighters[1].noTech, 1);
       EXPECT_FLOAT_EQ(shakeAmountX, 20);
       EXPECT_FLOAT_EQ(shakeAmountY, 20);
       EXPECT_EQ(fighters[1].hitReaction, 3);
     }},
    {"kind 17 flashes blue", 17, [] { EXPECT_EQ(fighters[1].blueFlash, 30); }},
    {"kind 18 holds the victim", 18, [] {
       EXPECT_EQ(fighters[1].heldTimer, 60);
       EXPECT_EQ(LiveEntries(hitSparks[0], 50) + LiveEntries(hitSparks[1], 50), 0) << "no spark";
     }},
    {"kind 22 grabs and starts the owner's follow-up", 22, [] {
       EXPECT_EQ(fighters[1].throwHoldTimer, 128);
       EXPECT_EQ(fighters[0].moveNumber, 43);
       EXPECT_EQ(fighters[0].moveFrame, 1);
     }},
    {"kind 30 leaves a hit effect", 30, [] {
       EXPECT_EQ(LiveEntries(effectPools[kPoolHitEffect], 100), 1);
       EXPECT_EQ(LiveEntries(hitSparks[0], 50), 0);
     }},
  };
  for (const auto& c : cases) {
    SetUp();
    // The owner is placed mid-move (move 12, frame 30) so that the kind 22 case can show it being
    // switched to move 43 at frame 1.
    fighters[0].moveNumber = 12;
    fighters[0].moveFrame = 30;
    AttackObjectHitFighters(Shot(c.kind));
    SCOPED_TRACE(c.name);
    c.check();
  }
}

TEST_F(AttackObjectHits, SuperArmourTakesTheDamageButNotTheHit) {
  FighterRecord& v = fighters[1];
  // One armour point is spent: the victim flashes red and loses life, but takes no stun, push or
  // launch.
  v.superArmour = 2;
  AttackObjectHitFighters(Shot(4));
  EXPECT_EQ(v.superArmour, 1);
  EXPECT_EQ(v.redFlash2, 20);
  EXPECT_EQ(v.hitStun, 0);
  EXPECT_EQ(v.knockback, 0);
  EXPECT_EQ(v.airborne, 0) << "no launch";
  EXPECT_LT(v.life, testsupport::kFixtureLife);
}

TEST_F(AttackObjectHits, PersistentRowPassesThroughUntilReArmed) {
  const int i = Shot(8);
  attackObjects[i].age = 10;
  AttackObjectHitFighters(i);
  EXPECT_EQ(attackObjects[i].age, 10) << "kind 8 stays";
  // Kind 8 spends its only hit without being freed or leaving a vanish, and with no hits left it
  // passes through the victim.
  EXPECT_EQ(attackObjects[i].hitsLeft, 0);
  EXPECT_EQ(vanishEffects[0].age, 0);
  fighters[1].hitStun = 0;
  AttackObjectHitFighters(i);
  EXPECT_EQ(fighters[1].hitStun, 0) << "no hits left: passes through";
  attackObjects[i].age = 15;
  // At age 15, MoveAttackObject gives the row its hits back, so the next call hits again.
  MoveAttackObject(i);
  AttackObjectHitFighters(i);
  EXPECT_EQ(fighters[1].hitStun, 19) << "re-armed";
}

TEST_F(AttackObjectHits, OneContactPerFrameAndNoneOnItsOwner) {
  const int i = Shot(20);
  // Hurt boxes this large cover both fighters. Kind 20 starts with 5 hits, and dropping to 4 shows
  // a single contact this frame; the owner's own hurt box is skipped.
  SetHurtBox(fighters[1], 1, -5000, -5000, 5000, 5000);
  SetHurtBox(fighters[0], 0, -5000, -5000, 5000, 5000);
  AttackObjectHitFighters(i);
  EXPECT_EQ(attackObjects[i].hitsLeft, 4);
  EXPECT_EQ(fighters[1].comboCount, 1);
  EXPECT_EQ(fighters[0].comboCount, 0);
}

// Clash: a row against the other player's rows flying the other way.
TEST_F(AttackObjectHits, ClashByPriority) {
  // Priorities are decided case by case: equal priorities each lose a hit, the lower priority
  // loses its hit, and the higher keeps all of its own. For example, kind 20 against kind 2 ends
  // at 5 to 0.
  const struct { int kindA, kindB, hitsA, hitsB; } cases[] = {
    {2, 2, 0, 0},    // equal: both lose a hit
    {8, 4, 1, 0},    // 11 beats 10
    {1, 2, 0, 1},    // 1 loses
    {18, 9, 0, 0},   // 1 and 1
    {20, 2, 5, 0},   // 7 beats 4 and keeps its hits
    {4, 20, 1, 4},
  };
  for (const auto& c : cases) {
    SetUp();
    const int a = Shot(c.kindA, 0);
    const int b = Shot(c.kindB, 1);
    ClashAttackObjects(a);
    const std::string name = std::to_string(c.kindA) + " against " + std::to_string(c.kindB);
    EXPECT_EQ(attackObjects[a].hitsLeft, c.hitsA) << name;
    EXPECT_EQ(attackObjects[b].hitsLeft, c.hitsB) << name;
    EXPECT_EQ(attackObjects[a].age > 0, c.hitsA > 0) << name;
    EXPECT_EQ(attackObjects[b].age > 0, c.hitsB > 0) << name;
    // Each row that ends leaves exactly one vanish entry.
    const int ended = (c.hitsA == 0) + (c.hitsB == 0);
    EXPECT_EQ(LiveEntries(vanishEffects, kObjectEffectCount), ended) << name;
    if (c.hitsB == 0) {
      EXPECT_EQ(vanishEffects[0].variant, c.kindB) << name << ": the other row's vanish comes first";
      EXPECT_EQ(vanishEffects[0].direction, 1);
      EXPECT_EQ(vanishEffects[0].x, static_cast<int>(attackObjects[b].x)) << name;
    }
  }
}

TEST_F(AttackObjectHits, NoClashWithinOneOwnerOrOneDirection) {
  const int a = Shot(2, 0);
  // A second row of player 0 at the same place is never met, because clashes only take place
  // between rows of different owners.
  const int mine = Shot(2, 0);
  ClashAttackObjects(a);
  EXPECT_EQ(attackObjects[mine].hitsLeft, 1) << "same owner";
  // The other player's row at the same place, but flying right too.
  fighters[1].facing = 0;
  // Player 1's row sits at the same place but faces 0, so it flies the same way as row a and the
  // two do not clash.
  const int other = SpawnAttackObject(1, 2, attackObjects[a].x, attackObjects[a].y, fighters[1].facing);
  attackObjects[other].age = 2;
  SetAttackObjectBoxes(other);
  SetAttackObjectHitData(other);
  ClashAttackObjects(a);
  EXPECT_EQ(attackObjects[other].hitsLeft, 1) << "same direction";
  EXPECT_EQ(attackObjects[a].hitsLeft, 1);
}

TEST_F(AttackObjectHits, PersistentRowWhoseLastHitGoesToAClashEnds) {
  const int pillar = Shot(17, 0);
  // The pillar is moved to age 20 and its boxes are set again for that age.
  attackObjects[pillar].age = 20;
  SetAttackObjectBoxes(pillar);
  const int blast = Shot(4, 1);
  // Put the blast's box over the pillar's.
  attackObjects[blast].x = attackObjects[pillar].x + 22 - 54;
  attackObjects[blast].y = attackObjects[pillar].y + 300 - 87;
  ClashAttackObjects(blast);
  EXPECT_EQ(attackObjects[pillar].age, 0) << "persistent does not protect from a clash";
  EXPECT_EQ(attackObjects[blast].hitsLeft, 1);
  EXPECT_EQ(vanishEffects[0].variant, 17);
  AgeAttackObjectEffects();
  // The pillar's vanish has nothing to draw, so it is freed at its first ageing, as in the
  // end-of-life table.
  EXPECT_EQ(vanishEffects[0].age, 0) << "nothing to draw: freed at once";
}

TEST_F(AttackObjectHits, FreedRowsStillClashAndHitButAreNoClashTarget) {
  const int a = Shot(2, 0);
  const int b = Shot(2, 1);
  // Row a is freed but still used as the clasher, and it takes row b's only hit.
  attackObjects[a].age = 0;  // culled earlier in its own step
  ClashAttackObjects(a);
  EXPECT_EQ(attackObjects[b].hitsLeft, 0) << "a freed row still clashes";
  SetUp();
  const int c = Shot(2, 0);
  const int d = Shot(2, 1);
  // A freed row is not met by other rows' clashes, and row c keeps its hit for the fighter.
  attackObjects[d].age = 0;
  ClashAttackObjects(c);
  EXPECT_EQ(attackObjects[c].hitsLeft, 1) << "but is not met by the others";
  AttackObjectHitFighters(c);
  EXPECT_EQ(fighters[1].hitStun, 15);
  SetUp();
  const int e = Shot(2, 0);
  attackObjects[e].age = 0;
  AttackObjectHitFighters(e);
  EXPECT_EQ(fighters[1].hitStun, 15) << "and a freed row still hits";
}

// Every kind with behaviour, laid over the victim: it hits, is guarded (kind 31 cannot be), is parried,
// and meets a shot of the other player flying the other way.
TEST_F(AttackObjectHits, EveryKindHitsIsGuardedParriedAndClashes) {
  for (int kind = 1; kind < kAttackObjectKindCount; ++kind) {
    // Kinds 5 to 7 have no behaviour and are skipped. Persistent kinds survive their contact, and
    // kind 20 still has hits left afterwards, so neither leaves a vanish.
    if (kind >= 5 && kind <= 7) continue;
    const std::string name = "kind " + std::to_string(kind);
    const bool persistent = kind == 8 || kind == 17 || kind == 21 || kind == 31;
    const bool lastHit = !persistent && kind != 20;

    SetUp();
    AttackObjectHitFighters(Shot(kind));
    EXPECT_GT(fighters[1].hitStun, 0) << name << " hits";
    EXPECT_EQ(vanishEffects[0].age == 1 && vanishEffects[0].variant == kind, lastHit) << name << " vanishes";

    SetUp();
    fighters[1].guardState = kGuardStanding;
    fighters[1].moveFrame = 1;
    AttackObjectHitFighters(Shot(kind));
    EXPECT_EQ(fighters[1].blockStun > 0, kind != 31) << name << " is guarded";

    SetUp();
    fighters[1].parryWindow = kParryWindowForward;
    AttackObjectHitFighters(Shot(kind));
    EXPECT_EQ(fighters[1].parryHoldTimer, 12) << name << " is parried";

    SetUp();
    const int a = Shot(kind, 0);
    const int b = Shot(2, 1);
    // The clash only needs to lower the two rows' combined hits, whichever of them wins.
    const int hits = attackObjects[a].hitsLeft + attackObjects[b].hitsLeft;
    ClashAttackObjects(a);
    EXPECT_LT(attackObjects[a].hitsLeft + attackObjects[b].hitsLeft, hits) << name << " clashes";
  }
}

// Spark kinds and sounds left in a row are checked before they index anything; so is the owner.
TEST_F(AttackObjectHits, OutOfRangeSparkSoundAndOwnerDoNothing) {
  const int i = Shot(2);
  AttackObject& row = attackObjects[i];
  // The spark kind, the hit sound and the given effect kind are all set out of range. The hit must
  // still land, while no spark is made and no "play 1999" line appears.
  row.sparkKind = 8;
  row.hitSound = 999;
  row.effectKindGiven = 3;
  TakeSoundLog();
  AttackObjectHitFighters(i);
  EXPECT_EQ(fighters[1].hitStun, 15) << "the hit itself lands";
  for (const auto& pool : hitSparks) EXPECT_EQ(LiveEntries(pool, 50), 0);
  for (const std::string& line : TakeSoundLog()) EXPECT_EQ(line.find("play 1999"), std::string::npos) << line;
  SetUp();
  const int j = Shot(2);
  // Owner 7 belongs to no player: neither the hit call nor the clash call spends a hit, and the
  // victim is left untouched.
  attackObjects[j].owner = 7;
  AttackObjectHitFighters(j);
  ClashAttackObjects(j);
  EXPECT_EQ(attackObjects[j].hitsLeft, 1) << "a row of no player touches nobody";
  EXPECT_EQ(fighters[1].hitStun, 0);
}

}  // namespace
