// The ladders and scene exits, the arcade draw and the continue prompt.
#include <gtest/gtest.h>

#include "battle/match_flow.h"
#include "battle/training.h"
#include "common/input.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "story/story.h"
#include "tests/support/test_fighter.h"

using namespace testsupport;

namespace {

void SetResult(bool playerOneWon) {
  fighters[0].life = playerOneWon ? 100.0f : 0.0f;
  fighters[1].life = playerOneWon ? 0.0f : 100.0f;
}

}  // namespace

TEST(MatchFlow, StoryLadderThroughTheIntermissionsToTheEnding) {
  struct Case {
    int stage;         // storyStage during the fight
    int nextScene;
    int nextOpponent;  // sennit's ladder: 7, 3, 4, 1, 0, 6
  };
  const Case cases[] = {
      {1, kSceneStagePreview, 3},
      {2, kSceneIntermission, 4},  // after the second win
      {3, kSceneStagePreview, 1},
      {4, kSceneStagePreview, 0},
      {5, kSceneIntermission, 6},  // after the fifth win
      {6, kSceneEnding, 0},
  };
  for (const Case& c : cases) {
    StartTestFight(kCharacterSennit, StoryOpponent(kCharacterSennit, c.stage - 1));
    const int beaten = fighters[1].characterId;
    storyStage = c.stage;
    storyClearFlags[kCharacterSennit] = 0;
    SetResult(true);
    fadeCounter = 300;
    LeaveBattle();
    EXPECT_EQ(sceneIndex, c.nextScene) << "stage " << c.stage;
    EXPECT_EQ(storyStage, c.stage + 1);
    EXPECT_EQ(fighters[0].beatenOpponents[beaten], 1);
    EXPECT_EQ(fighters[1].characterId, c.nextOpponent) << "stage " << c.stage;
    EXPECT_EQ(storyClearFlags[kCharacterSennit], c.stage == 6 ? 1 : 0);
    EXPECT_EQ(fadeCounter, 0);
  }
}

TEST(MatchFlow, TheIntermissionLeadsOnToTheNextStagePreview) {
  StartTestFight(kCharacterSennit, StoryOpponent(kCharacterSennit, 1));
  storyStage = 2;
  SetResult(true);
  fadeCounter = 300;
  LeaveBattle();
  ASSERT_EQ(sceneIndex, kSceneIntermission);
  // Player one's confirm taps through the talk.
  for (int i = 0; i < 2000 && sceneIndex == kSceneIntermission; ++i) {
    inputStates[0].buttons[0] = i % 2;
    IntermissionSceneFrame();
  }
  EXPECT_EQ(sceneIndex, kSceneStagePreview);
  EXPECT_EQ(fadeCounter, 0);
}

TEST(MatchFlow, LossesContinueAgainstTheSameOpponentOrEndTheRun) {
  struct Case {
    int story;
    int arcade;
    int countdown;
    int nextScene;
  };
  const Case cases[] = {
      {4, 0, 400, kSceneStagePreview},
      {4, 0, kContinueCountdownEnd, kSceneGameOver},
      {0, 3, 400, kSceneVs},
      {0, 3, kContinueCountdownEnd, kSceneGameOver},
  };
  for (const Case& c : cases) {
    StartTestFight(kCharacterTolvar, 7);
    storyStage = c.story;
    arcadeStage = c.arcade;
    continueCountdown = c.countdown;
    SetResult(false);
    LeaveBattle();
    EXPECT_EQ(sceneIndex, c.nextScene) << c.story << " " << c.arcade << " " << c.countdown;
    EXPECT_EQ(fighters[1].characterId, 7) << "tolvar's fourth story opponent is 7, and arcade keeps it";
    EXPECT_EQ(storyStage, c.story);
    EXPECT_EQ(arcadeStage, c.arcade);
  }
}

TEST(MatchFlow, ArcadeLadderDrawsUnbeatenOpponentsThenTheFinalOne) {
  StartTestFight(kCharacterTolvar, 1);
  arcadeStage = 1;
  int32_t* beaten = fighters[0].beatenOpponents;
  for (int id = 0; id < kCharacterCount; ++id) beaten[id] = 0;
  beaten[kCharacterPair] = beaten[kCharacterOstrel] = beaten[kCharacterTolvar] = 1;  // as a run starts
  for (int stage = 1; stage <= 4; ++stage) {
    SetResult(true);
    LeaveBattle();
    EXPECT_EQ(sceneIndex, kSceneVs);
    EXPECT_EQ(arcadeStage, stage + 1);
    EXPECT_EQ(beaten[fighters[1].characterId], 0) << "never a beaten opponent";
  }
  SetResult(true);
  LeaveBattle();
  EXPECT_EQ(arcadeStage, 6);
  EXPECT_EQ(fighters[1].characterId, kCharacterOstrel) << "the sixth opponent is always ostrel";
  SetResult(true);
  LeaveBattle();
  EXPECT_EQ(sceneIndex, kSceneEnding);
}

TEST(MatchFlow, ArcadeDrawGivesUpOnAFullyBeatenLadder) {
  StartTestFight();
  for (int32_t& flag : fighters[0].beatenOpponents) flag = 1;
  EXPECT_EQ(DrawArcadeOpponent(), kCharacterOstrel);
  fighters[0].beatenOpponents[2] = 0;
  EXPECT_EQ(DrawArcadeOpponent(), 2);
}

TEST(MatchFlow, VersusAndTrainingMenuExits) {
  struct Case {
    int pause;
    int cursor;
    int nextScene;
  };
  const Case cases[] = {
      {0, kTrainingItemTitle, kSceneSelect},  // no menu: back to select
      {1, kTrainingItemTitle, kSceneTitle},
      {1, kTrainingItemSelect, kSceneSelect},
  };
  for (const Case& c : cases) {
    StartTestFight();
    trainingMode = 1;
    pauseMenuOpen = c.pause;
    trainingMenuCursor = c.cursor;
    LeaveBattle();
    EXPECT_EQ(sceneIndex, c.nextScene);
  }
}

TEST(MatchFlow, ContinuePromptTakesOnlyANewPress) {
  StartTestFight();
  continueCountdown = 100;
  buttonHeld[0][0] = 1;
  SetInput(0, 0, 0, 1);
  UpdateContinuePrompt();
  EXPECT_EQ(fadeCounter, 0) << "held from before";
  SetInput(0, 0, 0, 0);
  UpdateContinuePrompt();
  EXPECT_EQ(buttonHeld[0][0], 0);
  SetInput(0, 0, 0, 1);
  UpdateContinuePrompt();
  EXPECT_EQ(fadeCounter, 5);
  EXPECT_EQ(continueCountdown, 99);
  EXPECT_EQ(buttonHeld[0][0], 1);
}

TEST(MatchFlow, StoryLadderLookupsAreBounded) {
  EXPECT_EQ(StoryOpponent(0, 0), 1);
  EXPECT_EQ(StoryOpponent(7, 5), 6);
  // Every ladder ends against ostrel but ostrel's own, which ends against mirrak.
  for (int id = 0; id < kCharacterCount; ++id) {
    const int last = id == kCharacterOstrel ? kCharacterMirrak : kCharacterOstrel;
    EXPECT_EQ(StoryOpponent(id, 5), last) << "id " << id;
  }
  EXPECT_EQ(StoryOpponent(-1, 0), 0);
  EXPECT_EQ(StoryOpponent(8, 0), 0);
  EXPECT_EQ(StoryOpponent(0, 10), 0);
}
