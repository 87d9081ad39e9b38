// The attack-definition block: the per-frame reset, a move's values, the closing rules and the attack-box
// placement that every fighter's attack definition is built from.
#include <algorithm>

#include "common/draw_state.h"
#include "common/numeric.h"
#include "combat/combat.h"

namespace {

// clang-format off
// throwSideSwap  shake+afterImage  zoom   flash+effect  noKo   gravityReduction  grabSnap  fades+walls
constexpr AttackResetProfile kAttackResetProfiles[kAttackProfileCount] = {
  { true,          true,             true,  true,         true,  false,            false,    false },  // tolvar
  { true,          true,             false, false,        false, false,            false,    true  },  // pellow
  { true,          true,             true,  false,        false, true,             false,    false },  // sennit
  { true,          true,             true,  true,         true,  true,             false,    false },  // dunmor
  { true,          true,             true,  true,         false, true,             false,    false },  // mirrak
  { false,         true,             true,  true,         false, true,             false,    false },  // mallek
  { true,          false,            true,  false,        false, true,             false,    false },  // ostrel
  { true,          true,             true,  false,        true,  true,             true,     false },  // garvin
  { false,         true,             true,  true,         false, true,             false,    false },  // second figure
};

// boost  airTechFloor  armourAfterImages  airKnockback     afterImageStart  juggleNoTech  launchedOpponent
constexpr ClosingRuleProfile kClosingRuleProfiles[kAttackProfileCount] = {
  { true,  14,           false,             kAirKnockbackA,    true,            true,         true  },  // tolvar
  { true,  14,           false,             kAirKnockbackNone, true,            false,        true  },  // pellow
  { true,  14,           false,             kAirKnockbackNone, true,            true,         true  },  // sennit
  { true,  14,           true,              kAirKnockbackA,    true,            true,         true  },  // dunmor
  { true,  14,           false,             kAirKnockbackB,    false,           true,         true  },  // mirrak
  { false, 14,           false,             kAirKnockbackB,    false,           true,         true  },  // mallek
  { true,  14,           false,             kAirKnockbackNone, false,           true,         true  },  // ostrel
  { true,  16,           false,             kAirKnockbackNone, true,            true,         true  },  // garvin
  { false, 14,           false,             kAirKnockbackB,    false,           false,        false },  // second figure
};
// clang-format on

constexpr AttackResetProfile kNoResetExceptions = {};
// Returned for a profile outside the table. Every rule is off, and its floor of 0 only lifts a
// negative air-tech lock to 0, so a 17-hit combo's 32 - 34 = -2 ends at 0.
constexpr ClosingRuleProfile kNoClosingRules = {false, 0, false, kAirKnockbackNone, false, false, false};

// ApplyClosingRules multiplies by this only when the profile's boost flag is set, controlVariant
// is 1 and this frame's values wrote the factor, so a written 0.5 becomes about 0.6.
constexpr double kVariantDamageBoost = 1.2;  // the stored float times the double 1.2, stored back as a float
// A 5-hit combo gives 22 and a 12-hit combo gives 8. The closing floor of 14 (16 for garvin) then
// raises the 8.
constexpr int kAirTechLockBase = 32;  // minus 2 per hit of the opponent's combo

// An empty optional leaves the field at whatever the reset or the last frame left, so a move's
// values override only the fields they name.
template <typename T>
void Write(T& field, const std::optional<T>& value) {
  if (value) field = *value;
}

}  // namespace

// An index outside the table yields the all-false profile, so only the common fields get cleared.
// The reference points at static storage.
const AttackResetProfile& AttackResetProfileOf(int profile) {
  if (profile < 0 || profile >= kAttackProfileCount) return kNoResetExceptions;
  return kAttackResetProfiles[profile];
}

const ClosingRuleProfile& ClosingRuleProfileOf(int profile) {
  if (profile < 0 || profile >= kAttackProfileCount) return kNoClosingRules;
  return kClosingRuleProfiles[profile];
}

