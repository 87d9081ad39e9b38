// A whole fight of player one's garvin into its second form, reached the way a player reaches it, in the
// battle with every role of both fighters, from the intro to the knock-out and back to the select screen.
// Same seed, same files: the same fight, in two fresh copies of the process.
#include <gtest/gtest.h>

#include <cstdio>

#include "common/fighter_record.h"
#include "common/match_state.h"
#include "shell/scene.h"
#include "tests/support/whole_fight.h"

// Player one's garvin, played from the pad by what it sees: the projectile (down, forward and button 1)
// over and over until three bars are in the gauge, then in a jump down, forward, down, forward with
// button 4 by the jump's clock, the top super; in the second form it walks in pressing the buttons in turn, the three it no
// longer reads among them. Nothing once the knock-out sequence has begun.
int TopSuperPad(int battleFrame) {
  const FighterRecord& g = fighters[0];
  if (koTimer > 0) return 0;
  if (g.topSuperUsed != 0) return RecordedFightPad(battleFrame);
  const int forward = g.facing == 0 ? kPadRight : kPadLeft;
  if (g.powerGauge >= 300.0f) {
    // Up from the ground; in the air the motion by the jump's own clock.
    if (g.airborne == 0) return g.moveFrame == 0 ? kPadUp : 0;
    switch (g.animClock) {
      case 2:
      case 4:
        return kPadDown;
      case 3:
        return forward;
      case 5:
        return forward | kPadButton1 << 3;
      default:
        return 0;
    }
  }
  switch (battleFrame % 20) {
    case 0:
      return kPadDown;
    case 1:
      return forward | kPadButton1;
    default:
      return 0;
  }
}

TEST(GarvinFight, PlayerOnesGarvinUsesItsTopSuperAndFightsOnInTheSecondForm) {
  const WholeFight fight = {.playerOne = kCharacterGarvin,
                            .playerTwo = kCharacterTolvar,
                            .seed = 11,
                            .computerPlaysOne = false,
                            .life = 1,  // the usual life: long enough to fill three bars
                            .pad = TopSuperPad,
                            .pictures = "garvin_top_super"};
  const FightResult a = PlayDecidedFightTwice(fight, kSceneSelect);
  ASSERT_GT(a.topSuperFrame[0], a.fightStartFrame) << "the top super in the fight";
  EXPECT_LT(a.topSuperFrame[0], a.knockOutFrame);
  EXPECT_GT(a.movesAfterTopSuper[0], 5) << "garvin fights on in the second form";
  std::printf("top super at %d\n", a.topSuperFrame[0]);
}
