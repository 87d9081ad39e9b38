// The hit application: a clean hit turns the attacker's attack definition into the victim's new state.
// The two public entries differ only in their mirrored formulas (contact point, grab placement).
#include <algorithm>

#include "common/camera.h"
#include "common/effects.h"
#include "common/draw_state.h"
#include "common/match_state.h"
#include "combat/combat.h"
#include "combat/contact.h"
#include "common/battle_sounds.h"
#include "kit/kit.h"

namespace {

constexpr int kAirHitTimer = 4;
constexpr float kLauncherSpeed = 35;
constexpr int kBonusStun = 4;      // crouch bonus and counter hit
constexpr int kBonusReaction = 2;
constexpr int kCrouchBonusFreeze = 4;
constexpr float kCrouchBonusRank = 3;
constexpr float kKnockdownRank = 2;  // above this an airborne victim is knocked down
constexpr int kZoomCentreX = 320;
constexpr int kZoomCentreY = 240;

void ApplyMeleeHit(int attacker, int j, int victim, int i, bool facingRight) {
  FighterRecord& a = fighters[attacker];
  FighterRecord& v = fighters[victim];

  // Contact point: between the overlap's edge nearer the attacker and the attack box's front edge.
  const int cx = ContactPointX(a, i, v, j, facingRight);
  const int cy = AttackBoxMiddleY(a, i);

  if (a.hitSound > 0) PlayBattleSound(a.hitSound);
  if (v.airborne) v.airHitTimer = kAirHitTimer;

  if (v.superArmour <= 0) {
    if (!v.airborne) {
      if (a.launchSpeedGiven != 0) {
        v.speedY = a.launchSpeedGiven;
        v.airborne = 1;
        v.knockdownTimer = 1;
        a.launchSpeedGiven = 0;
      }
    } else {
      v.speedY = a.airHitSpeedGiven;
      a.airHitSpeedGiven = 0;
    }
    if (a.cancelRank > kKnockdownRank && v.airborne) v.knockdownTimer = 1;
  }

  v.powerGauge += a.gaugeGivenOnHit;
  if (v.airborne) v.noTech = a.noTechGiven == 1 ? 1 : 0;
  if (a.onHitMove > 0) {
    a.moveFrame = 1;
    a.moveNumber = a.onHitMove;
  }
  v.comboCount += 1;

  if (a.grabSnap == 1) {
    // The grab holds the combo count of its first hit for the damage formula, and the victim in front.
    a.grabSnap = v.comboCount;
    v.airborne = 0;
    v.speedY = 0;
    v.knockdownTimer = 0;
    v.crouching = 0;
    v.posY = kGroundY - v.spriteHeight;
    v.posX = facingRight ? a.posX + a.spriteWidth / 2 - v.spriteWidth / 3
                         : a.posX + a.spriteWidth / 2 - v.spriteWidth + v.spriteWidth / 3;
  }

  v.hitReaction = a.reactionGiven;
  globalFreeze = a.hitStopOnHit;
  v.hitStun = a.hitStunGiven;

  if (v.crouching != 0 && a.cancelRank >= kCrouchBonusRank) {
    v.counterWindow = 0;  // so the same hit is no counter hit too
    v.hitReaction += kBonusReaction;
    v.hitStun = a.hitStunGiven + kBonusStun;
    globalFreeze = a.hitStopOnHit + kCrouchBonusFreeze;
    if (counterDisplay[attacker] == 0) counterDisplay[attacker] = 1;
  }
  if (v.moveFrame < v.counterWindow) {
    v.hitReaction += kBonusReaction;
    v.hitStun = a.hitStunGiven + kBonusStun;
    a.hitStopOnHit += 1;  // stays raised until the attacker's next definition writes it
    globalFreeze = a.hitStopOnHit;
    if (counterDisplay[attacker] == 0) {
      PlayBattleSound(kSoundCounterHit);
      counterDisplay[attacker] = 1;
    }
  }

  v.airTechLock = a.airTechLockGiven;

  if (a.zoomGiven > 0) {
    zoomEventTimer = a.zoomGiven;
    zoomFocusX = kZoomCentreX - TruncateToInt(cx - cameraX);
    zoomFocusY = TruncateToInt(kZoomCentreY - (cy - cameraY));
  }
  if (a.shakeGiven > 0) {
    ShakeCamera(static_cast<float>(a.shakeGiven));
    a.shakeGiven = 0;
  }
  if (a.flashGiven > 0) {
    v.redFlash = a.flashGiven;
    a.flashGiven = 0;
  }
  if (!v.airborne && v.superArmour <= 0 && a.launcherGiven == 1) {
    v.speedY = kLauncherSpeed;
    v.launched = 1;
    v.knockdownTimer = 1;
    v.airborne = 1;
  }
  if (a.wallBounceSpeedGiven < 1) {
    v.wallBounce = 0;
  } else if (!v.airborne) {
    v.wallBounce = 1;
    v.airborne = 1;
    v.noTech = 1;
    v.knockdownTimer = 1;
    v.speedY = a.wallBounceSpeedGiven;
    v.facing = facingRight ? 1 : 0;  // the victim faces the attacker
  }
  if (a.wallSplatGiven > 0) v.wallSplat = 1;

  v.life -= ComputeMeleeDamage(attacker, a.damageFactor);
  // The recoverable part is computed again against the lowered life; the combo total counts the hit once.
  const int d2 = MeleeDamageValue(attacker, a.damageFactor);
  v.recoverableLife -= (d2 / 4) * 3;

  // Armour takes the damage, the freeze and the gauges, but none of the hit's state.
  if (v.superArmour > 0) AbsorbHitWithArmour(v);

  if (v.hitStun > 0) {
    const int slot = HurtVoiceSlot(a.reactionGiven, Random() % 3);
    if (slot >= 0) PlayFighterVoice(victim, slot);
  }

  if (a.bigSparkGiven == 1) SpawnPoolEffect(kPoolLargeHitSpark, cx, cy, a.facing);
  if (a.sparkKind >= 1 && a.sparkKind <= kHitSparkKinds) {
    EffectEntry* e = SpawnEffect(hitSparks[a.sparkKind - 1], kSparkPoolSize, cx, cy, a.facing);
    if (e) e->variant = a.sparkKind;
  }
  if (a.effectKindGiven == 1) SpawnPoolEffect(kPoolHitEffect, cx, cy, a.facing);
  if (a.effectKindGiven == 2) SpawnPoolEffect(kPoolExplosion, cx, cy, a.facing);
}

}  // namespace

void ApplyMeleeHitFacingRight(int attacker, int hurtBox, int victim, int attackBox) {
  ApplyMeleeHit(attacker, hurtBox, victim, attackBox, true);
}

void ApplyMeleeHitFacingLeft(int attacker, int hurtBox, int victim, int attackBox) {
  ApplyMeleeHit(attacker, hurtBox, victim, attackBox, false);
}
