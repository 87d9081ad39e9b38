// The shared basic-state chooser and the row reads with their row-end rules, on made-up records and rows.
#include <gtest/gtest.h>

#include "battle/match_flow.h"
#include "common/data_tables.h"
#include "fighters/common/basic_state.h"

namespace {

TEST(BasicStateChooser, TestsHitStunKnockDownParryGuardAirCrouchWalkStandInThatOrder) {
  struct Case {
    int hitStun, airborne, airHitTimer, knockdownTimer, parryHoldTimer, guardState, crouchFrame, walkDirection;
    BasicState state;
  };
  // Cases set several fields at once so each shows which check wins. The first has hit-stun with
  // knock-down, parry, guard, crouch and walk all set and still gives kGroundHit. A guard state of
  // 3 or a walk direction of 2 matches no state and gives kNothing.
  const Case cases[] = {
      {5, 0, 0, 9, 1, 1, 2, 1, BasicState::kGroundHit},  // a knocked-down fighter in hit-stun shows the hit
      {5, 1, 3, 0, 0, 0, 0, 0, BasicState::kAirHitHeld},
      {5, 1, 0, 0, 0, 0, 0, 0, BasicState::kAirTumble},
      {0, 0, 0, 9, 1, 1, 0, 0, BasicState::kKnockdown},
      {0, 1, 0, 0, 1, 1, 0, 0, BasicState::kParry},  // the parry wins over a guard set at the same time
      {0, 0, 0, 0, 0, 1, 2, 0, BasicState::kStandingGuard},
      {0, 0, 0, 0, 0, 2, 0, 0, BasicState::kCrouchingGuard},
      {0, 0, 0, 0, 0, 3, 0, 0, BasicState::kNothing},
      {0, 1, 0, 0, 0, 0, 2, 1, BasicState::kJump},
      {0, 0, 0, 0, 0, 0, 2, 1, BasicState::kCrouch},
      {0, 0, 0, 0, 0, 0, 0, 1, BasicState::kWalkForward},
      {0, 0, 0, 0, 0, 0, 0, -1, BasicState::kWalkBack},
      {0, 0, 0, 0, 0, 0, 0, 0, BasicState::kStand},
      {0, 0, 0, 0, 0, 0, 0, 2, BasicState::kNothing},
  };
  // A fresh record per case, so only the eight fields set here differ from the defaults.
  for (const Case& c : cases) {
    FighterRecord f;
    f.hitStun = c.hitStun;
    f.airborne = c.airborne;
    f.airHitTimer = c.airHitTimer;
    f.knockdownTimer = c.knockdownTimer;
    f.parryHoldTimer = c.parryHoldTimer;
    f.guardState = c.guardState;
    f.crouchFrame = c.crouchFrame;
    f.walkDirection = c.walkDirection;
    EXPECT_EQ(ChooseBasicState(f), c.state) << "case " << (&c - cases);
  }
}

// Each split value falls into the column after it: 3.0 gives 1, not 0, and -3.0 gives 3.
TEST(BasicStateChooser, TumbleColumnsSplitAtThreeZeroAndMinusThree) {
  EXPECT_EQ(TumbleColumn(3.5f), 0);
  EXPECT_EQ(TumbleColumn(3.0f), 1);
  EXPECT_EQ(TumbleColumn(0.0f), 2);
  EXPECT_EQ(TumbleColumn(-3.0f), 3);
}

// Fixture rows are read flat as row * kFramesPerRow + column from the sprite plane of player 0's
// frame table, which SetUp clears first.
class RowReads : public ::testing::Test {
 protected:
  static constexpr int kRow = 30;
  static constexpr int kLoopRow = 31;

