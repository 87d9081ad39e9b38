// Drawing in stage space: rectangles on the 1280 x 960 stage are projected to the screen through the camera
// scroll, the screen shake and the zoom, with the stage's edges kept out of the view.
//
// Rectangles are (x1, y1)-(x2, y2) in whole pixels; x1 > x2 also mirrors, through the kit. A non-zero
// mirror flag draws the picture mirrored left-right.
#pragma once

#include "kit/kit.h"

// A picture's size in pixels; 0 x 0 for a bad handle.
struct ImageSize {
  int w = 0;
  int h = 0;
};
inline ImageSize SizeOf(int pic) {
  ImageSize s;
  GetImageSize(pic, &s.w, &s.h);
  return s;
}

// A picture stretched into a stage rectangle.
void DrawStageImage(int x1, int y1, int x2, int y2, int pic, int trans, int mirror);
// A stage picture with another stage picture drawn over it next under the same drawing state (the cover,
// unmirrored, as DrawStageImage will draw it): what the cover will hide wholly is not drawn.
void DrawStageImageUnder(int x1, int y1, int x2, int y2, int pic, int trans, int coverX1, int coverY1,
                         int coverX2, int coverY2, int coverPic, int coverTrans);
// The same under the second name the effect layers, attack objects and parts of the battle drawing use.
void DrawStageImageAlt(int x1, int y1, int x2, int y2, int pic, int trans, int mirror);
// A fighter sprite: projected, with its shadow on the floor and the current tint and fade.
void DrawFighterSprite(int x1, int y1, int x2, int y2, int pic, int trans, int mirror);
// A picture stretched into a screen rectangle: no camera, no shake.
void DrawScreenImage(int x1, int y1, int x2, int y2, int pic, int trans, int mirror);
// With on set, turns the frame drawn so far into its negative multiplied by the colour (r, g, b).
void DrawScreenNegative(int on, int r, int g, int b);

// A picture as a flat card of width x height centred on a stage point, turned by f degrees in the screen
// plane and then by e degrees about its vertical axis (yaw: it turns over like a page) or its horizontal
// axis (pitch: it tips forward or back), seen with a mild perspective. The steady forms leave out the shake.
void DrawStageCardYaw(int centreX, int centreY, int width, int height, int e, int f, int pic, int trans,
                      int mirror);
void DrawStageCardYawSteady(int centreX, int centreY, int width, int height, int e, int f, int pic,
                            int trans, int mirror);
void DrawStageCardPitch(int centreX, int centreY, int width, int height, int e, int f, int pic, int trans,
                        int mirror);
void DrawStageCardPitchSteady(int centreX, int centreY, int width, int height, int e, int f, int pic,
                              int trans, int mirror);
