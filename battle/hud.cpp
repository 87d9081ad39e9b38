// The battle's screen-space parts: the top HUD, the power gauges in their two styles, the banners, the
// hit-count and counter displays, the continue prompt, the training menu and the fade. Player one's parts
// sit on the left, player two's on the right, mirrored where a picture has a side.
//
// Bars are drawn whole and cut to their fill with the clip rectangle; the clip goes back to the whole
// screen after each clipped draw.
#include <cmath>
#include <cstdint>

#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/match_flow.h"
#include "battle/training.h"
#include "common/numeric.h"
#include "common/top_bar.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "shell/stage_draw.h"


namespace {

constexpr int kOpenSlide = -350;
constexpr int kSlideStep = 30;
constexpr int kPopStart = 54;
constexpr int kPopStep = 10;
constexpr int kFadeStep = 5;

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

void WholeClip() { SetClipRect(0, 0, kScreenWidth, kScreenHeight); }
void NoBlend() { SetBlendMode(kBlendNone, 0); }
void Alpha(int value) { SetBlendMode(kBlendAlpha, value); }

void Screen(int x1, int y1, int x2, int y2, int pic, int mirror = 0) {
  DrawScreenImage(x1, y1, x2, y2, pic, 1, mirror);
}

// A picture drawn through a clip rectangle, the clip put back after it.
void Clipped(int cx1, int cy1, int cx2, int cy2, int x1, int y1, int x2, int y2, int pic, int mirror = 0) {
  SetClipRect(cx1, cy1, cx2, cy2);
  Screen(x1, y1, x2, y2, pic, mirror);
  WholeClip();
}

// A tile clamped onto its sheet: a gauge, ratio or digit past the end shows the last tile.
int ClampedTile(int first, int count, int tile) { return ScenePicture(first + Clamp(tile, 0, count - 1)); }

// ---------------------------------------------------------------------------------------------------------
// Top HUD.
// ---------------------------------------------------------------------------------------------------------

// The width of a bar of `full` pixels filled to value / maximum, as the float the clip edge comes from.
double Filled(float value, float maximum, int full) { return static_cast<double>(value / maximum * full); }

void DrawLifeBars(int pic, bool recoverable) {
  const FighterRecord& one = fighters[0];
  const FighterRecord& two = fighters[1];
  const float v1 = recoverable ? one.recoverableLife : one.life;
  const float v2 = recoverable ? two.recoverableLife : two.life;
  Clipped(TruncateToInt(287 - Filled(v1, one.maxLife, 202)), 0, 287, 480, 85, 19, 287, 33, pic);
  Clipped(353, 0, TruncateToInt(353 + Filled(v2, two.maxLife, 202)), 480, 353, 19, 555, 33, pic, 1);
}

int NamePlate(int characterId) {
  // clang-format off
  // tile of se\bm by character id (6 has its own picture)
  constexpr int kPlateTile[kCharacterCount] = { 1, 5, 4, 3, 0, 6, -1, 2 };
  // clang-format on
  if (characterId == kCharacterOstrel) return ScenePicture(kPicOstrelName);
  if (characterId < 0 || characterId >= kCharacterCount) return -1;
  return SceneTile(kPicNamePlates, 8, kPlateTile[characterId]);
}

// ---------------------------------------------------------------------------------------------------------
// Power gauges.
// ---------------------------------------------------------------------------------------------------------

// Variant 0: three bars of 100, filled one after the other; the count shows the bars full.
void DrawBarGauge(int p, float g) {
  const int n = TruncateToInt(static_cast<double>(g / 100));
  const float progress = (g - static_cast<float>(100 * n)) / 100;
  const int count = ClampedTile(kPicGaugeCount, 4, n);
  const int fill = ScenePicture(kPicGaugeFill);
  const int piece = ScenePicture(kPicGaugePiece);
  const int piece2 = ScenePicture(kPicGaugePiece2);
  const bool full = g == 300.0f;
  if (p == 0) {
    const int left = full ? 19 : TruncateToInt(199 - static_cast<double>(progress * 180));
    Clipped(left, 0, 200, 480, 19, 460, 199, 469, fill);
    Screen(15, 443, 35, 463, count);
    if (g >= 100) Screen(10, 439, 25, 468, piece);
    if (g >= 200) Screen(20, 437, 42, 460, piece2);
    Screen(0, 430, 200, 470, ScenePicture(kPicGaugeFrame));
  } else {
    const int right = full ? 621 : TruncateToInt(441 + static_cast<double>(progress * 180));
    Clipped(441, 0, right, 480, 441, 460, 621, 469, fill, 1);
    Screen(605, 443, 625, 463, count);
    if (g >= 200) Screen(598, 437, 622, 460, piece2, 1);
    if (g >= 100) Screen(616, 439, 629, 469, piece, 1);
    Screen(440, 430, 640, 470, ScenePicture(kPicGaugeFrame + 1));
  }
}

// Variant 1: one bar of 150; when exactly full the fill gives way to a blinking mark.
void DrawStockGauge(int p, float g) {
  const int fill = ScenePicture(kPicGaugeFillS);
  const int mark = ScenePicture(kPicGaugeFull);
  const int k = ((battleFrameCount % 12) + 12) % 12;
  const int blink = k < 6 ? 255 - 10 * k : 128 + 10 * k;
  if (p == 0) {
    if (g < 150) Clipped(TruncateToInt(199 - static_cast<double>(g / 150 * 179)), 0, 199, 480, 20, 460, 199, 469, fill);
    Screen(19, 430, 219, 470, ScenePicture(kPicGaugeFrameS));
    if (g == 150.0f) {
      SetBlendMode(kBlendAdd, blink);
      Screen(-4, 438, 206, 488, mark);
      NoBlend();
    }
  } else {
    if (g < 150) Clipped(439, 0, TruncateToInt(439 + static_cast<double>(g / 150 * 180)), 480, 439, 460, 619, 469, fill, 1);
    Screen(420, 430, 620, 470, ScenePicture(kPicGaugeFrameS + 1));
    if (g == 150.0f) {
      SetBlendMode(kBlendAdd, blink);
      Screen(434, 438, 644, 488, mark, 1);
      NoBlend();
    }
  }
}

// ---------------------------------------------------------------------------------------------------------
// Hit counts.
// ---------------------------------------------------------------------------------------------------------

int Digit(int64_t value, int place) {
  int64_t v = value < 0 ? -value : value;
  for (int i = 0; i < place; ++i) v /= 10;
  return static_cast<int>(v % 10);
}

// Digits that changed roll: one copy of the new digit leaves the band downward, one comes down into place.
void DrawHitCount(int p) {
  const HitCountDisplay& d = hitCountDisplays[p];
  const int n = d.shownCount;
  if (n <= 1) return;
  const int x0 = d.slideX;
  const int pop = d.popTimer;
  // Left edge of the hundreds, tens and units digits.
  const int xs[3] = {p == 0 ? x0 : 400 - x0, p == 0 ? x0 + 50 : 450 - x0, p == 0 ? x0 + 100 : 500 - x0};
  auto digit = [&](int column, int place, int top) {
    const int x = xs[column];
    Screen(x, top, x + 50, top + 80, ClampedTile(kPicHitDigits, 10, Digit(n, place)));
  };
  SetClipRect(0, 80, 640, 160);
  Alpha(255 - d.state);
  const bool hundredsRoll = n > 99 && n % 100 == 0;
  const bool tensRoll = n > 9 && n % 10 == 0;
  if (hundredsRoll) digit(0, 2, 160 - pop);
  if (tensRoll) digit(1, 1, 160 - pop);
  digit(2, 0, 160 - pop);
  if (n > 99) digit(0, 2, hundredsRoll ? 80 - pop : 80);
  if (n > 9) digit(1, 1, tensRoll ? 80 - pop : 80);
  digit(2, 0, 80 - pop);
  WholeClip();
  const int labelX = p == 0 ? x0 + 150 : 550 - x0;
  Screen(labelX, 120, labelX + 90, 160, ScenePicture(kPicHitLabel));
  for (int k = 0; k < 6; ++k) {
    const int x = p == 0 ? x0 + 134 - 16 * k : 534 - x0 - 16 * k;
    Screen(x, 170, x + 16, 186, digitImages[Digit(comboDamageShown[p], k)]);
  }
  NoBlend();
}

void DrawCounter(int p) {
  const int t = counterDisplay[p];
  if (t <= 0) return;
  const int pic = ScenePicture(kPicCounterLabel);
  if (t <= 24) {
    const int x = p == 0 ? 20 * t - 500 : 916 - 20 * t;
    Screen(x, 180, x + 224, 212, pic);
    return;
  }
  Alpha(605 - 10 * t);
  Screen(p == 0 ? 0 : 416, 180, p == 0 ? 224 : 640, 212, pic);
  NoBlend();
}

// ---------------------------------------------------------------------------------------------------------
// Training menu.
// ---------------------------------------------------------------------------------------------------------

struct MenuWord {
  int x, y;
  const int32_t* setting;
  int value;  // lit while the setting has this value
};

// clang-format off
// x    y    setting         value
const MenuWord kMenuWords[11] = {
  { 164, 170, &dummyMode,     0 },
  { 234, 170, &dummyMode,     1 },
  { 324, 170, &dummyMode,     2 },
  { 384, 170, &dummyMode,     3 },
  { 464, 170, &dummyMode,     4 },
  { 164, 210, &autoGuard,     0 },
  { 274, 210, &autoGuard,     1 },
  { 164, 250, &autoTechOff,   0 },
  { 204, 250, &autoTechOff,   1 },
  { 164, 290, &infiniteGauge, 0 },
  { 244, 290, &infiniteGauge, 1 },
};
// clang-format on
constexpr int kCursorY[8] = {136, 156, 196, 236, 276, 316, 336, 356};

}  // namespace

