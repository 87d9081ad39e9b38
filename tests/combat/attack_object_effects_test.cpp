// The vanish and impact effects rows leave behind, aged once per frame.
#include <gtest/gtest.h>

#include <vector>

#include "battle/camera.h"
#include "battle/effects.h"
#include "combat/attack_objects.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"

namespace {

// Each test begins from a headless kit, the two fixture fighters and emptied effect pools; tests
// that loop over cases call SetUp again so that no case sees what the one before it left behind.
class AttackObjectEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    KitInitHeadless();
    testsupport::SetUpTwoFighters();
    ResetAttackObjectEffects();
  }
};

// Always writes the first vanish slot, starting at age 1, and returns it by reference so the test
// can watch that same entry as it is aged.
EffectEntry& Vanish(int variant, int x, int y, int direction) {
  EffectEntry& e = vanishEffects[0];
  e = {x, y, 1, direction, variant};
  return e;
}

// The last age at which the entry is still live, starting from age 1, at most `limit`.
int LastAge(EffectEntry& e, int limit = 200) {
  int last = e.age;
  // Each AgeAttackObjectEffects call ages every entry, so `last` holds the age before the ageing
  // that freed it; for example, a variant 4 vanish goes 1, 2, then 0 and returns 2. The limit
  // stops entries that are held forever, and an entry already at age 0 returns 0.
  while (e.age > 0 && last < limit) {
    last = e.age;
    AgeAttackObjectEffects();
  }
  return last;
}

TEST_F(AttackObjectEffects, EndOfLifeByVariant) {
  const struct { int variant; bool impact; int lastAge; } cases[] = {
    {2, false, 19},  {3, false, 19},   {19, false, 15}, {20, false, 15}, {11, false, 52}, {16, false, 52},
    {22, false, 52}, {23, false, 52},  {29, false, 52}, {4, false, 2},
    // Nothing is drawn for these: freed at their first ageing, so the pool never fills.
    {8, false, 1},   {17, false, 1},   {18, false, 1},  {21, false, 1},  {30, false, 1},  {31, false, 1},
    {3, true, 25},   {24, true, 25},   {19, true, 15},  {2, true, 1},
  };
  for (const auto& c : cases) {
    SetUp();
    EffectEntry& e = c.impact ? impactEffects[0] : vanishEffects[0];
    // The point (500, 600) lies above the view's bottom edge at 960, so only each variant's own
    // lifetime decides when it ends.
    e = {500, 600, 1, 0, c.variant};
    EXPECT_EQ(LastAge(e), c.lastAge) << (c.impact ? "impact " : "vanish ") << c.variant;
  }
}

TEST_F(AttackObjectEffects, FadingKindsEndOnceBelowTheView) {
  // The entry is one pixel past that edge, so a single ageing frees it whatever its age.
  EffectEntry& e = Vanish(13, 500, 961, 0);  // cameraY 480 + 480 = 960
  AgeAttackObjectEffects();
  EXPECT_EQ(e.age, 0);
}

// The sword flies off against its direction: up, slowing, level at ages 20 and 21, then down ever faster.
TEST_F(AttackObjectEffects, SwordVanishRisesThenFalls) {
  EffectEntry& e = Vanish(9, 500, 600, 0);
  std::vector<int> ys;
  for (int n = 0; n < 22; ++n) {
    AgeAttackObjectEffects();
    ys.push_back(e.y);
  }
  // Direction 0 sends it left by 5 each ageing: 22 ageings take x from 500 to 390.
  EXPECT_EQ(e.x, 500 - 5 * 22);
  EXPECT_EQ(ys[0], 600 - 9) << "age 2: 2 / 2 - 10";
  EXPECT_EQ(ys[18], ys[19]) << "ages 20 and 21 hold";
  // After the two level ages, it drops by 1 pixel at the next ageing, and each later step down is
  // larger.
  EXPECT_EQ(ys[20], ys[19] + 1);
  int guard = 0;
  int previous = e.y;
  // `guard` caps the loop at 200 ageings, and `previous` keeps the y from just before the ageing
  // that freed the entry.
  while (e.age > 0 && ++guard < 200) {
    previous = e.y;
    AgeAttackObjectEffects();
  }
  EXPECT_EQ(e.age, 0);
  EXPECT_LE(previous, 960) << "live while within the view";
  EXPECT_GT(e.y, 960) << "ends once below it";
  EffectEntry& left = Vanish(1, 500, 600, 1);
  AgeAttackObjectEffects();
  // Direction 1 mirrors the horizontal motion: x goes from 500 to 505 after one ageing.
  EXPECT_EQ(left.x, 505);
}

