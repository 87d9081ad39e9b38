// Dunmor's end of move: every move lasts as long as its animation row, 26 goes on as 15, and the end
// clears what dunmor's moves leave behind, the armour of its armoured moves included.
#include <gtest/gtest.h>

#include <string>

#include "fighters/dunmor/dunmor.h"
#include "tests/fighters/dunmor/dunmor_fixture.h"

namespace {

using dunmortest::FillRow;

TEST(DunmorEndMove, AMoveEndsWhereItsRowEndsAndClearsWhatItLeft) {
  dunmortest::SetUpDunmors();
  FillRow(110, 0, 5, 3);  // move 7: columns 0-5
  FighterRecord& f = fighters[0];
  f.moveNumber = 7;
  f.moveFrame = 4;
  f.cancelRank = 3;
  f.attackArmed = 1;
  f.cancelDamageCut = 1;
  f.grabSnap = 1;
  f.walkInput = 1;
  f.walkDirection = 1;
  f.superArmour = 2;
  for (int slot = 0; slot < kMoveQueueLength; ++slot) moveRequestQueue[0][slot] = 4;
  DunmorEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 5) << "column 5 still has a sprite";
  EXPECT_EQ(f.walkInput, 1);
  DunmorEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 0);
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_EQ(f.cancelRank, 0);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_EQ(f.cancelDamageCut, 0);
  EXPECT_EQ(f.grabSnap, 0);
  EXPECT_EQ(f.walkInput, 0) << "a dunmor stops walking at the end of every move";
  EXPECT_EQ(f.walkDirection, 1);
  EXPECT_EQ(f.superArmour, 2) << "move 7 gives no armour to end";
  EXPECT_EQ(moveRequestQueue[0][0], 4) << "slot 0 is player control's";
  for (int slot = 1; slot < kMoveQueueLength; ++slot) EXPECT_EQ(moveRequestQueue[0][slot], kNoRequest);
}

TEST(DunmorEndMove, TheArmouredMovesTakeTheirArmourWithThemUnlessBuffed) {
  struct Case {
    int move;
    int row;
    int armourBuff;
    int armourAfter;
  };
  const Case cases[] = {
      {13, 150, 0, 0}, {13, 150, 1, 3}, {14, 151, 0, 0}, {14, 151, 1, 3}, {30, 150, 0, 0}, {30, 150, 1, 3},
  };
  for (const Case& c : cases) {
    dunmortest::SetUpDunmors();
    FillRow(c.row, 0, 9, 3);
    FighterRecord& f = fighters[0];
    f.moveNumber = c.move;
    f.moveFrame = 9;
    f.superArmour = 3;
    f.armourBuff = c.armourBuff;
    DunmorEndMoveCheck(0);
    const std::string what = "move " + std::to_string(c.move) + ", buff " + std::to_string(c.armourBuff);
    EXPECT_EQ(f.moveFrame, 0) << what;
    EXPECT_EQ(f.superArmour, c.armourAfter) << what;
  }
}

TEST(DunmorEndMove, Move26RunningOutGoesOnAs15FromTheSameFrame) {
  dunmortest::SetUpDunmors();
  FillRow(100, 0, 19, 3);  // move 26 shows the standing button 0's row
  FillRow(123, 0, 30, 4);  // move 15
  FighterRecord& f = fighters[0];
  f.moveNumber = 26;
  f.moveFrame = 19;
  f.cancelRank = 5;
  f.attackArmed = 1;
  f.walkInput = 1;
  moveRequestQueue[0][5] = 9;
  DunmorEndMoveCheck(0);
  EXPECT_EQ(f.moveNumber, 15);
  EXPECT_EQ(f.moveFrame, 20);
  EXPECT_EQ(f.cancelRank, 5);
  EXPECT_EQ(f.attackArmed, 1);
  EXPECT_EQ(f.walkInput, 1) << "no move ended";
  EXPECT_EQ(moveRequestQueue[0][5], 9) << "the queue is left as it is";
}

TEST(DunmorEndMove, MoveNumbersPastTheListAreTimedByTheStandingRowOrNotAtAll) {
  struct Case {
    int move;
    int frameAfter;
  };
  const Case cases[] = {{31, 3}, {99, 3}, {100, 0}, {-1, 0}};
  for (const Case& c : cases) {
    dunmortest::SetUpDunmors();
    FillRow(0, 0, 10, 2);
    FighterRecord& f = fighters[0];
    f.moveNumber = c.move;
    f.moveFrame = 2;
    DunmorEndMoveCheck(0);
    EXPECT_EQ(f.moveFrame, c.frameAfter) << "move " << c.move;
  }
}

}  // namespace
