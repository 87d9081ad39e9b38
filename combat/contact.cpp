/*
 * Contact tests and the outcomes every hit check shares. Box overlap is tested in stage
 * coordinates, and the first touching pair of boxes is found. Guard class decides between parry
 * and guard. The contact point and hurt voice of a clean hit are worked out. Guard wear, parry and
 * armour write their results straight into the fighter records and globals (globalFreeze,
 * motionProgress), so callers test contact first and then choose one outcome.
 */
#include "combat/contact.h"

#include "common/match_state.h"
#include "common/move_queue.h"
#include "combat/combat.h"

#include <algorithm>
#include <climits>
#include <cmath>


bool AttackTouchesHurtBox(const FighterRecord& a, int i, const FighterRecord& v, int j, float narrowA,
                          float narrowV) {
  // Every comparison is strict, so boxes whose edges only meet do not touch; the narrowing pulls
  // both x edges of each box inward.
  if (!(a.attackTop[i] + a.posY < v.hurtBottom[j] + v.posY)) return false;
  if (!(v.hurtTop[j] + v.posY < a.attackBottom[i] + a.posY)) return false;
  if (!(AttackLeft(a, i) + narrowA < v.hurtRight[j] + v.posX - narrowV)) return false;
  return v.hurtLeft[j] + v.posX + narrowV < AttackRight(a, i) - narrowA;
}

bool FindContact(const FighterRecord& a, const FighterRecord& v, int* i, int* j, float narrowA,
                 float narrowV) {
  // Attack boxes form the outer loop, so the lowest-numbered attack box wins, then its lowest hurt
  // box; on false, *i and *j are left as they were.
  for (int ai = 0; ai < kAttackBoxCount; ++ai) {
    for (int hj = 0; hj < kHurtBoxCount; ++hj) {
      if (AttackTouchesHurtBox(a, ai, v, hj, narrowA, narrowV)) {
        *i = ai;
        *j = hj;
        return true;
      }
    }
  }
  return false;
}

int ParryWindowAgainst(int guardClass) {
  // Only the low class is parried by the down tap; mid, high, unblockable and any other class all
  // map to the forward window.
  return guardClass == kGuardClassLow ? kParryWindowDown : kParryWindowForward;
}

bool GuardHolds(int guardClass, int guardState) {
  switch (guardClass) {
    // Mid is held by either guard state; unblockable, ground-only and unknown classes fall to
    // default and are never held.
    case kGuardClassMid: return guardState != kGuardNone;
    case kGuardClassLow: return guardState == kGuardCrouching;
    case kGuardClassHigh: return guardState == kGuardStanding;
    default: return false;
  }
}

int ContactPointX(const FighterRecord& a, int i, const FighterRecord& v, int j, bool facingRight) {
  const float left = (facingRight ? a.attackLeftFacingRight[i] : a.attackLeftFacingLeft[i]) + a.posX;
  const float right = (facingRight ? a.attackRightFacingRight[i] : a.attackRightFacingLeft[i]) + a.posX;
  // Uses the facingRight argument, not a.facing. Example facing right: left 100, right 160, hurt
  // left edge 130 gives (130+160)/2 = 145; the sum is truncated before the integer halving.
  return facingRight ? TruncateToInt(std::max(left, v.hurtLeft[j] + v.posX) + right) / 2
                     : TruncateToInt(left + std::min(right, v.hurtRight[j] + v.posX)) / 2;
}

int HurtVoiceSlot(int reaction, int draw) {
  // Reactions 0-1, 2-3 and 4/6 take voice pairs at offsets 0, 2 and 4; e.g. reaction 3 with draw 1
  // gives kVoiceSlotHurt+3; reaction 5 has none.
  if (draw == 2) return -1;
  switch (reaction) {
    case 0:
    case 1: return kVoiceSlotHurt + draw;
    case 2:
    case 3: return kVoiceSlotHurt + 2 + draw;
    case 4:
    case 6: return kVoiceSlotHurt + 4 + draw;
    default: return -1;
  }
}

namespace {
constexpr int kGuardRegenDelay = 120;
constexpr float kGuardCrushBelow = 1;
constexpr float kGuardGaugeFull = 100;
constexpr int kGuardCrushReaction = 30;  // the stagger
constexpr int kArmourFlash = 20;
constexpr int kParryGauge = 4;
constexpr float kParryFallingSpeed = 5;
constexpr int kParryFallingKnockback = 3;
constexpr int kTapTimerBlocked = 24;
constexpr int kMotionCommandParried = 3;  // the recogniser's third motion restarts after a parry
}  // namespace

bool WearDownGuard(FighterRecord& v, float guardDamage) {
  v.guardGauge -= guardDamage;
  v.guardRegenDelay = kGuardRegenDelay;
  // The refill delay restarts even without a crush. Example: gauge 3 less 2.5 leaves 0.5, below 1,
  // so the guard breaks.
  if (v.guardGauge >= kGuardCrushBelow) return false;
  v.hitStun = kGuardCrushStun;
  v.hitReaction = kGuardCrushReaction;
  v.guardGauge = kGuardGaugeFull;
  v.guardState = kGuardNone;
  return true;
}

bool TakeGuardDamage(FighterRecord& v, float guardDamage) {
  if (!WearDownGuard(v, guardDamage)) return false;
  PlayBattleSound(kSoundGuardCrush);
  PlayBattleSound(kSoundGuardCrushShatter);
  SpawnPoolEffect(kPoolGuardCrushShards, TruncateToInt(v.posX + v.spriteWidth / 2),
                  TruncateToInt(v.posY + v.spriteHeight / 2), v.facing);
  return true;
}

void ApplyParry(int victim, int window, int attackFacing, int hitStop, int sparkY) {
  FighterRecord& v = fighters[victim];
  PlayBattleSound(kSoundParry);
  v.powerGauge += kParryGauge;
  motionProgress[victim][kMotionCommandParried - 1] = 0;
  v.knockback = 0;
  // Negative speedY means falling; an attack facing 0 gives knockback -3.
  if (v.airborne && v.speedY < 0) {
    // A falling parrier is lifted and pushed toward the attacker.
    v.speedY = kParryFallingSpeed;
    v.knockback = attackFacing == 0 ? -kParryFallingKnockback : kParryFallingKnockback;
  }
  globalFreeze = hitStop;
  if (window == kParryWindowDown) {
    v.downTapTimer = kTapTimerBlocked;
    v.crouching = 1;
  } else {
    v.forwardTapTimer = kTapTimerBlocked;
  }
  v.parryHoldTimer = hitStop;
  // Facing 0 takes the body box's right edge as the front.
  const int x = TruncateToInt(v.posX) + (v.facing == 0 ? v.bodyBox.right : v.bodyBox.left);
  SpawnEffect(parrySparks, kSparkPoolSize, x, sparkY, 1);
}

void AbsorbHitWithArmour(FighterRecord& v) {
  // Called after a hit's state is written, so it clears that state again while leaving life
  // changes made by the caller.
  v.superArmour -= 1;
  v.redFlash2 = kArmourFlash;
  v.knockdownTimer = 0;
  v.hitStun = 0;
  v.knockback = 0;
  v.wallSplat = 0;
  v.redFlash = 0;
  v.wallBounce = 0;
}
