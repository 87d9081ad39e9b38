// The ladders and scene exits, the arcade draw and the continue prompt.
#include <gtest/gtest.h>

#include <string>

#include "battle/match_flow.h"
#include "battle/training.h"
#include "common/input.h"
#include "common/move_queue.h"
#include "kit/internal.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "story/story.h"
#include "tests/support/frontend_assets.h"
#include "tests/support/harness.h"
#include "tests/support/test_fighter.h"
#include "tests/support/whole_fight.h"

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

// The pause menu's exits lead where they say in every mode, the ladder moving on all the same; where the
// battle's exit is known as the fade starts, it is the scene the fight then changes to.
TEST(MatchFlow, MenuExitsLeadOutInEveryModeAndAreKnownAhead) {
  struct Case {
    int story;
    int arcade;
    int pause;
    int cursor;
    bool won;
    int nextScene;
    int known;  // what SceneAfterBattleIfKnown gives as the fade starts
  };
  const Case cases[] = {
      {0, 0, 0, kTrainingItemTitle, true, kSceneSelect, kSceneSelect},  // no menu: back to select
      {0, 0, 1, kTrainingItemTitle, true, kSceneTitle, kSceneTitle},
      {0, 0, 1, kTrainingItemSelect, false, kSceneSelect, kSceneSelect},
      {0, 0, 1, kTrainingItemHide, true, kSceneSelect, kSceneSelect},  // not an exit: as without the menu
      {3, 0, 1, kTrainingItemTitle, true, kSceneTitle, kSceneTitle},
      {3, 0, 1, kTrainingItemSelect, false, kSceneSelect, kSceneSelect},
      {3, 0, 1, kTrainingItemHide, true, kSceneStagePreview, -1},  // the ladder decides as the scene changes
      {0, 3, 1, kTrainingItemSelect, true, kSceneSelect, kSceneSelect},
      {0, 3, 1, kTrainingItemTitle, false, kSceneTitle, kSceneTitle},
      {0, 3, 0, kTrainingItemTitle, true, kSceneVs, -1},
  };
  for (const Case& c : cases) {
    StartTestFight(kCharacterSennit, 7);
    trainingMode = 1;
    storyStage = c.story;
    arcadeStage = c.arcade;
    continueCountdown = 400;
    pauseMenuOpen = c.pause;
    trainingMenuCursor = c.cursor;
    SetResult(c.won);
    EXPECT_EQ(SceneAfterBattleIfKnown(), c.known) << c.story << " " << c.arcade << " cursor " << c.cursor;
    LeaveBattle();
    EXPECT_EQ(sceneIndex, c.nextScene) << c.story << " " << c.arcade << " cursor " << c.cursor;
    EXPECT_EQ(storyStage, c.story + (c.story > 0 && c.won ? 1 : 0)) << "the story ladder moves on a win";
    EXPECT_EQ(arcadeStage, c.arcade + (c.arcade > 0 && c.won ? 1 : 0)) << "the arcade ladder moves on a win";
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

// A fight left by the pause menu's exit to select, on the placeholder tree, in versus, story and arcade
// mode (outside training the menu's confirm does nothing, so the training flag is set beside the ladder's
// stage): the select screen's pictures and sounds are decoded ahead as the fade starts, and the select
// screen takes them all, so nothing decoded ahead is left.
class MatchFlowMenuExit : public ::testing::TestWithParam<int> {};

TEST_P(MatchFlowMenuExit, DecodesAheadWhatTheSelectScreenTakes) {
  constexpr int kPause = kPadButton1 << kButtonPause;
  GameHarness game;
  ASSERT_TRUE(EnterComputerFight(game, kCharacterTolvar, kCharacterPellow, 7, false));
  for (int i = 0; i < 600 && battlePhaseTimer != 0; ++i) game.Frame();
  ASSERT_EQ(battlePhaseTimer, 0) << "the fight runs";
  storyStage = GetParam() == 1 ? 2 : 0;
  arcadeStage = GetParam() == 2 ? 2 : 0;
  trainingMode = 1;
  Tap(game, kPause);
  ASSERT_EQ(pauseMenuOpen, 1);
  trainingMenuCursor = kTrainingItemSelect;
  const kit::AheadCounts pictures = kit::PictureBatchesAhead();
  const kit::AheadCounts sounds = kit::SoundsAhead();
  game.Frame(kPadButton1);  // the menu's confirm starts the fade
  EXPECT_EQ(kit::PictureBatchesAhead().held, pictures.held + 1) << "the select screen's pictures";
  EXPECT_EQ(kit::SoundsAhead().held, sounds.held + 3) << "the select screen's three sounds";
  EXPECT_GT(FramesUntilSceneChanges(game, 40), 0);
  EXPECT_EQ(sceneIndex, kSceneSelect);
  EXPECT_EQ(kit::PictureBatchesAhead().taken, pictures.taken + 1);
  EXPECT_EQ(kit::PictureBatchesAhead().held, pictures.held);
  EXPECT_EQ(kit::SoundsAhead().taken, sounds.taken + 3);
  EXPECT_EQ(kit::SoundsAhead().held, sounds.held);
}

std::string ModeName(const ::testing::TestParamInfo<int>& mode) {
  const char* const names[] = {"Versus", "Story", "Arcade"};
  return names[mode.param];
}

INSTANTIATE_TEST_SUITE_P(VersusStoryArcade, MatchFlowMenuExit, ::testing::Values(0, 1, 2), ModeName);
