// Mirrak's move script: what its moves do frame by frame besides their sprites, boxes and attack data
// (sounds and voices, hops and hangs in the air, chains, re-arms, effects, the three attack objects, the
// supers, the throw's blow) and, after the moves, the dash momentum.
//
// The script acts on move frame N; the end-of-move check then advances the frame, so the rest of the
// step already shows N + 1.
#include <algorithm>
#include <iterator>

#include "combat/combat.h"
#include "common/attack_objects.h"
#include "common/battle_sounds.h"
#include "common/data_tables.h"
#include "common/draw_state.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "common/move_queue.h"
#include "common/numeric.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/move_script.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"
#include "kit/kit.h"

namespace {

constexpr FrameTwoCues kMirrakFrameTwoCues = {kMirrakMoveSound, {}, kMirrakMoveVoiceA, kMirrakMoveVoiceB};

// Whole posX + half the sprite width: where the supers' effects stand.
int WholeCentreX(const FighterRecord& f) { return TruncateToInt(f.posX) + f.spriteWidth / 2; }
// posX + half the sprite width in floats: where the throw's spark starts.
float CentreX(const FighterRecord& f) { return f.posX + static_cast<float>(f.spriteWidth / 2); }

void Rise(FighterRecord& f, float speed) {
  f.airborne = 1;
  f.speedY = speed;
}

// The throw's follow-up: up at frame 3, the blow and the release at 29.
void ThrowFollowUp(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveFrame == 3) {
    Rise(f, 12.0f);
    f.cancelRank = 5.0f;
  }
  if (f.moveFrame != 29) return;
  PlayBattleSound(3);
  const float reach = f.facing == 0 ? 70.0f : -70.0f;
  EffectEntry* spark = SpawnEffect(hitSparks[0], kSparkPoolSize, TruncateToInt(CentreX(f) + reach),
                                   TruncateToInt(f.posY + static_cast<float>(f.spriteHeight / 2) + 64.0f),
                                   f.facing);
  if (spark != nullptr) spark->variant = 1;
  FlingThrownOpponent(player, 2.0f);
}

void TopSuper(int player) {
  FighterRecord& f = fighters[player];
  const int n = f.moveFrame;
  if (n < 40 && n % 5 == 0) {
    // The spiral sparks start anew from the player's own entry every fifth frame.
    EffectEntry& e = effectPools[kPoolSpiralSpark][player];
    e.age = 1;
    e.direction = Random() % 360;
    e.x = WholeCentreX(f) + (f.facing == 0 ? 50 : -50);
    e.y = TruncateToInt(f.posY) + f.spriteHeight / 2 + 100;
  }
  if (n == 2) StartTopSuper(player, 96, f.spriteHeight / 2);
  ChainAtRowEnd(player, MirrakMoveRow(kMirrakTopSuper), kMirrakTopSuperSecondHalf);
}

void TopSuperSecondHalf(int player) {
  FighterRecord& f = fighters[player];
  const int n = f.moveFrame;
  if (n > 28 && n < 79 && n % 2 == 0) f.attackArmed = 1;  // a new hit every second frame
  if (n == 11) PlayFighterVoice(player, 28);
  if (n == 20) PlayBattleSound(43);
}

void OneBarSuperFlash(int player, int flashY) {
  const int half = fighters[player].spriteWidth / 2;
  StartSoundedSuperFlash(player, 45, half, half, flashY);
  BurstFreezeBackground();
}

void RushSuper(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveFrame == 2) OneBarSuperFlash(player, f.spriteHeight / 2);
  if (f.moveFrame == 10) PlayBattleSound(42);
  if (f.moveFrame == 20) {
    SpawnCentredObject(player, 20, 50.0f, f.posY + static_cast<float>(f.spriteHeight / 2) - 170.0f);
  }
}

// A slash 160 behind the body centre, on the floor.
void TurningSlash(int player) {
  const FighterRecord& f = fighters[player];
  PlayBattleSound(40);
  SpawnPoolEffect(kPoolMoveEffectE, WholeCentreX(f) + (f.facing == 0 ? -160 : 160), 810, f.facing);
}

