// What a row does to the world: clashes with the other player's rows, where the stronger survives, and
// contacts with the opponent's hurt boxes, resolved as a parry, a guard (with guard crush) or a clean hit.
// Neither looks at the row's own age, so a row freed earlier in its step still clashes and hits.
#include <algorithm>

#include "common/camera.h"
#include "common/draw_state.h"
#include "common/effects.h"
#include "common/match_state.h"
#include "common/move_queue.h"
#include "combat/attack_objects.h"
#include "combat/combat.h"
#include "combat/contact.h"
#include "common/battle_sounds.h"
#include "kit/kit.h"

namespace {

constexpr int kLifeRegenDelayOnContact = 120;
constexpr float kViewRightEdge = 639;  // from cameraX: a victim beyond it is not pushed further
constexpr float kViewLeftEdge = 1;
constexpr int kGuardSparkOffset = 40;
constexpr int kBonusStun = 4;  // crouching victim and counter hit
constexpr int kBonusReaction = 2;
constexpr int kCrouchBonusFreeze = 4;
constexpr int kFollowUpMove = 43;  // the owner's move that a hold hit starts
constexpr int kEffectSearch = 50;  // the hit effect and explosion look for a free entry among these

// Stage edges of row box b, x from the pair of the given side (true: the facing-right pair).
struct Box {
  float left, right, top, bottom;
};

Box ObjectBox(const AttackObject& row, int b, bool facingRight) {
  const float left = static_cast<float>(facingRight ? row.boxLeftFacingRight[b] : row.boxLeftFacingLeft[b]);
  const float right = static_cast<float>(facingRight ? row.boxRightFacingRight[b] : row.boxRightFacingLeft[b]);
  return {row.x + left, row.x + right, row.y + row.boxTop[b], row.y + row.boxBottom[b]};
}

// The midpoint of two stage coordinates: their sum truncated, then halved.
int Midpoint(float a, float b) { return TruncateToInt(static_cast<double>(a) + b) / 2; }

// The vanish effect of a row that ran out of hits. A row moving left gives its own x (a clash) or the
// left edge of the box that made the contact.
void SpawnVanishEffect(const AttackObject& row, int leftEdge) {
  EffectEntry* e = FirstFreeEffect(vanishEffects, kObjectEffectCount);
  if (e == nullptr) return;
  const int x = TruncateToInt(row.x);
  e->age = 1;
  e->variant = row.kind;
  e->y = TruncateToInt(row.y);
  if (row.direction == 0) {
    e->x = x + row.width;
    e->direction = 0;
  } else {
    e->x = x + leftEdge;
    e->direction = 1;
  }
}

void EndRow(AttackObject& row, int leftEdge) {
  row.age = 0;
  SpawnVanishEffect(row, leftEdge);
}

// Hurt voice by the victim's reaction: the first slot for one draw of three, the second for another,
// none for the third.
int HurtVoiceSlot(int reaction, int draw) {
  if (draw == 2) return -1;
  if (reaction == 0 || reaction == 1) return kVoiceSlotHurt + draw;
  if (reaction == 2 || reaction == 3) return kVoiceSlotHurt + 2 + draw;
  if (reaction == 4 || reaction == 5) return kVoiceSlotHurt + 4 + draw;
  return -1;
}

// Objects are parried only in the forward window.
void Parry(const AttackObject& row, int victim, const Box& box) {
  ApplyParry(victim, kParryWindowForward, row.direction, row.hitStopOnParry, Midpoint(box.top, box.bottom));
}

void Guard(int i, AttackObject& row, int victim, const Box& box) {
  FighterRecord& v = fighters[victim];
  if (TakeGuardDamage(v, row.guardDamage)) row.blockStunGiven = 0;
  v.powerGauge += row.gaugeGivenOnGuard;
  if (row.guardSound > 0) PlayBattleSound(row.guardSound);
  globalFreeze = row.hitStopOnGuard;
  v.blockStun = row.blockStunGiven;
  // Chip damage: a quarter of the hit, on every guarded row.
  v.life -= ComputeAttackObjectDamage(i, row.damageFactor) / 4;
  const int x = TruncateToInt(v.posX) + v.bodyBox.left - kGuardSparkOffset;
  SpawnEffect(guardSparks, kSparkPoolSize, x, Midpoint(box.top, box.bottom) - kGuardSparkOffset, row.direction);
}

void CleanHit(int i, AttackObject& row, int victim, const Box& box, int h) {
  FighterRecord& v = fighters[victim];
  FighterRecord& owner = fighters[row.owner];

  v.powerGauge += row.gaugeGivenOnHit;
  if (row.hitSound > 0) PlayBattleSound(row.hitSound);
  if (v.superArmour <= 0) {
    if (!v.airborne) {
      if (row.launchSpeedGiven != 0) {
        v.speedY = row.launchSpeedGiven;
        v.airborne = 1;
        v.knockdownTimer = 1;
        row.launchSpeedGiven = 0;
      }
    } else {
      v.speedY = row.airHitSpeedGiven;
    }
  }
  if (v.airborne) {
    if (row.noTechGiven == 1) {
      v.noTech = 1;
      v.knockdownTimer = 1;
    } else {
      v.noTech = 0;
    }
  }
  v.comboCount += 1;
  v.hitReaction = row.reactionGiven;
  globalFreeze = row.hitStopOnHit;
  v.hitStun = row.hitStunGiven;

  v.life -= ComputeAttackObjectDamage(i, row.damageFactor);
  // The recoverable part is computed again against the lowered life; the combo total counts the hit once.
  const float comboDamage = v.comboDamage;
  const int d2 = ComputeAttackObjectDamage(i, row.damageFactor);
  v.comboDamage = comboDamage;
  v.recoverableLife -= 3 * (d2 / 4);

  if (v.crouching != 0) {
    v.counterWindow = 0;  // so the same hit is no counter hit too
    v.hitReaction += kBonusReaction;
    v.hitStun = row.hitStunGiven + kBonusStun;
    globalFreeze = row.hitStopOnHit + kCrouchBonusFreeze;
    if (counterDisplay[row.owner] == 0) counterDisplay[row.owner] = 1;
  }
  if (v.counterWindow > v.moveFrame) {
    v.hitReaction += kBonusReaction;
    v.hitStun = row.hitStunGiven + kBonusStun;
    row.hitStopOnHit += 1;  // for the rest of the frame
    globalFreeze = row.hitStopOnHit;
    if (counterDisplay[row.owner] == 0) {
      PlayBattleSound(kSoundCounterHit);
      counterDisplay[row.owner] = 1;
    }
  }
  if (row.shakeGiven > 0) {
    ShakeCamera(row.shakeGiven);
    row.shakeGiven = 0;
  }
  if (row.blueFlashGiven > 0) v.blueFlash = row.blueFlashGiven;
  if (row.heldGiven > 0) {
    v.heldTimer = row.heldGiven;
    row.heldGiven = 0;
  }
  if (row.throwHoldGiven > 0) {
    v.throwHoldTimer = row.throwHoldGiven;
    row.throwHoldGiven = 0;
    owner.moveFrame = 1;
    owner.moveNumber = kFollowUpMove;
  }
  // Armour takes the damage and the freeze, but none of the hit's state.
  if (v.superArmour > 0) AbsorbHitWithArmour(v);
  if (v.hitStun > 0) {
    const int slot = HurtVoiceSlot(v.hitReaction, Random() % 3);
    if (slot >= 0) PlayFighterVoice(victim, slot);
  }

  // The contact point: the middle of the box, from the nearer of its back edge and the hurt box's.
  const int cy = Midpoint(box.top, box.bottom);
  const int cx = row.direction == 0 ? Midpoint(std::max(box.left, v.hurtLeft[h] + v.posX), box.right)
                                    : Midpoint(box.left, box.right);
  if (row.sparkKind >= 1 && row.sparkKind <= kHitSparkKinds) {
    EffectEntry* e = SpawnEffect(hitSparks[row.sparkKind - 1], kSparkPoolSize, cx, cy, row.direction);
    if (e) e->variant = row.sparkKind;
  }
  EffectEntry* extra = nullptr;
  if (row.effectKindGiven == 1) extra = SpawnEffect(effectPools[kPoolHitEffect], kEffectSearch, cx, cy, row.direction);
  if (row.effectKindGiven == 2) extra = SpawnEffect(effectPools[kPoolExplosion], kEffectSearch, cx, cy, row.direction);
  if (extra) extra->variant = row.sparkKind;
}

void Contact(int i, AttackObject& row, int victim, int b, int h) {
  FighterRecord& v = fighters[victim];
  const bool right = row.direction == 0;
  const Box box = ObjectBox(row, b, right);

  v.knockback = right ? row.knockbackGiven : -row.knockbackGiven;
  v.walkInput = 0;
  v.lifeRegenDelay = kLifeRegenDelayOnContact;
  fighters[row.owner].powerGauge += row.gaugeGainOnHit;
  DecideGuard(victim);

  // A victim at the edge of the view is not pushed out of it.
  if (right && v.posX + v.bodyBox.right > cameraX + kViewRightEdge) v.knockback = 0;
  if (!right && v.posX + v.bodyBox.left < cameraX + kViewLeftEdge) v.knockback = 0;

  row.hitsLeft -= 1;
  if (row.hitsLeft < 1 && row.persistent != 1) EndRow(row, row.boxLeftFacingLeft[b]);
  ClearMoveRequestQueue(victim);

  // Objects are parried only after a forward tap; both guards block them.
  if (v.parryWindow == kParryWindowForward) {
    Parry(row, victim, box);
  } else if (row.unblockable != 1 && v.guardState != kGuardNone) {
    Guard(i, row, victim, box);
  } else {
    CleanHit(i, row, victim, box, h);
  }
}

bool Overlaps(const Box& a, const Box& b) {
  return b.right > a.left && a.right > b.left && b.bottom > a.top && a.bottom > b.top;
}

}  // namespace

