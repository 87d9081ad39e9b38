// The shared move-request machinery with a small made-up fighter: the rank rules, the parameters tolvar
// does not use (flag latches, parry-window clearing, a guard cancel that starts another move), and the
// guard cancel never leaving the gauge negative, a throw's own start rank.
#include <gtest/gtest.h>

#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "common/input.h"
#include "fighters/common/move_requests.h"

namespace {

// clang-format off
// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kStarts[] = {
  {  1,  0.0f,  1.0f,  1,           2,         3,          4 },
  {  2,  0.0f,  3.0f,  0,           0,         0,          0 },
  {  8,  0.0f,  0.5f,  0,           0,         0,          0 },  // throw
  {  9,  0.0f,  5.0f,  0,           0,         0,          0 },  // guard-cancel request
  { 10,  0.5f,  5.5f,  7,           0,         0,          0 },  // the move it starts
};
// clang-format on

int MapButton(int, int button, int) { return button == 0 ? 1 : (button == 1 ? 2 : kNoRequest); }

// The baseline rules each test copies and then alters one field at a time. Buttons 0 and 1 request
// moves 1 and 2 through MapButton, and the -1 dash entries give the fighter no dash moves. Move 8
// is the only throw, and a queued request 9 under guard starts move 10. Members not named here
// keep their defaults, which later tests switch on one by one.
MoveRequestRules Rules() {
  return {
      .starts = kStarts,
      .latch01 = ButtonLatch::kHeldFlags,
      .mapButton = MapButton,
      .forwardDash = -1,
      .airDash = -1,
      .backDash = -1,
      .throws = {8, 8},
      .throwRank = RankChainBandEqualOrHigher,
      .startRank = RankChainBandEqualOrHigher,
      .guardCancel = true,
      .guardCancelRequest = 9,
      .guardCancelMove = 10,
      .specialCancelDamageCut = false,
      .closeParryWindow = ParryWindowClose::kStrictStarts,
      .detectDirectionTaps = false,
  };
}

class MoveRequests : public ::testing::Test {
 protected:
  // gtest runs this before each test, and the looping tests call it again by hand so every case
  // starts blank: zeroed fighters with a 100 x 200 sprite, the opponent at x 300, an empty queue,
  // no held latches, an empty spark pool and no freeze.
  void SetUp() override {
    for (FighterRecord& f : fighters) {
      f = {};
      f.spriteWidth = 100;
      f.spriteHeight = 200;
      f.cancelFrame = -1;
    }
    fighters[1].posX = 300;
    ClearWholeMoveRequestQueue(0);
    for (int32_t& latch : buttonHeld[0]) latch = 0;
    inputStates[0] = {};
    for (EffectEntry& e : effectPools[kPoolGuardCancelSpark]) e = {};
    globalFreeze = 0;
  }
};

// Each rule is called directly with the fighter's rank and the requested rank. Under the band rule
// an equal rank passes at 1.0 but not at 2.5 or 0.5, and a lower rank is refused. The strict rule
// refuses even an equal rank.
TEST_F(MoveRequests, RankRules) {
  struct RankCase {
    RankRule rule;
    const char* name;
    float current;
    float requested;
    RankPass pass;
  };
  const RankCase cases[] = {
      {RankChainBandEqualOrHigher, "band >=", 1.0f, 1.0f, RankPass::kBand},
      {RankChainBandEqualOrHigher, "band >=", 2.0f, 1.5f, RankPass::kRefused},
      {RankChainBandEqualOrHigher, "band >=", 2.5f, 2.5f, RankPass::kRefused},
      {RankChainBandEqualOrHigher, "band >=", 0.5f, 0.5f, RankPass::kRefused},
      {RankChainBandEqualOrHigher, "band >=", 0.0f, 0.5f, RankPass::kStrict},
      {RankChainBandSameOrHigh, "band = or 4.5", 1.0f, 1.0f, RankPass::kBand},
      {RankChainBandSameOrHigh, "band = or 4.5", 1.0f, 2.0f, RankPass::kRefused},
      {RankChainBandSameOrHigh, "band = or 4.5", 1.0f, 4.0f, RankPass::kRefused},
      {RankChainBandSameOrHigh, "band = or 4.5", 2.0f, 4.5f, RankPass::kBand},
      {RankChainBandSameOrHigh, "band = or 4.5", 4.0f, 4.0f, RankPass::kRefused},
      {RankChainBandSameOrHigh, "band = or 4.5", 5.0f, 6.0f, RankPass::kStrict},
      {RankStrict, "strict", 1.0f, 1.0f, RankPass::kRefused},
      {RankStrict, "strict", 1.0f, 1.5f, RankPass::kStrict},
  };
  for (const RankCase& c : cases) {
    fighters[0].cancelRank = c.current;
    EXPECT_EQ(c.rule(fighters[0], c.requested, 0), c.pass) << c.name << ": " << c.current << " then " << c.requested;
  }
}

