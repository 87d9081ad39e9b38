// The lines after a won story fight: the window's timing and drawing, and the lines in the battle step
// from the knock-out to the fade and the next scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/draw.h"
#include "battle/match_flow.h"
#include "common/battle_images.h"
#include "common/fighter_record.h"
#include "common/input.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/stage_draw.h"
#include "story/dialogue.h"
#include "tests/support/pictures.h"
#include "tests/support/test_fighter.h"

namespace {

// The grey PaintGrey fills the screen with; any pixel the window leaves alone reads back as this.
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kBand = 0x303030;  // grey under black at opacity 160
// The red of every portrait entry, read back at (60, 140) inside the upper band.
constexpr uint32_t kPortraitColour = 0xC00000;

// Stretches an opaque 4x4 grey picture over the whole 640x480 screen; tests repaint it before each
// frame they read, so only what that frame draws differs from kGrey.
void PaintGrey() { DrawScreenImage(0, 0, 640, 480, CreateTestImage(SolidPicture(4, 4, 0xFF000000 | kGrey)), 0, 0); }

// Tolvar has beaten pellow: a grey battle behind the window, a white band picture drawn black and a red
// portrait in every entry.
void PrepareWindow(int ko) {
  ResetDrawingKit();
  // The knock-out frame the window is drawn at; the tests use 716 to 780.
  koTimer = ko;
  battlePhaseTimer = 0;
  storyStage = 2;
  fighters[0].characterId = kCharacterTolvar;
  fighters[1].characterId = kCharacterPellow;
  fighters[0].life = 100;
  // Button 0 neither down nor held, so the window's first frame sees no confirm press.
  inputStates[0].buttons[0] = 0;
  buttonHeld[0][0] = 0;
  // Every scene image is cleared to -1 except the far stage picture, which the window uses for its
  // bands.
  for (int32_t& h : sceneImages) h = -1;
  sceneImages[kPicStageFar] = CreateTestImage(SolidPicture(16, 16, 0xFFFFFFFF));
  const int portrait = CreateTestImage(SolidPicture(132, 132, 0xFF000000 | kPortraitColour));
  // All portrait slots share one red picture, so whichever entry a page names, the portrait shows
  // kPortraitColour.
  for (int& h : portraitImages) h = portrait;
  PaintGrey();
}

// Counts pixels in [x1, x2) x [y1, y2) whose low byte is above 0xA0: grey (0x80), the band (0x30)
// and the red portrait (low byte 0) all count zero, so only the text's white is counted.
int Lit(int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) n += (ScreenPixel(x, y) & 0xFF) > 0xA0 ? 1 : 0;  // the text's white
  }
  return n;
}

}  // namespace

TEST(PostFightLines, BandsGrowFromTheEdgesOverAnEmptiedDialogue) {
  // With w = (ko - 716) * 10 these give band widths 0, 20, 620 and 640: no band, a sliver, almost
  // full, full.
  for (int ko : {716, 718, 778, 780}) {
    PrepareWindow(ko);
    dialoguePage = 3;
    dialoguePageStarted = 1;
    dialogueReveal[2] = 40;
    dialoguePortrait[1] = 4;
    dialogueText[kDialogueNameRow][0][0] = 'x';
    RunPostFightLines();
    const int w = (ko - 716) * 10;
    EXPECT_EQ(ScreenPixel(5, 5), 0u) << "the top bar at " << ko;
    if (w > 0) {
      // The upper band's last pixel is at w - 1 and grey starts at w, so it grows from the left
      // edge.
      EXPECT_EQ(ScreenPixel(w - 1, 200), kBand) << "the upper band is " << w << " wide at " << ko;
    }
    if (w < 640) {
      EXPECT_EQ(ScreenPixel(w, 200), kGrey) << ko;
    }
    if (w > 0) {
      // The lower band starts at 640 - w; at 780 it is the darkened 0x181818 of an unwritten band
      // rather than kBand.
      EXPECT_EQ(ScreenPixel(640 - w, 400), ko < 780 ? kBand : 0x181818u) << "the lower band grows from the right";
    }
    if (w < 640) {
      EXPECT_EQ(ScreenPixel(639 - w, 400), kGrey) << ko;
    }
    // Before 780 the window wipes the dialogue state seeded above: page, started flag, reveal,
    // portrait and name row.
    if (ko < 780) {
      EXPECT_EQ(dialoguePage + dialoguePageStarted + dialogueReveal[2], 0) << "cleared before 780: " << ko;
      EXPECT_EQ(dialoguePortrait[1], -1);
      EXPECT_EQ(dialogueText[kDialogueNameRow][0][0], 0);
      EXPECT_EQ(Lit(0, 74, 640, 406), 0) << "nothing drawn in the bands before 780";
    }
  }
}

