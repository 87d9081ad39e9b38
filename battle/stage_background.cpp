// The stage behind everything. With detailed backgrounds a stage is a far layer that sinks at half the
// camera's vertical speed and a near layer over it, plus a drifting glow on stage 0 and seven slowly turning
// pieces on stage 1; with simple backgrounds it is one picture. A super freeze turns the stage (and only
// the stage: everything else is drawn after it) into its negative.
#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/match_flow.h"
#include "common/numeric.h"
#include "kit/kit.h"
#include "shell/settings.h"
#include "shell/stage_draw.h"

namespace {

constexpr int kNegativeShade = 200;
constexpr int kStageRed = 2;  // its negative keeps more red

struct TurningPiece {
  int entry;
  int centreX;
  int centreY;
  int framesPerDegree;
};

// clang-format off
// entry (haikei\2-n)  centre x  centre y  frames per degree
constexpr TurningPiece kStageOnePieces[] = {
  { 37,  210,  70, 2 },  // 2-6
  { 33, 1060, 740, 5 },  // 2-2
  { 35, 1220,  30, 4 },  // 2-4
  { 34, 1080, 270, 7 },  // 2-3
  { 39,  340, 340, 1 },  // 2-8
  { 36,   70, 880, 3 },  // 2-5
  { 38,  440, 720, 2 },  // 2-7
};
// clang-format on

void DrawNearLayer() { DrawStageImage(0, 0, 1280, 960, ScenePicture(kPicStage), 1, 0); }

// The far layer where the near layer drawn straight after it leaves it to be seen.
void DrawFarLayerUnderNear(int farY) {
  DrawStageImageUnder(0, farY, 1280, farY + 960, ScenePicture(kPicStageFar), 1, 0, 0, 1280, 960,
                      ScenePicture(kPicStage), 1);
}

void DrawFreezeNegative(int red) {
  if (superFreeze > 0) DrawScreenNegative(1, red, kNegativeShade, kNegativeShade);
}

void DrawTurningPieces() {
  for (const TurningPiece& piece : kStageOnePieces) {
    const int pic = ScenePicture(piece.entry);
    int w = 0, h = 0;
    GetImageSize(pic, &w, &h);
    int turn = (battleFrameCount / piece.framesPerDegree) % 360;
    if (turn < 0) turn += 360;
    DrawStageCardYaw(piece.centreX, piece.centreY, w, h, 0, turn, pic, 1, 0);
  }
}

// Two copies side by side drift right and wrap every 1280 pixels.
void DrawScrollingLayer() {
  const int s = backgroundScroll;
  const int pic = ScenePicture(kPicStageScroll);
  SetBlendMode(kBlendAdd, 128);
  DrawStageImage(s, -170, s + 1280, 790, pic, 1, 0);
  DrawStageImage(s - 1280, -170, s, 790, pic, 1, 0);
  SetBlendMode(kBlendNone, 0);
}

}  // namespace

void DrawStageBackground() {
  SetBlendMode(kBlendNone, 0);
  if (backgroundDetail != 1) {
    DrawNearLayer();
    DrawFreezeNegative(kNegativeShade);
    return;
  }
  const int farY = TruncateToInt(cameraY / 2);
  if (stageIndex == 1) {
    DrawStageImage(0, farY, 1280, farY + 960, ScenePicture(kPicStageFar), 1, 0);
    DrawTurningPieces();
    DrawNearLayer();
    DrawFreezeNegative(kNegativeShade);
    return;
  }
  DrawFarLayerUnderNear(farY);
  DrawNearLayer();
  DrawFreezeNegative(stageIndex == kStageRed ? 255 : kNegativeShade);
  if (stageIndex == 0) DrawScrollingLayer();
}
