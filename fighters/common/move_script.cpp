/*
 * Carries out the shared move-script steps on the global fighters array, effect pools and
 * attack-object table. Every helper that takes a player index returns early (or gives -1 or
 * kFrameEnd) for a player outside 0 to kPlayerCount - 1; the helpers that take a FighterRecord
 * trust their caller. Frame-2 cues read per-move tables through CueOf, so a move past a table's
 * end plays nothing from it. Super starts write the shared superFreeze, and throws act on
 * fighters[1 - player]. A dash is split between GroundDashes, at its cue frame, and
 * ApplyDashMomentum, which runs dashCounter down on each call.
 */
#include "fighters/common/move_script.h"

#include <cstddef>

#include "combat/combat.h"
#include "common/attack_objects.h"
#include "common/battle_sounds.h"
#include "common/data_tables.h"
#include "common/draw_state.h"
#include "common/effects.h"
#include "common/match_state.h"
#include "common/numeric.h"
#include "kit/kit.h"

namespace {

// The entry of `move` in a per-move table, or `none` past its end.
int CueOf(std::span<const int> table, int move, int none) {
  // A negative move, or one at or past the table's size, gives `none`; the size_t cast happens
  // only after move is known to be non-negative.
  return move >= 0 && static_cast<std::size_t>(move) < table.size() ? table[static_cast<std::size_t>(move)]
                                                                      : none;
}

// The sound tables mark "none" with 0 (the stage music's number) or below.
void PlaySwingSounds(const FrameTwoCues& cues, int move) {
  // The two sound tables are read independently, so a move may play neither, either or both.
  const int first = CueOf(cues.sound1, move, 0);
  if (first > 0) PlayBattleSound(first);
  const int second = CueOf(cues.sound2, move, 0);
  if (second > 0) PlayBattleSound(second);
}

// The voice tables mark "none" with -1; slot 0 is a voice.
void PlayCoinVoice(int player, const FrameTwoCues& cues, int move) {
  // The coin is drawn before the lookup, so the random stream advances even when the chosen table
  // has no voice for the move.
  const int coin = Random() % 2;
  const int slot = coin == 0 ? CueOf(cues.voiceA, move, -1) : CueOf(cues.voiceB, move, -1);
  if (slot >= 0) PlayFighterVoice(player, slot);
}

}  // namespace

// Example: facing 1 and distance 4 lower posX by 4.
void MoveForward(FighterRecord& f, float distance) { f.posX += f.facing == 0 ? distance : -distance; }

void ChainToMove(FighterRecord& f, int move) {
  // Frame 1 restarts the new move; the gauge and cancelRank are left as they were.
  f.moveFrame = 1;
  f.attackArmed = 1;
  f.moveNumber = move;
}

int NextSpriteOfRow(int player, int row) {
  if (player < 0 || player >= kPlayerCount) return kFrameEnd;
  return FighterFrame(player, row, fighters[player].moveFrame + 1).sprite;
}

bool ChainAtRowEnd(int player, int row, int move) {
  // The range check comes first because NextSpriteOfRow returns kFrameEnd for a bad player, which
  // would otherwise pass the end-mark test and index fighters out of range.
  if (player < 0 || player >= kPlayerCount || NextSpriteOfRow(player, row) != kFrameEnd) return false;
  ChainToMove(fighters[player], move);
  return true;
}

void PlayFrameTwoCues(int player, const FrameTwoCues& cues, CueOrder order) {
  if (player < 0 || player >= kPlayerCount) return;
  const int move = fighters[player].moveNumber;
  if (order == CueOrder::kSoundsOnly) {
    PlaySwingSounds(cues, move);
  } else if (order == CueOrder::kSoundsThenVoice) {
    PlaySwingSounds(cues, move);
    PlayCoinVoice(player, cues, move);
  } else {
    PlayCoinVoice(player, cues, move);
    PlaySwingSounds(cues, move);
  }
}

void StartSuperFlash(int player, int freeze, int xRight, int xLeft, int yOffset) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  // The freeze is global, so a later flash from either player overwrites it.
  superFreeze = freeze;
  EffectEntry& e = superFlash[player];
  e.age = 1;
  // Example: posX 100.7, facing 0, xRight 20 gives x 120.
  e.x = TruncateToInt(f.posX) + (f.facing == 0 ? xRight : xLeft);
  e.y = TruncateToInt(f.posY) + yOffset;
}

void StartSoundedSuperFlash(int player, int freeze, int xRight, int xLeft, int yOffset) {
  if (player < 0 || player >= kPlayerCount) return;
  StartSuperFlash(player, freeze, xRight, xLeft, yOffset);
  PlayBattleSound(6);
}

void StartTopSuper(int player, int freeze, int yOffset, TopSuperTrail trail) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  // The trail is refilled before topSuperUsed is set and before the freeze starts.
  if (trail == TopSuperTrail::kStartsOver) RefillAfterImageTrail(player, 2, f.posX, f.posY);
  f.topSuperUsed = 1;
  superFreeze = freeze;
  musicVolume = 0;
  PlayBattleSound(64);
  PlayBattleSound(63);
  // Its own entry, not the first free one; direction and variant are left as they are.
  EffectEntry& e = effectPools[kPoolMoveEffectG][player];
  e.age = 1;
  // Integer halving: a spriteWidth of 75 adds 37.
  e.x = TruncateToInt(f.posX) + f.spriteWidth / 2;
  e.y = TruncateToInt(f.posY) + yOffset;
}

