// Pellow's move script: what its moves do frame by frame besides their sprites, boxes and attack data
// (sounds and voices, movement, re-arms, effects, attack objects, the two supers, the throw's damage) and,
// after the moves, the dash momentum.
//
// The script acts on move frame N; the end-of-move check then advances the frame, so the rest of the
// step already shows N + 1.
#include "combat/combat.h"
#include "common/attack_objects.h"
#include "common/battle_sounds.h"
#include "common/camera.h"
#include "common/data_tables.h"
#include "common/draw_state.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "common/numeric.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/move_script.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"
#include "kit/kit.h"

namespace {

int BodyCentreX(const FighterRecord& f) { return TruncateToInt(f.posX) + f.spriteWidth / 2; }

constexpr FrameTwoCues kPellowFrameTwoCues = {kPellowMoveSound1, kPellowMoveSound2, kPellowMoveVoiceA,
                                               kPellowMoveVoiceB};

// The dive of the top super runs across the view; once past it, it returns standing at the far side.
void TopSuperDive(int player) {
  FighterRecord& f = fighters[player];
  MoveForward(f, kPellowDiveSpeed);
  if (f.moveFrame % 2 == 0) {
    const int x = BodyCentreX(f) + (f.facing == 0 ? -kPellowDiveTrailOffset : kPellowDiveTrailOffset);
    SpawnPoolEffect(kPellowDiveTrailPool, x, kPellowDiveTrailY, f.facing);
  }
  if (NextSpriteOfRow(player, PellowMoveRow(kPellowTopSuperDive)) != kFrameEnd) return;
  const bool beyond =
      f.facing == 0 ? f.posX > cameraX + 640.0f + static_cast<float>(kPellowDiveReturnMargin)
                    : f.posX < cameraX - static_cast<float>(f.spriteWidth + kPellowDiveReturnMargin);
  if (!beyond) return;  // the end of move ends the dive at its row's end
  f.moveNumber = kPellowTopSuperReturn;
  f.moveFrame = 1;
  f.posY = static_cast<float>(kGroundY - f.spriteHeight);
}

void TopSuper(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveFrame == 2) {
    PlayFighterVoice(player, kPellowTopSuperVoice);
    StartTopSuper(player, kPellowTopSuperFreeze, f.spriteHeight / 2 + kPellowTopSuperEffectDrop);
  }
  if (f.moveFrame > kPellowTopSuperLastFrame) {
    PlayBattleSound(67);
    f.moveNumber = kPellowTopSuperDive;
    f.moveFrame = 1;
    f.posY -= kPellowTopSuperRise;
    // Just off the view behind pellow's back.
    f.posX = f.facing == 0 ? cameraX - static_cast<float>(f.spriteWidth) : cameraX + 640.0f;
  }
}

void Dive(FighterRecord& f) {
  f.walkInput = 0;
  if (f.moveFrame % kPellowDiveRearmEvery == 0) {
    f.attackArmed = 1;
    PlayBattleSound(9);
  }
  if (f.moveFrame < kPellowDiveHoverFrames) {
    f.speedY = 0.0f;
  } else {
    f.speedY = -20.0f;
    MoveForward(f, 10.0f);
  }
}

// The pillar stands on the floor `distance` ahead of the body centre and faces back at pellow.
void Pillar(int player, int distance) {
  PlayBattleSound(59);
  const int centre = fighters[player].spriteWidth / 2 - kPellowPillarHalfWidth;
  SpawnPlacedObject(player, {kPellowPillarKind, centre + distance, centre - distance, kPellowPillarTop,
                             ObjectY::kStage, ObjectFacing::kAwayFromOwner});
}

void Super(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveFrame == kPellowSuperFreezeFrame) {
    StartSoundedSuperFlash(player, kPellowSuperFreeze, kPellowSuperFlashX, kPellowSuperFlashX,
                           kPellowSuperFlashY);
  }
  if (f.moveFrame == kPellowSuperFireFrame) {
    PlayBattleSound(58);
    SpawnPlacedObject(player, {kPellowWaveKind, kPellowWaveAhead, kPellowWaveBehind, kPellowWaveTop});
  }
}

bool RepeatRearmFrame(int frame) {
  return frame >= kPellowRepeatRearmFirst && frame <= kPellowRepeatRearmLast &&
         (frame - kPellowRepeatRearmFirst) % kPellowRepeatRearmEvery == 0;
}

