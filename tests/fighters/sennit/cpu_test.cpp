// Sennit's computer control with a fixed seed: the choice by distance, level and the opponent's state, the
// attack strings that chain on once the attack is spent, and the motion plans that wait out a freeze.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fighter_record.h"
#include "common/input.h"
#include "common/match_state.h"
#include "fighters/sennit/sennit.h"
#include "kit/kit.h"
#include "shell/settings.h"
#include "tests/support/cpu_fixture.h"

namespace {

// Sennit as player two (the computer), facing left, `distance` between the body centres from a 480-wide
// player one standing to its left.
FighterRecord& Computer(int distance, int level = 1) {
  return testsupport::CpuOpponent(kCharacterSennit, distance, level);
}

// One frame as the battle runs it, as "h v b0b1b2b3b4".
std::string Frame() { return testsupport::CpuFrame(SennitCpuControl, 5); }

// A seed whose first `count` numbers are all rolls of 99 - `chance` or more (every try fails).
unsigned SeedFailing(int count, int chance) {
  for (unsigned seed = 1;; ++seed) {
    SeedRandom(seed);
    bool fail = true;
    for (int i = 0; i < count; ++i) fail = fail && Random() % 100 >= chance;
    if (fail) return seed;
  }
}

}  // namespace

TEST(SennitCpu, ChoiceByDistanceLevelAndTheOpponentInTheAir) {
  struct Case {
    const char* what;
    int distance, level;
    bool opponentAirborne;
    int plan, rolls;  // the default when every roll fails, and the rolls drawn
  };
  const Case cases[] = {
      {"far at 161", 161, 1, false, 0, 9},         {"near at 160", 160, 1, false, 4, 13},
      {"near, level 0", 160, 0, false, 0, 13},     {"near, level 3", 100, 3, false, 4, 13},
      {"far, opponent in the air", 400, 1, true, 0, 9},
      {"near an opponent in the air, level 0", 100, 0, true, 0, 0},
      {"near an opponent in the air, level 1", 100, 1, true, 4, 0},
  };
  for (const Case& c : cases) {
    FighterRecord& f = Computer(c.distance, c.level);
    fighters[0].airborne = c.opponentAirborne ? 1 : 0;
    f.cpuPlan = 13;
    const unsigned seed = SeedFailing(13, 10);
    SeedRandom(seed);
    std::vector<int> stream;
    for (int i = 0; i <= c.rolls; ++i) stream.push_back(Random());
    SeedRandom(seed);
    Frame();
    EXPECT_EQ(f.cpuPlan, c.plan) << c.what;
    EXPECT_EQ(f.cpuPlanStep, 2) << "step 1 runs in the choosing call, " << c.what;
    EXPECT_EQ(Random(), stream.back()) << "rolls drawn, " << c.what;
  }
}

TEST(SennitCpu, ButtonZeroStringChainsAtOnceFromAnIdleSennit) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    FighterRecord& f = Computer(100, 1);
    f.cpuPlan = 4;
    f.cpuPlanStep = 1;
    EXPECT_EQ(Frame(), "0 0 00000");
    EXPECT_EQ(Frame(), "0 0 10000") << "button 0 at step 2";
    SeedRandom(seed);
    const bool crouching = Random() % 2 == 0;
    SeedRandom(seed);
    EXPECT_EQ(Frame(), "0 0 00000") << "step 3: the attack is not armed yet, so the string goes on";
    EXPECT_EQ(f.cpuPlan, crouching ? 21 : 5) << "seed " << seed;
    EXPECT_EQ(f.cpuPlanStep, 2) << "the next plan ran its step 1 in the same call";
    EXPECT_EQ(Frame(), crouching ? "0 -1 01000" : "0 0 01000") << "seed " << seed;
  }
  // While the attack is armed the string waits.
  FighterRecord& f = Computer(100, 1);
  f.cpuPlan = 4;
  f.cpuPlanStep = 3;
  f.attackArmed = 1;
  Frame();
  EXPECT_EQ(f.cpuPlan, 4);
  EXPECT_EQ(f.cpuPlanStep, 4);
}