TEST_F(MoveRequests, TheNoRepeatRuleLetsAnEqualRankOfAnotherMoveStartUpTo3Point9) {
  struct NoRepeatCase {
    float current;
    int currentMove;
    float requested;
    int requestedMove;
    RankPass pass;
  };
  const NoRepeatCase cases[] = {
      {0.0f, 0, 1.0f, 0, RankPass::kEqualOrHigher},   // from rest the move just ended may start again
      {0.0f, 0, 0.0f, 0, RankPass::kEqualOrHigher},
      {0.5f, 8, 0.5f, 8, RankPass::kRefused},         // below the band: not the same move
      {0.5f, 8, 0.5f, 1, RankPass::kEqualOrHigher},
      {1.0f, 1, 1.0f, 1, RankPass::kBand},            // inside the band the same move may follow itself
      {2.0f, 1, 1.5f, 3, RankPass::kRefused},
      {2.5f, 5, 2.5f, 5, RankPass::kRefused},
      {2.5f, 5, 2.3f, 6, RankPass::kRefused},
      {2.5f, 5, 3.0f, 7, RankPass::kEqualOrHigher},
      {3.9f, 2, 3.9f, 4, RankPass::kEqualOrHigher},   // the top of the no-repeat band is in it
      {4.0f, 2, 4.0f, 4, RankPass::kRefused},         // above it only a higher rank
      {4.0f, 2, 4.5f, 4, RankPass::kStrict},
      {5.0f, 3, 5.1f, 4, RankPass::kStrict},
  };
  // Both the rank and the number of the current move are set per case, since this rule compares
  // move numbers as well as ranks.
  for (const NoRepeatCase& c : cases) {
    fighters[0].cancelRank = c.current;
    fighters[0].moveNumber = c.currentMove;
    EXPECT_EQ(RankChainBandNoRepeat(fighters[0], c.requested, c.requestedMove), c.pass)
        << "in move " << c.currentMove << " of rank " << c.current << ", move " << c.requestedMove
        << " of rank " << c.requested;
  }
}

// Both dash directions are tried with and without readsDashCommands. With no dash moves nothing is
// ever queued, and the flag only decides whether the motion command is cleared to 0.
TEST_F(MoveRequests, AFighterWithoutDashesLeavesTheDashCommands) {
  for (bool reads : {true, false}) {
    for (int command : {kCommandDashForward, kCommandDashBack}) {
      SetUp();
      MoveRequestRules rules = Rules();
      rules.readsDashCommands = reads;
      fighters[0].motionCommand = command;
      RunMoveRequests(0, rules);
      EXPECT_EQ(moveRequestQueue[0][0], kNoRequest) << "no dash of its own";
      EXPECT_EQ(fighters[0].motionCommand, reads ? 0 : command)
          << "command " << command << (reads ? " is used up" : " stays for the next recogniser call");
    }
  }
}

