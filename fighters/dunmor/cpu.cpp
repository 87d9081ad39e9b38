// Dunmor as the computer opponent: it writes the input record as a pad would and leaves the moves to the
// same road a player's input takes (a computer dunmor plays control variant 1). A plan runs one step per
// call; step 0 means "choose a plan now". Near the opponent it keeps the plan it ran last unless a roll
// picks another, answers a jump with the shoulder charge and follows a shoulder charge that hit with the
// long charge when the gauge allows.
#include "common/fighter_record.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/cpu_plans.h"
#include "fighters/dunmor/dunmor.h"
#include "fighters/dunmor/tables.h"
#include "shell/settings.h"

namespace {

bool CanAffordSuper(const FighterRecord& f) { return f.powerGauge >= kDunmorCpuSuperGauge; }

void ChoosePlan(int player) {
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  const double d = CpuDistance(CentreRule::kBothExact);
  if (d > kDunmorNearWidths * static_cast<double>(o.spriteWidth)) {
    f.cpuPlan = 0;
    TryPlans(f, kDunmorFarRolls);
    if (f.airborne == 0) TryPlans(f, kDunmorFarGroundRolls);
    return;
  }
  // Near: no default, so a choice whose rolls all fail runs the last plan again.
  const int chance = cpuLevel == 0 ? kDunmorNearChanceEasy : kDunmorNearChance;
  if (CpuRoll() < chance && CanAffordSuper(f)) f.cpuPlan = 10;  // drawn whatever the gauge
  for (int plan : kDunmorNearButtonPlans) TryPlan(f, chance, plan);
  if (o.airborne == 1 && f.airborne == 0) f.cpuPlan = 9;
  if (o.moveFrame > 0 && f.airborne == 0 && o.airborne == 0 && CpuRoll() < kDunmorAnswerChance) {
    f.cpuPlan = CanAffordSuper(f) ? 10 : 9;
  }
}

constexpr HeldStickPlan kJumps[] = {{3, Stick::kUpForward}, {4, Stick::kUp}};

void WritePlanStep(int player, int plan, const CpuInput& pad) {
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  const int step = f.cpuPlanStep;
  if (WriteApproachPlan(pad, plan, step) || WriteHeldStickPlan(pad, plan, kJumps)) return;
  switch (plan) {
    case 5: PressAt(pad, step, 2, 0, 3); break;
    case 6: PressAt(pad, step, 2, 0, 0); break;
    case 7: PressAt(pad, step, 2, 0, 1); break;
    case 8: PressAt(pad, step, 2, 0, 2); break;
    case 9:
      // Command 5 with button 3; a shoulder charge that hit goes on into the long charge, whose row then
      // runs in this call from its first step.
      WriteMotion(pad, step, 3, kBackDownForward, 3);
      if (f.attackArmed == 0 && f.moveNumber == kDunmorShoulderCharge && o.hitStun > 0 && CanAffordSuper(f)) {
        SwitchPlan(f, 10);
      }
      break;
    case 10:
      WriteMotion(pad, step, 3, kDownForwardTwice, 3);  // command 7
      break;
    case 11:
      WriteMotion(pad, step, 3, kForwardDownBack, 0);  // command 6
      break;
    default: break;
  }
}

}  // namespace

void DunmorCpuControl(int player) {
  if (ActsFor(player, kCharacterDunmor)) StepCpuPlans(player, ChoosePlan, kDunmorPlans, WritePlanStep);
}
