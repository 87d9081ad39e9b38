// The effect pools' pictures, at the places of the battle frame that DrawBattle calls them from.
//
// Unless a pool says otherwise an entry is a card centred on (x, y), both angles 0, mirrored when its
// direction is 1, sized from the picture's own size. Each pool sets its blend for an entry and puts it back
// to none after it; a tile number past the end of its sheet shows nothing.
#include <cmath>
#include <cstdint>

#include "battle/draw.h"
#include "battle/effects.h"
#include "common/battle_images.h"
#include "common/numeric.h"
#include "kit/kit.h"
#include "shell/settings.h"
#include "shell/stage_draw.h"

namespace {

// Direction 1 draws the entry mirrored; 0 and every other value draw it as the picture is.
int Mirror(const EffectEntry& e) { return e.direction == 1 ? 1 : 0; }

// Degrees reduced into the tables' 0..359, whatever the sign.
int WholeDegrees(int64_t a) {
  const int64_t r = a % 360;
  // C++ keeps the dividend's sign in %, so -30 gives -30 and the added 360 makes it 330; 730 gives
  // 10.
  return static_cast<int>(r < 0 ? r + 360 : r);
}

void Additive(int strength) { SetBlendMode(kBlendAdd, strength); }
void NoBlend() { SetBlendMode(kBlendNone, 0); }

// A card of `scale` times the picture's size (1, 2 or 3), centred on the entry.
void DrawScaledCard(const EffectEntry& e, int pic, int scale) {
  // The size is read from the tile on each call, so a sheet whose tiles differ in size gives a
  // card that changes size as the entry ages.
  const ImageSize s = SizeOf(pic);
  DrawStageCardYaw(e.x, e.y, scale * s.w, scale * s.h, 0, 0, pic, 1, Mirror(e));
}

// The picture's own size is ignored: every card is side by side pixels, whatever the tile.
void DrawSquareCard(const EffectEntry& e, int pic, int side) {
  DrawStageCardYaw(e.x, e.y, side, side, 0, 0, pic, 1, Mirror(e));
}

template <typename Draw>
void ForLive(EffectEntry* pool, int count, Draw draw) {
  // Only entries with a positive age are passed to draw, in index order, so a later entry is drawn
  // over an earlier one.
  for (int i = 0; i < count; ++i) {
    if (pool[i].age > 0) draw(pool[i]);
  }
}

// A numbered pool whose entries are one tile of a sheet per age step, at `scale` times its size.
void DrawTiledPool(int pool, int blend, int first, int count, int agePerTile, int scale) {
  ForLive(effectPools[pool], EffectPoolCapacity(pool), [&](const EffectEntry& e) {
    // The tile is age / agePerTile, so with 4, ages 1 to 3 show tile 0 and ages 4 to 7 show tile
    // 1. A blend of 0 neither sets additive nor resets it, so the pool draws under whatever blend
    // is then set.
    if (blend > 0) Additive(blend);
    DrawScaledCard(e, SceneTile(first, count, e.age / agePerTile), scale);
    if (blend > 0) NoBlend();
  });
}

// ---------------------------------------------------------------------------------------------------------
// Pools with pictures of their own shape.
// ---------------------------------------------------------------------------------------------------------

void DrawSuperFlash(const EffectEntry& e) {
  const int mirror = Mirror(e);
  Additive(200);
  SetDrawBrightness(120, 120, 255);
  // Ages 4 to 26 step through all eight tiles: age 4 gives 4 / 3 - 1 = 0 and age 26 gives 8 - 1 =
  // 7.
  if (e.age >= 4 && e.age <= 26) {
    DrawStageCardPitchSteady(e.x, e.y, 600, 600, 0, 0, SceneTile(kPicSuperBurst, 8, e.age / 3 - 1), 1, mirror);
  }
  SetDrawBrightness(255, 255, 255);
  // The ring grows 16 pixels a frame from 100 while its strength falls by 10: at age 10 it is 260
  // pixels at 155.
  Additive(255 - 10 * e.age);
  const int side = 16 * e.age + 100;
  const int turn = WholeDegrees(20 * int64_t{e.age});
  // The same ring goes on a pitched and a yawed card, both with the turn of 20 degrees per age.
  DrawStageCardPitchSteady(e.x, e.y, side, side, turn, 0, ScenePicture(kPicSuperRing), 1, mirror);
  DrawStageCardYawSteady(e.x, e.y, side, side, turn, 0, ScenePicture(kPicSuperRing), 1, mirror);
  // With the caller's age > 1 check, the glow shows for ages 2 to 9 only.
  if (e.age < 10) DrawStageCardYawSteady(e.x, e.y, 640, 640, 0, 0, ScenePicture(kPicSuperGlow), 1, mirror);
  NoBlend();
}

// Orbits inward: the radius shrinks by 20 and the angle turns by 10 degrees per frame from its start.
void DrawSpiralSpark(const EffectEntry& e) {
  const int pic = ScenePicture(kPicSpiral);
  const ImageSize s = SizeOf(pic);
  // The radius is 720 at age 0 and 0 at age 36; past that it goes negative and the spark crosses
  // to the other side of the centre. The direction field is the starting angle here: at age 9 the
  // index is 90 plus it, and r is 540.
  const double r = 720 - 20 * static_cast<double>(e.age);
  const int a = WholeDegrees(10 * int64_t{e.age} + e.direction);
  const int x = TruncateToInt(e.x + r * sinTable[a]);
  const int y = TruncateToInt(e.y + r * cosTable[a]);
  Additive(255);
  DrawStageCardYaw(x, y, TruncateToInt(1.5 * s.w), TruncateToInt(1.5 * s.h), 0, 0, pic, 1, 0);
  NoBlend();
}

// Five bursts of the same sheet, each starting 5 frames after the one before, around the centre.
void DrawExplosion(const EffectEntry& e) {
  constexpr int kOffsets[5][2] = {{0, 0}, {50, 50}, {-50, -50}, {-50, 50}, {50, -50}};
  Additive(255);
  for (int k = 0; k < 5; ++k) {
    // Burst k lives from age 5k to 5k + 46, sixteen tiles of three ages each; burst 2 at age 25
    // shows tile (25 - 10) / 3 = 5.
    const int start = 5 * k;
    if (e.age < start || e.age > start + 46) continue;
    const int pic = SceneTile(kPicBurst, 16, (e.age - start) / 3);
    const ImageSize s = SizeOf(pic);
    DrawStageCardYaw(e.x + kOffsets[k][0], e.y + kOffsets[k][1], 2 * s.w, 2 * s.h, 0, 0, pic, 1, Mirror(e));
  }
  NoBlend();
}

// 1.5 times v, truncated toward zero: 101 gives 151.
int ScaledHalf(int v) { return TruncateToInt(1.5 * v); }

void DrawLargeHitSpark(const EffectEntry& e) {
  // clang-format off
  // picture by age 0-19
  constexpr int kPictureByAge[20] = { 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6, 6 };
  // clang-format on
  const int mirror = Mirror(e);
  Additive(255);
  // The table steps through tiles 0 to 6 over ages 0 to 19, and a copy 10 pixels right, 10 pixels
  // down and 10 pixels larger thickens the spark.
  if (e.age < 20) {
    const int pic = SceneTile(kPicLargeSpark, 18, kPictureByAge[e.age]);
    const ImageSize s = SizeOf(pic);
    const int w = ScaledHalf(s.w), h = ScaledHalf(s.h);
    DrawStageCardYaw(e.x, e.y, w, h, 0, 0, pic, 1, mirror);
    DrawStageCardYaw(e.x + 10, e.y + 10, w + 10, h + 10, 0, 0, pic, 1, mirror);
  }
  if (e.age < 12) {
    // Ages 0 to 11 add tiles 10 to 13 over it, age 9 giving 10 + 9 / 3 = 13; the second draw
    // differs only in its sixth argument of 30.
    const int pic = SceneTile(kPicLargeSpark, 18, 10 + e.age / 3);
    const ImageSize s = SizeOf(pic);
    const int w = ScaledHalf(s.w), h = ScaledHalf(s.h);
    DrawStageCardYaw(e.x, e.y, w, h, 0, 0, pic, 1, mirror);
    DrawStageCardYaw(e.x, e.y, w, h, 0, 30, pic, 1, mirror);
  }
  NoBlend();
}

// Kinds 1 and 2 are the two slashes, stretching along and across; the other kinds have only their trail.
void DrawHitSpark(const EffectEntry& e) {
  // Along grows 50 a frame from 300 and across shrinks 60 a frame from 900: at age 14, the last
  // before the pool frees it, the card is 1000 by 60.
  const int along = 50 * e.age + 300, across = 900 - 60 * e.age;
  Additive(255);
  if (e.variant == 1) DrawStageCardYaw(e.x, e.y, along, across, 0, 20, ScenePicture(kPicSlash), 1, Mirror(e));
  if (e.variant == 2) DrawStageCardYaw(e.x, e.y, across, along, 0, 20, ScenePicture(kPicSlash2), 1, Mirror(e));
  NoBlend();
}

void DrawDebris(const DebrisParticle& d) {
  if (d.variant < 0 || d.variant > 3) return;  // only four fragment pictures
  const int pic = SceneTile(kPicLargeSpark, 18, 14 + d.variant);
  const ImageSize s = SizeOf(pic);
  const int w = s.w - d.age / 3, h = s.h - d.age / 3;  // the fragment shrinks
  // A 48-pixel tile is gone at age 144; from then on nothing is drawn, though the particle lives
  // on until it falls below the view.
  if (w <= 0 || h <= 0) return;
  Additive(255);
  DrawStageCardYaw(d.x, d.y, w, h, 0, 0, pic, 1, d.direction == 1 ? 1 : 0);
  NoBlend();
}

void DrawArrowEffect(const EffectEntry& e) {
  // Only kinds 1 and 2 have sheets; any other kind leaves pic at -1 and draws nothing.
  int pic = -1;
  // Four tiles of four ages each cover ages 1 to 15, the life this pool is aged to.
  if (e.variant == 1) pic = ObjectTile(kObjArrowEffect, 4, e.age / 4);
  if (e.variant == 2) pic = ObjectTile(kObjArrowEffect2, 4, e.age / 4);
  if (pic < 0) return;
  Additive(128);
  // The two points are corners: a 288 by 320 rectangle with its top-left at the entry, not centred
  // on it.
  DrawStageImageAlt(e.x, e.y, e.x + 288, e.y + 320, pic, 1, Mirror(e));
  NoBlend();
}

void DrawChainEffect(const EffectEntry& e) {
  constexpr int kTileByAge[11] = {0, 0, 1, 1, 2, 2, 2, 3, 3, 3, 3};
  // The table covers ages 0 to 10, the life this pool is aged to, and the check keeps the index
  // inside it.
  if (e.age > 10) return;
  Additive(128);
  DrawStageImageAlt(e.x, e.y, e.x + 160, e.y + 160, SceneTile(kPicChainEffect, 8, kTileByAge[e.age]), 1, Mirror(e));
  NoBlend();
}

}  // namespace

