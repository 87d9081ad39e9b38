// Mallek's stick commands and move requests: the button map with its command moves and the 30-31-32 chain,
// the dash commands and the one air dash per jump, flag latches, and the three-band rank rule with the
// gates a queued move waits behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fighters/mallek/mallek.h"
#include "tests/fighters/mallek/mallek_fixture.h"

namespace {

using mallektest::Request;
using mallektest::SetStick;
using testsupport::kB0;
using testsupport::kB1;
using testsupport::kB2;
using testsupport::kB3;
using testsupport::kB4;

enum Stance { kStand, kCrouch, kAir };

// SetStance assigns both flags outright, so any earlier stance is overwritten. When the fighter is
// airborne it is also raised 200 pixels (posY -= 200) so its height matches the flag; the latch
// test later lands it by hand, adding the 200 back.
void SetStance(FighterRecord& f, Stance stance) {
  f.airborne = stance == kAir;
  f.crouching = stance == kCrouch;
  if (f.airborne) f.posY -= 200;
}

// Zeroes every step counter in every row of motionProgress. A sequence case then starts with no
// partly entered stick motion, whatever the setup or an earlier case left there.
void ClearMotionProgress() {
  for (auto& row : motionProgress) {
    for (int32_t& step : row) step = 0;
  }
}

// Each case rebuilds the players with SetUpMalleks and puts fighter 0 in a stance with a pending
// motionCommand and a running moveNumber. It then holds the stick at neutral (5) with the case's
// buttons and checks both the request and the motionCommand left afterwards.
TEST(MallekRequests, ButtonsCommandsAndStatesGiveTheirMoves) {
  struct Case {
    Stance stance;
    int command;
    int buttons;
    int expected;
    int commandAfter;
    // Cases with only five values leave this at 0, so they run with move 0 in progress.
    int running = 0;  // moveNumber
  };
  // clang-format off
  const Case cases[] = {
      // plain requests
      {kStand, 0, kB0, 0, 0},   {kCrouch, 0, kB0, 2, 0},  {kAir, 0, kB0, 6, 0},
      {kStand, 0, kB1, 4, 0},   {kCrouch, 0, kB1, 3, 0},  {kAir, 0, kB1, 5, 0},
      {kStand, 0, kB2, 7, 0},   {kCrouch, 0, kB2, 8, 0},  {kAir, 0, kB2, 9, 0},
      {kStand, 0, kB3, 10, 0},  {kCrouch, 0, kB3, 11, 0}, {kAir, 0, kB3, 12, 0},
      {kStand, 0, kB4, 34, 0},  {kCrouch, 0, kB4, 35, 0}, {kAir, 0, kB4, kNoRequest, 0},
      // the highest button wins: 0 with 4 gives only 34 or 35
      {kStand, 0, kB0 | kB4, 34, 0}, {kCrouch, 0, kB0 | kB4, 35, 0},
      // commands on the ground, left current for the next press
      {kStand, 1, kB1, 36, 1},  {kCrouch, 1, kB1, 36, 1},
      {kStand, 2, kB2, 30, 2},  {kCrouch, 2, kB2, 30, 2},
      {kStand, 6, kB3, 33, 6},  {kCrouch, 2, kB3, 38, 2},
      // the chain: 31 during 30, 32 during 31, and 30 again during 32
      {kStand, 2, kB2, 31, 2, 30}, {kCrouch, 2, kB2, 32, 2, 31}, {kStand, 2, kB2, 30, 2, 32},
      // commands the handler ignores, and every command in the air
      {kStand, 7, kB2, 7, 7},   {kStand, 7, kB3, 10, 7},  {kCrouch, 10, kB2, 8, 10},
      {kAir, 1, kB1, 5, 1},     {kAir, 2, kB2, 9, 2},     {kAir, 6, kB3, 12, 6},
      // the dashes need no button and use their command up; a press in the same frame wins
      {kStand, 3, 0, 20, 0},    {kCrouch, 4, 0, 21, 0},   {kAir, 3, 0, 22, 0},
      {kAir, 4, 0, kNoRequest, 0},                        {kStand, 3, kB0, 0, 0},
  };
  // clang-format on
  int n = 0;
  // n is only the case index printed on failure, so one table of over thirty cases stays
  // traceable.
  for (const Case& c : cases) {
    mallektest::SetUpMalleks();
    FighterRecord& f = fighters[0];
    SetStance(f, c.stance);
    f.motionCommand = c.command;
    f.moveNumber = c.running;
    SetStick(0, 5, c.buttons);
    EXPECT_EQ(Request(), c.expected) << "case " << n << ": stance " << c.stance << ", command " << c.command
                                     << ", buttons " << c.buttons << ", running " << c.running;
    // commandAfter shows whether the request used the command up. Ground command moves leave it in
    // place. The dashes (3 and 4) reset it to 0 even when another move wins, as in {kStand, 3,
    // kB0} giving 0 with the command cleared.
    EXPECT_EQ(f.motionCommand, c.commandAfter) << "case " << n;
    ++n;
  }
}

// An air dash marks airDashUsed on the request itself. A second command 3 in the same jump yields
// kNoRequest but still clears motionCommand, so a refused air dash does not linger for later
// frames.
TEST(MallekRequests, OneAirDashPerJump) {
  mallektest::SetUpMalleks();
  FighterRecord& f = fighters[0];
  SetStance(f, kAir);
  f.motionCommand = 3;
  EXPECT_EQ(Request(), 22);
  EXPECT_EQ(f.airDashUsed, 1) << "used on the request, whether or not it starts";
  // The command is set again because the first request reset it to 0.
  f.motionCommand = 3;
  EXPECT_EQ(Request(), kNoRequest) << "the second air dash of the jump";
  EXPECT_EQ(f.motionCommand, 0) << "the command is used up all the same";
}

// buttonHeld[player][button] holds 1 while a button stays down, not a growing count. Button 4
// latches even in the air, where it requests nothing. A latch held through the landing stops a 34,
// and only a frame with no buttons lets the next press count as new.
TEST(MallekRequests, LatchesAreFlagsAndButton4InTheAirStillSetsItsLatch) {
  mallektest::SetUpMalleks();
  FighterRecord& f = fighters[0];
  SetStance(f, kAir);
  SetStick(0, 5, kB4 | kB1);
  Request();
  EXPECT_EQ(buttonHeld[0][4], 1);
  EXPECT_EQ(buttonHeld[0][1], 1) << "button 1 keeps a flag, not a count";
  Request();
  EXPECT_EQ(buttonHeld[0][1], 1);
  // Landing by hand: clear the flag and undo the 200 that SetStance subtracted.
  f.airborne = 0;
  f.posY += 200;
  EXPECT_EQ(Request(), kNoRequest) << "held through the landing: no 34";
  // This neutral frame with no buttons clears the latches; without it the press on the next frame
  // would still count as held.
  SetStick(0, 5, 0);
  Request();
  SetStick(0, 5, kB4);
  EXPECT_EQ(Request(), 34) << "a new press after the release";
}

// Each digit is one frame of stick fed to MallekReadMotionCommands. The after values give
// motionCommand once that frame is read. With facing 1, digits 4 and 6 swap roles, so {2, 4}
// facing left completes the same command 2 as {2, 6} facing right. When two commands complete on
// one frame, the later one in the table stands: 2,6,2,6 completes 2 and 7 and reports 7.
TEST(MallekCommands, SequencesInTableOrderTheLastCompletedStands) {
  struct Motion {
    int facing;
    std::vector<int> digits;  // screen directions, numpad
    std::vector<int> after;   // motionCommand after each digit
  };
  // clang-format off
  const Motion cases[] = {
      {0, {2, 6}, {0, 2}},                 {1, {2, 4}, {0, 2}},  // mirrored facing left
      {0, {2, 4}, {0, 10}},
      {0, {6, 2, 4}, {0, 0, 6}},           {1, {4, 2, 6}, {0, 0, 6}},
      {0, {6, 2, 3, 6}, {0, 0, 1, 1}},     {1, {4, 2, 1, 4}, {0, 0, 1, 1}},  // command 1 from its third step
      {0, {2, 6, 2, 6}, {0, 2, 2, 7}},     // 2 completes again with 7: the later in the table stands
      {0, {2, 4, 2, 6}, {0, 10, 10, 8}},
      {0, {2, 4, 2, 4}, {0, 10, 10, 11}},
      {0, {5, 6, 5, 6}, {0, 0, 0, 3}},     {1, {5, 4, 5, 4}, {0, 0, 0, 3}},
      {0, {5, 4, 5, 4}, {0, 0, 0, 4}},
  };
  // clang-format on
  for (const Motion& m : cases) {
    mallektest::SetUpMalleks();
    // Cleared after setup, so no partial progress from the previous case can complete a command
    // early.
    ClearMotionProgress();
    fighters[0].facing = m.facing;
    for (size_t i = 0; i < m.digits.size(); ++i) {
      // No buttons: only the direction reaches the motion reader.
      SetStick(0, m.digits[i], 0);
      MallekReadMotionCommands(0);
      EXPECT_EQ(fighters[0].motionCommand, m.after[i]) << "facing " << m.facing << ", digit " << i;
    }
  }
}

// Command 2 completes on the frame of 6 after 2, and that frame is counted as frame 1 of holding
// forward. Button 2 on frame 10 of the hold is still served as 30. On frame 11 it falls back to
// the plain standing button-2 move, 7.
TEST(MallekCommands, Command2ServesAPressOnTheTenthFrameOfAHeldForwardNotTheEleventh) {
  for (int pressFrame : {10, 11}) {
    mallektest::SetUpMalleks();
    ClearMotionProgress();
    SetStick(0, 2, 0);
    MallekReadMotionCommands(0);
    // The Request after the down frame lets the request code see that frame, as it does on every
    // frame of the hold loop below.
    Request();
    int requested = kNoRequest;
    // The completion frame counts as the first frame of the hold.
    for (int frame = 1; frame <= pressFrame; ++frame) {
      SetStick(0, 6, frame == pressFrame ? kB2 : 0);
      MallekReadMotionCommands(0);
      requested = Request();
    }
    EXPECT_EQ(requested, pressFrame == 10 ? 30 : 7) << "button 2 on frame " << pressFrame << " of the hold";
  }
}

// ---------------------------------------------------------------------------------------------------------
// Starts.
// ---------------------------------------------------------------------------------------------------------

TEST(MallekStarts, TheThreeBandRankRuleFromTheRunningMove) {
  // running -1 leaves the move fields as SetUpMalleks set them, so the case starts from rest. In
  // the table, rank 1.0 chains into anything including itself. Ranks 2.3 to 3.5 refuse the running
  // move again (6 into 6, 8 into 8), and 5 at 2.5 also refuses 6. At 4.0 the 10 to 12 group
  // refuses each other but takes 30 and 36. The 30-31-32 chain only steps forward, and the dash at
  // 0.5 refuses 38 and 20 but takes 0 and 21.
  struct Case {
    int running;  // -1: at rest
    float rank;
    int queued;
    bool starts;
  };
  // clang-format off
  const Case cases[] = {
      {-1, 0.0f, 38, true},  {-1, 0.0f, 0, true},                           // from rest anything
      {0, 1.0f, 0, true},    {0, 1.0f, 4, true},   {3, 1.0f, 2, true},      // 1.0 chains into itself
      {6, 2.3f, 6, false},   {5, 2.5f, 6, false},  {5, 2.5f, 5, false},     // 2.3-3.5: not themselves
      {8, 3.5f, 8, false},   {7, 3.0f, 9, true},   {7, 3.0f, 8, true},
      {10, 4.0f, 11, false}, {12, 4.0f, 10, false}, {10, 4.0f, 30, true}, {11, 4.0f, 36, true},
      {30, 5.0f, 31, true},  {31, 5.1f, 32, true},  {30, 5.0f, 33, false}, {32, 5.2f, 30, false},
      {20, 0.5f, 38, false}, {20, 0.5f, 20, false}, {20, 0.5f, 0, true},   {20, 0.5f, 21, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    mallektest::SetUpMalleks();
    FighterRecord& f = fighters[0];
    if (c.running >= 0) {
      f.moveNumber = c.running;
      // Frame 20 puts the running move past its start, so a start shows as moveFrame dropping to
      // 1.
      f.moveFrame = 20;
    }
    f.cancelRank = c.rank;
    // Disarmed so the armed gate, tested below, does not hold the queue.
    f.attackArmed = 0;
    // Slot 3 holds the only request. A start clears it to kNoRequest; a refusal leaves it waiting.
    moveRequestQueue[0][3] = c.queued;
    Request();
    const std::string what = "in " + std::to_string(c.running) + " at rank " + std::to_string(c.rank) +
                             ", queued " + std::to_string(c.queued);
    EXPECT_EQ(f.moveFrame == 1 && f.moveNumber == c.queued, c.starts) << what;
    EXPECT_EQ(moveRequestQueue[0][3], c.starts ? kNoRequest : c.queued) << what;
  }
}

// From rest, the request in slot 19 starts ahead of the 0 in slot 2, so a higher slot is the older
// one. Slot 2 keeps its 0 after the call, so only one move started. Move 30 arms the attack, sets
// rank 5.0, raises powerGauge from 40 to 45, writes its gauge and tap-timer values, and leaves
// parryWindow at 1.
TEST(MallekStarts, AStartTakesItsValuesAndTheGatesHoldTheQueue) {
  mallektest::SetUpMalleks();
  FighterRecord& f = fighters[0];
  f.powerGauge = 40;
  f.parryWindow = 1;
  moveRequestQueue[0][19] = 30;
  moveRequestQueue[0][2] = 0;
  Request();
  EXPECT_EQ(f.moveNumber, 30) << "the oldest request first";
  EXPECT_EQ(f.moveFrame, 1);
  EXPECT_EQ(f.attackArmed, 1);
  EXPECT_FLOAT_EQ(f.cancelRank, 5.0f);
  EXPECT_FLOAT_EQ(f.powerGauge, 45.0f) << "no cost, a gain of 5";
  EXPECT_EQ(f.gaugeGainOnHit, 4);
  EXPECT_EQ(f.gaugeGivenOnHit, 4);
  EXPECT_EQ(f.gaugeGivenOnGuard, 3);
  EXPECT_EQ(f.forwardTapTimer, 24);
  EXPECT_EQ(f.downTapTimer, 24);
  EXPECT_EQ(f.parryWindow, 1) << "no start closes the parry window";
  EXPECT_EQ(moveRequestQueue[0][2], 0);

  // A gate is a label and a setter that adds one blocking condition to a fighter in move 0 at rank
  // 1.0. The rank table lets 4 start from there, so only the gate can explain a held queue.
  struct Gate {
    const char* what;
    std::function<void(FighterRecord&)> set;
  };
  const Gate gates[] = {
      {"armed", [](FighterRecord& g) { g.attackArmed = 1; }},
      {"at its cancel frame", [](FighterRecord& g) { g.cancelFrame = 20; }},
      {"guarding", [](FighterRecord& g) { g.guardState = 1; }},
      {"invulnerable", [](FighterRecord& g) { g.invulnerableTimer = 2; }},
      {"in a parry pose", [](FighterRecord& g) { g.parryHoldTimer = 1; }},
      {"knocked down", [](FighterRecord& g) { g.knockdownTimer = 3; }},
  };
  for (const Gate& g : gates) {
    mallektest::SetUpMalleks();
    FighterRecord& h = fighters[0];
    h.moveNumber = 0;
    h.moveFrame = 20;
    h.cancelRank = 1.0f;
    g.set(h);
    // Slot 5 (4, older) and slot 4 (30) are both queued. Each gate must leave moveFrame at 20 and
    // the older slot untouched.
    moveRequestQueue[0][5] = 4;
    moveRequestQueue[0][4] = 30;
    Request();
    EXPECT_EQ(h.moveFrame, 20) << g.what;
    EXPECT_EQ(moveRequestQueue[0][5], 4) << g.what << ": the request waits";
  }

  // With two requests waiting the older blocks the newer, even one that could start.
  mallektest::SetUpMalleks();
  // In move 10 at rank 4.0, the 11 in slot 8 is refused, as 10 into 11 is in the rank table. Being
  // older, it blocks the 30 in slot 3, which that table would let start from 10 at this rank.
  FighterRecord& g = fighters[0];
  g.moveNumber = 10;
  g.moveFrame = 20;
  g.cancelRank = 4.0f;
  moveRequestQueue[0][8] = 11;
  moveRequestQueue[0][3] = 30;
  Request();
  EXPECT_EQ(g.moveNumber, 10);
}

// A player with controlVariant 1 writes nothing to the queue or the latches, and the roles table
// has no request function for variant 1. A fighter whose characterId is kCharacterMirrak gets no
// request and no latch from either call.
TEST(MallekRequests, OnlyAMallekInControlVariant0IsServed) {
  mallektest::SetUpMalleks();
  SetStick(0, 5, kB0);
  fighters[0].controlVariant = 1;
  // Slot 0 is seeded with kNoRequest so that any write by the request call would show.
  moveRequestQueue[0][0] = kNoRequest;
  MallekRequestMoveVariant0(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  EXPECT_EQ(buttonHeld[0][0], 0) << "a variant-1 pair player neither requests nor latches";
  EXPECT_EQ(kMallekRoles.requestMove[1], nullptr);
  fighters[0].controlVariant = 0;
  fighters[0].characterId = kCharacterMirrak;
  MallekRequestMoveVariant0(0);
  MallekReadMotionCommands(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  EXPECT_EQ(buttonHeld[0][0], 0);
}

}  // namespace
