// One battle frame, drawn in a fixed order over the state the battle step has left: the stage, the
// overlays that cover only the stage, the HUD's top, the effects behind the fighters, the after-image
// ghosts, the fighters, the effects in front of them, the attack objects, the gauges, the banners and the
// fade. Every step that changes the blend, the brightness or the clip puts them back when it is done.
#include <cstdint>

#include "battle/battle.h"
#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/roles.h"
#include "combat/attack_objects.h"
#include "common/battle_images.h"
#include "common/numeric.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "shell/stage_draw.h"
#include "story/dialogue.h"


namespace {

constexpr int kGhostEntries[4] = {3, 6, 9, 12};
constexpr int kGhostAlpha = 128;
constexpr int kSennitFinaleMove = 43;

void WholeScreen(int pic) { DrawScreenImage(0, 0, kScreenWidth, kScreenHeight, pic, 1, 0); }

void NoBlend() { SetBlendMode(kBlendNone, 0); }
void White() { SetDrawBrightness(255, 255, 255); }

bool InSennitFinale(const FighterRecord& f) {
  return f.characterId == kCharacterSennit && f.moveNumber == kSennitFinaleMove;
}

int WholeDegrees(int64_t a) {
  const int64_t r = a % 360;
  return static_cast<int>(r < 0 ? r + 360 : r);
}

// ---------------------------------------------------------------------------------------------------------
// Overlays over the stage.
// ---------------------------------------------------------------------------------------------------------

void DrawFinaleBlackout() {
  if (!InSennitFinale(fighters[0]) && !InSennitFinale(fighters[1])) return;
  SetDrawBrightness(0, 0, 0);
  WholeScreen(ScenePicture(kPicWhite));
  White();
}

void DrawLaunchOverlay() {
  if (launchOverlayAlpha <= 0) return;
  SetBlendMode(kBlendAdd, launchOverlayAlpha);
  WholeScreen(ScenePicture((launchOverlayAlpha / 4) % 2 == 0 ? kPicLaunchOverlay : kPicLaunchOverlay2));
  NoBlend();
}

void DrawKnockOutFlash() {
  if (koFlashTimer > 0 && koFlashTimer % 3 == 0) WholeScreen(ScenePicture(kPicWhite));
}

// ---------------------------------------------------------------------------------------------------------
// Effects drawn straight from fighter state. sw, sh: the sprite's width and height; facing 0 is right.
// ---------------------------------------------------------------------------------------------------------

void DrawChainCircle(const FighterRecord& f) {
  const int m = f.moveNumber;
  if (f.characterId != kCharacterPellow || !(m == 15 || (m >= 29 && m <= 32))) return;
  const int x = f.facing == 0 ? TruncateToInt(f.posX) : TruncateToInt(f.posX + f.spriteWidth);
  SetBlendMode(kBlendAdd, 255);
  DrawStageCardYaw(x, TruncateToInt(f.posY + 300), 128, 128, 45, WholeDegrees(10 * int64_t{f.moveFrame}),
                   ScenePicture(kPicChainCircle), 1, 0);
  NoBlend();
}

void DrawChainTrail(const FighterRecord& f) {
  if (f.characterId != kCharacterPellow || f.moveNumber != 34 || f.moveFrame >= 50) return;
  const int pic = ScenePicture((f.moveFrame / 4) % 2 == 0 ? kPicChainTrail : kPicChainTrail + 1);
  const int hh = 100 - 2 * f.moveFrame;
  const int cx = TruncateToInt(f.posX + f.spriteWidth / 2);
  const int cy = TruncateToInt(f.posY + f.spriteHeight / 2);
  SetBlendMode(kBlendAdd, 255);
  if (f.facing == 0)
    DrawStageImageAlt(cx - 2400, cy - hh, cx, cy + hh, pic, 1, 0);
  else
    DrawStageImageAlt(cx, cy - hh, cx + 2400, cy + hh, pic, 1, 1);
  NoBlend();
}

// Sparks over a fighter shocked in hit-stun; only the two characters drawn for it have them.
void DrawElectricSparks(const FighterRecord& f) {
  if (f.redFlash <= 0 || f.hitStun <= 0 || f.knockdownTimer >= 2) return;
  const bool tolvar = f.characterId == kCharacterTolvar;
  if (!tolvar && f.characterId != kCharacterDunmor) return;
  const int pic = SceneTile(kPicElectric, 4, (battleFrameCount / 4) % 4);
  int w = 0, h = 0;
  GetImageSize(pic, &w, &h);
  const int x0 = TruncateToInt(f.posX + f.spriteWidth / 2);
  const int half = f.spriteHeight / 2;
  const int feet = f.spriteHeight;
  // y is given from posY: the sprite's middle or its feet, less the spark's own height.
  auto spark = [&](int dx, int fromTop) {
    DrawStageCardYaw(x0 + dx, TruncateToInt(f.posY + fromTop), 2 * w, 2 * h, 0, 0, pic, 1, 0);
  };
  SetBlendMode(kBlendAdd, 200);
  if (tolvar) {
    spark(0, half);
    spark(-30, feet - h - 20);
    spark(30, feet - h - 20);
    spark(-30, half - h + 20);
    spark(30, half - h + 20);
  } else {
    const int s = f.facing == 0 ? -1 : 1;
    spark(50 * s, half + 100);
    spark(80 * s, feet - h - 20);
    spark(20 * s, feet - h - 20);
    spark(80 * s, half - h + 120);
    spark(20 * s, half - h + 120);
    if (f.knockdownTimer == 0) {
      spark(50 * s, half);
      spark(80 * s, half - h + 20);
      spark(20 * s, half - h + 20);
    }
  }
  NoBlend();
}

void DrawHeldEffect(const FighterRecord& f) {
  if (f.heldTimer <= 0) return;
  SetBlendMode(kBlendAdd, f.heldTimer <= 10 ? 25 * f.heldTimer : 255);
  DrawStageCardYaw(TruncateToInt(f.posX + f.spriteWidth / 2), TruncateToInt(f.posY + f.spriteHeight - 206), 512, 512, 0, 0,
                   SceneTile(kPicHeld, 2, (f.heldTimer / 4) % 2), 1, 0);
  NoBlend();
}

void DrawBlueFlashSparks(const FighterRecord& f) {
  if (f.blueFlash <= 0) return;
  int lift = 0;
  if (f.characterId == kCharacterTolvar)
    lift = 50;
  else if (f.characterId == kCharacterDunmor)
    lift = 100;
  else
    return;
  SetBlendMode(kBlendAdd, 200);
  DrawStageCardYaw(TruncateToInt(f.posX + f.spriteWidth / 2), TruncateToInt(f.posY + f.spriteHeight / 2 + lift),
                   f.spriteWidth / 2, f.spriteHeight / 2, 0, 0, SceneTile(kPicBlueSpark, 4, (f.blueFlash / 4) % 3),
                   1, 0);
  NoBlend();
}

void DrawMagicCircle(const FighterRecord& f) {
  const int mf = f.moveFrame;
  if (f.characterId != kCharacterPellow || f.moveNumber != 17 || mf == 32) return;
  const int pic = ObjectTile(kObjMagicCircle, 8, mf < 32 ? (mf / 4) % 8 : 7);
  const int turn = mf < 32 ? 0 : WholeDegrees(10 * int64_t{mf});
  const int x = TruncateToInt(f.posX + (f.facing == 0 ? 420 : 60));
  SetBlendMode(kBlendAdd, 255);
  DrawStageCardYaw(x, TruncateToInt(f.posY + 320), 320, 320, 45, turn, pic, 1, 0);
  NoBlend();
}

// Sennit's finale: six full-screen pictures, three of them again mirrored, then five word tiles stamped in
// one after the other, each shrinking by a pixel a frame onto its place.
void DrawSennitFinale(const FighterRecord& f) {
  if (!InSennitFinale(f)) return;
  const int mf = f.moveFrame;
  if (mf >= 1 && mf <= 23) {
    DrawScreenImage(0, 0, kScreenWidth, kScreenHeight, SceneTile(kPicFinale, 6, (mf - 1) / 4), 1, 0);
  } else if (mf >= 24 && mf <= 35) {
    DrawScreenImage(0, 0, kScreenWidth, kScreenHeight, SceneTile(kPicFinale, 3, (mf - 24) / 4), 1, 1);
  }
  struct Stamp {
    int start;             // first shrinking frame; fixed from start + 19 on
    int x1, y1, x2, y2;    // the rectangle at frame mf is (mf + x1, mf + y1)-(x2 - mf, y2 - mf)
    int fx1, fy1, fx2, fy2;
  };
  // clang-format off
  // start  shrinking offsets            fixed rectangle
  constexpr Stamp kStamps[5] = {
    {  37,  418,  -56, 696, 200,   474,   0, 640, 144 },
    {  57,  398,   68, 716, 364,   474, 144, 640, 288 },
    {  77,  -96,  -48, 256, 288,     0,  48, 160, 192 },
    {  97, -116,   76, 276, 452,     0, 192, 160, 336 },
    { 117, -136,  200, 296, 616,     0, 336, 160, 480 },
  };
  // clang-format on
  for (int k = 0; k < 5; ++k) {
    const Stamp& s = kStamps[k];
    const int pic = SceneTile(kPicFinaleWords, 5, k);
    if (mf >= s.start && mf <= s.start + 18)
      DrawScreenImage(mf + s.x1, mf + s.y1, s.x2 - mf, s.y2 - mf, pic, 1, 0);
    else if (mf > s.start + 18)
      DrawScreenImage(s.fx1, s.fy1, s.fx2, s.fy2, pic, 1, 0);
  }
}

// ---------------------------------------------------------------------------------------------------------
// Fighters.
// ---------------------------------------------------------------------------------------------------------

// Four ghosts from the trail at half opacity, the fighter's position put back exactly as it was.
void DrawGhosts(int p) {
  FighterRecord& f = fighters[p];
  if (f.afterImageTimer <= 0) return;
  afterImagePass = 1;
  ghostDrawSave = {f.posX, f.posY, f.moveFrame};
  for (int entry : kGhostEntries) {
    const AfterImageEntry& ghost = afterImageTrail[p][entry];
    SetBlendMode(kBlendAlpha, kGhostAlpha);
    f.posX = ghost.x;
    f.posY = ghost.y;
    f.moveFrame = ghost.frame;
    CallRole(kRoleDraw, p);
  }
  White();
  NoBlend();
  afterImagePass = 0;
  f.posX = ghostDrawSave.posX;
  f.posY = ghostDrawSave.posY;
  f.moveFrame = ghostDrawSave.moveFrame;
}

void DrawFighterList(int p) {
  const FighterRecord& f = fighters[p];
  tintRed = f.redFlash % 3 != 0 || f.redFlash2 % 3 != 0 ? 1 : 0;
  tintBlue = f.blueFlash % 3 != 0 ? 1 : 0;
  fadeOutFighter = f.fadeOutDraw > 0 ? p + 1 : 0;
  fadeInFighter = f.fadeInDraw > 0 ? p + 1 : 0;
  CallRole(kRoleDraw, p);
}

template <typename Draw>
void ForEachPlayer(Draw draw) {
  for (const FighterRecord& f : fighters) draw(f);
}

void DrawStoryDialogue() {
  if (storyStage <= 0) return;
  if (battlePhaseTimer >= kPhaseDialogue && fighters[0].introFrame == 0 && fighters[1].introFrame == 0)
    RunPreFightDialogue();
  if (koTimer >= 716 && koTimer <= 799 && fighters[0].life > 0) RunPostFightLines();
}

void DrawFinaleWhiteout() {
  if (finaleOverlayAlpha <= 0) return;
  SetBlendMode(kBlendAlpha, finaleOverlayAlpha);
  WholeScreen(ScenePicture(kPicWhite));
  NoBlend();
}

}  // namespace

