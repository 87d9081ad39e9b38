// Sennit's move script: what its moves do frame by frame besides their sprites, boxes and attack data
// (sounds and voices, steps, the jump of its flip, its charged blows, the super and the top super, the
// throw's blow and the dust of its spins). Several moves act on the picture they show next rather than on
// a frame number, so the data decides where in the move they step.
//
// The script acts on move frame N; the end-of-move check then advances the frame, so the rest of the
// step already shows N + 1. Sennit has no dash: nothing carries it after the moves.
#include "combat/combat.h"
#include "combat/contact.h"
#include "common/battle_sounds.h"
#include "common/draw_state.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/input.h"
#include "common/match_state.h"
#include "common/numeric.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/move_script.h"
#include "fighters/sennit/sennit.h"
#include "fighters/sennit/tables.h"
#include "kit/kit.h"

namespace {

constexpr FrameTwoCues kSennitFrameTwoCues = {kSennitMoveSound, {}, kSennitMoveVoiceA, kSennitMoveVoiceB};

int RowOf(int move) {
  const SennitMove* m = SennitMoveOf(move);
  return m != nullptr ? m->row : kNoMoveRow;
}

int NextSprite(int player) { return NextSpriteOfRow(player, RowOf(fighters[player].moveNumber)); }

// The throw's catch flings the opponent up and away at frame 21.
void ThrowBlow(int player) {
  const FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  o.noTech = 1;
  PlayBattleSound(18);
  const float w = static_cast<float>(f.spriteWidth / 2), h = static_cast<float>(f.spriteHeight / 2);
  SpawnPoolEffect(kPoolLargeHitSpark, TruncateToInt(f.posX + w + (f.facing == 0 ? 70.0f : -70.0f)),
                  TruncateToInt(f.posY + h + 64.0f), f.facing);
  ReleaseThrownOpponent(player, kSennitThrowBlowDamage, 1);  // knocked down, facing away
  o.knockback = f.facing == 0 ? 30 : -30;
  o.speedY = 15.0f;
  o.airborne = 1;
}

// The top super's follow-up holds the caught opponent in hit-stun through its strikes and ends with a
// launching blow that takes life and a larger share of the recoverable life.
void TopSuperFollowUp(int player) {
  const FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  if (f.moveFrame < kSennitTopSuperHoldUntil) o.hitStun = kSennitTopSuperHeldStun;
  for (int frame : kSennitTopSuperStrikeFrames) {
    if (f.moveFrame == frame) PlayBattleSound(3);
  }
  if (f.moveFrame == kSennitTopSuperVoiceFrame) PlayFighterVoice(player, 29);
  if (f.moveFrame != kSennitTopSuperBlowFrame) return;
  o.airborne = 1;
  o.speedY = 20.0f;
  o.knockdownTimer = 1;
  o.noTech = 1;
  o.life -= static_cast<float>(ComputeMeleeDamage(player, kSennitTopSuperLifeBlow));
  // One blow in the combo total: the recoverable part is not counted again.
  const int recoverable = MeleeDamageValue(player, kSennitTopSuperRecoverableBlow);
  o.recoverableLife -= static_cast<float>(recoverable / 4 * 3);
  PlayBattleSound(48);
  EffectEntry* spark =
      SpawnEffect(hitSparks[1], kSparkPoolSize, TruncateToInt(o.posX + static_cast<float>(o.spriteWidth / 2)),
                  TruncateToInt(o.posY + static_cast<float>(o.spriteHeight / 2)), f.facing);
  if (spark != nullptr) spark->variant = 1;
}

void TopSuper(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveFrame == 2) StartTopSuper(player, kSennitTopSuperFreeze, f.spriteHeight / 2);
  if (f.attackArmed == 0) ChainToMove(f, kSennitTopSuperFollowUp);  // the grab has connected
}

void Dust(const FighterRecord& f, const SennitMoveDust& d) {
  const int ahead = f.facing == 0 ? d.ahead : -d.ahead;
  SpawnPoolEffect(kPoolMoveEffectD, TruncateToInt(f.posX) + f.spriteWidth / 2 + ahead,
                  TruncateToInt(f.posY) + f.spriteHeight - kSennitDustRise,
                  d.facesAway ? 1 - f.facing : f.facing);
}

