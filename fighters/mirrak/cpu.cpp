// Mirrak as the computer opponent: it writes the input record as a pad would and leaves the moves to the
// same road a player's input takes (a computer mirrak plays control variant 0). A plan runs one step per
// call; step 0 means "choose a plan now". Strings of attacks hand over from plan to plan once the attack
// before is spent.
#include "common/fighter_record.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/cpu_plans.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"
#include "shell/settings.h"

namespace {

void ChoosePlan(int player) {
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  const int d = CpuDistance(CentreRule::kBothExact);
  if (d > o.spriteWidth / 3) {
    // Far: the same at every level; the super's roll is drawn whatever the gauge.
    f.cpuPlan = 0;
    TryPlan(f, 10, 0);
    TryPlan(f, 10, 1);
    TryPlan(f, 30, 2);
    TryPlan(f, 10, 11);
    TryPlan(f, 5, 21);
    if (CpuRoll() < 5 && f.powerGauge > kMirrakCpuSuperGauge) f.cpuPlan = 14;
    if (f.airborne == 1) TryPlan(f, 10, 12);
    return;
  }
  const bool easy = cpuLevel == 0;
  f.cpuPlan = 4;
  if (o.airborne != 0) {
    TryPlan(f, easy ? 10 : 99, 13);
    return;
  }
  TryPlan(f, easy ? 3 : 10, 4);
  TryPlan(f, easy ? 3 : 20, 18);
  TryPlan(f, easy ? 3 : 10, 6);
  TryPlan(f, easy ? 3 : 10, 9);
  TryPlan(f, easy ? 2 : 5, 10);
  TryPlan(f, easy ? 2 : 5, 21);
  TryPlan(f, easy ? 3 : 10, 16);
  TryPlan(f, easy ? 2 : 5, 15);
  if (f.airborne == 1) TryPlan(f, easy ? 2 : 10, 12);
}

constexpr Stick kDownDownForwardForward[] = {Stick::kDown, Stick::kDownForward, Stick::kForward};

void WritePlanStep(int player, int plan, const CpuInput& pad) {
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  const int step = f.cpuPlanStep;
  if (WriteApproachPlan(pad, plan, step)) return;
  switch (plan) {
    case 4:
      PressAt(pad, step, 2, 0, 0);
      HandOverWhenSpent(f, 2, 5);
      break;
    case 5:
      PressAt(pad, step, 2, 0, 1);
      HandOverWhenSpent(f, 2, 6);
      break;
    case 6:
      PressAt(pad, step, 6, 0, 2);
      HandOverWhenSpent(f, 8, 7);
      break;
    case 7:
      PressAt(pad, step, 6, 0, 3);
      HandOverWhenSpent(f, 8, f.powerGauge > kMirrakCpuSuperGauge ? 15 : 8);
      break;
    case 8:
      WriteMotion(pad, step, 4, kForwardDownDownForward, 2);  // command 1
      break;
    case 9:
      PressAt(pad, step, 6, -1, 4);
      HandOverWhenSpent(f, 8, 10);
      break;
    case 10:
      WriteMotion(pad, step, 4, kDownDownBackBack, 2);  // command 10
      if (f.airborne == 0) HandOverWhenSpent(f, 8, 17);
      break;
    case 11:
      if (step == 2) {
        pad.Up();
        pad.Forward();
      }
      break;
    case 12:
      WriteMotion(pad, step, 4, kDownDownForwardForward, 3);  // command 2
      break;
    case 13:
      WriteMotion(pad, step, 4, kForwardDownDownForward, 3);
      break;
    case 14:
      WriteMotion(pad, step, 3, kDownForwardTwice, 0);  // command 7
      break;
    case 15:
      WriteMotion(pad, step, 3, kDownForwardTwice, 2);
      break;
    case 16:
      PressAt(pad, step, 6, 0, 4);
      if (o.airborne == 1) HandOverWhenSpent(f, 18, 17);
      break;
    case 17:
      if (step == 10) {
        pad.Up();
        pad.Forward();
      }
      HandOverWhenSpent(f, 12, 4);
      break;
    case 18:
      PressAt(pad, step, 2, 0, 1);
      HandOverWhenSpent(f, 2, 19);
      break;
    case 19:
      PressAt(pad, step, 6, -1, 2);
      HandOverWhenSpent(f, 8, 20);
      break;
    case 20:
      PressAt(pad, step, 6, -1, 3);
      HandOverWhenSpent(f, 8, 21);
      break;
    case 21:
      WriteMotion(pad, step, 6, kBackDownForward, 0);  // command 5
      break;
    default:
      break;
  }
}

}  // namespace

void MirrakCpuControl(int player) {
  if (ActsFor(player, kCharacterMirrak)) StepCpuPlans(player, ChoosePlan, kMirrakPlans, WritePlanStep);
}
