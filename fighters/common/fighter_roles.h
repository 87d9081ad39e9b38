// The record every fighter exports of its role functions: what the battle calls for it, one entry per
// role (two for the roles that differ by control variant), nullptr where the fighter has no such role.
// The battle's roster builds its role lists from these records.
#pragma once

using RoleFunction = void (*)(int player);

struct FighterRoles {
  int character = -1;
  RoleFunction cpuControl = nullptr;
  RoleFunction readMotionCommands = nullptr;
  RoleFunction requestMove[2] = {};   // by control variant
  RoleFunction moveScript = nullptr;
  RoleFunction endMoveCheck = nullptr;
  RoleFunction defineAttack[2] = {};  // by control variant
  RoleFunction updateBodyBox = nullptr;
  RoleFunction updateHurtBoxes = nullptr;
  RoleFunction draw = nullptr;
  RoleFunction partnerHitCheck = nullptr;  // the pair's second figure only
};
