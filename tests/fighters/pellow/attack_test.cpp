// Pellow's attack definitions: the values of its moves in both control variants and the closing rules.
#include <gtest/gtest.h>

#include "battle/draw.h"
#include "fighters/pellow/pellow.h"
#include "tests/fighters/pellow/pellow_fixture.h"

namespace {

// Each call writes the same record: the tests keep the reference from one call and read it after
// later ones, and the guard-cancel check reads fighters[0] directly.
FighterRecord& Define(int variant, int move, int frame) {
  return testsupport::RunAttackDefinition(kPellowRoles, variant, move, frame);
}

TEST(PellowAttack, Variant1DiffersOnlyWhereItsTableSays) {
  struct Case {
    int move;
    // A pointer to member lets one table check several int fields of the record.
    int FighterRecord::*field;
    const char* name;
    int variant0;
    int variant1;
  };
  const Case cases[] = {
      {5, &FighterRecord::blockStunGiven, "blockStunGiven", 26, 20},
      {6, &FighterRecord::blockStunGiven, "blockStunGiven", 26, 20},
      {10, &FighterRecord::guardClass, "guardClass", 0, 2},
      {10, &FighterRecord::blockStunGiven, "blockStunGiven", 20, 24},
      {12, &FighterRecord::guardClass, "guardClass", 2, 0},
      {14, &FighterRecord::blockStunGiven, "blockStunGiven", 18, 16},
      {27, &FighterRecord::blockStunGiven, "blockStunGiven", 14, 12},
      {12, &FighterRecord::blockStunGiven, "blockStunGiven", 30, 30},
      {7, &FighterRecord::counterWindow, "counterWindow", 16, 16},
      {23, &FighterRecord::launcherGiven, "launcherGiven", 1, 1},
  };
  for (const Case& c : cases) {
    // Set-up runs again before each variant, so values written by variant 0 cannot show up in
    // variant 1. The last three rows have equal values and check fields the variant table leaves
    // alone.
    pellowtest::SetUpPellows();
    EXPECT_EQ(Define(0, c.move, 3).*c.field, c.variant0) << "move " << c.move << " " << c.name << ", variant 0";
    pellowtest::SetUpPellows();
    EXPECT_EQ(Define(1, c.move, 3).*c.field, c.variant1) << "move " << c.move << " " << c.name << ", variant 1";
  }

  // The damage factor: x 1.2 in variant 1, once, on the frames whose values write it.
  pellowtest::SetUpPellows();
  EXPECT_FLOAT_EQ(Define(0, 7, 3).damageFactor, 1.5f);
  EXPECT_FLOAT_EQ(Define(1, 7, 3).damageFactor, 1.8f);
  // Move 20 runs after 7 with no fresh set-up, so 1.8 means the factor was neither rewritten nor
  // multiplied again (1.8 × 1.2 would be 2.16).
  EXPECT_FLOAT_EQ(Define(1, 20, 3).damageFactor, 1.8f) << "the dash writes no factor: carried, not raised again";

  // The guard cancel's attack has values only in variant 0.
  pellowtest::SetUpPellows();
  EXPECT_EQ(Define(0, 36, 3).counterWindow, 53);
  pellowtest::SetUpPellows();
  EXPECT_EQ(Define(1, 36, 3).counterWindow, 0);
  EXPECT_EQ(fighters[0].hitSound, 0);
}

TEST(PellowAttack, MovesWriteTheirOwnFieldsAndTheRestStaysReset) {
  pellowtest::SetUpPellows();
  FighterRecord& f = Define(0, 0, 0);
  EXPECT_EQ(f.cancelFrame, -1) << "at rest move 0's values apply, its cancel frame does not";
  EXPECT_EQ(f.hitSound, 1);
  EXPECT_EQ(Define(0, 0, 1).cancelFrame, 9);

  // Move 24 sets the throw fields, 37 flips the side swap, and 16 puts throwBase back to 0. Each
  // definition therefore rewrites fields left from the previous move.
  Define(0, 24, 2);
  EXPECT_FLOAT_EQ(f.throwBase, 300.0f);
  EXPECT_EQ(f.afterHitMove, 25);
  EXPECT_EQ(f.throwSideSwap, 0);
  Define(0, 37, 2);
  EXPECT_EQ(f.throwSideSwap, 1);
  Define(0, 16, 2);
  EXPECT_FLOAT_EQ(f.throwBase, 0.0f);
  EXPECT_EQ(f.launchSpeedGiven, 10);
  EXPECT_EQ(f.jumpCancelable, 1);

  // The dash: never armed, jump-cancellable below its frame 12.
  f.attackArmed = 1;
  Define(1, 20, 11);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_EQ(f.jumpCancelable, 1);
  Define(1, 20, 12);
  EXPECT_EQ(f.jumpCancelable, 0);

  // The top super fades out and passes the walls; its return fades in; both cleared by the next move.
  Define(0, 33, 5);
  EXPECT_EQ(f.fadeOutDraw, 1);
  EXPECT_EQ(f.ignoreWalls, 1);
  Define(0, 35, 5);
  EXPECT_EQ(f.fadeOutDraw, 0);
  EXPECT_EQ(f.ignoreWalls, 0);
  EXPECT_EQ(f.fadeInDraw, 1);
  Define(0, 34, 5);
  EXPECT_EQ(f.fadeInDraw, 0);
  EXPECT_EQ(f.ignoreWalls, 1);
  EXPECT_EQ(f.afterImageTimer, 1);
  EXPECT_EQ(f.guardClass, 4);
}

TEST(PellowAttack, OpeningMovesCutTheirDamageOnlyAgainstAFreshCombo) {
  // Against a combo count of 0 the cut flag is 1; against 3 it is 0.
  for (int combo : {0, 3}) {
    pellowtest::SetUpPellows();
    fighters[1].comboCount = combo;
    EXPECT_EQ(Define(0, 2, 2).comboDamageCut, combo == 0 ? 1 : 0) << "combo " << combo;
  }
}

TEST(PellowAttack, AirTechLockFallsWithTheComboToAFloorOf14) {
  // 32 falls by 2 per combo hit: 32 - 2×5 = 22 and 32 - 2×9 = 14, while 32 - 2×12 = 8 is raised to
  // the floor of 14.
  const int cases[][2] = {{0, 32}, {5, 22}, {9, 14}, {12, 14}};
  for (const auto& c : cases) {
    pellowtest::SetUpPellows();
    fighters[1].comboCount = c[0];
    EXPECT_EQ(Define(0, 7, 2).airTechLockGiven, c[1]) << "combo " << c[0];
  }
}

TEST(PellowAttack, ALaunchedOpponentTurnsEveryAttackIntoAJuggle) {
  for (float rank : {3.0f, 4.0f}) {
    pellowtest::SetUpPellows();
    fighters[1].launched = 1;
    // A fall speed of 12.7 gives an air-hit speed of 12, with the fraction dropped. Rank 3 is
    // cleared to 0, and rank 4 is kept.
    fighters[1].speedY = 12.7f;
    fighters[0].cancelRank = rank;
    FighterRecord& f = Define(0, 16, 3);
    EXPECT_EQ(f.airHitSpeedGiven, 12);
    EXPECT_EQ(f.noTechGiven, 1);
    EXPECT_EQ(f.launchSpeedGiven, 0);
    EXPECT_EQ(f.jumpCancelable, 1);
    EXPECT_FLOAT_EQ(f.cancelRank, rank < 4.0f ? 0.0f : rank);
  }
}

TEST(PellowAttack, Move34RefillsTheTrailAtItsSecondFrameOnly) {
  for (int frame : {2, 3}) {
    pellowtest::SetUpPellows();
    // Every entry starts as frame 7 at (1, 1). At frame 2, entries from 1 onward take the frame
    // number and the current position while entry 0 stays; at frame 3 nothing changes.
    for (auto& entry : afterImageTrail[0]) entry = {7, 1.0f, 1.0f};
    fighters[0].posX = 321;
    fighters[0].posY = 123;
    Define(0, 34, frame);
    EXPECT_EQ(afterImageTrail[0][0].frame, 7) << "entry 0 is the trail's own";
    EXPECT_EQ(afterImageTrail[0][99].frame, frame == 2 ? 2 : 7) << "frame " << frame;
    EXPECT_FLOAT_EQ(afterImageTrail[0][1].x, frame == 2 ? 321.0f : 1.0f) << "frame " << frame;
  }
}

}  // namespace