// Button 0 stays held for three calls, and only the first call queues move 1. With kHeldFlags from
// Rules the latch is stored as 1 and never counted up.
TEST_F(MoveRequests, FlagLatchesAndTheRequestWindow) {
  const MoveRequestRules rules = Rules();
  inputStates[0].buttons[0] = 1;
  for (int frame = 0; frame < 3; ++frame) {
    // Clearing slot 0 before each call means any request seen there was made by this call.
    moveRequestQueue[0][0] = kNoRequest;
    RunMoveRequests(0, rules);
    EXPECT_EQ(moveRequestQueue[0][0], frame == 0 ? 1 : kNoRequest) << "one request per press";
    EXPECT_EQ(buttonHeld[0][0], 1) << "a flag, not a count";
    EXPECT_EQ(fighters[0].moveFrame, 0) << "slot 0 is never started from";
  }
  // A request starts from slot 19, not from slot 20.
  for (int slot : {19, 20}) {
    SetUp();
    // From rest, move 2 placed straight into the queue is started only from slot 19, so the slots
    // read for starting end at 19.
    moveRequestQueue[0][slot] = 2;
    RunMoveRequests(0, rules);
    EXPECT_EQ(fighters[0].moveNumber == 2, slot == 19) << "slot " << slot;
  }
}

// Each case opens a parry window of 2 and checks whether the start zeroes it. The only difference
// between the modes is which kinds of start they treat as closing it.
TEST_F(MoveRequests, WhichStartsCloseTheParryWindowIsTheFightersChoice) {
  enum Start { kStrictFromRest, kThroughTheBand, kGuardCancel, kThrow };
  struct Case {
    ParryWindowClose close;
    Start start;
    bool closes;
  };
  using enum ParryWindowClose;
  const Case cases[] = {
      {kNever, kStrictFromRest, false},       {kNever, kGuardCancel, false},
      {kStrictStarts, kStrictFromRest, true}, {kStrictStarts, kThroughTheBand, false},
      {kStrictStarts, kGuardCancel, true},    {kStrictStarts, kThrow, false},
      {kEveryStart, kStrictFromRest, true},   {kEveryStart, kThroughTheBand, true},
      {kEveryStart, kGuardCancel, true},      {kEveryStart, kThrow, true},
  };
  for (const Case& c : cases) {
    SetUp();
    MoveRequestRules rules = Rules();
    rules.closeParryWindow = c.close;
    FighterRecord& f = fighters[0];
    f.parryWindow = 2;
    int expected = 1;
    switch (c.start) {
      case kStrictFromRest: moveRequestQueue[0][1] = 1; break;  // rank 0 is outside the band
      case kThroughTheBand:
        // Mid-move 1 at rank 1, the requested move 2 enters through the band instead of as a
        // strict start.
        f.moveNumber = 1, f.moveFrame = 5, f.cancelRank = 1;
        moveRequestQueue[0][1] = expected = 2;
        break;
      case kGuardCancel:
        // 200 points is more than the 150 that the guard cancel and move 10 need together.
        f.guardState = 1, f.powerGauge = 200;
        moveRequestQueue[0][1] = 9;
        expected = 10;
        break;
      case kThrow:
        moveRequestQueue[0][1] = expected = 8;
        // A throw let in through the band, as no strict comparison.
        rules.throwRank = [](const FighterRecord&, float, int) { return RankPass::kBand; };
        break;
    }
    RunMoveRequests(0, rules);
    EXPECT_EQ(f.moveNumber, expected) << "start " << c.start;
    EXPECT_EQ(f.parryWindow, c.closes ? 0 : 2)
        << "mode " << static_cast<int>(c.close) << ", start " << c.start;
  }
}