// The throw's follow-up: the blow lands at frame 11 and knocks the opponent up and away.
void ThrowFollowUp(int player) {
  FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  if (f.moveFrame == 2) f.attackArmed = 1;
  if (f.moveFrame == kPellowThrowFollowUpHitFrame) {
    o.noTech = 1;
    o.comboCount += 1;
    PlayBattleSound(3);
    const float reach = f.facing == 0 ? 70.0f : -70.0f;
    EffectEntry* spark = SpawnEffect(hitSparks[0], kSparkPoolSize,
                                     TruncateToInt(static_cast<float>(f.spriteWidth / 2) + f.posX + reach),
                                     TruncateToInt(static_cast<float>(f.spriteHeight / 2) + f.posY + 64.0f),
                                     f.facing);
    if (spark != nullptr) spark->variant = 1;
    ReleaseThrownOpponent(player, kPellowThrowFollowUpDamage, 1);  // knocked down, facing away
    o.knockback = f.facing == 0 ? 30 : -30;
    o.speedY = 10.0f;
    o.airborne = 1;
  }
  o.crouching = 0;
}

void Dashes(int player) {
  FighterRecord& f = fighters[player];
  const int frame = f.moveFrame;
  GroundDashes(player, {kPellowForwardDash, kPellowBackDash, kPellowDashCueFrame, kPellowDashMomentum, 8.0f,
                        kPellowBackDashSpeed, kPellowBackDashLastFrame});
  if (f.moveNumber == kPellowAirDash) {
    if (frame == kPellowDashCueFrame) {
      PlayBattleSound(7);
      SpawnEffect(pellowEffect, kPellowEffectCount, BodyCentreX(f) - kPellowAirDashEffectOffset,
                  TruncateToInt(f.posY) + f.spriteHeight / 2, f.facing);
    }
    MoveForward(f, kPellowAirDashSpeed);
    f.speedY = 0.0f;
    f.walkInput = f.facing == 0 ? 1 : -1;
  }
}

// The dash's carry outlives the dash: the counter on the ground, 5 in the air, cut to 10 by another move,
// pushing by as much as it moved.
constexpr DashMomentumRule kPellowDashMomentumRule = {1.0f, static_cast<float>(kPellowAirDashMomentum),
                                                      kPellowForwardDash, kPellowDashCut, DashPush::kStepMoved};

}  // namespace

void PellowMoveScript(int player) {
  if (!ActsFor(player, kCharacterPellow)) return;
  FighterRecord& f = fighters[player];
  // The voice first (a coin drawn for every move, also one without a voice), then both swings.
  if (f.moveFrame == 2) PlayFrameTwoCues(player, kPellowFrameTwoCues, CueOrder::kVoiceThenSounds);
  // The branches in their fixed order; one that changes the move (33 to 34, 34 to 35) leaves the new move
  // to the next call, as no later branch names it.
  if (f.moveNumber == kPellowTopSuperDive) TopSuperDive(player);
  if (f.moveNumber == kPellowTopSuper) TopSuper(player);
  if (f.moveNumber == kPellowDive) Dive(f);
  for (const PellowPillar& p : kPellowPillars) {
    if (f.moveNumber == p.move && f.moveFrame == kPellowPillarFrame) Pillar(player, p.distance);
  }
  if (f.moveNumber == kPellowForwardSpecial && f.moveFrame == kPellowForwardSpecialRearm) f.attackArmed = 1;
  if (f.moveNumber == kPellowSuper) Super(player);
  if (f.moveNumber == kPellowStrongKick) {
    if (f.moveFrame == 17) {
      f.attackArmed = 1;
      PlayBattleSound(9);
    }
    if (f.moveFrame == 30) f.attackArmed = 1;
  }
  if ((f.moveNumber == kPellowGuardCancelRequest || f.moveNumber == kPellowGuardCancelMove) &&
      RepeatRearmFrame(f.moveFrame)) {
    f.attackArmed = 1;
    PlayBattleSound(9);
  }
  if (f.moveNumber == kPellowThrowFollowUp) ThrowFollowUp(player);
  Dashes(player);
  ApplyDashMomentum(player, kPellowDashMomentumRule);
}
