// A whole fight of the computer's ostrel (player two, control variant 0, as the front end gives a computer
// ostrel) against a computer-played tolvar, reached the way a player reaches it once six story clears have
// put ostrel on the select screen, in the battle with every role of both fighters, from the intro to the
// knock-out and back to the select screen. Nobody touches the pads: both computer controls write the input
// records and their moves take the same road a player's do.
//
// Same seed, same files: the same fight, in two fresh copies of the process.
#include <gtest/gtest.h>

#include "common/fighter_record.h"
#include "shell/scene.h"
#include "tests/support/harness.h"
#include "tests/support/whole_fight.h"

namespace {

// Story mode finished with six fighters: ostrel's slot on the select screen opens.
void SixStoryClears(GameHarness& game) {
  game.WriteFile("dat\\se\\vek.dat", Ints({1, 1, 1, 1, 1, 0, 0, 1, 0, 0}));
}

TEST(OstrelFight, ComputerOstrelAgainstComputerTolvarFromTheIntroToTheKnockOutAndBackToSelect) {
  const WholeFight fight = {.playerOne = kCharacterTolvar,
                            .playerTwo = kCharacterOstrel,
                            .seed = 11,
                            .computerPlaysOne = true,
                            .pictures = "ostrel_fight",
                            .prepare = SixStoryClears};
  const FightResult a = PlayDecidedFightTwice(fight, kSceneSelect);
  EXPECT_EQ(a.controlVariant[1], 0) << "a computer ostrel plays control variant 0";
  EXPECT_GT(a.movesFromRest[1], 5) << "the computer's ostrel attacks";
  EXPECT_GT(a.movesFromRest[0], 5) << "and so does the computer's tolvar";
}

}  // namespace
