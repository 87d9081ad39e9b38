// The battle frame: the order of one step, the intro phases, the knock-out sequence and the fights from
// the intro to the next scene.
#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "battle/training.h"
#include "combat/attack_objects.h"
#include "common/data_tables.h"
#include "common/input.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "tests/support/test_fighter.h"

using namespace testsupport;

namespace {

// Bit 3 of the buttons argument to SetInput. KnockOut presses it to start the finisher.
constexpr int kButtonFinisher = 1 << 3;

// Player `p` knocks the other fighter out with the finisher: press, start next frame, damage at frame 4.
void KnockOut(int p) {
  // Pressed for one frame only and released at once, so the finisher is not requested again on
  // later frames.
  SetInput(p, 0, 0, kButtonFinisher);
  RunBattleFrames(1);
  SetInput(p, 0, 0, 0);
  // Runs at most 10 frames and stops as soon as koTimer turns non-zero. If no knock-out happens,
  // koTimer is still 0 afterwards, and callers assert on that.
  for (int i = 0; i < 10 && koTimer == 0; ++i) RunBattleFrames(1);
}

// Runs frames until the scene changes; the number of frames it took, or -1.
int RunUntilSceneChanges(int limit = 3000) {
  // Counting starts at 1, so a scene change on the very first update returns 1 and stays apart
  // from the -1 that means no change within the limit.
  for (int i = 1; i <= limit; ++i) {
    UpdateBattle();
    if (sceneIndex != kSceneBattle) return i;
  }
  return -1;
}

// Player one's confirm tapped every other frame until the story talk lets the fight's countdown start.
void TalkThroughTheDialogue() {
  // The 4000-frame bound only guards against a dialogue that never ends. Alternating press and
  // release makes the confirm arrive as repeated taps rather than one held button.
  for (int i = 0; i < 4000 && battlePhaseTimer > kPhaseCountdown; ++i) {
    SetInput(0, 0, 0, i % 2 == 0 ? 1 : 0);
    UpdateBattle();
  }
  // Released here so the fight does not begin with confirm held down.
  SetInput(0, 0, 0, 0);
}

}  // namespace

// Only fighter 1 is computer controlled, so only one cpu entry appears. The expected text shows
// that fighter 0's move, end, attack, body and hurt roles all run before any of fighter 1's.
TEST(UpdateBattle, OneFightFrameCallsTheRolesInOrder) {
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
  fighters[1].cpuControlled = 1;
  testCalls.clear();
  RunBattleFrames(1);
  EXPECT_EQ(CallsText(testCalls),
            "cpu:1 motion:0 motion:1 request:0 request:1 second:-1 "
            "move:0 end:0 attack:0 body:0 hurt:0 move:1 end:1 attack:1 body:1 hurt:1 partner:0 partner:1 draw:0 draw:1")
      << "computer control, player control, then each fighter's whole update, the hit checks, the drawing";
}

// The move script records frame 3, the frame set here. The end check then advances it, so the
// attack definition sees 4. That confirms the order of steps within one fighter's update.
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

// Neither fighter is computer controlled, so no cpu entry is expected. The 12345 sentinel in
// hurtLeft[0] shows whether the hurt boxes were rebuilt this frame. Fighter 1 is not in hit-stop,
// so its sentinel must be overwritten, while fighter 0's hit-stop count drops from 2 to 1.
TEST(UpdateBattle, FighterInHitStopIsSkippedAndKeepsItsBoxes) {
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
  fighters[0].hitStopSelf = 2;
  fighters[0].hurtLeft[0] = 12345;  // a box of the previous frame
  fighters[1].hurtLeft[0] = 12345;
  testCalls.clear();
  RunBattleFrames(1);
  EXPECT_EQ(CallsText(testCalls),
            "motion:0 motion:1 request:1 second:-1 move:1 end:1 attack:1 body:1 hurt:1 partner:0 partner:1 draw:0 "
            "draw:1")
      << "only the stick motion (and the drawing) runs for a fighter in its own hit-stop";
  EXPECT_EQ(fighters[0].hitStopSelf, 1);
  EXPECT_EQ(fighters[0].hurtLeft[0], 12345) << "its old boxes stay for the hit checks";
  EXPECT_NE(fighters[1].hurtLeft[0], 12345);
}

