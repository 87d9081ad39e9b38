// The attack objects' step and drawing: what the battle step runs on every live row of the table, which is
// shared below with the move scripts that spawn into it.
#pragma once

#include "common/attack_objects.h"

// ---------------------------------------------------------------------------------------------------------
// The battle step, per live row in this order: age + 1, MoveAttackObject, position += speeds, culling,
// SetAttackObjectBoxes, SetAttackObjectHitData, ClashAttackObjects, AttackObjectHitFighters, floor tests.
// A row freed during its own step still finishes it (boxes, clash and hits use what it holds).
// ---------------------------------------------------------------------------------------------------------
void MoveAttackObject(int row);
void SetAttackObjectBoxes(int row);
void SetAttackObjectHitData(int row);
void ClashAttackObjects(int row);
void AttackObjectHitFighters(int row);
// Ages the vanish and impact effects once per frame.
void AgeAttackObjectEffects();
// Empties both effect pools; the battle set-up calls it for every fight.
void ResetAttackObjectEffects();

// Draws every live row by its kind, then the vanish and impact effects; changes only the drawing state.
void DrawAttackObjects();
