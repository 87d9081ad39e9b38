// A fight of two tolvars in the real battle step: the test fight of tests/support with tolvar's own
// recogniser, request handlers, end-of-move check, attack definitions and hurt boxes in the role lists,
// and no move script, body box, drawing or computer control.
#pragma once

#include <gtest/gtest.h>

#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "battle/roles.h"
#include "common/input.h"
#include "fighters/tolvar/tolvar.h"
#include "tests/support/test_fighter.h"

namespace tolvartest {

inline void UseTolvarRoles() {
  InstallFighter(kTolvarRoles);
  for (Role role : {kRoleCpuControl, kRoleMoveScript, kRoleBodyBox, kRoleDraw}) SetRoleList(role, nullptr, 0);
}

// Both players tolvar in the given control variants, the intro over, the fight running.
inline void StartTolvarFight(int variantOne = 0, int variantTwo = 0) {
  testsupport::StartTestFight(kCharacterTolvar, kCharacterTolvar);
  UseTolvarRoles();
  fighters[0].controlVariant = variantOne;
  fighters[1].controlVariant = variantTwo;
  // The recognisers' progress carries over between fights; start each test's fight from none.
  for (auto& row : motionProgress) {
    for (int32_t& step : row) step = 0;
  }
  ASSERT_TRUE(testsupport::RunUntilFightStarts());
}

// The input of a numpad digit (5 neutral) with the buttons of the mask.
inline void SetStick(int player, int digit, int buttonMask = 0) {
  const int horizontal = (digit - 1) % 3 - 1;
  const int vertical = (digit - 1) / 3 - 1;
  testsupport::SetInput(player, horizontal, vertical, buttonMask);
}

// One battle frame with player one's stick and buttons; player two rests.
inline void Step(int digit, int buttonMask = 0) {
  SetStick(0, digit, buttonMask);
  testsupport::SetInput(1, 0, 0, 0);
  testsupport::RunBattleFrames(1);
}

}  // namespace tolvartest
