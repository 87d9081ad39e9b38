// The battle frame: the order of one step, the intro phases, the knock-out sequence and the fights from
// the intro to the next scene.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "battle/training.h"
#include "common/input.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/test_fighter.h"

using namespace testsupport;

namespace {

constexpr int kButtonFinisher = 1 << 3;

// Player `p` knocks the other fighter out with the finisher: press, start next frame, damage at frame 4.
void KnockOut(int p) {
  SetInput(p, 0, 0, kButtonFinisher);
  RunBattleFrames(1);
  SetInput(p, 0, 0, 0);
  for (int i = 0; i < 10 && koTimer == 0; ++i) RunBattleFrames(1);
}

// Runs frames until the scene changes; the number of frames it took, or -1.
int RunUntilSceneChanges(int limit = 3000) {
  for (int i = 1; i <= limit; ++i) {
    UpdateBattle();
    if (sceneIndex != kSceneBattle) return i;
  }
  return -1;
}

}  // namespace

TEST(UpdateBattle, OneFightFrameCallsTheRolesInOrder) {
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
  fighters[1].cpuControlled = 1;
  testCalls.clear();
  RunBattleFrames(1);
  EXPECT_EQ(CallsText(testCalls),
            "cpu:1 motion:0 motion:1 request:0 request:1 second:-1 "
            "move:0 end:0 attack:0 body:0 hurt:0 move:1 end:1 attack:1 body:1 hurt:1 partner:0 partner:1")
      << "computer control, player control, then each fighter's whole update, then the hit checks";
}

TEST(UpdateBattle, MoveScriptSeesTheFrameTheEndCheckThenAdvances) {
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
  fighters[0].moveNumber = kTestHeavy;
  fighters[0].moveFrame = 3;
  testCalls.clear();
  RunBattleFrames(1);
  int moveAt = -1;
  int attackAt = -1;
  for (const TestCall& c : testCalls) {
    if (c.player != 0) continue;
    if (c.role == kRoleMoveScript) moveAt = c.moveFrame;
    if (c.role == kRoleDefineAttack) attackAt = c.moveFrame;
  }
  EXPECT_EQ(moveAt, 3);
  EXPECT_EQ(attackAt, 4) << "the attack definition is made for the frame the end check advanced to";
}

TEST(UpdateBattle, FighterInHitStopIsSkippedAndKeepsItsBoxes) {
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
  fighters[0].hitStopSelf = 2;
  fighters[0].hurtLeft[0] = 12345;  // a box of the previous frame
  fighters[1].hurtLeft[0] = 12345;
  testCalls.clear();
  RunBattleFrames(1);
  EXPECT_EQ(CallsText(testCalls),
            "motion:0 motion:1 request:1 second:-1 move:1 end:1 attack:1 body:1 hurt:1 partner:0 partner:1")
      << "only the stick motion runs for a fighter in its own hit-stop";
  EXPECT_EQ(fighters[0].hitStopSelf, 1);
  EXPECT_EQ(fighters[0].hurtLeft[0], 12345) << "its old boxes stay for the hit checks";
  EXPECT_NE(fighters[1].hurtLeft[0], 12345);
}

TEST(UpdateBattle, IntroOutsideStorySkipsTheDialogueAndCallsTheFight) {
  StartTestFight();
  std::vector<int> phases;
  int fightCallFrame = -1;
  int musicFrame = -1;
  for (int frame = 0; frame < 600 && battlePhaseTimer != 0; ++frame) {
    KitClearSoundLog();
    UpdateBattle();
    phases.push_back(battlePhaseTimer);
    if (BattleSoundPlayed(27) && BattleSoundPlayed(69)) fightCallFrame = frame;
    if (BattleSoundPlayed(0)) musicFrame = frame;
  }
  ASSERT_FALSE(phases.empty());
  EXPECT_EQ(phases[0], 264) << "the phase waits for the intro animations";
  int at221 = -1;
  for (size_t i = 0; i < phases.size(); ++i) {
    if (phases[i] == 221) at221 = static_cast<int>(i);
  }
  ASSERT_GE(at221, 0);
  EXPECT_EQ(phases[at221 + 1], 220);
  EXPECT_EQ(phases[at221 + 2], 179) << "220 becomes 180 at once, and the countdown takes it on";
  EXPECT_EQ(musicFrame, at221 + 2) << "the stage music starts at 180";
  ASSERT_GE(fightCallFrame, 0);
  EXPECT_EQ(phases[fightCallFrame], 80);
  EXPECT_EQ(phases.back(), 0);
  for (int v : phases) EXPECT_NE(v, 200) << "outside story the dialogue phase is never reached";
}

