#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fighter_record.h"
#include "common/input.h"
#include "common/match_state.h"
#include "fighters/mirrak/mirrak.h"
#include "kit/kit.h"
#include "shell/settings.h"
#include "tests/support/cpu_fixture.h"

using namespace testsupport;

namespace {

// Mirrak as player two (the computer), facing left, `distance` between the body centres from player one
// standing to its left.
FighterRecord& Computer(int distance, int level = 1) { return CpuOpponent(kCharacterMirrak, distance, level); }

std::string Frame() { return CpuFrame(MirrakCpuControl, 5); }

int RollsDrawn(unsigned seed) { return CpuRollsDrawn(MirrakCpuControl, seed); }

}  // namespace

TEST(MirrakCpu, RollsDrawnByTheCaseOfTheChoice) {
  struct Case {
    const char* what;
    int distance;
    bool airborne, opponentAirborne;
    int rolls;
  };
  const Case cases[] = {
      {"far", 161, false, false, 6},          {"far, in the air", 400, true, false, 7},
      {"near at a third of the width", 160, false, false, 8}, {"near, in the air", 100, true, false, 9},
      {"near, opponent in the air", 100, false, true, 1}, {"near, both in the air", 100, true, true, 1},
  };
  for (const Case& c : cases) {
    for (int level : {0, 2}) {
      Computer(c.distance, level);
      fighters[1].airborne = c.airborne ? 1 : 0;
      fighters[0].airborne = c.opponentAirborne ? 1 : 0;
      EXPECT_EQ(RollsDrawn(11), c.rolls) << c.what << ", level " << level;
    }
  }
}

TEST(MirrakCpu, ChoicesByDistanceLevelAndGauge) {
  auto fails = [](int r) { return r >= 30; };
  auto super = [](int r) { return r < 5; };
  auto near13 = [](int r) { return r >= 10 && r < 99; };
  struct Case {
    const char* what;
    int distance, level;
    bool opponentAirborne;
    float gauge;
    unsigned seed;
    int plan;
  };
  const unsigned farSuper = SeedWhoseRolls(fails, fails, fails, fails, fails, super);
  const unsigned nearFails = SeedWhoseRolls(fails, fails, fails, fails, fails, fails, fails, fails);
  const unsigned airRoll = SeedWhoseRolls(near13);
  const Case cases[] = {
      {"far, the super's roll with a bar", 300, 1, false, 100.5f, farSuper, 14},
      {"far, the super's roll at exactly 100", 300, 1, false, 100.0f, farSuper, 0},
      {"near, every roll failing", 100, 1, false, 0.0f, nearFails, 4},
      {"near, against a jump", 100, 1, true, 0.0f, airRoll, 13},
      {"near, against a jump, easy", 100, 0, true, 0.0f, airRoll, 4},
  };
  for (const Case& c : cases) {
    FighterRecord& f = Computer(c.distance, c.level);
    fighters[0].airborne = c.opponentAirborne ? 1 : 0;
    f.powerGauge = c.gauge;
    SeedRandom(c.seed);
    Frame();
    EXPECT_EQ(f.cpuPlan, c.plan) << c.what;
    EXPECT_EQ(f.cpuPlanStep, 2) << "step 1 runs in the choosing call: " << c.what;
  }
}

TEST(MirrakCpu, StringsHandOverOnceTheAttackIsSpent) {
  // Plan 4 presses button 0 at step 2; with no attack started it hands over at step 3, and plan 5 runs its
  // step 1 at once, pressing button 1 on the next call.
  FighterRecord& f = Computer(100, 1);
  f.cpuPlan = 4;
  f.cpuPlanStep = 1;
  std::vector<std::string> wrote;
  for (int frame = 0; frame < 4; ++frame) wrote.push_back(Frame());
  EXPECT_EQ(wrote, (std::vector<std::string>{"0 0 00000", "0 0 10000", "0 0 00000", "0 0 01000"}));
  EXPECT_EQ(f.cpuPlan, 5);
  // Plan 7 goes on into the turning super with more than a bar, else into plan 8.
  for (float gauge : {100.0f, 100.5f}) {
    FighterRecord& g = Computer(100, 1);
    g.cpuPlan = 7;
    g.cpuPlanStep = 9;
    g.powerGauge = gauge;
    Frame();
    EXPECT_EQ(g.cpuPlan, gauge > 100.0f ? 15 : 8);
  }
  // Plan 17 jumps at step 10 and hands over to plan 4 at step 13, which starts on the next call and
  // presses button 0 two calls later; a hand-over during a freeze leaves the choice to the next call.
  FighterRecord& h = Computer(100, 1);
  h.cpuPlan = 17;
  h.cpuPlanStep = 10;
  h.attackArmed = 0;
  wrote.clear();
  for (int frame = 0; frame < 6; ++frame) wrote.push_back(Frame());
  EXPECT_EQ(wrote, (std::vector<std::string>{"-1 1 00000", "0 0 00000", "0 0 00000", "0 0 00000", "0 0 00000",
                                              "0 0 10000"}));
  FighterRecord& k = Computer(100, 1);
  k.cpuPlan = 17;
  k.cpuPlanStep = 13;
  globalFreeze = 4;
  Frame();
  EXPECT_EQ(k.cpuPlan, 4);
  EXPECT_EQ(k.cpuPlanStep, 0) << "the next call chooses again";
}

TEST(MirrakCpu, MotionPlansAndTheirEnds) {
  // Plan 14, facing left: down, forward, down, forward with button 0.
  FighterRecord& f = Computer(300, 1);
  f.cpuPlan = 14;
  f.cpuPlanStep = 3;
  std::vector<std::string> wrote;
  for (int frame = 0; frame < 4; ++frame) wrote.push_back(Frame());
  EXPECT_EQ(wrote, (std::vector<std::string>{"0 -1 00000", "-1 0 00000", "0 -1 00000", "-1 0 10000"}));
  // Plans 10 and 12 count on past 30 while in the air and end once the fighter lands; plan 12's step
  // stands still in a freeze.
  for (int plan : {10, 12}) {
    FighterRecord& g = Computer(300, 1);
    g.cpuPlan = plan;
    g.cpuPlanStep = 29;
    g.airborne = 1;
    g.attackArmed = 1;  // plan 10 would hand over on landing otherwise
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(g.cpuPlanStep, 32) << "plan " << plan;
    globalFreeze = 3;
    Frame();
    EXPECT_EQ(g.cpuPlanStep, plan == 12 ? 32 : 33) << "plan " << plan;
    globalFreeze = 0;
    g.airborne = 0;
    Frame();
    EXPECT_EQ(g.cpuPlanStep, 0) << "plan " << plan;
  }
  // Another fighter's record is left alone.
  FighterRecord& h = Computer(300, 1);
  h.characterId = kCharacterTolvar;
  EXPECT_EQ(Frame(), "0 0 00000");
  EXPECT_EQ(h.cpuPlanStep, 0);
}
