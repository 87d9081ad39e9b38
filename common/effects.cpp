// The effect pools' storage, their capacities and lives, and the spawn rule.
#include "common/effects.h"

#include <cstddef>

EffectEntry effectPools[kEffectPoolCount][kEffectPoolSize] = {};
EffectEntry parrySparks[kSparkPoolSize] = {};
EffectEntry guardSparks[kSparkPoolSize] = {};
EffectEntry hitSparks[kHitSparkKinds][kSparkPoolSize] = {};
EffectEntry superFlash[kSuperFlashCount] = {};
EffectEntry knockdownDust[kKnockdownDustCount] = {};
EffectEntry tolvarEffect[kTolvarEffectCount] = {};
EffectEntry pellowEffect[kPellowEffectCount] = {};
DebrisParticle debris[kDebrisGroups][kDebrisPerGroup] = {};

namespace {

// The table value for a pool with no age limit; EffectPoolLife returns it as 0, the same as for an
// invalid number.
constexpr int kNoLife = 0;

// clang-format off
// life by pool number: the last age at which an entry is kept
constexpr int kPoolLives[kEffectPoolCount] = {
  17, 11, 14, 19, 20, 23, 28, 23, 67, 31,      // 0-9
  15, 15, 15, 15, 23, 29, 36, kNoLife, 15, 35,  // 10-19 (17 lives while the global freeze runs)
  13, 10, 27,                                  // 20-22
};
// clang-format on

template <typename Entry, size_t N>
void FreeEntries(Entry (&pool)[N]) {
  // The template takes any fixed-size array whose element has an age field, so one helper serves
  // EffectEntry pools of every size.
  for (Entry& e : pool) e.age = 0;
}

}  // namespace

int EffectPoolCapacity(int pool) {
  if (pool < 0 || pool >= kEffectPoolCount) return 0;
  // Pools 20-22 scan only their first 2, 10 or 5 entries; the rest of their 100-entry rows is
  // never handed out by FirstFreeEffectInPool or SpawnPoolEffect.
  if (pool == kPoolOstrelLarge) return 2;  // one per player
  if (pool == kPoolGarvinSpear) return 10;
  if (pool == kPoolGuardCrushShards) return 5;
  return kEffectPoolSize;
}

int EffectPoolLife(int pool) {
  if (pool < 0 || pool >= kEffectPoolCount) return 0;
  return kPoolLives[pool];
}

EffectEntry* FirstFreeEffect(EffectEntry* pool, int capacity) {
  for (int i = 0; i < capacity; ++i) {
    // Lowest index first: with entries 0 and 2 taken and 1 free, entry 1 is returned, so a freed
    // early slot is reused before any later one.
    if (pool[i].age == 0) return &pool[i];
  }
  return nullptr;
}

EffectEntry* FirstFreeEffectInPool(int pool) {
  if (pool < 0 || pool >= kEffectPoolCount) return nullptr;
  return FirstFreeEffect(effectPools[pool], EffectPoolCapacity(pool));
}

void FreeAllEffects() {
  for (auto& pool : effectPools) FreeEntries(pool);
  FreeEntries(parrySparks);
  FreeEntries(guardSparks);
  for (auto& pool : hitSparks) FreeEntries(pool);
  FreeEntries(superFlash);
  FreeEntries(knockdownDust);
  FreeEntries(tolvarEffect);
  FreeEntries(pellowEffect);
}

EffectEntry* SpawnEffect(EffectEntry* pool, int capacity, int x, int y, int direction) {
  EffectEntry* e = FirstFreeEffect(pool, capacity);
  // A full pool writes nothing, and the spawn is lost.
  if (!e) return nullptr;
  e->x = x;
  e->y = y;
  e->direction = direction;
  e->age = 1;
  return e;
}

EffectEntry* SpawnPoolEffect(int pool, int x, int y, int direction) {
  const int capacity = EffectPoolCapacity(pool);
  // Capacity 0 stands for a number outside 0-22, so this check keeps effectPools from being
  // indexed out of range.
  if (capacity == 0) return nullptr;
  return SpawnEffect(effectPools[pool], capacity, x, y, direction);
}

namespace {

// Works like SpawnPoolEffect with direction 0 but returns nothing, so a full pool drops this shock
// without any sign.
void SpawnShock(int pool, int x, int y) {
  EffectEntry* e = FirstFreeEffectInPool(pool);
  if (e == nullptr) return;
  e->x = x;
  e->y = y;
  e->age = 1;
  e->direction = 0;
}

}  // namespace

void SpawnLandingShock(int x, int y) {
  // Three, four and three in rows 128 apart; the rings sit 10 pixels left of the puffs.
  const int pools[2] = {kPoolShockPuff, kPoolShockRing};
  const int shifts[2] = {0, -10};
  for (int k = 0; k < 2; ++k) {
    const int pool = pools[k];
    const int sx = x + shifts[k];
    // For x = 640 the puffs go to 448, 576 and 704 at y, to 384 through 768 at y - 128, and to 448
    // through 704 at y - 256: ten per pool.
    for (int i = 0; i < 3; ++i) SpawnShock(pool, sx - 192 + 128 * i, y);
    for (int i = 0; i < 4; ++i) SpawnShock(pool, sx - 256 + 128 * i, y - 128);
    for (int i = 0; i < 3; ++i) SpawnShock(pool, sx - 192 + 128 * i, y - 256);
  }
}
