// Player control: the move-request queue, jumps and their latches, recoveries and the pause.
#include <gtest/gtest.h>

#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "common/battle_sounds.h"
#include "common/input.h"
#include "tests/support/test_fighter.h"

using namespace testsupport;

namespace {

// Vertical input values as SetInput takes them: up is 1 and down is -1.
constexpr int kUp = 1;
constexpr int kDown = -1;
// Button masks put button k in bit k, so 1 << 0 is button 0, the button that requests kTestJab in
// these fighters.
constexpr int kButton0 = 1 << 0;

// A fight in progress with the test fighters, control running.
void StartControlledFight() {
  // ASSERT_TRUE in a void helper returns only from the helper, so the calling test runs on even if
  // the fight never starts.
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
}

}  // namespace

// A press enters the request queue and the queue moves up one slot each update, so the jab stands
// in slot 1 after the press frame and only starts on the next update, from slot 2.
TEST(PlayerControl, PressIsQueuedThenStartsInTheNextFrame) {
  StartControlledFight();
  SetInput(0, 0, 0, kButton0);
  UpdatePlayerControl();
  EXPECT_EQ(fighters[0].moveFrame, 0) << "never from slot 0";
  EXPECT_EQ(moveRequestQueue[0][1], kTestJab) << "the queue has moved up once";
  UpdatePlayerControl();  // still held: no new request
  EXPECT_EQ(fighters[0].moveFrame, 1);
  EXPECT_EQ(fighters[0].moveNumber, kTestJab);
  EXPECT_EQ(moveRequestQueue[0][2], kNoRequest) << "the started request's slot is emptied";
}

// Each busy update ages the request by one slot; the fighter only scans back to slot 19, or to
// slot 29 while earlyCancel is set, so 18 or 28 busy frames still start the jab and one more drops
// it.
TEST(PlayerControl, RequestsExpireAfterTheScanWindow) {
  struct Case {
    int earlyCancel;
    int busyFrames;  // control frames the fighter stays busy after the press frame
    bool starts;
  };
  const Case cases[] = {
      {0, 18, true},   // in slot 19 when the fighter is free: the oldest slot scanned
      {0, 19, false},  // in slot 20: dropped
      {1, 28, true},   // the early cancel scans up to slot 29
      {1, 29, false},
  };
  for (const Case& c : cases) {
    StartControlledFight();
    FighterRecord& f = fighters[0];
    f.moveNumber = kTestHeavy;
    f.moveFrame = 2;
    f.cancelRank = 9;  // nothing may cancel it
    // With attackArmed set the heavy move stays busy, so the queued press can only wait.
    f.attackArmed = 1;
    f.earlyCancel = c.earlyCancel;
    SetInput(0, 0, 0, kButton0);
    UpdatePlayerControl();
    // Released at once so the queue holds just the request from the press frame.
    SetInput(0, 0, 0, 0);
    for (int i = 0; i < c.busyFrames; ++i) UpdatePlayerControl();
    // Clearing these four fields frees the fighter, so the next update scans the queue for the
    // aged request.
    f.moveFrame = 0;  // the move ends
    f.moveNumber = 0;
    f.cancelRank = 0;
    f.attackArmed = 0;
    UpdatePlayerControl();
    EXPECT_EQ(f.moveNumber == kTestJab, c.starts) << "early " << c.earlyCancel << " busy " << c.busyFrames;
  }
}

