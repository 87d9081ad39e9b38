// Tolvar as the computer opponent: it writes the input record as a pad would and leaves the moves to the
// same road a player's input takes. A plan runs one step per call; step 0 means "choose a plan now".
#include "common/fighter_record.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/cpu_plans.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"
#include "shell/settings.h"

namespace {

void ChoosePlan(int player) {
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  const int distance = CpuDistance(CentreRule::kBothExact);
  const bool hard = cpuLevel != 0;
  if (distance > o.spriteWidth / 3) {
    f.cpuPlan = 0;
    TryPlan(f, 10, 0);
    TryPlan(f, 10, 1);
    TryPlan(f, 30, 2);
    if (f.airborne == 0) TryPlan(f, 40, 3);
    if (f.airborne == 0) TryPlan(f, 5, 5);
  } else if (o.airborne != 0) {
    TryPlan(f, hard ? 99 : 10, 13);  // no default: a failed roll runs the last plan again
  } else if (f.airborne == 0) {
    f.cpuPlan = hard ? 8 : 0;
    TryPlan(f, hard ? 10 : 3, 4);
    TryPlan(f, hard ? 10 : 3, 8);
  } else {
    f.cpuPlan = 14;
    TryPlan(f, hard ? 10 : 3, 14);
    TryPlan(f, hard ? 10 : 3, 15);
  }
}

// The attack of the running move is spent (or none runs) and its cancel frame has passed.
bool CanFollowUp(const FighterRecord& f) { return f.attackArmed == 0 && f.cancelFrame <= f.moveFrame; }

// One plan's row for the current step.
void WritePlanStep(int player, int plan, const CpuInput& w) {
  FighterRecord& f = w.f;
  const FighterRecord& o = fighters[1 - player];
  const int step = f.cpuPlanStep;
  if (WriteApproachPlan(w, plan, step)) return;
  switch (plan) {
    case 3:
      if (step == 1) { w.Forward(); w.Up(); }
      if (step == 5 || step == 7) w.Forward();
      break;
    case 4:
      if (step == 2) w.Press(0);
      if (step > 2 && f.attackArmed == 0) SwitchPlan(f, 6);
      break;
    case 5:
      WriteMotion(w, step, 2, kBackDownForward, 3);
      break;
    case 6:
      if (step == 3) w.Press(1);
      if (step > 5 && CanFollowUp(f)) SwitchPlan(f, 7);
      break;
    case 7:
      if (step == 3) w.Press(2);
      if (step > 5 && CanFollowUp(f)) SwitchPlan(f, 5);
      break;
    case 8:
      if (step == 2) { w.Down(); w.Press(0); }
      if (step > 2 && f.attackArmed == 0) SwitchPlan(f, 9);
      break;
    case 9:
      if (step == 3) { w.Down(); w.Press(1); }
      if (step > 5 && CanFollowUp(f)) SwitchPlan(f, 10);
      break;
    case 10:
      if (step == 3) { w.Down(); w.Press(2); }
      if (step > 5 && CanFollowUp(f)) SwitchPlan(f, 11);
      break;
    case 11:
      if (step == 3) { w.Down(); w.Press(3); }
      if (step > 5 && CanFollowUp(f)) {
        SwitchPlan(f, o.hitStun <= 0 ? 14 : (f.powerGauge > 100.0f ? 12 : 13));
      }
      break;
    case 12:
      WriteMotion(w, step, 3, kDownForwardTwice, 3);
      break;
    case 13:
      WriteMotion(w, step, 3, kForwardDownDownForward, 2);
      break;
    case 14:
      if (step == 3) { w.Forward(); w.Up(); }
      if (step == 6) w.Press(2);
      if (step > 8 && CanFollowUp(f)) SwitchPlan(f, 15);
      break;
    case 15:
      WriteMotion(w, step, 3, kBackDownForward, 3);
      break;
    default:
      break;
  }
}

}  // namespace

void TolvarCpuControl(int player) {
  if (!ActsFor(player, kCharacterTolvar)) return;
  StepCpuPlans(player, ChoosePlan, kTolvarPlans, WritePlanStep);
}
