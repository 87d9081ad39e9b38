// The throw check: a throw cannot be guarded or parried; it catches a free opponent standing on the ground
// whose hurt box its armed attack box reaches, with both boxes narrowed while the view is zoomed out.
#include "common/camera.h"
#include "common/match_state.h"
#include "common/draw_state.h"
#include "common/numeric.h"
#include "combat/combat.h"
#include "combat/contact.h"

namespace {

constexpr int kLifeRegenDelayOnCatch = 120;

// How far a fighter's boxes are narrowed on each side: the wider the view, the closer a throw must be.
float ZoomNarrowing(const FighterRecord& f) { return f.spriteWidth * cameraZoom / 500; }

bool Catchable(const FighterRecord& v) {
  return v.invulnerable == 0 && v.blockStun == 0 && v.hitStun == 0 && v.graceTimer == 0;
}

}  // namespace

void ThrowHitCheck(int attacker) {
  FighterRecord& a = fighters[attacker];
  const int victim = 1 - attacker;
  FighterRecord& v = fighters[victim];
  if (a.hitStun != 0 || a.moveFrame <= 0 || !Catchable(v)) return;
  if (a.attackArmed != 1 || v.airborne != 0) return;

  int i = 0;
  int j = 0;
  if (!FindContact(a, v, &i, &j, ZoomNarrowing(a), ZoomNarrowing(v))) return;

  // The facing that found the catch decides the signs, also after a side swap.
  const int facing = a.facing;
  if (a.throwSideSwap == 1) {
    // The fighters exchange their body centres and turn round.
    const int t = TruncateToInt(a.posX);
    a.posX = v.posX + v.spriteWidth / 2 - a.spriteWidth / 2;
    v.posX = t + a.spriteWidth / 2 - v.spriteWidth / 2;
    a.throwSideSwap = 0;
    a.facing = 1 - a.facing;
    v.facing = 1 - v.facing;
  }
  a.attackArmed = 0;
  v.knockback = facing == 0 ? a.knockbackGiven : -a.knockbackGiven;
  a.moveNumber = a.afterHitMove;
  a.moveFrame = 1;
  a.drawOnTop = 1;
  v.drawOnTop = 0;
  v.walkInput = 0;
  v.lifeRegenDelay = kLifeRegenDelayOnCatch;
  ApplyScreenEdgePushBack(a, v, facing);

  ThrowOverlay& overlay = throwOverlays[victim];
  overlay.throwNumber = TruncateToInt(a.throwBase) + v.characterId;
  overlay.age = 1;
  overlay.direction = 1 - a.facing;

  if (a.hitSound > 0) PlayBattleSound(a.hitSound);
  if (a.launchSpeedGiven != 0) {
    v.speedY = a.launchSpeedGiven;
    v.airborne = 1;
    a.launchSpeedGiven = 0;
    v.knockdownTimer = 1;
  }
  if (v.airborne) v.noTech = a.noTechGiven == 1 ? 1 : 0;
  v.comboCount += 1;
  v.hitReaction = a.reactionGiven;
  globalFreeze = a.hitStopOnHit;
  v.hitStun = a.hitStunGiven;
  v.life -= ComputeMeleeDamage(attacker, a.damageFactor);
  v.superArmour = 0;
}
