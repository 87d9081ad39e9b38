// Small pieces the contact rules share: box edges in stage coordinates and the contact tests.
#pragma once

#include "common/effects.h"
#include "common/battle_sounds.h"
#include "common/fighter_record.h"
#include "common/numeric.h"

// ComputeMeleeDamage without adding to the victim's combo total.
int MeleeDamageValue(int attacker, float base);

// The x edges of attack box i of the fighter's current facing, in stage coordinates.
inline float AttackLeft(const FighterRecord& f, int i) {
  return (f.facing == 0 ? f.attackLeftFacingRight[i] : f.attackLeftFacingLeft[i]) + f.posX;
}
inline float AttackRight(const FighterRecord& f, int i) {
  return (f.facing == 0 ? f.attackRightFacingRight[i] : f.attackRightFacingLeft[i]) + f.posX;
}

// Attack box i of a against hurt box j of v: strict, in floats; the x edges narrowed by the owners'
// widths on each side (0 for the melee check, the zoom narrowing for throws).
bool AttackTouchesHurtBox(const FighterRecord& a, int i, const FighterRecord& v, int j, float narrowA = 0,
                          float narrowV = 0);

// The first pair of a's attack box i (outer, 0-8) and v's hurt box j (inner, 0-9) that touch; false when
// none does.
bool FindContact(const FighterRecord& a, const FighterRecord& v, int* i, int* j, float narrowA = 0,
                 float narrowV = 0);

// The body centre: posX + spriteWidth / 2, the half an integer division.
inline float BodyCentre(const FighterRecord& f) { return f.posX + f.spriteWidth / 2; }

// Takes `guardDamage` from the defender's guard gauge and holds its refill back. Below the crush line the
// guard breaks: a stagger, the gauge full again and no guard. True on a crush; nothing is heard or shown.
bool WearDownGuard(FighterRecord& v, float guardDamage);
// The same, and a crush is heard (its two sounds) and seen (its shards): a guard broken by a fighter's own
// attack or by an attack object.
bool TakeGuardDamage(FighterRecord& v, float guardDamage);

// A parry in window `window` of an attack from a side facing `attackFacing` (0 right), with the attack's
// parry hit-stop: the sound, the gauge, the restarted third motion, a falling parrier lifted and pushed
// toward the attacker, the freeze and the hold, the tap timer blocked (a low parry crouches), and the
// spark at the parrier's front edge at height `sparkY`.
void ApplyParry(int victim, int window, int attackFacing, int hitStop, int sparkY);

// The parry window that turns an attack of the class aside: the down tap for a low attack, else the
// forward tap.
int ParryWindowAgainst(int guardClass);
// Whether the defender's guard state holds an attack of the class (the unblockable and the other classes
// are never guarded).
bool GuardHolds(int guardClass, int guardState);

// The victim at the edge of the view an attack facing `attackerFacing` pushes it toward: it is not pushed.
bool AtViewEdge(const FighterRecord& v, int attackerFacing);

// The height of attack box i's middle in stage coordinates, where guard, parry and hit sparks stand.
inline int AttackBoxMiddleY(const FighterRecord& a, int i) {
  return TruncateToInt(a.attackTop[i] + a.attackBottom[i] + 2 * a.posY) / 2;
}
// Where a clean hit lands across: between the attack box's front edge and the nearer of its back edge and
// the hurt box's edge on the attacker's side.
int ContactPointX(const FighterRecord& a, int i, const FighterRecord& v, int j, bool facingRight);

// The hurt voice of a hit's reaction for one draw of three (0-2): the first slot of its strength for 0, the
// second for 1, none (-1) for 2 and for reactions without a voice.
int HurtVoiceSlot(int reaction, int draw);

// Super armour takes a hit: one point of armour and the flash, and none of the hit's state (knock-down,
// stun, knock-back, wall bounce and splat, red flash).
void AbsorbHitWithArmour(FighterRecord& v);
