#include "fighters/common/cpu_plans.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/fighter_record.h"
#include "common/input.h"
#include "common/match_state.h"
#include "kit/kit.h"

namespace {

// A small control whose rows run in the order 0, 2, 1 (not by number). Plan 0 presses button 0 on step 1
// and switches to 1 on step 2 (a row that comes later: it runs at once); plan 1 holds forward and
// switches to 2 on step 3 (a row that came earlier: it runs on the next call); plan 2 holds back and
// stands still in a freeze.
// clang-format off
constexpr CpuPlanRow kRows[] = {
  { 0, 5, false },
  { 2, 4, true  },
  { 1, 6, false },
};
// clang-format on

std::vector<std::string> rowsRun;
int chooses = 0;

void Choose(int player) {
  chooses += 1;
  fighters[player].cpuPlan = 0;
}

void Write(int /*player*/, int plan, const CpuInput& in) {
  const int step = in.f.cpuPlanStep;
  rowsRun.push_back(std::to_string(plan) + "." + std::to_string(step));
  if (plan == 0 && step == 1) in.Press(0);
  if (plan == 0 && step == 2) SwitchPlan(in.f, 1);
  if (plan == 1) in.Forward();
  if (plan == 1 && step == 3) SwitchPlan(in.f, 2);
  if (plan == 2) in.Back();
}

// One call as the battle makes it: the record cleared first. The rows that ran, joined.
std::string Call() {
  rowsRun.clear();
  inputStates[1] = {};
  StepCpuPlans(1, Choose, kRows, Write);
  std::string s;
  for (const std::string& e : rowsRun) s += (s.empty() ? "" : " ") + e;
  return s;
}

}  // namespace

TEST(CpuPlans, RowsRunInTheFightersOrderWithSwitchesAndLengths) {
  fighters[1] = {};
  fighters[1].facing = 1;
  chooses = 0;
  globalFreeze = 0;
  EXPECT_EQ(Call(), "0.1") << "the first call chooses and runs step 1 at once";
  EXPECT_EQ(chooses, 1);
  EXPECT_EQ(inputStates[1].buttons[0], 1);
  EXPECT_EQ(Call(), "0.2 1.1") << "plan 1's row comes later: it runs in the same call from step 1";
  EXPECT_EQ(inputStates[1].buttons[0], 0) << "a press lasts one frame";
  EXPECT_EQ(inputStates[1].horizontal, -1) << "forward, facing left";
  EXPECT_EQ(Call(), "1.2");
  EXPECT_EQ(Call(), "1.3") << "plan 2's row came earlier: nothing more in this call";
  EXPECT_EQ(fighters[1].cpuPlan, 2);
  EXPECT_EQ(fighters[1].cpuPlanStep, 1);
  EXPECT_EQ(Call(), "2.1");
  EXPECT_EQ(inputStates[1].horizontal, 1) << "back, facing left";
  globalFreeze = 3;
  EXPECT_EQ(Call(), "2.2");
  EXPECT_EQ(Call(), "2.2") << "plan 2 stands still in a freeze";
  globalFreeze = 0;
  EXPECT_EQ(Call(), "2.2");
  EXPECT_EQ(Call(), "2.3");
  EXPECT_EQ(fighters[1].cpuPlanStep, 0) << "at its length of 4 the plan is over";
  EXPECT_EQ(Call(), "0.1") << "and the next call chooses";
  EXPECT_EQ(chooses, 2);

  // A plan without a row runs nothing and keeps its step.
  fighters[1].cpuPlan = 9;
  fighters[1].cpuPlanStep = 3;
  EXPECT_EQ(Call(), "");
  EXPECT_EQ(fighters[1].cpuPlanStep, 3);
}

TEST(CpuPlans, APlanThatEndsOnTheGroundCountsOnInTheAir) {
  constexpr CpuPlanRow kAirRows[] = {{3, 2, false, true}};
  fighters[1] = {};
  fighters[1].cpuPlan = 3;
  fighters[1].cpuPlanStep = 1;
  fighters[1].airborne = 1;
  globalFreeze = 0;
  const auto write = [](int, int, const CpuInput&) {};
  for (int want : {2, 3, 4}) {
    StepCpuPlans(1, Choose, kAirRows, write);
    EXPECT_EQ(fighters[1].cpuPlanStep, want) << "past its length while in the air";
  }
  fighters[1].airborne = 0;
  StepCpuPlans(1, Choose, kAirRows, write);
  EXPECT_EQ(fighters[1].cpuPlanStep, 0) << "over once it lands";
}

TEST(CpuPlans, RollsInOrderAndTheLastSuccessWins) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SeedRandom(seed);
    int rolls[3];
    for (int& r : rolls) r = Random() % 100;
    SeedRandom(seed);
    FighterRecord f{};
    f.cpuPlan = 7;  // the default, or what stays without a success
    TryPlan(f, 50, 1);
    TryPlan(f, 30, 2);
    TryPlan(f, 99, 3);
    int want = 7;
    if (rolls[0] < 50) want = 1;
    if (rolls[1] < 30) want = 2;
    if (rolls[2] < 99) want = 3;
    EXPECT_EQ(f.cpuPlan, want) << "seed " << seed << ": one draw per try, a later success overrides";
  }
}

TEST(CpuPlans, DistanceByEachFightersCentreRule) {
  for (FighterRecord& f : fighters) f = {};
  fighters[0].spriteWidth = fighters[1].spriteWidth = 480;
  fighters[0].posX = 100.7f;  // centre 340.7
  fighters[1].posX = 580.2f;  // centre 820.2
  EXPECT_EQ(CpuDistance(CentreRule::kBothExact), 479);
  EXPECT_EQ(CpuDistance(CentreRule::kFirstTruncated), 480) << "340 to 820.2";
  std::swap(fighters[0].posX, fighters[1].posX);
  EXPECT_EQ(CpuDistance(CentreRule::kBothExact), 479) << "either side";
  EXPECT_EQ(CpuDistance(CentreRule::kFirstTruncated), 479) << "820 to 340.7";
}