  void SetUp() override {
    ClearFrameTable(&frameTables[0]);
    // Row 30: sprites 10..15 at columns 0-5, -2 (a stray negative) at 6, the end mark at 7.
    for (int c = 0; c < 6; ++c) Cell(kRow, c) = 10 + c;
    Cell(kRow, 6) = -2;
    // Row 31 holds sprites 40 to 43 at columns 0-3 and cleared cells after, so a read at column 4
    // meets the end mark; the jump and row-table tests use it as the loop row.
    for (int c = 0; c < 4; ++c) Cell(kLoopRow, c) = 40 + c;
  }
  static int32_t& Cell(int row, int column) {
    return frameTables[0].plane[kFramePlaneSprite][row * kFramesPerRow + column];
  }
};

TEST_F(RowReads, EachRowEndRuleMovesTheClockBeforeTheCellIsRead) {
  struct Case { RowEnd end; EndMark mark; int clock; int clockAfter; int sprite; };
  // At clock 6 the kNegative mark treats the stray -2 as the end. Loop goes back to 0 (sprite 10),
  // restart goes to 1 (11), and hold-last goes to 5 (15). Repeat-last-three gives 6 - 3 = 3 (13).
  // kMinusOne ignores -2 and ends only at column 7's mark.
  const Case cases[] = {
      {RowEnd::kLoop, EndMark::kNegative, 6, 0, 10},
      {RowEnd::kRestartAtOne, EndMark::kNegative, 6, 1, 11},
      {RowEnd::kHoldLast, EndMark::kNegative, 6, 5, 15},
      {RowEnd::kRepeatLastThree, EndMark::kNegative, 6, 3, 13},
      {RowEnd::kEndCounter, EndMark::kNegative, 6, 0, 10},
      {RowEnd::kShowLast, EndMark::kNegative, 9, 9, 15},  // the clock is left to its owner
      {RowEnd::kNone, EndMark::kNegative, 6, 6, -2},
      {RowEnd::kLoop, EndMark::kMinusOne, 6, 6, -2},  // only the end mark itself ends the row
      {RowEnd::kLoop, EndMark::kMinusOne, 7, 0, 10},
      {RowEnd::kLoop, EndMark::kNegative, 3, 3, 13},  // inside the row nothing changes
  };
  // The clock is passed by reference, so each case checks both the cell returned and where the
  // rule left the clock.
  for (const Case& c : cases) {
    int clock = c.clock;
    const FrameCell cell = ReadRowAt(0, kRow, clock, c.end, c.mark);
    EXPECT_EQ(clock, c.clockAfter) << "case " << (&c - cases);
    EXPECT_EQ(cell.sprite, c.sprite) << "case " << (&c - cases);
  }
}

TEST_F(RowReads, AJumpsTakeOffGivesWayAheadOfItsEndOrAtIt) {
  // The single entry covers walk direction 0 only, which the last check relies on.
  constexpr JumpRows kJumps[] = {{0, kRow, kRow, kLoopRow}};
  for (TakeOffEnd takeOff : {TakeOffEnd::kLookAhead, TakeOffEnd::kAtTheEnd}) {
    FighterRecord& f = fighters[0];
    f.walkDirection = 0;
    f.landingDone = 0;
    f.animClock = 5;  // the take-off row's last sprite; its end is one column ahead
    const FrameCell cell = ReadJumpAt(0, kJumps, false, takeOff, RowEnd::kLoop);
    EXPECT_EQ(cell.sprite, 15) << "this frame still shows the take-off row";
    // Only look-ahead marks the landing while column 5 still shows, because column 6 is the row's
    // end.
    EXPECT_EQ(f.landingDone, takeOff == TakeOffEnd::kLookAhead ? 1 : 0);
    f.landingDone = 1;
    f.animClock = 4;
    // With the landing done the loop row is read. Column 4 of row 31 is its end, so kLoop resets
    // the clock to 0 and sprite 40 shows.
    EXPECT_EQ(ReadJumpAt(0, kJumps, false, takeOff, RowEnd::kLoop).sprite, 40) << "the loop row wraps at 4";
    EXPECT_EQ(f.animClock, 0);
  }
  fighters[0].walkDirection = 1;
  EXPECT_EQ(ReadJumpAt(0, kJumps, false, TakeOffEnd::kLookAhead, RowEnd::kLoop).sprite, kFrameEnd)
      << "a direction without rows shows nothing";
}

TEST_F(RowReads, TheRowTableShowsTheStandingPosesOnlyWhereTheCallerAsks) {
  constexpr HitReactionRows kReactions[] = {{2, kRow, kLoopRow}};
  const BasicRows rows = {.stand = kLoopRow, .walkForward = kLoopRow, .walkBack = kLoopRow, .crouch = kRow,
                            .standingGuard = kRow, .crouchingGuard = kRow, .knockdown = kRow,
                            .standingParry = kRow, .crouchingParry = kRow, .airParry = kRow, .airHit = kRow,
                            .airHitColumn = 2, .tumble = kRow, .koPose = kRow, .intro = -1, .jumps = {},
                            .reactions = kReactions};
  // Only the KO pose gets hold-last; every other rule stays at its zero value.
  BasicRowRules rules{};
  rules.koPose = RowEnd::kHoldLast;
  FighterRecord& f = fighters[0];
  f.animClock = 2;
  koTimer = kKoPoseTimer;
  // The stand row is row 31, and clock 2 gives its sprite 42. With standingPoses set and the KO
  // timer at its pose value, row 30's column 2 gives 12 instead.
  EXPECT_EQ(BasicRowCell(0, BasicState::kStand, rows, rules).sprite, 42) << "the body box stands as usual";
  rules.standingPoses = true;
  EXPECT_EQ(BasicRowCell(0, BasicState::kStand, rows, rules).sprite, 12) << "the drawing shows the win pose";
  f.hitReaction = 2;
  f.hitStun = 3;
  f.crouching = 1;
  // Reaction 2 is the one entry in kReactions; 100 has none, so ground-hit shows the end mark.
  EXPECT_EQ(BasicRowCell(0, BasicState::kGroundHit, rows, rules).sprite, 43);
  f.hitReaction = 100;
  EXPECT_EQ(BasicRowCell(0, BasicState::kGroundHit, rows, rules).sprite, kFrameEnd) << "no row, nothing";
  f.speedY = -3.0f;
  // A vertical speed of -3 picks tumble column 3, read from row 30 as sprite 13. With tumbleSprite
  // set the sprite is 83 + 3 = 86 instead.
  EXPECT_EQ(BasicRowCell(0, BasicState::kAirTumble, rows, rules).sprite, 13);
  BasicRows bySprite = rows;
  bySprite.tumbleSprite = 83;
  EXPECT_EQ(BasicRowCell(0, BasicState::kAirTumble, bySprite, rules).sprite, 86) << "the fourth tumble sprite";
}

}  // namespace