// Up held keeps jumping from the ground at each landing, but an air jump needs the up latch
// released and pressed again.
TEST(PlayerControl, GroundJumpRepeatsWhileUpIsHeldButAnAirJumpNeedsANewPress) {
  StartControlledFight();
  FighterRecord& f = fighters[0];
  SetInput(0, 0, kUp);
  RunBattleFrames(1);
  EXPECT_EQ(f.airborne, 1);
  EXPECT_EQ(effectPools[kPoolJumpDust][0].age, 2) << "a jump's dust, spawned at 1 and aged later in the frame";
  EXPECT_EQ(effectPools[kPoolJumpDust][0].y, 821) << "the dust picture's top edge, above the floor line";
  int jumps = 1;
  bool wasAirborne = true;
  // Jumps are counted on each change from grounded to airborne over 200 frames.
  for (int i = 0; i < 200; ++i) {
    RunBattleFrames(1);
    EXPECT_EQ(f.airJumpUsed, 0) << "held up never makes an air jump";
    if (f.airborne == 1 && !wasAirborne) ++jumps;
    wasAirborne = f.airborne == 1;
  }
  EXPECT_GE(jumps, 3) << "the ground jump does not need up pressed anew";

  while (f.airborne == 1) RunBattleFrames(1);
  RunBattleFrames(1);  // jumps again at once
  ASSERT_EQ(f.airborne, 1);
  SetInput(0, 0, 0);
  RunBattleFrames(1);
  SetInput(0, 0, kUp);
  RunBattleFrames(1);
  EXPECT_EQ(f.airJumpUsed, 1) << "released and pressed again in the air";
  // EXPECT_NEAR because the float arithmetic does not give 22 - 1.1f exactly.
  EXPECT_NEAR(f.speedY, 22 - 1.1f, 1e-4);
  SetInput(0, 0, 0);
  RunBattleFrames(1);
  SetInput(0, 0, kUp);
  // A second air jump would raise speedY again; a lower value shows it was refused.
  const float speed = f.speedY;
  RunBattleFrames(1);
  EXPECT_LT(f.speedY, speed) << "one air jump per jump";
}

// UpdatePlayerControl alone runs no later physics, so speedY is the jump speed itself: 35 against
// a launched opponent, with sound 53 played once.
TEST(PlayerControl, JumpAgainstALaunchedOpponentRisesFaster) {
  StartControlledFight();
  fighters[1].launched = 1;
  SetInput(0, 0, kUp);
  UpdatePlayerControl();
  EXPECT_FLOAT_EQ(fighters[0].speedY, 35);
  EXPECT_EQ(BattleSoundPlays(53), 1);
}

// The dash at frame 5 is past cancelFrame 2 and jumpCancelable, so up-forward cancels it into a
// jump.
TEST(PlayerControl, DashJumpCancelRisesAt25) {
  StartControlledFight();
  FighterRecord& f = fighters[0];
  fighters[1].launched = 1;
  f.moveNumber = kTestDash;
  f.moveFrame = 5;
  f.cancelFrame = 2;
  f.jumpCancelable = 1;
  f.attackArmed = 0;
  // After this update's shift the jab from slot 4 would stand in slot 5, which is why slot 5 is
  // checked.
  moveRequestQueue[0][4] = kTestJab;
  SetInput(0, 1, kUp);  // forward while facing right
  UpdatePlayerControl();
  EXPECT_EQ(f.airborne, 1);
  EXPECT_EQ(f.moveFrame, 0);
  EXPECT_EQ(f.dashCounter, 1000);
  EXPECT_FLOAT_EQ(f.speedY, 25) << "the dash jump replaces the launched-opponent speed";
  EXPECT_EQ(moveRequestQueue[0][5], kNoRequest) << "the cancel drops the queued requests";
}

// Down held sets the crouch; walkInput follows one frame behind it.
TEST(PlayerControl, CrouchHoldsOnTheGroundAndBlocksTheWalk) {
  StartControlledFight();
  FighterRecord& f = fighters[0];
  SetInput(0, 1, kDown);
  UpdatePlayerControl();
  EXPECT_EQ(f.crouching, 1);
  EXPECT_EQ(f.walkInput, 1) << "the walk input reads the crouch of the previous frame";
  UpdatePlayerControl();
  EXPECT_EQ(f.walkInput, 0);
  SetInput(0, 0, 0);
  // With down released, a running parryHoldTimer keeps the fighter crouched.
  f.parryHoldTimer = 3;
  UpdatePlayerControl();
  EXPECT_EQ(f.crouching, 1) << "a parry pose keeps the crouch";
}

