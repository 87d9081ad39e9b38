// The rules of contact between the two fighters: the attack-definition block every fighter fills each
// frame, the melee hit check with guard, parry and guard crush, the hit application and the damage
// formulas, the throw check, the direction taps that open a parry window, the clash of two attacks and the
// push-apart of overlapping fighters.
//
// Every function takes player indexes (0 or 1); the opponent of p is 1 - p. The battle step calls them in
// its fixed order; the fighters' attack definitions call the block helpers below.
#pragma once

#include <optional>

#include "common/data_tables.h"
#include "common/fighter_record.h"

// ---------------------------------------------------------------------------------------------------------
// Guard classes of an attack, guard states of a defender, parry windows.
// ---------------------------------------------------------------------------------------------------------
constexpr int kGuardClassMid = 0;          // standing or crouching guard; parried after a forward tap
constexpr int kGuardClassLow = 1;          // crouching guard only; parried after a down tap
constexpr int kGuardClassHigh = 2;         // standing guard only; parried after a forward tap
constexpr int kGuardClassUnblockable = 4;  // never guarded; parried after a forward tap
constexpr int kGuardClassGroundOnly = 5;   // touches only a grounded, unguarded victim
// Any other class never connects in the melee check (throws carry 3, which only the throw check sees).

constexpr int kGuardNone = 0;
constexpr int kGuardStanding = 1;
constexpr int kGuardCrouching = 2;

constexpr int kParryWindowNone = 0;
constexpr int kParryWindowForward = 1;
constexpr int kParryWindowDown = 2;

constexpr int kSpecialCancelRank = 5;  // from this rank a guarded hit still takes chip damage
constexpr int kGuardCrushStun = 40;    // the hit-stun of a crushed guard's stagger

// Battle sound numbers played by the contact rules.
constexpr int kSoundParry = 5;
constexpr int kSoundCounterHit = 72;
constexpr int kSoundGuardCrush = 73;
constexpr int kSoundGuardCrushShatter = 74;

// ---------------------------------------------------------------------------------------------------------
// Attack-definition block helpers, shared by every fighter's attack definition. A definition runs:
//   ResetAttackBlock -> the fighter's own box function -> its per-move values -> ApplyClosingRules.
// ---------------------------------------------------------------------------------------------------------

// Which fighter's reset exceptions and closing rules apply: the character id 0-7, or the second figure.
constexpr int kAttackProfileSecondFigure = 8;
constexpr int kAttackProfileCount = 9;

// The fields reset every frame only by some fighters; the others leave them as they were.
struct AttackResetProfile {
  bool throwSideSwap;           // throwSideSwap
  bool shakeAndAfterImage;      // shakeGiven, afterImageTimer
  bool zoom;                    // zoomGiven
  bool flashAndEffect;          // flashGiven, effectKindGiven
  bool noKo;                    // noKo
  bool gravityReduction;        // gravityReduction
  bool grabSnap;                // grabSnap
  bool fadesAndWalls;           // fadeOutDraw, ignoreWalls, fadeInDraw
};

constexpr int kAirKnockbackNone = 0;
constexpr int kAirKnockbackA = 1;  // + 0.25 per opponent combo hit beyond 10
constexpr int kAirKnockbackB = 2;  // + 0.5 per opponent combo hit

// The closing rules each fighter applies after its per-move values.
struct ClosingRuleProfile {
  bool variantBoost;      // variant-1 definitions multiply a freshly written damage factor by 1.2
  int airTechFloor;       // airTechLockGiven is raised to at least this
  bool armourAfterImages; // afterImageTimer 1 while armourBuff runs
  int airKnockback;       // kAirKnockbackNone / A / B
  bool afterImageStart;   // the trail restarts at move frame 2
  bool juggleNoTech;      // noTechGiven 1 while the opponent's juggleDamageCut runs
  bool launchedOpponent;  // the launched-opponent rule
};

const AttackResetProfile& AttackResetProfileOf(int profile);  // bounded: an unknown profile resets least
const ClosingRuleProfile& ClosingRuleProfileOf(int profile);  // bounded: an unknown profile applies none

