// Mallek's end of move: every move lasts as long as its animation row, nothing follows it, and the end
// clears what mallek's moves leave behind and every waiting request.
#include <gtest/gtest.h>

#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"
#include "tests/fighters/mallek/mallek_fixture.h"

namespace {

using mallektest::FillRow;
using mallektest::SetCell;

TEST(MallekEndMove, AMoveEndsWhereItsRowEndsAndClearsWhatItLeft) {
  mallektest::SetUpMalleks();
  FillRow(150, 0, 5, 3);  // move 30: columns 0-5
  FighterRecord& f = fighters[0];
  f.moveNumber = 30;
  f.moveFrame = 4;
  f.cancelRank = 5;
  f.attackArmed = 1;
  f.cancelDamageCut = 1;
  f.grabSnap = 1;
  f.landingDone = 0;
  f.walkDirection = 1;
  for (int slot = 0; slot < kMoveQueueLength; ++slot) moveRequestQueue[0][slot] = 4;
  MallekEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 5) << "column 5 still has a sprite";
  EXPECT_EQ(moveRequestQueue[0][7], 4);
  MallekEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 0);
  EXPECT_EQ(f.moveNumber, 0) << "no move follows";
  EXPECT_EQ(f.cancelRank, 0);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_EQ(f.cancelDamageCut, 0);
  EXPECT_EQ(f.grabSnap, 0);
  EXPECT_EQ(f.landingDone, 0) << "the end leaves a jump's state alone";
  EXPECT_EQ(f.walkDirection, 1);
  EXPECT_EQ(moveRequestQueue[0][0], 4) << "slot 0 is player control's";
  for (int slot = 1; slot < kMoveQueueLength; ++slot) EXPECT_EQ(moveRequestQueue[0][slot], kNoRequest);
}

TEST(MallekEndMove, EachMoveIsTimedByItsOwnRow) {
  struct Case {
    int move;
    int lastFrame;  // the column before the first negative sprite of its row from column 2
  };
  // Moves 33 and 34 share row 125; 35 has row 124; 37 shares row 154 with 20; 38 row 155.
  const Case cases[] = {{33, 8}, {34, 8}, {35, 3}, {20, 5}, {37, 5}, {38, 1}};
  for (const Case& c : cases) {
    mallektest::SetUpMalleks();
    FillRow(125, 0, 8, 3);
    FillRow(124, 0, 3, 3);
    FillRow(154, 0, 5, 3);
    FillRow(155, 0, 1, 3);
    SetCell(125, 0, kFrameEnd);  // columns 0 and 1 are never read by the check
    SetCell(124, 1, kFrameEnd);
    EXPECT_EQ(testsupport::LastMoveFrame(kMallekRoles, c.move), c.lastFrame) << "move " << c.move;
  }
}

TEST(MallekEndMove, AtRestAndForMovesWithoutARow) {
  mallektest::SetUpMalleks();
  FighterRecord& f = fighters[0];
  f.moveNumber = 12;
  f.cancelRank = 4;
  f.attackArmed = 1;
  MallekEndMoveCheck(0);
  EXPECT_EQ(f.moveNumber, 0) << "a rank left by a cancelled move is gone after one check";
  EXPECT_EQ(f.cancelRank, 0);
  EXPECT_EQ(f.attackArmed, 0);
  for (int move : {1, 13, 39, -1}) {
    FillRow(0, 0, 50, 3);
    f.moveNumber = move;
    f.moveFrame = 2;
    MallekEndMoveCheck(0);
    EXPECT_EQ(f.moveFrame, 0) << "move " << move << " has no row and ends at once";
  }
  f.characterId = kCharacterMirrak;
  f.moveFrame = 3;
  f.moveNumber = 12;
  MallekEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 3) << "another fighter's move is not touched";
}

}  // namespace
