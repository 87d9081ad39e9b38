// Ostrel's move requests: the button map of both control variants with its throws, distances, dashes and
// weapon commands, and the start rules where ostrel differs (the three-band rank rule, the throw's own start
// and rank, the guard cancel into 31, every start closing the parry window).
#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "tests/fighters/ostrel/ostrel_fixture.h"

namespace {

using namespace ostreltest;

enum Stance { kStand, kCrouch, kAir };

// The centres of the two fighters this far apart, player two `width` wide.
void PlaceOpponent(int centresApart, int width = kWidth) {
  fighters[1].spriteWidth = width;
  fighters[1].posX = fighters[0].posX + kCentre + centresApart - width / 2;
}

// A live attack object of `kind` owned by `owner`.
void Weapon(int kind, int owner = 0) {
  attackObjects[0].age = 5;
  attackObjects[0].kind = kind;
  attackObjects[0].owner = owner;
}

struct MapCase {
  int variant;
  Stance stance;
  int command;
  int digit;  // facing right: 6 forward, 4 back
  int buttons;
  int expected;
  std::function<void()> extra = nullptr;
};

TEST(OstrelRequests, ButtonsCommandsAndStatesGiveTheirMoves) {
  const MapCase cases[] = {
      // plain requests (the centres 600 apart, more than half a 480-wide opponent)
      {0, kStand, 0, 5, kB0, 0},
      {0, kCrouch, 0, 5, kB0, 2},
      {1, kAir, 0, 5, kB0, 6},
      {1, kStand, 0, 5, kB1, 4},
      {0, kCrouch, 0, 5, kB1, 3},
      {0, kAir, 0, 5, kB1, 5},
      {0, kStand, 0, 5, kB2, 13},
      {1, kCrouch, 0, 5, kB2, 8},
      {0, kAir, 0, 5, kB2, 9},
      {0, kStand, 0, 5, kB3, 17},
      {0, kCrouch, 0, 5, kB3, 11},
      {1, kAir, 0, 5, kB3, 12},
      {0, kStand, 0, 5, kB4, 23},
      {1, kCrouch, 0, 5, kB4, 16},
      {0, kAir, 0, 5, kB4, kNoRequest},
      // standing button 2, and button 3 in variant 0: near under half the opponent's width
      {0, kStand, 0, 5, kB2, 7, [] { PlaceOpponent(239); }},
      {1, kStand, 0, 5, kB2, 13, [] { PlaceOpponent(240); }},
      {0, kStand, 0, 5, kB2, 7, [] { PlaceOpponent(143, 288); }},
      {0, kStand, 0, 5, kB2, 13, [] { PlaceOpponent(144, 288); }},
      {0, kStand, 0, 5, kB2, 7, [] { PlaceOpponent(-239); }},
      {0, kStand, 0, 5, kB3, 10, [] { PlaceOpponent(239); }},
      {0, kStand, 0, 5, kB3, 17, [] { PlaceOpponent(240); }},
      {0, kStand, 0, 5, kB3, 10, [] { PlaceOpponent(319, 640); }},
      {0, kStand, 0, 5, kB3, 17, [] { PlaceOpponent(320, 640); }},
      // variant 1's button 3 by the stick toward the opponent, whatever the distance
      {1, kStand, 0, 5, kB3, 10},
      {1, kStand, 0, 6, kB3, 17, [] { PlaceOpponent(100); }},
      {1, kStand, 0, 4, kB3, 10},
      {1, kStand, 0, 4, kB3, 17, [] { fighters[0].facing = 1; }},
      // the throw: buttons 0 and 1 together standing; 45 with the stick held back
      {0, kStand, 0, 5, kB0 | kB1, 18},
      {1, kStand, 0, 4, kB0 | kB1, 45},
      {0, kStand, 0, 6, kB0 | kB1, 45, [] { fighters[0].facing = 1; }},
      {0, kCrouch, 0, 5, kB0 | kB1, 3},
      {0, kAir, 0, 4, kB0 | kB1, 5},
      // commands on the ground
      {0, kStand, 1, 5, kB2, 30},
      {1, kCrouch, 1, 5, kB3, 31},
      {0, kStand, 2, 5, kB3, 32},
      {0, kStand, 2, 5, kB2, 13},  // command 2 serves button 3 only
      {0, kCrouch, 11, 5, kB2, 40},
      {0, kStand, 8, 5, kB2, 44},
      {1, kStand, 8, 5, kB3, 41},
      {0, kStand, 10, 5, kB4, 23},
      // in the air only command 1, with button 2 or 3
      {0, kAir, 1, 5, kB2, 33},
      {1, kAir, 1, 5, kB3, 33},
      {0, kAir, 10, 5, kB0, 6},
      {0, kAir, 8, 5, kB3, 12},
      // two presses in one frame: the higher button's request stands
      {0, kStand, 0, 5, kB0 | kB2, 13},
  };
  int n = 0;
  for (const MapCase& c : cases) {
    SetUpOstrels();
    FighterRecord& f = fighters[0];
    f.airborne = c.stance == kAir;
    f.crouching = c.stance == kCrouch;
    if (f.airborne) f.posY -= 200;
    f.motionCommand = c.command;
    SetStick(0, c.digit, c.buttons);
    if (c.extra) c.extra();
    EXPECT_EQ(Request(c.variant), c.expected)
        << "case " << n << ": variant " << c.variant << ", stance " << c.stance << ", command " << c.command
        << ", digit " << c.digit << ", buttons " << c.buttons;
    EXPECT_EQ(f.motionCommand, c.command) << "case " << n << ": a command with a button is not used up";
    ++n;
  }
}

TEST(OstrelRequests, CommandTenSendsAWeaponUnlessTheOwnOfThatKindStillFlies) {
  struct Case {
    int button;
    int weapon;  // 0: none
    int owner;
    Stance stance;
    int expected;
  };
  const Case cases[] = {
      {0, 0, 0, kStand, 36},  {0, 12, 0, kStand, 0},  {0, 12, 0, kCrouch, 2},  {0, 11, 0, kStand, 36},
      {0, 12, 1, kStand, 36},  // the opponent's weapon is no bar
      {1, 0, 0, kCrouch, 37}, {1, 11, 0, kStand, 4},  {1, 11, 0, kCrouch, 3},
      {2, 0, 0, kStand, 38},  {2, 13, 0, kStand, 7},  {2, 13, 0, kCrouch, 13},  // 7 even at range; 13, not 8
      {3, 0, 0, kStand, 39},  {3, 14, 0, kStand, 10}, {3, 14, 0, kCrouch, 17},
  };
  for (const Case& c : cases) {
    for (int variant = 0; variant < 2; ++variant) {
      SetUpOstrels();
      fighters[0].crouching = c.stance == kCrouch;
      fighters[0].motionCommand = 10;
      if (c.weapon != 0) Weapon(c.weapon, c.owner);
      SetStick(0, 5, 1 << c.button);
      EXPECT_EQ(Request(variant), c.expected) << "button " << c.button << ", weapon " << c.weapon << " of "
                                               << c.owner << ", stance " << c.stance << ", variant " << variant;
    }
  }
}

TEST(OstrelRequests, TheThrowNeedsThePartnerHeldUnderTenFrames) {
  struct Throw {
    int variant;
    int partner;     // the button held alone first
    int framesHeld;  // handler calls with it held before the other is pressed
    int expected;
  };
  // Button 0's latch moves before button 1 is looked at: held 9 frames, it counts 10 by then.
  const Throw cases[] = {{0, 1, 9, 18}, {0, 1, 10, 0}, {1, 0, 8, 18}, {1, 0, 9, 4}};
  for (const Throw& c : cases) {
    SetUpOstrels();
    for (int i = 0; i < c.framesHeld; ++i) {
      SetStick(0, 5, 1 << c.partner);
      Request(c.variant);
    }
    SetStick(0, 5, kB0 | kB1);
    EXPECT_EQ(Request(c.variant), c.expected) << "variant " << c.variant << ", button " << c.partner
                                              << " held " << c.framesHeld;
    EXPECT_EQ(buttonHeld[0][c.partner], c.framesHeld + 1) << "buttons 0 and 1 count their frames";
  }
}

TEST(OstrelRequests, DashCommandsAskOnTheGroundAndAreUsedUpEverywhere) {
  struct Dash {
    int command;
    bool airborne;
    int buttons;
    int expected;
  };
  const Dash cases[] = {{3, false, 0, 20}, {4, false, 0, 21}, {3, true, 0, kNoRequest},
                        {4, true, 0, kNoRequest}, {3, false, kB2, 13}};  // a button wins, the dash is lost
  for (const Dash& c : cases) {
    for (int variant = 0; variant < 2; ++variant) {
      SetUpOstrels();
      fighters[0].airborne = c.airborne;
      fighters[0].motionCommand = c.command;
      SetStick(0, 5, c.buttons);
      EXPECT_EQ(Request(variant), c.expected) << "command " << c.command << (c.airborne ? " in the air" : "");
      EXPECT_EQ(fighters[0].motionCommand, 0);
    }
  }
}

TEST(OstrelRequests, OnlyAnOstrelOfTheHandlersVariantIsServedAndVariant1EndsWithTheTaps) {
  SetUpOstrels();
  SetStick(0, 5, kB0);
  fighters[0].controlVariant = 1;
  OstrelRequestMoveVariant0(0);
  fighters[0].characterId = kCharacterSennit;
  OstrelRequestMoveVariant1(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  EXPECT_EQ(buttonHeld[0][0], 0) << "no latch touched for another fighter";

  for (int variant = 0; variant < 2; ++variant) {
    SetUpOstrels();
    SetStick(0, 6, 0);
    Request(variant);
    EXPECT_EQ(fighters[0].forwardTapTimer, variant) << "variant " << variant;
  }
}

// ---------------------------------------------------------------------------------------------------------
// Starts.
// ---------------------------------------------------------------------------------------------------------

const MoveStart& StartOf(int variant, int move) {
  const std::span<const MoveStart> table = variant == 0 ? std::span<const MoveStart>(kOstrelStartsVariant0)
                                                        : std::span<const MoveStart>(kOstrelStartsVariant1);
  return *FindByMove(table, move);
}

TEST(OstrelStarts, TheRankRulesOfBothVariants) {
  struct StartCase {
    int variant;
    int currentMove;  // -1: at rest
    int queued;
    bool starts;
    int cancelDamageCut = 0;
  };
  const StartCase cases[] = {
      {0, -1, 0, true},     {1, -1, 7, true},     // from rest
      {0, 5, 5, false},     {0, 5, 6, false},     {0, 5, 7, true},   // in 5 (2.5): not itself, not lower
      {0, 0, 0, true},      {0, 0, 4, true},      {0, 7, 9, true},   // in the band, and up to 3.9: equal
      {0, 7, 7, false},     {0, 10, 11, false},   {0, 10, 16, true},  // above 3.9: strictly higher only
      {0, 30, 41, false},   {1, 0, 7, false},     {1, 0, 16, true},  {1, 0, 5, true},
      {1, 30, 41, true, 1},  // out of a special: the cancel deals less
      {1, 16, 30, true, 0},  {1, 41, 30, false},
  };
  for (const StartCase& c : cases) {
    SetUpOstrels();
    FighterRecord& f = fighters[0];
    f.powerGauge = 150;
    if (c.currentMove >= 0) {
      f.moveNumber = c.currentMove;
      f.moveFrame = 12;
      f.cancelRank = StartOf(c.variant, c.currentMove).cancelRank;
    }
    f.parryWindow = 1;
    moveRequestQueue[0][1] = c.queued;
    Request(c.variant);
    const int before = c.currentMove >= 0 ? c.currentMove : 0;
    const std::string at = "variant " + std::to_string(c.variant) + ", in " + std::to_string(c.currentMove) +
                           ", queued " + std::to_string(c.queued);
    EXPECT_EQ(f.moveNumber, c.starts ? c.queued : before) << at;
    EXPECT_EQ(f.cancelDamageCut, c.cancelDamageCut) << at;
    if (!c.starts) continue;
    const MoveStart& row = StartOf(c.variant, c.queued);
    EXPECT_EQ(f.moveFrame, 1);
    EXPECT_FLOAT_EQ(f.cancelRank, row.cancelRank) << at;
    EXPECT_FLOAT_EQ(f.powerGauge, 150 + row.gaugeGainOnStart - row.gaugeCost * 100) << at;
    EXPECT_EQ(f.parryWindow, 0) << at << ": every start closes the parry window";
    EXPECT_EQ(f.forwardTapTimer, kTapTimerLock);
    EXPECT_EQ(moveRequestQueue[0][1], kNoRequest);
  }
}

TEST(OstrelStarts, AThrowStartsInAMovesFirstThreeFramesAndTakesRank6) {
  struct Throw {
    int variant;
    int throwMove;
    int currentMove;  // -1: at rest
    int moveFrame;
    bool starts;
  };
  const Throw cases[] = {
      {0, 18, -1, 0, true}, {1, 45, -1, 0, true}, {0, 45, 0, 1, true},  {1, 18, 2, 3, true},
      {0, 18, 0, 4, false},  // past the first three frames it waits for the contact
      {0, 18, 7, 2, true},    // above the band: the throw's 5.0 is higher
      {1, 18, 30, 1, false},  // rank 5.0: not strictly higher
  };
  for (const Throw& c : cases) {
    SetUpOstrels();
    FighterRecord& f = fighters[0];
    if (c.currentMove >= 0) {
      f.moveNumber = c.currentMove;
      f.moveFrame = c.moveFrame;
      f.cancelRank = StartOf(c.variant, c.currentMove).cancelRank;
      f.cancelFrame = 30;  // the throw start does not wait for it
      f.attackArmed = 1;
    }
    f.parryWindow = 2;
    moveRequestQueue[0][4] = 4;  // older, but the throw start looks only at throws
    moveRequestQueue[0][2] = c.throwMove;
    Request(c.variant);
    const std::string at = "variant " + std::to_string(c.variant) + ", throw " + std::to_string(c.throwMove) +
                           " in " + std::to_string(c.currentMove) + " at frame " + std::to_string(c.moveFrame);
    EXPECT_EQ(f.moveNumber == c.throwMove, c.starts) << at;
    EXPECT_EQ(moveRequestQueue[0][4], 4) << at << ": the passed request stays";
    if (!c.starts) continue;
    EXPECT_FLOAT_EQ(f.cancelRank, kOstrelThrowStartRank) << at;
    EXPECT_EQ(f.parryWindow, 0) << at;
    EXPECT_EQ(f.moveFrame, 1);
  }
}

TEST(OstrelStarts, TheGuardCancelStartsMove31WithAWholeBarInVariant0Only) {
  struct Cancel {
    int variant;
    float gauge;
    int olderRequest;  // kNoRequest: none
    bool fires;
  };
  // 99.5 would leave the gauge below zero: refused.
  const Cancel cases[] = {{0, 100, kNoRequest, true},  {0, 99.5f, kNoRequest, false}, {0, 300, 7, false},
                          {1, 150, kNoRequest, false}, {0, 250, kNoRequest, true}};
  for (const Cancel& c : cases) {
    SetUpOstrels();
    FighterRecord& f = fighters[0];
    f.guardState = 2;
    f.blockStun = 10;
    f.parryWindow = 1;
    f.powerGauge = c.gauge;
    moveRequestQueue[0][1] = kOstrelGuardCancelMove;
    if (c.olderRequest != kNoRequest) moveRequestQueue[0][5] = c.olderRequest;
    Request(c.variant);
    const std::string at = "variant " + std::to_string(c.variant) + ", gauge " + std::to_string(c.gauge);
    if (!c.fires) {
      EXPECT_EQ(f.moveFrame, 0) << at;
      EXPECT_FLOAT_EQ(f.powerGauge, c.gauge) << at;
      EXPECT_EQ(globalFreeze, 0) << at;
      EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].age, 0) << at;
      continue;
    }
    EXPECT_EQ(f.moveNumber, kOstrelGuardCancelMove) << at;
    EXPECT_FLOAT_EQ(f.cancelRank, 5.0f);
    EXPECT_FLOAT_EQ(f.powerGauge, c.gauge - 100 + 5) << at << ": the bar, then 31's gain";
    EXPECT_EQ(f.gaugeGivenOnGuard, 2);
    EXPECT_EQ(f.blockStun, 0);
    EXPECT_EQ(f.parryWindow, 0);
    EXPECT_EQ(globalFreeze, kGuardCancelFreeze);
    EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].age, 1);
    EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].x, testsupport::kRowFighterLeftX + kCentre);
  }
}

}  // namespace