void DrawFreezeBackgroundEffects() {
  const int pic = ScenePicture(kPicFreezeBackground);
  const ImageSize s = SizeOf(pic);
  ForLive(effectPools[kPoolFreezeBackground], kEffectPoolSize, [&](const EffectEntry& e) {
    // The position is computed in 64 bits and skipped beyond half the int range, so x + s.w stays
    // inside int for any picture narrower than that half.
    const int64_t x = e.x + int64_t{e.age} * e.variant;  // scrolls `variant` pixels per frame
    if (x < INT32_MIN / 2 || x > INT32_MAX / 2) return;
    Additive(255);
    // Drawn by corners with the screen-image call, as the full-screen overlays are.
    DrawScreenImage(static_cast<int>(x), e.y, static_cast<int>(x) + s.w, e.y + s.h, pic, 1, 0);
    NoBlend();
  });
}

void DrawKnockdownEffects() {
  ForLive(knockdownDust, kKnockdownDustCount, [](const EffectEntry& e) {
    const int pic = SceneTile(kPicKnockdownDust, 4, e.age / 4);
    const ImageSize s = SizeOf(pic);
    Additive(128);
    DrawStageCardYawSteady(e.x, e.y, 2 * s.w, 2 * s.h, 0, 0, pic, 1, Mirror(e));
    NoBlend();
  });
  ForLive(effectPools[kPoolOstrelLarge], EffectPoolCapacity(kPoolOstrelLarge), [](const EffectEntry& e) {
    Additive(255);
    // A 600-pixel square, never mirrored, with seven tiles of two ages each.
    DrawStageCardPitch(e.x, e.y, 600, 600, 0, 0, SceneTile(kPicOstrelLarge, 7, e.age / 2), 1, 0);
    NoBlend();
  });
}

