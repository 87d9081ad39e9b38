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

constexpr Stick kDownBack[] = {Stick::kDown, Stick::kBack};

// The press of a string's link: standing, or crouching for the crouching links.
void PressLink(const CpuInput& pad, int step, int at, bool crouching, int button) {
  PressAt(pad, step, at, crouching ? -1 : 0, button);
}

constexpr HeldStickPlan kJumps[] = {{16, Stick::kUpForward}, {17, Stick::kUpBack}};

// One plan's row for the current step.
void WritePlanStep(int player, int plan, const CpuInput& pad) {
  FighterRecord& f = fighters[player];
  const int step = f.cpuPlanStep;
  const bool idle = f.attackArmed == 0;
  if (WriteApproachPlan(pad, plan, step) || WriteHeldStickPlan(pad, plan, kJumps)) return;
  switch (plan) {
    case 4:
    case 20:
      PressLink(pad, step, 2, plan == 20, 0);
      if (step > 2 && idle) Link(f, 5, 21);
      break;
    case 5:
    case 21:
      PressLink(pad, step, 2, plan == 21, 1);
      if (step > 2 && idle) Link(f, 6, 22);
      break;
    case 6:
    case 22:
      PressLink(pad, step, plan == 6 ? 6 : 2, plan == 22, 2);
      if (step > 8 && idle) Link(f, 7, 23);
      break;
    case 7:
    case 23:
      PressLink(pad, step, plan == 7 ? 6 : 2, plan == 23, 3);
      if (step > 8 && idle) LastLink(f);
      break;
    case 8:
    case 9:
      WriteMotion(pad, step, 4, kDownForward, plan == 8 ? 0 : 2);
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
      WriteMotion(pad, step, 4, kDownBack, plan - 11);  // buttons 0, 1 and 2
      break;
    case 14:
    case 15:
      WriteMotion(pad, step, 4, plan == 14 ? kDownForward : kDownBack, 3);
      break;
    case 18:
      WriteMotion(pad, step, 4, kDownForwardTwice, 3);
      break;
    case 19:
      PressAt(pad, step, 6, -1, 4);
      break;
    default:
      break;
  }
}

}  // namespace

void SennitCpuControl(int player) {
  if (ActsFor(player, kCharacterSennit)) StepCpuPlans(player, ChoosePlan, kSennitPlans, WritePlanStep);
}
