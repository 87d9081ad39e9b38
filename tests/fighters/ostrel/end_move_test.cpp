// Ostrel's end of move: each move runs as long as its animation row, read on into the next row past column
// 99; 26 goes on as 15 where its row runs out; the end clears the move, the cancel cut, the grab and the
// queue.
#include <gtest/gtest.h>

#include "tests/fighters/ostrel/ostrel_fixture.h"

namespace {

using namespace ostreltest;

int LastFrame(int move) { return testsupport::LastMoveFrame(kOstrelRoles, move); }

TEST(OstrelEndMove, AMoveEndsWhereItsRowEnds) {
  struct Run {
    int move;
    int row;
    int endColumn;   // the first column of the row without a sprite (past 99: in the next row)
    int lastFrame;
  };
  const Run cases[] = {
      {7, 110, 9, 8},
      {0, 100, 2, 1},     // negative at column 2: over in the step of its first frame
      {41, 170, 121, 120},  // the top super reads on into row 171
      {18, 125, 6, 5},  {45, 125, 6, 5},  // the throws share a row
      {50, 0, 4, 3},    {1, 0, 4, 3},     // row 0 serves move 1 and every number from 46 on
  };
  for (const Run& r : cases) {
    SetUpOstrels();
    for (int c = 0; c < r.endColumn; ++c) SetCell(r.row + c / 100, c % 100, 7);
    EXPECT_EQ(LastFrame(r.move), r.lastFrame) << "move " << r.move;
  }

  SetUpOstrels();
  FillRow(0, 0, 99, 7);
  EXPECT_EQ(LastFrame(100), 1) << "a number past the table ends at its next check";
}

TEST(OstrelEndMove, Move26GoesOnAs15AtTheSameFrame) {
  SetUpOstrels();
  FillRow(160, 0, 4, 7);   // 26 runs out at column 5
  FillRow(151, 0, 7, 8);   // 15 then runs to column 7 of its own row
  FighterRecord& f = fighters[0];
  f.moveNumber = 26;
  f.moveFrame = 4;
  f.attackArmed = 1;
  f.cancelRank = 5.0f;
  moveRequestQueue[0][3] = 9;
  OstrelEndMoveCheck(0);
  EXPECT_EQ(f.moveNumber, 15);
  EXPECT_EQ(f.moveFrame, 5);
  EXPECT_EQ(f.attackArmed, 1);
  EXPECT_FLOAT_EQ(f.cancelRank, 5.0f);
  EXPECT_EQ(moveRequestQueue[0][3], 9) << "going on is no end: the queue stays";
  OstrelEndMoveCheck(0);
  OstrelEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 7);
  OstrelEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 0) << "15 ends by its own row";
}

TEST(OstrelEndMove, TheEndClearsTheCancelCutTheGrabAndTheQueue) {
  SetUpOstrels();
  FillRow(161, 0, 5, 3);
  FighterRecord& f = fighters[0];
  f.grabSnap = 1;
  f.cancelDamageCut = 1;
  f.walkDirection = 1;
  for (int slot = 0; slot < kMoveQueueLength; ++slot) moveRequestQueue[0][slot] = 4;
  EXPECT_EQ(LastFrame(30), 5);
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_FLOAT_EQ(f.cancelRank, 0);
  EXPECT_EQ(f.grabSnap, 0);
  EXPECT_EQ(f.cancelDamageCut, 0);
  EXPECT_EQ(f.walkDirection, 1);
  EXPECT_EQ(moveRequestQueue[0][0], 4) << "slot 0 is player control's";
  for (int slot = 1; slot < kMoveQueueLength; ++slot) EXPECT_EQ(moveRequestQueue[0][slot], kNoRequest);

  // At rest every check keeps move 0, rank 0, nothing armed, and leaves the rest.
  f.moveNumber = 5;
  f.attackArmed = 1;
  f.cancelRank = 2.5f;
  f.cancelDamageCut = 1;
  moveRequestQueue[0][2] = 6;
  OstrelEndMoveCheck(0);
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_FLOAT_EQ(f.cancelRank, 0);
  EXPECT_EQ(f.cancelDamageCut, 1);
  EXPECT_EQ(moveRequestQueue[0][2], 6);

  // Another fighter's record is left alone.
  f.characterId = kCharacterMirrak;
  f.moveFrame = 3;
  OstrelEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 3);
}

}  // namespace
