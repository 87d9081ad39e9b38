// The title menu: seven items that choose the play mode, open the options panel or end the program.
// Choosing a mode sets the mode globals every later scene reads and leads to the select screen.
#include <algorithm>

#include "battle/camera.h"
#include "battle/match_flow.h"
#include "battle/training.h"
#include "common/fighter_record.h"
#include "common/input.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "shell/stage_draw.h"

int32_t titleCursor = 0;
int32_t optionsOpen = 0;
int32_t optionsRow = 0;

namespace {

// Where the title keeps its pictures in sceneImages.
constexpr int kBackground = 0;       // also the fade overlay
constexpr int kWordTiles = 1;        // 7 tiles, one per item
constexpr int kBrightWordTiles = 8;  // 7 tiles
constexpr int kHighlightBar = 15;
constexpr int kOptionsFrame = 16;
constexpr int kOptionsBackground = 17;
constexpr int kValueTiles = 18;        // 10 tiles
constexpr int kBrightValueTiles = 28;  // 10 tiles
constexpr int kValueTileCount = 10;

constexpr int kOptionRows = 3;

struct ItemMode {
  int cpuControlled;  // player two
  int storyStage;
  int arcadeStage;
  int trainingMode;
};

// clang-format off
// player two computer-controlled, storyStage, arcadeStage, trainingMode
constexpr ItemMode kItemModes[kTitleOptions] = {
  {1, 1, 0, 0},   // story
  {1, 0, 1, 0},   // arcade
  {1, 0, 0, 0},   // versus computer
  {0, 0, 0, 0},   // versus player
  {1, 0, 0, 1},   // training
};
// clang-format on

// One value of an option row: its tile and the screen rectangle it is drawn into.
struct ValueTile {
  int tile;
  int x1, x2;
};

struct OptionRow {
  int32_t* value;
  int maxValue;
  int y1, y2;
  int barY;  // centre of the highlight bar
  ValueTile values[4];
};

// clang-format off
// option, range 0..max, y of its tiles, bar centre, then per value: tile, x1, x2
const OptionRow kOptionRowTable[kOptionRows] = {
  {&cpuLevel,         3, 355, 387, 375, {{0, 268, 368}, {1, 312, 412}, {2, 374, 474}, {3, 422, 522}}},
  {&lifeSetting,      2, 391, 423, 411, {{4, 268, 368}, {5, 312, 412}, {6, 374, 474}}},
  {&backgroundDetail, 1, 429, 461, 446, {{8, 268, 368}, {9, 374, 474}}},
};
// clang-format on

int ItemCentreY(int item) { return 56 + 38 * item; }

void UpdateMenu() {
  titleCursor += -TakeVerticalPress(0);  // down (-1) moves to the next item
  titleCursor = std::clamp(titleCursor, 0, kTitleItemCount - 1);
  if (TakeButtonPress(0, 0)) {
    if (titleCursor == kTitleOptions) {
      optionsOpen = 1;
    } else {
      fadeCounter = 5;
      if (titleCursor != kTitleExit) DecodeSceneAhead(kSceneSelect);  // ready when the fade is over
    }
  }
}

void UpdateOptions() {
  optionsRow += -TakeVerticalPress(0);
  optionsRow = std::clamp(optionsRow, 0, kOptionRows - 1);
  const OptionRow& row = kOptionRowTable[optionsRow];
  *row.value += TakeHorizontalPress(0);
  // Clamped every frame the row is selected, so a value read out of range from op.dat is mended here.
  *row.value = std::clamp(*row.value, 0, row.maxValue);
  if (TakeButtonPress(0, 0)) optionsOpen = 0;
}

void LeaveTitle() {
  if (titleCursor == kTitleExit) {
    quitRequested = 1;
    return;
  }
  if (titleCursor < 0 || titleCursor >= kTitleOptions) return;
  fighters[0].cpuControlled = 0;
  fighters[1].cpuControlled = 0;
  const ItemMode& mode = kItemModes[titleCursor];
  fighters[1].cpuControlled = mode.cpuControlled;
  storyStage = mode.storyStage;
  arcadeStage = mode.arcadeStage;
  trainingMode = mode.trainingMode;
  fadeCounter = 0;
  ChangeScene(kSceneSelect);
}

void DrawCard(int x, int y, int w, int h, int pic) { DrawStageCardYawSteady(x, y, w, h, 0, 0, pic, 1, 0); }

void DrawOptionsPanel() {
  SetBlendMode(kBlendAlpha, 180);
  DrawScreenImage(132, 300, 508, 464, sceneImages[kOptionsBackground], 1, 0);
  SetBlendMode(kBlendAlpha, 128);
  const int row = std::clamp(optionsRow, 0, kOptionRows - 1);
  DrawCard(199, kOptionRowTable[row].barY, 127, 10, sceneImages[kHighlightBar]);
  SetBlendMode(kBlendNone, 0);
  DrawScreenImage(132, 300, 508, 464, sceneImages[kOptionsFrame], 1, 0);
  for (const OptionRow& option : kOptionRowTable) {
    for (int v = 0; v <= option.maxValue; ++v) {
      const ValueTile& t = option.values[v];
      DrawScreenImage(t.x1, option.y1, t.x2, option.y2, sceneImages[kValueTiles + t.tile], 1, 0);
    }
    const int current = *option.value;
    if (current < 0 || current > option.maxValue) continue;  // no bright tile for a value out of range
    const ValueTile& t = option.values[current];
    DrawScreenImage(t.x1, option.y1, t.x2, option.y2, sceneImages[kBrightValueTiles + t.tile], 1, 0);
  }
}

}  // namespace