// The cues of one move by its frame and its next picture: the dust, then the step.
void SpriteCues(int player, int move) {
  FighterRecord& f = fighters[player];
  const int next = NextSprite(player);
  for (const SennitMoveDust& d : kSennitMoveDust) {
    if (d.move == move && (d.sprite < 0 ? f.moveFrame == 2 : next == d.sprite)) Dust(f, d);
  }
  for (const SennitSpriteStep& s : kSennitSpriteSteps) {
    if (s.move == move && next == s.sprite) MoveForward(f, s.distance);
  }
}

void Super(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveFrame == kSennitSuperFreezeFrame) {
    PlayFighterVoice(player, 19);
    PlayBattleSound(6);
    StartSuperFlash(player, kSennitSuperFreeze, f.spriteWidth / 2, f.spriteWidth / 2,
                    f.spriteHeight / 2 + 30);
    BurstFreezeBackground();
  }
  if (f.moveFrame >= kSennitSuperAdvanceFirst && f.moveFrame <= kSennitSuperAdvanceLast) MoveForward(f, 1.0f);
  if (f.moveFrame == kSennitSuperRearmFrame) f.attackArmed = 1;
  const int next = NextSprite(player);
  for (int sprite : kSennitSuperRearmSprites) {
    if (next == sprite) {
      f.attackArmed = 1;
      PlayBattleSound(46);
    }
  }
}

void ChargedMove(int player, const SennitChargedMove& m) {
  FighterRecord& f = fighters[player];
  if (f.moveFrame == kSennitChargeReleaseFrame) {
    PlayFighterVoice(player, m.voice);
    PlayBattleSound(46);
  }
  // Held: the end of move brings the frame back to 6 and the move waits there.
  if (f.moveFrame == kSennitChargeFrame && inputStates[player].buttons[m.button] != 0) f.moveFrame -= 1;
}

void Flip(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveFrame == kSennitFlipFrame) {
    f.airborne = 1;
    f.speedY = 16.0f;
  }
  ChainAtRowEnd(player, RowOf(kSennitFlip), kSennitFlipContinuation);
}

}  // namespace

void SennitMoveScript(int player) {
  if (!ActsFor(player, kCharacterSennit)) return;
  FighterRecord& f = fighters[player];
  if (f.moveFrame <= 0) return;
  // The voice first (a bit drawn for every move, also one without a voice), then the sound.
  if (f.moveFrame == 2) PlayFrameTwoCues(player, kSennitFrameTwoCues, CueOrder::kVoiceThenSounds);
  // The moves in their fixed order; one that changes the move (42 to 43, 33 to 34) leaves the new move to
  // the next call, as no later block names it.
  if (f.moveNumber == kSennitThrowCatch && f.moveFrame == kSennitThrowBlowFrame) ThrowBlow(player);
  if (f.moveNumber == kSennitTopSuperFollowUp) TopSuperFollowUp(player);
  if (f.moveNumber == kSennitTopSuper) TopSuper(player);
  for (int move : {40, 39, 44}) {
    if (f.moveNumber == move && f.moveFrame == kSennitSpinSoundFrame) PlayBattleSound(45);
  }
  for (int move : {40, 39, 44, 37, 36}) {
    if (f.moveNumber == move) SpriteCues(player, move);
  }
  if (f.moveNumber == kSennitSuper) Super(player);
  for (const SennitChargedMove& m : kSennitChargedMoves) {
    if (f.moveNumber == m.move) ChargedMove(player, m);
  }
  if (f.moveNumber == kSennitFlip) Flip(player);
  if (f.moveNumber == 17) SpriteCues(player, 17);
  if (f.moveNumber == kSennitSweep && f.moveFrame > kSennitSweepStill) MoveForward(f, 3.0f);
  if (f.moveFrame == 2 && f.afterImageTimer > 0) RefillAfterImageTrail(player, 2, f.posX, f.posY);
}
