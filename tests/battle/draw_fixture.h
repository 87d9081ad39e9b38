// A quiet battle for the drawing tests: the headless kit, every picture table empty, the camera at rest
// over the stage's top-left corner (stage pixels are screen pixels), empty pools, no timers, and a draw
// role that draws each fighter as one solid picture through DrawFighterSprite and logs what it saw.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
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

// The x at which the middle of a 4 x 4 sprite picture (drawn 8 wide) shows on the quiet fighter's stage,
// read along the row just above the floor; -1 nothing.
inline int DrawnAtFloor() {
  for (int x = 0; x < 640; ++x) {
    if (ScreenPixel(x, ScreenY(908)) != 0u) return x + 4;
  }
  return -1;
}

// Where a picture whose cell has x offset `dx` is drawn, by the fighter's rule for a move (or the standing
// row, move -1) facing left: the centre `left` from the body's middle, and always +dx facing right.
struct OffsetCase {
  const char* what;
  int move, row;
  int left;
};
inline void ExpectOffsetRules(void (*draw)(int), int character, int dx, std::span<const OffsetCase> cases) {
  for (const OffsetCase& c : cases) {
    for (int facing : {0, 1}) {
      FighterRecord& f = QuietFighter(character);
      GiveSpritePictures({9});
      SetCell(c.row, c.move < 0 ? 0 : 6, 9, dx, 0);
      f.facing = facing;
      if (c.move >= 0) {
        f.moveNumber = c.move;
        f.moveFrame = 6;
      }
      draw(0);
      EXPECT_EQ(DrawnAtFloor(), 340 + (facing == 0 ? dx : c.left)) << c.what << ", facing " << facing;
    }
  }
}

// Where player one of `character`, held in the air by a hit at hit-stun 9 and facing `facing`, is drawn
// (as DrawnAtFloor): row 42's frame-2 picture has x offset -30 in its own cell and 6 at column 9.
inline int HeldAirHitDrawnAt(void (*draw)(int), int character, int facing) {
  FighterRecord& f = QuietFighter(character);
  GiveSpritePictures({42});
  SetCell(42, 2, 42, -30, 0);
  SetCell(42, 9, 50, 6, 0);
  f.hitStun = 9;
  f.airborne = 1;
  f.airHitTimer = 3;
  f.facing = facing;
  draw(0);
  return DrawnAtFloor();
}

// A basic state of a row-drawn fighter: how the record is set, the sprite drawn at the foot of the body
// (-1: nothing drawn) and what the call must have left of the record's clocks.
struct BasicStateCase {
  const char* what;
  std::function<void(FighterRecord&)> set;
  int sprite;
  std::function<bool(const FighterRecord&)> after;
};
inline bool AnyClocks(const FighterRecord&) { return true; }

// Each case on a fresh quiet fighter (`quiet`) whose rows `fillRows` has filled, drawn once by `draw`; the
// foot of its body at screen x `footX`.
inline void ExpectBasicStates(void (*draw)(int), FighterRecord& (*quiet)(), int footX,
                              const std::function<void()>& fillRows, std::span<const BasicStateCase> cases) {
  for (const BasicStateCase& c : cases) {
    FighterRecord& f = quiet();
    fillRows();
    c.set(f);
    draw(0);
    if (c.sprite < 0) {
      EXPECT_EQ(CountLitPixels(), 0) << c.what;
    } else {
      EXPECT_EQ(ScreenPixel(footX, ScreenY(908)), SpriteColour(c.sprite)) << c.what;
    }
    EXPECT_TRUE(c.after(f)) << c.what;
    koTimer = 0;
  }
}

// Player one of `character` in each of `moves` at frame 3 draws nothing, though rows 0 and 100 hold a
// picture there; nor does the standing row's picture show for a record of `other`.
inline void ExpectNothingDrawnFor(void (*draw)(int), int character, std::initializer_list<int> moves,
                                  int other) {
  for (int move : moves) {
    FighterRecord& g = QuietFighter(character);
    GiveSpritePictures({9});
    SetCell(100, 3, 9);
    SetCell(0, 3, 9);
    g.moveNumber = move;
    g.moveFrame = 3;
    draw(0);
    EXPECT_EQ(CountLitPixels(), 0) << "move " << move;
  }
  FighterRecord& h = QuietFighter(character);
  GiveSpritePictures({9});
  SetCell(0, 0, 9);
  h.characterId = other;
  draw(0);
  EXPECT_EQ(CountLitPixels(), 0) << "another character's record";
}

inline void SaveFrame(const std::string& name) {
  KitSavePng((std::string(CORVANE_BINARY_DIR) + "/" + name).c_str());
}

}  // namespace drawtest
