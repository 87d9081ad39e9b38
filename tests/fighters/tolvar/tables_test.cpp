// Invariants of tolvar's tables that the code relies on.
#include <gtest/gtest.h>

#include <set>

#include "fighters/tolvar/tables.h"

namespace {

// Linear search; true if any row of the table starts the given move.
bool HasRow(std::span<const MoveStart> table, int move) {
  for (const MoveStart& row : table) {
    if (row.move == move) return true;
  }
  return false;
}

// Gathers every move that can be requested: the named constants, the listed numbers and each
// non-kNoRequest standing, crouching or air entry of the plain requests. Each must have a start
// row in both control variants.
TEST(TolvarTables, EveryRequestableMoveHasAStartRowInBothVariants) {
  std::set<int> requested = {kTolvarForwardDash, kTolvarBackDash, kTolvarAirDash, kTolvarForwardThrow,
                             kTolvarBackThrow,   kTolvarButton3Far, 13, 14, 15, 24, 25, 26, 27, 28, 31, 32,
                             34, 41, 42};
  for (const PlainRequest& plain : kTolvarPlainRequests) {
    for (int move : {plain.standing, plain.crouching, plain.inAir}) {
      if (move != kNoRequest) requested.insert(move);
    }
  }
  for (int move : requested) {
    EXPECT_TRUE(HasRow(kTolvarStartsVariant0, move)) << "variant 0, move " << move;
    EXPECT_TRUE(HasRow(kTolvarStartsVariant1, move)) << "variant 1, move " << move;
  }
  // Moves 35 to 37 are only required in variant 1.
  for (int move : {35, 36, 37}) EXPECT_TRUE(HasRow(kTolvarStartsVariant1, move)) << "move " << move;
}

// A start table may list a move at most once, and each listed move must last more than 2 frames.
TEST(TolvarTables, RowsAreUniqueAndInRange) {
  for (std::span<const MoveStart> table : {std::span<const MoveStart>(kTolvarStartsVariant0),
                                           std::span<const MoveStart>(kTolvarStartsVariant1)}) {
    std::set<int> moves;
    for (const MoveStart& row : table) {
      EXPECT_TRUE(moves.insert(row.move).second) << "move " << row.move << " twice";
      EXPECT_GT(kTolvarMoveDuration[row.move], 2) << "a requested move lasts, move " << row.move;
    }
  }
  for (std::span<const MoveBoxSource> rules : {std::span<const MoveBoxSource>(kTolvarMoveHurtBoxes),
                                               std::span<const MoveBoxSource>(kTolvarMoveAttackBoxes)}) {
    std::set<int> moves;
    for (const MoveBoxSource& rule : rules) {
      EXPECT_TRUE(moves.insert(rule.move).second) << "move " << rule.move << " twice";
      // Sequence rules take their boxes from a sprite list, which must not be empty. The other
      // rules read frame cells from the rule's row onward, so the row start plus the move's
      // duration must stay below kFrameCells.
      if (rule.source == BoxSource::kSequence) {
        EXPECT_FALSE(rule.sprites.empty()) << "move " << rule.move;
      } else {
        // The longest move reads its row plus the rows it runs on into, inside the table.
        EXPECT_LT(rule.row * kFramesPerRow + kTolvarMoveDuration[rule.move], kFrameCells) << "move " << rule.move;
      }
    }
  }
  // Attack rows need firstFrame no later than lastFrame and a move in 0 to kTolvarMoveCount - 1.
  for (const AttackRow& row : kTolvarAttackRows) {
    EXPECT_LE(row.firstFrame, row.lastFrame) << "move " << row.move;
    EXPECT_GE(row.move, 0);
    EXPECT_LT(row.move, kTolvarMoveCount);
  }
}

}  // namespace
