// Stand-ins for parts of the battle that are not built yet. Each does nothing (or only holds its data)
// until its own file takes it over; the battle step already calls them at their places.
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/training.h"
#include "story/dialogue.h"

// Training settings and the training dummy and menu.
int32_t trainingMode = 0;
int32_t dummyMode = 0;
int32_t autoGuard = 0;
int32_t autoTechOff = 0;
int32_t infiniteGauge = 0;
int32_t trainingMenuCursor = 0;
int32_t trainingMenuHidden = 0;

void UpdateTrainingDummy(int) {}
void UpdateTrainingMenu() {}

// Effect pools: the data and the spawn rule; ageing and drawing come later.
EffectEntry effectPools[kEffectPoolCount][kEffectPoolSize] = {};
EffectEntry superFlash[2] = {};
EffectEntry knockdownDust[10] = {};
EffectEntry tolvarEffect[10] = {};
EffectEntry pellowEffect[10] = {};

int EffectPoolCapacity(int pool) {
  if (pool < 0 || pool >= kEffectPoolCount) return 0;
  if (pool == 20) return 2;  // one per player
  if (pool == 21) return 10;
  if (pool == 22) return 5;
  return kEffectPoolSize;
}

EffectEntry* FirstFreeEffect(EffectEntry* pool, int capacity) {
  for (int i = 0; i < capacity; ++i) {
    if (pool[i].age == 0) return &pool[i];
  }
  return nullptr;
}

EffectEntry* FirstFreeEffectInPool(int pool) {
  if (pool < 0 || pool >= kEffectPoolCount) return nullptr;
  return FirstFreeEffect(effectPools[pool], EffectPoolCapacity(pool));
}

void UpdateEffectPools() {}
void SpawnLandingShock(int, int) {}

// Drawing, throw overlays and the HUD.
AfterImageEntry afterImageTrail[kPlayerCount][kAfterImageEntries] = {};
ThrowOverlay throwOverlays[kPlayerCount] = {};

void UpdateHitCountDisplays() {}
void DrawBattle() {}

// Story dialogue.
void TickDialogue() {}
