// A whole fight of the computer's sennit (player two, control variant 0, as the front end gives a computer
// sennit) against a computer-played tolvar, reached the way a player reaches it, in the battle with every
// role of both fighters, from the intro to the knock-out and back to the select screen. Nobody touches the
// pads: both computer controls write the input records and their moves take the same road a player's do.
//
// Same seed, same files: the same fight, in two fresh copies of the process.
#include <gtest/gtest.h>

#include "common/fighter_record.h"
#include "shell/scene.h"
#include "tests/support/whole_fight.h"

namespace {

TEST(SennitFight, ComputerSennitAgainstComputerTolvarFromTheIntroToTheKnockOutAndBackToSelect) {
  const WholeFight fight = {.playerOne = kCharacterTolvar,
                            .playerTwo = kCharacterSennit,
                            .seed = 11,
                            .computerPlaysOne = true,
                            .pictures = "sennit_fight"};
  const FightResult a = PlayDecidedFightTwice(fight, kSceneSelect);
  EXPECT_EQ(a.controlVariant[1], 0) << "a computer sennit plays control variant 0";
  EXPECT_GT(a.movesFromRest[1], 5) << "the computer's sennit attacks";
  EXPECT_GT(a.movesFromRest[0], 5) << "and so does the computer's tolvar";
}

}  // namespace
