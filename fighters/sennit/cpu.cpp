// Sennit as the computer opponent: it writes the input record as a pad would and leaves the moves to the
// same road a player's input takes (a computer sennit plays control variant 0). A plan runs one step per
// call; step 0 means "choose a plan now". Its attack strings go from button to button, each link standing
// or crouching by a coin flip, and end in a special, or in the super with more than a bar of gauge.
#include <span>

#include "common/fighter_record.h"
#include "common/match_state.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/cpu_plans.h"
#include "fighters/sennit/sennit.h"
#include "fighters/sennit/tables.h"
#include "kit/kit.h"
#include "shell/settings.h"

namespace {

void ChoosePlan(int player) {
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  const bool easy = cpuLevel == 0;
  if (CpuDistance(CentreRule::kBothExact) > o.spriteWidth / kSennitFarDivisor) {
    f.cpuPlan = 0;
    TryPlans(f, kSennitFarRolls);
    return;
  }
  f.cpuPlan = easy ? 0 : 4;
  if (o.airborne != 0) return;  // near an opponent in the air: no rolls
  TryPlans(f, easy ? std::span<const PlanRoll>(kSennitNearRollsEasy)
                   : std::span<const PlanRoll>(kSennitNearRolls));
}

// The next link of a string once the current attack has connected or ended: the standing plan, or the
// crouching one on a coin flip of 0.
void Link(FighterRecord& f, int standing, int crouching) {
  SwitchPlan(f, Random() % 2 == 0 ? crouching : standing);
}

// The string's last link: a special, or the super above one bar of gauge.
void LastLink(FighterRecord& f) {
  Link(f, 8, 12);
  if (f.powerGauge > kSennitSuperChainGauge) SwitchPlan(f, 18);
}

// The press of a plan: `down` crouches; a direction of 0 leaves the stick neutral.
enum class Stick { kNeutral, kDown, kForward, kBack };
void Press(const CpuInput& pad, Stick stick, int button) {
  if (stick == Stick::kDown) pad.Down();
  if (stick == Stick::kForward) pad.Forward();
  if (stick == Stick::kBack) pad.Back();
  pad.Press(button);
}

// Down at step 4, then the direction with the button at step 5: the two-step commands.
void Command(const CpuInput& pad, int step, Stick direction, int button) {
  if (step == 4) pad.Down();
  if (step == 5) Press(pad, direction, button);
}

// One plan's row for the current step.
void WritePlanStep(int player, int plan, const CpuInput& pad) {
  FighterRecord& f = fighters[player];
  const int step = f.cpuPlanStep;
  const bool idle = f.attackArmed == 0;
  switch (plan) {
    case 0:
      pad.Forward();
      break;
    case 4:
    case 20:
      if (step == 2) Press(pad, plan == 4 ? Stick::kNeutral : Stick::kDown, 0);
      if (step > 2 && idle) Link(f, 5, 21);
      break;
    case 5:
    case 21:
      if (step == 2) Press(pad, plan == 5 ? Stick::kNeutral : Stick::kDown, 1);
      if (step > 2 && idle) Link(f, 6, 22);
      break;
    case 6:
    case 22:
      if (step == (plan == 6 ? 6 : 2)) Press(pad, plan == 6 ? Stick::kNeutral : Stick::kDown, 2);
      if (step > 8 && idle) Link(f, 7, 23);
      break;
    case 7:
    case 23:
      if (step == (plan == 7 ? 6 : 2)) Press(pad, plan == 7 ? Stick::kNeutral : Stick::kDown, 3);
      if (step > 8 && idle) LastLink(f);
      break;
    case 8:
    case 9:
      Command(pad, step, Stick::kForward, plan == 8 ? 0 : 2);
      if (step > 8 && idle) {
        f.cpuPlan = plan + 1;  // the special's next part, from step 1
        f.cpuPlanStep = 1;
      }
      break;
    case 10:
      if (step == 5) pad.Press(3);
      break;
    case 11:
    case 12:
    case 13:
      Command(pad, step, Stick::kBack, plan - 11);  // buttons 0, 1 and 2
      break;
    case 14:
    case 15:
      Command(pad, step, plan == 14 ? Stick::kForward : Stick::kBack, 3);
      break;
    case 16:
      pad.Forward();
      pad.Up();
      break;
    case 17:
      pad.Back();
      pad.Up();
      break;
    case 18:
      if (step == 4 || step == 6) pad.Down();
      if (step == 5) pad.Forward();
      if (step == 7) Press(pad, Stick::kForward, 3);
      break;
    case 19:
      if (step == 6) Press(pad, Stick::kDown, 4);
      break;
    default:  // plan 1 stands still
      break;
  }
}

}  // namespace

void SennitCpuControl(int player) {
  if (ActsFor(player, kCharacterSennit)) StepCpuPlans(player, ChoosePlan, kSennitPlans, WritePlanStep);
}
