// Game over: one picture that fades to black by itself, then the title. No button shortens it.
#include "common/fighter_record.h"
#include "frontend/frontend.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "shell/stage_draw.h"

namespace {

constexpr int kPicture = 0;  // also the fade overlay

// The computer's variant after a lost run: set again for the fighters that play variant 1, and tolvar;
// every other fighter keeps the one it had.
void RestoreCpuVariant() {
  FighterRecord& two = fighters[1];
  if (two.cpuControlled != 1) return;
  if (two.characterId == kCharacterTolvar) two.controlVariant = 0;
  if (two.characterId == kCharacterPellow || two.characterId == kCharacterDunmor) two.controlVariant = 1;
}

}  // namespace

void InitGameOverData() {
  ResetSceneView();
  sceneScroll = 0;
}

void LoadGameOverImages() { sceneImages[kPicture] = LoadImageFile("awp\\konte\\gemuoba.awp"); }

void GameOverSceneFrame() {
  fadeCounter += 1;
  DrawGameOverScene();
  if (fadeCounter >= 255) {
    RestoreCpuVariant();
    fadeCounter = 0;
    ChangeScene(kSceneTitle);
  }
}

void DrawGameOverScene() {
  DrawScreenImage(0, 0, 640, 480, sceneImages[kPicture], 1, 0);
  DrawFadeOverlay();
}
