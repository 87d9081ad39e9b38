// Mirrak's stick commands and move requests: the button map of both control variants with its throws,
// stick-forward moves and commands, the dash commands, the rank rules of both variants, the throw scan
// and the guard cancel.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/effects.h"
#include "fighters/common/move_requests.h"
#include "fighters/mirrak/mirrak.h"
#include "tests/fighters/mirrak/mirrak_fixture.h"

namespace {

using mirraktest::SetStick;
using testsupport::kB0;
using testsupport::kB1;
using testsupport::kB2;
using testsupport::kB3;
using testsupport::kB4;

int Request(int variant, int player = 0) {
  return testsupport::RunRequestHandler(kMirrakRoles, variant, player);
}

enum Stance { kStand, kCrouch, kAir };

struct MapCase {
  int variant;
  Stance stance;
  int command;
  int digit;
  int buttons;
  int expected;
  std::function<void()> extra = nullptr;
};

void PlaceOpponent(float centresApart) { fighters[1].posX = fighters[0].posX + centresApart; }

TEST(MirrakRequests, ButtonsCommandsAndStatesGiveTheirMoves) {
  // clang-format off
  const MapCase cases[] = {
      // plain requests
      {0, kStand, 0, 5, kB0, 0},   {0, kCrouch, 0, 5, kB0, 2},  {1, kAir, 0, 5, kB0, 6},
      {0, kStand, 0, 5, kB1, 4},   {0, kCrouch, 0, 5, kB1, 3},  {0, kAir, 0, 5, kB1, 5},
      {1, kStand, 0, 5, kB2, 7},   {0, kCrouch, 0, 5, kB2, 8},  {0, kAir, 0, 5, kB2, 9},
      {0, kCrouch, 0, 5, kB3, 11}, {0, kAir, 0, 5, kB3, 12},
      {0, kStand, 0, 5, kB4, 23},  {1, kCrouch, 0, 5, kB4, 16}, {0, kAir, 0, 5, kB4, kNoRequest},
      // buttons 0 and 1 in one frame: the throws standing, forward turns them into 24, none crouching
      {0, kStand, 0, 5, kB0 | kB1, 18}, {1, kStand, 0, 4, kB0 | kB1, 42}, {0, kStand, 0, 6, kB0 | kB1, 24},
      {0, kCrouch, 0, 5, kB0 | kB1, 3}, {0, kAir, 0, 5, kB0 | kB1, 5},
      // forward with the stick level
      {0, kStand, 0, 6, kB0, 25},  {1, kStand, 0, 6, kB1, 24},  {0, kStand, 0, 9, kB0, 0},
      {0, kStand, 0, 4, kB1, 24, [] { fighters[0].facing = 1; }},
      // commands with button 0: 5 unless holding the opponent, 7 over both
      {0, kStand, 5, 5, kB0, 34},  {0, kCrouch, 5, 5, kB0, 34}, {0, kAir, 5, 5, kB0, 6},
      {0, kStand, 5, 6, kB0, 25, [] { fighters[0].holdingOpponent = 1; }},
      {1, kStand, 7, 6, kB0, 39},
      // button 2: 1, 10 and 7 on the ground, 1 in the air
      {0, kStand, 1, 5, kB2, 14},  {0, kCrouch, 10, 5, kB2, 33}, {1, kStand, 7, 5, kB2, 37},
      {0, kAir, 1, 5, kB2, 30},    {0, kAir, 7, 5, kB2, 9},
      // button 3 standing: near or far in variant 0 against a 480-wide opponent, forward in variant 1
      {0, kStand, 0, 5, kB3, 10, [] { PlaceOpponent(159); }},
      {0, kStand, 0, 6, kB3, 17, [] { PlaceOpponent(160); }},
      {1, kStand, 0, 3, kB3, 17},  {1, kStand, 0, 5, kB3, 10, [] { PlaceOpponent(600); }},
      {1, kCrouch, 0, 3, kB3, 11},
      // button 3 commands on the ground and in the air
      {0, kStand, 1, 5, kB3, 13},  {1, kCrouch, 10, 5, kB3, 36}, {0, kStand, 8, 5, kB3, 40},
      {0, kStand, 8, 5, kB3, 17, [] { fighters[0].topSuperUsed = 1; }},
      {1, kStand, 8, 5, kB3, 10, [] { fighters[0].extraLifeBars = 1; }},
      {0, kAir, 2, 5, kB3, 35},    {0, kAir, 5, 5, kB3, 35},     {1, kAir, 1, 5, kB3, 30},
      // two presses in one frame: the later button's request stands
      {0, kStand, 0, 5, kB2 | kB4, 23},
  };
  // clang-format on
  int n = 0;
  for (const MapCase& c : cases) {
    mirraktest::SetUpMirraks();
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
    ++n;
  }
}

TEST(MirrakRequests, AThrowNeedsThePartnerButtonHeldUnderTenFrames) {
  for (int variant = 0; variant < 2; ++variant) {
    for (int framesHeld : {9, 10}) {
      mirraktest::SetUpMirraks();
      for (int i = 0; i < framesHeld; ++i) {
        SetStick(0, 5, kB1);
        Request(variant);
      }
      SetStick(0, 5, kB0 | kB1);
      EXPECT_EQ(Request(variant), framesHeld < 10 ? 18 : 0)
          << "variant " << variant << ", button 1 held " << framesHeld << " frames before button 0";
    }
  }
}

TEST(MirrakRequests, DashCommandsAreUsedUpEvenWhenTheyRequestNothing) {
  mirraktest::SetUpMirraks();
  FighterRecord& f = fighters[0];
  f.motionCommand = 3;
  EXPECT_EQ(Request(0), 20);
  f.motionCommand = 4;
  EXPECT_EQ(Request(1), 21);
  f.airborne = 1;
  f.motionCommand = 4;
  EXPECT_EQ(Request(0), kNoRequest) << "no back dash in the air";
  EXPECT_EQ(f.motionCommand, 0) << "command 4 used up in the air";
  f.motionCommand = 3;
  EXPECT_EQ(Request(1), 22);
  f.motionCommand = 3;
  EXPECT_EQ(Request(1), kNoRequest) << "one air dash per jump";
  EXPECT_EQ(f.motionCommand, 0) << "command 3 used up after the air dash";
  f.motionCommand = 1;
  Request(0);
  EXPECT_EQ(f.motionCommand, 1) << "other commands stay for a later press";
}

TEST(MirrakCommands, SequencesInTableOrderTheLastCompletedStands) {
  struct Motion {
    int facing;
    std::vector<int> digits;  // screen directions, numpad
    int expected;
  };
  // clang-format off
  const Motion cases[] = {
      {0, {5, 2, 6, 5, 6}, 3},  // other digits may come between the steps
      {0, {4, 6, 5, 6}, 0},     // the first forward came before any neutral
      {1, {5, 4, 5, 4}, 3},     {0, {5, 4, 5, 4}, 4},  {0, {2, 6}, 2},       {0, {2, 4}, 10},
      {1, {2, 6}, 10},          {0, {4, 2, 6}, 5},     {0, {6, 2, 3}, 1},    {1, {4, 2, 1}, 1},
      {0, {2, 6, 2, 6}, 7},     {0, {2, 4, 2, 6}, 8},  {1, {2, 6, 2, 4}, 8},
  };
  // clang-format on
  for (const Motion& m : cases) {
    mirraktest::SetUpMirraks();
    for (auto& row : motionProgress) {
      for (int32_t& step : row) step = 0;
    }
    fighters[0].facing = m.facing;
    for (int digit : m.digits) {
      SetStick(0, digit, 0);
      MirrakReadMotionCommands(0);
    }
    EXPECT_EQ(fighters[0].motionCommand, m.expected)
        << "facing " << m.facing << ", " << m.digits.size() << " steps";
  }
}

TEST(MirrakCommands, CommandOneCountsOnItsThirdStepAndAgainOnTheFourth) {
  mirraktest::SetUpMirraks();
  for (auto& row : motionProgress) {
    for (int32_t& step : row) step = 0;
  }
  FighterRecord& f = fighters[0];
  for (int digit : {6, 2, 3}) {
    SetStick(0, digit, 0);
    MirrakReadMotionCommands(0);
  }
  EXPECT_EQ(f.motionCommand, 1);
  f.motionCommand = 0;
  SetStick(0, 6, 0);
  MirrakReadMotionCommands(0);
  EXPECT_EQ(f.motionCommand, 1) << "the optional forward gives it again";
  EXPECT_EQ(motionProgress[0][0], 0) << "and starts the sequence over";
}

// ---------------------------------------------------------------------------------------------------------
// Starts.
// ---------------------------------------------------------------------------------------------------------

// Player one in `move` (with its table rank of the variant) past its cancel frame and after contact, with
// a parry window open and `queued` as the only request.
void InMoveWithQueued(int variant, int move, float rank, int queued) {
  mirraktest::SetUpMirraks();
  FighterRecord& f = fighters[0];
  f.controlVariant = variant;
  f.moveNumber = move;
  f.moveFrame = move == 0 && rank == 0 ? 0 : 20;
  f.cancelRank = rank;
  f.attackArmed = 0;
  f.parryWindow = 1;
  f.powerGauge = 150;
  moveRequestQueue[0][3] = queued;
}

TEST(MirrakStarts, EachVariantsRankRuleDecidesAndSaysWhatTheStartClears) {
  struct Case {
    int variant;
    int move;
    float rank;
    int queued;
    bool starts;
    bool parryWindowShut;  // the strict branches shut the parry window
    bool damageCut;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, 0.0f, 0, true, false, false},    // from rest
      {0, 0, 1.0f, 0, true, false, false},    // the chain band lets an equal rank start
      {0, 7, 3.0f, 7, false, false, false},   // the same move again outside the band
      {0, 7, 3.0f, 25, true, false, false},   // an equal rank of another move up to 3.9
      {0, 13, 5.0f, 17, false, false, false}, // above 3.9 only a higher rank
      {0, 10, 4.0f, 13, true, true, false},
      {0, 13, 5.0f, 37, false, false, false}, // 5.0 after 5.0
      {1, 0, 1.0f, 7, false, false, false},   // in the band: the same rank or 4.5 and more
      {1, 0, 1.0f, 13, true, false, false},
      {1, 0, 1.0f, 4, true, false, false},
      {1, 7, 4.0f, 13, true, true, false},
      {1, 13, 5.0f, 37, true, true, true},    // out of a special: less damage
      {1, 13, 5.0f, 30, false, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    InMoveWithQueued(c.variant, c.move, c.rank, c.queued);
    Request(c.variant);
    const FighterRecord& f = fighters[0];
    const std::string what = "variant " + std::to_string(c.variant) + ", in " + std::to_string(c.move) +
                             " at rank " + std::to_string(c.rank) + ", queued " + std::to_string(c.queued);
    EXPECT_EQ(f.moveNumber == c.queued && f.moveFrame == 1, c.starts) << what;
    if (!c.starts) {
      EXPECT_EQ(moveRequestQueue[0][3], c.queued) << what << ": the refused request stays queued";
      continue;
    }
    EXPECT_EQ(f.parryWindow, c.parryWindowShut ? 0 : 1) << what;
    EXPECT_EQ(f.cancelDamageCut, c.damageCut ? 1 : 0) << what;
    EXPECT_EQ(f.forwardTapTimer, kTapTimerLock) << what;
  }
}

TEST(MirrakStarts, TheThrowScanPassesOverAnOlderRequestTheCancelScanDoesNot) {
  for (int variant = 0; variant < 2; ++variant) {
    // The older request, the top super, is refused for want of gauge and blocks the cancel scan.
    InMoveWithQueued(variant, 0, 0.0f, 40);
    fighters[0].powerGauge = 0;
    moveRequestQueue[0][1] = 18;
    Request(variant);
    EXPECT_EQ(fighters[0].moveNumber, 18) << "variant " << variant << ": from rest the throw scan takes 18";
    EXPECT_EQ(moveRequestQueue[0][3], 40);

    // From move frame 4 on only the cancel scan looks, and the older request keeps the throw waiting.
    InMoveWithQueued(variant, 0, 1.0f, 40);
    fighters[0].powerGauge = 0;
    fighters[0].moveFrame = 12;
    moveRequestQueue[0][1] = 18;
    Request(variant);
    EXPECT_EQ(fighters[0].moveNumber, 0) << "variant " << variant;
    EXPECT_EQ(moveRequestQueue[0][1], 18) << "variant " << variant;
  }
}

TEST(MirrakStarts, TheGuardCancelSpendsABarOnMove14InVariant0Only) {
  struct Case {
    int variant;
    float gauge;
    bool fires;
  };
  const Case cases[] = {{0, 100.0f, true}, {0, 99.5f, false}, {1, 150.0f, false}};
  for (const Case& c : cases) {
    mirraktest::SetUpMirraks();
    FighterRecord& f = fighters[0];
    f.guardState = 1;
    f.blockStun = 9;
    f.parryWindow = 1;
    f.powerGauge = c.gauge;
    moveRequestQueue[0][2] = 14;
    Request(c.variant);
    EXPECT_EQ(f.moveNumber, c.fires ? 14 : 0) << "variant " << c.variant << ", gauge " << c.gauge;
    if (!c.fires) {
      EXPECT_EQ(f.powerGauge, c.gauge) << "variant " << c.variant << ", gauge " << c.gauge;
      continue;
    }
    EXPECT_FLOAT_EQ(f.powerGauge, 5.0f) << "100 - 100 for the bar + 5 that move 14 gives";
    EXPECT_EQ(globalFreeze, 18);
    EXPECT_EQ(f.blockStun, 0);
    EXPECT_EQ(f.guardState, 1) << "the battle ends the guard";
    EXPECT_EQ(f.parryWindow, 0);
    EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].age, 1);
    EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].x, 100 + 240);
  }
}

TEST(MirrakRequests, OnlyAMirrakOfTheHandlersVariantIsServed) {
  mirraktest::SetUpMirraks();
  SetStick(0, 5, kB0);
  fighters[0].controlVariant = 1;
  moveRequestQueue[0][0] = kNoRequest;
  MirrakRequestMoveVariant0(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  fighters[0].characterId = kCharacterPellow;
  MirrakRequestMoveVariant1(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  EXPECT_EQ(buttonHeld[0][0], 0) << "no latch touched for another fighter";
}

}  // namespace
