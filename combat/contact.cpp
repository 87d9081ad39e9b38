#include "combat/contact.h"

#include <climits>
#include <cmath>


EffectEntry* SpawnEffect(EffectEntry* pool, int capacity, int x, int y, int direction) {
  EffectEntry* e = FirstFreeEffect(pool, capacity);
  if (!e) return nullptr;
  e->x = x;
  e->y = y;
  e->direction = direction;
  e->age = 1;
  return e;
}

EffectEntry* SpawnPoolEffect(int pool, int x, int y, int direction) {
  const int capacity = EffectPoolCapacity(pool);
  if (capacity == 0) return nullptr;
  return SpawnEffect(effectPools[pool], capacity, x, y, direction);
}

int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

int TruncateDamage(double value) {
  const int d = TruncateToInt(value);
  return d < 0 ? 0 : d;
}

bool AttackTouchesHurtBox(const FighterRecord& a, int i, const FighterRecord& v, int j, float narrowA,
                          float narrowV) {
  if (!(a.attackTop[i] + a.posY < v.hurtBottom[j] + v.posY)) return false;
  if (!(v.hurtTop[j] + v.posY < a.attackBottom[i] + a.posY)) return false;
  if (!(AttackLeft(a, i) + narrowA < v.hurtRight[j] + v.posX - narrowV)) return false;
  return v.hurtLeft[j] + v.posX + narrowV < AttackRight(a, i) - narrowA;
}

bool FindContact(const FighterRecord& a, const FighterRecord& v, int* i, int* j, float narrowA,
                 float narrowV) {
  for (int ai = 0; ai < kAttackBoxCount; ++ai) {
    for (int hj = 0; hj < kHurtBoxCount; ++hj) {
      if (AttackTouchesHurtBox(a, ai, v, hj, narrowA, narrowV)) {
        *i = ai;
        *j = hj;
        return true;
      }
    }
  }
  return false;
}
