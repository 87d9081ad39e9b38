/*
 * Tests the stick-tap timers that open parry windows. DetectDirectionTaps starts forwardTapTimer
 * or downTapTimer at 1 on a forward or down stick, but only when the fighter is idle and no timer
 * runs. UpdateTapWindows then advances a running timer and sets parryWindow from it. A released
 * tap keeps its window through timer 12 and resets at 25 once the stick is neutral and no move
 * runs. A held stick keeps the window only below 7 and keeps counting.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/combat.h"
#include "common/input.h"
#include "tests/support/fighter_fixture.h"

namespace {

using testsupport::SetUpTwoFighters;

// Timer and window as left after one full frame.
struct Frame {
  int timer;   // the tap timer after the battle step
  int window;  // parryWindow after the battle step
};

// One frame as the battle runs it: player control's detection, then the battle step's update.
Frame Step(int player, int horizontal, int vertical, bool down = false) {
  inputStates[player].horizontal = horizontal;
  inputStates[player].vertical = vertical;
  DetectDirectionTaps(player);
  UpdateTapWindows(player);
  const FighterRecord& f = fighters[player];
  return {down ? f.downTapTimer : f.forwardTapTimer, f.parryWindow};
}

TEST(CombatTaps, ATapReleasedAtOnceKeepsTheWindowThroughTwelve) {
  SetUpTwoFighters();
  Frame f = Step(0, 1, 0);
  EXPECT_EQ(f.timer, 2) << "the window opens in the frame of the tap";
  EXPECT_EQ(f.window, kParryWindowForward);
  // After release the timer climbs one per frame. The forward window holds to 12 and closes at 13.
  for (int timer = 3; timer <= 24; ++timer) {
    f = Step(0, 0, 0);
    EXPECT_EQ(f.timer, timer);
    EXPECT_EQ(f.window, timer <= 12 ? kParryWindowForward : kParryWindowNone) << "timer " << timer;
  }
  EXPECT_EQ(Step(0, 0, 0).timer, 0) << "back to 0 at 25";
  EXPECT_EQ(Step(0, 1, 0).timer, 2) << "a new tap after the reset";
}

TEST(CombatTaps, AHeldStickKeepsTheWindowFiveFramesAndNeverResets) {
  SetUpTwoFighters();
  for (int timer = 2; timer <= 40; ++timer) {
    const Frame f = Step(0, 1, 0);
    EXPECT_EQ(f.timer, timer);
    EXPECT_EQ(f.window, timer < 7 ? kParryWindowForward : kParryWindowNone) << "timer " << timer;
  }
}

// Forward is +1 horizontal when facing 0 and -1 when facing 1. Down counts for either facing,
// while down-forward, back and up start nothing.
TEST(CombatTaps, WhichSticksStartWhichTimer) {
  const struct { int facing, horizontal, vertical; int forward, down; } cases[] = {
    {0, 1, 0, 1, 0}, {1, -1, 0, 1, 0},     // forward by facing
    {0, -1, 0, 0, 0}, {1, 1, 0, 0, 0},     // back
    {0, 0, -1, 0, 1}, {1, 0, -1, 0, 1},    // down, either facing
    {0, 1, -1, 0, 0}, {1, -1, -1, 0, 0},   // down-forward starts neither
    {0, 0, 1, 0, 0},                       // up
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    fighters[0].facing = c.facing;
    inputStates[0].horizontal = c.horizontal;
    inputStates[0].vertical = c.vertical;
    DetectDirectionTaps(0);
    EXPECT_EQ(fighters[0].forwardTapTimer, c.forward) << c.facing << " " << c.horizontal << " " << c.vertical;
    EXPECT_EQ(fighters[0].downTapTimer, c.down) << c.facing << " " << c.horizontal << " " << c.vertical;
  }
}

// A move frame, a guard, hit-stun or a running down timer each block a new forward tap.
TEST(CombatTaps, NoTapWhileBusyOrWhileATimerRuns) {
  const struct { const char* why; void (*change)(); } cases[] = {
    {"in a move", [] { fighters[0].moveFrame = 1; }},
    {"guarding", [] { fighters[0].guardState = kGuardStanding; }},
    {"in hit-stun", [] { fighters[0].hitStun = 3; }},
    {"the down timer runs", [] { fighters[0].downTapTimer = 24; }},
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    c.change();
    inputStates[0].horizontal = 1;
    DetectDirectionTaps(0);
    EXPECT_EQ(fighters[0].forwardTapTimer, 0) << c.why;
  }
}

// Timer 24 is how a move start leaves it. During the move it runs on to 25 with no window; back at
// moveFrame 0 with a neutral stick, it resets to 0.
TEST(CombatTaps, BlockedTimerWaitsForNeutralOutsideAMove) {
  SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  f.forwardTapTimer = 24;  // as a move start leaves it
  f.moveFrame = 5;
  EXPECT_EQ(Step(0, 0, 0).timer, 25) << "a move keeps the timer running";
  EXPECT_EQ(f.parryWindow, kParryWindowNone);
  f.moveFrame = 0;
  EXPECT_EQ(Step(0, 0, 0).timer, 0);
}

// With both timers running, the down timer decides. At 21 it closes the window despite the forward
// timer at 4, and at 4 it opens kParryWindowDown.
TEST(CombatTaps, DownTimerWindowStandsWhenBothRun) {
  SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  f.forwardTapTimer = 3;
  f.downTapTimer = 20;
  Step(0, 0, 0);
  EXPECT_EQ(f.parryWindow, kParryWindowNone) << "the down timer (21) is past its window";
  f.forwardTapTimer = 20;
  f.downTapTimer = 3;
  Step(0, 0, 0);
  EXPECT_EQ(f.parryWindow, kParryWindowDown);
}

// With no timer running, the update leaves parryWindow as it was.
TEST(CombatTaps, NoTimerLeavesTheWindowAsItWas) {
  SetUpTwoFighters();
  fighters[0].parryWindow = kParryWindowDown;
  fighters[0].moveFrame = 1;  // no tap starts
  Step(0, 0, 0);
  EXPECT_EQ(fighters[0].parryWindow, kParryWindowDown);
}

}  // namespace
