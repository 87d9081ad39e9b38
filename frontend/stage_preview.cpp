// The stage preview before every story fight: the stage's picture scrolls past inside a frame with the
// stage's name, and the scene fades out by itself once it has scrolled far enough, or on a confirm.
#include <algorithm>
#include <cstdio>

#include "battle/match_flow.h"
#include "common/fighter_record.h"
#include "common/input.h"
#include "frontend/frontend.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "shell/stage_draw.h"

int32_t sceneScroll = 0;

namespace {

// Where the preview keeps its pictures in sceneImages.
constexpr int kStagePicture = 0;  // also the fade overlay
constexpr int kFrame = 1;
constexpr int kNameTiles = 2;     // 8 tiles
constexpr int kNameTileCount = 8;

constexpr int kStageCount = 9;
constexpr int kNoTile = -1;
constexpr int kScrollEnd = 1280;
constexpr int kScrollAutoFade = 640;  // the fade starts by itself here, 128 frames in

// The stage-name tile of each stage; stage 1 is only reached in mid-fight and has no name.
constexpr int kNameTileOfStage[kStageCount] = {1, kNoTile, 5, 0, 3, 4, 2, 7, 6};

int NameTile(int stage) {
  if (stage < 0 || stage >= kStageCount || kNameTileOfStage[stage] == kNoTile) return -1;
  return sceneImages[kNameTiles + kNameTileOfStage[stage]];
}

}  // namespace

void InitStagePreviewData() {
  ResetSceneView();
  stageIndex = StageOfCharacter(fighters[1].characterId);
  sceneScroll = 0;
}

void LoadStagePreviewImages() {
  // Stage pictures are numbered from 1; stage 1 (picture 2) has none.
  if (stageIndex >= 0 && stageIndex < kStageCount && stageIndex != 1) {
    char file[32];
    std::snprintf(file, sizeof file, "awp\\hroru\\%d.awp", stageIndex + 1);
    sceneImages[kStagePicture] = LoadImageFile(file);
  }
  sceneImages[kFrame] = LoadMaskedImage("awp\\hroru\\waku.awp", "awp\\hroru\\waku_.awp");
  LoadMaskedImageTiles("awp\\hroru\\moji.awp", "awp\\hroru\\moji.awp", kNameTileCount, 1, kNameTileCount,
                       320, 32, &sceneImages[kNameTiles]);
}

void StagePreviewFrame() {
  const bool fading = fadeCounter > 0;
  if (TakeButtonPress(0, 0) && fadeCounter == 0) fadeCounter = 5;
  if (sceneScroll < kScrollEnd) {
    sceneScroll += 5;
    if (sceneScroll == kScrollAutoFade) fadeCounter += 1;
  }
  // The fade leads to the VS screen: what it loads is decoded while it runs.
  if (!fading && fadeCounter > 0) DecodeSceneAhead(kSceneVs);
  if (fadeCounter > 0) fadeCounter = std::min(fadeCounter + 10, 255);
  DrawStagePreview();
  if (fadeCounter >= 255) {
    FighterRecord& two = fighters[1];
    // The story opponent plays with its own variant, whatever the cursor showed on the select screen.
    if (two.cpuControlled == 1) two.controlVariant = CpuControlVariantOf(two.characterId);
    fadeCounter = 0;
    ChangeScene(kSceneVs);
  }
}

void DrawStagePreview() {
  const int q = sceneScroll / 3;
  DrawScreenImage(-q, 120, 1280 - q, 360, sceneImages[kStagePicture], 1, 0);
  DrawScreenImage(0, 0, 640, 480, sceneImages[kFrame], 1, 0);
  DrawScreenImage(160, 50, 480, 82, NameTile(stageIndex), 1, 0);
  DrawFadeOverlay();
}