TEST_F(AttackObjectEffects, BlastVanishTurnsIntoFiveStaggeredExplosions) {
  // Slot 0 is marked taken, so the five explosions must land in slots 1 to 5, which shows that the
  // spawn looks for free entries.
  effectPools[kPoolExplosion][0].age = 9;  // taken
  Vanish(4, 500, 600, 1);
  AgeAttackObjectEffects();
  EXPECT_EQ(vanishEffects[0].age, 2) << "drawn once";
  AgeAttackObjectEffects();
  EXPECT_EQ(vanishEffects[0].age, 0);
  // The first explosion sits on the vanish point and the other four sit 100 away on the diagonals.
  // Each starts at a later age and all keep the vanish's direction 1.
  const struct { int age, x, y; } expected[] = {
    {1, 500, 600}, {3, 600, 500}, {6, 400, 700}, {9, 600, 700}, {12, 400, 500},
  };
  for (int k = 0; k < 5; ++k) {
    const EffectEntry& x = effectPools[kPoolExplosion][k + 1];
    EXPECT_EQ(x.age, expected[k].age) << "explosion " << k;
    EXPECT_EQ(x.x, expected[k].x) << "explosion " << k;
    EXPECT_EQ(x.y, expected[k].y) << "explosion " << k;
    EXPECT_EQ(x.direction, 1) << "explosion " << k;
  }
}

TEST_F(AttackObjectEffects, GrabVanishIsHeldWhileAnOstrelPerformsItsFollowUp) {
  EffectEntry& e = Vanish(22, 500, 600, 0);
  // While an Ostrel is on move 43, the grab vanish stays at age 1 through 100 ageings.
  fighters[1].characterId = kCharacterOstrel;
  fighters[1].moveNumber = 43;
  for (int n = 0; n < 100; ++n) AgeAttackObjectEffects();
  EXPECT_EQ(e.age, 1) << "held";
  fighters[1].moveNumber = 0;
  fighters[0].characterId = kCharacterOstrel;  // a mirror match: either one holds it
  fighters[0].moveNumber = 43;
  AgeAttackObjectEffects();
  EXPECT_EQ(e.age, 1);
  fighters[0].moveNumber = 0;
  EXPECT_EQ(LastAge(e), 52) << "fades out once the move ends";
}

TEST_F(AttackObjectEffects, FullPoolDropsTheVanish) {
  // Every vanish slot is live, so the vanish from this hit finds no room.
  for (EffectEntry& e : vanishEffects) e.age = 5;
  attackObjects[0] = {};
  attackObjects[0].kind = 2;
  attackObjects[0].hitsLeft = 1;
  attackObjects[0].owner = 0;
  attackObjects[0].age = 2;
  // Boxes and hit data are set as a spawn would set them before the row is placed over player 1.
  SetAttackObjectBoxes(0);
  SetAttackObjectHitData(0);
  attackObjects[0].x = 600;
  attackObjects[0].y = 700;
  AttackObjectHitFighters(0);
  EXPECT_EQ(attackObjects[0].age, 0) << "the hit itself is not affected";
  EXPECT_EQ(fighters[1].hitStun, 15);
}

}  // namespace
