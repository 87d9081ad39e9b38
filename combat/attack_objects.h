// The attack-object table: projectiles, thrown weapons and other attacks that exist apart from a fighter's
// body. A move script fills a free row; the battle step advances every live row once per frame: age,
// motion, culling, boxes, hit data, clash with other rows, hits on the fighters and the floor impacts.
#pragma once

#include <cstdint>

#include "battle/effects.h"
#include "common/fighter_record.h"

constexpr int kAttackObjectCount = 100;
constexpr int kAttackObjectBoxes = 9;

struct AttackObject {
  int32_t direction;  // 0 moving right, 1 moving left
  int32_t age;        // 0 free; 1 when spawned, +1 per frame before the motion
  int32_t kind;       // 1-31
  int32_t width;      // picture rectangle in stage pixels
  int32_t height;
  int32_t boxLeftFacingLeft[kAttackObjectBoxes];
  int32_t boxRightFacingLeft[kAttackObjectBoxes];
  int32_t boxLeftFacingRight[kAttackObjectBoxes];
  int32_t boxRightFacingRight[kAttackObjectBoxes];
  int32_t boxTop[kAttackObjectBoxes];
  int32_t boxBottom[kAttackObjectBoxes];
  int32_t owner;      // player index of the spawner
  int32_t hitsLeft;
  int32_t knockbackGiven;
  int32_t hitSound;
  int32_t launchSpeedGiven;
  int32_t airHitSpeedGiven;
  int32_t reactionGiven;
  int32_t hitStopOnHit;
  int32_t hitStunGiven;
  int32_t sparkKind;
  int32_t clashPriority;
  int32_t hitStopOnGuard;
  int32_t blockStunGiven;
  int32_t hitStopOnParry;
  int32_t divideDamage;
  int32_t gaugeGainOnHit;
  int32_t gaugeGivenOnHit;
  int32_t gaugeGivenOnGuard;
  int32_t guardSound;
  int32_t persistent;
  int32_t cancelOnOwnerHit;  // 1 = the row ends as soon as its owner is in hit-stun
  int32_t noTechGiven;
  int32_t guardDamage;
  int32_t effectKindGiven;
  int32_t blueFlashGiven;
  int32_t heldGiven;
  int32_t throwHoldGiven;
  int32_t unblockable;
  float x;  // left edge of the picture rectangle
  float velocityX;
  float y;  // top of the picture rectangle
  float velocityY;
  float damageFactor;
  float shakeGiven;
};

extern AttackObject attackObjects[kAttackObjectCount];

// The effects rows leave behind: vanish effects where a row ran out of hits, impact effects where a
// falling row struck the floor. Neither is cleared when a battle starts.
constexpr int kObjectEffectCount = 100;
extern EffectEntry vanishEffects[kObjectEffectCount];
extern EffectEntry impactEffects[kObjectEffectCount];

// The per-row steps of the battle frame, in the order it calls them for a live row.
void MoveAttackObject(int row);
void SetAttackObjectBoxes(int row);
void SetAttackObjectHitData(int row);
void ClashAttackObjects(int row);
void AttackObjectHitFighters(int row);
// Ages the vanish and impact effects once per frame.
void AgeAttackObjectEffects();

// Draws every live row by its kind, then the vanish and impact effects; changes only the drawing state.
void DrawAttackObjects();