void ClashAttackObjects(int i) {
  if (i < 0 || i >= kAttackObjectCount) return;
  AttackObject& a = attackObjects[i];
  const bool aRight = a.direction == 0;
  for (int k = 0; k < kAttackObjectCount; ++k) {
    AttackObject& b = attackObjects[k];
    if (k == i || b.owner == a.owner || b.age <= 0) continue;
    bool clashed = false;
    for (int ja = 0; ja < kAttackObjectBoxes && !clashed; ++ja) {
      for (int jb = 0; jb < kAttackObjectBoxes && !clashed; ++jb) {
        if (a.hitsLeft <= 0 || b.hitsLeft <= 0) break;
        // The other row's boxes come from the opposite pair, so rows moving the same way never meet.
        if (!Overlaps(ObjectBox(a, ja, aRight), ObjectBox(b, jb, !aRight))) continue;
        if (a.clashPriority >= b.clashPriority) b.hitsLeft -= 1;
        if (a.clashPriority <= b.clashPriority) a.hitsLeft -= 1;
        if (b.hitsLeft < 1) EndRow(b, 0);
        if (a.hitsLeft < 1) EndRow(a, 0);
        clashed = true;
      }
    }
  }
}

void AttackObjectHitFighters(int i) {
  if (i < 0 || i >= kAttackObjectCount) return;
  AttackObject& row = attackObjects[i];
  if (row.owner < 0 || row.owner >= kPlayerCount) return;
  const bool right = row.direction == 0;
  for (int p = 0; p < kPlayerCount; ++p) {
    const FighterRecord& v = fighters[p];
    if (p == row.owner || v.invulnerable != 0) continue;
    for (int b = 0; b < kAttackObjectBoxes; ++b) {
      for (int h = 0; h < kHurtBoxCount; ++h) {
        if (row.hitsLeft <= 0) return;
        const Box box = ObjectBox(row, b, right);
        if (!(v.hurtBottom[h] + v.posY > box.top && v.hurtTop[h] + v.posY < box.bottom &&
              v.hurtRight[h] + v.posX > box.left && v.hurtLeft[h] + v.posX < box.right)) {
          continue;
        }
        Contact(i, row, p, b, h);
        return;  // one contact per row and frame
      }
    }
  }
}
