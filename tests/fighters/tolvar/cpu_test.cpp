#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/fighter_record.h"
#include "common/input.h"
#include "fighters/tolvar/tolvar.h"
#include "kit/kit.h"
#include "shell/settings.h"

namespace {

// Two tolvars on the floor; player 0 (the computer) faces right. `distance` between body centres.
FighterRecord& Computer(int distance, int level) {
  for (int p = 0; p < kPlayerCount; ++p) {
    fighters[p] = {};
    fighters[p].characterId = kCharacterTolvar;
    fighters[p].spriteWidth = 288;
    fighters[p].cancelFrame = -1;
  }
  fighters[0].posX = 100;
  fighters[1].posX = 100.0f + static_cast<float>(distance);
  fighters[1].facing = 1;
  cpuLevel = level;
  SeedRandom(7);
  return fighters[0];
}

// One frame as the battle runs it: the record cleared, then the control. What it wrote, as
// "h v b0b1b2b3".
std::string Frame() {
  inputStates[0] = {};
  TolvarCpuControl(0);
  const InputState& in = inputStates[0];
  std::string s = std::to_string(in.horizontal) + " " + std::to_string(in.vertical) + " ";
  for (int b = 0; b < 4; ++b) s += in.buttons[b] != 0 ? '1' : '0';
  return s;
}

// The plan chosen from a fresh choice, over many draws of the shared generator.
std::map<int, double> ChoiceShares(int distance, int level, bool airborne, bool opponentAirborne) {
  Computer(distance, level);
  std::map<int, double> shares;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) {
    fighters[0].airborne = airborne ? 1 : 0;
    fighters[1].airborne = opponentAirborne ? 1 : 0;
    fighters[0].cpuPlan = 1;
    fighters[0].cpuPlanStep = 0;
    Frame();
    shares[fighters[0].cpuPlan] += 100.0 / kDraws;
  }
  return shares;
}

}  // namespace

TEST(TolvarCpu, ChoiceByDistanceAndLevel) {
  struct Case {
    const char* what;
    int distance, level;
    bool airborne, opponentAirborne;
    std::map<int, double> shares;  // percent
  };
  const Case cases[] = {
      {"far, on the ground", 97, 0, false, false, {{0, 35.9}, {1, 4.0}, {2, 17.1}, {3, 38.0}, {5, 5.0}}},
      {"far, in the air", 300, 2, true, false, {{0, 63.0}, {1, 7.0}, {2, 30.0}}},
      {"close, level 0", 96, 0, false, false, {{0, 94.1}, {4, 2.9}, {8, 3.0}}},
      {"close, level 1", 96, 1, false, false, {{4, 9.0}, {8, 91.0}}},
      {"close, tolvar in the air, level 3", 50, 3, true, false, {{14, 90.0}, {15, 10.0}}},
      {"close to an airborne opponent, level 0", 10, 0, false, true, {{1, 90.0}, {13, 10.0}}},
      {"close to an airborne opponent, level 2", 10, 2, true, true, {{1, 1.0}, {13, 99.0}}},
  };
  for (const Case& c : cases) {
    const std::map<int, double> got = ChoiceShares(c.distance, c.level, c.airborne, c.opponentAirborne);
    EXPECT_EQ(got.size(), c.shares.size()) << c.what;
    for (const auto& [plan, share] : c.shares) {
      const auto it = got.find(plan);
      ASSERT_NE(it, got.end()) << c.what << ": plan " << plan;
      EXPECT_NEAR(it->second, share, 1.2) << c.what << ": plan " << plan;
    }
  }
}

