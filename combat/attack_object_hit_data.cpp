// The hit every kind deals, rewritten every frame: on a fighter, on a guard, against other rows, the
// gauges and the extras. A value the hit code clears after use (launch, shake, hold) thus acts at most
// once per frame.
#include "combat/attack_objects.h"
#include "kit/kit.h"

namespace {

// A spark kind drawn anew every frame: 1 or 2.
constexpr int kSparkRandom = -1;
// Copied onto every row with behaviour, unlike the per-kind values in the tables below.
constexpr int kHitStopOnParry = 12;  // every kind

// Flags.
constexpr int kDivide = 1;            // the owner's damageDivider divides the damage
// Each flag is its own bit, so table entries can combine them: P | C is 6. SetAttackObjectHitData
// tests each bit separately with &.
constexpr int kPersistent = 2;        // survives the contact that takes its last hit
constexpr int kCancelOnOwnerHit = 4;  // ends as soon as its owner is in hit-stun
constexpr int kUnblockable = 8;       // only a parry stops it

// One row per kind, kept in kind order so the code reads kObjectHits[row.kind] directly. Every
// field except damageFactor is copied onto the row as it stands; damageFactor goes through
// DamageFactorOf.
struct ObjectHit {
  int kind;
  float damageFactor;
  int hitStunGiven, hitStopOnHit, reactionGiven, knockbackGiven, launchSpeedGiven, airHitSpeedGiven;
  int noTechGiven, sparkKind, hitSound;
};

// The guard, clash, gauge and extra values per kind, also in kind order. flags is a combination of
// the bits above, unpacked into four separate row fields.
struct ObjectGuard {
  int kind;
  int hitStopOnGuard, blockStunGiven, guardDamage, guardSound, clashPriority;
  int gaugeGainOnHit, gaugeGivenOnHit, gaugeGivenOnGuard, flags;
  float shakeGiven;
  int effectKindGiven, blueFlashGiven, heldGiven, throwHoldGiven;
};

// Short aliases that keep the table columns narrow. R in the spark column asks for a fresh random
// spark, and D, P, C and U are the flag bits.
constexpr int R = kSparkRandom;
constexpr int D = kDivide;
constexpr int P = kPersistent;
constexpr int C = kCancelOnOwnerHit;
constexpr int U = kUnblockable;

// clang-format off
// kind damage stun  stop  reaction knockback launch airHit noTech spark sound
constexpr ObjectHit kObjectHits[] = {
  {  0, 0.0f,  0,    0,    0,       0,        0,     0,     0,     0,    0 },
  {  1, 0.5f,  15,   3,    0,       2,        0,     3,     0,     1,    3 },
  {  2, 1.0f,  15,   3,    0,       6,        0,     3,     0,     1,    3 },
  {  3, 1.0f,  15,   3,    0,       6,        0,     3,     0,     1,    3 },
  {  4, 5.0f,  19,  30,    3,      60,       20,    20,     1,     1,   14 },
  {  5, 0.0f,  0,    0,    0,       0,        0,     0,     0,     0,    0 },
  {  6, 0.0f,  0,    0,    0,       0,        0,     0,     0,     0,    0 },
  {  7, 0.0f,  0,    0,    0,       0,        0,     0,     0,     0,    0 },
  {  8, 1.0f,  19,   3,    3,       3,        0,    20,     1,     1,    3 },  // 1.2 for a variant-1 owner
  {  9, 0.5f,  15,   3,    0,       2,        0,     3,     0,     1,    3 },
  { 10, 0.5f,  15,   3,    0,       2,        0,     3,     0,     1,    3 },
  { 11, 2.2f,  15,   0,    0,       2,        0,    10,     0,     R,    3 },  // 11-16: 1.0 for ostrel
  { 12, 2.2f,  15,   0,    0,       2,        0,    10,     0,     R,    3 },
  { 13, 2.2f,  15,   0,    0,       2,        0,    10,     0,     R,    3 },
  { 14, 2.2f,  15,   0,    0,       2,        0,    10,     0,     R,    3 },
  { 15, 2.2f,  15,   0,    0,       2,        0,    10,     0,     R,    3 },
  { 16, 2.2f,  15,   0,    0,       2,        0,    10,     0,     R,    3 },
  { 17, 1.0f,  19,   3,    3,       3,       20,     5,     1,     1,    3 },
  { 18, 1.0f,  19,   6,    3,       0,        0,     0,     1,     0,   18 },
  { 19, 1.0f,  15,   3,    0,       6,        0,     3,     0,     1,    3 },
  { 20, 1.0f,  15,   2,    0,       6,        0,     3,     0,     1,    3 },
  { 21, 0.8f,  19,   1,    3,       3,        0,    12,     1,     R,    3 },
  { 22, 1.0f,  15,   0,    0,       2,        0,    10,     0,     R,    3 },
  { 23, 0.2f,  15,   0,    0,       0,        0,    10,     1,     R,    3 },
  { 24, 1.0f,  15,   0,    0,       2,        0,    10,     1,     R,    3 },
  { 25, 1.0f,  15,   0,    0,       2,        0,    10,     1,     R,    3 },
  { 26, 1.0f,  15,   0,    0,       2,        0,    10,     1,     R,    3 },
  { 27, 1.0f,  15,   0,    0,       2,        0,    10,     1,     R,    3 },
  { 28, 1.0f,  15,   0,    0,       2,        0,    10,     1,     R,    3 },
  { 29, 1.0f,  15,   0,    0,       2,        0,    10,     1,     R,    3 },
  { 30, 1.0f,  15,   3,    0,       6,        0,     3,     0,     0,   18 },
  { 31, 10.0f, 19,   1,    3,      60,       20,    20,     1,     1,   48 },
};

// Kinds 8 and 21 take the common guard sound 23, so that every guarded row is heard.
// kind stop block guardDmg sound priority gain givenHit givenGuard flags    shake effect blue held throwHold
constexpr ObjectGuard kObjectGuards[] = {
  {  0, 0,   0,    0,      0,    0,      0,   0,       0,         0,       0.0f,  0,     0,   0,   0 },
  {  1, 2,   8,   30,     23,    1,      4,   6,       3,         0,       0.0f,  0,     0,   0,   0 },
  {  2, 2,  12,    2,     23,    4,      4,   6,       3,         0,       0.0f,  0,     0,   0,   0 },
  {  3, 2,  12,    2,     23,    4,      4,   6,       3,         0,       0.0f,  0,     0,   0,   0 },
  {  4, 6,   8,   20,     24,   10,      0,   8,       5,         D,      20.0f,  0,     0,   0,   0 },
  {  5, 0,   0,    0,      0,    0,      0,   0,       0,         0,       0.0f,  0,     0,   0,   0 },
  {  6, 0,   0,    0,      0,    0,      0,   0,       0,         0,       0.0f,  0,     0,   0,   0 },
  {  7, 0,   0,    0,      0,    0,      0,   0,       0,         0,       0.0f,  0,     0,   0,   0 },
  {  8, 3,   8,    3,     23,   11,      0,   6,       0,         P | C,   0.0f,  0,     0,   0,   0 },
  {  9, 2,   8,   30,     23,    1,      4,   6,       3,         0,       0.0f,  0,     0,   0,   0 },
  { 10, 2,   8,   30,     23,    1,      4,   6,       3,         0,       0.0f,  0,     0,   0,   0 },
  { 11, 2,   8,   10,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 12, 2,   8,   10,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 13, 2,   8,   10,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 14, 2,   8,   10,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 15, 2,   8,   10,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 16, 2,   8,   10,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 17, 3,  23,    3,     23,    5,      0,   6,       0,         P | C,   0.0f,  0,    30,   0,   0 },
  { 18, 6,   8,    4,     24,    1,      0,   8,       5,         0,       0.0f,  0,     0,  60,   0 },
  { 19, 2,  12,    2,     23,    4,      4,   6,       3,         0,       0.0f,  0,     0,   0,   0 },
  { 20, 1,  12,    2,     23,    7,      0,   6,       3,         D,       0.0f,  0,     0,   0,   0 },
  { 21, 1,   8,    3,     23,   10,      0,   6,       0,         P | C,   0.0f,  0,     0,   0,   0 },
  { 22, 2,   8,   10,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0, 128 },
  { 23, 2,   8,   10,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 24, 2,   8,    2,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 25, 2,   8,    2,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 26, 2,   8,    2,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 27, 2,   8,    2,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 28, 2,   8,    2,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 29, 2,   8,    2,     23,   10,      4,   6,       3,         0,      20.0f,  0,     0,   0,   0 },
  { 30, 2,  12,    2,     23,    4,      4,   6,       3,         0,       0.0f,  1,     0,   0,   0 },
  { 31, 6,   8,   20,     24,   10,      0,   8,       5,         D | P | U, 20.0f, 0,   0,   0,   0 },
};
// clang-format on
static_assert(sizeof kObjectHits / sizeof kObjectHits[0] == kAttackObjectKindCount);
// Both tables must have exactly one row per kind, so adding a kind without its rows stops the
// build.
static_assert(sizeof kObjectGuards / sizeof kObjectGuards[0] == kAttackObjectKindCount);

// Checks that row k describes kind k in both tables, which the direct indexing by kind relies on.
// A row inserted out of order fails the static_assert below.
constexpr bool RowsInKindOrder() {
  for (int k = 0; k < kAttackObjectKindCount; ++k) {
    if (kObjectHits[k].kind != k || kObjectGuards[k].kind != k) return false;
  }
  return true;
}
static_assert(RowsInKindOrder());

// These replace the table value. A kind-8 row whose owner has controlVariant 1 deals 1.2 instead
// of 1.0, and a kind 11 to 16 row owned by ostrel deals 1.0 instead of 2.2.
constexpr float kVariantOneWaveDamage = 1.2f;  // kind 8
constexpr float kOstrelBladeDamage = 1.0f;     // kinds 11-16

// True for kinds 1 to 4 and from 8 up to the last kind. Kinds 0, 5, 6 and 7, and any kind outside
// the tables, get only the clears. The check also keeps the table reads that follow within bounds.
bool HasBehaviour(int kind) { return kind >= 1 && kind < kAttackObjectKindCount && (kind < 5 || kind > 7); }

// Starts from the table's factor for the kind. An owner index outside 0..kPlayerCount-1 skips the
// owner checks and keeps that base, so a kind 13 row yields 1.0 for ostrel and 2.2 for anyone else
// or no valid owner.
float DamageFactorOf(const AttackObject& row) {
  const float base = kObjectHits[row.kind].damageFactor;
  if (row.owner < 0 || row.owner >= kPlayerCount) return base;
  const FighterRecord& owner = fighters[row.owner];
  if (row.kind == 8 && owner.controlVariant == 1) return kVariantOneWaveDamage;
  if (row.kind >= 11 && row.kind <= 16 && owner.characterId == kCharacterOstrel) return kOstrelBladeDamage;
  return base;
}

}  // namespace