TEST(SennitCpu, TheSpecialsPartsFollowFromStepOne) {
  FighterRecord& f = Computer(100, 1);
  f.cpuPlan = 8;
  f.cpuPlanStep = 4;
  f.attackArmed = 1;
  EXPECT_EQ(Frame(), "0 -1 00000");
  EXPECT_EQ(Frame(), "-1 0 10000") << "forward (facing left) with button 0";
  for (int step = 6; step <= 8; ++step) Frame();
  f.attackArmed = 0;
  Frame();  // step 9 chains
  EXPECT_EQ(f.cpuPlan, 9);
  EXPECT_EQ(f.cpuPlanStep, 3) << "1, counted by plan 8 and again by plan 9 in the same call";
  EXPECT_EQ(Frame(), "0 0 00000");
  EXPECT_EQ(Frame(), "0 -1 00000");
  EXPECT_EQ(Frame(), "-1 0 00100") << "forward with button 2";
  // A lower-numbered plan runs from the next call: 23 chains to 8 (or 12) at step 9.
  for (unsigned seed : {1u, 2u, 3u}) {
    FighterRecord& g = Computer(100, 1);
    g.cpuPlan = 23;
    g.cpuPlanStep = 9;
    SeedRandom(seed);
    const bool special = Random() % 2 != 0;
    SeedRandom(seed);
    EXPECT_EQ(Frame(), "0 0 00000");
    EXPECT_EQ(g.cpuPlan, special ? 8 : 12) << "seed " << seed;
    EXPECT_EQ(g.cpuPlanStep, 1);
  }
  // Above one bar the string ends in the super, whatever the coin; exactly one bar is not enough.
  for (float gauge : {100.0f, 100.5f}) {
    FighterRecord& g = Computer(100, 1);
    g.cpuPlan = 7;
    g.cpuPlanStep = 9;
    g.powerGauge = gauge;
    Frame();
    if (gauge > 100.0f) {
      EXPECT_EQ(g.cpuPlan, 18);
    } else {
      EXPECT_TRUE(g.cpuPlan == 8 || g.cpuPlan == 12) << g.cpuPlan;
    }
  }
  // The super's motion: down, forward, down, forward with button 3.
  FighterRecord& g = Computer(100, 1);
  g.cpuPlan = 18;
  g.cpuPlanStep = 4;
  std::vector<std::string> wrote;
  for (int step = 4; step <= 7; ++step) wrote.push_back(Frame());
  EXPECT_EQ(wrote, (std::vector<std::string>{"0 -1 00000", "-1 0 00000", "0 -1 00000", "-1 0 00010"}));
}

TEST(SennitCpu, MotionPlansStandStillWhileFrozenAndOthersCountOn) {
  FighterRecord& f = Computer(100, 1);
  f.cpuPlan = 8;
  f.cpuPlanStep = 4;
  f.attackArmed = 1;
  globalFreeze = 5;
  EXPECT_EQ(Frame(), "0 -1 00000");
  EXPECT_EQ(Frame(), "0 -1 00000") << "the same step's input on every frozen frame";
  EXPECT_EQ(f.cpuPlanStep, 4);
  globalFreeze = 0;
  Frame();
  EXPECT_EQ(f.cpuPlanStep, 5);
  // Plan 4 counts through a freeze and ends at 20.
  FighterRecord& g = Computer(100, 1);
  g.cpuPlan = 4;
  g.cpuPlanStep = 18;
  g.attackArmed = 1;
  globalFreeze = 5;
  Frame();
  Frame();
  EXPECT_EQ(g.cpuPlanStep, 0);
  // Another fighter's record is left alone.
  FighterRecord& h = Computer(300, 1);
  h.characterId = kCharacterPellow;
  EXPECT_EQ(Frame(), "0 0 00000");
  EXPECT_EQ(h.cpuPlanStep, 0);
}