// An air recovery needs a fresh press of button 0 while knocked down in the air; it ends the
// knockdown and hit stun and returns the air jump.
TEST(PlayerControl, AirRecoveryTakesANewPressAndGivesTheAirJumpBack) {
  StartControlledFight();
  FighterRecord& f = fighters[0];
  f.airborne = 1;
  f.posY = 100;
  f.knockdownTimer = 1;
  f.hitStun = 4;
  f.airJumpUsed = 1;
  moveRequestQueue[0][3] = kTestJab;
  buttonHeld[0][0] = 1;  // held from before: not a new press
  SetInput(0, -1, 0, kButton0);
  UpdatePlayerControl();
  // The latch was already set, so the first press is ignored and the knockdown stays.
  EXPECT_EQ(f.knockdownTimer, 1);
  // Releasing clears the latch, so the next press counts as new.
  SetInput(0, -1, 0, 0);
  UpdatePlayerControl();
  SetInput(0, -1, 0, kButton0);
  UpdatePlayerControl();
  EXPECT_EQ(f.knockdownTimer, 0);
  EXPECT_EQ(f.hitStun, 0);
  EXPECT_EQ(f.airJumpUsed, 0);
  EXPECT_FLOAT_EQ(f.invulnerableTimer, 30);
  EXPECT_FLOAT_EQ(f.speedY, 10);
  // The held horizontal -1 becomes both the walk input and the walk direction.
  EXPECT_EQ(f.walkInput, -1);
  EXPECT_EQ(f.walkDirection, -1);
  EXPECT_TRUE(VoicePlayed(0, kVoiceSlotTech));
  EXPECT_TRUE(BattleSoundPlayed(53));
  EXPECT_EQ(effectPools[kPoolAirRecoveryPuff][0].age, 1);
  EXPECT_EQ(moveRequestQueue[0][3], kNoRequest);
}

// Fighter 1 faces left, so the recovery hop's walkInput of 1 points backwards; it gets 20
// invulnerable frames against the air recovery's 30.
TEST(PlayerControl, GroundRecoveryHopsBackwards) {
  StartControlledFight();
  FighterRecord& f = fighters[1];  // faces left
  f.knockdownTimer = 5;
  SetInput(1, 0, kUp);
  UpdatePlayerControl();
  EXPECT_EQ(f.knockdownTimer, 0);
  EXPECT_EQ(f.airborne, 1);
  EXPECT_EQ(f.airJumpUsed, 1) << "a ground recovery does not give an air jump";
  EXPECT_EQ(f.walkInput, 1);
  EXPECT_FLOAT_EQ(f.invulnerableTimer, 20);
}

// With globalFreeze set only the motion recognisers run, once for each player in order; the press
// is neither queued nor latched.
TEST(PlayerControl, GlobalFreezeLetsOnlyTheRecognisersRun) {
  StartControlledFight();
  globalFreeze = 5;
  SetInput(0, 1, 0, kButton0);
  testCalls.clear();
  UpdatePlayerControl();
  EXPECT_EQ(CallsText(testCalls), "motion:0 motion:1");
  EXPECT_EQ(moveRequestQueue[0][1], kNoRequest);
  EXPECT_EQ(buttonHeld[0][0], 0) << "the press is not seen";
}

// Pause opens on a new press of kButtonPause only while the fighter is out of its own hit stop,
// and the button's latch keeps a held press from opening it again.
TEST(PlayerControl, PauseLatchOpensOnceAndNotInHitStop) {
  StartControlledFight();
  fighters[0].hitStopSelf = 3;
  SetInput(0, 0, 0, 1 << kButtonPause);
  UpdatePlayerControl();
  EXPECT_EQ(pauseMenuOpen, 0) << "a fighter in its own hit-stop cannot pause";
  fighters[0].hitStopSelf = 0;
  UpdatePlayerControl();
  EXPECT_EQ(pauseMenuOpen, 1);
  EXPECT_EQ(buttonHeld[0][kButtonPause], 1);
  pauseMenuOpen = 0;  // closed by the menu while the button is still held
  UpdatePlayerControl();
  EXPECT_EQ(pauseMenuOpen, 0) << "a held button does not open it again";
  // Releasing clears the latch so the next press opens the pause again.
  SetInput(0, 0, 0, 0);
  UpdatePlayerControl();
  SetInput(0, 0, 0, 1 << kButtonPause);
  UpdatePlayerControl();
  EXPECT_EQ(pauseMenuOpen, 1);
}