// Rebuilds row i's hit data from the two tables once per frame. An index outside the rows, or a
// freed row, is left untouched. damageFactor, hitStunGiven, hitStopOnHit, reactionGiven and
// knockbackGiven are written only for kinds with behaviour.
void SetAttackObjectHitData(int i) {
  if (i < 0 || i >= kAttackObjectCount) return;
  AttackObject& row = attackObjects[i];
  if (row.age < 1) return;  // freed in this step: the last frame's hit data stays for its contacts
  // These clears run before the behaviour check, so a row of a kind without behaviour ends the
  // call with these gauges, flags and extras at zero rather than holding last frame's values.
  row.airHitSpeedGiven = 0;
  row.hitSound = 0;
  row.sparkKind = 0;
  row.throwHoldGiven = 0;
  row.heldGiven = 0;
  row.blueFlashGiven = 0;
  row.effectKindGiven = 0;
  row.shakeGiven = 0;
  row.launchSpeedGiven = 0;
  row.guardDamage = 0;
  row.noTechGiven = 0;
  row.clashPriority = 0;
  row.cancelOnOwnerHit = 0;
  row.persistent = 0;
  row.gaugeGainOnHit = 0;
  row.gaugeGivenOnHit = 0;
  row.gaugeGivenOnGuard = 0;
  row.divideDamage = 0;
  row.unblockable = 0;
  if (!HasBehaviour(row.kind)) return;

  const ObjectHit& hit = kObjectHits[row.kind];
  row.damageFactor = DamageFactorOf(row);
  row.hitStunGiven = hit.hitStunGiven;
  row.hitStopOnHit = hit.hitStopOnHit;
  row.reactionGiven = hit.reactionGiven;
  row.knockbackGiven = hit.knockbackGiven;
  row.launchSpeedGiven = hit.launchSpeedGiven;
  row.airHitSpeedGiven = hit.airHitSpeedGiven;
  row.noTechGiven = hit.noTechGiven;
  // A spark kind of R is rolled again on each call, so the same row can show one spark kind one
  // frame and the other the next. Any other table value is copied as it is.
  row.sparkKind = hit.sparkKind == kSparkRandom ? 1 + Random() % 2 : hit.sparkKind;
  row.hitSound = hit.hitSound;
  row.hitStopOnParry = kHitStopOnParry;

  const ObjectGuard& guard = kObjectGuards[row.kind];
  row.hitStopOnGuard = guard.hitStopOnGuard;
  row.blockStunGiven = guard.blockStunGiven;
  row.guardDamage = guard.guardDamage;
  row.guardSound = guard.guardSound;
  row.clashPriority = guard.clashPriority;
  row.gaugeGainOnHit = guard.gaugeGainOnHit;
  row.gaugeGivenOnHit = guard.gaugeGivenOnHit;
  row.gaugeGivenOnGuard = guard.gaugeGivenOnGuard;
  // Each bit becomes its own 0 or 1 field. For kind 31, D | P | U is 1 + 2 + 8 = 11, which gives
  // divideDamage 1, persistent 1, cancelOnOwnerHit 0 and unblockable 1.
  row.divideDamage = (guard.flags & kDivide) != 0 ? 1 : 0;
  row.persistent = (guard.flags & kPersistent) != 0 ? 1 : 0;
  row.cancelOnOwnerHit = (guard.flags & kCancelOnOwnerHit) != 0 ? 1 : 0;
  row.unblockable = (guard.flags & kUnblockable) != 0 ? 1 : 0;
  // The extras come straight from the table. Only kind 17 gives a blue flash (30), only kind 18 a
  // hold (60), only kind 22 a throw hold (128) and only kind 30 an effect kind (1).
  row.shakeGiven = guard.shakeGiven;
  row.effectKindGiven = guard.effectKindGiven;
  row.blueFlashGiven = guard.blueFlashGiven;
  row.heldGiven = guard.heldGiven;
  row.throwHoldGiven = guard.throwHoldGiven;
}
