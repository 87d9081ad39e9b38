/*
 * Checks the effect pools: how entries are taken, how long UpdateEffectPools keeps each one alive,
 * and what the pictures of a few entries look like on screen. An entry counts as free when its age
 * is 0, and each UpdateEffectPools call ages every pool and frees the entries that have outlived
 * their pool's life. Some pools do more on a given age: hit sparks leave trails, explosions flash
 * fighters and play a sound, and large sparks throw debris. The picture test then fills every
 * scene image with a solid tile and runs the three effect draws on one entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

// One pool under test: its entries, how many of them there are, and the last age an entry keeps
// before UpdateEffectPools frees it.
struct PoolCase {
  const char* name;
  EffectEntry* pool;
  int capacity;
  int life;  // last age kept
};

// Every pool with the life its ageing gives it (pool 4 rises twice per call: see its own test).
std::vector<PoolCase> PoolsWithLives() {
  // Indexed by pool number. The two pools skipped below age by other rules and have their own
  // tests.
  const int lives[kEffectPoolCount] = {17, 11, 14, 19, 0, 23, 28, 23, 67, 31, 15, 15,
                                       15, 15, 23, 29, 36, 0,  15, 35, 13, 10, 27};
  std::vector<PoolCase> cases;
  for (int pool = 0; pool < kEffectPoolCount; ++pool) {
    if (pool == kPoolAirRecoveryPuff || pool == kPoolFreezeBackground) continue;
    cases.push_back({"numbered", effectPools[pool], EffectPoolCapacity(pool), lives[pool]});
  }
  cases.push_back({"parrySparks", parrySparks, kSparkPoolSize, 16});
  cases.push_back({"guardSparks", guardSparks, kSparkPoolSize, 15});
  for (auto& pool : hitSparks) cases.push_back({"hitSparks", pool, kSparkPoolSize, 14});
  cases.push_back({"knockdownDust", knockdownDust, kKnockdownDustCount, 15});
  cases.push_back({"tolvarEffect", tolvarEffect, kTolvarEffectCount, 15});
  cases.push_back({"pellowEffect", pellowEffect, kPellowEffectCount, 10});
  return cases;
}

// Ages all pools until the entry is freed; the number of calls it survived.
int CallsAlive(const EffectEntry& e, int limit = 200) {
  // The entry is a reference, so the loop sees each call's ageing. The limit stops a pool that
  // never frees its entry, and the count then equals the limit.
  int calls = 0;
  while (e.age != 0 && calls < limit) {
    UpdateEffectPools();
    ++calls;
  }
  return calls;
}

}  // namespace

TEST(EffectPools, SpawnTakesTheFirstFreeEntryAndNothingWhenFull) {
  ResetBattleView();
  struct Case {
    int pool;
    int capacity;
  };
  // Pools 23 and -1 lie outside the numbered range, so they report no capacity and give no entry.
  const Case cases[] = {{0, 100}, {8, 100}, {20, 2}, {21, 10}, {22, 5}, {23, 0}, {-1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(EffectPoolCapacity(c.pool), c.capacity) << "pool " << c.pool;
    if (c.capacity == 0) {
      EXPECT_EQ(FirstFreeEffectInPool(c.pool), nullptr);
      continue;
    }
    for (int i = 0; i < c.capacity; ++i) {
      EffectEntry* e = FirstFreeEffectInPool(c.pool);
      ASSERT_EQ(e, &effectPools[c.pool][i]) << "pool " << c.pool << " fills from the lowest index";
      e->age = 1;
    }
    EXPECT_EQ(FirstFreeEffectInPool(c.pool), nullptr) << "pool " << c.pool << " is full at its capacity";
    // Frees the middle entry of a full pool; the next spawn must land there rather than fail.
    effectPools[c.pool][c.capacity / 2].age = 0;
    EXPECT_EQ(FirstFreeEffectInPool(c.pool), &effectPools[c.pool][c.capacity / 2]) << "a freed entry is reused";
  }
}

TEST(EffectPools, EachPoolKeepsAnEntryThroughItsLife) {
  for (const PoolCase& c : PoolsWithLives()) {
    ResetBattleView();
    // Uses the last entry so that ageing must reach the end of the pool. For pool 0 (life 17) the
    // age climbs 2..17 over 16 calls, and the 17th call pushes it past 17 and frees it.
    EffectEntry& e = c.pool[c.capacity - 1];
    e.age = 1;
    EXPECT_EQ(CallsAlive(e), c.life) << c.name << ": from age 1, freed when the age passes " << c.life;
  }
}

TEST(EffectPools, AirRecoveryPuffRisesTwicePerCall) {
  ResetBattleView();
  EffectEntry& e = effectPools[kPoolAirRecoveryPuff][0];
  e.age = 1;
  std::string ages;
  // The age climbs by two per call and, once it has passed 21, is reset to 0, so the loop ends on
  // that call.
  while (e.age != 0) {
    UpdateEffectPools();
    ages += std::to_string(e.age) + " ";
  }
  EXPECT_EQ(ages, "3 5 7 9 11 13 15 17 19 21 0 ") << "gone in the eleventh call";
}

TEST(EffectPools, FreezeBackgroundLivesWhileTheGlobalFreezeRuns) {
  ResetBattleView();
  EffectEntry& e = effectPools[kPoolFreezeBackground][0];
  e.age = 1;
  globalFreeze = 5;
  // While the freeze runs, the age rises by one per call with no cap: 1 + 300 = 301. The first
  // call after the freeze ends frees the entry.
  for (int i = 0; i < 300; ++i) UpdateEffectPools();
  EXPECT_EQ(e.age, 301) << "no life of its own";
  globalFreeze = 0;
  UpdateEffectPools();
  EXPECT_EQ(e.age, 0);
}

TEST(EffectPools, SuperFlashIsFreedOnceItHasNothingLeftToShow) {
  ResetBattleView();
  superFlash[1].age = 1;
  EXPECT_EQ(CallsAlive(superFlash[1]), 26) << "its burst ends at 26 and its ring has faded to 0 by then";
}

TEST(EffectPools, HitSparksLeaveTrailsInThePoolAgedBeforeThem) {
  ResetBattleView();
  // Entries are {x, y, age, ...}. A spark at age 1 is new and gets a trail. Trails are taken in
  // spark order: group 0 first, then group 6.
  hitSparks[0][0] = {100, 200, 1, 1, 1};
  hitSparks[6][3] = {300, 400, 1, 0, 7};
  hitSparks[2][0] = {500, 600, 5, 0, 3};  // not new: no trail
  UpdateEffectPools();
  const EffectEntry* trail = effectPools[kPoolHitSparkTrail];
  EXPECT_EQ(trail[0].age, 1) << "the new trail is drawn at age 1 in this frame";
  EXPECT_EQ(trail[0].x, 100);
  EXPECT_EQ(trail[0].y, 200);
  EXPECT_EQ(trail[1].x, 300);
  EXPECT_EQ(trail[2].age, 0);
  EXPECT_EQ(hitSparks[0][0].age, 2);

  // Fills every trail entry, so the new spark below finds no free trail.
  for (EffectEntry& t : effectPools[kPoolHitSparkTrail]) t.age = 1;
  hitSparks[1][0] = {7, 8, 1, 0, 2};
  UpdateEffectPools();
  EXPECT_EQ(hitSparks[1][0].age, 2) << "with the trail pool full the spark still ages";
}

TEST(EffectPools, ExplosionsFlashHitStunnedFightersAndPlayTheirSoundAtAgeTwo) {
  ResetBattleView();
  sceneSounds[29] = 1029;
  fighters[0].hitStun = 3;
  fighters[1].hitStun = 0;
  // Five explosions start at age 1 and reach age 2 in this call, each playing sound 29 once. The
  // one already at age 2 moves on to 3 and stays silent.
  for (int i = 0; i < 5; ++i) effectPools[kPoolExplosion][i].age = 1;
  effectPools[kPoolExplosion][5].age = 2;  // already past its age 2
  KitClearSoundLog();
  UpdateEffectPools();
  EXPECT_EQ(fighters[0].redFlash, 120);
  EXPECT_EQ(fighters[1].redFlash, 0);
  int plays = 0;
  for (const std::string& line : KitSoundLog()) plays += line == "play 1029 1 1";
  EXPECT_EQ(plays, 5) << "each of five explosions spawned together plays it once";
  KitClearSoundLog();
  UpdateEffectPools();
  EXPECT_TRUE(KitSoundLog().empty());
}

TEST(EffectPools, LargeSparkThrowsDebrisAtAgeTwelveWithDrawsInOrder) {
  ResetBattleView();
  cameraY = 480;
  EffectEntry& spark = effectPools[kPoolLargeHitSpark][0];
  // At age 11 with its fourth field set, the spark reaches age 12 in this call. That age is when
  // it throws debris, and the set field throws it to the left.
  spark = {640, 700, 11, 1, 0};
  debris[0][0].age = 4;  // group 0 is taken
  SeedRandom(12345);
  UpdateEffectPools();

  // Reseeding replays the same random draws in the same order: variant, vx, vy for each particle
  // in turn.
  SeedRandom(12345);
  for (int i = 0; i < kDebrisPerGroup; ++i) {
    const DebrisParticle& d = debris[1][i];
    const int variant = Random() % 4, vx = Random() % 20, vy = Random() % 20;
    EXPECT_EQ(d.variant, variant) << "particle " << i;
    EXPECT_EQ(d.vx, -vx) << "mirrored spark: thrown to the left";
    EXPECT_EQ(d.vy, vy - 1) << "moved in the same call";
    EXPECT_EQ(d.x, 640 - vx);
    EXPECT_EQ(d.y, 700 - vy);
    EXPECT_EQ(d.age, 2);
  }
  EXPECT_EQ(debris[2][0].age, 0) << "one group per spark";

  // Falling until below the view: y greater than cameraY + 500.
  DebrisParticle& d = debris[1][0];
  int calls = 0, lastY = d.y;
  while (d.age != 0 && calls < 1000) {
    lastY = d.y;
    UpdateEffectPools();
    ++calls;
  }
  EXPECT_LT(calls, 1000);
  // With cameraY 480 the bottom edge of the view is stage y 980.
  EXPECT_LE(lastY, 980);
  EXPECT_GT(d.y, 980) << "freed in the call that takes it below the view";

  // With every group taken nothing happens.
  for (auto& group : debris) group[0].age = 1;
  // Every group is busy and sits far above the view, so none is freed by falling. The second large
  // spark then has no group to write into.
  for (auto& group : debris) group[0].y = -100000;
  spark = {0, 0, 11, 0, 0};
  UpdateEffectPools();
  EXPECT_EQ(debris[5][3].age, 0) << "no group is overwritten";
}

TEST(EffectPools, CounterDisplaysCountToSixty) {
  ResetBattleView();
  counterDisplay[0] = 1;
  counterDisplay[1] = 0;
  for (int i = 0; i < 59; ++i) UpdateEffectPools();
  EXPECT_EQ(counterDisplay[0], 60);
  EXPECT_EQ(counterDisplay[1], 0);
  UpdateEffectPools();
  EXPECT_EQ(counterDisplay[0], 0);
}

TEST(EffectPools, LandingShockFillsPuffsAndRingsApart) {
  ResetBattleView();
  // Leaves only entries 96..99 of the puff pool free, so the puffs must stop after four while the
  // rings go on to a separate pool.
  for (int i = 0; i < kEffectPoolSize - 4; ++i) effectPools[kPoolShockPuff][i].age = 1;
  SpawnLandingShock(1000, 900);
  const EffectEntry* puffs = effectPools[kPoolShockPuff];
  const EffectEntry* rings = effectPools[kPoolShockRing];
  // Puffs: four free entries take the first row of three and the first of the second row.
  EXPECT_EQ(puffs[96].x, 808);
  EXPECT_EQ(puffs[98].x, 1064);
  EXPECT_EQ(puffs[99].x, 744);
  EXPECT_EQ(puffs[99].y, 772);
  // Ten rings in rows of three, four and three, 128 apart on both axes: around x 1000 the first
  // row sits at -202, -74 and +54 and starts at the spawn's y of 900. Puffs use different offsets,
  // e.g. 808 against the ring's 798.
  const int xs[10] = {798, 926, 1054, 734, 862, 990, 1118, 798, 926, 1054};
  const int ys[10] = {900, 900, 900, 772, 772, 772, 772, 644, 644, 644};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(rings[i].x, xs[i]) << "ring " << i;
    EXPECT_EQ(rings[i].y, ys[i]) << "ring " << i;
    EXPECT_EQ(rings[i].age, 1);
  }
  EXPECT_EQ(rings[10].age, 0);
}

// ---------------------------------------------------------------------------------------------------------
// Pictures.
// ---------------------------------------------------------------------------------------------------------

TEST(EffectPictures, WhatEachEntryShows) {
  struct Case {
    const char* what;
    void (*set)();
    int x, y;
    uint32_t expected;
  };
  // A 10 x 10 picture in every picture entry the pools use; each case puts one entry at (320, 240).
  const Case cases[] = {
      {"hit spark kind 1: the slash", [] { hitSparks[0][0] = {320, 240, 1, 0, 1}; }, 320, 240, 0x808080},
      {"hit spark kind 3: nothing of its own", [] { hitSparks[2][0] = {320, 240, 1, 0, 3}; }, 320, 240, 0},
      {"trail at age 23, at alpha 200", [] { effectPools[6][0] = {320, 240, 23, 0, 0}; }, 320, 240, 0x4E4E4E},
      {"trail at age 24: no tile", [] { effectPools[6][0] = {320, 240, 24, 0, 0}; }, 320, 240, 0},
      {"air puff at age 3: 100 wide", [] { effectPools[4][0] = {320, 240, 3, 0, 0}; }, 369, 240, 0x404040},
      {"air puff at age 3: not 102", [] { effectPools[4][0] = {320, 240, 3, 0, 0}; }, 371, 240, 0},
      {"debris of a fifth fragment picture: nothing", [] { debris[0][0] = {320, 240, 0, 0, 1, 0, 4}; }, 320, 240,
       0},
      {"debris shrinks: 10 - 30 / 3 is nothing", [] { debris[0][0] = {320, 240, 0, 0, 30, 0, 0}; }, 320, 240, 0},
      {"debris at age 3: 9 x 9", [] { debris[0][0] = {320, 240, 0, 0, 3, 0, 0}; }, 323, 240, 0x808080},
      {"spiral spark with a negative start angle", [] { effectPools[16][0] = {320, 240 - 700, 1, -370, 0}; },
       320, 240 - 700 + 700, 0x808080},
  };
  for (const Case& c : cases) {
    ResetBattleView();
    // Entries from 8 upward are 10 x 10 grey tiles. Trail picture 5 is 0x646464, so at alpha 200
    // it gives 100 * 200 / 255, about 78 = 0x4E. A 100-wide air puff centred at 320 covers
    // 270..370: lit at 369 and dark at 371.
    for (int entry = 8; entry < kSceneImageCount; ++entry) sceneImages[entry] = Solid(10, 10, 0x808080);
    sceneImages[kPicSparkTrail + 5] = Solid(10, 10, 0x646464);
    c.set();
    DrawRemainingEffects();
    DrawHitSparkTrails();
    DrawSuperFlashEffects();
    EXPECT_EQ(ScreenPixel(c.x, c.y) & 0xFFFFFF, c.expected) << c.what;
    EXPECT_TRUE(DrawingStateAtRest()) << c.what;
  }
}
