// The attack-object table: the spawn rule, the kinds' motion over their age, their boxes and hit data.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/attack_objects.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"

namespace {

using testsupport::SetUpTwoFighters;
using testsupport::TakeSoundLog;

// Each test runs on a headless kit with the fixture's two fighters set up afresh.
class AttackObjectTable : public ::testing::Test {
 protected:
  void SetUp() override {
    KitInitHeadless();
    SetUpTwoFighters();
  }
};

// The row steps of the battle frame without the culling and the floor.
void StepRow(int i) {
  // The age is raised before MoveAttackObject so the motion sees this frame's age. Velocity is
  // added after it, so a speed set in this step already moves the row. Boxes and hit data then
  // follow the new age and place. Example: a released sword stepped twice gets velocityX 0.5 then
  // 1.0, so x goes 400 to 400.5 to 401.5.
  AttackObject& row = attackObjects[i];
  row.age += 1;
  MoveAttackObject(i);
  row.x += row.velocityX;
  row.y += row.velocityY;
  SetAttackObjectBoxes(i);
  SetAttackObjectHitData(i);
}

// Counts exact log lines for one play of the sound with trailing arguments 1 1. The fixture
// numbers sounds from kFixtureSoundBase, so sound 50 is matched as kFixtureSoundBase + 50.
int SoundPlays(const std::vector<std::string>& log, int sound) {
  const std::string line = "play " + std::to_string(testsupport::kFixtureSoundBase + sound) + " 1 1";
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

// A row is free when its age is 0. Rows 0 and 1 have ages 5 and 3, so the spawn takes row 2 and
// starts it at age 1. The direction argument is stored as given, while velocityX takes its sign
// from the owner's facing: kind 22 from an owner facing 1 gets -30.
TEST_F(AttackObjectTable, SpawnFillsTheFirstFreeRowWithItsDirectionAndTheOwnersForward) {
  attackObjects[0].age = 5;
  attackObjects[2].age = 0;
  attackObjects[1].age = 3;
  fighters[1].facing = 1;
  const int i = SpawnAttackObject(1, 22, 600.5f, 700, 1);
  ASSERT_EQ(i, 2) << "rows 0 and 1 are live";
  const AttackObject& row = attackObjects[2];
  EXPECT_EQ(row.owner, 1);
  EXPECT_EQ(row.age, 1);
  EXPECT_EQ(row.kind, 22);
  EXPECT_EQ(row.direction, 1);
  EXPECT_EQ(row.width, 120);
  EXPECT_EQ(row.height, 32);
  EXPECT_EQ(row.hitsLeft, 1);
  EXPECT_FLOAT_EQ(row.x, 600.5f);
  EXPECT_FLOAT_EQ(row.y, 700);
  EXPECT_FLOAT_EQ(row.velocityX, -30) << "forward is -x for an owner facing left";

  const int j = SpawnAttackObject(0, 31, 100, 100, 1);
  EXPECT_EQ(j, 3);
  EXPECT_EQ(attackObjects[3].direction, 1) << "a row may face away from its owner";
  EXPECT_FLOAT_EQ(attackObjects[3].velocityX, 40) << "its speed still goes the owner's forward";
  EXPECT_FLOAT_EQ(attackObjects[3].velocityY, 40);

  // With every age at 1 no row is free and the call returns -1. After row 50 is freed, player 2 is
  // rejected without claiming it, so its age stays 0.
  for (AttackObject& r : attackObjects) r.age = 1;
  EXPECT_EQ(SpawnAttackObject(0, 2, 0, 0, 0), -1) << "a full table drops the spawn";
  attackObjects[50].age = 0;
  EXPECT_EQ(SpawnAttackObject(2, 2, 0, 0, 0), -1) << "no such player";
  EXPECT_EQ(attackObjects[50].age, 0);
}

// Re-arming and the fixed end ages: the age has been raised for this frame before the motion.
TEST_F(AttackObjectTable, ReArmAndEndAges) {
  // Each case is kind, the already-raised age, hitsLeft before, and the age and hitsLeft expected
  // after one MoveAttackObject; an age of 0 after means the row ended. Kind 8 at 45 re-arms
  // because 45 is a multiple of 5 below 50, while 47 is not. Kind 17 at 48 ends first and then
  // re-arms, since its check sees age 0, a multiple of 8.
  const struct { int kind, age, hitsBefore, ageAfter, hitsAfter; } cases[] = {
    {8, 45, 0, 45, 1},   // every 5 frames below 50
    {8, 47, 0, 47, 0},
    {8, 50, 0, 50, 0},   // from 50 on it keeps what its last re-arm left
    {8, 60, 0, 0, 0},    // ends
    {17, 8, 0, 8, 1},    // every 8 frames
    {17, 40, 0, 40, 1},
    {17, 41, 0, 41, 0},
    {17, 48, 0, 0, 1},   // ends; the re-arm still sees age 0
    {18, 10, 1, 10, 1},
    {18, 11, 1, 0, 1},
    {2, 60, 1, 60, 1},   // a straight shot has no end age
  };
  for (const auto& c : cases) {
    AttackObject& row = attackObjects[0];
    // Clearing the whole row keeps fields from the previous case out of the result.
    row = {};
    row.kind = c.kind;
    row.age = c.age;
    row.hitsLeft = c.hitsBefore;
    MoveAttackObject(0);
    EXPECT_EQ(row.age, c.ageAfter) << "kind " << c.kind << " at age " << c.age;
    EXPECT_EQ(row.hitsLeft, c.hitsAfter) << "kind " << c.kind << " at age " << c.age;
  }
}

// Kinds 11 to 16 wait with velocityX 0 until their launch age, then speed up by a fixed thrust
// each frame. At age a, velocityX is -thrust × (a - launch age); kind 11 at age 95 is -2.5 × 5 =
// -12.5. The loops rely on the spawns taking rows 0 to 5 in kind order.
TEST_F(AttackObjectTable, WaitingBladesLeaveOneAfterAnother) {
  fighters[1].facing = 1;
  for (int kind = 11; kind <= 16; ++kind) SpawnAttackObject(1, kind, 800, 600, fighters[1].facing);
  const int launchAge[] = {90, 80, 70, 60, 50, 40};  // kinds 11..16
  const float thrust[] = {2.5f, 2.4f, 2.8f, 2.2f, 2.5f, 3.0f};
  std::vector<int> order;
  // Draining the log here keeps the spawns' sounds out. Taking it after each row's step ties any
  // launch sound to that row.
  TakeSoundLog();
  // Ages start at 2 because a spawn leaves age 1 and StepRow raises it first.
  for (int age = 2; age <= 95; ++age) {
    for (int i = 0; i < 6; ++i) {
      StepRow(i);
      if (SoundPlays(TakeSoundLog(), 50) == 1) order.push_back(attackObjects[i].kind);
      ASSERT_EQ(attackObjects[i].age, age);
      const int flying = std::max(0, age - launchAge[i]);
      EXPECT_FLOAT_EQ(attackObjects[i].velocityX, -thrust[i] * flying) << "kind " << 11 + i << " at " << age;
    }
  }
  EXPECT_EQ(order, (std::vector<int>{16, 15, 14, 13, 12, 11})) << "one launch sound each, 16 first";
}

// Kinds 1, 9 and 10 wait in place until ReleaseWaitingAttackObjects sets their age to
// kAttackObjectReleaseAge. It touches only the given player's rows of those kinds, and a row
// already at age 700 keeps that age.
TEST_F(AttackObjectTable, WaitingSwordsFlyOnlyOnceTheirOwnerReleasesThem) {
  const int own[] = {SpawnAttackObject(0, 1, 400, 600, fighters[0].facing), SpawnAttackObject(0, 9, 400, 600, fighters[0].facing),
                     SpawnAttackObject(0, 10, 400, 600, fighters[0].facing)};
  const int other = SpawnAttackObject(1, 1, 700, 600, fighters[1].facing);
  const int shot = SpawnAttackObject(0, 2, 400, 600, fighters[0].facing);
  // Thirty steps raise each of the five rows from age 1 to 31. This relies on the spawns having
  // taken rows 0 to 4.
  for (int n = 0; n < 30; ++n) {
    for (int i = 0; i < 5; ++i) StepRow(i);
  }
  for (int i : own) EXPECT_FLOAT_EQ(attackObjects[i].x, 400) << "waits in place";
  attackObjects[own[2]].age = 700;  // already released: left alone
  ReleaseWaitingAttackObjects(0);
  EXPECT_EQ(attackObjects[own[0]].age, kAttackObjectReleaseAge);
  EXPECT_EQ(attackObjects[own[1]].age, kAttackObjectReleaseAge);
  EXPECT_EQ(attackObjects[own[2]].age, 700);
  EXPECT_EQ(attackObjects[other].age, 31) << "the other player's sword waits";
  EXPECT_EQ(attackObjects[shot].age, 31) << "only kinds 1, 9 and 10 are released";
  StepRow(own[0]);
  StepRow(own[0]);
  EXPECT_FLOAT_EQ(attackObjects[own[0]].velocityX, 1.0f) << "0.5 per frame forward";
  EXPECT_FLOAT_EQ(attackObjects[own[0]].x, 401.5f);
  StepRow(other);
  EXPECT_FLOAT_EQ(attackObjects[other].velocityX, 0);
}

// Kind 20 starts at -7 and gains 2 per step while its hits are untouched: -7, -9, -11, -13. Once
// hitsLeft is lowered to 4 before the fifth step, velocityX holds at -5.
TEST_F(AttackObjectTable, RushAcceleratesUntilItsFirstHitIsSpentThenKeepsFive) {
  fighters[1].facing = 1;
  const int i = SpawnAttackObject(1, 20, 900, 400, fighters[1].facing);
  const float expected[] = {-7, -9, -11, -13, -5, -5};
  for (int n = 0; n < 6; ++n) {
    if (n == 4) attackObjects[i].hitsLeft = 4;  // a contact or a clash took a hit
    StepRow(i);
    EXPECT_FLOAT_EQ(attackObjects[i].velocityX, expected[n]) << "step " << n + 1;
  }
}

// Each row keeps two sets of left and right edges, one per direction, with shared tops and
// bottoms. SetAttackObjectBoxes fills only the set for row.direction and pushes the other set's
// edges far off, as checked below. Kind 21's box 0 shows the two directions are not plain mirrors:
// its top is 36 facing right and 25 facing left.
TEST_F(AttackObjectTable, BoxesUseThePairOfTheDirectionAndResetTheOther) {
  const struct { int kind, direction, box, left, right, top, bottom; } cases[] = {
    {3, 0, 0, 11, 54, 12, 37},
    {3, 0, 1, 53, 97, 32, 59},
    {3, 1, 1, 6, 50, 32, 59},
    {21, 0, 0, 21, 222, 36, 244},
    {21, 1, 0, 55, 256, 25, 244},  // moving left it reaches higher
    {31, 1, 1, 182, 264, 148, 236},
    {12, 1, 0, 3, 29, 1, 22},
  };
  for (const auto& c : cases) {
    AttackObject& row = attackObjects[0];
    row = {};
    row.kind = c.kind;
    row.direction = c.direction;
    row.age = 2;
    SetAttackObjectBoxes(0);
    const int* left = c.direction == 0 ? row.boxLeftFacingRight : row.boxLeftFacingLeft;
    const int* right = c.direction == 0 ? row.boxRightFacingRight : row.boxRightFacingLeft;
    const std::string name = "kind " + std::to_string(c.kind) + " box " + std::to_string(c.box);
    EXPECT_EQ(left[c.box], c.left) << name;
    EXPECT_EQ(right[c.box], c.right) << name;
    EXPECT_EQ(row.boxTop[c.box], c.top) << name;
    EXPECT_EQ(row.boxBottom[c.box], c.bottom) << name;
    if (c.direction == 0) {
      EXPECT_EQ(row.boxLeftFacingLeft[c.box], kBoxNone) << name;
      EXPECT_EQ(row.boxRightFacingLeft[c.box], -100000) << name;
    } else {
      EXPECT_EQ(row.boxLeftFacingRight[c.box], kBoxNone) << name;
      EXPECT_EQ(row.boxRightFacingRight[c.box], kBoxNone) << name;
    }
    // Box 8 is unused by every kind listed, so its top must be kBoxNone.
    EXPECT_EQ(row.boxTop[8], kBoxNone) << name << ": unused boxes are far off";
  }
}

// The pillar's boxes grow out of the floor and shrink back into it.
TEST_F(AttackObjectTable, PillarBoxesFollowItsAge) {
  // Kind 17's box count follows its age. It has none at 0 and 1, rises to 5 boxes by age 8, holds
  // them to 41, then falls back to none at 48. For example, age 4 gives 2 boxes: the first tops at
  // 199 and the last ends at 329.
  const struct { int age, boxes, firstTop, lastBottom; } cases[] = {
    {1, 0, 0, 0},  {2, 1, 546, 654}, {3, 1, 546, 654},  {4, 2, 199, 329},  {6, 3, 199, 443},
    {8, 5, 0, 660}, {41, 5, 0, 660}, {42, 3, 199, 443}, {45, 2, 199, 329}, {47, 1, 546, 654},
    {48, 0, 0, 0}, {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    AttackObject& row = attackObjects[0];
    row = {};
    row.kind = 17;
    row.direction = 1;
    row.age = c.age;
    SetAttackObjectBoxes(0);
    int boxes = 0;
    // A box counts as live when its top is not kBoxNone. Every live box must span 22..68 facing
    // left, whatever the age.
    for (int b = 0; b < kAttackObjectBoxes; ++b) {
      if (row.boxTop[b] == kBoxNone) continue;
      ++boxes;
      EXPECT_EQ(row.boxLeftFacingLeft[b], 22);
      EXPECT_EQ(row.boxRightFacingLeft[b], 68);
    }
    EXPECT_EQ(boxes, c.boxes) << "age " << c.age;
    if (c.boxes > 0) {
      EXPECT_EQ(row.boxTop[0], c.firstTop) << "age " << c.age;
      EXPECT_EQ(row.boxBottom[c.boxes - 1], c.lastBottom) << "age " << c.age;
    }
  }
}

// Hit data depends on the kind and, for some kinds, on the owner. Kind 8 gives 1.2 damage under
// control variant 1 against 1.0 under variant 0. Kind 13 gives 2.2 for Tolvar against 1.0 for
// Ostrel. Every case expects hitStopOnParry 12.
TEST_F(AttackObjectTable, HitDataByKindAndOwner) {
  const struct {
    int kind, ownerId, variant;
    float damage;
    int priority, persistent, cancel, unblockable, divide, guardSound;
  } cases[] = {
    {1, kCharacterTolvar, 0, 0.5f, 1, 0, 0, 0, 0, 23},
    {4, kCharacterTolvar, 0, 5.0f, 10, 0, 0, 0, 1, 24},
    {8, kCharacterPellow, 0, 1.0f, 11, 1, 1, 0, 0, 23},
    {8, kCharacterPellow, 1, 1.2f, 11, 1, 1, 0, 0, 23},
    {13, kCharacterTolvar, 0, 2.2f, 10, 0, 0, 0, 0, 23},
    {13, kCharacterOstrel, 0, 1.0f, 10, 0, 0, 0, 0, 23},
    {17, kCharacterPellow, 0, 1.0f, 5, 1, 1, 0, 0, 23},
    {20, kCharacterMirrak, 0, 1.0f, 7, 0, 0, 0, 1, 23},
    {21, kCharacterOstrel, 0, 0.8f, 10, 1, 1, 0, 0, 23},
    {31, kCharacterGarvin, 0, 10.0f, 10, 1, 0, 1, 1, 24},
  };
  for (const auto& c : cases) {
    fighters[0].characterId = c.ownerId;
    fighters[0].controlVariant = c.variant;
    AttackObject& row = attackObjects[0];
    row = {};
    row.kind = c.kind;
    row.age = 2;
    SetAttackObjectHitData(0);
    const std::string name = "kind " + std::to_string(c.kind);
    EXPECT_FLOAT_EQ(row.damageFactor, c.damage) << name;
    EXPECT_EQ(row.clashPriority, c.priority) << name;
    EXPECT_EQ(row.persistent, c.persistent) << name;
    EXPECT_EQ(row.cancelOnOwnerHit, c.cancel) << name;
    EXPECT_EQ(row.unblockable, c.unblockable) << name;
    EXPECT_EQ(row.divideDamage, c.divide) << name;
    EXPECT_EQ(row.guardSound, c.guardSound) << name;
    EXPECT_EQ(row.hitStopOnParry, 12) << name;
  }
}

// Hit data is written again on each call while the row is live, so a value a hit used up returns
// the next frame. A row of age 0 is skipped and keeps its old fields. Kind 6 has no behaviour, so
// clashPriority and sparkKind stay 0.
TEST_F(AttackObjectTable, HitDataIsRewrittenEachFrameButNotOnceTheRowIsFree) {
  AttackObject& row = attackObjects[0];
  row = {};
  row.kind = 4;
  row.age = 2;
  SetAttackObjectHitData(0);
  EXPECT_EQ(row.launchSpeedGiven, 20);
  EXPECT_FLOAT_EQ(row.shakeGiven, 20);
  row.launchSpeedGiven = 0;  // used by a hit
  row.shakeGiven = 0;
  SetAttackObjectHitData(0);
  EXPECT_EQ(row.launchSpeedGiven, 20) << "back in the next frame";
  row.age = 0;
  row.launchSpeedGiven = 0;
  row.hitStunGiven = 99;
  SetAttackObjectHitData(0);
  EXPECT_EQ(row.launchSpeedGiven, 0) << "a freed row keeps the data it had";
  EXPECT_EQ(row.hitStunGiven, 99);
  row.kind = 6;  // no behaviour
  row.age = 2;
  SetAttackObjectHitData(0);
  EXPECT_EQ(row.clashPriority, 0);
  EXPECT_EQ(row.sparkKind, 0);
}

// The kinds whose spark is 1 or 2 draw the shared generator once per frame each, in row order.
TEST_F(AttackObjectTable, RandomSparksDrawInRowOrder) {
  // Kinds 11, 16 and 21 to 29 draw a spark of 1 or 2; kind 30 gets 0, and the rest get 1 without
  // drawing. Six of these nine rows draw.
  const int kinds[] = {11, 2, 24, 4, 21, 22, 30, 23, 16};
  for (int i = 0; i < 9; ++i) {
    attackObjects[i] = {};
    attackObjects[i].kind = kinds[i];
    attackObjects[i].age = 2;
  }
  // The expected sparks replay the same seed in row order, with one draw per drawing kind.
  SeedRandom(1234);
  std::vector<int> expected;
  for (int k : kinds) {
    const bool drawn = k == 11 || k == 16 || (k >= 21 && k <= 29);
    expected.push_back(drawn ? 1 + Random() % 2 : (k == 30 ? 0 : 1));
  }
  // next is the seventh value from seed 1234. Reading it after the rows proves they drew exactly
  // six times.
  const int next = Random();
  SeedRandom(1234);
  std::vector<int> sparks;
  for (int i = 0; i < 9; ++i) {
    SetAttackObjectHitData(i);
    sparks.push_back(attackObjects[i].sparkKind);
  }
  EXPECT_EQ(sparks, expected);
  EXPECT_EQ(Random(), next) << "one draw per drawing row, none for the others";
}

}  // namespace
