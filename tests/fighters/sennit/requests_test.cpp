// Sennit's move requests: the button map of both control variants with its throws, chains and commands,
// and the start rules where sennit differs (the no-repeat rank rule, the throw's rank, the guard cancel).
#include <gtest/gtest.h>

#include <functional>

#include "common/numeric.h"
#include "tests/fighters/sennit/sennit_fixture.h"

namespace {

using namespace sennittest;

// Each stance sets one flag on the record in the loop below; kAir also lifts the fighter 200 off
// the floor, so the flag and its height agree.
enum Stance { kStand, kCrouch, kAir };

// One handler call from a fresh setup. variant picks the handler, command becomes motionCommand,
// digit and buttons go to the stick, currentMove is the move already running, and expected is the
// request that call must return.
struct MapCase {
  int variant;
  Stance stance;
  int command;
  int digit;  // facing right: 6 forward, 4 back
  int buttons;
  int currentMove;
  int expected;
  // Null for most cases; when set it runs after the stick is set, so it can move the opponent or
  // turn the fighter round over the fixture's placement.
  std::function<void()> extra = nullptr;
};

// The centres of the two fighters this far apart.
void PlaceOpponent(float centresApart) { fighters[1].posX = fighters[0].posX + centresApart; }

TEST(SennitRequests, ButtonsCommandsAndStatesGiveTheirMoves) {
  // Standing button 3 in variant 0 is read from the centres' distance against the opponent's 480
  // width. At 479 apart it gives 10 and at 480 it gives 17, and -479 gives 10 as well, so an
  // opponent on either side is measured the same way.
  const MapCase cases[] = {
      // plain requests (the fighters 600 apart, more than a 480-wide opponent)
      {0, kStand, 0, 5, kB0, 0, 0},
      {0, kCrouch, 0, 5, kB0, 0, 2},
      {0, kAir, 0, 5, kB0, 0, 6},
      {0, kStand, 0, 5, kB1, 0, 4},
      {0, kCrouch, 0, 5, kB1, 0, 3},
      {1, kAir, 0, 5, kB1, 0, 5},
      {1, kStand, 0, 5, kB2, 0, 7},
      {0, kCrouch, 0, 5, kB2, 0, 8},
      {0, kAir, 0, 5, kB2, 0, 9},
      {0, kStand, 0, 5, kB3, 0, 17},
      {0, kCrouch, 0, 5, kB3, 0, 11},
      {0, kAir, 0, 5, kB3, 0, 12},
      {0, kStand, 0, 5, kB4, 0, 23},
      {1, kCrouch, 0, 5, kB4, 0, 16},
      {0, kAir, 0, 5, kB4, 0, kNoRequest},
      // standing button 3: variant 0 by the distance of the centres against the opponent's width
      {0, kStand, 0, 5, kB3, 0, 10, [] { PlaceOpponent(479); }},
      {0, kStand, 0, 5, kB3, 0, 17, [] { PlaceOpponent(480); }},
      {0, kStand, 0, 5, kB3, 0, 10, [] { PlaceOpponent(-479); }},
      // variant 1 by the stick, whatever the distance
      {1, kStand, 0, 5, kB3, 0, 10},
      {1, kStand, 0, 6, kB3, 0, 17},
      {1, kStand, 0, 4, kB3, 0, 10},
      {1, kStand, 0, 6, kB3, 0, 17, [] { PlaceOpponent(100); }},
      {1, kStand, 0, 4, kB3, 0, 17, [] { fighters[0].facing = 1; }},  // forward when facing left
      // the throw: both buttons at once, standing; back held gives 45
      {0, kStand, 0, 5, kB0 | kB1, 0, 18},
      {1, kStand, 0, 4, kB0 | kB1, 0, 45},
      {0, kStand, 0, 6, kB0 | kB1, 0, 45, [] { fighters[0].facing = 1; }},
      {0, kCrouch, 0, 5, kB0 | kB1, 0, 3},
      {0, kStand, 2, 5, kB0 | kB1, 0, 18},  // button 0's 36 is overwritten by button 1's throw
      // commands on the ground
      {0, kStand, 2, 5, kB0, 0, 36},
      {1, kCrouch, 2, 5, kB0, 0, 36},
      {0, kAir, 2, 5, kB0, 0, 6},
      {0, kStand, 10, 5, kB0, 0, 31},
      {0, kCrouch, 10, 5, kB1, 0, 30},
      {0, kStand, 10, 5, kB2, 0, 32},
      {0, kStand, 10, 5, kB3, 0, 40},
      {1, kCrouch, 2, 5, kB3, 0, 39},
      {0, kStand, 7, 5, kB3, 0, 35},
      {0, kStand, 5, 5, kB4, 0, 42},
      {1, kCrouch, 5, 5, kB4, 0, 42},
      {0, kAir, 5, 5, kB4, 0, kNoRequest},
      {0, kAir, 7, 5, kB3, 0, 12},
      // in the air command 1 and button 2
      {0, kAir, 1, 5, kB2, 0, 33},
      {0, kStand, 1, 5, kB2, 0, 7},
      // the chain 36 -> 37 -> 38 or 41
      {0, kStand, 2, 5, kB2, 36, 37},
      {0, kStand, 2, 5, kB2, 0, 7},
      {1, kStand, 0, 5, kB2, 36, 7},
      {0, kStand, 0, 5, kB3, 37, 38},
      {0, kStand, 2, 5, kB3, 37, 38},
      {0, kStand, 10, 5, kB3, 37, 40},
      {1, kStand, 0, 5, kB4, 37, 41},
      {0, kCrouch, 5, 5, kB4, 37, 42},
      {0, kAir, 0, 5, kB4, 37, kNoRequest},
      // two presses in one frame: the higher button's request stands
      {0, kStand, 0, 5, kB2 | kB4, 0, 23},
  };
  // Counts the cases so a failure names its row, because the range-for has no index of its own.
  int n = 0;
  for (const MapCase& c : cases) {
    // Each case starts from a fresh setup, so no held-button count or latch from an earlier case
    // can hold back this case's press.
    SetUpSennits();
    FighterRecord& f = fighters[0];
    f.airborne = c.stance == kAir;
    f.crouching = c.stance == kCrouch;
    if (f.airborne) f.posY -= 200;
    f.motionCommand = c.command;
    f.moveNumber = c.currentMove;
    // Digit 5 is the neutral stick, and the buttons are the bits pressed in this frame.
    SetStick(0, c.digit, c.buttons);
    if (c.extra) c.extra();
    EXPECT_EQ(Request(c.variant), c.expected)
        << "case " << n << ": variant " << c.variant << ", stance " << c.stance << ", command " << c.command
        << ", buttons " << c.buttons << ", in move " << c.currentMove;
    // The command is read but left in place, so the same motion can still serve another button.
    EXPECT_EQ(f.motionCommand, c.command) << "case " << n << ": the handlers never clear the command";
    ++n;
  }
}

TEST(SennitRequests, TheThrowNeedsThePartnerHeldUnderTenFramesInBothVariants) {
  struct Throw {
    int variant;
    int framesHeld;  // handler calls with only button 1 held before button 0 is pressed
    int expected;
  };
  // Nine held calls plus the pressing call bring button 1's count to 10, and the throw 18 comes.
  // One more held frame brings it to 11, and only button 0's standing move 0 is asked for.
  const Throw cases[] = {{0, 9, 18}, {0, 10, 0}, {1, 9, 18}, {1, 10, 0}};
  for (const Throw& c : cases) {
    SetUpSennits();
    // These calls only build up the hold, so their requests are dropped.
    for (int i = 0; i < c.framesHeld; ++i) {
      SetStick(0, 5, kB1);
      Request(c.variant);
    }
    SetStick(0, 5, kB0 | kB1);
    EXPECT_EQ(Request(c.variant), c.expected)
        << "variant " << c.variant << ", button 1 held " << c.framesHeld;
    EXPECT_EQ(buttonHeld[0][1], c.framesHeld + 1) << "buttons 0 and 1 count their frames in both variants";
  }
}

// A held button must be released before it asks again, and the dash commands 3 and 4 ask for
// nothing.
TEST(SennitRequests, AHeldButtonAsksOnceAndNoDashCommandAsksForAnything) {
  SetUpSennits();
  SetStick(0, 5, kB2);
  EXPECT_EQ(Request(0), 7);
  // The button is unchanged since the last call, so the latch keeps it from asking a second time.
  EXPECT_EQ(Request(0), kNoRequest) << "held through the next frame";
  SetStick(0, 5, 0);
  // A call with no buttons clears the latch, so the next press counts as new.
  Request(0);
  SetStick(0, 5, kB2);
  EXPECT_EQ(Request(0), 7) << "released and pressed again";

  for (int command : {3, 4}) {
    SetUpSennits();
    fighters[0].motionCommand = command;
    EXPECT_EQ(Request(1), kNoRequest);
    // The dash command is also left in place.
    EXPECT_EQ(fighters[0].motionCommand, command);
  }
}

TEST(SennitRequests, OnlyASennitOfTheHandlersVariantIsServed) {
  SetUpSennits();
  SetStick(0, 5, kB0);
  // The record says variant 1, but the variant 0 handler is called.
  fighters[0].controlVariant = 1;
  SennitRequestMoveVariant0(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  // controlVariant is still 1 and the variant 1 handler is called, so only the character is wrong
  // here.
  fighters[0].characterId = kCharacterPellow;
  SennitRequestMoveVariant1(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  // Neither handler touched the button count or the tap timer.
  EXPECT_EQ(buttonHeld[0][0], 0) << "no latch touched for another fighter";
  EXPECT_EQ(fighters[0].forwardTapTimer, 0);
}

// Forward with no buttons sets forwardTapTimer to 1 only in variant 1, and variant 0 leaves it at
// 0. That is why the expected value is the variant number itself.
TEST(SennitRequests, Variant1EndsWithTheDirectionTaps) {
  for (int variant = 0; variant < 2; ++variant) {
    SetUpSennits();
    SetStick(0, 6, 0);
    Request(variant);
    EXPECT_EQ(fighters[0].forwardTapTimer, variant) << "variant " << variant;
  }
}

// ---------------------------------------------------------------------------------------------------------
// Starts.
// ---------------------------------------------------------------------------------------------------------

// The rank of a move in the variant's start table.
float RankOf(int variant, int move) {
  // Looks the move up in the start table of the variant and takes its cancel rank. Every move
  // these tests pass is assumed to have an entry.
  return FindMoveStart(variant == 0 ? std::span<const MoveStart>(kSennitStartsVariant0)
                                    : std::span<const MoveStart>(kSennitStartsVariant1),
                       move)
      .cancelRank;
}

TEST(SennitStarts, TheRankRulesOfBothVariants) {
  struct StartCase {
    int variant;
    int currentMove;  // -1: at rest
    int queued;
    bool starts;
    bool closesParryWindow;
  };
  // The closesParryWindow column shows that a start shuts the window only for some moves. Most
  // cases from rest or inside 0 leave it open.
  const StartCase cases[] = {
      {0, -1, 0, true, false}, {1, -1, 0, true, true},   // from rest: the same move is no bar
      {0, 5, 5, false, false}, {0, 5, 6, false, false},  // in 5 (2.5): not itself, not lower
      {0, 5, 7, true, false},  {0, 0, 0, true, false},  {1, 0, 0, true, false},  // in 0 after contact: the
                                                                                 // band
      {0, 0, 7, true, false},  {1, 0, 7, false, false}, {1, 0, 17, true, false},   {0, 36, 37, true, true},
      {1, 36, 37, true, true},  // above 3.9: strictly higher only
      {0, 37, 38, true, true}, {0, 37, 41, true, true}, {0, 37, 39, false, false}, {0, 10, 11, false, false},
      {0, 10, 16, true, true},
  };
  for (const StartCase& c : cases) {
    SetUpSennits();
    FighterRecord& f = fighters[0];
    // At rest the record keeps the fixture's move 0 and rank. Otherwise the running move sits at
    // frame 12 with its own table rank, so only the rank rule decides.
    if (c.currentMove >= 0) {
      f.moveNumber = c.currentMove;
      f.moveFrame = 12;
      f.cancelRank = RankOf(c.variant, c.currentMove);
    }
    // The window is opened before the call, so a start that closes it shows up as 0.
    f.parryWindow = 1;
    // The request goes in slot 1, one frame old, because slot 0 is the one player control writes.
    moveRequestQueue[0][1] = c.queued;
    Request(c.variant);
    // When nothing starts, the move number must stay as it was; from rest that is 0.
    const int before = c.currentMove >= 0 ? c.currentMove : 0;
    EXPECT_EQ(f.moveNumber, c.starts ? c.queued : before)
        << "variant " << c.variant << ", in " << c.currentMove << ", queued " << c.queued;
    if (!c.starts) continue;
    // Every start puts the move at frame 1 with its own table rank and locks both tap timers.
    EXPECT_EQ(f.moveFrame, 1);
    EXPECT_FLOAT_EQ(f.cancelRank, RankOf(c.variant, c.queued));
    EXPECT_EQ(f.parryWindow, c.closesParryWindow ? 0 : 1)
        << "variant " << c.variant << ", in " << c.currentMove << ", queued " << c.queued;
    EXPECT_EQ(f.forwardTapTimer, kTapTimerLock);
    EXPECT_EQ(f.downTapTimer, kTapTimerLock);
  }
}

// One control frame: the handler, then the queue moves up one slot.
void ControlFrame(int variant) {
  Request(variant);
  for (int slot = kMoveQueueLength - 1; slot >= 1; --slot) {
    moveRequestQueue[0][slot] = moveRequestQueue[0][slot - 1];
  }
}

TEST(SennitStarts, ASuperTheGaugeDoesNotCoverBlocksYoungerRequestsFor19Frames) {
  SetUpSennits();
  FighterRecord& f = fighters[0];
  // 80 is under the 100 that the variant 0 super costs below.
  f.powerGauge = 80;
  moveRequestQueue[0][1] = kSennitSuper;
  int startedAt = 0;
  for (int frame = 1; frame <= 25 && startedAt == 0; ++frame) {
    ControlFrame(0);
    // Setup leaves moveFrame at 0, so the first frame it becomes nonzero marks the first start.
    if (f.moveFrame != 0) startedAt = frame;
    // Written after the first shift, so the jab sits one slot behind the super.
    if (frame == 1) moveRequestQueue[0][1] = 0;  // a jab asked for one frame later
  }
  EXPECT_EQ(startedAt, 20) << "the super holds slots 1 to 19, then the jab behind it starts";
  // The move that finally starts is the jab, and the gauge shows the super never took its cost.
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_FLOAT_EQ(f.powerGauge, 80);

  for (int variant = 0; variant < 2; ++variant) {
    SetUpSennits();
    // Each variant gets exactly the super's cost, which leaves the gauge at 0 once the super
    // starts.
    f.powerGauge = variant == 0 ? 100 : 150;
    moveRequestQueue[0][1] = kSennitSuper;
    Request(variant);
    EXPECT_EQ(f.moveNumber, kSennitSuper) << "variant " << variant;
    EXPECT_FLOAT_EQ(f.powerGauge, 0) << "one bar in variant 0, one and a half in variant 1";
  }
}

TEST(SennitStarts, TheGuardCancelStartsMove44AtRank5WithTheWholeBar) {
  struct Cancel {
    int variant;
    float gauge;
    bool fires;
  };
  // Variant 0 fires from 100, and 160 leaves 60. At 99 it does not fire. Variant 1 does not fire
  // even with 150.
  const Cancel cases[] = {{0, 100, true}, {0, 99, false}, {0, 160, true}, {1, 150, false}};
  for (const Cancel& c : cases) {
    SetUpSennits();
    FighterRecord& f = fighters[0];
    // The fighter is guarding, in block stun, with the parry window open: all states a successful
    // cancel clears.
    f.guardState = 1;
    f.blockStun = 10;
    f.parryWindow = 1;
    f.powerGauge = c.gauge;
    moveRequestQueue[0][1] = kSennitGuardCancelRequest;
    Request(c.variant);
    int sparks = 0;
    // A spark counts as live while its age is above 0.
    for (const EffectEntry& e : effectPools[kPoolGuardCancelSpark]) sparks += e.age > 0;
    if (!c.fires) {
      EXPECT_EQ(f.moveFrame, 0) << "variant " << c.variant << ", gauge " << c.gauge;
      EXPECT_FLOAT_EQ(f.powerGauge, c.gauge);
      EXPECT_EQ(globalFreeze, 0);
      EXPECT_EQ(sparks, 0);
      continue;
    }
    EXPECT_EQ(f.moveNumber, kSennitGuardCancelMove);
    EXPECT_EQ(f.moveFrame, 1);
    EXPECT_FLOAT_EQ(f.cancelRank, 5.0f) << "the rank of 39";
    EXPECT_FLOAT_EQ(f.powerGauge, c.gauge - 100);
    EXPECT_EQ(f.gaugeGainOnHit, 0);
    EXPECT_EQ(f.gaugeGivenOnHit, 0);
    EXPECT_EQ(f.blockStun, 0);
    EXPECT_EQ(f.parryWindow, 0);
    EXPECT_EQ(globalFreeze, kGuardCancelFreeze);
    EXPECT_EQ(sparks, 1);
    // The spark sits at the row fighter's left x plus kCentre, and at the truncated height of the
    // body's middle.
    EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].x, testsupport::kRowFighterLeftX + kCentre);
    EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].y, TruncateToInt(f.posY + kHeight / 2));
    // A successful cancel takes its request out of slot 1.
    EXPECT_EQ(moveRequestQueue[0][1], kNoRequest);
  }
}

TEST(SennitStarts, AThrowStartsAtRank5PassingOlderRequestsAndClosesTheParryWindow) {
  for (int variant = 0; variant < 2; ++variant) {
    SetUpSennits();
    FighterRecord& f = fighters[0];
    // 2 rather than 1, so ending at 0 shows the window was closed and not just counted down.
    f.parryWindow = 2;
    moveRequestQueue[0][3] = 17;  // older, but the throw pass looks only at throws
    moveRequestQueue[0][1] = kSennitBackThrow;
    Request(variant);
    EXPECT_EQ(f.moveNumber, kSennitBackThrow) << "variant " << variant;
    EXPECT_FLOAT_EQ(f.cancelRank, kSennitThrowStartRank);
    EXPECT_EQ(f.parryWindow, 0);
    EXPECT_EQ(moveRequestQueue[0][3], 17) << "the passed request stays";

    // In the move's first frames a throw does not replace it once a rank is held.
    f.moveFrame = 2;
    // The back throw holds its rank at frame 2, so the forward throw queued now must not replace
    // it.
    moveRequestQueue[0][1] = kSennitForwardThrow;
    Request(variant);
    EXPECT_EQ(f.moveNumber, kSennitBackThrow);
  }
}

}  // namespace