void UpdateHitCountDisplays() {
  for (int p = 0; p < kPlayerCount; ++p) {
    HitCountDisplay& d = hitCountDisplays[p];
    const FighterRecord& v = fighters[1 - p];
    if (d.state == 0 && v.comboCount > 1) {
      d.state = 1;
      d.slideX = kOpenSlide;
      d.shownCount = 0;
    }
    if (d.state <= 0) continue;
    if (v.comboCount == 0 && d.state == 1) d.state = 2;
    if (d.slideX < 0) d.slideX += kSlideStep;
    if (d.state == 1) {
      if (d.popTimer > 0) d.popTimer = d.popTimer > kPopStep ? d.popTimer - kPopStep : 0;
      if (d.shownCount != v.comboCount) d.popTimer = kPopStart;
      d.shownCount = v.comboCount;
      comboDamageShown[p] = TruncateToInt(v.comboDamage);
    } else {
      d.state += kFadeStep;
      if (d.state > 255) {
        d.state = 0;
        d.shownCount = 0;
      }
    }
  }
}

void DrawTopHud() {
  Screen(0, 10, 640, 57, ScenePicture(kPicHudFrame));
  Screen(12, 17, 88, 50, ScenePicture(kPicFaces));
  Screen(552, 17, 628, 50, ScenePicture(kPicFaces + 1), 1);

  // The red part is the recoverable life beyond the life; both bars empty towards the middle.
  const int bar = ClampedTile(kPicLifeBar, 4, hudAnimClock / 4);
  SetDrawBrightness(255, 0, 0);
  DrawLifeBars(bar, true);
  SetDrawBrightness(255, 255, 255);
  DrawLifeBars(bar, false);

  const int guard = ScenePicture(kPicGuardGauge);
  Clipped(TruncateToInt(287 - Filled(fighters[0].guardGauge, 100, 64)), 36, 287, 40, 223, 36, 287, 40, guard);
  Clipped(353, 36, TruncateToInt(353 + Filled(fighters[1].guardGauge, 100, 64)), 40, 353, 36, 417, 40, guard, 1);

  const int icon = ClampedTile(kPicExtraBar, 4, hudAnimClock / 4);
  if (fighters[0].extraLifeBars > 0) Screen(77, 19, 87, 33, icon);
  if (fighters[1].extraLifeBars > 0) Screen(553, 19, 563, 33, icon, 1);

  for (int p = 0; p < kPlayerCount; ++p) {
    const ScreenArea& a = kNamePlateAreas[p];
    Screen(a.x1, a.y1, a.x2, a.y2, NamePlate(fighters[p].characterId));
  }
}

