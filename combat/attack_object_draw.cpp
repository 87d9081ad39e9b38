// The pictures of the live rows by kind, then of the vanish and the impact effects. Frames change every
// 4 frames of age ((age / 4) mod n); every draw is mirrored by the way the row moved, except the pillar's
// disc. Each kind sets its blending and puts it back to none.
#include <cstdint>

#include "common/match_state.h"
#include "combat/attack_objects.h"
#include "combat/contact.h"
#include "common/battle_images.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/stage_draw.h"

namespace {

constexpr int kTransparent = 1;
constexpr int kSwordPicture = 73;      // in sceneImages
constexpr int kPillarDiscPicture = 110;
constexpr int kFloorY = kGroundY;

// Blend values grow and fade with age; kept to the kit's range before they can overflow.
int BlendValue(int64_t value) { return static_cast<int>(value < 0 ? 0 : value > 255 ? 255 : value); }

void Blend(int mode, int64_t value) { SetBlendMode(mode, BlendValue(value)); }
void BlendOff() { SetBlendMode(kBlendNone, 0); }

int Object(int slot) { return ObjectImageHandle(slot); }
int Frame(int age, int frames) { return (age / 4) % frames; }

void Rect(int x1, int y1, int x2, int y2, int pic, int mirror) {
  DrawStageImageAlt(x1, y1, x2, y2, pic, kTransparent, mirror);
}

// A flat card turned f degrees in the screen plane.
void Card(int cx, int cy, int w, int h, int f, int pic, int mirror) {
  DrawStageCardYaw(cx, cy, w, h, 0, f, pic, kTransparent, mirror);
}

// A picture in a rectangle of its own size times `scale` from (x, y); the far edges truncated.
void Scaled(int x, int y, double scale, int pic, int mirror) {
  const ImageSize s = SizeOf(pic);
  Rect(x, y, TruncateToInt(x + scale * s.w), TruncateToInt(y + scale * s.h), pic, mirror);
}

void DrawPillar(const AttackObject& row, int x, int y) {
  const int moveFrame = row.owner >= 0 && row.owner < kPlayerCount ? fighters[row.owner].moveFrame : 0;
  // The disc on the floor turns with the owner's move.
  Blend(kBlendAdd, 255);
  DrawStageCardPitch(x + 48, kFloorY, 128, 128, 80, static_cast<int>((10LL * moveFrame) % 360),
                     sceneImages[kPillarDiscPicture], kTransparent, 0);
  BlendOff();
  const int age = row.age;
  int body;
  int glow;
  if (age < 16) {  // rising
    body = 52 + age / 2;
    glow = 60 + age / 2;
  } else if (age < 32) {
    body = 59;
    glow = 67 + Frame(age, 2);
  } else {  // sinking
    body = 52 + (48 - age) / 2;
    glow = 60 + (48 - age) / 2;
  }
  const int x2 = x + row.width;
  const int y2 = y + row.height;
  Rect(x, y, x2, y2, Object(body), row.direction);
  Blend(kBlendAdd, 255);
  Rect(x, y, x2, y2, Object(glow), row.direction);
  BlendOff();
  SetClipRect(0, 0, kScreenWidth, kScreenHeight);
}

void DrawRow(const AttackObject& row) {
  const int k = row.kind;
  const int age = row.age;
  const int m = row.direction;
  const int x = TruncateToInt(row.x);
  const int y = TruncateToInt(row.y);
  const int x2 = x + row.width;
  const int y2 = y + row.height;
  const int cx = x + row.width / 2;
  const int cy = y + row.height / 2;

  if (k == 1 || k == 9 || k == 10) {
    Rect(x, y, x2, y2, sceneImages[kSwordPicture], m);
  } else if (k == 2 || k == 3) {
    Blend(kBlendAdd, 255);
    Rect(x, y, x2, y2, Object((k == 2 ? 0 : 11) + Frame(age, 2)), m);
  } else if (k == 4) {
    Blend(kBlendAdd, 255);
    Rect(x, y, x2, y2, Object(17 + Frame(age, 2)), m);
    Blend(kBlendAdd, 128);
    Rect(x, y, x + 300, y + 300, Object(19 + Frame(age, 2)), m);
  } else if (k == 8) {
    Blend(kBlendAdd, 255);
    Rect(x, y, x + 870, y + 480, Object(49 + Frame(age, 3)), m);
  } else if (k >= 11 && k <= 16) {
    // Fades in, and glows while it flies.
    Blend(kBlendAlpha, 10LL * age);
    Rect(x, y, x2, y2, Object(10 + k), m);
    if (row.velocityX != 0) {
      Blend(kBlendAdd, 255);
      const int glow = Object(33 + Frame(age, 2));
      const ImageSize s = SizeOf(glow);
      Card(cx, cy, s.w, s.h, 0, glow, m);
    }
  } else if (k == 17) {
    DrawPillar(row, x, y);
  } else if (k == 18) {
    Blend(kBlendAdd, 255 - 20LL * age);
    Scaled(x, y, 2, Object(80), m);
  } else if (k == 19) {
    Blend(kBlendAdd, 255);
    Scaled(x, y, 1.5, Object(81 + Frame(age, 2)), m);
  } else if (k == 20) {
    Blend(kBlendAdd, 255);
    Scaled(x, y, 2, Object(85 + Frame(age, 2)), m);
  } else if (k == 21) {
    Blend(kBlendAdd, 255);
    SetDrawBrightness(255, 200, 200);
    const int pic = FighterEffectSpriteHandle(row.owner, 51 + (age / 2) % 3);
    const ImageSize s = SizeOf(pic);
    const int bx = x + 180;
    const int by = y + 180;
    Rect(bx - s.w / 2, by - s.h / 2, bx + s.w / 2, by + s.h / 2, pic, m);
    SetDrawBrightness(255, 255, 255);
  } else if (k == 22) {
    Blend(kBlendAdd, 255);
    Scaled(x, y, 2, Object(25), m);
  } else if (k == 23) {
    Blend(kBlendAdd, 255);
    Scaled(x, y, 1, Object(100), m);
    const int glow = Object(33 + Frame(age, 2));
    const ImageSize s = SizeOf(glow);
    Card(cx, cy, s.w, s.h, 0, glow, m);
  } else if (k >= 24 && k <= 29) {
    Blend(kBlendAdd, 255);
    Scaled(x, y, 1, Object(77 + k), m);
  } else if (k == 30) {
    Blend(kBlendAdd, 255);
    Scaled(x, y, 1, Object(107 + Frame(age, 9)), m);
  } else if (k == 31) {
    Blend(kBlendAdd, 255);
    Scaled(x, y, 2, Object(116 + Frame(age, 3)), m);
    Blend(kBlendAdd, 128);
    const int flare = Object(119 + Frame(age, 9));
    const ImageSize s = SizeOf(flare);
    // Moving left the flare reaches only half its width past the far edge, as the game draws it.
    const int right = m == 0 ? cx + s.w : x + row.width + s.w / 2;
    Rect(cx - s.w, cy - s.h, right, cy + s.h, flare, m);
  }
  BlendOff();
}

// A card of the picture's own size beside the vanish point, on the side the row came from.
void FadingCard(const EffectEntry& e, int pic) {
  Blend(kBlendAlpha, 255 - 5LL * e.age);
  const ImageSize s = SizeOf(pic);
  const int cx = e.direction == 0 ? e.x - s.w / 2 : e.x + s.w / 2;
  Card(cx, e.y + s.h / 2, s.w, s.h, 0, pic, e.direction);
}

// Grows taller and narrower while it turns; nothing is left of it at age 15.
void SpinningCard(int cx, int cy, int age, int mirror) {
  Blend(kBlendAdd, 255);
  Card(cx, cy, 600 - 40 * age, 600 + 40 * age, (10 * age) % 360, Object(84), mirror);
}

void DrawVanish(const EffectEntry& e) {
  const int v = e.variant;
  const int age = e.age;
  const int m = e.direction;
  if (v >= 24 && v <= 29) {
    FadingCard(e, Object(77 + v));
  } else if (v >= 11 && v <= 16) {
    FadingCard(e, Object(10 + v));
  } else if (v == 1 || v == 9 || v == 10) {
    // The sword spins away.
    Card(e.x + 30, e.y + 30, 60, 60, (40 * age) % 360, sceneImages[kSwordPicture], m);
  } else if (v == 2 || v == 3) {
    Blend(kBlendAdd, 255);
    Card(e.x, e.y, 200, 200, 0, Object(2 + age / 4), m);
  } else if (v == 4) {
    const int left = e.x + (m == 0 ? -200 : -100);
    const int frame = Frame(battleFrameCount, 2);
    Blend(kBlendAdd, 255);
    Rect(left, e.y, left + 300, e.y + 300, Object(17 + frame), m);
    Blend(kBlendAdd, 128);
    Rect(left, e.y, left + 300, e.y + 300, Object(19 + frame), m);
  } else if (v == 19 || v == 20) {
    SpinningCard(e.x + (m == 0 ? -50 : 50), e.y + 300, age, m);
  } else if (v == 22) {
    Blend(kBlendAlpha, 255 - 5LL * age);
    const int pic = Object(25);
    const ImageSize s = SizeOf(pic);
    const int cx = m == 0 ? e.x + s.w / 2 : e.x - s.w / 2;
    Card(cx, e.y + s.h, 2 * s.w, 2 * s.h, 0, pic, m);
  } else if (v == 23) {
    Blend(kBlendAlpha, 255 - 5LL * age);
    const int pic = Object(100);
    const ImageSize s = SizeOf(pic);
    Card(e.x, e.y, s.w, s.h, 0, pic, m);
  }
  BlendOff();
}

void DrawImpact(const EffectEntry& e) {
  const int v = e.variant;
  const int m = e.direction;
  if (v >= 24 && v <= 29) {
    Blend(kBlendAdd, 250 - 10LL * e.age);
    Scaled(e.x, e.y, 1, Object(77 + v), m);
  } else if (v == 3) {
    Blend(kBlendAdd, 250 - 10LL * e.age);
    Scaled(e.x, e.y, 1, Object(11 + Frame(e.age, 2)), m);
  } else if (v == 19) {
    SpinningCard(e.x, e.y, e.age, m);
  }
  BlendOff();
}

}  // namespace

void DrawAttackObjects() {
  for (const AttackObject& row : attackObjects) {
    if (row.age > 0) DrawRow(row);
  }
  for (const EffectEntry& e : vanishEffects) {
    if (e.age > 0) DrawVanish(e);
  }
  for (const EffectEntry& e : impactEffects) {
    if (e.age > 0) DrawImpact(e);
  }
  BlendOff();
  SetDrawBrightness(255, 255, 255);
  SetClipRect(0, 0, kScreenWidth, kScreenHeight);
}
