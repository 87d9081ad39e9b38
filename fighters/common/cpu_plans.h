// What every fighter's computer control does the same way. A control keeps a plan and a step in the
// fighter record (step 0: choose now); it chooses by rolls of rand() % 100 in a fixed order in which the
// last success wins, then runs the plans' rows in the fighter's own order, one step per call, and writes
// the input record as a pad would after the battle has cleared it. A plan may switch to another; a switch
// to a plan whose row comes later runs that row in the same call.
#pragma once

#include <span>

#include "common/fighter_record.h"
#include "common/input.h"

// ---------------------------------------------------------------------------------------------------------
// Choosing.
// ---------------------------------------------------------------------------------------------------------
// A fresh roll, 0..99, from the one shared random stream.
int CpuRoll();
// Draws a roll; below `chance` the plan becomes current, overriding an earlier success.
void TryPlan(FighterRecord& f, int chance, int plan);

// A table of tries in the order they are rolled, one fresh roll each.
struct PlanRoll {
  int chance;
  int plan;
};
void TryPlans(FighterRecord& f, std::span<const PlanRoll> rolls);

// The distance of the two body centres (posX + spriteWidth / 2), truncated toward zero. Fighters measure
// it a little differently: from two exact centres, or with player one's centre truncated first.
enum class CentreRule { kBothExact, kFirstTruncated };
int CpuDistance(CentreRule rule);

// ---------------------------------------------------------------------------------------------------------
// Writing the input record; forward and back are read from the facing at each write.
// ---------------------------------------------------------------------------------------------------------
struct CpuInput {
  FighterRecord& f;
  InputState& in;
  void Forward() const { in.horizontal = f.facing == 0 ? 1 : -1; }
  void Back() const { in.horizontal = f.facing == 0 ? -1 : 1; }
  void Up() const { in.vertical = 1; }
  void Down() const { in.vertical = -1; }
  void Press(int button) const { in.buttons[button] = 1; }
};

// Makes `plan` current from `step` (0: from its start); the row that switched then raises the step as usual.
void SwitchPlan(FighterRecord& f, int plan, int step = 0);

// At step `at` only: the stick centred sideways and at `vertical` (0 neutral, -1 down), `button` pressed.
void PressAt(const CpuInput& pad, int step, int at, int vertical, int button);

// A stick position as a pad gives it (both axes), forward and back by the facing at the write.
enum class Stick { kNeutral, kForward, kBack, kDown, kDownForward, kDownBack, kUp, kUpForward, kUpBack };

// A stick motion: one position a step from step `from` on, `button` pressed with the last (kNoButton:
// none). The motions of the commands, by their positions:
constexpr int kNoButton = -1;
void WriteMotion(const CpuInput& pad, int step, int from, std::span<const Stick> motion, int button);
inline constexpr Stick kDownForward[] = {Stick::kDown, Stick::kForward};
inline constexpr Stick kDownForwardTwice[] = {Stick::kDown, Stick::kForward, Stick::kDown, Stick::kForward};
inline constexpr Stick kForwardDownDownForward[] = {Stick::kForward, Stick::kDown, Stick::kDownForward};
inline constexpr Stick kDownDownBackBack[] = {Stick::kDown, Stick::kDownBack, Stick::kBack};
inline constexpr Stick kBackDownForward[] = {Stick::kBack, Stick::kDown, Stick::kForward};
inline constexpr Stick kForwardDownBack[] = {Stick::kForward, Stick::kDown, Stick::kBack};

// A plan that holds the stick in one position at every step: a jump, say.
struct HeldStickPlan {
  int plan;
  Stick stick;
};
// Holds the stick of `plan` where `plans` has a row for it; false for any other plan.
bool WriteHeldStickPlan(const CpuInput& pad, int plan, std::span<const HeldStickPlan> plans);

// The plans every fighter numbers alike, where it has them: 0 walks forward, 1 stands, 2 taps forward at
// steps 1 and 3 (the forward dash). False for any other plan, which the fighter writes itself.
bool WriteApproachPlan(const CpuInput& pad, int plan, int step);

// Whether a string of attacks may go on: the plan's step is past `after` and the attack is spent (it has
// connected, or no move runs), so a string also goes on after a miss once the move has ended.
bool PlanSpent(const FighterRecord& f, int after);
// Hands over to `next` from its start once the plan is spent past `after`.
void HandOverWhenSpent(FighterRecord& f, int after, int next);

// ---------------------------------------------------------------------------------------------------------
// Stepping.
// ---------------------------------------------------------------------------------------------------------
struct CpuPlanRow {
  int plan;
  int length;          // the step at which the plan ends and the next call chooses again
  bool holdsInFreeze;  // the step stands still while the global freeze runs
  bool endsOnGround = false;  // the plan ends at its length only with the fighter on the ground
};

using CpuChooseFn = void (*)(int player);
// Writes the current step of `plan` (the step is f.cpuPlanStep) and may switch.
using CpuWriteFn = void (*)(int player, int plan, const CpuInput& input);

// One call of a computer control: choose when the step is 0, then run the rows in the given order; only
// the current plan's row acts, after which its step is raised and, at the plan's length, set back to 0.
// A plan that has no row runs nothing and keeps its step.
void StepCpuPlans(int player, CpuChooseFn choose, std::span<const CpuPlanRow> rows, CpuWriteFn write);