void DrawPowerGauges() {
  for (int p = 0; p < kPlayerCount; ++p) {
    const FighterRecord& f = fighters[p];
    if (f.controlVariant == 1)
      DrawStockGauge(p, f.powerGauge);
    else
      DrawBarGauge(p, f.powerGauge);
  }
  WholeClip();
}

void DrawKnockOutBanner() {
  const int t = koTimer;
  if (t < 1 || t > 199) return;
  const int pic = SceneTile(kPicDownBanner, 2, 1);
  const int cx = TruncateToInt(cameraX) + 320, cy = TruncateToInt(cameraY) + 240;
  if (t <= 9) {
    Alpha(55 + 20 * t);
    DrawStageCardPitchSteady(cx, cy, 640, 128, 36 * t, 0, pic, 1, 0);
  } else if (t <= 189) {
    Screen(0, 176, 640, 304, pic);
  } else {
    Alpha(4055 - 20 * t);
    DrawStageCardPitchSteady(cx, cy, 640, 128, 6840 - 36 * t, 0, pic, 1, 0);
  }
  NoBlend();
}

void DrawBarLostBanner() {
  const int b = barLostBanner;
  if (b <= 0) return;
  const int pic = SceneTile(kPicDownBanner, 2, 0);
  const int cx = TruncateToInt(cameraX) + 320, cy = TruncateToInt(cameraY) + 240;
  if (b >= 31) {
    Alpha(855 - 20 * b);
    DrawStageCardYawSteady(cx, cy, 640, 128, 1440 - 36 * b, 0, pic, 1, 0);
  } else if (b >= 11) {
    Screen(0, 176, 640, 304, pic);
  } else {
    Alpha(55 + 20 * b);
    DrawStageCardYawSteady(cx, cy, 640, 128, 360 - 36 * b, 0, pic, 1, 0);
  }
  NoBlend();
}

