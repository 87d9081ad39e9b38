// Ostrel as the computer opponent: it writes the input record as a pad would and leaves the moves to the
// same road a player's input takes (a computer ostrel plays control variant 0). A plan runs one step per
// call; step 0 means "choose a plan now". Near, it strings its four buttons together; far, it walks,
// dashes and calls its weapons, and with more than a bar of gauge it may call all four or the rain.
#include <span>

#include "common/fighter_record.h"
#include "common/match_state.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/cpu_plans.h"
#include "fighters/ostrel/ostrel.h"
#include "fighters/ostrel/tables.h"
#include "shell/settings.h"

namespace {

void ChoosePlan(int player) {
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  const bool easy = cpuLevel == 0;
  const bool barOfGauge = f.powerGauge > kOstrelCpuSuperGauge;
  if (CpuDistance(CentreRule::kBothExact) > o.spriteWidth / kOstrelCpuFarDivisor) {
    f.cpuPlan = 0;
    TryPlans(f, kOstrelFarRolls);
    if (barOfGauge) TryPlans(f, kOstrelSuperRolls);
    return;
  }
  f.cpuPlan = 4;
  if (o.airborne != 0) {
    TryPlans(f, easy ? std::span<const PlanRoll>(kOstrelAntiAirRollsEasy)
                     : std::span<const PlanRoll>(kOstrelAntiAirRolls));
    return;
  }
  TryPlans(f, easy ? std::span<const PlanRoll>(kOstrelNearRollsEasy) : std::span<const PlanRoll>(kOstrelNearRolls));
  if (barOfGauge) {
    TryPlans(f, easy ? std::span<const PlanRoll>(kOstrelSuperRollsEasy)
                     : std::span<const PlanRoll>(kOstrelSuperRolls));
  }
}

// Down, back, down, then forward (the rain) or back (all four weapons): the supers' commands.
constexpr Stick kRainSuper[] = {Stick::kDown, Stick::kBack, Stick::kDown, Stick::kForward};
constexpr Stick kWeaponsSuper[] = {Stick::kDown, Stick::kBack, Stick::kDown, Stick::kBack};

// One plan's row for the current step.
void WritePlanStep(int player, int plan, const CpuInput& pad) {
  FighterRecord& f = fighters[player];
  const int step = f.cpuPlanStep;
  if (WriteApproachPlan(pad, plan, step)) return;
  switch (plan) {
    case 4:
    case 5:
      if (step == 2) pad.Press(plan - 4);
      HandOverWhenSpent(f, 2, plan + 1);  // the string goes on once the attack is spent
      break;
    case 6:
    case 7:
      if (step == 6) pad.Press(plan - 4);
      HandOverWhenSpent(f, 8, plan + 1);
      break;
    case 8:
      WriteMotion(pad, step, 4, kForwardDownDownForward, 2);  // the rising special
      break;
    case 9:
    case 10:
    case 11:
    case 12:
      WriteMotion(pad, step, 4, kDownDownBackBack, plan - 9);  // command 10, the weapon of the button
      break;
    case 14:
    case 15:
      WriteMotion(pad, step, 4, plan == 15 ? kRainSuper : kWeaponsSuper, 2);
      break;
    default:
      break;
  }
}

}  // namespace

void OstrelCpuControl(int player) {
  if (ActsFor(player, kCharacterOstrel)) StepCpuPlans(player, ChoosePlan, kOstrelPlans, WritePlanStep);
}
