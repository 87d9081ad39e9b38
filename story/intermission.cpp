// The intermission between story fights: a voiced talk over a still picture, typed and turned by player
// one's confirm like the battle's dialogues, then a fade to the next fight's stage preview.
#include "common/battle_images.h"
#include "common/camera.h"
#include "common/match_state.h"
#include "kit/kit.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "shell/stage_draw.h"
#include "story/figures.h"
#include "story/intermission.h"
#include "story/story.h"

namespace {

constexpr int kFadeStart = 10;  // the level the end of a talk starts the fade at
constexpr int kFadeStep = 10;
constexpr int kFadeDone = 255;
constexpr int kSecondTalkStage = 5;  // the stage the ladder stands on after the fifth win, and after

void StartClosingFade() {
  if (fadeCounter == 0) fadeCounter = kFadeStart;
}

}  // namespace

void IntermissionScriptOne() { RunDialogueScript(kIntermissionOne, StartClosingFade); }
void IntermissionScriptTwo() { RunDialogueScript(kIntermissionTwo, StartClosingFade); }

void InitIntermissionData() {
  ResetSceneView();
  ClearDialogueState();
  SetDialogueFont();
}

void LoadIntermissionImages() {
  sceneImages[0] = LoadImageFile("awp\\tyuukan\\1.awp");
  portraitImages[kPortraitOstrel] = LoadMaskedImage("awp\\kaiwa\\11.awp", "awp\\kaiwa\\11_.awp");
  portraitImages[kPortraitHarrov] = LoadMaskedImage("awp\\kaiwa\\13.awp", "awp\\kaiwa\\13_.awp");
}

// The scene has no music or effects of its own: its voices play through the track slot.
void LoadIntermissionSounds() {}

void DrawIntermission() {
  const int picture = sceneImages[0];
  DrawScreenImage(0, 0, 640, 480, picture, 1, 0);
  DrawDialogueBandBacks(picture, 0, 640, 0, 640);
  if (storyStage >= kSecondTalkStage) {
    IntermissionScriptTwo();
  } else {
    IntermissionScriptOne();
  }
  DrawDialogueBands(picture);
  // The closing frames darken with the fade level, as every other scene's do.
  DrawFadeOverlay();
}

void IntermissionSceneFrame() {
  TypeAndTurnDialoguePage();
  if (fadeCounter > 0) fadeCounter += kFadeStep;
  DrawIntermission();
  if (fadeCounter >= kFadeDone) ChangeScene(kSceneStagePreview);
}
