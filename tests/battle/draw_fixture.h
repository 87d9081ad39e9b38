// A quiet battle for the drawing tests: the headless kit, every picture table empty, the camera at rest
// over the stage's top-left corner (stage pixels are screen pixels), empty pools, no timers, and a draw
// role that draws each fighter as one solid picture through DrawFighterSprite and logs what it saw.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/roles.h"
#include "battle/training.h"
#include "common/battle_images.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "shell/stage_draw.h"
#include "tests/support/pictures.h"

namespace drawtest {

// What the draw role saw on one call.
struct DrawCall {
  int player;
  int ghost;  // afterImagePass
  float posX;
  float posY;
  int moveFrame;
  int tintRed;
};

inline std::vector<DrawCall> drawCalls;
inline int fighterPictures[kPlayerCount] = {-1, -1};
constexpr int kFighterW = 100;
constexpr int kFighterH = 200;

// Solid 0xRRGGBB picture of w x h; the handle.
inline int Solid(int w, int h, uint32_t rgb) { return CreateTestImage(SolidPicture(w, h, 0xFF000000u | rgb)); }

// Player p as a kFighterW x kFighterH rectangle at (posX, posY), its feet on posY + kFighterH.
inline void DrawTestFighter(int p) {
  const FighterRecord& f = fighters[p];
  drawCalls.push_back({p, afterImagePass, f.posX, f.posY, f.moveFrame, tintRed});
  const int x = static_cast<int>(f.posX), y = static_cast<int>(f.posY);
  DrawFighterSprite(x, y, x + kFighterW, y + kFighterH, fighterPictures[p], 1, 0);
}

inline void ResetBattleView() {
  ResetDrawingKit();
  for (int32_t& h : sceneImages) h = -1;
  for (int32_t& h : digitImages) h = -1;
  ClearBattleImageTables();
  cameraX = 0;
  cameraY = 0;
  cameraZoom = 0;
  zoomFocusX = zoomFocusY = 0;
  shakeOffsetX = shakeOffsetY = 0;
  FreeAllEffects();
  for (auto& group : debris)
    for (DebrisParticle& d : group) d = {};
  for (ThrowOverlay& o : throwOverlays) o = {};
  for (HitCountDisplay& d : hitCountDisplays) d = {};
  for (int32_t& t : counterDisplay) t = 0;
  for (FighterRecord& f : fighters) f = {};
  fighters[0].characterId = fighters[1].characterId = -1;  // no name plate, no fighter effects
  backgroundDetail = 0;
  stageIndex = 3;
  battlePhaseTimer = koTimer = continueCountdown = 0;
  superFreeze = globalFreeze = koFlashTimer = barLostBanner = 0;
  launchOverlayAlpha = finaleOverlayAlpha = 0;
  storyStage = arcadeStage = 0;
  fadeCounter = 0;
  trainingMode = 0;
  pauseMenuOpen = 0;
  tintRed = tintBlue = fadeOutFighter = fadeInFighter = afterImagePass = 0;
  for (int a = 0; a < 360; ++a) {
    sinTable[a] = std::sin(a * 3.14159265358979 / 180);
    cosTable[a] = std::cos(a * 3.14159265358979 / 180);
  }
  drawCalls.clear();
  fighterPictures[0] = fighterPictures[1] = -1;
  const RoleFunction draw[] = {DrawTestFighter};
  SetRoleList(kRoleDraw, draw, 1);
}

// The kit's drawing state is back at rest: a picture drawn now lands plain and unclipped.
inline bool DrawingStateAtRest() {
  const int probe = Solid(4, 4, 0x123456);
  DrawScreenImage(0, 0, 4, 4, probe, 1, 0);
  DrawScreenImage(636, 476, 640, 480, probe, 1, 0);
  return ScreenPixel(1, 1) == 0x123456 && ScreenPixel(638, 478) == 0x123456;
}

// For the fighters' drawing: a cell of player one's frame table and of its effect layers.
inline void SetCell(int row, int column, int sprite, int dx = 0, int dy = 0) {
  const int cell = row * kFramesPerRow + column;
  frameTables[0].plane[kFramePlaneSprite][cell] = sprite;
  frameTables[0].plane[kFramePlaneX][cell] = dx;
  frameTables[0].plane[kFramePlaneY][cell] = dy;
}

inline void SetLayer(int layer, int row, int column, int sprite, int ex, int ey, int strength = 0) {
  const int cell = row * kFramesPerRow + column;
  effectLayerTables[0].plane[layer][kEffectPlaneSprite][cell] = sprite;
  effectLayerTables[0].plane[layer][kEffectPlaneX][cell] = ex;
  effectLayerTables[0].plane[layer][kEffectPlaneY][cell] = ey;
  effectLayerTables[0].plane[layer][kEffectPlaneStrength][cell] = strength;
}

// A 4 x 4 picture for player one's sprite n whose colour names it.
inline uint32_t SpriteColour(int n) { return 0x800000u | static_cast<uint32_t>(n); }
inline void GiveSpritePictures(std::initializer_list<int> sprites) {
  for (int n : sprites) fighterSprites[0][n] = Solid(4, 4, SpriteColour(n));
}

// For the row-drawn fighters' drawing: player one of the character (480 x 448) at posX 100.7, which counts
// as 100, on the floor of a black stage, the camera at the stage's left edge and 500 down, so stage y
// 500..980 is the screen and the floor line 910 is screen row 410; empty frame and effect-layer tables.
inline FighterRecord& QuietFighter(int character) {
  ResetBattleView();
  cameraY = 500;
  ClearFrameTable(&frameTables[0]);
  ClearEffectLayerTable(&effectLayerTables[0]);
  FighterRecord& f = fighters[0];
  f.characterId = character;
  f.spriteWidth = 480;
  f.spriteHeight = 448;
  f.posX = 100.7f;
  f.posY = 462.0f;
  return f;
}
// The screen row of a stage y under that view, and the red channel of a pixel.
inline int ScreenY(int stageY) { return stageY - 500; }
inline int RedChannel(uint32_t pixel) { return static_cast<int>(pixel >> 16 & 0xFF); }

inline void SaveFrame(const std::string& name) {
  KitSavePng((std::string(CORVANE_BINARY_DIR) + "/" + name).c_str());
}

}  // namespace drawtest
