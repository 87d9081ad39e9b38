// Garvin's move requests: the button map of both control variants in both forms (the second form reads
// buttons 0 and 1 only, variant 0 also drops the projectile there), its throws, distances, dashes and
// commands, and the start rules where garvin differs (the three-band rank rule of variant 0, the throw's
// rank 6, the guard cancel into 34, the variant-1 supers' cost).
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "tests/fighters/garvin/garvin_fixture.h"

namespace {

using namespace garvintest;

enum Stance { kStand, kCrouch, kAir };

// The centres of the two fighters this far apart.
void PlaceOpponent(int centresApart) { fighters[1].posX = fighters[0].posX + centresApart; }

// A live attack object of `kind` owned by `owner`.
void Projectile(int kind = kGarvinProjectileKind, int owner = 0) {
  attackObjects[0].age = 5;
  attackObjects[0].kind = kind;
  attackObjects[0].owner = owner;
}

struct MapCase {
  int variant;
  int form;
  Stance stance;
  int command;
  int digit;  // facing right: 6 forward, 4 back
  int buttons;
  int expected;
  std::function<void()> extra = nullptr;
};

TEST(GarvinRequests, ButtonsCommandsFormsAndStatesGiveTheirMoves) {
  const MapCase cases[] = {
      // plain requests (the centres 600 apart)
      {0, 0, kStand, 0, 5, kB0, 0},  {1, 1, kCrouch, 0, 5, kB0, 2},  {0, 1, kAir, 0, 5, kB0, 6},
      {1, 0, kStand, 0, 5, kB1, 4},  {0, 1, kCrouch, 0, 5, kB1, 3},  {1, 1, kAir, 0, 5, kB1, 5},
      {0, 0, kStand, 0, 5, kB2, 13}, {1, 0, kCrouch, 0, 5, kB2, 8},  {0, 0, kAir, 0, 5, kB2, 9},
      {0, 0, kStand, 0, 5, kB3, 17}, {0, 0, kCrouch, 0, 5, kB3, 11}, {1, 0, kAir, 0, 5, kB3, 12},
      {0, 0, kStand, 0, 5, kB4, 23}, {1, 0, kCrouch, 0, 5, kB4, 16}, {0, 0, kAir, 0, 5, kB4, kNoRequest},
      // near below 144 between the centres
      {0, 0, kStand, 0, 5, kB2, 7, [] { PlaceOpponent(143); }},
      {1, 0, kStand, 0, 5, kB2, 13, [] { PlaceOpponent(144); }},
      {0, 0, kStand, 0, 5, kB2, 7, [] { PlaceOpponent(-143); }},
      {0, 0, kStand, 0, 5, kB3, 10, [] { PlaceOpponent(143); }},
      {0, 0, kStand, 0, 5, kB3, 17, [] { PlaceOpponent(144); }},
      // variant 1's standing button 3 by the stick toward the opponent, whatever the distance
      {1, 0, kStand, 0, 5, kB3, 10},
      {1, 0, kStand, 0, 4, kB3, 10},
      {1, 0, kStand, 0, 6, kB3, 17, [] { PlaceOpponent(100); }},
      {1, 0, kStand, 0, 4, kB3, 17, [] { fighters[0].facing = 1; }},
      // the throws in both forms: 51 with the stick held back
      {0, 0, kStand, 0, 5, kB0 | kB1, 18}, {1, 1, kStand, 0, 5, kB0 | kB1, 18},
      {0, 1, kStand, 0, 4, kB0 | kB1, 51}, {1, 0, kStand, 0, 6, kB0 | kB1, 51, [] { fighters[0].facing = 1; }},
      {0, 0, kCrouch, 0, 5, kB0 | kB1, 3}, {1, 0, kAir, 0, 4, kB0 | kB1, 5},
      // command 2 and button 0: the projectile, but in the second form only in variant 1
      {0, 0, kStand, 2, 5, kB0, 35}, {0, 0, kCrouch, 2, 5, kB0, 35}, {1, 0, kStand, 2, 5, kB0, 35},
      {0, 1, kStand, 2, 5, kB0, 0},  {0, 1, kCrouch, 2, 5, kB0, 2},  {1, 1, kCrouch, 2, 5, kB0, 35},
      {0, 0, kAir, 2, 5, kB0, 6},    {0, 0, kStand, 2, 5, kB0 | kB1, 18},  // button 1's throw writes last
      // while the own projectile flies: the normal
      {0, 0, kStand, 2, 5, kB0, 0, [] { Projectile(); }},  {1, 1, kCrouch, 2, 5, kB0, 2, [] { Projectile(); }},
      {0, 0, kStand, 2, 5, kB0, 35, [] { Projectile(kGarvinProjectileKind, 1); }},  // the opponent's is no bar
      {0, 0, kStand, 2, 5, kB0, 35, [] { Projectile(31); }},
      // commands with buttons 2 and 3 on the ground
      {0, 0, kStand, 10, 5, kB2, 33}, {1, 0, kCrouch, 2, 5, kB2, 30}, {0, 0, kStand, 7, 5, kB2, 45},
      {0, 0, kStand, 2, 5, kB2, 31, [] { fighters[0].moveNumber = 30; }},
      {1, 0, kStand, 2, 5, kB2, 32, [] { fighters[0].moveNumber = 31; }},
      {0, 0, kStand, 2, 5, kB2, 30, [] { fighters[0].moveNumber = 32; }},
      {0, 0, kCrouch, 1, 5, kB3, 34}, {1, 0, kStand, 7, 5, kB3, 40}, {0, 0, kStand, 2, 5, kB3, 17},
      // in the air only the top super, with command 7 and button 3
      {0, 0, kAir, 7, 5, kB3, 50}, {1, 0, kAir, 7, 5, kB3, 50}, {0, 0, kAir, 1, 5, kB2, 9},
      // the second form reads no button 2-4
      {0, 1, kStand, 0, 5, kB2, kNoRequest}, {1, 1, kCrouch, 1, 5, kB3, kNoRequest},
      {0, 1, kAir, 7, 5, kB3, kNoRequest},   {1, 1, kAir, 7, 5, kB3, kNoRequest},
      {1, 1, kStand, 0, 5, kB4, kNoRequest}, {0, 1, kStand, 0, 5, kB0 | kB3, 0},
      // two presses in one frame: the higher button's request stands
      {0, 0, kStand, 0, 5, kB0 | kB2, 13},
  };
  int n = 0;
  for (const MapCase& c : cases) {
    SetUpGarvins();
    FighterRecord& f = fighters[0];
    f.topSuperUsed = c.form;
    f.airborne = c.stance == kAir;
    f.crouching = c.stance == kCrouch;
    if (f.airborne) f.posY -= 200;
    f.motionCommand = c.command;
    SetStick(0, c.digit, c.buttons);
    if (c.extra) c.extra();
    EXPECT_EQ(Request(c.variant), c.expected)
        << "case " << n << ": variant " << c.variant << ", form " << c.form << ", stance " << c.stance
        << ", command " << c.command << ", digit " << c.digit << ", buttons " << c.buttons;
    EXPECT_EQ(f.motionCommand, c.command) << "case " << n << ": a command with a button is not used up";
    ++n;
  }
}

TEST(GarvinRequests, TheSecondFormLeavesTheLatchesOfButtons2To4AsTheyAre) {
  for (int variant = 0; variant < 2; ++variant) {
    SetUpGarvins();
    fighters[0].topSuperUsed = 1;
    buttonHeld[0][3] = 1;  // held since before the switch
    SetStick(0, 5, kB2 | kB4);
    Request(variant);
    EXPECT_EQ(buttonHeld[0][2], 0) << "variant " << variant << ": a press in the second form is never seen";
    EXPECT_EQ(buttonHeld[0][3], 1) << "variant " << variant << ": released, but not read";
    EXPECT_EQ(buttonHeld[0][4], 0);
    SetStick(0, 5, kB0);
    Request(variant);
    EXPECT_EQ(buttonHeld[0][0], 1) << "buttons 0 and 1 count on";
  }
}

TEST(GarvinRequests, DashCommandsAskOnTheGroundInBothFormsAndAreUsedUp) {
  struct Dash {
    int command;
    bool airborne;
    int expected;
  };
  const Dash cases[] = {{3, false, 20}, {4, false, 21}, {3, true, kNoRequest}, {4, true, kNoRequest}};
  for (const Dash& c : cases) {
    for (int variant = 0; variant < 2; ++variant) {
      for (int form = 0; form < 2; ++form) {
        SetUpGarvins();
        fighters[0].topSuperUsed = form;
        fighters[0].airborne = c.airborne;
        fighters[0].motionCommand = c.command;
        SetStick(0, 5, 0);
        EXPECT_EQ(Request(variant), c.expected)
            << "command " << c.command << (c.airborne ? " in the air" : "") << ", form " << form;
        EXPECT_EQ(fighters[0].motionCommand, 0);
      }
    }
  }
}

TEST(GarvinRequests, OnlyAGarvinOfTheHandlersVariantIsServedAndVariant1EndsWithTheTaps) {
  SetUpGarvins();
  SetStick(0, 5, kB0);
  fighters[0].controlVariant = 1;
  GarvinRequestMoveVariant0(0);
  fighters[0].characterId = kCharacterOstrel;
  GarvinRequestMoveVariant1(0);
  EXPECT_EQ(moveRequestQueue[0][0], kNoRequest);
  EXPECT_EQ(buttonHeld[0][0], 0) << "no latch touched for another fighter";

  for (int variant = 0; variant < 2; ++variant) {
    SetUpGarvins();
    SetStick(0, 6, 0);
    Request(variant);
    EXPECT_EQ(fighters[0].forwardTapTimer, variant) << "variant " << variant;
  }
}

// ---------------------------------------------------------------------------------------------------------
// Starts.
// ---------------------------------------------------------------------------------------------------------

const MoveStart& StartOf(int variant, int move) {
  const std::span<const MoveStart> table = variant == 0 ? std::span<const MoveStart>(kGarvinStartsVariant0)
                                                        : std::span<const MoveStart>(kGarvinStartsVariant1);
  return *FindByMove(table, move);
}

// Player 0 in `move` (-1: at rest), its attack connected and its cancel frame passed.
void InMove(int variant, int move) {
  if (move < 0) return;
  FighterRecord& f = fighters[0];
  f.moveNumber = move;
  f.moveFrame = 12;
  f.cancelRank = StartOf(variant, move).cancelRank;
}

TEST(GarvinStarts, TheRankRulesOfBothVariants) {
  struct StartCase {
    int variant;
    int currentMove;  // -1: at rest
    int queued;
    bool starts;
    int cancelDamageCut = 0;
  };
  const StartCase cases[] = {
      {0, -1, 0, true},  {1, -1, 7, true},                        // from rest
      {0, 0, 0, true},   {0, 0, 4, true},   {0, 2, 7, true},      // light into itself and anything higher
      {0, 7, 7, false},  {0, 6, 6, false},  {0, 7, 9, true},      // medium: equal, but never itself
      {0, 5, 6, false},                                           // nor lower
      {0, 10, 13, false}, {0, 10, 16, true},                      // above 3.9 strictly higher only
      {0, 30, 31, true}, {0, 31, 32, true}, {0, 32, 40, false}, {0, 32, 30, false},
      {1, 0, 7, false},  {1, 0, 16, true},  {1, 5, 0, true},     {1, 0, 20, false},  // variant 1's light band
      {1, 7, 10, false}, {1, 7, 16, true},  {1, 10, 30, true},   // 4.0 into 4.5 and the specials
      {1, 30, 31, true, 1},  // out of a special: the cancel deals less
      {1, 0, 30, true, 0},   {1, 16, 30, true, 0},
  };
  for (const StartCase& c : cases) {
    SetUpGarvins();
    FighterRecord& f = fighters[0];
    f.powerGauge = 150;
    InMove(c.variant, c.currentMove);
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
    EXPECT_EQ(f.attackArmed, 1);
    EXPECT_FLOAT_EQ(f.cancelRank, row.cancelRank) << at;
    EXPECT_FLOAT_EQ(f.powerGauge, 150 + row.gaugeGainOnStart - row.gaugeCost * 100) << at;
    EXPECT_EQ(f.gaugeGivenOnHit, row.gaugeGivenOnHit) << at;
    EXPECT_EQ(f.forwardTapTimer, kTapTimerLock);
    EXPECT_EQ(moveRequestQueue[0][1], kNoRequest);
  }
}

TEST(GarvinStarts, ASuperShortOfGaugeBlocksYoungerRequestsUntilItLeavesSlot19) {
  struct Gauge {
    int variant;
    int super;
    float gauge;
    int slot;
    int expected;  // the move running afterwards
  };
  const Gauge cases[] = {
      {0, 50, 299, 19, 0},  // 50 waits; the younger jab is blocked (move number 0 at rest)
      {0, 50, 299, 20, 4},  // past slot 19 it is no longer seen
      {0, 50, 300, 19, 50}, {1, 40, 149, 5, 0}, {1, 45, 150, 5, 45}, {1, 50, 150, 1, 50},
  };
  for (const Gauge& c : cases) {
    SetUpGarvins();
    FighterRecord& f = fighters[0];
    f.powerGauge = c.gauge;
    moveRequestQueue[0][c.slot] = c.super;
    if (c.slot > 1) moveRequestQueue[0][1] = 4;
    Request(c.variant);
    const std::string at = "variant " + std::to_string(c.variant) + ", " + std::to_string(c.super) + " with " +
                           std::to_string(c.gauge) + " in slot " + std::to_string(c.slot);
    EXPECT_EQ(f.moveNumber, c.expected) << at;
    EXPECT_EQ(f.moveFrame != 0, c.expected != 0) << at;
    if (c.expected == c.super) {
      EXPECT_FLOAT_EQ(f.powerGauge, 0) << at;
    }
  }
}

TEST(GarvinStarts, AThrowStartsInAMovesFirstThreeFramesAndTakesRank6) {
  struct Throw {
    int variant;
    int throwMove;
    int currentMove;  // -1: at rest
    int moveFrame;
    bool starts;
  };
  const Throw cases[] = {
      {0, 18, -1, 0, true}, {1, 51, -1, 0, true},
      {0, 51, 0, 1, false},  // the throw's 0.5 is below a light normal's band
      {1, 18, 7, 2, false},  // and below every other rank
  };
  for (const Throw& c : cases) {
    SetUpGarvins();
    FighterRecord& f = fighters[0];
    if (c.currentMove >= 0) {
      InMove(c.variant, c.currentMove);
      f.moveFrame = c.moveFrame;
      f.cancelFrame = 30;  // the throw start does not wait for it
      f.attackArmed = 1;
    }
    moveRequestQueue[0][4] = 4;  // older, but the throw start looks only at throws
    moveRequestQueue[0][2] = c.throwMove;
    Request(c.variant);
    const std::string at = "variant " + std::to_string(c.variant) + ", throw " + std::to_string(c.throwMove) +
                           " in " + std::to_string(c.currentMove) + " at frame " + std::to_string(c.moveFrame);
    EXPECT_EQ(f.moveNumber == c.throwMove, c.starts) << at;
    EXPECT_EQ(moveRequestQueue[0][4], 4) << at << ": the passed request stays";
    if (!c.starts) continue;
    EXPECT_FLOAT_EQ(f.cancelRank, kGarvinThrowStartRank) << at;
    EXPECT_EQ(f.moveFrame, 1);
  }
}

TEST(GarvinStarts, TheGuardCancelStartsMove34WithAWholeBarInVariant0Only) {
  struct Cancel {
    int variant;
    float gauge;
    int queued;
    bool fires;
  };
  const Cancel cases[] = {{0, 100, 34, true},  {0, 99, 34, false}, {0, 250, 34, true},
                          {0, 300, 30, false}, {1, 150, 34, false}};
  for (const Cancel& c : cases) {
    SetUpGarvins();
    FighterRecord& f = fighters[0];
    f.guardState = 1;
    f.blockStun = 10;
    f.powerGauge = c.gauge;
    moveRequestQueue[0][1] = c.queued;
    Request(c.variant);
    const std::string at = "variant " + std::to_string(c.variant) + ", gauge " + std::to_string(c.gauge) +
                           ", queued " + std::to_string(c.queued);
    if (!c.fires) {
      EXPECT_EQ(f.moveFrame, 0) << at;
      EXPECT_FLOAT_EQ(f.powerGauge, c.gauge) << at;
      EXPECT_EQ(globalFreeze, 0) << at;
      EXPECT_EQ(moveRequestQueue[0][1], c.queued) << at;
      continue;
    }
    EXPECT_EQ(f.moveNumber, kGarvinGuardCancelMove) << at;
    EXPECT_FLOAT_EQ(f.powerGauge, c.gauge - 100 + 5) << at << ": the bar, then 34's gain";
    EXPECT_EQ(f.blockStun, 0);
    EXPECT_EQ(globalFreeze, kGuardCancelFreeze);
    EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].age, 1);
    EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].x, testsupport::kRowFighterLeftX + kCentre);
    EXPECT_EQ(effectPools[kPoolGuardCancelSpark][0].y, kGroundY - kHeight / 2);
  }
}

}  // namespace
