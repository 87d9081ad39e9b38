// The VS screen: its three loading stages, its sounds, and the change into the battle that keeps pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/match_flow.h"
#include "common/fighter_record.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/frontend_assets.h"

namespace {

int vsFrame = 0;
int stageFrames[kVsLoadingStages] = {};

void RecordStage0() { stageFrames[0] = vsFrame; }
void RecordStage1() { stageFrames[1] = vsFrame; }
void RecordStage2() { stageFrames[2] = vsFrame; }

int PlaysIn(const std::vector<std::string>& log) {
  int plays = 0;
  for (const std::string& line : log) {
    if (line.rfind("play ", 0) == 0) plays += 1;
  }
  return plays;
}

TEST(VsScreen, LoadsInThreeStagesAtFramesOneFiftyAndHundredAndChangesAtHundredTwentyFive) {
  GameHarness game;
  StartAtTitle(game);
  vsLoadingStages[0] = RecordStage0;
  vsLoadingStages[1] = RecordStage1;
  vsLoadingStages[2] = RecordStage2;
  fighters[0].characterId = kCharacterGarvin;
  fighters[1].characterId = kCharacterSennit;
  fighters[1].cpuControlled = 1;
  storyStage = 0;
  ChangeScene(kSceneVs);
  EXPECT_EQ(stageIndex, 4) << "outside story mode the VS screen chooses sennit's stage";
  const int music = sceneSounds[0];
  const int whoosh = sceneSounds[1];
  ASSERT_NE(music, -1);
  ASSERT_NE(whoosh, -1);
  const int portraitOfGarvin = vsPortraits[kCharacterGarvin];
  const int portraitOfTolvar = vsPortraits[kCharacterTolvar];

  KitClearSoundLog();
  vsFrame = 1;
  game.Frame();
  EXPECT_EQ(stageFrames[0], 1);
  const std::vector<std::string> first = KitSoundLog();
  EXPECT_EQ(first, (std::vector<std::string>{"play " + std::to_string(whoosh) + " 1 1",
                                             "play " + std::to_string(music) + " 1 1"}))
      << "the sound and the music once each, the music not looped";

  for (vsFrame = 2; vsFrame <= 124; ++vsFrame) {
    KitClearSoundLog();
    game.Frame();
    if (vsFrame == 50) {
      EXPECT_EQ(PlaysIn(KitSoundLog()), 1) << "the sound again as player one's card stops";
    }
    if (vsFrame == 99) {
      EXPECT_EQ(vsPortraitX[0], 120);
    }
    if (vsFrame == 100) {
      EXPECT_EQ(vsPortraitX[1], 520);
      EXPECT_EQ(fadeCounter, 15) << "the fade starts as player two's card arrives";
    }
  }
  EXPECT_EQ(stageFrames[1], 50);
  EXPECT_EQ(stageFrames[2], 100);
  EXPECT_EQ(sceneIndex, kSceneVs);
  game.Frame();
  EXPECT_EQ(sceneIndex, kSceneBattle) << "the fade passes 255 in frame 125";

  int w = 0, h = 0;
  EXPECT_EQ(GetImageSize(portraitOfGarvin, &w, &h), 0) << "the battle keeps what the VS screen loaded";
  EXPECT_EQ(GetImageSize(portraitOfTolvar, &w, &h), -1) << "the first two portraits are let go";
  EXPECT_EQ(vsBackground, -1);
}

}  // namespace
