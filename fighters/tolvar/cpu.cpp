// Tolvar as the computer opponent: it writes the input record as a pad would and leaves the moves to the
// same road a player's input takes. A plan runs one step per call; step 0 means "choose a plan now".
#include <cmath>

#include "common/fighter_record.h"
#include "common/input.h"
#include "fighters/common/acts_for.h"
#include "fighters/tolvar/tolvar.h"
#include "kit/kit.h"
#include "shell/settings.h"

namespace {

int Roll() { return Random() % 100; }

// Draws a roll; on success the plan becomes current (the last success wins).
void Try(FighterRecord& f, int chance, int plan) {
  if (Roll() < chance) f.cpuPlan = plan;
}

void ChoosePlan(int player) {
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  const float c0 = fighters[0].posX + static_cast<float>(fighters[0].spriteWidth / 2);
  const float c1 = fighters[1].posX + static_cast<float>(fighters[1].spriteWidth / 2);
  const int distance = static_cast<int>(std::fabs(c0 - c1));
  const bool hard = cpuLevel != 0;
  if (distance > o.spriteWidth / 3) {
    f.cpuPlan = 0;
    Try(f, 10, 0);
    Try(f, 10, 1);
    Try(f, 30, 2);
    if (f.airborne == 0) Try(f, 40, 3);
    if (f.airborne == 0) Try(f, 5, 5);
  } else if (o.airborne != 0) {
    Try(f, hard ? 99 : 10, 13);  // no default: a failed roll runs the last plan again
  } else if (f.airborne == 0) {
    f.cpuPlan = hard ? 8 : 0;
    Try(f, hard ? 10 : 3, 4);
    Try(f, hard ? 10 : 3, 8);
  } else {
    f.cpuPlan = 14;
    Try(f, hard ? 10 : 3, 14);
    Try(f, hard ? 10 : 3, 15);
  }
}

struct Writer {
  FighterRecord& f;
  InputState& in;
  void Forward() const { in.horizontal = f.facing == 0 ? 1 : -1; }
  void Back() const { in.horizontal = f.facing == 0 ? -1 : 1; }
  void Up() const { in.vertical = 1; }
  void Down() const { in.vertical = -1; }
  void Press(int button) const { in.buttons[button] = 1; }
};

constexpr int kPlanLength[16] = {10, 10, 10, 10, 20, 60, 20, 30, 20, 20, 30, 30, 30, 30, 30, 30};

// The attack of the running move is spent (or none runs) and its cancel frame has passed.
bool CanFollowUp(const FighterRecord& f) { return f.attackArmed == 0 && f.cancelFrame <= f.moveFrame; }

void SwitchTo(FighterRecord& f, int plan) {
  f.cpuPlan = plan;
  f.cpuPlanStep = 0;
}

// One plan's row for the current step; returns after raising the step.
void RunPlanRow(int player, int plan) {
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  const Writer w{f, inputStates[player]};
  const int step = f.cpuPlanStep;
  switch (plan) {
    case 0:
      w.Forward();
      break;
    case 1:
      break;
    case 2:
      if (step == 1 || step == 3) w.Forward();
      break;
    case 3:
      if (step == 1) { w.Forward(); w.Up(); }
      if (step == 5 || step == 7) w.Forward();
      break;
    case 4:
      if (step == 2) w.Press(0);
      if (step > 2 && f.attackArmed == 0) SwitchTo(f, 6);
      break;
    case 5:
      if (step == 2) w.Back();
      if (step == 3) w.Down();
      if (step == 4) { w.Forward(); w.Press(3); }
      break;
    case 6:
      if (step == 3) w.Press(1);
      if (step > 5 && CanFollowUp(f)) SwitchTo(f, 7);
      break;
    case 7:
      if (step == 3) w.Press(2);
      if (step > 5 && CanFollowUp(f)) SwitchTo(f, 5);
      break;
    case 8:
      if (step == 2) { w.Down(); w.Press(0); }
      if (step > 2 && f.attackArmed == 0) SwitchTo(f, 9);
      break;
    case 9:
      if (step == 3) { w.Down(); w.Press(1); }
      if (step > 5 && CanFollowUp(f)) SwitchTo(f, 10);
      break;
    case 10:
      if (step == 3) { w.Down(); w.Press(2); }
      if (step > 5 && CanFollowUp(f)) SwitchTo(f, 11);
      break;
    case 11:
      if (step == 3) { w.Down(); w.Press(3); }
      if (step > 5 && CanFollowUp(f)) {
        SwitchTo(f, o.hitStun <= 0 ? 14 : (f.powerGauge > 100.0f ? 12 : 13));
      }
      break;
    case 12:
      if (step == 3 || step == 5) w.Down();
      if (step == 4) w.Forward();
      if (step == 6) { w.Forward(); w.Press(3); }
      break;
    case 13:
      if (step == 3) w.Forward();
      if (step == 4) w.Down();
      if (step == 5) { w.Forward(); w.Down(); w.Press(2); }
      break;
    case 14:
      if (step == 3) { w.Forward(); w.Up(); }
      if (step == 6) w.Press(2);
      if (step > 8 && CanFollowUp(f)) SwitchTo(f, 15);
      break;
    case 15:
      if (step == 3) w.Back();
      if (step == 4) w.Down();
      if (step == 5) { w.Forward(); w.Press(3); }
      break;
    default:
      return;
  }
  f.cpuPlanStep += 1;
  if (f.cpuPlanStep >= kPlanLength[f.cpuPlan]) f.cpuPlanStep = 0;
}

}  // namespace

void TolvarCpuControl(int player) {
  if (!ActsFor(player, kCharacterTolvar)) return;
  FighterRecord& f = fighters[player];
  if (f.cpuPlanStep == 0) {
    ChoosePlan(player);
    f.cpuPlanStep = 1;
  }
  if (f.cpuPlanStep <= 0) return;
  // Rows in ascending plan order: a switch to a higher plan runs that plan's row in the same call.
  for (int plan = 0; plan < 16; ++plan) {
    if (f.cpuPlan == plan && f.cpuPlanStep > 0) RunPlanRow(player, plan);
  }
}