TEST(PostFightLines, TheFirstFrameAt780ShowsNameAndPortraitThenTheLinesType) {
  PrepareWindow(778);
  // One frame at 778 first, so the frame at 780 is the window's first frame of lines.
  RunPostFightLines();
  koTimer = 780;
  KitClearSoundLog();
  PaintGrey();
  RunPostFightLines();
  KitSavePng(CORVANE_BINARY_DIR "/post_fight_first_frame.png");
  // Tolvar beat pellow, so the first page is pova's and its voice the only track of the frame.
  EXPECT_EQ(KitSoundLog(), std::vector<std::string>{"track wave\\pova\\scenario\\s_010.ogg"});
  EXPECT_EQ(ScreenPixel(60, 140), kPortraitColour) << "pova's portrait in the upper band";
  EXPECT_GT(Lit(176, 80, 640, 104), 20) << "the speaker's name";
  // The name row appears at once; the line rows stay empty until the reveal advances.
  EXPECT_EQ(Lit(176, 105, 640, 206), 0) << "no line text yet";
  EXPECT_EQ(ScreenPixel(300, 300), 0x181818u) << "the lower band, never written, empty and darkened";

  TickDialogue();
  RunPostFightLines();
  // One tick reveals two bytes: the opening quote and the first letter.
  EXPECT_EQ(std::string(dialogueText[0][kUpperBand]), "\"S") << "the next frame types 2 bytes";
}

TEST(PostFightLines, TheLastPressLetsTheBattleFadeOutToTheNextScene) {
  // Two test fighters standing in for tolvar and pellow in stage 2 of tolvar's ladder: the win leads on
  // to the intermission after the lines.
  testsupport::StartTestFight(kCharacterTolvar, kCharacterPellow);
  storyStage = 2;
  for (int& flag : fighters[0].beatenOpponents) flag = 0;
  // Confirm alternates on and off each frame until the pre-fight talk lets the countdown run;
  // capped at 4000 frames.
  for (int i = 0; i < 4000 && battlePhaseTimer > kPhaseCountdown; ++i) {
    testsupport::SetInput(0, 0, 0, i % 2 == 0 ? 1 : 0);
    UpdateBattle();
  }
  testsupport::SetInput(0, 0, 0, 0);
  ASSERT_TRUE(testsupport::RunUntilFightStarts());
  // No extra bars, so one finisher ends the fight.
  fighters[1].extraLifeBars = 0;
  testsupport::SetInput(0, 0, 0, 1 << 3);  // the test fighter's finisher takes the whole life
  testsupport::RunBattleFrames(1);
  testsupport::SetInput(0, 0, 0, 0);
  for (int i = 0; i < 10 && koTimer == 0; ++i) testsupport::RunBattleFrames(1);
  ASSERT_GT(koTimer, 0);
  for (int i = 0; i < 3000 && koTimer < 780; ++i) UpdateBattle();
  ASSERT_EQ(koTimer, 780);
  // Two hundred more frames with nothing pressed leave koTimer held at 780 and no fade started.
  testsupport::RunBattleFrames(200);
  EXPECT_EQ(koTimer, 780) << "the knock-out sequence waits for the lines";
  EXPECT_EQ(fadeCounter, 0);
  EXPECT_STREQ(dialogueText[kDialogueNameRow][kUpperBand], "Pova");

  testsupport::SetInput(0, 0, 0, 1);
  PaintGrey();
  UpdateBattle();
  // A single press moves koTimer straight from 780 to 801.
  EXPECT_EQ(koTimer, 801) << "a one-page script: one press once the page is typed ends it";
  EXPECT_EQ(fadeCounter, 0);
  EXPECT_GT(Lit(176, 80, 640, 206), 20) << "that frame still shows the last page";
  testsupport::SetInput(0, 0, 0, 0);
  PaintGrey();
  UpdateBattle();
  EXPECT_GT(koTimer, 801);
  EXPECT_GT(fadeCounter, 0) << "the battle fades out";
  EXPECT_EQ(Lit(176, 80, 640, 206), 0) << "the next frame draws nothing of the window";
  // Up to 100 frames for the fade to hand over to the next scene.
  for (int i = 0; i < 100 && sceneIndex == kSceneBattle; ++i) UpdateBattle();
  EXPECT_EQ(sceneIndex, kSceneIntermission) << "after the second win";
  EXPECT_EQ(dialoguePageStarted, 0) << "the intermission's first page starts its voice";
}

TEST(PostFightLines, APairingWithoutLinesEndsTheWindowAtOnce) {
  // Tolvar against tolvar and the pair beating tolvar both have no post-fight script, so the
  // window jumps koTimer to 801 on its first frame.
  for (int one : {kCharacterTolvar, kCharacterPair}) {
    PrepareWindow(780);
    fighters[0].characterId = one;
    fighters[1].characterId = kCharacterTolvar;
    RunPostFightLines();
    EXPECT_EQ(koTimer, 801) << "player one's id " << one;
  }
}
