// Dunmor's stick commands and move requests: the button map with its throws and commands, the one rank
// rule of both variants, the throw scan, the guard cancel into move 30 and the dash commands it leaves.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/effects.h"
#include "fighters/common/move_requests.h"
#include "fighters/dunmor/dunmor.h"
#include "tests/fighters/dunmor/dunmor_fixture.h"

namespace {

using dunmortest::Request;
using dunmortest::SetStick;
using testsupport::kB0;
using testsupport::kB1;
using testsupport::kB2;
using testsupport::kB3;
using testsupport::kB4;

enum Stance { kStand, kCrouch, kAir };

TEST(DunmorRequests, ButtonsCommandsAndStatesGiveTheirMoves) {
  struct Case {
    int variant;
    Stance stance;
    int command;
    int digit;
    int buttons;
    int expected;
    std::function<void()> extra = nullptr;
  };
  // clang-format off
  const Case cases[] = {
      // plain requests
      {0, kStand, 0, 5, kB0, 0},   {1, kCrouch, 0, 5, kB0, 2},  {0, kAir, 0, 5, kB0, 6},
      {1, kStand, 0, 5, kB1, 4},   {0, kCrouch, 0, 5, kB1, 3},  {1, kAir, 0, 5, kB1, 5},
      {0, kStand, 0, 5, kB2, 7},   {1, kCrouch, 0, 5, kB2, 8},  {0, kAir, 0, 5, kB2, 9},
      {1, kStand, 0, 5, kB3, 10},  {0, kCrouch, 0, 5, kB3, 11}, {1, kAir, 0, 5, kB3, 12},
      {0, kStand, 0, 5, kB4, 15},  {1, kCrouch, 0, 5, kB4, 16}, {0, kAir, 0, 5, kB4, kNoRequest},
      // buttons 0 and 1 together: the throws standing, forward or not; the back throw with the stick back
      {0, kStand, 0, 5, kB0 | kB1, 17}, {1, kStand, 0, 6, kB0 | kB1, 17}, {0, kStand, 0, 4, kB0 | kB1, 24},
      {1, kStand, 0, 6, kB0 | kB1, 24, [] { fighters[0].facing = 1; }},
      {0, kCrouch, 0, 5, kB0 | kB1, 3}, {0, kAir, 0, 5, kB0 | kB1, 5},
      // commands: 6 with button 0 on the ground over the throw, 9 with 2 and 3, 5 and 7 with 3
      {0, kStand, 6, 5, kB0, 19},  {1, kCrouch, 6, 5, kB0, 19}, {0, kAir, 6, 5, kB0, 6},
      {0, kStand, 6, 5, kB0 | kB1, 17},  // button 1 is tested after button 0
      {1, kStand, 9, 5, kB2, 21},  {0, kAir, 9, 5, kB2, 9},
      {0, kStand, 5, 5, kB3, 13},  {1, kCrouch, 7, 5, kB3, 14}, {0, kAir, 5, 5, kB3, 12},
      {0, kStand, 9, 5, kB3, 23},
      {0, kStand, 9, 5, kB3, 10, [] { fighters[0].topSuperUsed = 1; }},
      {1, kCrouch, 9, 5, kB3, 11, [] { fighters[0].extraLifeBars = 1; }},
      // the dash commands request nothing
      {0, kStand, 3, 5, 0, kNoRequest}, {1, kStand, 4, 5, 0, kNoRequest},
  };
  // clang-format on
  int n = 0;
  for (const Case& c : cases) {
    dunmortest::SetUpDunmors();
    FighterRecord& f = fighters[0];
    f.airborne = c.stance == kAir;
    f.crouching = c.stance == kCrouch;
    if (f.airborne) f.posY -= 200;
    f.motionCommand = c.command;
    SetStick(0, c.digit, c.buttons);
    if (c.extra) c.extra();
    EXPECT_EQ(Request(c.variant), c.expected)
        << "case " << n << ": variant " << c.variant << ", stance " << c.stance << ", command " << c.command
        << ", stick " << c.digit << ", buttons " << c.buttons;
    EXPECT_EQ(f.motionCommand, c.command) << "case " << n << ": dunmor clears no command";
    ++n;
  }
}

TEST(DunmorCommands, SequencesInTableOrderTheLastCompletedStands) {
  struct Motion {
    int facing;
    std::vector<int> digits;  // screen directions, numpad
    std::vector<int> after;   // motionCommand after each digit
  };
  // clang-format off
  const Motion cases[] = {
      {0, {6, 2, 4, 2, 4}, {0, 0, 6, 6, 9}},  // 6 on the third digit, 9 on the fifth
      {1, {4, 2, 6, 2, 6}, {0, 0, 6, 6, 9}},
      {0, {4, 2, 6}, {0, 0, 5}},
      {1, {6, 2, 4}, {0, 0, 5}},
      {0, {2, 6, 2, 6}, {0, 0, 0, 7}},
      {0, {5, 6, 5, 6}, {0, 0, 0, 3}},
      {0, {5, 4, 5, 4}, {0, 0, 0, 4}},
  };
  // clang-format on
  for (const Motion& m : cases) {
    dunmortest::SetUpDunmors();
    for (auto& row : motionProgress) {
      for (int32_t& step : row) step = 0;
    }
    fighters[0].facing = m.facing;
    for (size_t i = 0; i < m.digits.size(); ++i) {
      SetStick(0, m.digits[i], 0);
      DunmorReadMotionCommands(0);
      EXPECT_EQ(fighters[0].motionCommand, m.after[i]) << "facing " << m.facing << ", digit " << i;
    }
  }
}

TEST(DunmorCommands, HoldingBackElevenFramesForgetsOnceAndCountsAsTheFirstStep) {
  dunmortest::SetUpDunmors();
  for (auto& row : motionProgress) {
    for (int32_t& step : row) step = 0;
  }
  for (int digit : {6, 2}) {
    SetStick(0, digit, 0);
    DunmorReadMotionCommands(0);
  }
  EXPECT_EQ(motionProgress[0][9], 2) << "command 9 counts in slot 9";
  for (int i = 0; i < 11; ++i) {
    SetStick(0, 4, 0);
    DunmorReadMotionCommands(0);
  }
  EXPECT_EQ(motionProgress[0][9], 0) << "the time-out forgot command 9's progress";
  EXPECT_EQ(motionProgress[0][4], 1) << "the held back is command 5's first step again";
  for (int digit : {2, 6}) {
    SetStick(0, digit, 0);
    DunmorReadMotionCommands(0);
  }
  EXPECT_EQ(fighters[0].motionCommand, 5);
}

// ---------------------------------------------------------------------------------------------------------
// Starts.
// ---------------------------------------------------------------------------------------------------------

// Player one in `move` at `rank` past its cancel frame and after contact (rank 0: at rest), with a parry
// window open and `queued` as the only request.
void InMoveWithQueued(int variant, int move, float rank, int queued, int frame = 20) {
  dunmortest::SetUpDunmors();
  FighterRecord& f = fighters[0];
  f.controlVariant = variant;
  f.moveNumber = move;
  f.moveFrame = rank == 0 ? 0 : frame;
  f.cancelRank = rank;
  f.attackArmed = 0;
  f.parryWindow = 1;
  f.powerGauge = 150;
  moveRequestQueue[0][3] = queued;
}

TEST(DunmorStarts, OneRankRuleInBothVariantsAndWhatEachStartClears) {
  struct Case {
    int variant;
    int move;
    float rank;
    int queued;
    int frame;
    bool starts;
    bool parryWindowShut;  // the strict branches shut the parry window
    bool damageCut;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, 1.0f, 0, 20, true, false, false},    // the chain band lets the same move start again
      {0, 7, 3.0f, 7, 40, false, false, false},   // above the band only a higher rank
      {0, 7, 3.0f, 8, 40, true, true, false},
      {0, 5, 2.5f, 6, 40, false, false, false},   // 2.3 after 2.5
      {0, 0, 0.0f, 17, 0, true, true, false},     // the throw from rest through the throw scan
      {0, 0, 1.0f, 17, 2, true, false, false},    // and from move 0's first frames, in the band
      {1, 0, 1.0f, 17, 2, false, false, false},   // variant 1's throw ranks 0.5
      {1, 0, 1.0f, 7, 20, true, false, false},    // variant 1 chains like variant 0
      {1, 13, 5.0f, 14, 40, true, true, true},    // out of a special: less damage, 150 points
      {0, 13, 5.0f, 14, 40, false, false, false}, // 5.0 after 5.0 in variant 0
  };
  // clang-format on
  for (const Case& c : cases) {
    InMoveWithQueued(c.variant, c.move, c.rank, c.queued, c.frame);
    Request(c.variant);
    const FighterRecord& f = fighters[0];
    const std::string what = "variant " + std::to_string(c.variant) + ", in " + std::to_string(c.move) +
                             " at rank " + std::to_string(c.rank) + ", queued " + std::to_string(c.queued);
    EXPECT_EQ(f.moveFrame == 1 && f.moveNumber == c.queued, c.starts) << what;
    EXPECT_EQ(f.parryWindow == 0, c.parryWindowShut) << what;
    EXPECT_EQ(f.cancelDamageCut, c.damageCut ? 1 : 0) << what;
    if (c.starts && c.queued == 14) {
      EXPECT_FLOAT_EQ(f.powerGauge, 0.0f) << what;
    }
  }
}

