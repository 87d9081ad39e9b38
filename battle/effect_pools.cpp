// The effect pools' ageing with its follow-ups and the hard-landing shock. The pictures are drawn by
// effect_drawing.cpp.
#include <iterator>

#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"

namespace {

constexpr int kSoundExplosion = 29;
constexpr int kExplosionRedFlash = 120;
constexpr int kDebrisStartAge = 12;    // the large spark's age that throws its fragments
constexpr int kDebrisBelowView = 500;  // from cameraY
constexpr int kAirPuffSecondLife = 25;  // never reached: the first pass frees at 20
constexpr int kHitSparkLife = 14;
constexpr int kParrySparkLife = 16;
constexpr int kGuardSparkLife = 15;
constexpr int kKnockdownDustLife = 15;
constexpr int kTolvarEffectLife = 15;
constexpr int kPellowEffectLife = 10;
constexpr int kCounterDisplayEnd = 60;
// A super flash shows nothing after this age (its burst tiles end, its ring has faded to 0); it is freed
// then even when no super freeze ends to free it.
constexpr int kSuperFlashLastShown = 26;


// One step of an entry's life: +1, then free above the life. True while the entry lives on.
bool AgeEntry(EffectEntry& e, int life) {
  e.age += 1;
  if (e.age > life) {
    e.age = 0;
    return false;
  }
  return true;
}

void AgeEntries(EffectEntry* pool, int count, int life) {
  for (int i = 0; i < count; ++i) {
    if (pool[i].age > 0) AgeEntry(pool[i], life);
  }
}

void AgeFreezeBackground() {
  for (EffectEntry& e : effectPools[kPoolFreezeBackground]) {
    if (e.age <= 0) continue;
    e.age += 1;
    if (globalFreeze == 0) e.age = 0;
  }
}

// Each explosion, at its age 2, flashes every hit-stunned fighter and plays its sound once.
void AgeExplosions() {
  for (EffectEntry& e : effectPools[kPoolExplosion]) {
    if (e.age <= 0 || !AgeEntry(e, EffectPoolLife(kPoolExplosion))) continue;
    if (e.age != 2) continue;
    for (FighterRecord& f : fighters) {
      if (f.hitStun > 0) f.redFlash = kExplosionRedFlash;
    }
    PlaySoundHandle(sceneSounds[kSoundExplosion], kPlayBackground, 1);
  }
}

// The first free group gets all ten fragments at the spark; three draws per fragment, in order.
void StartDebrisGroup(const EffectEntry& spark) {
  for (auto& group : debris) {
    if (group[0].age != 0) continue;
    for (DebrisParticle& d : group) {
      d.x = spark.x;
      d.y = spark.y;
      d.age = 1;
      d.direction = spark.direction;
      d.variant = Random() % 4;
      d.vx = Random() % 20;
      d.vy = Random() % 20;
      if (spark.direction != 0) d.vx = -d.vx;
    }
    return;
  }
}

void AgeLargeHitSparks() {
  for (EffectEntry& e : effectPools[kPoolLargeHitSpark]) {
    if (e.age <= 0 || !AgeEntry(e, EffectPoolLife(kPoolLargeHitSpark))) continue;
    if (e.age == kDebrisStartAge) StartDebrisGroup(e);
  }
}

void AgeDebris() {
  for (auto& group : debris) {
    for (DebrisParticle& d : group) {
      if (d.age <= 0) continue;
      d.age += 1;
      d.x += d.vx;
      d.y -= d.vy;
      d.vy -= 1;
      if (static_cast<float>(d.y) > cameraY + kDebrisBelowView) d.age = 0;
    }
  }
}

// Pool 4 rises twice per call; the second pass's limit is never reached.
void AgeAirPuffsAgain() { AgeEntries(effectPools[kPoolAirRecoveryPuff], kEffectPoolSize, kAirPuffSecondLife); }

void AgeCounterDisplays() {
  for (int32_t& t : counterDisplay) {
    if (t <= 0) continue;
    t += 1;
    if (t > kCounterDisplayEnd) t = 0;
  }
}

// A new hit spark leaves its trail first (pool 6 has already aged this call, so the trail shows at age 1).
void AgeHitSparks() {
  for (auto& pool : hitSparks) {
    for (EffectEntry& e : pool) {
      if (e.age <= 0) continue;
      if (e.age == 1) {
        if (EffectEntry* trail = FirstFreeEffectInPool(kPoolHitSparkTrail)) {
          trail->age = 1;
          trail->x = e.x;
          trail->y = e.y;
        }
      }
      AgeEntry(e, kHitSparkLife);
    }
  }
}

void AgeNumberedPool(int pool) {
  switch (pool) {
    case kPoolFreezeBackground: AgeFreezeBackground(); break;
    case kPoolExplosion: AgeExplosions(); break;
    case kPoolLargeHitSpark: AgeLargeHitSparks(); break;
    default: AgeEntries(effectPools[pool], EffectPoolCapacity(pool), EffectPoolLife(pool)); break;
  }
}

}  // namespace

void UpdateEffectPools() {
  for (int pool = kPoolGuardCrushShards; pool >= kPoolLargeHitSpark; --pool) AgeNumberedPool(pool);
  AgeDebris();
  AgeNumberedPool(kPoolMoveEffectA);
  AgeNumberedPool(kPoolMoveEffectB);
  AgeCounterDisplays();
  AgeAirPuffsAgain();
  AgeNumberedPool(kPoolGuardCancelSpark);
  AgeEntries(pellowEffect, kPellowEffectCount, kPellowEffectLife);
  AgeEntries(tolvarEffect, kTolvarEffectCount, kTolvarEffectLife);
  AgeEntries(superFlash, kSuperFlashCount, kSuperFlashLastShown);
  AgeEntries(knockdownDust, kKnockdownDustCount, kKnockdownDustLife);
  AgeHitSparks();
  AgeEntries(guardSparks, kSparkPoolSize, kGuardSparkLife);
  AgeEntries(parrySparks, kSparkPoolSize, kParrySparkLife);
}
