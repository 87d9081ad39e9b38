// Tissel's hit check: its armed attack against the other fighter, after that player's melee hit check, on
// the combat's own contact pieces. One contact per call ends the attack; the class and the victim's guard
// and parry decide between a parry, a guard (which may crush) and a clean hit. A partner hit gives and
// takes no gauge but on a parry, and has no extra effect, flash, shake, zoom, wall or snap.
#include "combat/combat.h"
#include "combat/contact.h"
#include "common/battle_sounds.h"
#include "common/draw_state.h"
#include "common/effects.h"
#include "common/match_state.h"
#include "common/numeric.h"
#include "fighters/common/acts_for.h"
#include "fighters/mallek/mallek.h"
#include "kit/kit.h"

namespace {

constexpr int kLifeRegenDelayOnContact = 120;
constexpr int kGuardSparkOffset = 64;
constexpr int kAirHitTimer = 4;
constexpr float kLauncherSpeed = 35;
constexpr int kCounterBonus = 4;
constexpr int kCounterReaction = 2;

// An unblockable attack waits, armed, for a victim out of every stun; classes beyond the four never touch.
bool ClassConnects(int guardClass, const FighterRecord& v) {
  switch (guardClass) {
    case kGuardClassMid:
    case kGuardClassLow:
    case kGuardClassHigh: return true;
    case kGuardClassUnblockable: return v.blockStun == 0 && v.hitStun == 0;
    default: return false;
  }
}

// No chip damage; the spark stands at the victim's front edge, at the attack box's middle height. A guard
// the second figure crushes breaks quietly: only the guard sound, and no shards.
void Guard(int player, int victim, int c) {
  FighterRecord& t = partnerFighters[player];
  FighterRecord& v = fighters[victim];
  if (WearDownGuard(v, static_cast<float>(t.guardDamage))) t.blockStunGiven = 0;
  if (t.guardSound > 0) PlayBattleSound(t.guardSound);
  globalFreeze = t.hitStopOnGuard;
  v.blockStun = t.blockStunGiven;
  const int x = TruncateToInt(v.posX) + (v.facing == 0 ? v.bodyBox.right : v.bodyBox.left) - kGuardSparkOffset;
  SpawnEffect(guardSparks, kSparkPoolSize, x, AttackBoxMiddleY(t, c) - kGuardSparkOffset, 0);
}

void ApplyHit(int player, int d, int victim, int c, bool facingRight) {
  FighterRecord& t = partnerFighters[player];
  FighterRecord& v = fighters[victim];
  const int sparkX = ContactPointX(t, c, v, d, facingRight);
  const int sparkY = AttackBoxMiddleY(t, c);

  if (t.hitSound > 0) PlayBattleSound(t.hitSound);
  if (v.airborne) v.airHitTimer = kAirHitTimer;
  if (v.superArmour <= 0) {
    if (!v.airborne) {
      if (t.launchSpeedGiven != 0) {
        v.speedY = static_cast<float>(t.launchSpeedGiven);
        v.airborne = 1;
        v.knockdownTimer = 1;
        t.launchSpeedGiven = 0;
      }
    } else {
      v.speedY = static_cast<float>(t.airHitSpeedGiven);
      t.airHitSpeedGiven = 0;
    }
  }
  if (v.airborne) v.noTech = t.noTechGiven == 1 ? 1 : 0;
  v.comboCount += 1;
  v.hitReaction = t.reactionGiven;
  globalFreeze = t.hitStopOnHit;
  v.hitStun = t.hitStunGiven;

  // The main figure's power and cuts make the damage; the recoverable part is computed again against the
  // lowered life, and the combo total counts the hit once.
  v.life -= static_cast<float>(ComputeMeleeDamage(player, t.damageFactor));
  const int d2 = MeleeDamageValue(player, t.damageFactor);
  v.recoverableLife -= static_cast<float>((d2 / 4) * 3);

  if (v.counterWindow > v.moveFrame) {
    v.hitReaction += kCounterReaction;
    v.hitStun = t.hitStunGiven + kCounterBonus;
    globalFreeze = t.hitStopOnHit + kCounterBonus;
    if (counterDisplay[player] == 0) counterDisplay[player] = 1;
  }
  if (!v.airborne && t.launcherGiven == 1) {
    v.speedY = kLauncherSpeed;
    v.launched = 1;
    v.knockdownTimer = 1;
    v.airborne = 1;
  }
  v.wallBounce = 0;
  v.airTechLock = t.airTechLockGiven;
  if (v.superArmour > 0) AbsorbHitWithArmour(v);
  if (v.hitStun > 0) {
    const int slot = HurtVoiceSlot(t.reactionGiven, Random() % 3);
    if (slot >= 0) PlayFighterVoice(victim, slot);
  }
  if (t.bigSparkGiven == 1) SpawnPoolEffect(kPoolLargeHitSpark, sparkX, sparkY, t.facing);
}

bool ValidHit(int player, int hurtBox, int victim, int attackBox) {
  return player >= 0 && player < kPlayerCount && victim == 1 - player && hurtBox >= 0 &&
         hurtBox < kHurtBoxCount && attackBox >= 0 && attackBox < kAttackBoxCount;
}

}  // namespace

void TisselHitCheck(int player) {
  if (!ActsFor(player, kCharacterPair)) return;
  FighterRecord& t = partnerFighters[player];
  const int victim = 1 - player;
  FighterRecord& v = fighters[victim];
  if (t.moveFrame <= 0 || v.invulnerable != 0) return;
  if (t.attackArmed != 1 || !ClassConnects(t.guardClass, v)) return;
  int c = 0;
  int d = 0;
  if (!FindContact(t, v, &c, &d)) return;

  t.attackArmed = 0;
  v.knockback = t.facing == 0 ? t.knockbackGiven : -t.knockbackGiven;
  t.moveNumber = t.afterHitMove;
  v.drawOnTop = 0;
  v.walkInput = 0;
  v.lifeRegenDelay = kLifeRegenDelayOnContact;
  DecideGuard(victim);
  if (AtViewEdge(v, t.facing)) v.knockback = 0;  // the second figure is never pushed back instead

  if (t.guardClass != kGuardClassUnblockable && v.parryWindow == ParryWindowAgainst(t.guardClass)) {
    ApplyParry(victim, v.parryWindow, t.facing, t.hitStopOnParry, AttackBoxMiddleY(t, c));
  } else if (GuardHolds(t.guardClass, v.guardState)) {
    Guard(player, victim, c);
  } else if (t.facing == 0) {
    TisselApplyHitFacingRight(player, d, victim, c);
  } else {
    TisselApplyHitFacingLeft(player, d, victim, c);
  }
}

void TisselApplyHitFacingRight(int player, int hurtBox, int victim, int attackBox) {
  if (ValidHit(player, hurtBox, victim, attackBox)) ApplyHit(player, hurtBox, victim, attackBox, true);
}

void TisselApplyHitFacingLeft(int player, int hurtBox, int victim, int attackBox) {
  if (ValidHit(player, hurtBox, victim, attackBox)) ApplyHit(player, hurtBox, victim, attackBox, false);
}
