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

// The stick neutral and the button on step `at`.
void PressAt(const CpuInput& pad, int step, int at, int button) {
  if (step != at) return;
  pad.in.horizontal = 0;
  pad.in.vertical = 0;
  pad.Press(button);
}

// Down alone (the stick centred sideways).
void DownOnly(const CpuInput& pad) {
  pad.in.horizontal = 0;
  pad.Down();
}

void ForwardOnly(const CpuInput& pad) {
  pad.Forward();
  pad.in.vertical = 0;
}

void BackOnly(const CpuInput& pad) {
  pad.Back();
  pad.in.vertical = 0;
}

void WritePlanStep(int player, int plan, const CpuInput& pad) {
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  const int step = f.cpuPlanStep;
  switch (plan) {
    case 0: pad.Forward(); break;
    case 1: pad.in.horizontal = 0; break;
    case 3:
      pad.Forward();
      pad.Up();
      break;
    case 4: pad.Up(); break;
    case 5: PressAt(pad, step, 2, 3); break;
    case 6: PressAt(pad, step, 2, 0); break;
    case 7: PressAt(pad, step, 2, 1); break;
    case 8: PressAt(pad, step, 2, 2); break;
    case 9:
      // Back, down, forward (command 5) with button 3; a shoulder charge that hit goes on into the long
      // charge, whose row then runs in this call from its first step.
      if (step == 3) BackOnly(pad);
      if (step == 4) DownOnly(pad);
      if (step == 5) {
        ForwardOnly(pad);
        pad.Press(3);
      }
      if (f.attackArmed == 0 && f.moveNumber == kDunmorShoulderCharge && o.hitStun > 0 && CanAffordSuper(f)) {
        SwitchPlan(f, 10);
      }
      break;
    case 10:
      // Down, forward, down, forward (command 7) with button 3.
      if (step == 3 || step == 5) DownOnly(pad);
      if (step == 4 || step == 6) ForwardOnly(pad);
      if (step == 6) pad.Press(3);
      break;
    case 11:
      // Forward, down, back (command 6) with button 0.
      if (step == 3) ForwardOnly(pad);
      if (step == 4) DownOnly(pad);
      if (step == 5) {
        BackOnly(pad);
        pad.Press(0);
      }
      break;
    default: break;
  }
}

}  // namespace

void DunmorCpuControl(int player) {
  if (ActsFor(player, kCharacterDunmor)) StepCpuPlans(player, ChoosePlan, kDunmorPlans, WritePlanStep);
}
