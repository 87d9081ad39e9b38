// The vanish effects rows leave where they ran out of hits and the impact effects of the falling kinds,
// aged once per battle frame. Kind 4's vanish turns into a burst of explosions; kind 22's is held while
// ostrel's follow-up move runs.
#include "common/camera.h"
#include "common/effects.h"
#include "combat/attack_objects.h"


namespace {

constexpr int kBurstAge = 3;        // kind 4: the vanish ends here and the explosions start
constexpr int kSwordDrift = 5;      // kinds 1, 9, 10: against the direction of travel
constexpr int kSwordRiseBase = 10;  // y += age / 2 - 10: rises, slows, then falls
constexpr float kViewHeight = 480;
constexpr int kBurstLastAge = 19;   // kinds 2, 3
constexpr int kFadeLastAge = 52;
constexpr int kSpinLastAge = 15;    // kinds 19, 20
constexpr int kImpactLastAge = 25;
constexpr int kFollowUpMove = 43;   // ostrel's move after a kind-22 hit

// clang-format off
// startAge  dx     dy
constexpr int kBurst[5][3] = {
  {  1,        0,     0 },
  {  3,      100,  -100 },
  {  6,     -100,   100 },
  {  9,      100,   100 },
  { 12,     -100,  -100 },
};
// clang-format on

bool BelowView(const EffectEntry& e) { return e.y > cameraY + kViewHeight; }

bool OstrelFollowUpRuns() {
  for (const FighterRecord& f : fighters) {
    if (f.characterId == kCharacterOstrel && f.moveNumber == kFollowUpMove) return true;
  }
  return false;
}

void SpawnBurst(const EffectEntry& e) {
  for (const auto& burst : kBurst) {
    EffectEntry* x = FirstFreeEffectInPool(kPoolExplosion);
    if (x == nullptr) continue;
    x->age = burst[0];
    x->x = e.x + burst[1];
    x->y = e.y + burst[2];
    x->direction = e.direction;
  }
}

// Whether the vanish effect is over after this frame's rise.
bool AgeVanish(EffectEntry& e) {
  const int v = e.variant;
  if (v == 4) {
    if (e.age != kBurstAge) return false;
    SpawnBurst(e);
    return true;
  }
  if (v == 1 || v == 9 || v == 10) {
    e.y += e.age / 2 - kSwordRiseBase;
    e.x += e.direction == 0 ? -kSwordDrift : kSwordDrift;
    return BelowView(e);
  }
  if (v == 2 || v == 3) return e.age > kBurstLastAge;
  if (v >= 11 && v <= 16) return BelowView(e) || e.age > kFadeLastAge;
  if (v == 19 || v == 20) return e.age > kSpinLastAge;
  if (v == 22) {
    if (OstrelFollowUpRuns()) e.age = 1;
    return BelowView(e) || e.age > kFadeLastAge;
  }
  if (v >= 23 && v <= 29) return BelowView(e) || e.age > kFadeLastAge;
  // Nothing is drawn for the other kinds: gone at once, so they never fill the pool.
  return true;
}

bool AgeImpact(EffectEntry& e) {
  const int v = e.variant;
  if (v == 3 || (v >= 24 && v <= 29)) return e.age > kImpactLastAge;
  if (v == 19) return e.age > kSpinLastAge;
  return true;  // no picture: gone at once
}

}  // namespace

void AgeAttackObjectEffects() {
  for (EffectEntry& e : vanishEffects) {
    if (e.age <= 0) continue;
    e.age += 1;
    if (AgeVanish(e)) e.age = 0;
  }
  for (EffectEntry& e : impactEffects) {
    if (e.age <= 0) continue;
    e.age += 1;
    if (AgeImpact(e)) e.age = 0;
  }
}

void ResetAttackObjectEffects() {
  for (EffectEntry& e : vanishEffects) e = {};
  for (EffectEntry& e : impactEffects) e = {};
}
