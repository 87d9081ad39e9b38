// A whole fight of the computer's dunmor (player two, control variant 1, as the front end gives a computer
// dunmor) against a computer-played tolvar, reached the way a player reaches it, in the battle with every
// role of both fighters, from the intro to the knock-out and back to the select screen. Nobody touches the
// pads: both computer controls write the input records and their moves take the same road a player's do.
//
// Same seed, same files: the same fight, in two fresh copies of the process.
#include <gtest/gtest.h>

#include "common/fighter_record.h"
#include "shell/scene.h"
#include "tests/support/whole_fight.h"

namespace {

TEST(DunmorFight, ComputerDunmorAgainstComputerTolvarFromTheIntroToTheKnockOutAndBackToSelect) {
  const WholeFight fight = {.playerOne = kCharacterTolvar,
                            .playerTwo = kCharacterDunmor,
                            .seed = 11,
                            .computerPlaysOne = true,
                            .pictures = "dunmor_fight"};
  const FightResult a = PlayDecidedFightTwice(fight, kSceneSelect);
  EXPECT_EQ(a.controlVariant[1], 1) << "a computer dunmor plays control variant 1";
  EXPECT_GT(a.movesFromRest[1], 5) << "the computer's dunmor attacks";
  EXPECT_GT(a.movesFromRest[0], 5) << "and so does the computer's tolvar";
}

}  // namespace