// Runs first each frame, so fields a move's values leave unnamed start from these defaults. player
// must be 0 or 1, since 1 - player picks the opponent. damageFactor, knockbackGiven and
// hitStunGiven are not reset here and keep last frame's value until the values write them.
void ResetAttackBlock(int player, FighterRecord& f, int profile) {
  const FighterRecord& opponent = fighters[1 - player];
  // A slot that PlaceAttackBox does not set this frame stays at these none values.
  for (int k = 0; k < kAttackBoxCount; ++k) {
    f.attackLeftFacingRight[k] = kBoxNoneFar;
    f.attackRightFacingRight[k] = kBoxNoneFar;
    f.attackLeftFacingLeft[k] = kBoxNone;
    f.attackRightFacingLeft[k] = kBoxNone;
    f.attackTop[k] = kBoxNone;
    f.attackBottom[k] = kBoxNone;
  }

  f.hitSound = 0;
  f.launchSpeedGiven = 0;
  f.airHitSpeedGiven = 0;
  f.jumpCancelable = 0;
  f.sparkKind = 0;
  f.cancelFrame = -1;
  f.earlyCancel = 0;
  f.noTechGiven = 0;
  f.launcherGiven = 0;
  f.bigSparkGiven = 0;
  f.onHitMove = 0;
  f.throwBase = 0;
  f.wallBounceSpeedGiven = 0;
  // Taken from the opponent's combo count at reset time and may go negative. ApplyClosingRules
  // later lifts it to the profile's floor.
  f.airTechLockGiven = kAirTechLockBase - 2 * opponent.comboCount;
  f.counterWindow = 0;
  f.guardDamage = 0;
  f.wallSplatGiven = 0;

  // A field tied to a profile flag is cleared only when that flag is true; otherwise it carries
  // over. For pellow the fades and walls are cleared, but zoom, flash and noKo are not.
  const AttackResetProfile& r = AttackResetProfileOf(profile);
  if (r.grabSnap) f.grabSnap = 0;
  if (r.noKo) f.noKo = 0;
  if (r.gravityReduction) f.gravityReduction = 0;
  if (r.zoom) f.zoomGiven = 0;
  if (r.flashAndEffect) {
    f.flashGiven = 0;
    f.effectKindGiven = 0;
  }
  if (r.shakeAndAfterImage) {
    f.afterImageTimer = 0;
    f.shakeGiven = 0;
  }
  if (r.fadesAndWalls) {
    f.fadeOutDraw = 0;
    f.ignoreWalls = 0;
    f.fadeInDraw = 0;
  }
  if (r.throwSideSwap) f.throwSideSwap = 0;
}

// The return value tells whether this frame named a damage factor. It is passed on to
// ApplyClosingRules as damageFactorWritten, which gates the variant boost.
bool ApplyAttackValues(FighterRecord& f, const AttackValues& v) {
  Write(f.damageFactor, v.damageFactor);
  Write(f.hitStunGiven, v.hitStunGiven);
  Write(f.blockStunGiven, v.blockStunGiven);
  Write(f.hitStopOnHit, v.hitStopOnHit);
  Write(f.hitStopOnGuard, v.hitStopOnGuard);
  Write(f.hitStopOnParry, v.hitStopOnParry);
  Write(f.knockbackGiven, v.knockbackGiven);
  Write(f.guardClass, v.guardClass);
  Write(f.reactionGiven, v.reactionGiven);
  Write(f.hitSound, v.hitSound);
  Write(f.guardSound, v.guardSound);
  Write(f.sparkKind, v.sparkKind);
  Write(f.bigSparkGiven, v.bigSparkGiven);
  Write(f.cancelFrame, v.cancelFrame);
  Write(f.guardDamage, v.guardDamage);
  Write(f.counterWindow, v.counterWindow);
  Write(f.airHitSpeedGiven, v.airHitSpeedGiven);
  Write(f.launchSpeedGiven, v.launchSpeedGiven);
  Write(f.afterHitMove, v.afterHitMove);
  Write(f.onHitMove, v.onHitMove);
  Write(f.clashable, v.clashable);
  Write(f.jumpCancelable, v.jumpCancelable);
  Write(f.earlyCancel, v.earlyCancel);
  Write(f.noTechGiven, v.noTechGiven);
  Write(f.launcherGiven, v.launcherGiven);
  Write(f.comboDamageCut, v.comboDamageCut);
  Write(f.grabSnap, v.grabSnap);
  Write(f.noKo, v.noKo);
  Write(f.wallBounceSpeedGiven, v.wallBounceSpeedGiven);
  Write(f.wallSplatGiven, v.wallSplatGiven);
  Write(f.zoomGiven, v.zoomGiven);
  Write(f.flashGiven, v.flashGiven);
  Write(f.shakeGiven, v.shakeGiven);
  Write(f.effectKindGiven, v.effectKindGiven);
  Write(f.afterImageTimer, v.afterImageTimer);
  Write(f.throwSideSwap, v.throwSideSwap);
  Write(f.throwBase, v.throwBase);
  Write(f.gravityReduction, v.gravityReduction);
  Write(f.attackArmed, v.attackArmed);
  Write(f.landingTimer, v.landingTimer);
  Write(f.fadeOutDraw, v.fadeOutDraw);
  Write(f.ignoreWalls, v.ignoreWalls);
  Write(f.fadeInDraw, v.fadeInDraw);
  return v.damageFactor.has_value();
}

