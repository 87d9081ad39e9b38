// Ostrel's move script: what its moves do frame by frame besides their sprites, boxes and attack data
// (sounds and voices, dashes, hops and leaps, the air special's fall, the hanging weapons, the beams of the
// top super and the waves of the rain super) and, after the moves, the dash momentum.
//
// The script acts on move frame N; the end-of-move check then advances the frame, so the rest of the
// step already shows N + 1.
#include "common/attack_objects.h"
#include "common/battle_sounds.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/move_queue.h"
#include "common/numeric.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/move_script.h"
#include "fighters/ostrel/ostrel.h"
#include "fighters/ostrel/tables.h"

namespace {

constexpr FrameTwoCues kOstrelFrameTwoCues = {kOstrelSwingSounds, {}, kOstrelVoiceA, kOstrelVoiceB};

constexpr GroundDashRule kOstrelDashes = {kOstrelDashForward, kOstrelDashBack, kOstrelDashCueFrame,
                                          kOstrelDashMomentum, kOstrelBackHopSpeed, kOstrelBackHopStep,
                                          kOstrelBackHopLastFrame};

// Whole posX + half the sprite width: where the effects at the body centre stand.
int WholeCentreX(const FighterRecord& f) { return TruncateToInt(f.posX) + f.spriteWidth / 2; }

// Up into the air; a leap out of a move also drops every request made before it.
void Leap(int player, float speed) {
  FighterRecord& f = fighters[player];
  f.airborne = 1;
  f.speedY = speed;
  ClearMoveRequestQueue(player);
}

// The specials 30-33 stand still: no walking, no momentum carried into them.
void Planted(FighterRecord& f) {
  f.walkInput = 0;
  f.dashCounter = 0;
}

void SuperFlash(int player) {
  const FighterRecord& f = fighters[player];
  const int half = f.spriteWidth / 2;
  StartSoundedSuperFlash(player, kOstrelSuperFreeze, half - kOstrelSuperFlashBack, half + kOstrelSuperFlashBack,
                         f.spriteHeight / 2 - kOstrelSuperFlashRise);
}

// Moves 36-40 at frame 11: the move's hanging weapons, each with its muzzle flash.
void CallWeapons(int player) {
  const FighterRecord& f = fighters[player];
  PlayBattleSound(49);
  PlayBattleSound(51);
  for (const OstrelWeapon& w : kOstrelWeapons) {
    if (w.move != f.moveNumber) continue;
    const ObjectPlace place = {.kind = w.kind, .xRight = w.xRight, .xLeft = w.xLeft, .y = w.y,
                               .xFrom = ObjectX::kFromCentre};
    SpawnMuzzleFlash(player, SpawnPlacedObject(player, place), kOstrelMuzzlePool);
  }
}

void TopSuper(int player) {
  FighterRecord& f = fighters[player];
  const int n = f.moveFrame;
  if (n == kOstrelTopSuperFreezeFrame) {
    StartTopSuper(player, kOstrelTopSuperFreeze, f.spriteHeight / 2, TopSuperTrail::kLeftAlone);
  }
  if (n == kOstrelTopSuperCallFrame) {
    PlayBattleSound(52);
    PlayFighterVoice(player, kOstrelTopSuperVoice);
    // Its own entry, not the first free one; direction and variant are left as they are.
    EffectEntry& e = effectPools[kPoolOstrelLarge][player];
    e.age = 1;
    e.x = WholeCentreX(f);
    e.y = TruncateToInt(f.posY) + f.spriteHeight;
  }
  if (n >= kOstrelFirstBeamFrame && n <= kOstrelLastBeamFrame && n % kOstrelBeamEvery == 0) {
    SpawnPlacedObject(player, {.kind = kOstrelBeamKind, .xRight = kOstrelBeamRight, .xLeft = kOstrelBeamLeft,
                               .y = kOstrelBeamY, .yFrom = ObjectY::kStage, .xFrom = ObjectX::kFromCentre});
  }
}

void RainSuper(int player) {
  const FighterRecord& f = fighters[player];
  const int n = f.moveFrame;
  if (n == kOstrelRainSuperFlashFrame) SuperFlash(player);
  if (n == kOstrelRainCueFrame) PlayBattleSound(51);
  bool wave = false;
  for (const OstrelRainDrop& drop : kOstrelRain) {
    if (drop.frame != n) continue;
    if (!wave) PlayBattleSound(50);
    wave = true;
    SpawnPlacedObject(player, {.kind = drop.kind, .xRight = -400 - drop.d, .xLeft = 200 + drop.d, .y = drop.y,
                               .yFrom = ObjectY::kStage, .xFrom = ObjectX::kFromCentre});
  }
}

// The block of the current move; at most one runs in a call.
void MoveBlock(int player) {
  FighterRecord& f = fighters[player];
  const int n = f.moveFrame;
  switch (f.moveNumber) {
    case kOstrelThrowCatch:
      if (n == 3) {
        f.attackArmed = 1;
        f.cancelRank = 4.0f;
      }
      if (n == 16) Leap(player, 10.0f);
      return;
    case kOstrelDashForward:
    case kOstrelDashBack:
      GroundDashes(player, kOstrelDashes);
      return;
    case kOstrelStandingLeap:
      if (n == 16) Leap(player, 10.0f);
      return;
    case kOstrelRisingSpecial:
      Planted(f);
      if (n == 15) {
        PlayBattleSound(35);
        Leap(player, 17.6f);
      }
      return;
    case kOstrelHighRisingSpecial:
      Planted(f);
      if (n == 19) {
        PlayBattleSound(35);
        Leap(player, 24.0f);
      }
      if (n == 25) f.attackArmed = 1;
      return;
    case kOstrelStepSpecial:
      Planted(f);
      if (n == 3) MoveForward(f, 60.0f);
      if (n == 14) SpawnPoolEffect(kPoolMoveEffectE, WholeCentreX(f) + (f.facing == 0 ? -130 : 130), 810, f.facing);
      return;
    case kOstrelAirSpecial:
      Planted(f);
      if (n == 2) {
        PlayBattleSound(35);
        Leap(player, 18.0f);
      }
      // Never ends by itself: where its row runs out it falls on as 34, armed again.
      ChainAtRowEnd(player, OstrelMoveRow(kOstrelAirSpecial), kOstrelAirSpecialFall);
      return;
    case 36:
    case 37:
    case 38:
    case 39:
      if (n == kOstrelWeaponFrame) CallWeapons(player);
      return;
    case kOstrelWeaponSuper:
      if (n == kOstrelWeaponSuperFlashFrame) SuperFlash(player);
      if (n == kOstrelWeaponFrame) CallWeapons(player);
      return;
    case kOstrelTopSuper:
      TopSuper(player);
      return;
    case kOstrelHeldSpecial:
      // Waits for its own object; held counters never go below 0, and this one never reaches it.
      if (n > kOstrelHeldSpecialHoldFrom && HasLiveAttackObject(player, kOstrelHeldSpecialKind)) f.moveFrame -= 1;
      return;
    case kOstrelRainSuper:
      RainSuper(player);
      return;
    default:
      return;
  }
}

}  // namespace

void OstrelMoveScript(int player) {
  if (!ActsFor(player, kCharacterOstrel)) return;
  const FighterRecord& f = fighters[player];
  if (f.moveFrame > 0) {
    // The coin and its voice first (a coin drawn for every move, also one without a voice), then the swing.
    if (f.moveFrame == 2) PlayFrameTwoCues(player, kOstrelFrameTwoCues, CueOrder::kVoiceThenSounds);
    MoveBlock(player);
  }
  ApplyDashMomentum(player, kDoubledCounterDashTail);
}
