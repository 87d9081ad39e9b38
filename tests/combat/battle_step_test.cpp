// The contact rules inside the real battle step, between two test fighters whose attack definition is
// built from the shared block helpers.
#include <gtest/gtest.h>

#include "battle/draw.h"
#include "battle/match_flow.h"
#include "battle/roles.h"
#include "common/data_tables.h"
#include "combat/combat.h"
#include "kit/kit.h"
#include "tests/support/test_fighter.h"

namespace {

using namespace testsupport;

// clang-format off
// The jab: a mid hit on frames 2-5. The finisher's button makes a throw instead.
const AttackValues kJab{.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4,
                        .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0,
                        .reactionGiven = 0, .hitSound = 1, .guardSound = 21, .afterHitMove = kTestJab};
const AttackValues kThrow{.damageFactor = 0.5f, .hitStunGiven = 28, .hitStopOnHit = 16, .knockbackGiven = 0,
                          .guardClass = 3, .reactionGiven = 100, .hitSound = 1, .afterHitMove = kTestHeavy,
                          .throwBase = 1};
// clang-format on

// Reaches from the body centre to 400 pixels ahead: across the 320 between the fighters.
const BoxEdges kReach{0, 100, 400, 200};

void DefineAttack(int p) {
  FighterRecord& f = fighters[p];
  ResetAttackBlock(p, f, kCharacterTolvar);
  bool wrote = false;
  if (f.moveFrame >= 2 && f.moveFrame <= 5 && (f.moveNumber == kTestJab || f.moveNumber == kTestFinisher)) {
    PlaceAttackBox(f, 0, kReach, 0, 0);
    wrote = ApplyAttackValues(f, f.moveNumber == kTestJab ? kJab : kThrow);
  }
  ApplyClosingRules(p, f, kCharacterTolvar, wrote);
}

void StartFight() {
  StartTestFight();
  const RoleFunction attack[] = {DefineAttack};
  SetRoleList(kRoleDefineAttack, attack, 1);
  SetRoleList(kRoleMoveScript, nullptr, 0);  // the test moves' own damage stays out of the way
  ASSERT_TRUE(RunUntilFightStarts());
  KitClearSoundLog();
}

// Player 0 presses the button in one frame, then the frames run on with the stick as given.
void PressThenRun(int button, int frames) {
  SetInput(0, 0, 0, 1 << button);
  RunBattleFrames(1);
  SetInput(0, 0, 0);
  RunBattleFrames(frames);
}

TEST(CombatBattleStep, AnAttackLands) {
  StartFight();
  PressThenRun(0, 6);
  EXPECT_EQ(fighters[1].life, kTestMaxLife - 300);
  EXPECT_EQ(fighters[1].comboCount, 1);
  EXPECT_GT(fighters[1].hitStun, 0);
  EXPECT_EQ(BattleSoundPlays(1), 1) << "one contact per swing";
}

TEST(CombatBattleStep, HoldingBackGuards) {
  StartFight();
  SetInput(1, 1, 0);  // back, for player two facing left
  SetInput(0, 0, 0, 1);
  RunBattleFrames(1);
  SetInput(0, 0, 0);
  RunBattleFrames(3);
  EXPECT_EQ(fighters[1].life, kTestMaxLife);
  EXPECT_EQ(fighters[1].hitStun, 0);
  EXPECT_EQ(fighters[1].guardState, kGuardStanding);
  EXPECT_GT(fighters[1].blockStun, 0);
  EXPECT_TRUE(BattleSoundPlayed(21));
}

TEST(CombatBattleStep, AForwardTapParries) {
  StartFight();
  fighters[1].controlVariant = 1;
  const RoleFunction requests[] = {roleLists[kRoleRequestMove].entries[0], DetectDirectionTaps};
  SetRoleList(kRoleRequestMove, requests, 2);
  SetInput(1, -1, 0);  // forward for player two, one frame
  SetInput(0, 0, 0, 1);
  RunBattleFrames(1);
  SetInput(0, 0, 0);
  SetInput(1, 0, 0);
  RunBattleFrames(3);
  EXPECT_EQ(fighters[1].life, kTestMaxLife);
  EXPECT_EQ(fighters[1].hitStun, 0);
  EXPECT_TRUE(BattleSoundPlayed(kSoundParry));
  EXPECT_EQ(fighters[1].forwardTapTimer, 24) << "blocked after the parry (and held while its freeze runs)";
  EXPECT_GT(fighters[1].parryHoldTimer, 0) << "the parry pose lasts through the freeze";
}

TEST(CombatBattleStep, AThrowCatches) {
  StartFight();
  // Overlay pictures for the first frames of tolvar's throw of tolvar (placement row 0), so it runs.
  for (int column = 0; column < 30; ++column) {
    throwPlacementTable.plane[kThrowPlanePicture][ThrowPlacementRow(1) * kThrowColumns + column] = 0;
  }
  PressThenRun(3, 4);
  EXPECT_GT(throwOverlays[1].age, 0);
  EXPECT_EQ(throwOverlays[1].throwNumber, 1);
  EXPECT_EQ(fighters[0].moveNumber, kTestHeavy);
  EXPECT_EQ(fighters[1].life, kTestMaxLife - 500);
  EXPECT_EQ(fighters[1].hitReaction, 100);
}

}  // namespace
