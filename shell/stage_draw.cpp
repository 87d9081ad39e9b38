// Stage-space drawing: the camera projection, fighter sprites with shadow and tint, rotated cards.
#include "shell/stage_draw.h"

#include <cmath>
#include <cstdint>

#include "common/draw_state.h"
#include "common/camera.h"
#include "common/fighter_record.h"
#include "common/numeric.h"
#include "kit/cover.h"
#include "kit/kit.h"

namespace {

// The camera as one projection: scroll and shake, zoom about the focus, the stage edges kept out.
struct View {
  double cx, cy, k, s;
  int ax, ay, fy, sx, sy;
  double left, right;  // screen x of stage x 0 and 1280, unrounded scroll and no shake

  View() {
    cx = cameraX;
    cy = cameraY;
    k = static_cast<double>(cameraZoom) / 200;
    s = 1 - k;
    ax = 320 - zoomFocusX;
    ay = 240 - zoomFocusY;
    fy = zoomFocusY;
    sx = shakeOffsetX;
    sy = shakeOffsetY;
    left = (-cx - ax) * s + ax;
    right = (kWorldWidth - cx - ax) * s + ax;
  }

  // Scroll and shake, in integers.
  int ScrollX(int x) const { return TruncateToInt(static_cast<double>(x) + sx - TruncateToInt(cx)); }
  int ScrollY(int y) const { return TruncateToInt(static_cast<double>(y) + sy - TruncateToInt(cy)); }

  // Horizontal zoom, then the left and right stage edges, each step truncated.
  int ZoomX(int x) const {
    x = TruncateToInt((static_cast<double>(x) - ax) * s + ax);
    if (left > 0) x = TruncateToInt(x - left);
    if (right < kScreenWidth) x = TruncateToInt(x + (kScreenWidth - right));
    return x;
  }

  // Vertical zoom, about the bottom of the view whatever the focus.
  double ZoomY(double y) const { return (y - ay) * s + ay + (240.0 + fy) * k; }
  int ZoomYTrunc(int y) const {
    const int v = TruncateToInt((static_cast<double>(y) - ay) * s + ay);
    return TruncateToInt(v + (240.0 + fy) * k);
  }
};

void DrawMirrored(int x1, int y1, int x2, int y2, int pic, int trans, int mirror) {
  if (mirror != 0)
    DrawImageStretched(x2, y1, x1, y2, pic, trans);
  else
    DrawImageStretched(x1, y1, x2, y2, pic, trans);
}

// A stage rectangle on the screen.
struct ScreenRect {
  int x1, y1, x2, y2;
};

ScreenRect Project(const View& v, int x1, int y1, int x2, int y2) {
  return {v.ZoomX(v.ScrollX(x1)), v.ZoomYTrunc(v.ScrollY(y1)), v.ZoomX(v.ScrollX(x2)), v.ZoomYTrunc(v.ScrollY(y2))};
}

void DrawProjected(int x1, int y1, int x2, int y2, int pic, int trans, int mirror) {
  const ScreenRect r = Project(View(), x1, y1, x2, y2);
  DrawMirrored(r.x1, r.y1, r.x2, r.y2, pic, trans, mirror);
}

int MoveFrameOf(int flag) { return fighters[flag - 1].moveFrame; }

// 10 per move frame, kept in range before the kit clamps it to 0..255.
int FadeStep(int moveFrame) {
  const int64_t v = static_cast<int64_t>(moveFrame) * 10;
  return static_cast<int>(v < -1000 ? -1000 : v > 1000 ? 1000 : v);
}

enum class Turn { kYaw, kPitch };

void DrawCard(int centreX, int centreY, int width, int height, int e, int f, int pic, int trans, int mirror,
              Turn turn, bool shake) {
  constexpr double kPi = 3.1415927410125732;  // single-precision pi, as the game computed its angles
  const View v;
  const double ea = e / 180.0 * kPi;
  const double fa = f / 180.0 * kPi;
  const double cosE = std::cos(ea), sinE = std::sin(ea);
  const double cosF = std::cos(fa), sinF = std::sin(fa);
  const int px = TruncateToInt(centreX - v.cx);
  const int py = TruncateToInt(centreY - v.cy);
  // Top-left, top-right, bottom-right, bottom-left; y grows downward.
  const double corners[4][2] = {{-0.25, -0.25}, {0.25, -0.25}, {0.25, 0.25}, {-0.25, 0.25}};
  int sx[4], sy[4];
  for (int i = 0; i < 4; i++) {
    const double x = corners[i][0] / 2, y = corners[i][1] / 2;
    const double x1 = x * cosF - y * sinF;
    const double y1 = x * sinF + y * cosF;
    const double d1 = 0;
    double x2, y2, d2;
    if (turn == Turn::kYaw) {
      x2 = x1 * cosE - d1 * sinE;
      y2 = y1;
      d2 = x1 * sinE + d1 * cosE;
    } else {
      x2 = x1;
      y2 = y1 * cosE - d1 * sinE;
      d2 = y1 * sinE + d1 * cosE;
    }
    const double w = d2 / 4 + 1;
    double X = 4.0 * width * (x2 / w) + px;
    double Y = 4.0 * height * (y2 / w) + py;
    if (shake) {
      X += v.sx;
      Y += v.sy;
    }
    X = v.ax + v.s * (X - v.ax);
    if (v.left > 0) X -= v.left;
    if (v.right < kScreenWidth) X += kScreenWidth - v.right;
    Y = v.ay + v.s * (Y - v.ay);
    Y += (240.0 + v.fy) * v.k;
    sx[i] = TruncateToInt(X);
    sy[i] = TruncateToInt(Y);
  }
  // An unturned card is an upright rectangle: drawn stretched, as the stage pictures are, from the same
  // corners. The stretched draw samples a row by table, where a free quadrilateral steps every pixel.
  if (e == 0 && f == 0) {
    DrawMirrored(sx[0], sy[0], sx[2], sy[2], pic, trans, mirror);
    return;
  }
  if (mirror != 0)
    DrawImageQuad(sx[1], sy[1], sx[0], sy[0], sx[3], sy[3], sx[2], sy[2], pic, trans);
  else
    DrawImageQuad(sx[0], sy[0], sx[1], sy[1], sx[2], sy[2], sx[3], sy[3], pic, trans);
}

}  // namespace

