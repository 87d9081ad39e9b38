// The melee hit check: an armed attack box of one fighter against the other fighter's hurt boxes, and the
// guard decision made at the moment of contact.
#include "common/camera.h"
#include "common/effects.h"
#include "common/match_state.h"
#include "common/move_queue.h"
#include "common/training_state.h"
#include "combat/combat.h"
#include "combat/contact.h"
#include "combat/attack_objects.h"
#include "common/input.h"
#include "kit/kit.h"
#include "shell/settings.h"

namespace {

constexpr int kLifeRegenDelayOnContact = 120;
constexpr int kScreenEdgeMargin = 40;
constexpr float kViewWidth = 640;
constexpr float kCancelRankSinglePushBack = 3;  // below this the attacker is pushed back twice as far
constexpr int kGuardSparkOffset = 64;

// Computer guard chance in percent by difficulty; from difficulty 2 on the computer always guards.
constexpr int kCpuGuardChance[] = {30, 70};

// Whether attack class `guardClass` may touch v at all this frame (a ground-only attack waits, armed, for
// a grounded victim that is not guarding).
bool ClassCanTouch(int guardClass, const FighterRecord& v) {
  switch (guardClass) {
    case kGuardClassMid:
    case kGuardClassLow:
    case kGuardClassHigh:
    case kGuardClassUnblockable: return true;
    case kGuardClassGroundOnly: return v.airborne == 0 && v.guardState == kGuardNone;
    default: return false;
  }
}

void Parry(int attacker, int victim, int i) {
  FighterRecord& a = fighters[attacker];
  a.knockback = 0;
  ApplyParry(victim, fighters[victim].parryWindow, a.facing, a.hitStopOnParry, AttackBoxMiddleY(a, i));
}

void Guard(int attacker, int victim, int j) {
  FighterRecord& a = fighters[attacker];
  FighterRecord& v = fighters[victim];
  if (TakeGuardDamage(v, a.guardDamage)) a.blockStunGiven = 0;
  if (a.guardSound > 0) PlayBattleSound(a.guardSound);
  v.powerGauge += a.gaugeGivenOnGuard;
  globalFreeze = a.hitStopOnGuard;
  v.blockStun = a.blockStunGiven;
  if (a.cancelRank >= kSpecialCancelRank) {
    // Chip damage: a quarter of the hit; the combo total still counts all of it.
    const int d = ComputeMeleeDamage(attacker, a.damageFactor);
    v.life -= d / 4;
  }
  const int x = TruncateToInt(v.posX) + v.bodyBox.left - kGuardSparkOffset;
  const int y = TruncateToInt(v.hurtTop[j] + v.hurtBottom[j] + 2 * v.posY) / 2 - kGuardSparkOffset;
  SpawnEffect(guardSparks, kSparkPoolSize, x, y, a.facing);
}

bool ThreatExists(int opponent) {
  if (fighters[opponent].moveFrame > 0) return true;
  // Only a pair's second figure counts; another fighter's record of it is a leftover.
  if (fighters[opponent].characterId == kCharacterPair && partnerFighters[opponent].moveFrame > 0) return true;
  for (const AttackObject& row : attackObjects) {
    if (row.age > 0) return true;
  }
  return false;
}

bool ComputerGuardFires() {
  if (trainingMode != 0) {
    switch (dummyMode) {
      case 0:
      case 1:
      case 2: return autoGuard == 1;
      case 4: break;  // the character's own computer control: guards as outside training
      default: return false;  // a person plays the dummy
    }
  }
  if (cpuLevel == 0 || cpuLevel == 1) return Random() % 100 < kCpuGuardChance[cpuLevel];
  return true;
}

}  // namespace

bool AtViewEdge(const FighterRecord& v, int attackerFacing) {
  const float cx = BodyCentre(v);
  return attackerFacing == 0 ? cx + kScreenEdgeMargin > cameraX + kViewWidth + cameraZoom
                             : cx - kScreenEdgeMargin < cameraX - cameraZoom;
}

void ApplyScreenEdgePushBack(FighterRecord& a, FighterRecord& v, int attackerFacing) {
  if (!AtViewEdge(v, attackerFacing)) return;
  v.knockback = 0;
  const int push = a.cancelRank >= kCancelRankSinglePushBack ? a.knockbackGiven : 2 * a.knockbackGiven;
  a.knockback = attackerFacing == 0 ? -push : push;
}

void DecideGuard(int defender) {
  FighterRecord& d = fighters[defender];
  const int opponent = 1 - defender;
  if (!ThreatExists(opponent)) return;
  if (d.hitStun != 0 || d.moveFrame != 0 || d.airborne != 0) return;

  const int back = d.facing == 0 ? -1 : 1;
  if (inputStates[defender].horizontal == back) d.guardState = d.crouching ? kGuardCrouching : kGuardStanding;

  if (d.cpuControlled > 0 && ComputerGuardFires()) {
    d.guardState = fighters[opponent].guardClass == kGuardClassLow ? kGuardCrouching : kGuardStanding;
  }
}

void MeleeHitCheck(int attacker) {
  FighterRecord& a = fighters[attacker];
  const int victim = 1 - attacker;
  FighterRecord& v = fighters[victim];
  if (a.moveFrame <= 0 || v.invulnerable != 0) return;
  if (a.attackArmed != 1 || !ClassCanTouch(a.guardClass, v)) return;

  int i = 0;
  int j = 0;
  if (!FindContact(a, v, &i, &j)) return;

  // The contact, whatever comes of it.
  a.attackArmed = 0;
  v.knockback = a.facing == 0 ? a.knockbackGiven : -a.knockbackGiven;
  a.moveNumber = a.afterHitMove;
  a.drawOnTop = 1;
  v.drawOnTop = 0;
  v.walkInput = 0;
  v.lifeRegenDelay = kLifeRegenDelayOnContact;
  a.powerGauge += a.gaugeGainOnHit;
  ClearMoveRequestQueue(victim);
  DecideGuard(victim);
  ApplyScreenEdgePushBack(a, v, a.facing);

  if (v.parryWindow == ParryWindowAgainst(a.guardClass)) {
    Parry(attacker, victim, i);
  } else if (GuardHolds(a.guardClass, v.guardState)) {
    Guard(attacker, victim, j);
  } else if (a.facing == 0) {
    // A guard the wrong way is hit; its guardState stays until the battle step clears it.
    ApplyMeleeHitFacingRight(attacker, j, victim, i);
  } else {
    ApplyMeleeHitFacingLeft(attacker, j, victim, i);
  }
}
