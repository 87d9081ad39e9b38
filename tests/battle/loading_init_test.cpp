/*
 * Checks that InitBattleData puts a new fight's state back to its starting values while keeping
 * the training dummy's mode, and that a training restart reads the data files again. The fixture
 * works in a temporary folder, sets life setting and computer level 1 and picks 1 against 6 for
 * every test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/loading.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "battle/training.h"
#include "combat/attack_objects.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/settings.h"
#include "story/dialogue.h"
#include "tests/support/temp_dir.h"

namespace {

class BattleSetUp : public ::testing::Test {
 protected:
  TempDir dir;
  ScopedWorkingDir cwd{dir.Path()};

  void SetUp() override {
    KitInitHeadless();
    lifeSetting = 1;
    cpuLevel = 1;
    for (FighterRecord& r : fighters) r = FighterRecord{};
    fighters[0].characterId = 1;
    fighters[1].characterId = 6;
  }
};

TEST_F(BattleSetUp, TheLastFightsStateIsGone) {
  // Every value is set away from its starting value so each check below fails if it is left alone;
  // the starting values are not all zero: camera 320 by 480, phase timer 264, music volume 10000,
  // and -1 for portraits and queued moves.
  cameraX = 10; cameraY = 20; shakeAmountX = 5; shakeAmountY = 6; shakeOffsetX = 3; shakeOffsetY = -3;
  pauseMenuOpen = 1; continueCountdown = 300; globalFreeze = 9; superFreeze = 30; battlePhaseTimer = 0;
  barLostBanner = 20; koTimer = 805; musicVolume = 0; launchOverlayAlpha = 255;
  gaugeLevelLatch[0] = 2; gaugeLevelLatch[1] = 3;
  std::strcpy(dialogueText[4][1], "name");
  std::strcpy(dialogueText[0][0], "line");
  dialoguePortrait[0] = 3; dialoguePortrait[1] = 4; dialogueReveal[2] = 40; dialoguePage = 5;
  dialoguePageStarted = 1;
  throwOverlays[1].age = 12; effectPools[22][4].age = 3; effectPools[0][99].age = 1;
  superFlash[1].age = 2; knockdownDust[9].age = 7; attackObjects[99].age = 50;
  hitSparks[6][49].age = 3; guardSparks[0].age = 1; parrySparks[49].age = 2; counterDisplay[1] = 30;
  tolvarEffect[9].age = 4; pellowEffect[0].age = 5;
  moveRequestQueue[1][0] = 4; moveRequestQueue[0][29] = 7;
  vanishEffects[0].age = 5;
  impactEffects[99].age = 4;
  trainingMode = 0;
  dummyMode = 3;

  InitBattleData();

  EXPECT_FLOAT_EQ(cameraX, 320);
  EXPECT_FLOAT_EQ(cameraY, 480);
  EXPECT_FLOAT_EQ(shakeAmountX + shakeAmountY, 0);
  EXPECT_EQ(shakeOffsetX + shakeOffsetY, 0);
  EXPECT_EQ(pauseMenuOpen + continueCountdown + globalFreeze + superFreeze + barLostBanner + koTimer, 0);
  EXPECT_EQ(battlePhaseTimer, 264);
  EXPECT_EQ(musicVolume, 10000);
  EXPECT_EQ(launchOverlayAlpha + gaugeLevelLatch[0] + gaugeLevelLatch[1], 0);
  EXPECT_EQ(dialogueText[4][1][0], 0);
  EXPECT_EQ(dialogueText[0][0][0], 0);
  EXPECT_EQ(dialoguePortrait[0], -1);
  EXPECT_EQ(dialoguePortrait[1], -1);
  EXPECT_EQ(dialogueReveal[2] + dialoguePage, 0);
  EXPECT_EQ(dialoguePageStarted, 0) << "so the next dialogue's first page starts its voice and portrait";
  EXPECT_EQ(throwOverlays[1].age + effectPools[22][4].age + effectPools[0][99].age, 0);
  EXPECT_EQ(superFlash[1].age + knockdownDust[9].age + attackObjects[99].age, 0);
  EXPECT_EQ(hitSparks[6][49].age + guardSparks[0].age + parrySparks[49].age + counterDisplay[1], 0);
  EXPECT_EQ(tolvarEffect[9].age + pellowEffect[0].age, 0);
  EXPECT_EQ(moveRequestQueue[1][0], -1);
  EXPECT_EQ(moveRequestQueue[0][29], -1);
  EXPECT_EQ(vanishEffects[0].age + impactEffects[99].age, 0) << "the objects' effects start empty too";
  EXPECT_EQ(dummyMode, 3);
  // 240 is player one's body centre, 480, less half of character 1's sprite width of 480.
  EXPECT_FLOAT_EQ(fighters[0].posX, 240) << "the records are set up too";
}

TEST_F(BattleSetUp, ATrainingRestartRereadsTheDataFiles) {
  trainingMode = 1;
  InitBattleData();
  EXPECT_EQ(FighterFrame(0, 20, 0).sprite, kFrameEnd) << "no files: an inert fighter";
  // A whole FrameTable of zero bytes, so every cell of every plane reads 0 once it is reloaded.
  std::vector<uint8_t> frames(sizeof(FrameTable), 0);  // sprite 0 in every cell
  dir.Write("dat/pellow/pellowe.dat", frames);
  // Life and place are disturbed so the second init is seen to reset them: 21000 is character 1's
  // life at life setting 1, and training gives player one no extra bar.
  fighters[0].life = 1;
  fighters[0].posX = 900;
  InitBattleData();
  EXPECT_EQ(FighterFrame(0, 20, 0).sprite, 0);
  EXPECT_FLOAT_EQ(fighters[0].life, 21000);
  EXPECT_FLOAT_EQ(fighters[0].posX, 240);
  EXPECT_EQ(fighters[0].extraLifeBars, 0);
}

}  // namespace
