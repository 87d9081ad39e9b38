// Pellow as the computer opponent: it writes the input record as a pad would and leaves the moves to the
// same road a player's input takes (a computer pellow plays control variant 1). A plan runs one step per
// call; step 0 means "choose a plan now".
#include "common/fighter_record.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/cpu_plans.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"
#include "shell/settings.h"

namespace {

void ChoosePlan(int player) {
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  const int d = CpuDistance(CentreRule::kFirstTruncated);
  const bool easy = cpuLevel == 0;
  if (d > f.spriteWidth / 2) {
    f.cpuPlan = 0;
    TryPlan(f, 10, 0);
    TryPlan(f, 3, 1);
    TryPlan(f, 3, 11);
    TryPlan(f, 3, 12);
    TryPlan(f, 15, 14);
    if (d > 400) TryPlan(f, 10, 15);
    if (d > 500) TryPlan(f, 8, 16);
  } else if (o.airborne != 0) {
    // No default: when every roll fails the last plan runs again.
    TryPlan(f, easy ? 3 : 40, 7);
    TryPlan(f, easy ? 5 : 40, 9);
    TryPlan(f, easy ? 6 : 40, 10);
  } else if (f.airborne == 0) {
    f.cpuPlan = easy ? 0 : 7;
    TryPlan(f, 3, 11);
    TryPlan(f, 3, 12);
    TryPlan(f, easy ? 3 : 10, 4);
    TryPlan(f, easy ? 3 : 20, 5);
    TryPlan(f, easy ? 3 : 10, 7);
  }
  // Close to a grounded opponent while in the air: no roll, the last plan again.
}

// The super's command.
constexpr Stick kForwardBackDownForward[] = {Stick::kForward, Stick::kBack, Stick::kDown, Stick::kForward};

constexpr HeldStickPlan kJumps[] = {{11, Stick::kUpForward}, {12, Stick::kUpBack}};

// One plan's row for the current step.
void WritePlanStep(int player, int plan, const CpuInput& pad) {
  FighterRecord& f = fighters[player];
  const int step = f.cpuPlanStep;
  if (WriteApproachPlan(pad, plan, step) || WriteHeldStickPlan(pad, plan, kJumps)) return;
  switch (plan) {
    case 4:
      if (step == 2) pad.Press(0);
      break;
    case 5:
      if (step == 2) pad.Press(2);
      break;
    case 6:
      pad.Forward();
      if (step == 2) pad.Press(3);
      if (step >= 6 && f.attackArmed == 0 && f.powerGauge >= kPellowSuperGauge) SwitchPlan(f, 8);
      break;
    case 7:
      if (step == 2) pad.Press(3);
      if (step >= 6 && f.attackArmed == 0) SwitchPlan(f, 6);
      break;
    case 8:
      WriteMotion(pad, step, 3, kForwardBackDownForward, 3);
      break;
    case 9:
      if (step == 3 || step == 5) pad.Back();
      break;
    case 10:
      if (step == 2) {
        pad.Back();
        pad.Up();
        pad.Press(3);
      }
      break;
    case 14:
    case 15:
    case 16:
      WriteMotion(pad, step, 3, kForwardDownBack, plan - 13);  // buttons 1, 2 and 3
      break;
    default:
      break;
  }
}

}  // namespace

void PellowCpuControl(int player) {
  if (ActsFor(player, kCharacterPellow)) StepCpuPlans(player, ChoosePlan, kPellowPlans, WritePlanStep);
}