void DrawRoundStartBanners() {
  const int phase = battlePhaseTimer;
  if (phase < 1 || phase > 199) return;
  // Letterbox: the second background in black at half opacity above and below the band.
  const int band = ScenePicture(kPicStageFar);
  SetDrawBrightness(0, 0, 0);
  Alpha(128);
  DrawScreenImage(0, 0, 640, 176, band, 0, 1);
  DrawScreenImage(0, 304, 640, 480, band, 0, 1);
  SetDrawBrightness(255, 255, 255);

  Alpha(phase <= 10 ? 20 * phase : 200);
  Screen(0, 0, 640, 459, ScenePicture(kPicCrest), 1);
  NoBlend();

  const int ready = SceneTile(kPicFightCall, 2, 0);
  const int fight = SceneTile(kPicFightCall, 2, 1);
  if (phase >= 160) {
    // The halves slide in from the right and the left and meet at phase 160.
    Clipped(0, 0, 640, 240, 3200 - 20 * phase, 176, 3840 - 20 * phase, 304, ready);
    Clipped(0, 240, 640, 480, 20 * phase - 3200, 176, 20 * phase - 2560, 304, ready);
  } else if (phase >= 91) {
    Alpha(5 * phase - 445);
    Screen(0, 176, 640, 304, ready);
  } else if (phase >= 80) {
    Alpha(1855 - 20 * phase);
    Screen(8000 - 100 * phase, 8176 - 100 * phase, 100 * phase - 7360, 100 * phase - 7696, fight);
  } else if (phase >= 11) {
    Screen(0, 176, 640, 304, fight);
  } else {
    const int f = 1000 - 100 * phase;
    Alpha(55 + 20 * phase);
    Screen(-f, 176 - f, 640 + f, 304 + f, fight);
  }
  NoBlend();
}

void DrawHitCountDisplays() {
  DrawHitCount(0);
  DrawHitCount(1);
}

void DrawCounterDisplays() {
  DrawCounter(0);
  DrawCounter(1);
}

void DrawContinuePrompt() {
  if (storyStage <= 0 && arcadeStage <= 0) return;
  if (koTimer > 700 && fighters[0].life <= 0) {
    if (koTimer < 725) Alpha(10 * koTimer - 6995);
    Screen(0, 100, 640, 180, ScenePicture(kPicContinue));
    NoBlend();
  }
  const int c = continueCountdown;
  if (c >= 60) {
    // 9 down to 0, one digit per second, each fading within its second.
    Alpha(255 - 4 * (c % 60));
    Screen(256, 176, 384, 304, ClampedTile(kPicContinueDigits, 10, 10 - c / 60));
    NoBlend();
  }
}

void DrawTrainingMenu() {
  if (trainingMode != 1 || pauseMenuOpen != 1 || trainingMenuHidden != 0) return;
  Screen(130, 100, 510, 380, ScenePicture(kPicMenuBack));
  Screen(130, 100, 510, 380, ScenePicture(kPicMenuPanel));
  for (int k = 0; k < 11; ++k) {
    const MenuWord& w = kMenuWords[k];
    const int first = *w.setting == w.value ? kPicMenuWords : kPicMenuWordsDark;
    Screen(w.x, w.y, w.x + 128, w.y + 20, SceneTile(first, 11, k));
  }
  const int y = kCursorY[Clamp(trainingMenuCursor, 0, 7)];
  Alpha(128);
  Screen(140, y, 500, y + 8, ScenePicture(kPicMenuCursor));
  NoBlend();
}

void DrawBattleFade() {
  if (fadeCounter < 1) return;
  SetDrawBrightness(0, 0, 0);
  Alpha(fadeCounter > 255 ? 255 : fadeCounter);
  Screen(0, 0, 640, 480, ScenePicture(backgroundDetail == 1 ? kPicStageFar : kPicStage));
  NoBlend();
  SetDrawBrightness(255, 255, 255);
}
