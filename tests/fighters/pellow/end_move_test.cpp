// Pellow's end-of-move check on synthetic animation rows: a move lasts as long as its row.
#include <gtest/gtest.h>

#include "fighters/pellow/pellow.h"
#include "tests/fighters/pellow/pellow_fixture.h"

namespace {

using pellowtest::FillRow;
using pellowtest::SetCell;

// Move `move` at frame `frame`, armed, rank 3, queue slots 0-29 all holding 5, in the air mid-jump.
FighterRecord& InMove(int move, int frame) {
  FighterRecord& f = fighters[0];
  f.moveNumber = move;
  f.moveFrame = frame;
  f.attackArmed = 1;
  f.cancelRank = 3;
  f.grabSnap = 1;
  f.landingDone = 0;
  f.walkDirection = 1;
  f.cancelDamageCut = 1;
  for (int32_t& slot : moveRequestQueue[0]) slot = 5;
  return f;
}

void ExpectEnded(const FighterRecord& f, const char* what) {
  EXPECT_EQ(f.moveFrame, 0) << what;
  EXPECT_EQ(f.moveNumber, 0) << what;
  EXPECT_EQ(f.attackArmed, 0) << what;
  EXPECT_FLOAT_EQ(f.cancelRank, 0) << what;
  EXPECT_EQ(f.grabSnap, 0) << what;
  EXPECT_EQ(f.landingDone, 1) << what << ": a jump goes on with its loop row";
  EXPECT_EQ(f.walkDirection, 1) << what << ": left alone";
  EXPECT_EQ(f.cancelDamageCut, 1) << what << ": left alone";
  EXPECT_EQ(moveRequestQueue[0][0], 5) << what << ": slot 0 is not touched";
  for (int slot = 1; slot < kMoveQueueLength; ++slot) EXPECT_EQ(moveRequestQueue[0][slot], kNoRequest);
}

TEST(PellowEndMove, AMoveRunsUpToTheColumnBeforeItsRowsFirstNegativeSprite) {
  pellowtest::SetUpPellows();
  FillRow(110, 0, 11, 3);  // move 7: sprites to column 11, the end mark at 12
  FighterRecord& f = InMove(7, 1);
  for (int frame = 2; frame <= 11; ++frame) {
    PellowEndMoveCheck(0);
    ASSERT_EQ(f.moveFrame, frame);
    ASSERT_EQ(f.moveNumber, 7);
  }
  PellowEndMoveCheck(0);
  ExpectEnded(f, "column 12 holds the end mark");

  // A row whose column 2 ends already: one script frame. Any negative sprite ends, not only -1.
  pellowtest::SetUpPellows();
  SetCell(100, 1, 3);
  SetCell(100, 2, -7);
  FighterRecord& g = InMove(0, 1);
  PellowEndMoveCheck(0);
  ExpectEnded(g, "column 2 negative");
}

TEST(PellowEndMove, ARowPastColumn99ReadsOnIntoTheNextRow) {
  pellowtest::SetUpPellows();
  FillRow(112, 1, 99, 4);  // move 8
  FillRow(113, 0, 4, 4);   // frames 100-104
  FighterRecord& f = InMove(8, 98);
  for (int frame = 99; frame <= 104; ++frame) {
    PellowEndMoveCheck(0);
    ASSERT_EQ(f.moveFrame, frame);
  }
  PellowEndMoveCheck(0);
  ExpectEnded(f, "frame 105 is column 5 of the next row");

  // A row without an end mark reads on through the rows after it and ends at the end of the table.
  pellowtest::SetUpPellows();
  for (int row = 112; row < kAnimationRows; ++row) FillRow(row, 0, kFramesPerRow - 1, 4);
  FighterRecord& g = InMove(8, 1);
  int lastFrame = 0;
  while (g.moveFrame != 0 && lastFrame < kFrameCells) {
    lastFrame = g.moveFrame;
    PellowEndMoveCheck(0);
  }
  EXPECT_EQ(g.moveFrame, 0);
  EXPECT_EQ(lastFrame, kFrameCells - 112 * kFramesPerRow - 1) << "the last cell of the table is the last frame";
}

TEST(PellowEndMove, Move26GoesOnAsMove15FromTheSameFrame) {
  pellowtest::SetUpPellows();
  FillRow(156, 1, 2, 6);
  FillRow(151, 1, 3, 7);
  FighterRecord& f = InMove(26, 2);
  PellowEndMoveCheck(0);
  EXPECT_EQ(f.moveNumber, 15);
  EXPECT_EQ(f.moveFrame, 3);
  EXPECT_EQ(f.attackArmed, 1);
  EXPECT_EQ(f.landingDone, 0);
  PellowEndMoveCheck(0);
  ExpectEnded(f, "row 151 ends at column 4");
}

TEST(PellowEndMove, MovesWithoutARowEndAtOnceAndRestKeepsTheFieldsAtRest) {
  for (int move : {38, 40, 99, -1}) {
    pellowtest::SetUpPellows();
    FillRow(0, 0, 99, 1);
    FighterRecord& f = InMove(move, 1);
    PellowEndMoveCheck(0);
    ExpectEnded(f, "no row");
  }

  pellowtest::SetUpPellows();
  FighterRecord& f = fighters[0];
  f.moveNumber = 12;
  f.attackArmed = 1;
  f.cancelRank = 2;
  moveRequestQueue[0][3] = 7;
  PellowEndMoveCheck(0);
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_FLOAT_EQ(f.cancelRank, 0);
  EXPECT_EQ(f.moveFrame, 0);
  EXPECT_EQ(moveRequestQueue[0][3], 7) << "at rest the queue is kept";

  f.characterId = kCharacterTolvar;
  f.moveNumber = 12;
  PellowEndMoveCheck(0);
  EXPECT_EQ(f.moveNumber, 12) << "another fighter is left alone";
}

}  // namespace