// The values one move writes on one frame. A field left empty is not written: a carried field keeps the
// value of the frame before, a reset field its reset value.
struct AttackValues {
  std::optional<float> damageFactor = {};
  std::optional<int> hitStunGiven = {};
  std::optional<int> blockStunGiven = {};
  std::optional<int> hitStopOnHit = {};
  std::optional<int> hitStopOnGuard = {};
  std::optional<int> hitStopOnParry = {};
  std::optional<int> knockbackGiven = {};
  std::optional<int> guardClass = {};
  std::optional<int> reactionGiven = {};
  std::optional<int> hitSound = {};
  std::optional<int> guardSound = {};
  std::optional<int> sparkKind = {};
  std::optional<int> bigSparkGiven = {};
  std::optional<int> cancelFrame = {};
  std::optional<int> guardDamage = {};
  std::optional<int> counterWindow = {};
  std::optional<int> airHitSpeedGiven = {};
  std::optional<int> launchSpeedGiven = {};
  std::optional<int> afterHitMove = {};
  std::optional<int> onHitMove = {};
  std::optional<int> clashable = {};
  std::optional<int> jumpCancelable = {};
  std::optional<int> earlyCancel = {};
  std::optional<int> noTechGiven = {};
  std::optional<int> launcherGiven = {};
  std::optional<int> comboDamageCut = {};
  std::optional<int> grabSnap = {};
  std::optional<int> noKo = {};
  std::optional<int> wallBounceSpeedGiven = {};
  std::optional<int> wallSplatGiven = {};
  std::optional<int> zoomGiven = {};
  std::optional<int> flashGiven = {};
  std::optional<int> shakeGiven = {};
  std::optional<int> effectKindGiven = {};
  std::optional<int> afterImageTimer = {};
  std::optional<int> throwSideSwap = {};
  std::optional<float> throwBase = {};
  std::optional<float> gravityReduction = {};
  std::optional<int> attackArmed = {};
  std::optional<int> landingTimer = {};
  std::optional<int> fadeOutDraw = {};
  std::optional<int> ignoreWalls = {};
  std::optional<int> fadeInDraw = {};
};

// Step 1 of every definition: the nine attack boxes back to their markers (the facing-right pair to
// kBoxNoneFar, the rest to kBoxNone), then the per-frame reset of the properties, with the profile's
// exceptions; airTechLockGiven from the opponent's current comboCount.
// f is fighters[player] or, for the second figure, partnerFighters[player]; the opponent is always
// fighters[1 - player].
void ResetAttackBlock(int player, FighterRecord& f, int profile);

// Writes every value the move gives; returns true when it wrote a damage factor.
bool ApplyAttackValues(FighterRecord& f, const AttackValues& values);

// The closing rules of the profile, in their order. damageFactorWritten: the per-move values of this frame
// wrote damageFactor (only such a factor gets the variant-1 boost, and only once).
void ApplyClosingRules(int player, FighterRecord& f, int profile, bool damageFactorWritten);

// Attack box k (0-8) from box-table edges, mirrored about the centre line for the fighter's facing and
// moved by the frame offsets (dx subtracted when facing left). Writes only the x pair of the current
// facing plus top and bottom.
void PlaceAttackBox(FighterRecord& f, int k, const BoxEdges& stored, int dx, int dy);
// All nine attack boxes from boxes 11-19 of one sprite of a box table; a sprite outside the table leaves
// every box at its reset marker.
void PlaceAttackBoxesFromSprite(FighterRecord& f, const BoxTable& table, int sprite, int dx, int dy);

// ---------------------------------------------------------------------------------------------------------
// Melee hit check, guard and hit application.
// ---------------------------------------------------------------------------------------------------------
void MeleeHitCheck(int attacker);            // the armed attack of attacker against the other fighter
void DecideGuard(int defender);              // at the moment of contact: may start or change a guard
// A clean hit, after the contact steps: attacker facing right / facing left.
void ApplyMeleeHitFacingRight(int attacker, int hurtBox, int victim, int attackBox);
void ApplyMeleeHitFacingLeft(int attacker, int hurtBox, int victim, int attackBox);

// The victim near the screen edge cannot be pushed further: the attacker is pushed back instead. Shared by
// the melee contact and the throw catch; attackerFacing is the facing that chose the boxes.
void ApplyScreenEdgePushBack(FighterRecord& a, FighterRecord& v, int attackerFacing);

// ---------------------------------------------------------------------------------------------------------
// Damage. Both return the damage (0 or more) and add it to the victim's comboDamage.
// ---------------------------------------------------------------------------------------------------------
int ComputeMeleeDamage(int attacker, float base);
int ComputeAttackObjectDamage(int row, float base);

// ---------------------------------------------------------------------------------------------------------
// Throws, direction taps, attack clash, push-apart.
// ---------------------------------------------------------------------------------------------------------
void ThrowHitCheck(int attacker);
void DetectDirectionTaps(int player);        // player control, control variant 1 only
void UpdateTapWindows(int player);           // battle step, every fighter update
void TestAttackClash(int player);
void PushFightersApart(int player, int amount);
