#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fighter_record.h"
#include "common/input.h"
#include "common/match_state.h"
#include "fighters/pellow/pellow.h"
#include "kit/kit.h"
#include "shell/settings.h"
#include "tests/support/cpu_fixture.h"

using namespace testsupport;

namespace {

// Pellow as player two (the computer), facing left, `distance` between the body centres from player one
// standing to its left.
FighterRecord& Computer(int distance, int level = 1) { return CpuOpponent(kCharacterPellow, distance, level); }

std::string Frame() { return CpuFrame(PellowCpuControl, 4); }

int RollsDrawn(unsigned seed) { return CpuRollsDrawn(PellowCpuControl, seed); }


}  // namespace

TEST(PellowCpu, RollsDrawnByTheCaseOfTheChoice) {
  struct Case {
    const char* what;
    int distance;
    bool airborne, opponentAirborne;
    int rolls;
  };
  const Case cases[] = {
      {"far", 241, false, false, 5},          {"far, beyond 400", 401, false, false, 6},
      {"far, beyond 500", 501, false, false, 7}, {"far, 500", 500, false, false, 6},
      {"close at 240", 240, false, false, 5}, {"close, opponent in the air", 100, false, true, 3},
      {"close, both in the air", 100, true, true, 3}, {"close, pellow in the air", 100, true, false, 0},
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

TEST(PellowCpu, CloseAndFarAndTheDefaults) {
  // A roll of 99 never succeeds: the default of the case stands.
  struct Case {
    int distance, level;
    int plan;
  };
  const Case cases[] = {{240, 0, 0}, {240, 1, 7}, {240, 3, 7}, {241, 1, 0}, {241, 0, 0}};
  for (const Case& c : cases) {
    FighterRecord& f = Computer(c.distance, c.level);
    f.cpuPlan = 5;
    // Find a seed whose first seven rolls all fail.
    unsigned seed = 1;
    for (;; ++seed) {
      SeedRandom(seed);
      bool fail = true;
      for (int i = 0; i < 7; ++i) fail = fail && Random() % 100 >= 40;
      if (fail) break;
    }
    SeedRandom(seed);
    const std::string wrote = Frame();
    EXPECT_EQ(f.cpuPlan, c.plan) << "distance " << c.distance << " level " << c.level;
    EXPECT_EQ(f.cpuPlanStep, 2) << "step 1 runs in the choosing call";
    if (c.plan == 0) {
      EXPECT_EQ(wrote, "-1 0 0000") << "forward, facing left";
    }
  }
  // Close to a grounded opponent while in the air: no choice, the last plan starts over.
  FighterRecord& f = Computer(100, 1);
  f.airborne = 1;
  f.cpuPlan = 12;
  EXPECT_EQ(Frame(), "1 1 0000") << "back and up, facing left";
  EXPECT_EQ(f.cpuPlan, 12);
}

TEST(PellowCpu, KickWalkAndSuperChain) {
  FighterRecord& f = Computer(100, 1);
  f.cpuPlan = 7;
  f.cpuPlanStep = 1;
  f.attackArmed = 1;
  f.powerGauge = 150.0f;
  std::vector<std::string> wrote;
  for (int frame = 0; frame < 5; ++frame) wrote.push_back(Frame());
  EXPECT_EQ(wrote, (std::vector<std::string>{"0 0 0000", "0 0 0001", "0 0 0000", "0 0 0000", "0 0 0000"}))
      << "plan 7 presses button 3 on its step 2";
  EXPECT_EQ(f.cpuPlanStep, 6);
  Frame();
  EXPECT_EQ(f.cpuPlan, 7) << "not while the attack is armed";
  f.attackArmed = 0;
  EXPECT_EQ(Frame(), "0 0 0000") << "the switch frame writes plan 7's step";
  EXPECT_EQ(f.cpuPlan, 6);
  EXPECT_EQ(f.cpuPlanStep, 1);
  // Plan 6 runs its step 1 on the next call: forward, then forward with button 3.
  f.attackArmed = 1;
  EXPECT_EQ(Frame(), "-1 0 0000");
  EXPECT_EQ(Frame(), "-1 0 0001");
  for (int frame = 3; frame < 6; ++frame) EXPECT_EQ(Frame(), "-1 0 0000");
  f.attackArmed = 0;
  f.powerGauge = 149.9f;
  EXPECT_EQ(Frame(), "-1 0 0000");
  EXPECT_EQ(f.cpuPlan, 6) << "too little gauge for the super";
  f.powerGauge = 150.0f;
  EXPECT_EQ(Frame(), "-1 0 0000");
  EXPECT_EQ(f.cpuPlan, 8) << "plan 8 runs at once with its step 1";
  EXPECT_EQ(f.cpuPlanStep, 2);
  // Then forward, back, down, forward with button 3 (facing left).
  wrote.clear();
  for (int frame = 0; frame < 5; ++frame) wrote.push_back(Frame());
  EXPECT_EQ(wrote, (std::vector<std::string>{"0 0 0000", "-1 0 0000", "1 0 0000", "0 -1 0000", "-1 0 0001"}));
}

TEST(PellowCpu, MotionPlansWaitOutAFreezeAndPlansEndAtTheirLength) {
  FighterRecord& f = Computer(300, 1);
  f.cpuPlan = 15;
  f.cpuPlanStep = 3;
  globalFreeze = 5;
  EXPECT_EQ(Frame(), "-1 0 0000");
  EXPECT_EQ(Frame(), "-1 0 0000");
  EXPECT_EQ(f.cpuPlanStep, 3) << "the step waits while the freeze runs";
  globalFreeze = 0;
  EXPECT_EQ(Frame(), "-1 0 0000");
  EXPECT_EQ(Frame(), "0 -1 0000");
  EXPECT_EQ(Frame(), "1 0 0010") << "back and button 2";
  // Plan 0 walks 9 frames, then the next call chooses again.
  FighterRecord& g = Computer(300, 1);
  g.cpuPlan = 0;
  g.cpuPlanStep = 1;
  for (int frame = 1; frame < 10; ++frame) EXPECT_EQ(Frame(), "-1 0 0000");
  EXPECT_EQ(g.cpuPlanStep, 0);
  // Another fighter's record is left alone.
  FighterRecord& h = Computer(300, 1);
  h.characterId = kCharacterTolvar;
  EXPECT_EQ(Frame(), "0 0 0000");
  EXPECT_EQ(h.cpuPlanStep, 0);
}
