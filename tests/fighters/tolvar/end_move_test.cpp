// Tolvar's end-of-move check: fixed durations, the reset at rest and at a move's end.
#include <gtest/gtest.h>

#include "battle/player_control.h"
#include "fighters/tolvar/tolvar.h"
#include "tests/fighters/tolvar/tolvar_fight.h"

namespace {

// Checks from move frame 1 until the move ends.
int ChecksUntilTheEnd(int move) {
  // The record is cleared so that only the move number and frame differ between runs.
  FighterRecord& f = fighters[0];
  f = {};
  f.moveNumber = move;
  f.moveFrame = 1;
  // A move that never ends returns -1 after 999 checks.
  for (int checks = 1; checks < 1000; ++checks) {
    TolvarEndMoveCheck(0);
    if (f.moveFrame == 0) return checks;
  }
  return -1;
}

TEST(TolvarEndMove, MovesEndAfterTheirDuration) {
  struct Duration {
    int move;
    int checks;  // duration - 1: the script frames 1 to D - 1
  };
  // The count is duration minus 1. For example, move 0 runs for 12 frames: the checks cover frames
  // 1 to 11, and the eleventh sets moveFrame to 0. Moves with no duration, including negative and
  // out-of-range numbers, end on the first check.
  const Duration cases[] = {
      {0, 11}, {34, 8}, {29, 205}, {36, 149}, {43, 112}, {50, 17},
      {33, 1}, {48, 1}, {51, 1},   {99, 1},   {100, 1},  {-4, 1},  // no duration: the first check ends it
  };
  for (const Duration& d : cases) EXPECT_EQ(ChecksUntilTheEnd(d.move), d.checks) << "move " << d.move;
}

TEST(TolvarEndMove, TheEndResetsTheMoveAndEmptiesTheQueue) {
  FighterRecord& f = fighters[0];
  f.characterId = kCharacterTolvar;
  f.moveNumber = 34;
  f.moveFrame = 8;
  f.attackArmed = 1;
  f.cancelRank = 5;
  f.walkDirection = 1;
  f.cancelDamageCut = 1;
  f.grabSnap = 1;
  // Every slot is filled so that the test can show which slots the end clears and which it leaves.
  for (int k = 0; k < kMoveQueueLength; ++k) moveRequestQueue[0][k] = 7;
  TolvarEndMoveCheck(0);
  EXPECT_EQ(f.moveFrame, 0);
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_EQ(f.cancelRank, 0);
  EXPECT_EQ(f.walkDirection, 0);
  EXPECT_EQ(f.cancelDamageCut, 0);
  EXPECT_EQ(f.grabSnap, 0);
  EXPECT_EQ(moveRequestQueue[0][0], 7) << "slot 0 is not touched";
  for (int k = 1; k < kMoveQueueLength; ++k) EXPECT_EQ(moveRequestQueue[0][k], kNoRequest) << "slot " << k;
}

TEST(TolvarEndMove, AtRestMoveRankAndArmingAreCleared) {
  FighterRecord& f = fighters[0];
  // A nonzero move with moveFrame 0 is the at-rest case: the check clears the move, rank and
  // arming, but not the walk direction or the queue.
  f.moveNumber = 13;
  f.cancelRank = 5;
  f.attackArmed = 1;
  f.walkDirection = 1;
  moveRequestQueue[0][3] = 7;
  TolvarEndMoveCheck(0);
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_EQ(f.cancelRank, 0);
  EXPECT_EQ(f.attackArmed, 0);
  EXPECT_EQ(f.moveFrame, 0);
  EXPECT_EQ(f.walkDirection, 1) << "only a move's end clears the walk direction";
  EXPECT_EQ(moveRequestQueue[0][3], 7) << "nor is the queue emptied at rest";
}

TEST(TolvarEndMove, OtherFightersAreLeftAlone) {
  FighterRecord& f = fighters[1];
  // Tolvar would end move 33 on its first check, so an unchanged frame shows the record was
  // skipped.
  f.characterId = kCharacterDunmor;
  f.moveNumber = 33;
  f.moveFrame = 1;
  TolvarEndMoveCheck(1);
  EXPECT_EQ(f.moveFrame, 1);
  EXPECT_EQ(f.moveNumber, 33);
}

TEST(TolvarEndMoveInBattle, APressInTheLastFrameIsLostOneInTheFirstFrameOfRestStarts) {
  tolvartest::StartTolvarFight();
  // This bit is button 2, whose standing request is move 7.
  constexpr int kB2 = 4;
  tolvartest::Step(5, kB2);  // frame N: move 7 (26 frames) requested
  tolvartest::Step(5);       // N + 1: started
  // The move started at frame 1 and each step advances it by one, so after these steps it is at
  // 25, its last frame.
  for (int i = 0; i < 23; ++i) tolvartest::Step(5);
  EXPECT_EQ(fighters[0].moveFrame, 25) << "the last step of the move";
  tolvartest::Step(5, kB2);  // pressed in the move's last frame: its end empties the queue
  EXPECT_EQ(fighters[0].moveFrame, 0);
  tolvartest::Step(5);
  EXPECT_EQ(fighters[0].moveFrame, 0) << "the press was lost";
  // At rest the press is queued in this frame and started in the next. The end check in that same
  // step advances it from 1 to 2.
  tolvartest::Step(5, kB2);
  tolvartest::Step(5);
  EXPECT_EQ(fighters[0].moveNumber, 7);
  EXPECT_EQ(fighters[0].moveFrame, 2);
}

}  // namespace