TEST(UpdateBattle, IntroOutsideStorySkipsTheDialogueAndCallsTheFight) {
  StartTestFight();
  std::vector<int> phases;
  int fightCallFrame = -1;
  int musicFrame = -1;
  // Stops when the phase reaches 0, or after 600 frames. Exactly one phase value is pushed per
  // frame, so the loop index is also an index into phases.
  for (int frame = 0; frame < 600 && battlePhaseTimer != 0; ++frame) {
    // The sound log is cleared each frame, so the checks below see only sounds played during this
    // update.
    KitClearSoundLog();
    UpdateBattle();
    phases.push_back(battlePhaseTimer);
    // Both sounds must play in the same frame for it to count. The last such frame is kept.
    if (BattleSoundPlayed(27) && BattleSoundPlayed(69)) fightCallFrame = frame;
    if (BattleSoundPlayed(0)) musicFrame = frame;
  }
  ASSERT_FALSE(phases.empty());
  EXPECT_EQ(phases[0], 264) << "the phase waits for the intro animations";
  int at221 = -1;
  // Keeps the last index that holds 221. The next two entries then show the step to 220 and then
  // straight to 179.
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
  // Both story settings run the same frame counts. Only whether voice 40 plays changes: it plays
  // outside story and is silent in story.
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
  // With both intro frames at 0 and the phase at 201, the two phase steps are driven directly for
  // 50 rounds. The phase must settle at 200 and stay there.
  fighters[0].introFrame = 0;
  fighters[1].introFrame = 0;
  battlePhaseTimer = 201;
  for (int i = 0; i < 50; ++i) {
    UpdateIntroPhase();
    CountDownIntroPhase();
  }
  EXPECT_EQ(battlePhaseTimer, 200) << "no countdown while the dialogue runs";

  // In the whole step: the dialogue's end sets 180, and the music and countdown take it on.
  StartTestFight();
  storyStage = 1;
  // Walking is held through the whole intro so that any early player control would show up in
  // walkInput.
  SetInput(0, 1, 0, 0);
  KitClearSoundLog();
  std::vector<int> phases;
  for (int i = 0; i < 400 && battlePhaseTimer > 0; ++i) {
    UpdateBattle();
    phases.push_back(battlePhaseTimer);
    if (battlePhaseTimer > 0) {
      ASSERT_EQ(fighters[0].walkInput, 0) << "no player control before the fight";
    }
  }
  // The first value that is not 264 is the first frame after the intro wait. Finding 180 there
  // rather than 200 shows the talk ended in the same frame it opened.
  const auto opened = std::find_if(phases.begin(), phases.end(), [](int v) { return v != 264; });
  ASSERT_NE(opened, phases.end());
  EXPECT_EQ(*opened, 180) << "a pairing without a script ends its talk in the frame it would open";
  EXPECT_TRUE(BattleSoundPlayed(0));
  EXPECT_TRUE(RunUntilFightStarts());
}

TEST(UpdateBattle, ControlStartsTheFrameAfterThePhaseReachesZero) {
  StartTestFight();
  // Walking is held the whole time. Control must stay off through every frame up to and including
  // the one where the phase reaches 0.
  SetInput(0, 1, 0, 0);
  for (int i = 0; i < 1000 && battlePhaseTimer != 0; ++i) {
    UpdateBattle();
    ASSERT_EQ(fighters[0].walkInput, 0) << "no control before the fight";
  }
  const float x = fighters[0].posX;
  // One more frame after the phase reaches 0 gives control: walkInput becomes 1 and posX
  // increases.
  RunBattleFrames(1);
  EXPECT_EQ(fighters[0].walkInput, 1);
  EXPECT_GT(fighters[0].posX, x);
}

