// The second figure's hit check: contact by class against the victim's guard and parry, the guard and its
// crush, the clean hit with its damage counted once, the view's edge, and only for the pair.
#include <gtest/gtest.h>

#include "combat/combat.h"
#include "common/draw_state.h"
#include "common/effects.h"
#include "common/match_state.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"
#include "tests/fighters/mallek/mallek_fixture.h"

namespace {

using mallektest::Sound;

// kNoContact covers both an attack still armed and a victim showing no reaction.
enum Outcome { kClean, kGuarded, kParried, kNoContact };

// The second figure's move armed at frame 3 with its attack values, its box 0 over the opponent's body
// (stage x 600-700 against the hurt box at 650-750).
FighterRecord& ArmPartner(int move) {
  mallektest::SetUpPair();
  FighterRecord& t = partnerFighters[0];
  t.moveNumber = move;
  t.moveFrame = 3;
  t.posX = 300;
  // The attack is defined before the box is set. TisselDefineAttack writes the boxes itself (see
  // the box test in tissel_test.cpp), so the reverse order could lose box 0.
  TisselDefineAttack(0);
  testsupport::SetAttackBox(t, 0, 300, 100, 400, 400);
  t.attackArmed = 1;
  // Drains the setup's sounds, so later log checks see only the hit check's own.
  testsupport::TakeSoundLog();
  return t;
}

// A connection disarms the attack. The victim's parry hold, guard stun and hit stun are then
// checked in that order, so a parry is not mistaken for a guard.
Outcome OutcomeOf(const FighterRecord& t, const FighterRecord& v) {
  if (t.attackArmed == 1) return kNoContact;
  if (v.parryHoldTimer > 0) return kParried;
  if (v.blockStun > 0) return kGuarded;
  return v.hitStun > 0 ? kClean : kNoContact;
}

TEST(TisselHitCheck, TheClassAgainstTheVictimsGuardAndParry) {
  struct Case {
    const char* why;
    int move;
    int guardState, parryWindow, hitStun;
    Outcome outcome;
  };
  // clang-format off
  const Case cases[] = {
    {"low against a standing guard",     10, 1, 0, 0, kClean},
    {"low against a crouching guard",    10, 2, 0, 0, kGuarded},
    {"low against a down tap",           10, 2, 2, 0, kParried},
    {"low against a forward tap",        10, 0, 1, 0, kClean},
    {"overhead against a crouching guard", 9, 2, 0, 0, kClean},
    {"overhead against a standing guard",  9, 1, 0, 0, kGuarded},
    {"mid against a forward tap",         3, 0, 1, 0, kParried},
    {"unblockable against a guard",      11, 1, 1, 0, kClean},
    {"unblockable against hit-stun",      5, 0, 0, 6, kNoContact},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case rebuilds the pair, so guard state and stun from earlier cases cannot carry over.
    FighterRecord& t = ArmPartner(c.move);
    FighterRecord& v = fighters[1];
    v.guardState = c.guardState;
    // guardState 2 is the crouching guard, so the victim also crouches there.
    v.crouching = c.guardState == 2 ? 1 : 0;
    v.parryWindow = c.parryWindow;
    v.hitStun = c.hitStun;
    TisselHitCheck(0);
    if (c.outcome == kNoContact) {
      EXPECT_EQ(t.attackArmed, 1) << c.why << ": still armed, it may connect later";
      EXPECT_EQ(v.hitStun, c.hitStun) << c.why;
      continue;
    }
    EXPECT_EQ(OutcomeOf(t, v), c.outcome) << c.why;
    // Any contact switches the second figure to the afterHitMove that TisselDefineAttack wrote.
    EXPECT_EQ(t.moveNumber, t.afterHitMove) << c.why;
    EXPECT_EQ(v.lifeRegenDelay, 120) << c.why;
    if (c.outcome == kParried) {
      // A parry sets globalFreeze to 22, the hitStopOnParry written by the definition.
      EXPECT_EQ(globalFreeze, 22) << c.why;
      EXPECT_EQ(v.crouching, c.parryWindow == 2 ? 1 : 0) << c.why << ": a low parry crouches";
      EXPECT_EQ(v.knockback, 0) << c.why;
      EXPECT_EQ(testsupport::TakeSoundLog(), std::vector<std::string>{Sound(5)}) << c.why;
    }
  }
}

// A clean hit with move 10 sets hit stun 20, combo 1, a launch and a freeze of 4. The damage taken
// from life equals comboDamage, so the hit is added once. The victim is pushed back 4 unless it
// stands by the view's edge; the second figure is never pushed.
TEST(TisselHitCheck, ACleanHitCountsItsDamageOnceAndPushesAwayButNotAtTheViewsEdge) {
  for (bool atEdge : {false, true}) {
    FighterRecord& t = ArmPartner(10);
    FighterRecord& v = fighters[1];
    if (atEdge) {
      // The victim's centre 40 pixels short of the view's right edge, the boxes moved along with it.
      v.posX = 321 + 640 - 40 - 100;
      // Keeps the same 300 offset ArmPartner used, so box 0 still overlaps the moved hurt box.
      t.posX = v.posX - 300;
    }
    const float life = v.life;
    TisselHitCheck(0);
    ASSERT_EQ(t.attackArmed, 0);
    EXPECT_EQ(v.hitStun, 20);
    EXPECT_EQ(v.comboCount, 1);
    EXPECT_FLOAT_EQ(life - v.life, v.comboDamage) << "the combo total counts the hit once";
    EXPECT_GT(v.comboDamage, 0);
    EXPECT_EQ(v.airborne, 1) << "the low slide launches";
    EXPECT_EQ(v.noTech, 1);
    EXPECT_EQ(t.launchSpeedGiven, 0) << "used up";
    EXPECT_EQ(v.knockback, atEdge ? 0 : 4);
    EXPECT_EQ(t.knockback, 0) << "the second figure is never pushed back";
    EXPECT_EQ(globalFreeze, 4);
    EXPECT_EQ(effectPools[kPoolLargeHitSpark][0].age, 1);
  }
}

// With guardGauge 100 the victim guards the low slide crouching. Each hit is rearmed and guard
// stun cleared so it is guarded again. Hits 1 to 99 give guard stun 18, and the 100th crushes the
// guard: hit stun 40, reaction 30, guardState 0, no guard stun. The gauge reads 100 again after
// the crush.
TEST(TisselHitCheck, TheHundredthGuardedHitCrushesTheGuard) {
  FighterRecord& t = ArmPartner(10);
  FighterRecord& v = fighters[1];
  v.guardGauge = 100;
  v.guardState = 2;
  v.crouching = 1;
  for (int n = 1; n <= 100; ++n) {
    // The log is drained before the last hit, so only the crush's frame is checked.
    if (n == 100) testsupport::TakeSoundLog();
    t.attackArmed = 1;
    v.blockStun = 0;
    TisselHitCheck(0);
    if (n < 100) {
      ASSERT_EQ(v.blockStun, 18) << "guard " << n;
    }
  }
  EXPECT_EQ(v.hitStun, 40);
  EXPECT_EQ(v.hitReaction, 30);
  EXPECT_FLOAT_EQ(v.guardGauge, 100);
  EXPECT_EQ(v.guardState, 0);
  EXPECT_EQ(v.blockStun, 0) << "no guard-stun after a crush";
  EXPECT_EQ(t.blockStunGiven, 0);
  EXPECT_EQ(testsupport::TakeSoundLog(), std::vector<std::string>{Sound(21)})
      << "the guard sound alone: the second figure's crush has no sounds of its own";
  EXPECT_EQ(guardSparks[0].age, 1);
  for (const EffectEntry& e : effectPools[kPoolGuardCrushShards]) {
    EXPECT_EQ(e.age, 0) << "the second figure's crush leaves no shards";
  }
}

// Variant 0 changes the main fighter's characterId, variant 1 leaves the second figure out of a
// move, and variant 2 makes the victim invulnerable. In each case the attack stays armed and no
// hit stun is given.
TEST(TisselHitCheck, OnlyThePairsSecondFigureHitsAndOnlyInAMove) {
  for (int variant = 0; variant < 3; ++variant) {
    FighterRecord& t = ArmPartner(3);
    if (variant == 0) fighters[0].characterId = kCharacterTolvar;
    if (variant == 1) t.moveFrame = 0;
    if (variant == 2) fighters[1].invulnerable = 1;
    TisselHitCheck(0);
    EXPECT_EQ(t.attackArmed, 1) << variant;
    EXPECT_EQ(fighters[1].hitStun, 0) << variant;
  }
}

}  // namespace
