// Attack objects inside the real battle step, spawned by a move script between two test fighters.
#include <gtest/gtest.h>

#include "battle/match_flow.h"
#include "battle/roles.h"
#include "combat/attack_objects.h"
#include "kit/kit.h"
#include "tests/support/test_fighter.h"

namespace {

using namespace testsupport;

// What the move script spawns on its next call for player 0: a kind at a place, once.
struct PendingSpawn {
  int kind = 0;
  float x = 0;
  float y = 0;
};
PendingSpawn pending;
int spawnedRow = -1;

void SpawningMoveScript(int p) {
  if (p != 0 || pending.kind == 0) return;
  spawnedRow = SpawnAttackObject(0, pending.kind, pending.x, pending.y, fighters[0].facing);
  pending = {};
}

void StartFight() {
  StartTestFight();
  const RoleFunction script[] = {SpawningMoveScript};
  SetRoleList(kRoleMoveScript, script, 1);
  ASSERT_TRUE(RunUntilFightStarts());
  KitClearSoundLog();
  pending = {};
  spawnedRow = -1;
}

// Player 1 stands with its centre at 800: hurt box 750..850 x 610..910.
TEST(AttackObjectStep, ARowSpawnedInAFrameIsTestedAtAgeTwoAndHitsInThatFrame) {
  const struct { int kind; float x, y; int hitStun; } cases[] = {
    {2, 700, 700, 15},   // moves 20 first: box 726..848
    {17, 740, 254, 19},  // the pillar has its floor box only at ages 2 and 3
  };
  for (const auto& c : cases) {
    StartFight();
    pending = {c.kind, c.x, c.y};
    RunBattleFrames(1);
    ASSERT_GE(spawnedRow, 0);
    EXPECT_EQ(fighters[1].hitStun, c.hitStun) << "kind " << c.kind << " hits in its first frame";
    EXPECT_EQ(fighters[1].comboCount, 1) << "kind " << c.kind;
  }
  EXPECT_EQ(attackObjects[spawnedRow].age, 2) << "the pillar stays";
}

TEST(AttackObjectStep, OwnerHitCancelEndsTheRowButItStillHitsInThatStep) {
  StartFight();
  fighters[1].invulnerableTimer = 2;  // invulnerable for two frames
  pending = {8, 400, 430};
  RunBattleFrames(1);
  const int wave = spawnedRow;
  pending = {2, 200, 300};  // a row that does not cancel, far from player 1
  RunBattleFrames(1);
  const int shot = spawnedRow;
  ASSERT_GT(attackObjects[wave].age, 0);
  EXPECT_EQ(fighters[1].comboCount, 0);
  fighters[0].hitStun = 5;  // the owner is hit
  RunBattleFrames(1);
  EXPECT_EQ(attackObjects[wave].age, 0) << "kind 8 ends while its owner is in hit-stun";
  EXPECT_EQ(fighters[1].comboCount, 1) << "but its last step still hits";
  EXPECT_GT(attackObjects[shot].age, 0) << "kind 2 flies on";
}

TEST(AttackObjectStep, TwoPlayersRowsClashInTheStep) {
  StartFight();
  // Player 1's blast flying left, met by player 0's shot: 10 beats 4.
  fighters[1].facing = 1;
  const int blast = SpawnAttackObject(1, 4, 560, 430, fighters[1].facing);
  pending = {2, 560, 540};
  RunBattleFrames(1);
  EXPECT_EQ(attackObjects[spawnedRow].age, 0) << "the shot lost its only hit";
  EXPECT_GT(attackObjects[blast].age, 0);
  EXPECT_EQ(attackObjects[blast].hitsLeft, 1);
}

}  // namespace