bool Listed(std::span<const int> list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void TurningSuper(int player) {
  FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  const int n = f.moveFrame;
  if (o.hitStun == 22) o.knockback = f.facing == 0 ? -10 : 10;  // pulled back in towards mirrak
  if (n == 2) OneBarSuperFlash(player, f.spriteHeight - 50);
  if (n == 3) TurningSlash(player);
  if (Listed(kMirrakTurningFrames, n)) {
    f.facing = 1 - f.facing;
    f.attackArmed = 1;
    TurningSlash(player);
  }
  const int next = NextSpriteOfRow(player, MirrakMoveRow(kMirrakTurningSuper));
  if (Listed(kMirrakTurningFarSprites, next)) MoveForward(f, kMirrakTurningFarStep);
  if (Listed(kMirrakTurningNearSprites, next)) MoveForward(f, kMirrakTurningNearStep);
}

void AirHang(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveFrame < 13) {
    // Hangs at one height: the speed the physics gave in the last step is taken back every frame.
    f.dashCounter = 0;
    f.walkInput = 0;
    Rise(f, 0.0f);
    f.cancelRank = 4.9f;
  }
  if (ChainAtRowEnd(player, MirrakMoveRow(kMirrakAirHang), kMirrakAirHangFollowUp)) return;
  if (f.moveFrame == 13) {
    PlayBattleSound(41);
    Rise(f, 12.0f);
    // A slow drift backward in either facing.
    f.walkInput = f.facing == 0 ? -1 : 1;
    SpawnCentredObject(player, 19, 0.0f, f.posY + static_cast<float>(f.spriteHeight / 2) - 220.0f);
  }
}

void Dashes(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveNumber == kMirrakBackDash) {
    if (f.moveFrame == 4) {
      f.cancelRank = 4.9f;
      Rise(f, 9.0f);
    }
    if (f.moveFrame > 3) MoveForward(f, -10.0f);
  }
  if (f.moveNumber == kMirrakForwardDash && f.moveFrame == 4) {
    PlayBattleSound(7);
    f.dashCounter = 16;
    SpawnFootDust(f, kPoolMoveEffectA);
  }
}

// Moves 33 and 36 leap at `leapFrame` and sound at `soundFrame`, drifting forward while in the air.
void Leap(FighterRecord& f, int leapFrame, int soundFrame) {
  if (f.moveFrame == soundFrame) PlayBattleSound(39);
  if (f.moveFrame == leapFrame) Rise(f, 22.0f);
  if (f.airborne != 0) MoveForward(f, 5.0f);
}

// The blocks in their fixed order; each tests the move as the blocks before it left it, so a chain's
// follow-up may act in the same call.
void MoveBlocks(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveNumber == kMirrakThrowFollowUp) ThrowFollowUp(player);
  if (f.moveNumber == kMirrakHopAttack) {
    if (f.moveFrame == 6) Rise(f, 10.0f);
    if (f.airborne == 1) MoveForward(f, 10.0f);
  }
  if (f.moveNumber == kMirrakTopSuper) TopSuper(player);
  if (f.moveNumber == kMirrakTopSuperSecondHalf) TopSuperSecondHalf(player);
  if (f.moveNumber == kMirrakRushSuper) RushSuper(player);
  if (f.moveNumber == kMirrakTurningSuper) TurningSuper(player);
  if (f.moveNumber == kMirrakAirHang) AirHang(player);
  Dashes(player);
  if (f.moveNumber == kMirrakShortWave && f.moveFrame == 14) {
    f.comboDamageCut = 1;
    SpawnCentredObject(player, 18, 0.0f, f.posY + static_cast<float>(f.spriteHeight) - 168.0f);
  }
  if (f.moveNumber == kMirrakLeap) Leap(f, 2, 17);
  if (f.moveNumber == kMirrakRunningLeap) {
    Leap(f, 6, 21);
    if (f.moveFrame < 6) MoveForward(f, 20.0f);
  }
  if (f.moveNumber == kMirrakAirRise) {
    if (f.moveFrame == 2) Rise(f, 22.0f);
    ChainAtRowEnd(player, MirrakMoveRow(kMirrakAirRise), kMirrakAirRiseFollowUp);
  }
  if (f.moveNumber == kMirrakGuardCancelMove && f.moveFrame == 13) {
    Rise(f, 16.0f);
    ClearMoveRequestQueue(player);
  }
  if (f.moveNumber == kMirrakRisingAttack && f.moveFrame == 16) {
    Rise(f, 22.0f);
    f.attackArmed = 1;
    ClearMoveRequestQueue(player);
  }
  if (f.moveNumber == kMirrakTwoHitKick && f.moveFrame == 18) f.attackArmed = 1;
}

}  // namespace

void MirrakMoveScript(int player) {
  if (!ActsFor(player, kCharacterMirrak)) return;
  FighterRecord& f = fighters[player];
  if (f.moveFrame > 0) {
    // The voice first (a coin drawn for every move, also one without a voice), then the swing.
    if (f.moveFrame == 2) PlayFrameTwoCues(player, kMirrakFrameTwoCues, CueOrder::kVoiceThenSounds);
    MoveBlocks(player);
    if (f.moveFrame == 2 && f.afterImageTimer > 0) RefillAfterImageTrail(player, 2, f.posX, f.posY);
  }
  ApplyDashMomentum(player, kDoubledCounterDashTail);
}