TEST(DunmorStarts, AGuardedQueued13BecomesMove30ForABar) {
  struct Case {
    int variant;
    float gauge;
    bool fires;
  };
  const Case cases[] = {{0, 100.0f, true}, {0, 99.5f, false}, {1, 150.0f, false}};
  for (const Case& c : cases) {
    dunmortest::SetUpDunmors();
    FighterRecord& f = fighters[0];
    f.guardState = 1;
    f.blockStun = 9;
    f.parryWindow = 1;
    f.powerGauge = c.gauge;
    moveRequestQueue[0][2] = 13;
    Request(c.variant);
    const std::string what = "variant " + std::to_string(c.variant) + ", gauge " + std::to_string(c.gauge);
    EXPECT_EQ(f.moveNumber, c.fires ? 30 : 0) << what;
    if (!c.fires) {
      EXPECT_EQ(f.powerGauge, c.gauge) << what;
      continue;
    }
    EXPECT_EQ(f.moveFrame, 1);
    EXPECT_EQ(f.cancelRank, 5.0f) << "the queued 13's rank";
    EXPECT_FLOAT_EQ(f.powerGauge, 0.0f) << "move 30 costs and gives nothing on start";
    EXPECT_EQ(f.gaugeGivenOnHit, 4);
    EXPECT_EQ(f.gaugeGivenOnGuard, 3);
    EXPECT_EQ(moveRequestQueue[0][2], kNoRequest);
    EXPECT_EQ(globalFreeze, 18);
    EXPECT_EQ(f.blockStun, 0);
    EXPECT_EQ(f.parryWindow, 0);
    EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].age, 1);
  }
}

TEST(DunmorRequests, OnlyADunmorOfTheHandlersVariantIsServed) {
  dunmortest::SetUpDunmors();
  SetStick(0, 5, kB0);
  fighters[0].controlVariant = 1;
  moveRequestQueue[0][0] = kNoRequest;
  DunmorRequestMoveVariant0(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  fighters[0].characterId = kCharacterMirrak;
  DunmorRequestMoveVariant1(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  EXPECT_EQ(buttonHeld[0][0], 0) << "no latch touched for another fighter";
}

}  // namespace
