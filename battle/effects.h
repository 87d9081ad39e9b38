// The battle's short-lived visual effects: fixed pools of small records that fighter code and the combat
// rules spawn into, that UpdateEffectPools ages once per frame and that the drawing shows.
//
// Spawn rule: the first entry (lowest index) of the pool whose age is 0 is filled; a full pool takes
// nothing. A field a spawner does not write keeps the value of the entry's last use.
#pragma once

#include <cstdint>

struct EffectEntry {
  int32_t x;          // stage x
  int32_t y;          // stage y
  int32_t age;        // 0 free, 1 at the spawn, +1 per frame
  int32_t direction;  // mirror flag of the drawing (pool 16: a start angle in degrees)
  int32_t variant;    // pool-specific
};

constexpr int kEffectPoolCount = 23;
constexpr int kEffectPoolSize = 100;

// Numbered pools the battle step and player control spawn into.
constexpr int kPoolGuardCancelSpark = 0;
constexpr int kPoolAirRecoveryPuff = 4;
constexpr int kPoolExplosion = 8;
constexpr int kPoolDiveImpact = 11;
constexpr int kPoolSpiralSpark = 16;
constexpr int kPoolLandingDust = 18;
constexpr int kPoolJumpDust = 19;

// Pools the contact rules spawn into.
constexpr int kPoolLargeHitSpark = 3;
constexpr int kPoolHitEffect = 7;
constexpr int kPoolGuardCrushShards = 22;
constexpr int kSparkPoolSize = 50;
constexpr int kHitSparkKinds = 7;  // spark kinds 1-7

extern EffectEntry effectPools[kEffectPoolCount][kEffectPoolSize];
extern EffectEntry parrySparks[kSparkPoolSize];
extern EffectEntry guardSparks[kSparkPoolSize];
extern EffectEntry hitSparks[kHitSparkKinds][kSparkPoolSize];  // [spark kind - 1]
extern EffectEntry superFlash[2];
extern EffectEntry knockdownDust[10];
extern EffectEntry tolvarEffect[10];  // tolvar's shot flash
extern EffectEntry pellowEffect[10];  // pellow's air-dash effect

// The capacity a pool's spawners, ageing and drawing use (pools 20-22 use fewer than 100 entries); 0 for a
// number that is no pool.
int EffectPoolCapacity(int pool);
// The first free entry of a pool of `capacity` entries, or nullptr when all are taken. Writes nothing.
EffectEntry* FirstFreeEffect(EffectEntry* pool, int capacity);
// The same for a numbered pool.
EffectEntry* FirstFreeEffectInPool(int pool);

// Ages every pool once (also while the global freeze runs; never while paused).
void UpdateEffectPools();
// The hard-landing shock: puffs and rings around (x, y).
void SpawnLandingShock(int x, int y);