void DrawHitSparkTrails() {
  // The blend is set once for the whole pool and reset after it, so every trail draws at alpha
  // 200.
  SetBlendMode(kBlendAlpha, 200);
  ForLive(effectPools[kPoolHitSparkTrail], kEffectPoolSize, [](const EffectEntry& e) {
    DrawSquareCard(e, SceneTile(kPicSparkTrail, 6, e.age / 4), 384);
  });
  NoBlend();
}

void DrawSuperFlashEffects() {
  for (const EffectEntry& e : superFlash) {
    // Ages 0 and 1 are both skipped, so a new flash first shows at age 2.
    if (e.age > 1) DrawSuperFlash(e);
  }
  ForLive(effectPools[kPoolSpiralSpark], kEffectPoolSize, DrawSpiralSpark);
  DrawTiledPool(kPoolMoveEffectG, 128, kPicFlare, 10, 3, 2);
}

void DrawRemainingEffects() {
  // The pools draw in this order, so each one lands over those before it.
  ForLive(tolvarEffect, kTolvarEffectCount, DrawArrowEffect);
  ForLive(effectPools[kPoolAirRecoveryPuff], kEffectPoolSize, [](const EffectEntry& e) {
    // The puff grows 30 pixels a frame: 40 at age 1 and 310 at age 10.
    const int side = 30 * e.age + 10;
    Additive(128);
    DrawStageCardPitch(e.x, e.y, side, side, 0, 0, ScenePicture(kPicPuff), 1, 0);
    NoBlend();
  });
  ForLive(pellowEffect, kPellowEffectCount, DrawChainEffect);
  DrawTiledPool(kPoolMoveEffectA, 255, kPicSmoke, 17, 2, 2);
  ForLive(effectPools[kPoolMoveEffectB], kEffectPoolSize, [](const EffectEntry& e) {
    Additive(255);
    // Starting at tile 12 of the smoke sheet, this pool shows only the sheet's last five tiles.
    DrawScaledCard(e, SceneTile(kPicSmoke, 17, 12 + e.age / 3), 2);
    NoBlend();
  });
  ForLive(effectPools[kPoolMoveEffectC], kEffectPoolSize, [](const EffectEntry& e) {
    Additive(128);
    DrawScaledCard(e, ObjectTile(kObjSmokeRing, 6, e.age / 4), 2);
    NoBlend();
  });
  DrawTiledPool(kPoolDiveImpact, 255, kPicDiveImpact, 4, 4, 2);
  ForLive(effectPools[kPoolMoveEffectF], kEffectPoolSize, [](const EffectEntry& e) {
    const int pic = SceneTile(kPicQuake, 4, e.age / 4);
    Additive(255);
    // The same tile is drawn twice at three times its size on the same spot, so its additive
    // colour is laid on twice.
    DrawScaledCard(e, pic, 3);
    DrawScaledCard(e, pic, 3);
    NoBlend();
  });
  DrawTiledPool(kPoolJumpDust, 0, kPicJumpDust, 9, 4, 2);
  DrawTiledPool(kPoolLandingDust, 0, kPicShock, 4, 4, 1);
  // The shock sheet serves three pools: landing at its own size, puff and ring at three times,
  // with the ring changing tile every six ages.
  DrawTiledPool(kPoolShockPuff, 0, kPicShock, 4, 4, 3);
  DrawTiledPool(kPoolShockRing, 0, kPicShock, 4, 6, 3);
  DrawTiledPool(kPoolHitEffect, 255, kPicBurst, 16, 3, 2);
  ForLive(effectPools[kPoolExplosion], kEffectPoolSize, DrawExplosion);
  DrawTiledPool(kPoolMoveEffectD, 0, kPicDust, 8, 4, 2);
  DrawTiledPool(kPoolMoveEffectE, 0, kPicDust, 8, 2, 2);
  for (const auto& group : debris) {
    for (const DebrisParticle& d : group) {
      if (d.age > 0) DrawDebris(d);
    }
  }
  ForLive(effectPools[kPoolLargeHitSpark], kEffectPoolSize, DrawLargeHitSpark);
  // Entry by entry, and for each entry index through the seven kinds.
  for (int i = 0; i < kSparkPoolSize; ++i) {
    for (const auto& pool : hitSparks) {
      if (pool[i].age > 0) DrawHitSpark(pool[i]);
    }
  }
  ForLive(effectPools[kPoolGuardCrushShards], EffectPoolCapacity(kPoolGuardCrushShards),
          [](const EffectEntry& e) {
            Additive(255);
            DrawSquareCard(e, SceneTile(kPicGuardCrush, 7, e.age / 4), 400);
            NoBlend();
          });
  ForLive(effectPools[kPoolGarvinSpear], EffectPoolCapacity(kPoolGarvinSpear), [](const EffectEntry& e) {
    // The spear grows 50 pixels a frame as its strength drops by 10: at age 5 it is a 250-pixel
    // card at 205.
    Additive(255 - 10 * e.age);
    DrawSquareCard(e, ScenePicture(kPicSpear), 50 * e.age);
    NoBlend();
  });
  ForLive(effectPools[kPoolGuardCancelSpark], kEffectPoolSize, [](const EffectEntry& e) {
    Additive(255);
    // The % 9 loops the nine tiles every 18 ages instead of running past the sheet.
    DrawSquareCard(e, SceneTile(kPicGuardCancel, 9, (e.age / 2) % 9), 400);
    NoBlend();
  });
  ForLive(guardSparks, kSparkPoolSize, [](const EffectEntry& e) {
    Additive(225);
    // The card is offset by half its 160 by 216 size, and its mirror is the reverse of Mirror:
    // direction 1 draws unmirrored. Tile (age - 1) / 3 gives tiles 0 to 4 over ages 1 to 15, the
    // guard spark's life.
    DrawStageCardYaw(e.x + 80, e.y + 108, 160, 216, 0, 0, SceneTile(kPicGuardSpark, 5, (e.age - 1) / 3), 1,
                     e.direction != 1 ? 1 : 0);
    NoBlend();
  });
  ForLive(parrySparks, kSparkPoolSize, [](const EffectEntry& e) {
    Additive(255 - 10 * e.age);
    // Tile (age - 1) / 4 covers the four tiles over ages 1 to 16, by which age the strength has
    // fallen to 95.
    DrawSquareCard(e, SceneTile(kPicParrySpark, 4, (e.age - 1) / 4), 200);
    NoBlend();
  });
}
