// The damage formulas: a base damage (an attack's damageFactor) turned into whole life points, scaled by
// the combo, the attacker's cuts and divider and the victim's remaining life.
#include "combat/combat.h"
#include "combat/contact.h"
#include "combat/attack_objects.h"

namespace {

constexpr int kComboGrace = 4;                    // hits of a combo before scaling starts
constexpr double kComboStep = 0.03;               // scaling lost per hit beyond the grace
constexpr int kComboFloorHit = 36;                // from this hit on the scaling stays at the floor
constexpr int kGrabFloorCount = 32;               // the grab form's held count reaching the floor
const double kComboFloor = 1 - 32 * kComboStep;   // 0.040000000000000036, as the game computes it
constexpr double kComboDamageCut = 0.7;
constexpr double kGutsThreshold = 0.7;            // life share below which the victim's guts apply
constexpr double kGutsWeightWithBar = 0.4;
constexpr double kGutsWeightLastBar = 0.6;
constexpr double kJuggleCut = 0.4;
constexpr double kDunmorJuggleCut = 0.8;          // dunmor's juggles are cut once more
constexpr double kLaunchedCut = 0.5;
constexpr double kCancelCut = 0.6;
constexpr float kDividerAboveRank = 5;            // only moves above this rank are divided

double ComboScaling(int comboCount) {
  if (comboCount <= kComboGrace) return 1;
  if (comboCount < kComboFloorHit) return 1 - kComboStep * (comboCount - kComboGrace);
  return kComboFloor;
}

double GrabScaling(int heldCount) {
  if (heldCount < kGrabFloorCount) return 1 - kComboStep * heldCount;
  return kComboFloor;
}

int Scale(int d, double factor) { return TruncateDamage(d * factor); }

// The victim's guts: less damage the less life it has left, less still on its last bar.
int ApplyGuts(int d, const FighterRecord& v) {
  if (v.noGuts != 0) return d;
  const double maxLife = v.maxLife > 0 ? v.maxLife : 1;
  const double ratio = ClampRatio(v.life / maxLife);
  if (ratio >= kGutsThreshold) return d;
  const double weight = v.extraLifeBars != 0 ? kGutsWeightWithBar : kGutsWeightLastBar;
  return Scale(d, 1 - (1 - ratio) * weight);
}

}  // namespace

int MeleeDamageValue(int attacker, float base) {
  const FighterRecord& a = fighters[attacker];
  const FighterRecord& v = fighters[1 - attacker];
  const double s = a.grabSnap == 0 ? ComboScaling(v.comboCount) : GrabScaling(a.grabSnap);
  int d = TruncateDamage(static_cast<double>(base) * a.attackPower * s);
  if (a.damageDivider > 1 && a.cancelRank > kDividerAboveRank) d /= a.damageDivider;
  if (a.comboDamageCut == 1) d = Scale(d, kComboDamageCut);
  d = ApplyGuts(d, v);
  if (v.juggleDamageCut == 1) {
    d = Scale(d, kJuggleCut);
    if (a.characterId == kCharacterDunmor) d = Scale(d, kDunmorJuggleCut);
  }
  if (a.cancelDamageCut == 1) d = Scale(d, kCancelCut);
  return d;
}

int ComputeMeleeDamage(int attacker, float base) {
  const int d = MeleeDamageValue(attacker, base);
  fighters[1 - attacker].comboDamage += d;
  return d;
}

int ComputeAttackObjectDamage(int row, float base) {
  if (row < 0 || row >= kAttackObjectCount) return 0;
  const AttackObject& object = attackObjects[row];
  if (object.owner < 0 || object.owner >= kPlayerCount) return 0;
  const FighterRecord& o = fighters[object.owner];
  FighterRecord& v = fighters[1 - object.owner];
  int d = TruncateDamage(static_cast<double>(base) * o.attackPower * ComboScaling(v.comboCount));
  if (object.divideDamage == 1 && o.damageDivider > 1) d /= o.damageDivider;
  if (o.comboDamageCut == 1) d = Scale(d, kComboDamageCut);
  d = ApplyGuts(d, v);
  if (v.launched == 1) d = Scale(d, kLaunchedCut);
  if (o.cancelDamageCut == 1) d = Scale(d, kCancelCut);
  v.comboDamage += d;
  return d;
}
