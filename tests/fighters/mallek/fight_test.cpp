// Whole fights of the pair, which no select cell offers: player one chooses tolvar and its record takes
// the pair's id once the VS screen begins, before the battle loads. Its pad is scripted (the pair has no
// computer control): it walks in and presses the buttons whose moves call the second figure.
#include <gtest/gtest.h>

#include "common/fighter_record.h"
#include "common/match_state.h"
#include "shell/scene.h"
#include "tests/support/harness.h"
#include "tests/support/whole_fight.h"

namespace {

// Forward held; every eight frames a press of two frames, in turn: button 4 (move 10), button 1, button 5
// (34), button 2, and crouched button 4 (11) and button 5 (35); nothing once the knock-out has begun.
int PairPad(int battleFrame) {
  struct Press {
    int button;
    bool down;
  };
  constexpr Press kPresses[] = {{3, false}, {0, false}, {4, false}, {1, false}, {3, true}, {4, true}};
  if (koTimer > 0) return 0;
  const Press& p = kPresses[(battleFrame / 8) % 6];
  const int held = battleFrame % 8 < 2 ? kPadButton1 << p.button : 0;
  return (p.down ? kPadDown : kPadRight) | held;
}

constexpr WholeFight kPairFight = {.playerOne = kCharacterTolvar,
                                   .playerTwo = kCharacterTolvar,
                                   .seed = 11,
                                   .computerPlaysOne = false,
                                   .pad = PairPad,
                                   .pictures = "pair_fight",
                                   .playerOneAs = kCharacterPair};

TEST(PairFight, ScriptedPairAgainstComputerTolvarFromTheIntroToTheKnockOutAndBackToSelect) {
  const FightResult a = PlayDecidedFightTwice(kPairFight, kSceneSelect);
  EXPECT_GT(a.movesFromRest[0], 5) << "the main figure attacks";
  EXPECT_GT(a.partnerContacts[0], 0) << "and the second figure's called attacks connect";
  EXPECT_EQ(a.partnerContacts[1], 0) << "tolvar has no second figure";
}

// A second figure left mid-move and armed by one fight must neither hit nor threaten in the next.
TEST(PairFight, ASecondFigureLeftMidMoveTouchesNothingInTheNextFight) {
  const FightResult pair = PlayWholeFight({.playerOne = kCharacterTolvar,
                                           .playerTwo = kCharacterTolvar,
                                           .seed = 11,
                                           .computerPlaysOne = false,
                                           .pad = PairPad,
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
