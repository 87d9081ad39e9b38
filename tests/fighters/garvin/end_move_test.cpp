// Garvin's end of move: each move runs as long as its animation row in the current form, read on into the
// next row past column 99; 26 goes on as 15 where its row runs out; the end clears the move, the cancel cut,
// the grab and the queue, and super armour ends at rest.
#include <gtest/gtest.h>

#include "tests/fighters/garvin/garvin_fixture.h"

namespace {

using namespace garvintest;

int LastFrame(int move) { return testsupport::LastMoveFrame(kGarvinRoles, move); }

TEST(GarvinEndMove, AMoveEndsWhereItsRowOfTheFormEnds) {
  struct Run {
    int move;
    int form;
    int row;
    int endColumn;  // the first column of the row without a sprite (past 99: in the next row)
    int lastFrame;
  };
  const Run cases[] = {
      {7, 0, 110, 9, 8},    {7, 1, 110, 9, 8},    // one row in both forms
      {0, 0, 100, 2, 1},    {0, 1, 400, 5, 4},    {2, 1, 402, 5, 4},  {3, 1, 407, 6, 5},
      {4, 1, 405, 5, 4},    {5, 1, 409, 7, 6},    {6, 1, 404, 5, 4},
      {35, 1, 155, 8, 7},   {20, 1, 120, 8, 7},   {21, 1, 121, 3, 2},  // raised only where they are drawn
      {50, 0, 180, 130, 129},  // reads on into row 181
      {43, 0, 123, 4, 3},   {1, 0, 0, 4, 3},      {60, 1, 0, 4, 3},   // row 0 serves 1 and 52 on
  };
  for (const Run& r : cases) {
    SetUpGarvins();
    fighters[0].topSuperUsed = r.form;
    for (int c = 0; c < r.endColumn; ++c) SetCell(r.row + c / 100, c % 100, 7);
    EXPECT_EQ(LastFrame(r.move), r.lastFrame) << "move " << r.move << ", form " << r.form;
  }

  SetUpGarvins();
  FillRow(0, 0, 99, 7);
  EXPECT_EQ(LastFrame(100), 1) << "a number past the table ends at its next check";
}

TEST(GarvinEndMove, Move26GoesOnAs15AtTheSameFrame) {
  SetUpGarvins();
  FillRow(160, 0, 4, 7);  // 26 runs out at column 5
  FillRow(151, 0, 7, 8);  // 15 then runs to column 7 of its own row
  FighterRecord& f = fighters[0];
  f.moveNumber = 26;
  f.moveFrame = 4;
  f.attackArmed = 1;
  f.cancelRank = 5.0f;
  moveRequestQueue[0][3] = 9;
  GarvinEndMoveCheck(0);
  EXPECT_EQ(f.moveNumber, 15);
  EXPECT_EQ(f.moveFrame, 5);
  EXPECT_EQ(f.attackArmed, 1);
  EXPECT_EQ(moveRequestQueue[0][3], 9) << "going on is no end: the queue stays";
  GarvinEndMoveCheck(0);
  GarvinEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 7);
  GarvinEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 0) << "15 ends by its own row";
}

TEST(GarvinEndMove, TheEndClearsTheMoveAndTheQueueAndRestClearsTheArmour) {
  SetUpGarvins();
  FillRow(150, 0, 5, 3);
  FighterRecord& f = fighters[0];
  f.grabSnap = 1;
  f.cancelDamageCut = 1;
  f.superArmour = 1;
  for (int slot = 0; slot < kMoveQueueLength; ++slot) moveRequestQueue[0][slot] = 4;
  EXPECT_EQ(LastFrame(30), 5);
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_FLOAT_EQ(f.cancelRank, 0);
  EXPECT_EQ(f.grabSnap, 0);
  EXPECT_EQ(f.cancelDamageCut, 0);
  EXPECT_EQ(f.superArmour, 1) << "the step the move ends in keeps it";
  EXPECT_EQ(moveRequestQueue[0][0], 4) << "slot 0 is player control's";
  for (int slot = 1; slot < kMoveQueueLength; ++slot) EXPECT_EQ(moveRequestQueue[0][slot], kNoRequest);

  f.moveNumber = 5;
  f.cancelRank = 2.5f;
  GarvinEndMoveCheck(0);
  EXPECT_EQ(f.superArmour, 0) << "cleared in the first step at rest";
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_FLOAT_EQ(f.cancelRank, 0);

  f.characterId = kCharacterOstrel;
  f.moveFrame = 3;
  GarvinEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 3) << "another fighter's record is left alone";
}

}  // namespace
