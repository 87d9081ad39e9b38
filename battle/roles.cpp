// The role lists. Each list names, in the battle's order, the place of every fighter's function; a fighter
// that is not built yet simply has no entry, and the others keep their relative order.
#include "battle/roles.h"

#include "fighters/pellow/pellow.h"
#include "fighters/tolvar/tolvar.h"

// Computer control, for a computer player after its input record is cleared:
//   TolvarCpuControl, PellowCpuControl, DunmorCpuControl, MirrakCpuControl, OstrelCpuControl,
//   SennitCpuControl, GarvinCpuControl (the pair has none).
// Stick-motion recognisers, any control variant:
//   TolvarReadMotionCommands, PellowReadMotionCommands, SennitReadMotionCommands, DunmorReadMotionCommands,
//   MirrakReadMotionCommands, OstrelReadMotionCommands, GarvinReadMotionCommands, MallekReadMotionCommands.
// Move-request handlers, by character and control variant:
//   TolvarRequestMoveVariant0, TolvarRequestMoveVariant1, PellowRequestMoveVariant0,
//   PellowRequestMoveVariant1, SennitRequestMoveVariant0, SennitRequestMoveVariant1,
//   DunmorRequestMoveVariant0, DunmorRequestMoveVariant1, MirrakRequestMoveVariant0,
//   MirrakRequestMoveVariant1, MallekRequestMoveVariant0, OstrelRequestMoveVariant0,
//   OstrelRequestMoveVariant1, GarvinRequestMoveVariant0, GarvinRequestMoveVariant1.
// Move scripts:
//   TolvarMoveScript, PellowMoveScript, MirrakMoveScript, SennitMoveScript, DunmorMoveScript,
//   MallekMoveScript, OstrelMoveScript, GarvinMoveScript.
// End-of-move checks:
//   TolvarEndMoveCheck, PellowEndMoveCheck, DunmorEndMoveCheck, MirrakEndMoveCheck, SennitEndMoveCheck,
//   MallekEndMoveCheck, OstrelEndMoveCheck, GarvinEndMoveCheck.
// Attack definitions, by character and control variant:
//   TolvarDefineAttackVariant0, TolvarDefineAttackVariant1, PellowDefineAttackVariant0,
//   PellowDefineAttackVariant1, DunmorDefineAttackVariant0, DunmorDefineAttackVariant1,
//   MirrakDefineAttackVariant0, MirrakDefineAttackVariant1, SennitDefineAttackVariant0,
//   SennitDefineAttackVariant1, MallekDefineAttackVariant0, OstrelDefineAttackVariant0,
//   OstrelDefineAttackVariant1, GarvinDefineAttackVariant0, GarvinDefineAttackVariant1.
// Body boxes:
//   TolvarUpdateBodyBox, PellowUpdateBodyBox, DunmorUpdateBodyBox, MirrakUpdateBodyBox,
//   SennitUpdateBodyBox, MallekUpdateBodyBox, OstrelUpdateBodyBox, GarvinUpdateBodyBox.
// Hurt boxes:
//   TolvarUpdateHurtBoxes, PellowUpdateHurtBoxes, DunmorUpdateHurtBoxes, MirrakUpdateHurtBoxes,
//   SennitUpdateHurtBoxes, MallekUpdateHurtBoxes, OstrelUpdateHurtBoxes, GarvinUpdateHurtBoxes.
// Draw entries:
//   TolvarDraw, PellowDraw, SennitDraw, DunmorDraw, MirrakDraw, MallekDraw, OstrelDraw, GarvinDraw.
// Each list is written {{ FirstFunction, SecondFunction, ... }}.
// The second figure's hit check: TisselHitCheck. Its update: TisselUpdate (partnerUpdate).
RoleList roleLists[kRoleCount] = {
    {{TolvarCpuControl}},  // kRoleCpuControl
    {{TolvarReadMotionCommands, PellowReadMotionCommands}},  // kRoleMotionCommands
    {{TolvarRequestMoveVariant0, TolvarRequestMoveVariant1, PellowRequestMoveVariant0,
      PellowRequestMoveVariant1}},  // kRoleRequestMove
    {{TolvarMoveScript}},  // kRoleMoveScript
    {{TolvarEndMoveCheck, PellowEndMoveCheck}},  // kRoleEndMoveCheck
    {{TolvarDefineAttackVariant0, TolvarDefineAttackVariant1, PellowDefineAttackVariant0,
      PellowDefineAttackVariant1}},  // kRoleDefineAttack
    {{TolvarUpdateBodyBox, PellowUpdateBodyBox}},  // kRoleBodyBox
    {{TolvarUpdateHurtBoxes, PellowUpdateHurtBoxes}},  // kRoleHurtBoxes
    {{TolvarDraw}},  // kRoleDraw
    {{}},  // kRolePartnerHitCheck
};

PartnerUpdateFunction partnerUpdate = nullptr;

void CallRole(Role role, int player) {
  if (role < 0 || role >= kRoleCount) return;
  const RoleList& list = roleLists[role];
  for (RoleFunction entry : list.entries) {
    if (entry != nullptr) entry(player);
  }
}

void CallPartnerUpdate() {
  if (partnerUpdate != nullptr) partnerUpdate();
}

void SetRoleList(Role role, const RoleFunction* entries, int count) {
  if (role < 0 || role >= kRoleCount) return;
  RoleList& list = roleLists[role];
  for (int i = 0; i < kRoleCapacity; ++i) list.entries[i] = i < count ? entries[i] : nullptr;
}