void DrawBattle() {
  DrawStageBackground();
  White();
  DrawFinaleBlackout();
  DrawLaunchOverlay();
  DrawKnockOutFlash();
  DrawFreezeBackgroundEffects();
  DrawFpsCounter();
  DrawTopHud();
  DrawKnockdownEffects();
  DrawThrowOverlaysBack();
  ForEachPlayer(DrawChainCircle);
  ForEachPlayer(DrawChainTrail);
  DrawGhosts(0);
  DrawGhosts(1);
  // Only player one's flag decides; the fighter drawn second is in front.
  if (fighters[0].drawOnTop == 1) {
    DrawFighterList(1);
    DrawFighterList(0);
  } else {
    DrawFighterList(0);
    DrawFighterList(1);
  }
  DrawThrowOverlaysFront();
  ForEachPlayer(DrawElectricSparks);
  ForEachPlayer(DrawHeldEffect);
  ForEachPlayer(DrawBlueFlashSparks);
  DrawHitSparkTrails();
  DrawAttackObjects();
  DrawSuperFlashEffects();
  ForEachPlayer(DrawMagicCircle);
  DrawRemainingEffects();
  DrawPowerGauges();
  SetClipRect(0, 0, kScreenWidth, kScreenHeight);
  DrawKnockOutBanner();
  DrawStoryDialogue();
  DrawBarLostBanner();
  DrawRoundStartBanners();
  DrawHitCountDisplays();
  DrawCounterDisplays();
  DrawFinaleWhiteout();
  ForEachPlayer(DrawSennitFinale);
  DrawContinuePrompt();
  DrawTrainingMenu();
  DrawBattleFade();
}