void InitTitleData() {
  ResetSceneView();
  optionsOpen = 0;
  optionsRow = 0;
}

void LoadTitleImages() {
  sceneImages[kBackground] = LoadImageFile("awp\\taitoru\\moto.awp");
  LoadMaskedImageTiles("awp\\taitoru\\moji.awp", "awp\\taitoru\\mojimasu.awp", kTitleItemCount, 1,
                       kTitleItemCount, 160, 48, &sceneImages[kWordTiles]);
  LoadMaskedImageTiles("awp\\taitoru\\moji2.awp", "awp\\taitoru\\moji2_.awp", kTitleItemCount, 1,
                       kTitleItemCount, 160, 48, &sceneImages[kBrightWordTiles]);
  sceneImages[kHighlightBar] = LoadMaskedImage("awp\\taitoru\\rain.awp", "awp\\taitoru\\rain_.awp");
  sceneImages[kOptionsFrame] = LoadMaskedImage("awp\\taitoru\\opwaku.awp", "awp\\taitoru\\opwaku_.awp");
  sceneImages[kOptionsBackground] = LoadImageFile("awp\\taitoru\\opmoto.awp");
  LoadMaskedImageTiles("awp\\taitoru\\opmoji.awp", "awp\\taitoru\\opmoji2.awp", kValueTileCount, 4, 3, 100,
                       32, &sceneImages[kValueTiles]);
  LoadMaskedImageTiles("awp\\taitoru\\opmoji.awp", "awp\\taitoru\\opmoji.awp", kValueTileCount, 4, 3, 100,
                       32, &sceneImages[kBrightValueTiles]);
}

void TitleSceneFrame() {
  if (optionsOpen == 0 && fadeCounter == 0) UpdateMenu();
  // Also in the frame that opened the panel: the latches keep the same press from closing it again.
  if (optionsOpen == 1 && fadeCounter == 0) UpdateOptions();
  if (fadeCounter > 0) fadeCounter += 10;
  DrawTitleScene();
  if (fadeCounter >= 256) LeaveTitle();
}

void DrawTitleScene() {
  DrawStageImage(0, 0, 640, 480, sceneImages[kBackground], 1, 0);
  for (int i = 0; i < kTitleItemCount; ++i) {
    const int y = ItemCentreY(i);
    if (i == titleCursor) {
      SetBlendMode(kBlendAlpha, 128);
      DrawCard(536, 66 + 38 * i, 204, 10, sceneImages[kHighlightBar]);
      SetBlendMode(kBlendAdd, 255);
      DrawCard(560, y, 160, 48, sceneImages[kBrightWordTiles + i]);
      SetBlendMode(kBlendNone, 0);
      DrawCard(560, y, 160, 48, sceneImages[kWordTiles + i]);
    } else {
      SetBlendMode(kBlendAlpha, 128);
      DrawCard(560, y, 160, 48, sceneImages[kWordTiles + i]);
    }
  }
  SetBlendMode(kBlendNone, 0);
  if (optionsOpen == 1) DrawOptionsPanel();
  DrawFadeOverlay();
}
