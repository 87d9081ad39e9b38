// Mirrak's end of move: every move lasts as long as its animation row, 26 goes on as 15, and the end
// clears what mirrak's moves leave behind.
#include <gtest/gtest.h>

#include "fighters/mirrak/mirrak.h"
#include "tests/fighters/mirrak/mirrak_fixture.h"

namespace {

using mirraktest::FillRow;

// The move ends on the first column of its row with no sprite. From frame 4 it steps to 5, which
// is still filled, and the next call finds column 6 empty and ends it.
TEST(MirrakEndMove, AMoveEndsWhereItsRowEndsAndClearsWhatItLeft) {
  mirraktest::SetUpMirraks();
  FillRow(110, 0, 5, 3);  // move 7: columns 0-5
  FighterRecord& f = fighters[0];
  f.moveNumber = 7;
  f.moveFrame = 4;
  f.cancelRank = 3;
  f.attackArmed = 1;
  f.cancelDamageCut = 1;
  f.grabSnap = 1;
  f.landingDone = 0;
  // Every queue slot holds a request, so the check below shows which slots the end clears.
  for (int slot = 0; slot < kMoveQueueLength; ++slot) moveRequestQueue[0][slot] = 4;
  MirrakEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 5) << "column 5 still has a sprite";
  MirrakEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 0);
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_EQ(f.cancelRank, 0);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_EQ(f.cancelDamageCut, 0);
  EXPECT_EQ(f.grabSnap, 0);
  EXPECT_EQ(f.landingDone, 0) << "mirrak's end leaves the jump's animation alone";
  EXPECT_EQ(moveRequestQueue[0][0], 4) << "slot 0 is player control's";
  for (int slot = 1; slot < kMoveQueueLength; ++slot) EXPECT_EQ(moveRequestQueue[0][slot], kNoRequest);
}

// At frame 19, move 26's last column, the check switches to move 15 and counts on to frame 20
// rather than starting over. Rank, armed state and queue carry over.
TEST(MirrakEndMove, Move26RunningOutGoesOnAs15FromTheSameFrame) {
  mirraktest::SetUpMirraks();
  FillRow(160, 0, 19, 3);  // move 26: columns 0-19
  // Row 151 is filled to column 30, so frames 20 and 21 both exist as move 15.
  FillRow(151, 0, 30, 4);  // move 15 (and 14)
  FighterRecord& f = fighters[0];
  f.moveNumber = 26;
  f.moveFrame = 19;
  f.cancelRank = 5;
  f.attackArmed = 1;
  moveRequestQueue[0][5] = 9;
  MirrakEndMoveCheck(0);
  EXPECT_EQ(f.moveNumber, 15);
  EXPECT_EQ(f.moveFrame, 20);
  EXPECT_EQ(f.cancelRank, 5);
  EXPECT_EQ(f.attackArmed, 1);
  EXPECT_EQ(moveRequestQueue[0][5], 9) << "the queue is left as it is";
  MirrakEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 21) << "the next update shows frame 21 of row 151";
}

TEST(MirrakEndMove, MoveNumbersPastTheListAreTimedByTheStandingRowOrNotAtAll) {
  struct Case {
    int move;
    int frameAfter;
  };
  // Moves 43 and 99 step from frame 2 to 3 against row 0's filled columns 0-10, while 100 and −1
  // come out at frame 0.
  const Case cases[] = {{43, 3}, {99, 3}, {100, 0}, {-1, 0}};
  for (const Case& c : cases) {
    mirraktest::SetUpMirraks();
    FillRow(0, 0, 10, 2);
    FighterRecord& f = fighters[0];
    f.moveNumber = c.move;
    f.moveFrame = 2;
    MirrakEndMoveCheck(0);
    EXPECT_EQ(f.moveFrame, c.frameAfter) << "move " << c.move;
  }
}

}  // namespace