// The cancel needs 100 plus move 10's 50, so 150 points. At 100 or 149 nothing fires and nothing
// is spent. At 150 it spends 150, and move 10's gain on start of 7 leaves 7. At 300 the same gives
// 300 - 150 + 7 = 157.
TEST_F(MoveRequests, GuardCancelStartsItsOwnMoveAndNeverLeavesTheGaugeNegative) {
  struct Gauge {
    float before;
    bool fires;
    float after;
  };
  // The started move costs half a bar on top of the guard cancel's bar.
  const Gauge cases[] = {{100, false, 100}, {149, false, 149}, {150, true, 7}, {300, true, 157}};
  for (const Gauge& g : cases) {
    SetUp();
    FighterRecord& f = fighters[0];
    f.guardState = 2;
    f.blockStun = 4;
    f.powerGauge = g.before;
    moveRequestQueue[0][3] = 9;
    RunMoveRequests(0, Rules());
    EXPECT_EQ(f.moveNumber == 10, g.fires) << g.before << " points";
    EXPECT_FLOAT_EQ(f.powerGauge, g.after) << g.before << " points";
    if (g.fires) {
      EXPECT_EQ(f.cancelRank, 5.0f) << "the rank of the queued request";
      EXPECT_EQ(globalFreeze, kGuardCancelFreeze);
      // With the fighter at 0, 0 and SetUp's 100 x 200 sprite, these are half its width and half
      // its height.
      EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].x, 50);
      EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].y, 100);
    }
  }
}

// Every entry has a nonzero age, so none is free. The test checks only that move 10 still starts
// and block stun is still cleared.
TEST_F(MoveRequests, AFullSparkPoolLosesOnlyTheSpark) {
  for (EffectEntry& e : effectPools[kPoolGuardCancelSpark]) e.age = 5;
  FighterRecord& f = fighters[0];
  f.guardState = 1;
  f.powerGauge = 200;
  moveRequestQueue[0][1] = 9;
  RunMoveRequests(0, Rules());
  EXPECT_EQ(f.moveNumber, 10);
  EXPECT_EQ(f.blockStun, 0);
}

// closeParryWindow is kNever, so any clearing here comes from clearParryWindowOnThrowStarts alone.
TEST_F(MoveRequests, EveryThrowStartClosesTheParryWindowWhereTheFighterSaysSo) {
  for (bool closes : {false, true}) {
    SetUp();
    MoveRequestRules rules = Rules();
    rules.closeParryWindow = ParryWindowClose::kNever;
    rules.clearParryWindowOnThrowStarts = closes;
    fighters[0].parryWindow = 2;
    moveRequestQueue[0][1] = 8;
    RunMoveRequests(0, rules);
    EXPECT_EQ(fighters[0].moveNumber, 8);
    EXPECT_EQ(fighters[0].parryWindow, closes ? 0 : 2);
  }
}

// Without throwStartRank the throw takes move 8's table rank of 0.5, and with it the throw takes
// 6.0. That decides the second call: request 9 at rank 5.0 is higher than 0.5 and replaces the
// throw, but lower than 6.0 and is refused.
TEST_F(MoveRequests, AThrowFromTheThrowPassMayTakeARankOfItsOwn) {
  for (bool ownRank : {false, true}) {
    SetUp();
    MoveRequestRules rules = Rules();
    if (ownRank) rules.throwStartRank = 6.0f;
    moveRequestQueue[0][1] = 8;
    RunMoveRequests(0, rules);
    EXPECT_EQ(fighters[0].moveNumber, 8);
    EXPECT_FLOAT_EQ(fighters[0].cancelRank, ownRank ? 6.0f : 0.5f);

    // Past its first frames, with its contact made, the strongest request waits behind it.
    fighters[0].moveFrame = 5;
    fighters[0].attackArmed = 0;
    moveRequestQueue[0][1] = 9;
    RunMoveRequests(0, rules);
    EXPECT_EQ(fighters[0].moveNumber, ownRank ? 8 : 9);
  }
}

}  // namespace
