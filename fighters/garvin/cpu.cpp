// Garvin as the computer opponent: it writes the input record as a pad would and leaves the moves to the
// same road a player's input takes. A plan runs one step per call; step 0 means "choose a plan now".
// Strings of attacks hand over from plan to plan once the attack before is spent, some by a coin.
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/cpu_plans.h"
#include "fighters/garvin/garvin.h"
#include "fighters/garvin/tables.h"
#include "kit/kit.h"
#include "shell/settings.h"

namespace {

void ChoosePlan(int player) {
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  const bool withSuper = f.powerGauge >= kGarvinCpuSuperGauge;
  if (CpuDistance(CentreRule::kBothExact) > kGarvinCpuNearDistance) {
    // The same at every level; the super's roll is drawn only with a bar in the gauge.
    f.cpuPlan = 0;
    TryPlans(f, kGarvinFarPlans);
    if (withSuper) TryPlan(f, 2, 24);
    return;
  }
  const bool easy = cpuLevel == 0;
  f.cpuPlan = 4;
  if (o.airborne != 0) {
    TryPlan(f, easy ? 10 : 99, 12);
    return;
  }
  TryPlans(f, easy ? std::span<const PlanRoll>(kGarvinNearPlansEasy) : std::span<const PlanRoll>(kGarvinNearPlans));
  if (withSuper) TryPlan(f, 2, 24);
}

// A coin picks the second plan of a string on 0, the first on 1; drawn only when the string goes on.
void HandOverByCoin(FighterRecord& f, int after, int onOdd, int onEven) {
  if (PlanSpent(f, after)) SwitchPlan(f, Random() % 2 == 0 ? onEven : onOdd);
}

// The strings into the specials: plan 8 from its second step, or the rush super's plan with over a bar.
void HandOverToSpecials(FighterRecord& f, int after, int specialStep) {
  if (!PlanSpent(f, after)) return;
  SwitchPlan(f, 8, specialStep);
  if (f.powerGauge > kGarvinCpuSuperGauge) SwitchPlan(f, 18);
}

constexpr HeldStickPlan kJumps[] = {{16, Stick::kUpForward}, {17, Stick::kUpBack}};

void WritePlanStep(int player, int plan, const CpuInput& pad) {
  FighterRecord& f = fighters[player];
  const int step = f.cpuPlanStep;
  if (WriteApproachPlan(pad, plan, step) || WriteHeldStickPlan(pad, plan, kJumps)) return;
  switch (plan) {
    case 4:
      PressAt(pad, step, 2, 0, 0);
      HandOverByCoin(f, 2, 5, 21);
      break;
    case 5:
      PressAt(pad, step, 2, 0, 1);
      HandOverByCoin(f, 2, 6, 22);
      break;
    case 6:
      PressAt(pad, step, 6, 0, 2);
      HandOverByCoin(f, 8, 7, 23);
      break;
    case 7:
      PressAt(pad, step, 6, 0, 3);
      HandOverToSpecials(f, 8, 1);
      break;
    case 8:
      WriteMotion(pad, step, 4, kDownForward, 2);  // command 2
      if (PlanSpent(f, 6)) SwitchPlan(f, 9, 1);
      break;
    case 9:
      WriteMotion(pad, step, 6, kDownForward, 2);
      if (PlanSpent(f, 8)) SwitchPlan(f, 10, 1);
      break;
    case 10:
      WriteMotion(pad, step, 6, kDownForward, 2);
      break;
    case 12:
      WriteMotion(pad, step, 4, kForwardDownDownForward, 3);  // command 1
      break;
    case 18:
      WriteMotion(pad, step, 4, kDownForwardTwice, 2);  // command 7
      break;
    case 19:
      PressAt(pad, step, 6, -1, 4);
      break;
    case 20:
      PressAt(pad, step, 2, -1, 0);
      HandOverByCoin(f, 2, 5, 21);
      break;
    case 21:
      PressAt(pad, step, 2, -1, 1);
      HandOverByCoin(f, 2, 6, 22);
      break;
    case 22:
      PressAt(pad, step, 2, -1, 2);
      HandOverByCoin(f, 8, 7, 23);
      break;
    case 23:
      PressAt(pad, step, 2, -1, 3);
      HandOverToSpecials(f, 8, 0);
      break;
    case 24:
      WriteMotion(pad, step, 4, kDownForwardTwice, 3);
      break;
    default:  // 14 waits
      break;
  }
}

}  // namespace

void GarvinCpuControl(int player) {
  if (ActsFor(player, kCharacterGarvin)) StepCpuPlans(player, ChoosePlan, kGarvinPlans, WritePlanStep);
}