TEST(UpdateBattle, KnockOutSlowsTheFightersToHalfSpeed) {
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
  // With no extra life bars left, the finisher's damage ends the fight and starts the knock-out
  // sequence.
  fighters[1].extraLifeBars = 0;
  KnockOut(0);
  ASSERT_EQ(koTimer, 2) << "the knock-out frame sets 1 and the sequence takes it to 2";
  EXPECT_TRUE(BattleSoundPlayed(71));
  EXPECT_TRUE(VoicePlayed(1, 22));
  std::vector<int> frames;
  for (int i = 0; i < 6; ++i) {
    // frames[0] comes from a frame with koTimer at 2 (runs), frames[1] at 3 (skips, same value),
    // frames[2] at 4 (runs, +1), and frames[3] at 5 (skips).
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
  // Starting at 199, the timer reaches 200 in one frame. Fighter 1 is rising in the air and
  // fighter 0 is mid-move, so neither fighter is idle on the ground yet.
  koTimer = 199;
  fighters[1].airborne = 1;
  fighters[1].speedY = 10;
  fighters[0].moveNumber = kTestHeavy;
  fighters[0].moveFrame = 2;
  int frames = 0;
  // Bounded at 200 frames. Every frame before the jump to 204 must show 200 while at least one
  // fighter is still airborne or moving.
  for (; frames < 200 && koTimer != 204; ++frames) {
    UpdateBattle();
    if (koTimer != 204) {
      ASSERT_EQ(koTimer, 200);
      ASSERT_TRUE(fighters[1].airborne == 1 || fighters[0].moveFrame > 0);
    }
  }
  EXPECT_EQ(koTimer, 204);
  // More than 10 frames shows the sequence really waited rather than passing 200 at once.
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
      {"story win", 1, 0, 1, 0},  // a mirror match has no post-fight lines: they end at once
      {"story loss", 1, 0, 0, 780},
  };
  // Each mode gets a fresh fight. The loser's life bars are cleared so the other player's finisher
  // ends the match.
  for (const Case& c : cases) {
    StartTestFight();
    storyStage = c.story;
    arcadeStage = c.arcade;
    ASSERT_TRUE(RunUntilFightStarts()) << c.mode;
    fighters[c.loser].extraLifeBars = 0;
    KnockOut(1 - c.loser);
    ASSERT_GT(koTimer, 0) << c.mode;
    // Stops at the first frame with koTimer at 202 or above. Expecting exactly 204 shows that 202
    // and the next step happen within a single update.
    for (int i = 0; i < 2000 && koTimer < 202; ++i) UpdateBattle();
    EXPECT_EQ(koTimer, 204) << c.mode << ": 202 and the first step of the poses in one frame";
    EXPECT_TRUE(VoicePlayed(1 - c.loser, 21)) << c.mode << ": the winner's voice at 202";
    // Runs until a fade starts or 400 frames pass. The holding cases must still show no fade at
    // the end.
    for (int i = 0; i < 400 && fadeCounter == 0; ++i) UpdateBattle();
    if (c.holdsAt != 0) {
      EXPECT_EQ(koTimer, c.holdsAt) << c.mode;
      EXPECT_EQ(fadeCounter, 0) << c.mode;
      // Only the modes where player one (loser 0) loses hold at 780. There the continue countdown
      // must be running.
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
    // Opponent character 3 at arcade stage 2. Both must be unchanged when the match ends,
    // whichever scene follows.
    StartTestFight(0, 3);
    arcadeStage = 2;
    ASSERT_TRUE(RunUntilFightStarts());
    fighters[0].extraLifeBars = 0;
    KnockOut(1);
    // Waits for the first frame with a non-zero countdown.
    for (int i = 0; i < 3000 && continueCountdown == 0; ++i) UpdateBattle();
    ASSERT_EQ(continueCountdown, 2) << c.when << ": started at 700 and counted in the same frame";
    int scene = -1;
    for (int i = 0; i < 3000 && sceneIndex == kSceneBattle; ++i) {
      // A case presses only when the countdown shows its value. The game-over-fade case also waits
      // for fadeCounter above 100, so its press lands inside the fade rather than at its first
      // frame.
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
    // Clears every beaten-opponent flag, so no earlier win affects which scene follows.
    for (int& flag : fighters[0].beatenOpponents) flag = 0;
    if (storyStage) TalkThroughTheDialogue();
    ASSERT_TRUE(RunUntilFightStarts()) << c.mode;
    fighters[1].extraLifeBars = 0;
    KnockOut(0);
    if (storyStage) {
      // In story mode the sequence waits at 780 for the post-fight lines. Tapped confirms must
      // then carry it past 800 before the scene can change.
      for (int i = 0; i < 2000 && koTimer < 780; ++i) UpdateBattle();
      EXPECT_EQ(koTimer, 780) << "the knock-out sequence waits for the post-fight lines";
      for (int i = 0; i < 2000 && koTimer <= 800; ++i) {
        SetInput(0, 0, 0, i % 2 == 0 ? 1 : 0);
        UpdateBattle();
      }
      SetInput(0, 0, 0, 0);
      EXPECT_GT(koTimer, 800) << "confirm presses end the post-fight lines";
    }
    // RunUntilSceneChanges returns -1 when no change happens within its limit, so a positive
    // result shows the scene changed.
    EXPECT_GT(RunUntilSceneChanges(), 0) << c.mode;
    EXPECT_EQ(sceneIndex, c.expected) << c.mode;
    // The fade counter is checked once the scene has changed, and must be 0 by then.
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
    // In training the knock-out never starts: koTimer stays 0 and the opponent keeps at least 1
    // life.
    RunBattleFrames(30);
    EXPECT_EQ(koTimer, 0) << "in training no life stays below 1";
    EXPECT_GE(fighters[1].life, 1);
    // What the menu does on its exit items: the pause stays open and the fade starts at 10.
    pauseMenuOpen = 1;
    trainingMenuCursor = item;
    fadeCounter = 10;
    // The fade starts at 10 and grows by 10 each frame. After 25 frames it reaches 260, the first
    // value above 255, and the scene changes.
    const int frames = RunUntilSceneChanges();
    EXPECT_EQ(frames, 25) << "10, 20, ... 260: above 255 after 25 frames";
    EXPECT_EQ(sceneIndex, item == kTrainingItemTitle ? kSceneTitle : kSceneSelect);
  }
}

TEST(UpdateBattle, PauseStopsTheMatchButNotTheFadeOrDrawing) {
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
  const int frameCount = battleFrameCount;
  // Player two presses the pause button, to show either player can open the pause.
  SetInput(1, 0, 0, 1 << kButtonPause);
  RunBattleFrames(1);
  ASSERT_EQ(pauseMenuOpen, 1) << "either player opens the pause";
  SetInput(0, 1, 0, 0);
  const float x = fighters[0].posX;
  // Walking is held while paused. Neither the frame count nor the position may change.
  RunBattleFrames(10);
  EXPECT_EQ(battleFrameCount, frameCount) << "the pause's own frame already stops the match";
  EXPECT_EQ(fighters[0].posX, x);
  fadeCounter = 5;
  // The fade still advances by 10 during the pause, from 5 to 15.
  RunBattleFrames(1);
  EXPECT_EQ(fadeCounter, 15);
}

TEST(UpdateBattle, SuperFreezeHoldsTheFightersForItsFramesAndFreesTheFlashes) {
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
  fighters[0].moveNumber = kTestHeavy;
  fighters[0].moveFrame = 2;
  // A super freeze of 5 frames, with both flashes live at age 1.
  superFreeze = 5;
  superFlash[0].age = 1;
  superFlash[1].age = 1;
  for (int i = 0; i < 5; ++i) {
    RunBattleFrames(1);
    EXPECT_EQ(fighters[0].moveFrame, 2) << "frozen frame " << i;
  }
  EXPECT_EQ(superFlash[0].age, 0) << "freed in the freeze's last frame";
  EXPECT_EQ(superFlash[1].age, 0);
  EXPECT_EQ(globalFreeze, 0);
  // The first frame after the freeze advances the move from frame 2 to 3.
  RunBattleFrames(1);
  EXPECT_EQ(fighters[0].moveFrame, 3);
}

TEST(UpdateBattle, FreezePassKeepsAFewMovesRunning) {
  struct Case {
    int character;
    int move;
    int frame;
    int moveAfter;
    int frameAfter;
  };
  const Case cases[] = {
      {kCharacterPellow, 17, 5, 17, 6},  {kCharacterPellow, 17, 32, 17, 32}, {kCharacterPellow, 17, 4, 17, 4},
      {kCharacterOstrel, 41, 56, 41, 57}, {kCharacterOstrel, 41, 57, 41, 57}, {kCharacterMirrak, 41, 94, 41, 95},
      {kCharacterMirrak, 40, 94, 40, 95}, {kCharacterTolvar, 20, 5, 20, 5},
  };
  // Each case runs one frame with globalFreeze at 10. Some listed moves advance by one frame and
  // others hold, as the table gives. In every case the parry hold counts from 3 to 2 and the
  // freeze from 10 to 9.
  for (const Case& c : cases) {
    StartTestFight(c.character, 0);
    ASSERT_TRUE(RunUntilFightStarts());
    // Keep the frame row of mirrak's move 40 going so it does not switch to move 41.
    for (int col = 0; col < 200; ++col) frameTables[0].plane[kFramePlaneSprite][163 * kFramesPerRow + col] = 1;
    fighters[0].moveNumber = c.move;
    fighters[0].moveFrame = c.frame;
    fighters[0].parryHoldTimer = 3;
    globalFreeze = 10;
    RunBattleFrames(1);
    EXPECT_EQ(fighters[0].moveNumber, c.moveAfter) << c.character << " move " << c.move << " frame " << c.frame;
    EXPECT_EQ(fighters[0].moveFrame, c.frameAfter) << c.character << " move " << c.move << " frame " << c.frame;
    EXPECT_EQ(fighters[0].parryHoldTimer, 2) << "the parry pose counts down only in a freeze";
    EXPECT_EQ(globalFreeze, 9);
  }
}

TEST(UpdateBattle, MirrakMove40TurnsInto41WhereItsRowEnds) {
  StartTestFight(kCharacterMirrak, 0);
  ASSERT_TRUE(RunUntilFightStarts());
  // Row 163 has 12 real columns, then kFrameEnd, which marks where move 40's row ends.
  for (int col = 0; col < 200; ++col) {
    frameTables[0].plane[kFramePlaneSprite][163 * kFramesPerRow + col] = col < 12 ? 1 : kFrameEnd;
  }
  fighters[0].moveNumber = 40;
  fighters[0].moveFrame = 10;
  globalFreeze = 10;
  // During one freeze frame, move 40 at frame 10 becomes move 41 at frame 1, arms its attack, and
  // starts a spiral spark.
  RunBattleFrames(1);
  EXPECT_EQ(fighters[0].moveNumber, 41);
  EXPECT_EQ(fighters[0].moveFrame, 1) << "not advanced a second time as move 41";
  EXPECT_EQ(fighters[0].attackArmed, 1);
  EXPECT_EQ(effectPools[kPoolSpiralSpark][0].age, 1) << "a spiral spark each freeze frame below 40";
}

TEST(UpdateBattle, TolvarFinaleSwitchesTheStage) {
  StartTestFight(kCharacterTolvar, 1);
  ASSERT_TRUE(RunUntilFightStarts());
  // Each value is set so that one freeze frame completes the finale: the frame goes from 88 to 89,
  // the stage switches to 1, and the overlay reaches 255.
  backgroundDetail = 0;
  fighters[0].moveNumber = 41;
  fighters[0].moveFrame = 88;
  fighters[0].specialUseCount = 8;
  finaleOverlayAlpha = 250;
  globalFreeze = 10;
  KitClearSoundLog();
  RunBattleFrames(1);
  EXPECT_EQ(fighters[0].moveFrame, 89);
  EXPECT_EQ(stageIndex, 1);
  EXPECT_EQ(finaleOverlayAlpha, 255);
  EXPECT_TRUE(BattleSoundPlayed(28));
  bool stopped = false;
  // The music stop shows up only as a line in the kit's sound log, so the log is searched for it.
  for (const std::string& line : KitSoundLog()) stopped = stopped || line == "stop 1000";
  EXPECT_TRUE(stopped) << "the stage music stops";
}

TEST(UpdateBattle, AttackObjectRowsMoveCullAndStrikeTheFloor) {
  StartTestFight();
  ASSERT_TRUE(RunUntilFightStarts());
  cameraX = 320;
  // Each row is zeroed before its fields are set, so nothing from earlier frames is carried over.
  // Age 1 makes the row live, and owner 0 ties it to fighter 0.
  auto spawn = [](int i, int kind, int direction, float x, float y, float vx, float vy, int height) {
    AttackObject& row = attackObjects[i];
    row = {};
    row.age = 1;
    row.kind = kind;
    row.direction = direction;
    row.x = x;
    row.y = y;
    row.velocityX = vx;
    row.velocityY = vy;
    row.height = height;
    row.width = 200;
    row.owner = 0;
  };
  spawn(0, 2, 0, 500, 600, 20, 0, 32);      // flies on
  spawn(1, 2, 0, 1555, 600, 10, 0, 32);     // passes cameraX + 1240: culled
  spawn(2, 2, 1, -375, 600, -10, 0, 32);    // below cameraX - 700: culled
  spawn(3, 31, 0, 400, 800, 0, 20, 200);    // 200 + 820 - 100 > 910: five explosions
  spawn(4, 3, 1, 400, 840, 0, 10, 64);      // 64 + 850 > 910: impact, no sound
  spawn(5, 25, 0, 400, 720, 0, 20, 200);    // 200 + 740 > 930: impact and sound 62
  spawn(6, 19, 0, 400, 600, 0, 20, 100);    // 620 + 300 > 910: impact at the floor
  spawn(7, 2, 0, 500, 600, 0, 0, 32);
  // Fighter 0 is in hit stun, so this row, marked to cancel when its owner is hit, must be removed
  // this frame.
  attackObjects[7].cancelOnOwnerHit = 1;
  fighters[0].hitStun = 5;
  // Impact effects are cleared first, so entries 0, 1 and 2 come from rows 4, 5 and 6 in row
  // order.
  for (EffectEntry& e : impactEffects) e.age = 0;
  KitClearSoundLog();
  RunBattleFrames(1);
  EXPECT_EQ(attackObjects[0].age, 2);
  // A flying row moves by its velocity: 500 + 20 = 520.
  EXPECT_FLOAT_EQ(attackObjects[0].x, 520);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(attackObjects[i].age, 0) << "row " << i;
  std::vector<int> explosionAges;
  for (const EffectEntry& e : effectPools[kPoolExplosion]) {
    if (e.age > 0) explosionAges.push_back(e.age);
  }
  EXPECT_EQ(explosionAges, (std::vector<int>{1, 3, 6, 9, 12})) << "staggered by their start ages";
  EXPECT_EQ(effectPools[kPoolExplosion][0].x, 600);
  EXPECT_EQ(effectPools[kPoolExplosion][0].y, 970);
  EXPECT_EQ(impactEffects[0].variant, 3);
  EXPECT_EQ(impactEffects[0].direction, 1);
  EXPECT_EQ(impactEffects[1].variant, 25);
  EXPECT_EQ(impactEffects[2].variant, 19);
  EXPECT_EQ(impactEffects[2].x, 500);
  EXPECT_EQ(impactEffects[2].y, 910);
  EXPECT_EQ(BattleSoundPlays(62), 1) << "only kinds 24 to 29 sound on the floor";
}

TEST(UpdateBattle, ThrowOverlayEndsWhereThePlacementRowEnds) {
  StartTestFight(kCharacterTolvar, kCharacterPellow);
  ASSERT_TRUE(RunUntilFightStarts());
  const int row = ThrowPlacementRow(2);  // throw base 1 + pellow
  // Columns 0 to 5 of the thrower's placement row hold picture 3. Every later column holds -1,
  // meaning no picture.
  for (int col = 0; col < kThrowColumns; ++col) {
    throwPlacementTable.plane[kThrowPlanePicture][row * kThrowColumns + col] = col < 6 ? 3 : -1;
  }
  throwOverlays[1] = {1, 0, 2};
  fighters[0].moveNumber = kTestHeavy;
  fighters[0].moveFrame = 3;
  fighters[0].cancelRank = 9;
  // The thrower is on the test heavy move at frame 3, and the overlay's age follows each frame it
  // advances. At frame 6 the column is -1, so the overlay ends and its age drops to 0.
  RunBattleFrames(1);
  EXPECT_EQ(throwOverlays[1].age, 2) << "the thrower is at frame 4 now";
  RunBattleFrames(1);
  EXPECT_EQ(throwOverlays[1].age, 3);
  RunBattleFrames(1);
  EXPECT_EQ(throwOverlays[1].age, 0) << "frame 6 has no picture";
}
