/*
 * Checks the melee and attack-object damage formulas one rule at a time. Each case resets the two
 * fixture fighters and adjusts attacker, victim or row through a lambda. It then expects the
 * returned damage, and the same amount added to the victim's comboDamage. With attack power 1000
 * and base 0.3 the unscaled result is 300, so each expected number isolates one scaling step.
 * Results are truncated integers, and huge or NaN products are pinned to defined values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "combat/attack_objects.h"
#include "combat/combat.h"
#include "tests/support/fighter_fixture.h"

namespace {

using testsupport::SetUpTwoFighters;

// One rule: its text labels a failure, set adjusts attacker then victim after the reset, and
// expected is the damage.
struct DamageCase {
  const char* rule;
  std::function<void(FighterRecord& a, FighterRecord& v)> set;
  int expected;
};

// Attack power 1000 and base 0.3: 300 before any scaling.
TEST(CombatDamage, MeleeFormulaStepByStep) {
  // Combo 5 scales 300 by 0.97 to 291, and combo 20 by 0.52 to 156. A grabSnap of 10 overrides the
  // victim's count of 25 and gives 210. When cuts stack, each truncates: 300 × 0.7 = 210, × 0.8
  // for guts = 168, × 0.6 for the cancel cut = 100.8, kept as 100. Dunmor's juggle is 120 × 0.8 =
  // 96.
  const DamageCase cases[] = {
    {"no scaling within the first four hits", [](auto&, auto& v) { v.comboCount = 4; }, 300},
    {"3% less from the fifth hit", [](auto&, auto& v) { v.comboCount = 5; }, 291},
    {"6% less at the sixth", [](auto&, auto& v) { v.comboCount = 6; }, 282},
    {"48% less at the twentieth", [](auto&, auto& v) { v.comboCount = 20; }, 156},
    {"the last step at the 35th", [](auto&, auto& v) { v.comboCount = 35; }, 21},
    {"the floor from the 36th", [](auto&, auto& v) { v.comboCount = 36; }, 12},
    {"the floor far beyond", [](auto&, auto& v) { v.comboCount = 500; }, 12},
    {"a grab holds its own count", [](auto& a, auto& v) { a.grabSnap = 10; v.comboCount = 25; }, 210},
    {"a grab's count reaches the floor at 32", [](auto& a, auto&) { a.grabSnap = 32; }, 12},
    {"the divider spares rank 5", [](auto& a, auto&) { a.damageDivider = 3; a.cancelRank = 5; }, 300},
    {"the divider cuts above rank 5", [](auto& a, auto&) { a.damageDivider = 3; a.cancelRank = 6; }, 100},
    {"a divider of 1 divides nothing", [](auto& a, auto&) { a.damageDivider = 1; a.cancelRank = 9; }, 300},
    {"the combo cut", [](auto& a, auto&) { a.comboDamageCut = 1; }, 210},
    {"guts at half life with a bar left", [](auto&, auto& v) { v.life = 500; }, 240},
    {"guts at half life on the last bar", [](auto&, auto& v) { v.life = 500; v.extraLifeBars = 0; }, 210},
    {"guts at 69% with a bar left", [](auto&, auto& v) { v.life = 690; }, 262},
    {"no guts from 70%", [](auto&, auto& v) { v.life = 700; }, 300},
    {"no guts for a fighter without them", [](auto&, auto& v) { v.life = 500; v.noGuts = 1; }, 300},
    {"guts at life below 0 count as no life", [](auto&, auto& v) { v.life = -300; v.extraLifeBars = 0; }, 120},
    {"a maximum life of 0 counts as 1", [](auto&, auto& v) { v.maxLife = 0; v.life = 0; }, 180},
    {"the juggle cut", [](auto&, auto& v) { v.juggleDamageCut = 1; }, 120},
    {"dunmor's juggles are cut again", [](auto& a, auto& v) { a.characterId = kCharacterDunmor; v.juggleDamageCut = 1; }, 96},
    {"the cancel cut", [](auto& a, auto&) { a.cancelDamageCut = 1; }, 180},
    {"each cut truncates in turn",
     [](auto& a, auto& v) { a.comboDamageCut = 1; v.life = 500; a.cancelDamageCut = 1; }, 100},
    {"a negative base deals nothing", [](auto& a, auto&) { a.attackPower = -1000; }, 0},
  };
  for (const DamageCase& c : cases) {
    SetUpTwoFighters();
    c.set(fighters[0], fighters[1]);
    // Player 0 attacks and player 1 takes the hit; the victim's combo total must grow by the same
    // value.
    EXPECT_EQ(ComputeMeleeDamage(0, 0.3f), c.expected) << c.rule;
    EXPECT_EQ(fighters[1].comboDamage, c.expected) << c.rule << ": the victim's combo total grows by it";
  }
}

// A factor of 1e30 clamps to INT_MAX instead of overflowing. A NaN factor, with zero power and
// zero stored factor, yields 0.
TEST(CombatDamage, HugeProductsAreClampedNotUndefined) {
  SetUpTwoFighters();
  EXPECT_EQ(ComputeMeleeDamage(0, 1e30f), INT_MAX);
  fighters[0].attackPower = 0;
  fighters[0].damageFactor = 0;
  EXPECT_EQ(ComputeMeleeDamage(0, __builtin_nanf("")), 0);
}

// Attacker 1 strikes twice, so player 0's total is 300 + 300, while the attacker's own total stays
// 0.
TEST(CombatDamage, EveryCallAddsToTheComboTotal) {
  SetUpTwoFighters();
  ComputeMeleeDamage(1, 0.3f);
  ComputeMeleeDamage(1, 0.3f);
  EXPECT_EQ(fighters[0].comboDamage, 600);
  EXPECT_EQ(fighters[1].comboDamage, 0);
}

// The attack-object formula differs in three ways: no grab form, the divider by the row's flag whatever
// the rank, and the launched cut in place of the juggle cut.
TEST(CombatDamage, AttackObjectFormulaDifferences) {
  // The launched cut halves 300 to 150. The owner's combo and cancel cuts give 300 × 0.7 = 210,
  // then × 0.6 = 126.
  const struct {
    const char* rule;
    std::function<void(FighterRecord& o, FighterRecord& v, AttackObject& row)> set;
    int expected;
  } cases[] = {
    {"combo scaling as in melee", [](auto&, auto& v, auto&) { v.comboCount = 20; }, 156},
    {"no grab form", [](auto& o, auto&, auto&) { o.grabSnap = 10; }, 300},
    {"divided at any rank when the row says so",
     [](auto& o, auto&, auto& row) { o.damageDivider = 3; row.divideDamage = 1; }, 100},
    {"not divided when the row does not say so",
     [](auto& o, auto&, auto&) { o.damageDivider = 3; o.cancelRank = 9; }, 300},
    {"no juggle cut", [](auto&, auto& v, auto&) { v.juggleDamageCut = 1; }, 300},
    {"the launched cut", [](auto&, auto& v, auto&) { v.launched = 1; }, 150},
    {"the owner's combo and cancel cuts",
     [](auto& o, auto&, auto&) { o.comboDamageCut = 1; o.cancelDamageCut = 1; }, 126},
    {"guts as in melee", [](auto&, auto& v, auto&) { v.life = 500; }, 240},
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    // Row 7 is live at age 3 and owned by player 1, so the lambdas get player 1 as owner and
    // player 0 as victim.
    AttackObject& row = attackObjects[7];
    row = AttackObject{};
    row.owner = 1;
    row.age = 3;
    c.set(fighters[1], fighters[0], row);
    EXPECT_EQ(ComputeAttackObjectDamage(7, 0.3f), c.expected) << c.rule;
    EXPECT_EQ(fighters[0].comboDamage, c.expected) << c.rule;
  }
}

// An owner index of 7, and row indices -1 and kAttackObjectCount, all return 0.
TEST(CombatDamage, AttackObjectRowsAndOwnersOutsideTheTableDealNothing) {
  SetUpTwoFighters();
  attackObjects[0].owner = 7;
  EXPECT_EQ(ComputeAttackObjectDamage(0, 0.3f), 0);
  EXPECT_EQ(ComputeAttackObjectDamage(-1, 0.3f), 0);
  EXPECT_EQ(ComputeAttackObjectDamage(kAttackObjectCount, 0.3f), 0);
}

}  // namespace