// Runs after the values and adjusts them by the profile's rules, reading the opponent's record, so
// player must be 0 or 1. The rules run in order, so the launched-opponent block at the end has the
// last word on launch speed, jump cancel and noTech.
void ApplyClosingRules(int player, FighterRecord& f, int profile, bool damageFactorWritten) {
  const FighterRecord& opponent = fighters[1 - player];
  const ClosingRuleProfile& rules = ClosingRuleProfileOf(profile);

  // The boost applies to the factor this frame's values wrote. A carried factor was boosted on the frame
  // that wrote it; boosting it again on every silent frame would grow it without bound.
  if (rules.variantBoost && f.controlVariant == 1 && damageFactorWritten) {
    f.damageFactor = static_cast<float>(static_cast<double>(f.damageFactor) * kVariantDamageBoost);
  }

  // A 10-hit combo gives 32 - 20 = 12, which is raised here to 14. A 3-hit combo's 26 stays.
  f.airTechLockGiven = std::max(f.airTechLockGiven, rules.airTechFloor);

  if (rules.armourAfterImages && f.armourBuff > 0) f.afterImageTimer = 1;

  // Applies only while airborne, with cancelRank below 5 and a positive knockback. Rule A adds a
  // quarter per hit past 10, so 6 with 14 hits becomes 7. Rule B adds half per hit, so 6 with 4
  // hits becomes 8. cancelRank is read here before the launched block may zero it.
  if (rules.airKnockback != kAirKnockbackNone && f.airborne && f.cancelRank < 5 && f.knockbackGiven > 0) {
    const int combo = opponent.comboCount;
    if (rules.airKnockback == kAirKnockbackA && combo > 10) {
      f.knockbackGiven = TruncateToInt(f.knockbackGiven + 0.25 * (combo - 10));
    } else if (rules.airKnockback == kAirKnockbackB) {
      f.knockbackGiven = TruncateToInt(f.knockbackGiven + 0.5 * combo);
    }
  }

  if (rules.afterImageStart && f.moveFrame == 2 && f.afterImageTimer > 0) {
    RefillAfterImageTrail(player, 2, f.posX, f.posY);
  }

  // A positive juggleDamageCut on the opponent forces noTech on, whatever the values said.
  if (rules.juggleNoTech && opponent.juggleDamageCut > 0) f.noTechGiven = 1;

  // A cancelRank below 4 drops to 0. A positive opponent speedY replaces the air-hit speed;
  // otherwise the written speed stays.
  if (rules.launchedOpponent && opponent.launched > 0) {
    f.launchSpeedGiven = 0;
    f.jumpCancelable = 1;
    if (f.cancelRank < 4) f.cancelRank = 0;
    if (opponent.speedY > 0) f.airHitSpeedGiven = TruncateToInt(opponent.speedY);
    f.noTechGiven = 1;
  }
}

// Only the pair for the current facing is written. Facing 0 adds dx and any other facing subtracts
// it, so the same offset mirrors with the fighter. The other pair keeps its reset value, and an
// out-of-range k is ignored.
void PlaceAttackBox(FighterRecord& f, int k, const BoxEdges& stored, int dx, int dy) {
  if (k < 0 || k >= kAttackBoxCount) return;
  const BoxEdges placed = PlaceBox(stored, f.spriteWidth, f.facing);
  if (f.facing == 0) {
    f.attackLeftFacingRight[k] = placed.left + dx;
    f.attackRightFacingRight[k] = placed.right + dx;
  } else {
    f.attackLeftFacingLeft[k] = placed.left - dx;
    f.attackRightFacingLeft[k] = placed.right - dx;
  }
  f.attackTop[k] = placed.top + dy;
  f.attackBottom[k] = placed.bottom + dy;
}

// Slot k takes box kFirstAttackBox + k of the sprite. A box that ReadBox does not report leaves
// its slot at the reset values.
void PlaceAttackBoxesFromSprite(FighterRecord& f, const BoxTable& table, int sprite, int dx, int dy) {
  for (int k = 0; k < kAttackBoxCount; ++k) {
    BoxEdges stored;
    if (ReadBox(table, sprite, kFirstAttackBox + k, &stored)) PlaceAttackBox(f, k, stored, dx, dy);
  }
}