void DrawStageImage(int x1, int y1, int x2, int y2, int pic, int trans, int mirror) {
  DrawProjected(x1, y1, x2, y2, pic, trans, mirror);
}

void DrawStageImageUnder(int x1, int y1, int x2, int y2, int pic, int trans, int coverX1, int coverY1,
                         int coverX2, int coverY2, int coverPic, int coverTrans) {
  const View v;
  const ScreenRect r = Project(v, x1, y1, x2, y2);
  const ScreenRect c = Project(v, coverX1, coverY1, coverX2, coverY2);
  DrawImageStretchedUnder(r.x1, r.y1, r.x2, r.y2, pic, trans, c.x1, c.y1, c.x2, c.y2, coverPic, coverTrans);
}

void DrawStageImageAlt(int x1, int y1, int x2, int y2, int pic, int trans, int mirror) {
  DrawProjected(x1, y1, x2, y2, pic, trans, mirror);
}

void DrawFighterSprite(int x1, int y1, int x2, int y2, int pic, int trans, int mirror) {
  const View v;
  x1 = v.ZoomX(v.ScrollX(x1));
  x2 = v.ZoomX(v.ScrollX(x2));
  y1 = v.ScrollY(y1);
  y2 = v.ScrollY(y2);

  // The shadow: the sprite upside down at half its height, hanging below the floor line as far as the
  // fighter's feet are above it. The floor line of the shadow is 905, not the fighters' 910.
  const double floorLine = 905 - v.cy;
  const double shadowBottom = floorLine + (floorLine - y2);
  const double shadowTop = shadowBottom + (static_cast<int64_t>(y2) - y1) / 2;
  const int shadowY1 = TruncateToInt(v.ZoomY(shadowTop));
  const int shadowY2 = TruncateToInt(v.ZoomY(shadowBottom));

  y1 = v.ZoomYTrunc(y1);
  y2 = v.ZoomYTrunc(y2);

  if (afterImagePass != 1) {
    SetBlendMode(kBlendAlpha, 128);
    SetDrawBrightness(0, 0, 0);
    DrawMirrored(x1, shadowY1, x2, shadowY2, pic, trans, mirror);
    SetDrawBrightness(255, 255, 255);
    SetBlendMode(kBlendNone, 0);
  }

  SetDrawBrightness(255, 255, 255);
  if (tintRed == 1) SetDrawBrightness(255, 0, 0);
  if (tintBlue == 1) SetDrawBrightness(0, 0, 255);  // blue wins over red

  // Without a fade flag the blend in force stays: none after the shadow, the ghost blend in the ghost pass.
  if (fadeOutFighter == 1 || fadeOutFighter == 2) SetBlendMode(kBlendAlpha, 255 - FadeStep(MoveFrameOf(fadeOutFighter)));
  if (fadeInFighter == 1 || fadeInFighter == 2) SetBlendMode(kBlendAlpha, FadeStep(MoveFrameOf(fadeInFighter)));

  DrawMirrored(x1, y1, x2, y2, pic, trans, mirror);
  SetDrawBrightness(255, 255, 255);
  SetBlendMode(kBlendNone, 0);
}

void DrawScreenImage(int x1, int y1, int x2, int y2, int pic, int trans, int mirror) {
  DrawMirrored(x1, y1, x2, y2, pic, trans, mirror);
}

void DrawScreenNegative(int on, int r, int g, int b) {
  if (on == 0) return;
  DrawScreenNegative(r, g, b);
}

void DrawStageCardYaw(int centreX, int centreY, int width, int height, int e, int f, int pic, int trans,
                      int mirror) {
  DrawCard(centreX, centreY, width, height, e, f, pic, trans, mirror, Turn::kYaw, true);
}

void DrawStageCardYawSteady(int centreX, int centreY, int width, int height, int e, int f, int pic,
                            int trans, int mirror) {
  DrawCard(centreX, centreY, width, height, e, f, pic, trans, mirror, Turn::kYaw, false);
}

void DrawStageCardPitch(int centreX, int centreY, int width, int height, int e, int f, int pic, int trans,
                        int mirror) {
  DrawCard(centreX, centreY, width, height, e, f, pic, trans, mirror, Turn::kPitch, true);
}

void DrawStageCardPitchSteady(int centreX, int centreY, int width, int height, int e, int f, int pic,
                              int trans, int mirror) {
  DrawCard(centreX, centreY, width, height, e, f, pic, trans, mirror, Turn::kPitch, false);
}
