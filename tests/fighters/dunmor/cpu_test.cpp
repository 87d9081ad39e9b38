/*
 * Checks the computer's choices for dunmor as player two: how many random rolls each case of the
 * choice draws, and which plan follows from the distance, the power gauge and player one's jump or
 * move. It also checks the motion each plan writes frame by frame, and the switch from a connected
 * shoulder charge into the long charge. Each case sets the scene through Computer, seeds the
 * generator, then calls Frame. Frame runs DunmorCpuControl once and returns the input it wrote as
 * x, y and four button digits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/fighter_record.h"
#include "fighters/dunmor/dunmor.h"
#include "kit/kit.h"
#include "tests/support/cpu_fixture.h"

using namespace testsupport;

namespace {

// Dunmor as player two (the computer), facing left, `distance` between the body centres from player one
// standing to its left; both 480 wide, so 384 is the near limit.
FighterRecord& Computer(int distance, int level = 1) {
  return CpuOpponent(kCharacterDunmor, distance, level);
}

std::string Frame() { return CpuFrame(DunmorCpuControl, 4); }

// Counts the rolls that one control call draws from the given seed. The cases run it at two
// levels, and the expected count is the same for both.
int RollsDrawn(unsigned seed) { return CpuRollsDrawn(DunmorCpuControl, seed); }

}  // namespace

TEST(DunmorCpu, RollsDrawnByTheCaseOfTheChoice) {
  struct Case {
    const char* what;
    int distance;
    bool airborne, opponentInAMove;
    int rolls;
  };
  // 385 lies just past the near limit of 384. Far draws 4 rolls, or 1 when dunmor is airborne.
  // Near draws 7, or 8 when player one is in a move and dunmor is on the ground.
  const Case cases[] = {
      {"far", 385, false, false, 4},
      {"far, in the air", 600, true, false, 1},
      {"near at 0.8 of the width", 384, false, false, 7},
      {"near, in the air", 100, true, false, 7},
      {"near, the opponent in a move", 100, false, true, 8},
      {"near, the opponent in a move, in the air", 100, true, true, 7},
  };
  for (const Case& c : cases) {
    for (int level : {0, 2}) {
      Computer(c.distance, level);
      fighters[1].airborne = c.airborne ? 1 : 0;
      fighters[0].moveFrame = c.opponentInAMove ? 4 : 0;
      EXPECT_EQ(RollsDrawn(11), c.rolls) << c.what << ", level " << level;
    }
  }
}

TEST(DunmorCpu, ChoicesByDistanceGaugeAndTheOpponent) {
  // A roll of 10 or more fails every choice, and one below 3 passes at every level tried. Each
  // seed is picked by what its rolls must satisfy in turn.
  auto fails = [](int r) { return r >= 10; };
  auto hits = [](int r) { return r < 3; };
  struct Case {
    const char* what;
    int distance;
    float gauge;
    bool opponentAirborne, opponentInAMove;
    unsigned seed;
    int lastPlan;
    int plan;
  };
  // superRoll passes the first roll, throwRoll the seventh and answer the eighth, which is drawn
  // only when player one is in a move.
  const unsigned nearFails = SeedWhoseRolls(fails, fails, fails, fails, fails, fails, fails, fails);
  const unsigned superRoll = SeedWhoseRolls(hits, fails, fails, fails, fails, fails, fails);
  const unsigned answer = SeedWhoseRolls(fails, fails, fails, fails, fails, fails, fails, hits);
  const unsigned throwRoll = SeedWhoseRolls(fails, fails, fails, fails, fails, fails, hits);
  const Case cases[] = {
      {"near, every roll failing: the last plan again", 100, 0.0f, false, false, nearFails, 3, 3},
      {"near, the long charge's roll at 1.5 bars", 100, 150.0f, false, false, superRoll, 0, 10},
      {"near, the long charge's roll just short of 1.5 bars", 100, 149.9f, false, false, superRoll, 4, 4},
      {"near, the command throw's roll", 100, 0.0f, false, false, throwRoll, 0, 11},
      {"near, against a jump, whatever the rolls", 100, 300.0f, true, false, superRoll, 0, 9},
      {"near, against a jump, whatever the rolls", 100, 0.0f, true, false, throwRoll, 0, 9},
      {"answering a move without the gauge", 100, 149.9f, false, true, answer, 0, 9},
      {"answering a move with the gauge", 100, 150.0f, false, true, answer, 0, 10},
      {"answering a move, the roll failing", 100, 150.0f, false, true, nearFails, 1, 1},
  };
  for (const Case& c : cases) {
    for (int level : {1, 3}) {
      FighterRecord& f = Computer(c.distance, level);
      fighters[0].airborne = c.opponentAirborne ? 1 : 0;
      fighters[0].moveFrame = c.opponentInAMove ? 4 : 0;
      f.powerGauge = c.gauge;
      // The last plan is what an all-failing near choice keeps, so 3 stays 3. The long charge
      // needs a gauge of at least 150, so 149.9 keeps plan 4.
      f.cpuPlan = c.lastPlan;
      SeedRandom(c.seed);
      Frame();
      EXPECT_EQ(f.cpuPlan, c.plan) << c.what << ", level " << level;
      EXPECT_EQ(f.cpuPlanStep, 2) << "step 1 runs in the choosing call: " << c.what;
    }
  }
  // At the lowest level a near roll needs below 3.
  const unsigned five =
      SeedWhoseRolls(fails, fails, fails, fails, fails, fails, [](int r) { return r >= 3 && r < 10; });
  FighterRecord& f = Computer(100, 0);
  SeedRandom(five);
  Frame();
  // Level 0 refuses a seventh roll between 3 and 9 and keeps plan 0, while level 1 takes it as the
  // command throw, plan 11.
  EXPECT_EQ(f.cpuPlan, 0);
  FighterRecord& g = Computer(100, 1);
  SeedRandom(five);
  Frame();
  EXPECT_EQ(g.cpuPlan, 11);
}

TEST(DunmorCpu, PlansWriteTheirMotionsFacingEitherWay) {
  struct Case {
    int plan;
    int facing;
    std::vector<std::string> wrote;  // from step 1 on
    int stepAfter;                   // 0: the plan has ended
  };
  const Case cases[] = {
      // Down, forward, down, forward with button 3, whichever way the fighter faces.
      {10, 1, {"0 0 0000", "0 0 0000", "0 -1 0000", "-1 0 0000", "0 -1 0000", "-1 0 0001"}, 7},
      {10, 0, {"0 0 0000", "0 0 0000", "0 -1 0000", "1 0 0000", "0 -1 0000", "1 0 0001"}, 7},
      // Back, down, forward with button 3.
      {9, 1, {"0 0 0000", "0 0 0000", "1 0 0000", "0 -1 0000", "-1 0 0001", "0 0 0000"}, 7},
      // Forward, down, back with button 0.
      {11, 1, {"0 0 0000", "0 0 0000", "-1 0 0000", "0 -1 0000", "1 0 1000", "0 0 0000"}, 7},
      // A button on the second step, over after the third.
      {8, 1, {"0 0 0000", "0 0 0010", "0 0 0000"}, 0},
      {5, 0, {"0 0 0000", "0 0 0001", "0 0 0000"}, 0},
      // The jumps, over after their second step.
      {3, 1, {"-1 1 0000", "-1 1 0000"}, 0},
      {4, 1, {"0 1 0000", "0 1 0000"}, 0},
  };
  for (const Case& c : cases) {
    FighterRecord& f = Computer(100);
    // Facing 1, forward is x -1; facing 0, it is 1. The motion plans open with two empty steps and
    // are still running at step 7, while plans 8, 5, 3 and 4 end at step 0.
    f.facing = c.facing;
    f.cpuPlan = c.plan;
    // Step 1, as though the plan had just been chosen, so the first string written is its step 1.
    f.cpuPlanStep = 1;
    std::vector<std::string> wrote;
    for (size_t i = 0; i < c.wrote.size(); ++i) wrote.push_back(Frame());
    EXPECT_EQ(wrote, c.wrote) << "plan " << c.plan << " facing " << c.facing;
    EXPECT_EQ(f.cpuPlanStep, c.stepAfter) << "plan " << c.plan;
  }
}

TEST(DunmorCpu, AShoulderChargeThatHitGoesOnIntoTheLongChargeWithTheGauge) {
  struct Case {
    const char* what;
    int move, armed, opponentStun;
    float gauge;
    bool handsOver;
  };
  const Case cases[] = {
      {"connected, 1.5 bars", 13, 0, 5, 150.0f, true},
      {"connected, short of the gauge", 13, 0, 5, 149.9f, false},
      {"still armed", 13, 1, 5, 150.0f, false},
      {"the opponent not stunned", 13, 0, 0, 150.0f, false},
      {"another move", 10, 0, 5, 150.0f, false},
  };
  for (const Case& c : cases) {
    FighterRecord& f = Computer(100);
    f.cpuPlan = 9;
    f.cpuPlanStep = 40;  // several frames after the hit
    f.moveNumber = c.move;
    f.attackArmed = c.armed;
    f.powerGauge = c.gauge;
    fighters[0].hitStun = c.opponentStun;
    // Plan 9 hands over to plan 10 only when move 13 has connected: the attack is no longer armed,
    // player one is in hit-stun and the gauge is at 150 or more. Otherwise the step just advances
    // to 41.
    Frame();
    EXPECT_EQ(f.cpuPlan, c.handsOver ? 10 : 9) << c.what;
    EXPECT_EQ(f.cpuPlanStep, c.handsOver ? 2 : 41)
        << "the long charge runs its first step at once: " << c.what;
  }
  // The long charge's first input comes two calls after the hand-over.
  FighterRecord& f = Computer(100);
  f.cpuPlan = 9;
  // From step 69, the first call hands over and runs plan 10's step 1, so the down of its motion
  // comes on the third call.
  f.cpuPlanStep = 69;
  f.moveNumber = 13;
  f.powerGauge = 150.0f;
  fighters[0].hitStun = 5;
  std::vector<std::string> wrote;
  for (int frame = 0; frame < 3; ++frame) wrote.push_back(Frame());
  EXPECT_EQ(wrote, (std::vector<std::string>{"0 0 0000", "0 0 0000", "0 -1 0000"}));
  EXPECT_EQ(f.cpuPlan, 10);
}
