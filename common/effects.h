// The battle's short-lived visual effects: fixed pools of small records that fighter code and the combat
// rules spawn into, that the battle step ages once per frame and that the battle drawing shows.
//
// Spawn rule: the first entry (lowest index) of the pool whose age is 0 is filled; a full pool takes
// nothing. A field a spawner does not write keeps the value of the entry's last use.
#pragma once

#include <cstdint>

struct EffectEntry {
  int32_t x;          // stage x (pool 17: screen x)
  int32_t y;          // stage y (pool 17: screen y)
  int32_t age;        // 0 free, 1 at the spawn, +1 per frame
  int32_t direction;  // mirror flag of the drawing (pool 16: a start angle in degrees)
  int32_t variant;    // pool-specific: spark kind, picture set or scroll speed
};

constexpr int kEffectPoolCount = 23;
constexpr int kEffectPoolSize = 100;

// The numbered pools.
constexpr int kPoolGuardCancelSpark = 0;
constexpr int kPoolMoveEffectA = 1;
constexpr int kPoolMoveEffectB = 2;
constexpr int kPoolLargeHitSpark = 3;
constexpr int kPoolAirRecoveryPuff = 4;
constexpr int kPoolMoveEffectC = 5;
constexpr int kPoolHitSparkTrail = 6;
constexpr int kPoolHitEffect = 7;
constexpr int kPoolExplosion = 8;
constexpr int kPoolMoveEffectD = 9;
constexpr int kPoolMoveEffectE = 10;
constexpr int kPoolDiveImpact = 11;
constexpr int kPoolMoveEffectF = 12;
constexpr int kPoolShockPuff = 13;
constexpr int kPoolShockRing = 14;
constexpr int kPoolMoveEffectG = 15;
constexpr int kPoolSpiralSpark = 16;
constexpr int kPoolFreezeBackground = 17;  // screen coordinates; variant = scroll speed
constexpr int kPoolLandingDust = 18;
constexpr int kPoolJumpDust = 19;
constexpr int kPoolOstrelLarge = 20;       // entry = player index
constexpr int kPoolGarvinSpear = 21;
constexpr int kPoolGuardCrushShards = 22;

// The named pools.
constexpr int kSparkPoolSize = 50;
constexpr int kHitSparkKinds = 7;  // spark kinds 1-7
constexpr int kSuperFlashCount = 2;
constexpr int kKnockdownDustCount = 10;
constexpr int kTolvarEffectCount = 10;
constexpr int kPellowEffectCount = 10;

extern EffectEntry effectPools[kEffectPoolCount][kEffectPoolSize];
extern EffectEntry parrySparks[kSparkPoolSize];
extern EffectEntry guardSparks[kSparkPoolSize];
extern EffectEntry hitSparks[kHitSparkKinds][kSparkPoolSize];  // [spark kind - 1]
extern EffectEntry superFlash[kSuperFlashCount];               // no life of their own; see UpdateEffectPools
extern EffectEntry knockdownDust[kKnockdownDustCount];
extern EffectEntry tolvarEffect[kTolvarEffectCount];           // variant 1 or 2: the picture set
extern EffectEntry pellowEffect[kPellowEffectCount];

// Falling fragments of a large hit spark, in groups of ten; a group is free when its first particle is.
// Not cleared when a battle starts: leftovers fall on until they leave the view.
struct DebrisParticle {
  int32_t x;
  int32_t y;
  int32_t vx;
  int32_t vy;  // upwards positive
  int32_t age;
  int32_t direction;
  int32_t variant;  // 0-3: which fragment picture
};
constexpr int kDebrisGroups = 20;
constexpr int kDebrisPerGroup = 10;
extern DebrisParticle debris[kDebrisGroups][kDebrisPerGroup];

// The capacity a pool's spawners, ageing and drawing use (pools 20-22 use fewer than 100 entries); 0 for a
// number that is no pool.
int EffectPoolCapacity(int pool);
// The last age at which an entry of the numbered pool is kept; 0 for pool 17 (kept while the global freeze
// runs) and for a number that is no pool.
int EffectPoolLife(int pool);
// The first free entry of a pool of `capacity` entries, or nullptr when all are taken. Writes nothing.
EffectEntry* FirstFreeEffect(EffectEntry* pool, int capacity);
// The same for a numbered pool.
EffectEntry* FirstFreeEffectInPool(int pool);

// Frees every entry of every pool (ages 0; the other fields keep their values). Debris is left alone.
void FreeAllEffects();

// Spawns one effect by the spawn rule (the first free entry of the pool's first `capacity` entries) at age
// 1 with its position and direction; returns it so the caller can set the pool's own fields, or nullptr
// when the pool is full.
EffectEntry* SpawnEffect(EffectEntry* pool, int capacity, int x, int y, int direction);
// The same into numbered effect pool 0-22 with its own capacity.
EffectEntry* SpawnPoolEffect(int pool, int x, int y, int direction);

// The hard-landing shock: puffs and rings around (x, y), as many as the two pools take.
void SpawnLandingShock(int x, int y);
