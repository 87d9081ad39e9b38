#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fighter_record.h"
#include "common/input.h"
#include "common/match_state.h"
#include "fighters/garvin/garvin.h"
#include "kit/kit.h"
#include "shell/settings.h"
#include "tests/support/cpu_fixture.h"

using namespace testsupport;

namespace {

// Garvin as player two (the computer), facing left, `distance` between the body centres from player one
// standing to its left.
FighterRecord& Computer(int distance, int level = 1) { return CpuOpponent(kCharacterGarvin, distance, level); }

std::string Frame() { return CpuFrame(GarvinCpuControl, 5); }

int RollsDrawn(unsigned seed) { return CpuRollsDrawn(GarvinCpuControl, seed); }

// Calls from the plan's current step on; what each wrote.
std::vector<std::string> Frames(int count) {
  std::vector<std::string> wrote;
  for (int i = 0; i < count; ++i) wrote.push_back(Frame());
  return wrote;
}

}  // namespace

TEST(GarvinCpu, RollsDrawnByTheCaseOfTheChoice) {
  struct Case {
    const char* what;
    int distance;
    bool opponentAirborne;
    float gauge;
    int rolls;
  };
  const Case cases[] = {
      {"far, under a bar", 101, false, 99.9f, 7},       {"far, a bar", 300, false, 100.0f, 8},
      {"near, under a bar", 100, false, 99.9f, 9},       {"near, a bar", 40, false, 100.0f, 10},
      {"near, opponent in the air", 100, true, 300.0f, 1},
  };
  for (const Case& c : cases) {
    for (int level : {0, 1, 3}) {
      FighterRecord& f = Computer(c.distance, level);
      f.powerGauge = c.gauge;
      fighters[0].airborne = c.opponentAirborne ? 1 : 0;
      EXPECT_EQ(RollsDrawn(11), c.rolls) << c.what << ", level " << level;
    }
  }
}

TEST(GarvinCpu, ChoicesByDistanceLevelAndGauge) {
  auto fails = [](int r) { return r >= 20; };
  auto rare = [](int r) { return r < 2; };
  auto between = [](int r) { return r >= 10 && r < 99; };
  auto below = [](int r) { return r < 3; };
  const unsigned farSuper = SeedWhoseRolls(fails, fails, fails, fails, fails, fails, fails, rare);
  const unsigned farDash =
      SeedWhoseRolls(fails, fails, fails, fails, [](int r) { return r < 20 && r >= 2; }, fails, fails);
  const unsigned nearFails = SeedWhoseRolls(fails, fails, fails, fails, fails, fails, fails, fails, fails, fails);
  auto mid = [](int r) { return r >= 3 && r < 10; };
  const unsigned nearLow = SeedWhoseRolls(below, fails, fails, fails, fails, fails, fails, fails, fails);
  const unsigned nearMid = SeedWhoseRolls(mid, fails, fails, fails, fails, fails, fails, fails, fails);
  const unsigned airRoll = SeedWhoseRolls(between);
  struct Case {
    const char* what;
    int distance, level;
    bool opponentAirborne;
    float gauge;
    unsigned seed;
    int plan;
  };
  const Case cases[] = {
      {"far, the super's roll with a bar", 300, 1, false, 100.0f, farSuper, 24},
      {"far, the dash", 300, 0, false, 0.0f, farDash, 2},
      {"near, every roll failing", 100, 1, false, 300.0f, nearFails, 4},
      {"near, easy, the jump forward", 100, 0, false, 0.0f, nearLow, 16},
      {"near, a roll of 3-9: the jump forward above the easy level", 100, 1, false, 0.0f, nearMid, 16},
      {"near, easy, a roll of 3-9 fails", 100, 0, false, 0.0f, nearMid, 4},
      {"near, against a jump", 100, 1, true, 0.0f, airRoll, 12},
      {"near, against a jump, easy", 100, 0, true, 0.0f, airRoll, 4},
  };
  for (const Case& c : cases) {
    FighterRecord& f = Computer(c.distance, c.level);
    fighters[0].airborne = c.opponentAirborne ? 1 : 0;
    f.powerGauge = c.gauge;
    SeedRandom(c.seed);
    Frame();
    EXPECT_EQ(f.cpuPlan, c.plan) << c.what;
  }
}

