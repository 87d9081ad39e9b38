// Tolvar's move script: what its moves do frame by frame besides their sprites, boxes and attack data
// (sounds and voices, movement, re-arms, the throw's damage) and, after the moves, the dash momentum.
//
// The script acts on move frame N; the end-of-move check then advances the frame, so the rest of the
// step already shows N + 1.
#include <algorithm>
#include <iterator>

#include "common/attack_objects.h"
#include "common/battle_sounds.h"
#include "common/camera.h"
#include "common/data_tables.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/move_queue.h"
#include "common/numeric.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/move_script.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"

namespace {

// The counted special reaches its finale on the call where specialUseCount becomes equal to this
// limit, and the gauge drip in TolvarMoveScript runs while either fighter's count equals it.
constexpr int kCountedSpecialFinale = kTolvarSpecialUseLimit;
constexpr float kGaugeDripLimit = 300.0f;
constexpr float kFinisherRank = 6.0f;
constexpr int kDashMomentumFrames = 14;
// Base voice slot for move 41; the fighter's specialUseCount is added to it, so each use of the
// counted special plays a different slot.
constexpr int kVoiceSlotCountedSpecial = 23;
constexpr int kSuperFreeze = 32;
constexpr int kSwordFlashPool = 5;

// Swing sounds first, then the voice the coin picks.
constexpr FrameTwoCues kTolvarFrameTwoCues = {kTolvarMoveSound1, kTolvarMoveSound2, kTolvarMoveVoiceA,
                                              kTolvarMoveVoiceB};

// The dash carries 2 x the remaining count per grounded call, 5 per airborne call, pushing by five walk
// steps; no other move cuts it short.

void PlayVoice(int player, int slot) {
  // Negative slots are skipped, which lets the voice tables use -1 for no voice.
  if (slot >= 0) PlayFighterVoice(player, slot);
}

// The landing dust keeps the direction its entry had.
void SpawnLandingDust(int x, int y) {
  // Takes the first free knockdown-dust entry; when the pool is full no dust appears and nothing
  // else changes.
  EffectEntry* e = FirstFreeEffect(knockdownDust, kKnockdownDustCount);
  if (e == nullptr) return;
  e->age = 1;
  e->x = x;
  e->y = y;
}

void FrameTwoSounds(int player) {
  // Plays this move's two swing sounds from the tables, then one of the two voices.
  PlayFrameTwoCues(player, kTolvarFrameTwoCues, CueOrder::kSoundsThenVoice);
  // This runs before SpecialMoves on the same frame 2, so the slot uses the count from before the
  // increment there: a first use has count 0 and plays slot 23, and the count then becomes 1.
  if (fighters[player].moveNumber == 41) {
    PlayVoice(player, kVoiceSlotCountedSpecial + fighters[player].specialUseCount);
  }
}

// The position is truncated to whole units first and yOffset is added afterwards; the variant is
// set only when a free entry was found.
void ShotEffect(const FighterRecord& f, int variant, int yOffset) {
  EffectEntry* e = SpawnEffect(tolvarEffect, kTolvarEffectCount, TruncateToInt(f.posX),
                               TruncateToInt(f.posY) + yOffset, f.facing);
  if (e != nullptr) e->variant = variant;
}

bool OpponentAirborneInHitStun(const FighterRecord& o) {
  // True only while the opponent is in hit stun, flagged airborne, and posY plus its sprite height
  // is above zero.
  return o.hitStun > 0 && o.airborne == 1 && o.posY + static_cast<float>(o.spriteHeight) > 0.0f;
}

int SpriteOfRow(int player, int row, int index) { return FighterFrame(player, row, index).sprite; }

// Supers, chains, the counted special and the moves that spawn attack objects, in the order whose
// chains into later moves take effect in the same call.
void SpecialMoves(int player) {
  FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  if (f.moveNumber == 46) {
    // Caps the frame at 90, so the move stays near its end until the chain condition below holds.
    if (f.moveFrame > 90) f.moveFrame = 90;
    if (f.attackArmed == 0 && OpponentAirborneInHitStun(o) && o.speedY < 0.0f) ChainToMove(f, 44);
  }
  if (f.moveNumber == 47) {
    f.speedY = 2.0f;
    o.speedY = 2.0f;
    // Re-arming on frames 8, 19 and 34 lets the move hit three times, while both fighters' speedY
    // is reset to 2 on every call.
    if (f.moveFrame == 8 || f.moveFrame == 19 || f.moveFrame == 34) f.attackArmed = 1;
    if (f.moveFrame == 43) ChainToMove(f, 38);
  }
  if (f.moveNumber == 35) {
    if (f.moveFrame >= 8 && f.moveFrame <= 21) MoveForward(f, 6.0f);
    if (f.moveFrame > 90) f.moveFrame = 90;
    if (f.attackArmed == 0 && OpponentAirborneInHitStun(o)) ChainToMove(f, 46);
  }
  if (f.moveNumber == 44) {
    if (f.moveFrame == 10) {
      f.airborne = 1;
      f.speedY = 30.0f;
    }
    if (f.attackArmed == 0 && o.hitStun > 0) ChainToMove(f, 45);
  }
  if (f.moveNumber == kTolvarAirRush) {
    f.speedY = 5.0f;
    o.speedY = 2.0f;
    const int sprite = SpriteOfRow(player, TolvarMoveAnimationOf(kTolvarAirRush).row, f.moveFrame);
    // The sprite is looked up on every frame, so each frame that shows one of the two call sprites
    // re-arms the attack, and the first call plays voice 7 and the second plays voice 6.
    if (sprite == kTolvarAirRushFirstCall || sprite == kTolvarAirRushSecondCall) f.attackArmed = 1;
    if (sprite == kTolvarAirRushFirstCall) PlayVoice(player, 7);
    if (sprite == kTolvarAirRushSecondCall) PlayVoice(player, 6);
    if (f.moveFrame == 54) ChainToMove(f, 47);
  }
  if (f.moveNumber == 43) {
    const int fr = f.moveFrame;
    // Five re-arm frames give up to five hits; the opponent's crouch flag is cleared on every
    // frame of the move.
    if (fr == 3 || fr == 16 || fr == 31 || fr == 51 || fr == 78) f.attackArmed = 1;
    o.crouching = 0;
  }
  if (f.moveNumber == 34 && f.moveFrame == 1) {
    // Launch every hovering blade of this player at once.
    ReleaseWaitingAttackObjects(player);
  }
  if (f.moveNumber == 42) {
    if (f.moveFrame == 24) {
      StartSoundedSuperFlash(player, kSuperFreeze, 179, 109, 80);
    }
    if (f.moveFrame == 36) {
      // They appear behind tolvar and fly forward past it once their delays run out.
      constexpr ObjectPlace kSwords[] = {{11, -168, 248, 164}, {12, -100, 252, 114}, {13, -36, 204, 214},
                                         {14, -59, 213, 90},   {15, -36, 204, 76},   {16, -120, 232, 264}};
      // Six placed swords are spawned in the order of the list, each with a muzzle flash taken
      // from pool 5.
      for (const ObjectPlace& p : kSwords) SpawnMuzzleFlash(player, SpawnPlacedObject(player, p), kSwordFlashPool);
    }
  }
  if (f.moveNumber == 41 && f.moveFrame == 2) {
    f.specialUseCount += 1;
    // The flash and the two sounds fire only on the use that makes the count exactly equal to the
    // limit, not on later uses.
    if (f.specialUseCount == kCountedSpecialFinale) {
      StartSuperFlash(player, 90, 144, 144, 160);
      PlayBattleSound(63);
      PlayBattleSound(64);
    }
  }
  if (f.moveNumber == 38) {
    if (f.moveFrame == 3) {
      StartSoundedSuperFlash(player, kSuperFreeze, 144, 144, 160);
      BurstFreezeBackground();
    }
    // While the attack is armed before frame 18, tolvar rises at 0.5; any opponent speedY below 1
    // is set to 0.5, so -3 becomes 0.5 and 0.8 also becomes 0.5.
    if (f.moveFrame < 18 && f.attackArmed > 0) {
      f.speedY = 0.5f;
      if (o.speedY < 1.0f) o.speedY = 0.5f;
    }
  }
  if (f.moveNumber == kTolvarSwordSuper) {
    if (f.moveFrame == 2) {
      StartSoundedSuperFlash(player, kSuperFreeze, 144, 144, 160);
    }
    if (f.moveFrame == 17) {
      f.speedY = 30.0f;
      f.airborne = 1;
    }
    const int row = TolvarMoveAnimationOf(kTolvarSwordSuper).row;
    const int sprite = SpriteOfRow(player, row, f.moveFrame);
    if (std::ranges::find(kTolvarSuperSwingSprites, sprite) != std::end(kTolvarSuperSwingSprites)) {
      f.attackArmed = 1;
    }
    // Looks two frames ahead in the row. When that cell's sprite is below 1, the move chains by
    // the gap between the two sprite centres, with widths halved in integers: a gap of 15 chooses
    // 38, and a gap of 25 or of -20 chooses 39.
    if (SpriteOfRow(player, row, f.moveFrame + 2) < 1) {
      const float d = (o.posX + static_cast<float>(o.spriteWidth / 2)) -
                      (f.posX + static_cast<float>(f.spriteWidth / 2));
      ChainToMove(f, d > -20.0f && d < 20.0f ? 38 : 39);
    }
  }
  if (f.moveNumber == 29) {
    if (f.moveFrame == 78) ChainToMove(f, 35);
    const int fr = f.moveFrame;
    // There are eight re-arm frames here and seven voice frames below; the last voice plays at
    // frame 58, not at 56.
    if (fr == 3 || fr == 6 || fr == 12 || fr == 19 || fr == 28 || fr == 41 || fr == 56 || fr == 70) {
      f.attackArmed = 1;
    }
    constexpr int kRushVoiceFrames[] = {3, 6, 12, 19, 28, 41, 58};
    constexpr int kRushVoices[] = {1, 0, 2, 3, 4, 6, 7};
    // The two arrays pair up by index, so frame 3 plays voice 1, frame 6 plays voice 0, and so on
    // until frame 58 plays voice 7.
    for (int i = 0; i < 7; ++i) {
      if (fr == kRushVoiceFrames[i]) PlayVoice(player, kRushVoices[i]);
    }
  }
  if (f.moveNumber == 28) {
    if (f.moveFrame == 5) {
      StartSoundedSuperFlash(player, kSuperFreeze, 154, 134, 140);
      BurstFreezeBackground();
    }
    // Twenty frames of 10 units each carry the dash 200 units forward, and at frame 26 both the
    // attack and the walk input are cleared.
    if (f.moveFrame >= 6 && f.moveFrame <= 25) MoveForward(f, 10.0f);
    if (f.moveFrame == 26) {
      f.attackArmed = 0;
      f.walkInput = 0;
    }
  }
  if (f.moveNumber == 27) {
    if (f.moveFrame == 13) {
      StartSoundedSuperFlash(player, kSuperFreeze, 199, 89, 72);
      BurstFreezeBackground();
    }
    if (f.moveFrame == 16) {
      PlayBattleSound(25);
      // Each time move 27 reaches frame 16 the damage divider grows by one, before the shot is
      // spawned.
      f.damageDivider += 1;
      ShotEffect(f, 3, 0);
      SpawnPlacedObject(player, {4, -4, -8, -25});
    }
  }
  if (f.moveNumber == 25 || f.moveNumber == 26) {
    // For the first 29 frames of the two air shots, vertical speed and walk input are zeroed on
    // every call, which holds tolvar in place while it fires.
    if (f.moveFrame < 30) {
      f.speedY = 0.0f;
      f.walkInput = 0;
    }
  }
  const int fr = f.moveFrame;
  // Each of these three shot moves fires three times, and each shot plays a sound, draws an effect
  // and places an object.
  if (f.moveNumber == 26 && (fr == 18 || fr == 24 || fr == 30)) {
    PlayBattleSound(15);
    ShotEffect(f, 2, 54);
    SpawnPlacedObject(player, {3, 196, -12, 164});
  }
  if (f.moveNumber == 25 && (fr == 18 || fr == 24 || fr == 30)) {
    PlayBattleSound(15);
    ShotEffect(f, 1, 54);
    SpawnPlacedObject(player, {2, 128, 0, 149});
  }
  if (f.moveNumber == 24 && (fr == 18 || fr == 26 || fr == 34)) {
    PlayBattleSound(15);
    ShotEffect(f, 1, 0);
    SpawnPlacedObject(player, {2, 128, 0, 115});
  }
  // The three blade moves each place one blade at frame 23; TolvarMapButton refuses a blade move
  // while a blade of the same kind is still live.
  if (fr == 23 && (f.moveNumber == 14 || f.moveNumber == 31 || f.moveNumber == 32)) {
    const int kind = f.moveNumber == 14 ? kTolvarBladeKind14 : (f.moveNumber == 31 ? kTolvarBladeKind31 : kTolvarBladeKind32);
    SpawnPlacedObject(player, {kind, 168, 28, 145});
  }
}

// The carried throw: the opponent rides along for twelve frames, then is slammed down behind tolvar.
// The damage is the same whichever way tolvar faces.
void Throw(int player) {
  FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  const int frame = f.moveFrame;
  // Set on every call of the throw, not only at its start.
  f.cancelRank = kFinisherRank;
  if (frame == 2) {
    f.airborne = 1;
    f.speedY = 6.0f;
  }
  // side is -1 when facing is 0 and +1 otherwise.
  const float side = f.facing == 0 ? -1.0f : 1.0f;  // behind tolvar
  if (frame >= 3 && frame <= 14) {
    // Twelve frames of 2 units move tolvar 24 units in total, and the opponent's x is pinned to
    // tolvar's on each of those frames.
    f.posX += 2.0f * side;
    o.posX = f.posX;
  } else if (frame == 15) {
    // Widths are halved in integers. With width 200 for tolvar, 150 for the opponent and facing 0,
    // the opponent lands at f.posX + (100 - 75) - 50, which is f.posX - 25.
    o.posX = f.posX + static_cast<float>(f.spriteWidth / 2 - o.spriteWidth / 2) + 50.0f * side;
    ReleaseThrownOpponent(player, 4.0f, 12);
    // Hit stun is zeroed after the release, and the gauges then grow by 10 for the thrower and 4
    // for the one thrown.
    o.hitStun = 0;
    f.powerGauge += 10.0f;
    o.powerGauge += 4.0f;
    // The dust sits 120 units behind tolvar's centre at the fixed height 910.
    SpawnLandingDust(TruncateToInt(f.posX + static_cast<float>(f.spriteWidth / 2) + 120.0f * side), 910);
    ShakeCameraVertically(10.0f);
    PlayBattleSound(4);
  }
}

// The dash sets 14 frames of momentum at frame 4; the back hop carries 10 a frame back up to frame 18.
constexpr GroundDashRule kTolvarDashes = {20, 21, 4, kDashMomentumFrames, 8.0f, 10.0f, 18};

void BasicMoves(int player) {
  // The dash rule runs on every call before the switch, whatever the current move is.
  GroundDashes(player, kTolvarDashes);
  FighterRecord& f = fighters[player];
  const int frame = f.moveFrame;
  switch (f.moveNumber) {
    case 19:
      Throw(player);
      return;
    case 22:
      if (frame == 2) PlayBattleSound(7);
      MoveForward(f, 13.0f);
      f.speedY = 0.0f;
      f.walkInput = f.facing == 0 ? 1 : -1;
      return;
    case 17:
      if (frame == 27) {
        PlayBattleSound(13);
        f.attackArmed = 1;
      }
      // The two stepping windows of 6 and 7 frames move 4 units each, 52 units in all.
      if ((frame >= 10 && frame <= 15) || (frame >= 28 && frame <= 34)) MoveForward(f, 4.0f);
      return;
    case 15:
      if (frame == 14 || frame == 20) f.attackArmed = 1;
      if (frame == 14) {
        f.airborne = 1;
        f.speedY = 21.1f;
        // Clearing the queue at takeoff drops any request buffered before the jump.
        ClearMoveRequestQueue(player);
      }
      if (frame < 14) MoveForward(f, 2.0f);
      return;
    case 13:
      if (frame == 8 || frame == 22) f.attackArmed = 1;
      if (frame == 27) {
        f.attackArmed = 1;
        PlayBattleSound(12);
        f.cancelRank = kFinisherRank;
        f.airborne = 1;
        f.speedY = 24.2f;
        ClearMoveRequestQueue(player);
      }
      if (frame < 27) MoveForward(f, 2.0f);
      // Before frame 27 a move that is already airborne gets 2 more units on top of the 2 above;
      // from frame 27 to 48 only the airborne step applies.
      if (frame < 49 && f.airborne == 1) MoveForward(f, 2.0f);
      return;
    default:
      return;
  }
}

}  // namespace

void TolvarMoveScript(int player) {
  if (!ActsFor(player, kCharacterTolvar)) return;
  FighterRecord& f = fighters[player];
  const FighterRecord& o = fighters[1 - player];
  // While either fighter's count equals the finale limit, the gauge grows by 1 per call until it
  // reaches 300. A gauge of 299.5 still gets the increment and ends at 300.5.
  if ((f.specialUseCount == kCountedSpecialFinale || o.specialUseCount == kCountedSpecialFinale) &&
      f.powerGauge < kGaugeDripLimit) {
    f.powerGauge += 1.0f;
  }
  // With moveFrame 0 no move script runs, but the dash momentum below is still applied.
  if (f.moveFrame > 0) {
    if (f.moveFrame == 2) FrameTwoSounds(player);
    SpecialMoves(player);
    BasicMoves(player);
  }
  ApplyDashMomentum(player, kDoubledCounterDashTail);
}
