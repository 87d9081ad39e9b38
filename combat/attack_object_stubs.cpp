// The attack-object table and the row steps until the attack objects are built: the table exists and
// its rows are advanced by the battle step, but no kind moves, hits or leaves an effect yet.
#include "combat/attack_objects.h"

AttackObject attackObjects[kAttackObjectCount] = {};
EffectEntry vanishEffects[kObjectEffectCount] = {};
EffectEntry impactEffects[kObjectEffectCount] = {};

void MoveAttackObject(int) {}
void SetAttackObjectBoxes(int) {}
void SetAttackObjectHitData(int) {}
void ClashAttackObjects(int) {}
void AttackObjectHitFighters(int) {}
void AgeAttackObjectEffects() {}
void DrawAttackObjects() {}