TEST(TolvarCpu, PlansWriteTheirSteps) {
  struct Case {
    int plan, facing;
    std::vector<std::string> frames;  // from step 1
  };
  const Case cases[] = {
      {3, 0, {"1 1 0000", "0 0 0000", "0 0 0000", "0 0 0000", "1 0 0000", "0 0 0000", "1 0 0000"}},
      {3, 1, {"-1 1 0000", "0 0 0000", "0 0 0000", "0 0 0000", "-1 0 0000", "0 0 0000", "-1 0 0000"}},
      {5, 0, {"0 0 0000", "-1 0 0000", "0 -1 0000", "1 0 0001", "0 0 0000"}},
      {12, 1, {"0 0 0000", "0 0 0000", "0 -1 0000", "-1 0 0000", "0 -1 0000", "-1 0 0001"}},
      {13, 0, {"0 0 0000", "0 0 0000", "1 0 0000", "0 -1 0000", "1 -1 0010"}},
      {15, 0, {"0 0 0000", "0 0 0000", "-1 0 0000", "0 -1 0000", "1 0 0001"}},
  };
  for (const Case& c : cases) {
    FighterRecord& f = Computer(500, 0);
    f.facing = c.facing;
    f.cpuPlan = c.plan;
    f.cpuPlanStep = 1;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      EXPECT_EQ(Frame(), c.frames[i]) << "plan " << c.plan << " step " << i + 1;
    }
  }
  // A plan ends at its length and the next call chooses again.
  FighterRecord& f = Computer(500, 0);
  f.cpuPlan = 2;
  f.cpuPlanStep = 1;
  for (int step = 1; step <= 9; ++step) Frame();
  EXPECT_EQ(f.cpuPlanStep, 0);
}

TEST(TolvarCpu, SwitchTiming) {
  // Plan 4 with no attack running: button 0 on step 2, the switch to plan 6 on step 3, which runs plan
  // 6's step 1 in the same call.
  FighterRecord& f = Computer(50, 1);
  f.cpuPlan = 4;
  f.cpuPlanStep = 1;
  EXPECT_EQ(Frame(), "0 0 0000");
  EXPECT_EQ(Frame(), "0 0 1000");
  EXPECT_EQ(Frame(), "0 0 0000");
  EXPECT_EQ(f.cpuPlan, 6);
  EXPECT_EQ(f.cpuPlanStep, 2);
  // Plan 6: button 1 on step 3; from step 6 it waits for a spent attack past its cancel frame.
  f.moveFrame = 5;
  f.attackArmed = 1;
  f.cancelFrame = 8;
  EXPECT_EQ(Frame(), "0 0 0000");
  EXPECT_EQ(Frame(), "0 0 0100");
  Frame();
  Frame();
  Frame();  // step 6: still armed
  EXPECT_EQ(f.cpuPlan, 6);
  f.attackArmed = 0;
  Frame();  // step 7: cancel frame not passed
  EXPECT_EQ(f.cpuPlan, 6);
  f.moveFrame = 8;
  Frame();
  EXPECT_EQ(f.cpuPlan, 7);
  EXPECT_EQ(f.cpuPlanStep, 2);
  // Plan 7 switches to plan 5, which waits for the next call to run its step 1.
  f.moveFrame = f.cancelFrame = 0;
  for (int step = 2; step <= 6; ++step) Frame();
  EXPECT_EQ(f.cpuPlan, 5);
  EXPECT_EQ(f.cpuPlanStep, 1);
  EXPECT_EQ(Frame(), "0 0 0000");
  EXPECT_EQ(Frame(), "-1 0 0000");

  // Plan 11's follow-up by the opponent's state and the gauge.
  struct Follow {
    int hitStun;
    float gauge;
    int plan;
  };
  for (const Follow& c : {Follow{0, 300, 14}, Follow{5, 100.0f, 13}, Follow{5, 100.5f, 12}}) {
    FighterRecord& g = Computer(50, 1);
    fighters[1].hitStun = c.hitStun;
    g.powerGauge = c.gauge;
    g.cpuPlan = 11;
    g.cpuPlanStep = 6;
    Frame();
    EXPECT_EQ(g.cpuPlan, c.plan) << c.hitStun << " " << c.gauge;
    EXPECT_EQ(g.cpuPlanStep, 2);
  }
}