TEST(GarvinCpu, StringsHandOverOnceTheAttackIsSpent) {
  // Plan 4 presses button 0 at step 2; in the next call no move has started yet, so it hands over at once
  // and the next press follows two calls after the first: button 1 standing (plan 5) or crouching (21).
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    FighterRecord& f = Computer(100, 1);
    f.cpuPlan = 4;
    f.cpuPlanStep = 1;
    SeedRandom(seed);
    const bool even = Random() % 2 == 0;
    SeedRandom(seed);
    const std::vector<std::string> want = {"0 0 00000", "0 0 10000", "0 0 00000", even ? "0 -1 01000" : "0 0 01000"};
    EXPECT_EQ(Frames(4), want) << "seed " << seed;
    EXPECT_EQ(f.cpuPlan, even ? 21 : 5);
  }
  // A live attack holds the string.
  FighterRecord& g = Computer(100, 1);
  g.cpuPlan = 4;
  g.cpuPlanStep = 3;
  g.attackArmed = 1;
  Frames(5);
  EXPECT_EQ(g.cpuPlan, 4);
  EXPECT_EQ(g.cpuPlanStep, 8);
  // Plan 7 goes on into the rush super's plan with more than a bar, else into plan 8 from its step 1,
  // which runs in the same call.
  for (float gauge : {100.0f, 150.0f}) {
    FighterRecord& h = Computer(100, 1);
    h.cpuPlan = 7;
    h.cpuPlanStep = 9;
    h.powerGauge = gauge;
    Frame();
    EXPECT_EQ(h.cpuPlan, gauge > 100.0f ? 18 : 8);
    EXPECT_EQ(h.cpuPlanStep, gauge > 100.0f ? 2 : 3) << "from step 0 or 1, raised by both rows";
  }
  // Plan 23 hands over to a plan whose row comes before its own: it starts in the next call.
  FighterRecord& k = Computer(100, 1);
  k.cpuPlan = 23;
  k.cpuPlanStep = 9;
  Frame();
  EXPECT_EQ(k.cpuPlan, 8);
  EXPECT_EQ(k.cpuPlanStep, 1);
  EXPECT_EQ(Frame(), "0 0 00000");
  EXPECT_EQ(k.cpuPlanStep, 2);
}

TEST(GarvinCpu, MotionPlansFacingLeft) {
  struct Case {
    int plan, from;
    std::vector<std::string> wrote;
  };
  const Case cases[] = {
      {8, 4, {"0 -1 00000", "-1 0 00100"}},
      {9, 6, {"0 -1 00000", "-1 0 00100"}},
      {12, 4, {"-1 0 00000", "0 -1 00000", "-1 -1 00010"}},
      {18, 4, {"0 -1 00000", "-1 0 00000", "0 -1 00000", "-1 0 00100"}},
      {24, 4, {"0 -1 00000", "-1 0 00000", "0 -1 00000", "-1 0 00010"}},
      {19, 6, {"0 -1 00001"}},
      {22, 2, {"0 -1 00100"}},
      {2, 1, {"-1 0 00000", "0 0 00000", "-1 0 00000"}},
      {17, 1, {"1 1 00000"}},
  };
  for (const Case& c : cases) {
    FighterRecord& f = Computer(300, 1);
    f.cpuPlan = c.plan;
    f.cpuPlanStep = c.from;
    f.attackArmed = 1;  // no hand-over
    EXPECT_EQ(Frames(static_cast<int>(c.wrote.size())), c.wrote) << "plan " << c.plan;
  }
}

TEST(GarvinCpu, TheMotionPlansHoldInAFreezeTheOthersCountOn) {
  for (int plan : {0, 6, 8, 9, 10, 12, 14, 18, 19, 24}) {
    FighterRecord& f = Computer(300, 1);
    f.cpuPlan = plan;
    f.cpuPlanStep = 1;
    f.attackArmed = 1;
    globalFreeze = 0;
    Frames(3);  // steps 1 to 3, or a wait that has ended
    const int step = f.cpuPlanStep;
    globalFreeze = 10;
    const std::vector<std::string> frozen = Frames(3);
    const bool holds = plan == 8 || plan == 9 || plan == 10 || plan == 12 || plan == 18 || plan == 24;
    if (holds) {
      EXPECT_EQ(f.cpuPlanStep, step) << "plan " << plan;
      EXPECT_EQ(frozen[2], frozen[0]) << "the same input again, plan " << plan;
    } else if (plan != 14) {
      EXPECT_EQ(f.cpuPlanStep, step + 3) << "plan " << plan;
    }
  }
  // A held motion plan goes on with its next step after the freeze.
  FighterRecord& f = Computer(300, 1);
  f.cpuPlan = 24;
  f.cpuPlanStep = 4;
  globalFreeze = 5;
  EXPECT_EQ(Frames(2), (std::vector<std::string>{"0 -1 00000", "0 -1 00000"}));
  globalFreeze = 0;
  EXPECT_EQ(Frames(2), (std::vector<std::string>{"0 -1 00000", "-1 0 00000"}));
  // Another fighter's record is left alone.
  FighterRecord& h = Computer(300, 1);
  h.characterId = kCharacterTolvar;
  EXPECT_EQ(Frame(), "0 0 00000");
  EXPECT_EQ(h.cpuPlanStep, 0);
}