void BurstFreezeBackground() {
  for (int i = 0; i < 30; ++i) {
    EffectEntry& e = effectPools[kPoolFreezeBackground][i];
    e.age = 1;
    e.variant = 10 + Random() % 40;
    // Entries 0-14 and 15-29 take x from two different random ranges; each entry costs three
    // Random draws in this order.
    e.x = i < 15 ? Random() % 1280 - 640 : Random() % 640 - 1280;
    e.y = Random() % 380;
  }
}

void SpawnFootDust(const FighterRecord& f, int pool) {
  // The width is halved as an int before the float add: width 75 and posX 10.5 give 47.5,
  // truncated to 47.
  SpawnPoolEffect(pool, TruncateToInt(static_cast<float>(f.spriteWidth / 2) + f.posX),
                  TruncateToInt(static_cast<float>(f.spriteHeight) + f.posY), f.facing);
}

int SpawnPlacedObject(int player, const ObjectPlace& place) {
  if (player < 0 || player >= kPlayerCount) return -1;
  const FighterRecord& f = fighters[player];
  const float from = place.xFrom == ObjectX::kFromPosX ? f.posX : f.posX + static_cast<float>(f.spriteWidth / 2);
  const float x = from + static_cast<float>(f.facing == 0 ? place.xRight : place.xLeft);
  const float y = place.yFrom == ObjectY::kFromPosY ? f.posY + static_cast<float>(place.y)
                                                    : static_cast<float>(place.y);
  // kAwayFromOwner flips 0 and 1.
  const int direction = place.facing == ObjectFacing::kOwnersWay ? f.facing : 1 - f.facing;
  return SpawnAttackObject(player, place.kind, x, y, direction);
}

int SpawnCentredObject(int player, int kind, float behind, float y) {
  if (player < 0 || player >= kPlayerCount) return -1;
  const FighterRecord& f = fighters[player];
  const AttackObjectSpawn spawn = AttackObjectSpawnOf(kind);
  // Example: posX 100, spriteWidth 80 and a spawn width of 40 give left 120; with behind 10 that
  // is 110 facing right and 130 facing left.
  const float left = f.posX + static_cast<float>(f.spriteWidth / 2) - static_cast<float>(spawn.width / 2);
  return SpawnAttackObject(player, spawn, f.facing == 0 ? left - behind : left + behind, y, f.facing);
}

void SpawnMuzzleFlash(int player, int row, int pool) {
  // A row of -1 from a failed spawn stops here, before attackObjects is indexed.
  if (player < 0 || player >= kPlayerCount || row < 0 || row >= kAttackObjectCount) return;
  const AttackObject& weapon = attackObjects[row];
  const bool right = fighters[player].facing == 0;
  SpawnPoolEffect(pool,
                  TruncateToInt(right ? weapon.x + static_cast<float>(weapon.width - 32) : weapon.x + 32.0f),
                  TruncateToInt(weapon.y + static_cast<float>(weapon.height / 2)), right ? 0 : 1);
}

void ReleaseThrownOpponent(int player, float baseDamage, int knockdownTimer) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  o.life -= static_cast<float>(ComputeMeleeDamage(player, baseDamage));
  o.facing = f.facing == 0 ? 1 : 0;
  o.knockdownTimer = knockdownTimer;
}

void FlingThrownOpponent(int player, float baseDamage) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  // noTech is set before the release so that it is already in place when the knock-down starts.
  o.noTech = 1;
  ReleaseThrownOpponent(player, baseDamage, 1);  // knocked down, facing away
  // The sign follows the thrower: +30 while it faces right.
  o.knockback = f.facing == 0 ? 30 : -30;
  o.speedY = 15.0f;
  o.airborne = 1;
}

void GroundDashes(int player, const GroundDashRule& rule) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  const int frame = f.moveFrame;
  // The forward dash acts only on the exact cue frame, so the counter is set once per dash.
  if (f.moveNumber == rule.forwardMove && frame == rule.cueFrame) {
    PlayBattleSound(7);
    f.dashCounter = rule.momentum;
    SpawnFootDust(f, kPoolMoveEffectA);
  }
  if (f.moveNumber == rule.backMove) {
    if (frame == rule.cueFrame) {
      PlayBattleSound(16);
      f.speedY = rule.hopSpeed;
      f.airborne = 1;
      SpawnFootDust(f, kPoolMoveEffectB);
    }
    // The step covers cueFrame through backLastFrame inclusive: cue 3 and last 8 give six steps.
    if (frame >= rule.cueFrame && frame <= rule.backLastFrame) MoveForward(f, -rule.backStep);
  }
}

void ApplyDashMomentum(int player, const DashMomentumRule& rule) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  // A counter of zero or below returns before any step or push.
  if (f.dashCounter <= 0) return;
  // The decrement comes first, so the step uses the frames left: 10 becomes 9, and
  // kDoubledCounterDashTail steps 18 on the ground.
  f.dashCounter -= 1;
  // The cut needs cutTo of 0 or more, a different move running (moveFrame above 0) and a counter
  // still above cutTo.
  if (rule.cutTo >= 0 && f.moveNumber != rule.dashMove && f.moveFrame > 0 && f.dashCounter > rule.cutTo) {
    f.dashCounter = rule.cutTo;
  }
  const float step = f.airborne == 0 ? rule.groundStepPerCount * static_cast<float>(f.dashCounter) : rule.airStep;
  MoveForward(f, step);
  PushFightersApart(player, rule.push == DashPush::kFiveWalkSteps ? TruncateToInt(5.0f * f.walkSpeed)
                                                                   : TruncateToInt(step));
}
