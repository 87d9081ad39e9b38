// The scene machine: its dispatchers, the change protocol and the fade overlay.
#include "shell/scene.h"

#include "common/battle_images.h"
#include "common/battle_sounds.h"
#include "common/camera.h"
#include "kit/kit.h"
#include "shell/loaders.h"
#include "shell/stage_draw.h"

int32_t sceneIndex = kSceneOpeningMovie;
int32_t fadeCounter;

namespace {

// Separate tests in ascending order, reading sceneIndex again before each: a function that changes to a
// higher-numbered scene has that scene's function run right after it.
void Dispatch(void (*SceneEntry::*which)()) {
  for (int i = 0; i < kSceneCount; i++) {
    if (sceneIndex == i && sceneTable[i].*which != nullptr) (sceneTable[i].*which)();
  }
}

void Forget(int32_t* table, int count) {
  for (int i = 0; i < count; i++) table[i] = -1;
}

}  // namespace

void RunSceneFrame() { Dispatch(&SceneEntry::frame); }

void InitSceneData() { Dispatch(&SceneEntry::initData); }

void DeleteSceneImages() {
  DeleteAllImages();
  Forget(sceneImages, kSceneImageCount);
  Forget(digitImages, kDigitImageCount);
  ClearBattleImageTables();
}

void DeleteSceneSounds() {
  DeleteAllSounds();
  Forget(sceneSounds, kSceneSoundCount);
  ClearVoiceHandles();
}

void LoadSceneImages() {
  DeleteSceneImages();
  // The digit tiles are their own masks, so their brightness is their opacity.
  LoadMaskedImageTiles("awp\\se\\fps.awp", "awp\\se\\fps.awp", 10, 10, 1, 32, 38, digitImages);
  digitImages[10] = LoadMaskedImage("awp\\se\\fpsm.awp", "awp\\se\\fpsm.awp");
  Dispatch(&SceneEntry::loadImages);
}

void LoadSceneSounds() {
  DeleteSceneSounds();
  Dispatch(&SceneEntry::loadSounds);
}

void DecodeSceneAhead(int next) {
  if (next >= 0 && next < kSceneCount && sceneTable[next].decodeAhead != nullptr) sceneTable[next].decodeAhead();
}

void ChangeScene(int next) {
  // The VS screen has loaded the battle's pictures and sprite sheets; they must survive into the fight.
  const bool keepImages = sceneIndex == kSceneVs && next == kSceneBattle;
  fadeCounter = 0;
  cameraX = 0;
  cameraY = 0;
  cameraZoom = 0;
  sceneIndex = next;
  InitSceneData();
  if (!keepImages) LoadSceneImages();
  LoadSceneSounds();
}

void ResetSceneView() {
  fadeCounter = 0;
  cameraX = 0;
  cameraY = 0;
  cameraZoom = 0;
  // A fight left mid-shake or mid-zoom must not shift the menus.
  shakeAmountX = 0;
  shakeAmountY = 0;
  shakeOffsetX = 0;
  shakeOffsetY = 0;
  zoomFocusX = 0;
  zoomFocusY = 0;
}

void DrawFadeOverlay() {
  if (fadeCounter <= 0) return;
  SetDrawBrightness(0, 0, 0);
  SetBlendMode(kBlendAlpha, fadeCounter);
  DrawStageImage(0, 0, kScreenWidth, kScreenHeight, sceneImages[0], 1, 0);
  SetBlendMode(kBlendNone, 0);
  SetDrawBrightness(255, 255, 255);
}
