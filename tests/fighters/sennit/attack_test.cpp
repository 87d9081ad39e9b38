// Sennit's attack definitions: the values of its moves in both control variants, the super's rules of its
// own, and the attack boxes.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "tests/fighters/sennit/sennit_fixture.h"

namespace {

using namespace sennittest;

// Each case calls SetUpSennits before this, so a definition starts from a fresh record unless a
// test chains two calls on purpose to see what carries over.
FighterRecord& Define(int variant, int move, int frame) {
  return testsupport::RunAttackDefinition(kSennitRoles, variant, move, frame);
}

TEST(SennitAttack, Variant1DiffersOnlyWhereItsTableSays) {
  struct Case {
    int move;
    // A pointer to a member lets one table check different int fields of the same record, read
    // back with .* below.
    int FighterRecord::*field;
    const char* name;
    int variant0;
    int variant1;
  };
  const Case cases[] = {
      {10, &FighterRecord::blockStunGiven, "blockStunGiven", 24, 20},
      {11, &FighterRecord::blockStunGiven, "blockStunGiven", 14, 20},
      {30, &FighterRecord::blockStunGiven, "blockStunGiven", 18, 30},
      {33, &FighterRecord::blockStunGiven, "blockStunGiven", 18, 30},
      {12, &FighterRecord::blockStunGiven, "blockStunGiven", 30, 30},
      {7, &FighterRecord::counterWindow, "counterWindow", 21, 21},
      {9, &FighterRecord::jumpCancelable, "jumpCancelable", 0, 0},  // never exactly 1: no jump cancel
      {4, &FighterRecord::jumpCancelable, "jumpCancelable", 1, 1},
      {45, &FighterRecord::throwSideSwap, "throwSideSwap", 1, 1},
      {18, &FighterRecord::afterHitMove, "afterHitMove", kSennitThrowCatch, kSennitThrowCatch},
      {42, &FighterRecord::guardClass, "guardClass", 5, 5},
      {35, &FighterRecord::counterWindow, "counterWindow", 113, 113},
  };
  // The record is reset before each variant, so a value left by variant 0 cannot pass the variant
  // 1 check.
  for (const Case& c : cases) {
    SetUpSennits();
    EXPECT_EQ(Define(0, c.move, 3).*c.field, c.variant0)
        << "move " << c.move << " " << c.name << ", variant 0";
    SetUpSennits();
    EXPECT_EQ(Define(1, c.move, 3).*c.field, c.variant1)
        << "move " << c.move << " " << c.name << ", variant 1";
  }

  // The damage factor: x 1.2 in variant 1, once, on the frames whose values write it.
  struct Damage {
    int move;
    float variant0;
    float variant1;
  };
  // Worked numbers for the x 1.2 rule: 0.5 x 1.2 = 0.6 and 2.2 x 1.2 = 2.64. The super's 0.3 to
  // 0.24 follows its own rule, and move 18's 0.0 stays 0.0.
  const Damage damages[] = {
      {0, 0.5f, 0.6f}, {17, 2.2f, 2.64f}, {kSennitSuper, 0.3f, 0.24f}, {18, 0.0f, 0.0f}};
  for (const Damage& d : damages) {
    SetUpSennits();
    EXPECT_FLOAT_EQ(Define(0, d.move, 3).damageFactor, d.variant0) << "move " << d.move;
    EXPECT_FLOAT_EQ(Define(1, d.move, 3).damageFactor, d.variant1) << "move " << d.move;
  }
  // There is no reset between the two definitions, so move 17's 2.64 is still in the record when
  // the catch runs.
  SetUpSennits();
  Define(1, 17, 3);
  EXPECT_FLOAT_EQ(Define(1, kSennitThrowCatch, 3).damageFactor, 2.64f) << "the catch writes none: carried";
  EXPECT_FLOAT_EQ(fighters[0].throwBase, 0.0f);

  SetUpSennits();
  // Move 18 does write throwBase, so the 0.0 seen after the catch is not the value every throw
  // gets.
  EXPECT_EQ(Define(0, 18, 3).throwBase, 250.0f);
}

TEST(SennitAttack, AtRestTheJabsValuesStandWithoutACancelFrame) {
  SetUpSennits();
  // Frame 0 leaves cancelFrame at -1, while frame 1 of the same move gives 9.
  FighterRecord& f = Define(0, 0, 0);
  EXPECT_EQ(f.cancelFrame, -1);
  EXPECT_EQ(f.hitSound, 1);
  EXPECT_EQ(f.bigSparkGiven, 1);
  EXPECT_EQ(Define(0, 0, 1).cancelFrame, 9);

  // Moves reached without values of their own get the reset only, and continue as themselves.
  for (int move : {kSennitThrowCatch, 34, 39, 40, 43, kSennitGuardCancelMove}) {
    SetUpSennits();
    // Move 17 first writes non-reset values, so the reset done by the next move can be seen.
    Define(0, 17, 3);
    Define(0, move, 3);
    // f is the reference from the first Define, so these checks rely on each later Define writing
    // that same record.
    EXPECT_EQ(f.afterHitMove, move);
    EXPECT_EQ(f.cancelFrame, -1) << "move " << move;
    EXPECT_EQ(f.hitSound, 0) << "move " << move;
  }
}

TEST(SennitAttack, TheSupersFinishLaunchesAGroundedStunnedOpponent) {
  struct Frame {
    int frame;
    bool opponentAirborne;
    int opponentStun;
    int hitStop;
    int launch;
    int shake;
    int sound;
    float damage0;
    float damage1;
  };
  // Frames 163 to 165 use a hit stop of 24. From 167 the launch, shake, sound and damage switch
  // only when the opponent is grounded with hitStun above 0.
  const Frame cases[] = {
      {162, false, 5, 2, 0, 0, 3, 0.3f, 0.24f},
      {163, false, 5, 24, 0, 0, 3, 0.3f, 0.24f},
      {165, false, 5, 24, 0, 0, 3, 0.3f, 0.24f},
      {166, false, 5, 2, 0, 0, 3, 0.3f, 0.24f},
      {167, false, 5, 2, 16, 60, 48, 7.8f, 15.36f},
      {180, false, 1, 2, 16, 60, 48, 7.8f, 15.36f},
      {165, true, 5, 2, 0, 0, 3, 0.3f, 0.24f},  // in the air: the table values
      {167, true, 5, 2, 0, 0, 3, 0.3f, 0.24f},
      {167, false, 0, 2, 0, 0, 3, 0.3f, 0.24f},  // not stunned: the table values
  };
  for (const Frame& c : cases) {
    // Each frame is checked in both variants, because the damage differs while the other fields
    // must match.
    for (int variant = 0; variant < 2; ++variant) {
      SetUpSennits();
      fighters[1].airborne = c.opponentAirborne;
      fighters[1].hitStun = c.opponentStun;
      const FighterRecord& f = Define(variant, kSennitSuper, c.frame);
      const std::string at = "frame " + std::to_string(c.frame) + (c.opponentAirborne ? " in the air" : "") +
                             ", stun " + std::to_string(c.opponentStun) + ", variant " +
                             std::to_string(variant);
      EXPECT_EQ(f.hitStopOnHit, c.hitStop) << at;
      EXPECT_EQ(f.launchSpeedGiven, c.launch) << at;
      EXPECT_EQ(f.shakeGiven, c.shake) << at;
      EXPECT_EQ(f.hitSound, c.sound) << at;
      EXPECT_FLOAT_EQ(f.damageFactor, variant == 0 ? c.damage0 : c.damage1) << at;
    }
  }
}

TEST(SennitAttack, TheSupersReactionAlternatesEveryFiveFramesAndItsSparkIsDrawnEachFrame) {
  struct Reaction {
    int frame;
    int reaction;
  };
  // The reaction follows frame / 5, giving 4 when the quotient is even and 5 when it is odd. Frame
  // 9 gives 1, so 5; frame 10 gives 2, so 4; frame 165 gives 33, so 5.
  const Reaction cases[] = {{1, 4}, {4, 4}, {5, 5}, {9, 5}, {10, 4}, {165, 5}, {170, 4}};
  for (const Reaction& c : cases) {
    SetUpSennits();
    EXPECT_EQ(Define(0, kSennitSuper, c.frame).reactionGiven, c.reaction) << "frame " << c.frame;
  }

  SetUpSennits();
  SeedRandom(7);
  int seen[3] = {};
  for (int frame = 1; frame <= 40; ++frame) {
    // frame % 2 alternates the variants, so both are drawn from the same random stream.
    const int kind = Define(frame % 2, kSennitSuper, frame).sparkKind;
    ASSERT_TRUE(kind == 1 || kind == 2) << "frame " << frame << ": kind " << kind;
    // The array is indexed by kind, so index 0 stays unused and size 3 covers kinds 1 and 2.
    ++seen[kind];
  }
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  // The first two draws from seed 7 are recorded, so later checks can tell how many draws a
  // definition used.
  SeedRandom(7);
  const int firstDraw = Random();
  const int secondDraw = Random();
  SeedRandom(7);
  Define(0, 36, 1);
  Define(0, 0, 0);
  EXPECT_EQ(Random(), firstDraw) << "no draw outside the super";
  SeedRandom(7);
  // One draw is taken, and its parity chooses spark kind 1 or 2.
  EXPECT_EQ(Define(0, kSennitSuper, 1).sparkKind, 1 + firstDraw % 2) << "a draw of the game's generator";
  EXPECT_EQ(Random(), secondDraw) << "one draw per frame";
}

TEST(SennitAttack, MovesWithoutAttackBoxesAndCellsWithoutASpriteLeaveTheMarkers) {
  for (int move : {kSennitThrowCatch, 34, 39, 40, 43, kSennitGuardCancelMove, 7}) {
    SetUpSennits();
    FighterRecord& f = fighters[0];
    // Every move row gets a sprite, so a box can only be missing because the move has no attack
    // boxes.
    for (const SennitMove& m : kSennitMoves) FillRow(m.row, 0, 10, 60);
    // The end marker at row 110, column 3 leaves move 7 with no sprite on the frame being defined.
    if (move == 7) SetCell(110, 3, kFrameEnd);
    Define(0, move, 3);
    for (int k = 0; k < kAttackBoxCount; ++k) {
      EXPECT_EQ(f.attackLeftFacingRight[k], kBoxNoneFar) << "move " << move;
      EXPECT_EQ(f.attackTop[k], kBoxNone) << "move " << move;
    }
  }
}

}  // namespace
