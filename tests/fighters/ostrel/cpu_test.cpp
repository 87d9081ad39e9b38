/*
 * Tests Ostrel's computer control as player two. One group counts the random draws a choosing call
 * makes for each distance, gauge, opponent state and level. Another picks seeds whose rolls fall
 * in chosen ranges and checks the plan chosen. The rest check the inputs each plan writes frame by
 * frame, how a spent attack hands a string on to the next plan, and how a freeze holds a plan's
 * step. Each test first builds the scene with Computer, adjusts the gauge or the opponent, then
 * drives the control one Frame at a time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fighter_record.h"
#include "common/match_state.h"
#include "fighters/ostrel/ostrel.h"
#include "kit/kit.h"
#include "tests/support/cpu_fixture.h"

using namespace testsupport;

namespace {

// Ostrel as player two (the computer), facing left, `distance` between the body centres from player one
// standing to its left.
FighterRecord& Computer(int distance, int level = 1) { return CpuOpponent(kCharacterOstrel, distance, level); }

// One control call for fighter 1. The written input comes back as "h v buttons", with one digit
// per button 0 to 3, the form every expectation below compares against.
std::string Frame() { return CpuFrame(OstrelCpuControl, 4); }

// The number of random values one choosing call draws when started from this seed.
int RollsDrawn(unsigned seed) { return CpuRollsDrawn(OstrelCpuControl, seed); }

// The inputs a plan writes from step 1 until it ends, one frame each.
std::vector<std::string> PlanFrames(int plan, int frames) {
  // Works on whatever fighters[1] the last Computer call set up. Step 1 and attackArmed 1 are
  // forced so the plan runs from its start and does not hand on to a follow-up string.
  FighterRecord& f = fighters[1];
  f.cpuPlan = plan;
  f.cpuPlanStep = 1;
  f.attackArmed = 1;  // no string hands on
  std::vector<std::string> out;
  for (int i = 0; i < frames; ++i) out.push_back(Frame());
  return out;
}

}  // namespace

// The counts move by distance and gauge only. Far (161 or more) draws 7, and strictly above a bar
// draws 2 more, so 100.0 gives 7 and 100.5 gives 9. Near draws 4, or 6 above a bar. Against an
// airborne opponent only 1 is drawn, whatever the gauge.
TEST(OstrelCpu, RollsDrawnNearFarAndAgainstAJumperAtBothLevels) {
  struct Case {
    const char* what;
    int distance;
    bool opponentAirborne;
    float gauge;
    int rolls;
  };
  const Case cases[] = {
      {"far", 161, false, 0.0f, 7},
      {"far with exactly a bar", 400, false, 100.0f, 7},
      {"far above a bar", 400, false, 100.5f, 9},
      {"near at a third of the width", 160, false, 0.0f, 4},
      {"near above a bar", 100, false, 150.0f, 6},
      {"near, opponent in the air", 100, true, 150.0f, 1},
  };
  for (const Case& c : cases) {
    // Each case must give the same count at level 0 and level 1.
    for (int level : {0, 1}) {
      Computer(c.distance, level);
      fighters[1].powerGauge = c.gauge;
      fighters[0].airborne = c.opponentAirborne ? 1 : 0;
      EXPECT_EQ(RollsDrawn(11), c.rolls) << c.what << ", level " << level;
    }
  }
}

TEST(OstrelCpu, ChoicesByDistanceLevelAndGauge) {
  // Each predicate describes one roll, taken in the order the rolls are drawn, and the seeds below
  // are built from them.
  auto fails = [](int r) { return r >= 30; };
  auto rain = [](int r) { return r < 2; };
  auto between = [](int r) { return r >= 10 && r < 99; };
  auto easyHit = [](int r) { return r < 3; };
  struct Case {
    const char* what;
    int distance, level;
    bool opponentAirborne;
    float gauge;
    unsigned seed;
    int plan;
  };
  // The ninth roll is the rain's, matching the 9 draws made far above a bar. nearRain puts it
  // sixth, matching the 6 draws made near above a bar.
  const unsigned farRain = SeedWhoseRolls(fails, fails, fails, fails, fails, fails, fails, fails, rain);
  const unsigned nearRain = SeedWhoseRolls(fails, fails, fails, fails, fails, rain);
  const unsigned airRoll = SeedWhoseRolls(between);
  const unsigned easyWeapon = SeedWhoseRolls(fails, fails, fails, easyHit);
  // At exactly a bar the far choice draws only 7 rolls, so farRain's ninth roll is never reached
  // and plan 0 is chosen instead of 15.
  const Case cases[] = {
      {"far, the rain's roll above a bar", 300, 1, false, 100.5f, farRain, 15},
      {"far, the rain's roll at exactly a bar", 300, 1, false, 100.0f, farRain, 0},
      {"near, the rain's roll above a bar", 100, 1, false, 100.5f, nearRain, 15},
      {"near, the rain's roll, easy", 100, 0, false, 100.5f, nearRain, 15},
      {"near, against a jump", 100, 1, true, 0.0f, airRoll, 8},
      {"near, against a jump, easy", 100, 0, true, 0.0f, airRoll, 4},
      {"near, easy, the fourth roll", 100, 0, false, 0.0f, easyWeapon, 12},
  };
  for (const Case& c : cases) {
    Computer(c.distance, c.level);
    fighters[1].powerGauge = c.gauge;
    fighters[0].airborne = c.opponentAirborne ? 1 : 0;
    SeedRandom(c.seed);
    // Step 0 makes the next Frame choose a new plan rather than continue one.
    fighters[1].cpuPlanStep = 0;
    Frame();
    EXPECT_EQ(fighters[1].cpuPlan, c.plan) << c.what;
  }
}

// Facing left, the rain's fifth frame "1 0" is back, and its seventh, "-1 0" with button 2, is
// forward.
TEST(OstrelCpu, ThePlansInputsStepByStep) {
  // Facing left: forward is -1, back +1; "h v buttons 0-3".
  Computer(100);
  const std::vector<std::string> weapon = PlanFrames(11, 7);
  EXPECT_EQ(weapon, (std::vector<std::string>{"0 0 0000", "0 0 0000", "0 0 0000", "0 -1 0000", "1 -1 0000",
                                              "1 0 0010", "0 0 0000"}));
  const std::vector<std::string> rain = PlanFrames(15, 8);
  EXPECT_EQ(rain, (std::vector<std::string>{"0 0 0000", "0 0 0000", "0 0 0000", "0 -1 0000", "1 0 0000",
                                            "0 -1 0000", "-1 0 0010", "0 0 0000"}));
  EXPECT_EQ(PlanFrames(14, 7).back(), "1 0 0010") << "all four weapons: back at the end";
  const std::vector<std::string> rising = PlanFrames(8, 6);
  EXPECT_EQ(rising[3], "-1 0 0000");
  EXPECT_EQ(rising[4], "0 -1 0000");
  EXPECT_EQ(rising[5], "-1 -1 0010");
  const std::vector<std::string> taps = PlanFrames(2, 4);
  EXPECT_EQ(taps, (std::vector<std::string>{"-1 0 0000", "0 0 0000", "-1 0 0000", "0 0 0000"}));
  // A plan lasts its length, then the next call chooses.
  FighterRecord& f = fighters[1];
  // Plan 0 started at step 1 is back at step 0 after nine calls, so the following call would
  // choose again.
  PlanFrames(0, 9);
  EXPECT_EQ(f.cpuPlanStep, 0) << "plan 0 ends after nine calls";
  PlanFrames(12, 29);
  EXPECT_EQ(f.cpuPlanStep, 0) << "plan 12 after twenty-nine";
}

// While attackArmed stays 1, plan 4 keeps writing its own inputs. Once it is 0, one call switches
// to plan 5 and already writes plan 5's step 1, which leaves the step at 2. Plan 6 does not switch
// at step 8 but does on the next call. Plan 7 at step 9 goes on into plan 8 in the same way.
TEST(OstrelCpu, TheStringHandsOnOnceItsAttackIsSpent) {
  FighterRecord& f = Computer(100);
  f.cpuPlan = 4;
  f.cpuPlanStep = 2;
  f.attackArmed = 1;
  EXPECT_EQ(Frame(), "0 0 1000") << "button 0 at step 2";
  f.attackArmed = 0;
  Frame();
  EXPECT_EQ(f.cpuPlan, 5);
  EXPECT_EQ(f.cpuPlanStep, 2) << "plan 5's step 1 written in the same call";
  EXPECT_EQ(Frame(), "0 0 0100") << "button 1 at its step 2";
  // 6 hands on only past step 8, and 7 into the rising special.
  f.cpuPlan = 6;
  f.cpuPlanStep = 8;
  Frame();
  EXPECT_EQ(f.cpuPlan, 6);
  Frame();
  EXPECT_EQ(f.cpuPlan, 7);
  f.cpuPlanStep = 9;
  Frame();
  EXPECT_EQ(f.cpuPlan, 8);
  EXPECT_EQ(f.cpuPlanStep, 2);
}

// Under a freeze, the plans from 8 up keep step 4 and repeat the same input. Plans 0 and 4 advance
// one step per call, from 4 to 6.
TEST(OstrelCpu, TheCommandPlansHoldTheirStepInAFreeze) {
  for (int plan : {0, 4, 8, 9, 10, 11, 12, 14, 15}) {
    FighterRecord& f = Computer(100);
    f.cpuPlan = plan;
    f.cpuPlanStep = 4;
    f.attackArmed = 1;
    globalFreeze = 10;
    const std::string first = Frame();
    const std::string second = Frame();
    const bool holds = plan >= 8;
    EXPECT_EQ(f.cpuPlanStep, holds ? 4 : 6) << "plan " << plan;
    if (holds) {
      EXPECT_EQ(first, second) << "plan " << plan << ": the same step's inputs again";
    }
    // Clearing the freeze keeps it from reaching the next plan's run.
    globalFreeze = 0;
  }
}
