// The attack-object table: projectiles, thrown weapons and other attacks that exist apart from a fighter's
// body. A move script fills a free row; the battle step advances every live row once per frame through the
// combat rules: age, motion, culling, boxes, hit data, clash with other rows, hits on the fighters and the
// floor impacts.
//
// A row's kind (1-31) selects everything about it: motion, boxes, the hit it deals and its drawing. Kinds
// 5, 6 and 7 are never spawned and carry no behaviour; a row of such a kind (or of any number outside
// 1-31) moves by its speeds but has no box, deals nothing and is not drawn.
#pragma once

#include <cstdint>

#include "common/effects.h"
#include "common/fighter_record.h"

constexpr int kAttackObjectCount = 100;
constexpr int kAttackObjectBoxes = 9;
constexpr int kAttackObjectKindCount = 32;  // kinds 1-31; 0 is no kind

// The age at which tolvar's waiting rows (kinds 1, 9 and 10) are released to fly.
constexpr int kAttackObjectReleaseAge = 600;

struct AttackObject {
  int32_t direction;  // 0 moving right, 1 moving left
  int32_t age;        // 0 free; 1 when spawned, +1 per frame before the motion
  int32_t kind;       // 1-31
  int32_t width;      // picture rectangle in stage pixels
  int32_t height;
  // Box edges: x from `x`, y from `y`; only the x pair of the current direction is in use, the other
  // pair holds far-off values, so a clash (which pairs opposite sides) needs no flag.
  int32_t boxLeftFacingLeft[kAttackObjectBoxes];
  int32_t boxRightFacingLeft[kAttackObjectBoxes];
  int32_t boxLeftFacingRight[kAttackObjectBoxes];
  int32_t boxRightFacingRight[kAttackObjectBoxes];
  int32_t boxTop[kAttackObjectBoxes];
  int32_t boxBottom[kAttackObjectBoxes];
  int32_t owner;      // player index of the spawner
  int32_t hitsLeft;   // contacts still to make; 0 or less neither hits nor clashes
  // The hit data, rewritten every frame from the kind (values cleared after use act once per frame).
  int32_t knockbackGiven;
  int32_t hitSound;          // battle sound of a clean hit, 0 none
  int32_t launchSpeedGiven;  // upward speed for a grounded victim, 0 none; cleared after use
  int32_t airHitSpeedGiven;
  int32_t reactionGiven;
  int32_t hitStopOnHit;      // global freeze frames
  int32_t hitStunGiven;
  int32_t sparkKind;         // hit spark 1-7, 0 none
  int32_t clashPriority;     // strength against other rows
  int32_t hitStopOnGuard;
  int32_t blockStunGiven;
  int32_t hitStopOnParry;    // also the parrier's parryHoldTimer
  int32_t divideDamage;      // 1: the damage is divided by the owner's damageDivider
  int32_t gaugeGainOnHit;    // to the owner on every contact
  int32_t gaugeGivenOnHit;   // to the victim on a clean hit
  int32_t gaugeGivenOnGuard;
  int32_t guardSound;        // battle sound of a guarded hit, 0 none
  int32_t persistent;        // 1: survives the contact that takes its last hit
  int32_t cancelOnOwnerHit;  // 1 = the row ends as soon as its owner is in hit-stun
  int32_t noTechGiven;
  int32_t guardDamage;
  int32_t effectKindGiven;   // 1 hit effect (pool 7), 2 explosion (pool 8), 0 none
  int32_t blueFlashGiven;
  int32_t heldGiven;         // cleared after use
  int32_t throwHoldGiven;    // cleared after use; the owner then starts its follow-up move
  int32_t unblockable;       // 1: only a parry stops it
  float x;  // left edge of the picture rectangle
  float velocityX;
  float y;  // top of the picture rectangle
  float velocityY;
  float damageFactor;
  float shakeGiven;          // cleared after use
};

extern AttackObject attackObjects[kAttackObjectCount];

// The effects rows leave behind: vanish effects where a row ran out of hits, impact effects where a
// falling row struck the floor. Variant = the row's kind, direction = the way it moved.
constexpr int kObjectEffectCount = 100;
extern EffectEntry vanishEffects[kObjectEffectCount];
extern EffectEntry impactEffects[kObjectEffectCount];

// ---------------------------------------------------------------------------------------------------------
// Spawning, for the fighters' move scripts.
// ---------------------------------------------------------------------------------------------------------

// What a spawner writes into a row besides owner, age and direction. forwardSpeed is positive forward;
// the row's velocityX takes the owner's facing.
struct AttackObjectSpawn {
  int kind = 0;
  int width = 0;
  int height = 0;
  int hitsLeft = 0;
  float forwardSpeed = 0;
  float velocityY = 0;  // positive downward
};

// The size, hits and start speeds every spawner of the kind uses; all zero for a kind without behaviour.
AttackObjectSpawn AttackObjectSpawnOf(int kind);

// Fills the first free row (age 0) for the owner (0 or 1) at stage (x, y), the picture rectangle's top
// left: age 1, the given direction (most rows take the owner's facing; some face the other way). Returns
// the row, or -1 when every row is taken or the owner is no player (nothing is spawned then).
int SpawnAttackObject(int owner, const AttackObjectSpawn& spawn, float x, float y, int direction);
// The same with the kind's own size, hits and speeds.
int SpawnAttackObject(int owner, int kind, float x, float y, int direction);

// True when the player has a live row of the kind (the request handlers refuse a second one).
bool HasLiveAttackObject(int owner, int kind);
// Releases the owner's waiting rows of kinds 1, 9 and 10: each live one below the release age jumps to it.
void ReleaseWaitingAttackObjects(int owner);
