/*
 * Runs a fighter's computer control from a plan number and step kept in the fighter record.
 * StepCpuPlans calls the fighter's chooser when the step is 0, then lets the current plan's row
 * write the pad through CpuInput, and advances or resets the step. The choosing helpers roll
 * Random() % 100 against chances, and a later success overwrites an earlier one. The writing
 * helpers turn stick positions and timed presses into the input record, reading forward and back
 * from the facing at each write.
 */
#include "fighters/common/cpu_plans.h"

#include <cmath>
#include <cstddef>

#include "common/match_state.h"
#include "common/numeric.h"
#include "kit/kit.h"

namespace {

// Whether the plan ends at the fighter's step; a plan without a row ends at once.
bool PlanEnds(std::span<const CpuPlanRow> rows, const FighterRecord& f) {
  // Only the first row whose plan matches decides. Example: length 5 with endsOnGround, at step 5
  // with airborne 1, the plan keeps running until the fighter lands.
  for (const CpuPlanRow& row : rows) {
    if (row.plan != f.cpuPlan) continue;
    return f.cpuPlanStep >= row.length && (!row.endsOnGround || f.airborne == 0);
  }
  return true;
}

// Writes both axes of the stick.
void HoldStick(const CpuInput& pad, Stick stick) {
  const bool down = stick == Stick::kDown || stick == Stick::kDownForward || stick == Stick::kDownBack;
  const bool up = stick == Stick::kUp || stick == Stick::kUpForward || stick == Stick::kUpBack;
  // Clearing the horizontal axis first leaves neutral, up and down centred sideways; forward and
  // back then overwrite it by facing.
  pad.in.horizontal = 0;
  pad.in.vertical = down ? -1 : (up ? 1 : 0);
  if (stick == Stick::kForward || stick == Stick::kDownForward || stick == Stick::kUpForward) pad.Forward();
  if (stick == Stick::kBack || stick == Stick::kDownBack || stick == Stick::kUpBack) pad.Back();
}

}  // namespace

int CpuRoll() { return Random() % 100; }

void TryPlan(FighterRecord& f, int chance, int plan) {
  if (CpuRoll() < chance) f.cpuPlan = plan;
}

void TryPlans(FighterRecord& f, std::span<const PlanRoll> rolls) {
  for (const PlanRoll& roll : rolls) TryPlan(f, roll.chance, roll.plan);
}

int CpuDistance(CentreRule rule) {
  const float c0 = fighters[0].posX + static_cast<float>(fighters[0].spriteWidth / 2);
  const float c1 = fighters[1].posX + static_cast<float>(fighters[1].spriteWidth / 2);
  // Example: centres 100.7 and 50.2 give 50 from exact centres (50.5 truncated), but 49 with the
  // first centre truncated (100 - 50.2 = 49.8).
  const float first = rule == CentreRule::kFirstTruncated ? static_cast<float>(TruncateToInt(c0)) : c0;
  return TruncateToInt(std::fabs(first - c1));
}

void SwitchPlan(FighterRecord& f, int plan, int step) {
  f.cpuPlan = plan;
  f.cpuPlanStep = step;
}

void PressAt(const CpuInput& pad, int step, int at, int vertical, int button) {
  if (step != at) return;
  pad.in.horizontal = 0;
  pad.in.vertical = vertical;
  pad.Press(button);
}

void WriteMotion(const CpuInput& pad, int step, int from, std::span<const Stick> motion, int button) {
  const int at = step - from;
  // Steps outside the motion write nothing. Example: from 2 with three positions, steps 2, 3 and 4
  // write, and the button goes down at step 4.
  if (at < 0 || static_cast<std::size_t>(at) >= motion.size()) return;
  HoldStick(pad, motion[static_cast<std::size_t>(at)]);
  if (static_cast<std::size_t>(at) + 1 == motion.size() && button != kNoButton) pad.Press(button);
}

bool WriteHeldStickPlan(const CpuInput& pad, int plan, std::span<const HeldStickPlan> plans) {
  for (const HeldStickPlan& p : plans) {
    if (p.plan != plan) continue;
    HoldStick(pad, p.stick);
    return true;
  }
  return false;
}

bool WriteApproachPlan(const CpuInput& pad, int plan, int step) {
  switch (plan) {
    case 0: pad.Forward(); return true;
    case 1: pad.in.horizontal = 0; return true;
    case 2:
      if (step == 1 || step == 3) pad.Forward();
      // Centring at step 2 puts a neutral frame between the two forward taps.
      if (step == 2) pad.in.horizontal = 0;
      return true;
    default: return false;
  }
}

bool PlanSpent(const FighterRecord& f, int after) { return f.cpuPlanStep > after && f.attackArmed == 0; }

void HandOverWhenSpent(FighterRecord& f, int after, int next) {
  if (PlanSpent(f, after)) SwitchPlan(f, next);
}

void StepCpuPlans(int player, CpuChooseFn choose, std::span<const CpuPlanRow> rows, CpuWriteFn write) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  if (f.cpuPlanStep == 0) {
    choose(player);
    // Step 1 is set before the rows run, so the chosen plan writes in this same call.
    f.cpuPlanStep = 1;
  }
  const CpuInput input{f, inputStates[player]};
  for (const CpuPlanRow& row : rows) {
    // f.cpuPlan is read again for each row, so a write that switches to a plan whose row comes
    // later runs that row in this call.
    if (f.cpuPlan != row.plan || f.cpuPlanStep <= 0) continue;
    write(player, row.plan, input);
    // During a global freeze a holding row still writes, but its step stands still.
    if (!row.holdsInFreeze || globalFreeze == 0) f.cpuPlanStep += 1;
    // PlanEnds looks up the plan current after the write, so a switch is judged by the new plan's
    // row.
    if (PlanEnds(rows, f)) f.cpuPlanStep = 0;
  }
}
