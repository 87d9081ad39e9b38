// Pellow's move requests: the button map of both control variants, the throws, the top super, the dashes,
// and the start rules where pellow differs (the throw's rank, the guard cancel into another move).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fighters/pellow/pellow.h"
#include "tests/fighters/pellow/pellow_fixture.h"

namespace {

using testsupport::kB0;
using testsupport::kB1;
using testsupport::kB2;
using testsupport::kB3;
using testsupport::kB4;
using testsupport::SetStick;

// Runs pellow's request handler for one control variant and player, and returns the move it asked
// for. kNoRequest means no move was asked for.
int Request(int variant, int player = 0) { return testsupport::RunRequestHandler(kPellowRoles, variant, player); }

enum Stance { kStand, kCrouch, kAir };

// One request case. digit is the stick as a numpad direction, where 5 is neutral. extra runs after
// the stick is set, so it can move the opponent or change flags before the handler.
struct MapCase {
  int variant;
  Stance stance;
  int command;
  int digit;
  int buttons;
  int expected;
  std::function<void()> extra = nullptr;
};

// Both fixtures are 480 wide, so the gap between posX values equals the distance between body
// centres.
void PlaceOpponent(float centresApart) { fighters[1].posX = fighters[0].posX + centresApart; }

TEST(PellowRequests, ButtonsCommandsAndStatesGiveTheirMoves) {
  // In variant 0, standing button 2 gives 7 when the centres are under 160 apart and 13 from 160
  // on. Variant 1 keeps 7 even at 600.
  const MapCase cases[] = {
      // plain requests
      {0, kStand, 0, 5, kB0, 0},   {0, kCrouch, 0, 5, kB0, 2},  {0, kAir, 0, 5, kB0, 6},
      {0, kStand, 0, 5, kB1, 4},   {0, kCrouch, 0, 5, kB1, 3},  {0, kAir, 0, 5, kB1, 5},
      {1, kStand, 0, 5, kB2, 7},   {0, kCrouch, 0, 5, kB2, 8},  {0, kAir, 0, 5, kB2, 9},
      {0, kStand, 0, 5, kB3, 10},  {0, kCrouch, 0, 5, kB3, 11}, {0, kAir, 0, 5, kB3, 12},
      {0, kStand, 0, 5, kB4, 23},  {0, kCrouch, 0, 5, kB4, 16}, {0, kAir, 0, 5, kB4, kNoRequest},
      // standing button 2 in variant 0 by the distance of the centres, against a 480-wide opponent
      {0, kStand, 0, 5, kB2, 7, [] { PlaceOpponent(159); }},
      {0, kStand, 0, 5, kB2, 13, [] { PlaceOpponent(160); }},
      {1, kStand, 0, 5, kB2, 7, [] { PlaceOpponent(600); }},
      // command 2 with button 0: variant 1 only standing
      {0, kStand, 2, 5, kB0, 14},  {1, kStand, 2, 5, kB0, 14},
      {0, kCrouch, 2, 5, kB0, 14}, {1, kCrouch, 2, 5, kB0, 2},  {0, kAir, 2, 5, kB0, 27},
      // command 6 on the ground
      {0, kStand, 6, 5, kB0, 29},  {1, kCrouch, 6, 5, kB0, 29}, {0, kStand, 6, 5, kB1, 30},
      {0, kCrouch, 6, 5, kB1, 30}, {0, kStand, 6, 5, kB2, 31},  {0, kCrouch, 6, 5, kB2, 31},
      {0, kStand, 6, 5, kB3, 32},  {0, kCrouch, 6, 5, kB3, 11}, {0, kAir, 6, 5, kB0, 6},
      // button 3 standing: the stick forward only in variant 1, command 9 over it
      {1, kStand, 0, 6, kB3, 18},  {1, kStand, 9, 6, kB3, 17},  {0, kStand, 0, 6, kB3, 10},
      {1, kStand, 0, 4, kB3, 10},  {0, kStand, 9, 5, kB3, 17},  {1, kCrouch, 0, 6, kB3, 11},
      {1, kStand, 0, 4, kB3, 18, [] { fighters[0].facing = 1; }},  // forward when facing left
      // the top super, once per player and battle
      {0, kStand, 9, 5, kB4, 33},  {1, kCrouch, 9, 5, kB4, 33}, {0, kAir, 9, 5, kB4, kNoRequest},
      {0, kStand, 9, 5, kB4, 23, [] { fighters[0].topSuperUsed = 1; }},
      {1, kCrouch, 9, 5, kB4, 16, [] { fighters[0].topSuperUsed = 1; }},
      {0, kStand, 9, 5, kB4, 33, [] { fighters[1].topSuperUsed = 1; }},
      // two presses in one frame: the higher button's request stands
      {0, kStand, 0, 5, kB2 | kB4, 23},
  };
  // The case index in the failure message points at the table entry.
  int n = 0;
  for (const MapCase& c : cases) {
    pellowtest::SetUpPellows();
    FighterRecord& f = fighters[0];
    f.airborne = c.stance == kAir;
    f.crouching = c.stance == kCrouch;
    // Lifting the airborne fighter 200 off the floor keeps the air stance consistent with its
    // position.
    if (f.airborne) f.posY -= 200;
    f.motionCommand = c.command;
    SetStick(0, c.digit, c.buttons);
    if (c.extra) c.extra();
    EXPECT_EQ(Request(c.variant), c.expected)
        << "case " << n << ": variant " << c.variant << ", stance " << c.stance << ", command " << c.command
        << ", buttons " << c.buttons;
    ++n;
  }
}

// topSuperUsed is per fighter. The player who used the super gets 23, the plain standing button-4
// move, while the other still gets 33.
TEST(PellowRequests, TheTopSuperOfOnePlayerLeavesTheOthersFree) {
  for (int used = 0; used < kPlayerCount; ++used) {
    pellowtest::SetUpPellows();
    fighters[used].topSuperUsed = 1;
    for (int p = 0; p < kPlayerCount; ++p) {
      fighters[p].motionCommand = 9;
      SetStick(p, 5, kB4);
      EXPECT_EQ(Request(0, p), p == used ? 23 : 33) << "player " << p << ", the one who used it " << used;
    }
  }
}

TEST(PellowRequests, ThrowsNeedThePartnerHeldUnderTenFramesOnlyInVariant0) {
  struct Throw {
    int variant;
    int framesHeld;  // handler calls with only button 1 held before button 0 is pressed
    int digit;
    int expected;
  };
  // Variant 0 counts the frames button 1 is held, so 60 frames of it turns the press into plain
  // button 0 (move 0). Variant 1 only records that it is held. Stick 4 turns throw 24 into 37.
  const Throw cases[] = {
      {0, 9, 5, 24}, {0, 9, 4, 37}, {0, 60, 5, 0},  // counts: a second of button 1 is too long
      {1, 9, 5, 24}, {1, 60, 5, 24}, {1, 60, 4, 37},  // flags: held is enough
  };
  for (const Throw& c : cases) {
    pellowtest::SetUpPellows();
    for (int i = 0; i < c.framesHeld; ++i) {
      SetStick(0, c.digit, kB1);
      Request(c.variant);
    }
    SetStick(0, c.digit, kB0 | kB1);
    EXPECT_EQ(Request(c.variant), c.expected)
        << "variant " << c.variant << ", button 1 held " << c.framesHeld << " frames, stick " << c.digit;
    // Variant 0's latch counts each call, including the pressing one: 9 held frames leave 10.
    // Variant 1's latch stays 1.
    EXPECT_EQ(buttonHeld[0][1], c.variant == 0 ? c.framesHeld + 1 : 1) << "button 1's latch";
  }
}

// Commands 3 and 4 ask for dashes 20 and 21 with no button and clear the command. In the air,
// command 3 gives 22 once and sets airDashUsed, so a second air dash asks for nothing.
TEST(PellowRequests, DashCommandsAreReadBeforeTheButtonsAndCleared) {
  pellowtest::SetUpPellows();
  fighters[0].motionCommand = 3;
  EXPECT_EQ(Request(0), 20);
  fighters[0].motionCommand = 4;
  EXPECT_EQ(Request(1), 21);
  EXPECT_EQ(fighters[0].motionCommand, 0);
  fighters[0].airborne = 1;
  fighters[0].motionCommand = 3;
  EXPECT_EQ(Request(1), 22);
  EXPECT_EQ(fighters[0].airDashUsed, 1);
  fighters[0].motionCommand = 3;
  EXPECT_EQ(Request(1), kNoRequest) << "one air dash per jump";
  fighters[0].motionCommand = 2;
  Request(0);
  EXPECT_EQ(fighters[0].motionCommand, 2) << "other commands stay for a later press";
}

// A handler only serves a pellow of its own variant. Another character's record keeps its queue
// and its button latches.
TEST(PellowRequests, OnlyAPellowOfTheHandlersVariantIsServed) {
  pellowtest::SetUpPellows();
  SetStick(0, 5, kB0);
  fighters[0].controlVariant = 1;
  moveRequestQueue[0][0] = kNoRequest;
  PellowRequestMoveVariant0(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  fighters[0].characterId = kCharacterTolvar;
  PellowRequestMoveVariant1(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  EXPECT_EQ(buttonHeld[0][0], 0) << "no latch touched for another fighter";
}

TEST(PellowCommands, TheLaterCommandInTheListStands) {
  struct Motion {
    int facing;
    std::vector<int> digits;  // screen directions, numpad
    int expected;
  };
  // Digits are screen directions but commands are read against the facing: 6,2,4 gives 6 facing
  // right and 2 facing left. When two commands match, as 6,4,2,6 does, the later one in the list
  // wins (9). 6 then 2 completes nothing.
  const Motion cases[] = {
      {0, {2, 6}, 2},       {0, {2, 3, 6}, 2},       {0, {6, 4, 2, 6}, 9}, {1, {4, 6, 2, 4}, 9},
      {0, {6, 2, 4}, 6},    {1, {6, 2, 4}, 2},       {1, {4, 2, 6}, 6},    {0, {5, 6, 5, 6}, 3},
      {1, {5, 6, 5, 6}, 4}, {0, {6, 2}, 0},
  };
  for (const Motion& m : cases) {
    pellowtest::SetUpPellows();
    // Motion progress is cleared so that a partial motion from the previous case cannot finish
    // here.
    for (auto& row : motionProgress) {
      for (int32_t& step : row) step = 0;
    }
    fighters[0].facing = m.facing;
    for (int digit : m.digits) {
      SetStick(0, digit, 0);
      PellowReadMotionCommands(0);
    }
    EXPECT_EQ(fighters[0].motionCommand, m.expected) << "facing " << m.facing << ", " << m.digits.size() << " steps";
  }
}

// ---------------------------------------------------------------------------------------------------------
// Starts.
// ---------------------------------------------------------------------------------------------------------

TEST(PellowStarts, AThrowFromTheThrowPassTakesRank6AndNoQueuedMoveReplacesIt) {
  for (int variant = 0; variant < 2; ++variant) {
    pellowtest::SetUpPellows();
    FighterRecord& f = fighters[0];
    f.powerGauge = 150;
    moveRequestQueue[0][2] = 10;  // older than the throw: passed over by the throw pass
    moveRequestQueue[0][1] = 24;
    Request(variant);
    EXPECT_EQ(f.moveNumber, 24) << "variant " << variant;
    EXPECT_EQ(f.moveFrame, 1);
    // The throw takes rank 6 in both variants, above the rank a queued move would need to cancel
    // it.
    EXPECT_FLOAT_EQ(f.cancelRank, 6.0f) << "variant " << variant;

    // Even after contact and past its cancel frame, the strongest request of the tables does not start.
    f.attackArmed = 0;
    f.moveFrame = 2;
    for (int slot = 1; slot < kMoveQueueLength; ++slot) moveRequestQueue[0][slot] = kNoRequest;
    // Even a rank-6 request in variant 1 does not replace the running throw.
    moveRequestQueue[0][1] = 17;  // rank 6 in variant 1, 5 in variant 0
    Request(variant);
    EXPECT_EQ(f.moveNumber, 24) << "variant " << variant;
  }
}

TEST(PellowStarts, TheGuardCancelStartsMove36WithRow14sRankAndRow36sGains) {
  struct Cancel {
    int variant;
    float gauge;
    bool fires;
  };
  // The guard cancel fires only in variant 0 with at least 100 gauge. 120 leaves 20, 100 leaves 0,
  // and 99 starts nothing.
  const Cancel cases[] = {{0, 120, true}, {0, 100, true}, {0, 99, false}, {1, 120, false}};
  for (const Cancel& c : cases) {
    pellowtest::SetUpPellows();
    FighterRecord& f = fighters[0];
    f.guardState = 1;
    f.blockStun = 10;
    f.powerGauge = c.gauge;
    moveRequestQueue[0][1] = 14;
    Request(c.variant);
    if (!c.fires) {
      EXPECT_EQ(f.moveFrame, 0) << "variant " << c.variant << ", gauge " << c.gauge;
      EXPECT_FLOAT_EQ(f.powerGauge, c.gauge);
      EXPECT_EQ(globalFreeze, 0);
      continue;
    }
    // Queued move 14 becomes move 36. It takes rank 5 from row 14 and its gauge gains from row 36,
    // clears blockStun, freezes the battle for 18 frames, and uses up the queue slot.
    EXPECT_EQ(f.moveNumber, 36);
    EXPECT_EQ(f.moveFrame, 1);
    EXPECT_FLOAT_EQ(f.cancelRank, 5.0f);
    EXPECT_FLOAT_EQ(f.powerGauge, c.gauge - 100);
    EXPECT_EQ(f.gaugeGainOnHit, 0);
    EXPECT_EQ(f.gaugeGivenOnHit, 2);
    EXPECT_EQ(f.gaugeGivenOnGuard, 1);
    EXPECT_EQ(f.blockStun, 0);
    EXPECT_EQ(globalFreeze, 18);
    EXPECT_EQ(moveRequestQueue[0][1], kNoRequest);
  }
}

}  // namespace
