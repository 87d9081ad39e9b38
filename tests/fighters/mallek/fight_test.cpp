// Whole fights of the pair, which no select cell offers: player one chooses tolvar and its record takes
// the pair's id once the VS screen begins, before the battle loads. Its pad is scripted (the pair has no
// computer control): it walks in and presses the buttons whose moves call the second figure. The pair's
// recorded fight stands with every fighter's.
#include <gtest/gtest.h>

#include "common/fighter_record.h"
#include "common/match_state.h"
#include "shell/scene.h"
#include "tests/support/harness.h"
#include "tests/support/whole_fight.h"

namespace {

// A second figure left mid-move and armed by one fight must neither hit nor threaten in the next.
TEST(PairFight, ASecondFigureLeftMidMoveTouchesNothingInTheNextFight) {
  const FightResult pair = PlayWholeFight({.playerOne = kCharacterTolvar,
                                           .playerTwo = kCharacterTolvar,
                                           .seed = 11,
                                           .computerPlaysOne = false,
                                           .pad = PairFightPad,
                                           .playerOneAs = kCharacterPair});
  ASSERT_EQ(pair.reachedBattle, 1);
  EXPECT_GT(pair.partnerContacts[0], 0);
  for (FighterRecord& t : partnerFighters) {
    t.moveNumber = 5;
    t.moveFrame = 6;
    t.attackArmed = 1;
    t.guardClass = 4;
  }
  const FightResult mirror = PlayWholeFight({.playerOne = kCharacterTolvar,
                                             .playerTwo = kCharacterTolvar,
                                             .seed = kRecordedFightSeed,
                                             .computerPlaysOne = true});
  ASSERT_EQ(mirror.reachedBattle, 1);
  EXPECT_EQ(mirror.partnerContacts[0], 0);
  EXPECT_EQ(mirror.partnerContacts[1], 0);
  EXPECT_EQ(mirror.partnerBusyFrames, 0) << "no second figure runs a move in a fight without the pair";
  EXPECT_GT(mirror.knockOutFrame, 0);
}

}  // namespace
