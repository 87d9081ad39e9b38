// Tolvar's move requests: the button map of both control variants, the throws, the start rules with
// tolvar's tables, the guard cancel, and the road from a press to a started move in the battle step.
#include <gtest/gtest.h>

#include <functional>

#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "combat/attack_objects.h"
#include "common/input.h"
#include "fighters/tolvar/tolvar.h"
#include "tests/fighters/tolvar/tolvar_fight.h"

namespace {

// One bit per button, 0 to 4, in the form SetStick takes.
constexpr int kB0 = 1, kB1 = 2, kB2 = 4, kB3 = 8, kB4 = 16;

// Two tolvars standing 200 pixels apart facing each other, at rest, nothing queued or latched.
void SetUpStandingPair() {
  // Both players get the same tolvar setup. Only position and facing differ: fighter 0 stands at
  // 400 facing right, fighter 1 at 600 facing left.
  for (int p = 0; p < kPlayerCount; ++p) {
    FighterRecord& f = fighters[p];
    f = {};
    f.characterId = kCharacterTolvar;
    f.spriteWidth = 288;
    f.spriteHeight = 320;
    f.posX = p == 0 ? 400 : 600;
    // The sprite is 320 high, so its bottom rests on kGroundY.
    f.posY = kGroundY - 320;
    f.facing = p;
    // A cancel frame of -1 is passed at every move frame, so only rank and contact decide a start.
    f.cancelFrame = -1;
    ClearWholeMoveRequestQueue(p);
    // The held latches are cleared so that a button given to SetStick counts as a new press.
    for (int32_t& latch : buttonHeld[p]) latch = 0;
    inputStates[p] = {};
  }
  // Several cases spawn attack objects and the guard cancel writes an effect, so both pools are
  // emptied. The freeze is reset because the guard cancel sets it.
  for (AttackObject& row : attackObjects) row = {};
  for (auto& pool : effectPools) {
    for (EffectEntry& e : pool) e = {};
  }
  globalFreeze = 0;
}

// Claims the first row with age 0 and marks it live with the given kind and owner. If no row is
// free it does nothing.
void SpawnObject(int owner, int kind) {
  for (AttackObject& row : attackObjects) {
    if (row.age == 0) {
      row.age = 1;
      row.kind = kind;
      row.owner = owner;
      return;
    }
  }
}

// One handler call for player one as player control makes it: slot 0 emptied first. The request written.
int Request(int variant) {
  fighters[0].controlVariant = variant;
  // Player control empties slot 0 before the handler runs, so kNoRequest comes back whenever the
  // handler writes nothing.
  moveRequestQueue[0][0] = kNoRequest;
  if (variant == 0) {
    TolvarRequestMoveVariant0(0);
  } else {
    TolvarRequestMoveVariant1(0);
  }
  return moveRequestQueue[0][0];
}

enum Stance { kStand, kCrouch, kAir };

// One mapping case. The extra callback runs after the stance and stick are set, to change state
// the handler reads, such as spawned objects or the special-use count.
struct MapCase {
  int variant;
  Stance stance;
  int command;
  int digit;  // the stick, numpad, as for facing right
  int buttons;
  int expected;
  std::function<void()> extra = nullptr;
};

TEST(TolvarRequests, ButtonsCommandsAndStatesGiveTheirMoves) {
  // Each row gives the variant, stance, motion command, stick digit and buttons, then the request
  // expected in slot 0. kNoRequest means nothing is written.
  const MapCase cases[] = {
      // plain requests
      {0, kStand, 0, 5, kB0, 0},   {0, kCrouch, 0, 5, kB0, 2},  {0, kAir, 0, 5, kB0, 6},
      {0, kStand, 0, 5, kB1, 4},   {0, kCrouch, 0, 5, kB1, 3},  {0, kAir, 0, 5, kB1, 5},
      {0, kStand, 0, 5, kB2, 7},   {0, kCrouch, 0, 5, kB2, 8},  {0, kAir, 0, 5, kB2, 9},
      {0, kCrouch, 0, 5, kB3, 11}, {0, kAir, 0, 5, kB3, 12},
      {0, kStand, 0, 5, kB4, 23},  {0, kCrouch, 0, 5, kB4, 16}, {0, kAir, 0, 5, kB4, kNoRequest},
      {1, kStand, 0, 6, kB3, 17},  {1, kStand, 0, 5, kB3, 10},  {1, kStand, 0, 4, kB3, 10},
      // button 0
      {0, kStand, 5, 5, kB0, 41},  {0, kCrouch, 5, 5, kB0, 41},
      {0, kStand, 5, 5, kB0, 42, [] { fighters[1].specialUseCount = 8; }},
      {1, kStand, 5, 5, kB0, 42, [] { fighters[0].specialUseCount = 8; }},
      {0, kStand, 9, 5, kB0, 14},  {0, kStand, 9, 5, kB0, 0, [] { SpawnObject(0, 1); }},
      {0, kCrouch, 9, 5, kB0, 2, [] { SpawnObject(0, 1); }},
      {0, kStand, 9, 5, kB0, 14, [] { SpawnObject(1, 1); }},  // the opponent's blade does not count
      {0, kAir, 5, 5, kB0, 6},
      // button 1
      {0, kStand, 9, 5, kB1, 31},  {0, kCrouch, 9, 5, kB1, 3, [] { SpawnObject(0, 9); }},
      {0, kStand, 5, 5, kB1, 4},   {1, kStand, 5, 5, kB1, 35},  {1, kCrouch, 5, 5, kB1, 35},
      {1, kStand, 5, 5, kB1, 35, [] { fighters[0].moveNumber = 35; }},
      {1, kStand, 5, 5, kB1, 36, [] { fighters[0].moveNumber = 35; fighters[1].knockdownTimer = 3; }},
      {1, kStand, 5, 5, kB1, 37, [] { fighters[0].moveNumber = 36; fighters[1].knockdownTimer = 3; }},
      {1, kStand, 5, 5, kB1, 35, [] { fighters[1].knockdownTimer = 3; }},
      // button 2
      {0, kStand, 9, 5, kB2, 32},  {0, kStand, 9, 5, kB2, 7, [] { SpawnObject(0, 10); }},
      {0, kCrouch, 9, 5, kB2, 8, [] { SpawnObject(0, 10); }},
      {0, kStand, 1, 5, kB2, 15},  {0, kCrouch, 1, 5, kB2, 15}, {0, kStand, 8, 5, kB2, 28},
      {0, kCrouch, 8, 5, kB2, 28}, {0, kAir, 5, 5, kB2, 25},    {0, kAir, 1, 5, kB2, 9},
      // button 3
      {0, kStand, 9, 5, kB3, 17},  {0, kCrouch, 9, 5, kB3, 11},  // 200 pixels apart: the far move
      {0, kStand, 9, 5, kB3, 34, [] { SpawnObject(0, 9); }},
      {0, kCrouch, 9, 5, kB3, 34, [] { SpawnObject(0, 10); }},
      {0, kStand, 1, 5, kB3, 13},  {0, kStand, 5, 5, kB3, 24},  {1, kCrouch, 5, 5, kB3, 24},
      {0, kStand, 7, 5, kB3, 27},  {0, kCrouch, 7, 5, kB3, 27}, {0, kAir, 5, 5, kB3, 26},
      {0, kAir, 7, 5, kB3, 12},
      // two presses in one frame: the higher button's request stands
      {0, kStand, 0, 5, kB2 | kB4, 23},
  };
  int n = 0;
  for (const MapCase& c : cases) {
    SetUpStandingPair();
    FighterRecord& f = fighters[0];
    f.airborne = c.stance == kAir;
    f.crouching = c.stance == kCrouch;
    // In the air the fighter is lifted 200 pixels off the ground as well as flagged.
    if (f.airborne) f.posY -= 200;
    f.motionCommand = c.command;
    // Fighter 0 faces right, so the digit needs no mirroring.
    tolvartest::SetStick(0, c.digit, c.buttons);
    if (c.extra) c.extra();
    EXPECT_EQ(Request(c.variant), c.expected)
        << "case " << n << ": variant " << c.variant << ", stance " << c.stance << ", command " << c.command
        << ", buttons " << c.buttons;
    ++n;
  }
}

TEST(TolvarRequests, StandingButton3InVariant0ChoosesByDistance) {
  struct Reach {
    int opponentWidth;
    float gap;  // between the body centres
    int expected;
  };
  // With a 480-wide opponent the near move 10 holds up to a gap of just under 160; with a 288-wide
  // one it holds up to just under 96.
  const Reach cases[] = {{480, 159, 10}, {480, 160, 17}, {288, 95.9f, 10}, {288, 96, 17}};
  for (const Reach& r : cases) {
    SetUpStandingPair();
    fighters[1].spriteWidth = r.opponentWidth;
    // This puts the opponent's centre exactly gap pixels right of fighter 0's centre. For example,
    // width 288 and gap 96 give posX 400 + 144 + 96 - 144 = 496.
    fighters[1].posX = fighters[0].posX + 144 + r.gap - r.opponentWidth / 2;
    tolvartest::SetStick(0, 5, kB3);
    EXPECT_EQ(Request(0), r.expected) << "width " << r.opponentWidth << ", centres " << r.gap << " apart";
  }
}

TEST(TolvarRequests, DashCommandsAreReadBeforeTheButtonsAndCleared) {
  SetUpStandingPair();
  fighters[0].motionCommand = 3;
  // The dash command alone, with no button, gives the forward dash 20, and reading it clears the
  // command.
  EXPECT_EQ(Request(0), 20);
  EXPECT_EQ(fighters[0].motionCommand, 0);

  fighters[0].motionCommand = 4;
  EXPECT_EQ(Request(1), 21);
  EXPECT_EQ(fighters[0].motionCommand, 0);

  // In the air: one air dash per jump, used up even when a button's request replaces it.
  fighters[0].airborne = 1;
  fighters[0].motionCommand = 3;
  tolvartest::SetStick(0, 5, kB0);
  // The button's request wins, yet the air dash is still marked used.
  EXPECT_EQ(Request(0), 6);
  EXPECT_EQ(fighters[0].airDashUsed, 1);
  tolvartest::SetStick(0, 5);
  fighters[0].motionCommand = 3;
  EXPECT_EQ(Request(0), kNoRequest) << "the air dash of this jump is spent";
  fighters[0].motionCommand = 4;
  EXPECT_EQ(Request(0), kNoRequest) << "no back dash in the air";
  EXPECT_EQ(fighters[0].motionCommand, 0);
}

TEST(TolvarRequests, AHeldButtonRequestsOnceAndButton4InTheAirStaysLatched) {
  SetUpStandingPair();
  // A held button requests only on its first frame and then stays latched until it is released.
  tolvartest::SetStick(0, 5, kB2);
  EXPECT_EQ(Request(0), 7);
  EXPECT_EQ(Request(0), kNoRequest) << "held, not pressed again";
  tolvartest::SetStick(0, 5);
  Request(0);
  tolvartest::SetStick(0, 5, kB2);
  EXPECT_EQ(Request(0), 7) << "released and pressed again";

  fighters[0].airborne = 1;
  tolvartest::SetStick(0, 5, kB4);
  EXPECT_EQ(Request(0), kNoRequest);
  // Landing does not clear the latch set in the air, so no standing request 23 appears.
  fighters[0].airborne = 0;  // landed with the button still held
  EXPECT_EQ(Request(0), kNoRequest) << "button 4 was latched in the air";
  EXPECT_EQ(buttonHeld[0][4], 1);
}

TEST(TolvarRequests, TwoButtonThrowNeedsThePartnerHeldUnderTenFrames) {
  struct Throw {
    int heldButton;
    int framesHeld;  // handler calls with only the partner held before the press
    int digit;
    int expected;
  };
  // Button 1 held 9 frames before button 0 throws, but 10 frames gives the plain light request 0.
  // With the stick held back (digit 4) move 50 comes whatever the count. Button 0 first allows one
  // frame less: 8 frames throws, 9 gives 4.
  const Throw cases[] = {
      {1, 9, 5, 18}, {1, 10, 5, 0},  {1, 9, 4, 50}, {1, 0, 4, 50},  // button 1 first, then button 0
      {0, 8, 5, 18}, {0, 9, 5, 4},   {0, 8, 4, 50},                 // button 0 first, then button 1
  };
  for (const Throw& t : cases) {
    SetUpStandingPair();
    const int held = t.heldButton == 0 ? kB0 : kB1;
    const int pressed = t.heldButton == 0 ? kB1 : kB0;
    // A count of 0 means both buttons are pressed in the same frame.
    if (t.framesHeld > 0) {
      tolvartest::SetStick(0, 5, held);
      for (int i = 0; i < t.framesHeld; ++i) Request(0);
    }
    tolvartest::SetStick(0, t.digit, held | pressed);
    EXPECT_EQ(Request(0), t.expected)
        << "button " << t.heldButton << " held " << t.framesHeld << " frames, stick " << t.digit;
  }
  // Button 0 is handled first: pressing button 1 sees button 0's count of this frame already (8 + 1),
  // pressing button 0 sees button 1's count of the frame before (9).
  SetUpStandingPair();
  // With the same two buttons pressed, crouching gives crouching button 1's request, 3.
  fighters[0].crouching = 1;
  tolvartest::SetStick(0, 5, kB0 | kB1);
  EXPECT_EQ(Request(0), 3) << "no throw while crouching";
}

// One start-rule case: the move running and its cancel rank, the request queued, whether it
// starts, and the cancelDamageCut expected afterwards.
struct RankCase {
  int variant;
  int currentMove;
  float currentRank;
  int requested;
  bool starts;
  int damageCut;
};

TEST(TolvarRequests, RankRuleOfBothVariants) {
  const RankCase cases[] = {
      {0, 0, 1.0f, 0, true, 0},    // a light normal restarts itself in the chain band
      {1, 0, 1.0f, 0, true, 0},    // variant 1: the same rank
      {0, 0, 1.0f, 10, true, 0},   // variant 0: any higher rank
      {1, 0, 1.0f, 10, false, 0},  // variant 1: a rank-4 normal cannot follow a light one...
      {1, 0, 1.0f, 16, true, 0},   // ...but 4.5 and more can
      {1, 0, 1.0f, 18, false, 0},  // nor a throw
      {1, 0, 1.0f, 5, true, 0},    // variant 1 ranks move 5 at 1
      {0, 5, 2.5f, 5, false, 0},   // above the band only a higher rank
      {0, 5, 2.5f, 7, true, 0},
      {0, 18, 0.5f, 20, false, 0},  // below the band only a higher rank
      {0, 18, 0.5f, 0, true, 0},
      {0, 13, 5.0f, 24, false, 0},
      {1, 13, 5.0f, 35, true, 1},   // variant 1 cancelling a special cuts the damage
      {0, 13, 5.0f, 35, false, 0},  // variant 0 has no row for 35: rank 0
      {1, 7, 4.0f, 13, true, 0},
  };
  for (const RankCase& c : cases) {
    SetUpStandingPair();
    FighterRecord& f = fighters[0];
    f.moveNumber = c.currentMove;
    // Frame 6, the -1 cancel frame and the disarmed attack make the running move connected and
    // past its cancel frame, so only the rank rule decides.
    f.moveFrame = 6;
    f.cancelRank = c.currentRank;
    f.attackArmed = 0;  // connected
    // Slot 1 is where a press lands after one battle frame, as the in-battle test below shows.
    moveRequestQueue[0][1] = c.requested;
    Request(c.variant);
    // A start is seen as the requested number with moveFrame reset to 1.
    const bool started = f.moveNumber == c.requested && f.moveFrame == 1;
    EXPECT_EQ(started, c.starts) << "variant " << c.variant << ": rank " << c.currentRank << " then move "
                                 << c.requested;
    EXPECT_EQ(f.cancelDamageCut, c.damageCut) << "variant " << c.variant << ", move " << c.requested;
  }
}

TEST(TolvarRequests, StartWaitsForContactAndTheCancelFrame) {
  // The order of steps matters: first the cancel frame is not yet passed, then the attack is still
  // armed, and only the third call has both conditions met.
  SetUpStandingPair();
  FighterRecord& f = fighters[0];
  f.moveNumber = 0;
  f.moveFrame = 9;
  f.cancelRank = 1;
  f.cancelFrame = 9;
  f.attackArmed = 0;
  moveRequestQueue[0][1] = 7;
  Request(0);
  EXPECT_EQ(f.moveNumber, 0) << "not past the cancel frame";
  f.moveFrame = 10;
  f.attackArmed = 1;
  Request(0);
  EXPECT_EQ(f.moveNumber, 0) << "the attack has not connected";
  f.attackArmed = 0;
  Request(0);
  EXPECT_EQ(f.moveNumber, 7);
  EXPECT_EQ(f.moveFrame, 1);
  // After the start, the request's rank and its gauge values are on the record, both tap timers
  // are at 24 and the queue slot is empty.
  EXPECT_EQ(f.cancelRank, 3.0f);
  EXPECT_EQ(f.powerGauge, 2) << "gauge gained on start";
  EXPECT_EQ(f.gaugeGainOnHit, 2);
  EXPECT_EQ(f.gaugeGivenOnHit, 3);
  EXPECT_EQ(f.gaugeGivenOnGuard, 1);
  EXPECT_EQ(f.forwardTapTimer, 24);
  EXPECT_EQ(f.downTapTimer, 24);
  EXPECT_EQ(moveRequestQueue[0][1], kNoRequest);
}

TEST(TolvarRequests, AnUnaffordableOlderRequestBlocksNewerOnes) {
  SetUpStandingPair();
  FighterRecord& f = fighters[0];
  f.powerGauge = 99;
  // The gauge test below shows one bar costs 100 points, so 99 cannot pay for move 27. A higher
  // slot holds the older request.
  moveRequestQueue[0][4] = 27;  // one bar
  moveRequestQueue[0][2] = 0;
  Request(0);
  EXPECT_EQ(f.moveFrame, 0) << "the older request blocks the newer one";
  EXPECT_EQ(moveRequestQueue[0][2], 0);
  // At 100 points move 27 starts and spends the whole gauge, while the newer move 0 is left
  // waiting.
  f.powerGauge = 100;
  Request(0);
  EXPECT_EQ(f.moveNumber, 27);
  EXPECT_EQ(f.powerGauge, 0);
  EXPECT_EQ(moveRequestQueue[0][2], 0) << "the newer request stays queued";
}

TEST(TolvarRequests, ThrowPassFindsAThrowBehindAnOlderRequest) {
  SetUpStandingPair();
  FighterRecord& f = fighters[0];
  // The start pass is blocked by move 42, but the throw pass still finds the throw 50 in the newer
  // slot and leaves 42 queued.
  moveRequestQueue[0][6] = 42;  // three bars: blocks the start pass
  moveRequestQueue[0][3] = 50;
  Request(0);
  EXPECT_EQ(f.moveNumber, 50);
  EXPECT_EQ(moveRequestQueue[0][6], 42);

  // The throw may take over the first three frames of a lower-ranked move, not the fourth.
  for (int frame : {3, 4}) {
    SetUpStandingPair();
    // The cancel frame of 1000 and the armed attack rule out every ordinary cancel, so only the
    // throw window can start move 18.
    f.moveNumber = 33;  // rank 0, never cancellable
    f.moveFrame = frame;
    f.cancelFrame = 1000;
    f.attackArmed = 1;
    moveRequestQueue[0][1] = 18;
    Request(1);
    EXPECT_EQ(f.moveNumber == 18, frame < 4) << "move frame " << frame;
  }
}

TEST(TolvarRequests, GuardCancelSpendsABarOnTopOfTheMove) {
  struct Gauge {
    float before;
    bool fires;
    float after;
  };
  // At 99 points nothing fires. At 100 and 150 the guard cancel fires, and both times the gauge
  // ends 95 lower.
  const Gauge cases[] = {{99, false, 99}, {100, true, 5}, {150, true, 55}};
  for (const Gauge& g : cases) {
    SetUpStandingPair();
    FighterRecord& f = fighters[0];
    f.guardState = 1;
    f.blockStun = 9;
    f.powerGauge = g.before;
    moveRequestQueue[0][2] = 15;
    Request(0);
    EXPECT_EQ(f.moveNumber == 15, g.fires) << g.before << " points";
    EXPECT_EQ(f.powerGauge, g.after) << g.before << " points";
    EXPECT_GE(f.powerGauge, 0);
    if (g.fires) {
      EXPECT_EQ(f.cancelRank, 5.0f);
      EXPECT_EQ(globalFreeze, 18);
      EXPECT_EQ(f.blockStun, 0);
      EXPECT_EQ(effectPools[0][0].age, 1);
      // The effect is placed at the fighter's body centre: 400 + 288 / 2 in x and the sprite top
      // plus 320 / 2 in y.
      EXPECT_EQ(effectPools[0][0].x, 400 + 144);
      EXPECT_EQ(effectPools[0][0].y, kGroundY - 320 + 160);
      EXPECT_EQ(moveRequestQueue[0][2], kNoRequest);
    } else {
      EXPECT_EQ(globalFreeze, 0);
      EXPECT_EQ(f.blockStun, 9);
    }
  }
  // Other requests, and variant 1, start nothing while guarding.
  SetUpStandingPair();
  fighters[0].guardState = 1;
  fighters[0].powerGauge = 300;
  moveRequestQueue[0][2] = 13;
  Request(0);
  EXPECT_EQ(fighters[0].moveFrame, 0);
  moveRequestQueue[0][2] = 15;
  Request(1);
  EXPECT_EQ(fighters[0].moveFrame, 0);
}

TEST(TolvarRequests, EarlyCancelReachesOlderRequestsButNeedsAHigherRank) {
  // With early cancel, requests in these older slots are still reached, and a higher rank than 4
  // lets move 13 take over an attack that is still armed.
  for (int slot : {19, 20, 29}) {
    SetUpStandingPair();
    FighterRecord& f = fighters[0];
    f.moveNumber = 11;
    f.moveFrame = 5;
    f.cancelRank = 4;
    f.earlyCancel = 1;
    f.attackArmed = 1;
    moveRequestQueue[0][slot] = 13;
    Request(0);
    EXPECT_EQ(f.moveNumber, 13) << "slot " << slot;
  }
  SetUpStandingPair();
  fighters[0].moveNumber = 0;
  fighters[0].moveFrame = 5;
  fighters[0].cancelRank = 1;
  fighters[0].earlyCancel = 1;
  // Move 0 queued behind move 0 at rank 1 is an equal rank, which the chain band refuses here.
  moveRequestQueue[0][3] = 0;
  Request(0);
  EXPECT_EQ(fighters[0].moveFrame, 5) << "the chain band does not admit an equal rank here";
}

TEST(TolvarRequests, OnlyVariant1DetectsDirectionTaps) {
  SetUpStandingPair();
  tolvartest::SetStick(0, 6);
  Request(0);
  EXPECT_EQ(fighters[0].forwardTapTimer, 0);
  // The same forward stick starts the forward tap timer only under variant 1.
  Request(1);
  EXPECT_EQ(fighters[0].forwardTapTimer, 1);
}

TEST(TolvarRequests, OtherFightersAndVariantsAreLeftAlone) {
  SetUpStandingPair();
  tolvartest::SetStick(0, 5, kB2);
  fighters[0].controlVariant = 1;
  // Fighter 0 is set to variant 1, so the variant 0 handler does nothing.
  TolvarRequestMoveVariant0(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  // The character is changed, so the variant 1 handler now writes nothing and sets no latch.
  fighters[0].characterId = kCharacterPellow;
  TolvarRequestMoveVariant1(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  EXPECT_EQ(buttonHeld[0][2], 0);
}

// ---------------------------------------------------------------------------------------------------------
// In the battle step.
// ---------------------------------------------------------------------------------------------------------

TEST(TolvarRequestsInBattle, APressStartsItsMoveInTheNextFrame) {
  tolvartest::StartTolvarFight();
  tolvartest::Step(5, kB2);
  // The press is only queued in its own frame; it waits in slot 1 until the next step starts it.
  EXPECT_EQ(fighters[0].moveFrame, 0) << "never in the frame of the press";
  EXPECT_EQ(moveRequestQueue[0][1], 7);
  tolvartest::Step(5, kB2);
  EXPECT_EQ(fighters[0].moveNumber, 7);
  EXPECT_EQ(fighters[0].moveFrame, 2) << "started at 1, advanced by the end-of-move check";
}

TEST(TolvarRequestsInBattle, BothButtonsTogetherThrow) {
  tolvartest::StartTolvarFight();
  tolvartest::Step(5, kB0 | kB1);
  // Holding both buttons through a second step lets the queued throw start.
  tolvartest::Step(5, kB0 | kB1);
  EXPECT_EQ(fighters[0].moveNumber, 18);
  EXPECT_EQ(fighters[0].throwBase, 1.0f) << "the definition marks the throw";
}

TEST(TolvarRequestsInBattle, CommandOneCountsOnTheDownForwardStep) {
  tolvartest::StartTolvarFight();
  // These steps complete command 1 on the 3 step, and button 2 pressed with it is turned into move
  // 15 by the next step.
  tolvartest::Step(6);
  tolvartest::Step(2);
  tolvartest::Step(3, kB2);
  tolvartest::Step(3);
  EXPECT_EQ(fighters[0].moveNumber, 15);
}

TEST(TolvarRequestsInBattle, ACommandServesAPressUntilItsTimeOut) {
  struct Window {
    int restDigit;  // the stick after the motion
    int frames;     // frames after the completing one before the press
    bool serves;
  };
  // Holding forward keeps the command for 9 frames but not 10; resting in neutral keeps it for 6
  // but not 7. When it has lapsed, the press falls back to the plain request: 17 with the stick
  // forward, 10 in neutral.
  const Window cases[] = {{6, 9, true}, {6, 10, false}, {5, 6, true}, {5, 7, false}};
  for (const Window& w : cases) {
    tolvartest::StartTolvarFight(1, 0);
    for (int digit : {4, 1, 2, 3, 6}) tolvartest::Step(digit);
    // The loop starts at 1 so that the press step itself is the frames-th frame after the motion.
    for (int i = 1; i < w.frames; ++i) tolvartest::Step(w.restDigit);
    tolvartest::Step(w.restDigit, kB3);
    const int expectedPlain = w.restDigit == 6 ? 17 : 10;
    EXPECT_EQ(moveRequestQueue[0][1], w.serves ? 24 : expectedPlain)
        << "press " << w.frames << " frames after the motion, stick " << w.restDigit;
  }
}

}  // namespace
