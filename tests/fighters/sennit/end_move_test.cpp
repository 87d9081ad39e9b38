// Sennit's end of move: each move runs as long as its animation row, read on into the next row past column
// 99, and no move goes on as another at its end.
#include <gtest/gtest.h>

#include "tests/fighters/sennit/sennit_fixture.h"

namespace {

using namespace sennittest;

int LastFrame(int move) { return testsupport::LastMoveFrame(kSennitRoles, move); }

TEST(SennitEndMove, LongMovesRunOnIntoTheNextRow) {
  struct Run {
    int move;
    int row;
    int lastColumnOfNextRow;
  };
  const Run cases[] = {{kSennitSuper, 168, 9}, {43, 176, 0}, {0, 100, 4}};
  for (const Run& r : cases) {
    SetUpSennits();
    FillRow(r.row, 0, 99, 7);
    FillRow(r.row + 1, 0, r.lastColumnOfNextRow, 8);
    EXPECT_EQ(LastFrame(r.move), 100 + r.lastColumnOfNextRow) << "move " << r.move;
  }
}

TEST(SennitEndMove, TheEndClearsTheMoveTheGrabAndTheQueueAndChainsNothing) {
  SetUpSennits();
  FillRow(153, 0, 5, 3);  // move 33: the move script, not the end of move, turns it into 34
  FighterRecord& f = fighters[0];
  f.grabSnap = 1;
  f.cancelDamageCut = 1;
  f.walkDirection = 1;
  for (int slot = 0; slot < kMoveQueueLength; ++slot) moveRequestQueue[0][slot] = 4;
  EXPECT_EQ(LastFrame(33), 5);
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_FLOAT_EQ(f.cancelRank, 0);
  EXPECT_EQ(f.grabSnap, 0);
  EXPECT_EQ(moveRequestQueue[0][0], 4) << "slot 0 is player control's";
  for (int slot = 1; slot < kMoveQueueLength; ++slot) EXPECT_EQ(moveRequestQueue[0][slot], kNoRequest);
  EXPECT_EQ(f.cancelDamageCut, 1) << "sennit never sets it, so its end leaves it";
  EXPECT_EQ(f.walkDirection, 1);
  EXPECT_EQ(f.landingDone, 0);

  // A number without a row ends at its next check; at rest the check keeps move 0, rank 0, nothing armed.
  SetUpSennits();
  EXPECT_EQ(LastFrame(20), 1);
  f.moveNumber = 5;
  f.attackArmed = 1;
  f.cancelRank = 2.5f;
  SennitEndMoveCheck(0);
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_FLOAT_EQ(f.cancelRank, 0);

  // Another fighter's record is left alone.
  SetUpSennits();
  f.characterId = kCharacterTolvar;
  f.moveFrame = 3;
  SennitEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 3);
}

}  // namespace