TEST(UpdateBattle, IntroVoicesPlayAtTheirFramesOutsideStoryOnly) {
  for (int story : {0, 1}) {
    StartTestFight();
    storyStage = story;
    RunBattleFrames(8);
    EXPECT_FALSE(VoicePlayed(0, 40));
    RunBattleFrames(1);  // player one's intro frame 10
    EXPECT_EQ(VoicePlayed(0, 40), story == 0);
    EXPECT_FALSE(VoicePlayed(1, 40));
    RunBattleFrames(5);  // player two's intro frame 15
    EXPECT_EQ(VoicePlayed(1, 40), story == 0);
  }
}

TEST(UpdateBattle, StoryIntroHoldsAtTheDialogueUntilTheScriptReleasesIt) {
  StartTestFight();
  storyStage = 1;
  RunBattleFrames(200);
  EXPECT_EQ(battlePhaseTimer, 200);
  SetInput(0, 1, 0, 0);
  RunBattleFrames(50);
  EXPECT_EQ(battlePhaseTimer, 200) << "no countdown while the dialogue runs";
  EXPECT_EQ(fighters[0].walkInput, 0) << "and no player control";
  battlePhaseTimer = 180;  // the dialogue script's last page
  KitClearSoundLog();
  RunBattleFrames(1);
  EXPECT_EQ(battlePhaseTimer, 179);
  EXPECT_TRUE(BattleSoundPlayed(0));
  EXPECT_TRUE(RunUntilFightStarts());
}

TEST(UpdateBattle, ControlStartsTheFrameAfterThePhaseReachesZero) {
  StartTestFight();
  SetInput(0, 1, 0, 0);
  for (int i = 0; i < 1000 && battlePhaseTimer != 0; ++i) {
    UpdateBattle();
    ASSERT_EQ(fighters[0].walkInput, 0) << "no control before the fight";
  }
  const float x = fighters[0].posX;
  RunBattleFrames(1);
  EXPECT_EQ(fighters[0].walkInput, 1);
  EXPECT_GT(fighters[0].posX, x);
}

TEST(UpdateBattle, KnockOutSlowsTheFightersToHalfSpeed) {
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
  fighters[1].extraLifeBars = 0;
  KnockOut(0);
  ASSERT_EQ(koTimer, 2) << "the knock-out frame sets 1 and the sequence takes it to 2";
  EXPECT_TRUE(BattleSoundPlayed(71));
  EXPECT_TRUE(VoicePlayed(1, 22));
  std::vector<int> frames;
  for (int i = 0; i < 6; ++i) {
    RunBattleFrames(1);
    frames.push_back(fighters[0].moveFrame);
  }
  // Updates run on even knock-out timer values: 2 (runs), 3 (skips), 4 (runs), ...
  EXPECT_EQ(frames[1], frames[0]);
  EXPECT_EQ(frames[2], frames[0] + 1);
  EXPECT_EQ(frames[3], frames[2]);
}

TEST(UpdateBattle, KnockOutWaitsAt200UntilBothFightersAreIdleOnTheGround) {
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
  koTimer = 199;
  fighters[1].airborne = 1;
  fighters[1].speedY = 10;
  fighters[0].moveNumber = kTestHeavy;
  fighters[0].moveFrame = 2;
  int frames = 0;
  for (; frames < 200 && koTimer != 204; ++frames) {
    UpdateBattle();
    if (koTimer != 204) {
      ASSERT_EQ(koTimer, 200);
      ASSERT_TRUE(fighters[1].airborne == 1 || fighters[0].moveFrame > 0);
    }
  }
  EXPECT_EQ(koTimer, 204);
  EXPECT_GT(frames, 10);
  EXPECT_TRUE(VoicePlayed(0, 21)) << "player one won: its voice";
}

TEST(UpdateBattle, KnockOutSequenceHoldsAndFadesByMode) {
  struct Case {
    const char* mode;
    int story;
    int arcade;
    int loser;
    int holdsAt;  // where the sequence waits (0: it runs through to the fade)
  };
  const Case cases[] = {
      {"versus", 0, 0, 1, 0},
      {"arcade win", 0, 1, 1, 0},
      {"arcade loss", 0, 1, 0, 780},
      {"story win", 1, 0, 1, 780},
      {"story loss", 1, 0, 0, 780},
  };
  for (const Case& c : cases) {
    StartTestFight();
    storyStage = c.story;
    arcadeStage = c.arcade;
    if (c.story) {
      RunBattleFrames(400);
      battlePhaseTimer = 180;
    }
    ASSERT_TRUE(RunUntilFightStarts()) << c.mode;
    fighters[c.loser].extraLifeBars = 0;
    KnockOut(1 - c.loser);
    ASSERT_GT(koTimer, 0) << c.mode;
    for (int i = 0; i < 2000 && koTimer < 202; ++i) UpdateBattle();
    EXPECT_EQ(koTimer, 204) << c.mode << ": 202 and the first step of the poses in one frame";
    EXPECT_TRUE(VoicePlayed(1 - c.loser, 21)) << c.mode << ": the winner's voice at 202";
    for (int i = 0; i < 400 && fadeCounter == 0; ++i) UpdateBattle();
    if (c.holdsAt != 0) {
      EXPECT_EQ(koTimer, c.holdsAt) << c.mode;
      EXPECT_EQ(fadeCounter, 0) << c.mode;
      EXPECT_EQ(continueCountdown > 0, c.loser == 0) << c.mode << ": the countdown runs after a loss";
    } else {
      EXPECT_GT(koTimer, 800) << c.mode;
      EXPECT_GT(fadeCounter, 0) << c.mode;
    }
  }
}

TEST(UpdateBattle, ContinuePressDuringCountdownOrGameOverFadeContinues) {
  struct Case {
    const char* when;
    int pressAt;  // countdown value at which player one presses; 0 = never
    int expected;
  };
  const Case cases[] = {
      {"during the countdown", 300, kSceneVs},
      {"during the game-over fade", kContinueCountdownEnd, kSceneVs},
      {"never", 0, kSceneGameOver},
  };
  for (const Case& c : cases) {
    StartTestFight(0, 3);
    arcadeStage = 2;
    ASSERT_TRUE(RunUntilFightStarts());
    fighters[0].extraLifeBars = 0;
    KnockOut(1);
    for (int i = 0; i < 3000 && continueCountdown == 0; ++i) UpdateBattle();
    ASSERT_EQ(continueCountdown, 2) << c.when << ": started at 700 and counted in the same frame";
    int scene = -1;
    for (int i = 0; i < 3000 && sceneIndex == kSceneBattle; ++i) {
      const bool press = c.pressAt != 0 && continueCountdown == c.pressAt &&
                         (c.pressAt != kContinueCountdownEnd || fadeCounter > 100);
      SetInput(0, 0, 0, press ? 1 : 0);
      UpdateBattle();
    }
    scene = sceneIndex;
    EXPECT_EQ(scene, c.expected) << c.when;
    EXPECT_EQ(fighters[1].characterId, 3) << c.when << ": the same opponent";
    EXPECT_EQ(arcadeStage, 2) << c.when;
  }
}

TEST(UpdateBattle, FightsRunFromTheIntroToTheNextScene) {
  struct Case {
    const char* mode;
    int story;
    int arcade;
    int expected;
  };
  const Case cases[] = {
      {"versus", 0, 0, kSceneSelect},
      {"arcade", 0, 1, kSceneVs},
      {"story", 1, 0, kSceneStagePreview},
  };
  for (const Case& c : cases) {
    StartTestFight(0, 1);
    storyStage = c.story;
    arcadeStage = c.arcade;
    for (int& flag : fighters[0].beatenOpponents) flag = 0;
    if (storyStage) {
      RunBattleFrames(400);
      battlePhaseTimer = 180;
    }
    ASSERT_TRUE(RunUntilFightStarts()) << c.mode;
    fighters[1].extraLifeBars = 0;
    KnockOut(0);
    if (storyStage) {
      for (int i = 0; i < 2000 && koTimer != 780; ++i) UpdateBattle();
      koTimer = 801;  // the post-fight line's last page
    }
    EXPECT_GT(RunUntilSceneChanges(), 0) << c.mode;
    EXPECT_EQ(sceneIndex, c.expected) << c.mode;
    EXPECT_EQ(fadeCounter, 0) << c.mode;
  }
}

TEST(UpdateBattle, TrainingFightCannotEndAndItsMenuLeadsOut) {
  for (int item : {kTrainingItemTitle, kTrainingItemSelect}) {
    StartTestFight();
    trainingMode = 1;
    ASSERT_TRUE(RunUntilFightStarts());
    fighters[1].extraLifeBars = 0;
    KnockOut(0);
    RunBattleFrames(30);
    EXPECT_EQ(koTimer, 0) << "in training no life stays below 1";
    EXPECT_GE(fighters[1].life, 1);
    // What the menu does on its exit items: the pause stays open and the fade starts at 10.
    pauseMenuOpen = 1;
    trainingMenuCursor = item;
    fadeCounter = 10;
    const int frames = RunUntilSceneChanges();
    EXPECT_EQ(frames, 25) << "10, 20, ... 260: above 255 after 25 frames";
    EXPECT_EQ(sceneIndex, item == kTrainingItemTitle ? kSceneTitle : kSceneSelect);
  }
}

TEST(UpdateBattle, PauseStopsTheMatchButNotTheFadeOrDrawing) {
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
  const int frameCount = battleFrameCount;
  SetInput(1, 0, 0, 1 << kButtonPause);
  RunBattleFrames(1);
  ASSERT_EQ(pauseMenuOpen, 1) << "either player opens the pause";
  SetInput(0, 1, 0, 0);
  const float x = fighters[0].posX;
  RunBattleFrames(10);
  EXPECT_EQ(battleFrameCount, frameCount) << "the pause's own frame already stops the match";
  EXPECT_EQ(fighters[0].posX, x);
  fadeCounter = 5;
  RunBattleFrames(1);
  EXPECT_EQ(fadeCounter, 15);
}
