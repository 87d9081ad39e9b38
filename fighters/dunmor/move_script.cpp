// Dunmor's move script: what its moves do frame by frame besides their sprites, boxes and attack data
// (the armour and its buff, footsteps, the swing and voice of frame 2, the supers, the three carried
// throws with their blows and landing shock, the shoulder charges) and, after the moves, the dash momentum.
//
// The script acts on move frame N; the end-of-move check then advances the frame, so the rest of the
// step already shows N + 1.
#include "fighters/common/move_script.h"
#include "combat/combat.h"
#include "common/battle_sounds.h"
#include "common/camera.h"
#include "common/data_tables.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/numeric.h"
#include "common/scene_handles.h"
#include "fighters/common/acts_for.h"
#include "fighters/dunmor/dunmor.h"
#include "fighters/dunmor/tables.h"
#include "kit/kit.h"

namespace {

// Places a carried opponent from the throw-placement table: row rowBase + the opponent's characterId,
// column moveFrame; the stored x runs from the thrower's body centre, backward while it faces right.
void PlaceCarriedOpponent(int player, int rowBase) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  const int x = ReadThrowPlacement(rowBase + o.characterId, f.moveFrame).x;
  const float centre = f.posX + static_cast<float>(f.spriteWidth / 2);
  const float offset = static_cast<float>(f.facing == 0 ? -x : x);
  o.posX = centre + offset - static_cast<float>(o.spriteWidth / 2);
}

constexpr FrameTwoCues kDunmorFrameTwoCues = {kDunmorMoveSound, {}, kDunmorMoveVoiceA, kDunmorMoveVoiceB};

// Whole posX + half the sprite width: where the supers' and charges' effects stand.
int WholeCentreX(const FighterRecord& f) { return TruncateToInt(f.posX) + f.spriteWidth / 2; }
// posX + half the sprite width in floats: where the throws' blows land.
float CentreX(const FighterRecord& f) { return f.posX + static_cast<float>(f.spriteWidth / 2); }
// `reach` ahead of the body centre, truncated.
int AheadX(const FighterRecord& f, float reach) {
  return TruncateToInt(CentreX(f) + (f.facing == 0 ? reach : -reach));
}

void Rise(FighterRecord& f, float speed) {
  f.airborne = 1;
  f.speedY = speed;
}

// Both fighters carried `distance` in dunmor's forward direction.
void CarryBoth(int player, double distance) {
  FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  const double step = f.facing == 0 ? distance : -distance;
  f.posX = static_cast<float>(f.posX + step);
  o.posX = static_cast<float>(o.posX + step);
}

// A carried opponent stays down at most 20 frames once it lands.
void CutKnockdown(FighterRecord& o) {
  if (o.knockdownTimer > 20) o.knockdownTimer = 20;
}

void StopBattleSound(int number) { StopSoundHandle(sceneSounds[number]); }
bool BattleSoundPlaying(int number) { return IsSoundPlaying(sceneSounds[number]) != 0; }

// A floor effect of the charges, `behind` back from the body centre.
void FloorTrail(const FighterRecord& f, int behind) {
  SpawnPoolEffect(kPoolMoveEffectE, WholeCentreX(f) + (f.facing == 0 ? -behind : behind), 810, f.facing);
}

void OneBarSuperFlash(int player, int xRight, int xLeft) {
  StartSuperFlash(player, 30, xRight, xLeft, fighters[player].spriteHeight / 2);
  PlayBattleSound(6);
}

void TopSuper(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveFrame != 2) return;
  f.noGuts = 1;
  StartTopSuper(player, 60, f.spriteHeight / 2);
  f.armourBuff = 1;
  f.superArmour = 12;
}

void DiveThrowSuper(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveFrame != 2) return;
  const int half = f.spriteWidth / 2;
  OneBarSuperFlash(player, half + 80, half - 80);
  fighters[1 - player].hitStopSelf = 2;
  BurstFreezeBackground();
}

// The dive's carry: up with the opponent, the dive sound running while in the air, the drop at 122.
void DiveCarry(int player) {
  FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  const int n = f.moveFrame;
  if (n == 20) {
    PlayFighterVoice(player, 24);
    Rise(f, 60.0f);
  }
  if (n == 122) {
    Rise(f, 30.0f);
    o.knockdownTimer = 20;
    o.airborne = 1;
    o.speedY = 0.0f;
    PlaceCarriedOpponent(player, 60);
  }
  if (n < 121) {
    // The battle plays 31 whenever dunmor lands; the dive's own landing sound is the battle's 34.
    StopBattleSound(31);
    o.hitStun = 10;
    if (f.airborne == 1 && !BattleSoundPlaying(33)) PlayBattleSound(33);
  }
  if (n > 126 && n < 166) MoveForward(f, -6.0f);
  CutKnockdown(o);
}

// The command throw's carry: the run with the opponent, the slam at 67 and its dust, the toss at 134.
void RunningCarry(int player) {
  FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  const int n = f.moveFrame;
  f.cancelRank = 6.0f;
  if (n == 19) Rise(f, 31.0f);
  if (n > 19 && n < 101) CarryBoth(player, 6.0);
  const int floorY = TruncateToInt(f.posY + static_cast<float>(f.spriteHeight));
  if (n == 67) {
    o.life -= static_cast<float>(ComputeMeleeDamage(player, f.controlVariant == 0 ? 3.2f : 3.8f));
    SpawnLandingShock(AheadX(f, 60.0f), floorY);
  }
  if (n > 70 && n < 100 && n % 7 == 0) {
    SpawnPoolEffect(kPoolShockPuff, AheadX(f, 60.0f), floorY, 0);
    SpawnPoolEffect(kPoolShockPuff, AheadX(f, 60.0f),
                    TruncateToInt(f.posY + static_cast<float>(f.spriteHeight) - 60.0f), 0);
  }
  if (n == 80) PlayBattleSound(66);
  if (n > 100 && n < 130) CarryBoth(player, 6.0 - (n - 100) * 0.2);
  if (n == 134) {
    PlaceCarriedOpponent(player, 20);
    o.noTech = 1;
    o.knockdownTimer = 20;
    o.airborne = 1;
    o.speedY = 0.0f;
    o.facing = f.facing == 0 ? 1 : 0;
  }
  if (n == 140) {
    StopBattleSound(66);
    Rise(f, 26.0f);
  }
  if (n < 134) {
    // After the run's step: while carried, the opponent stands where the table puts it.
    o.hitStun = 10;
    PlaceCarriedOpponent(player, 20);
  }
  if (n > 140 && n < 181) MoveForward(f, -6.0f);
  CutKnockdown(o);
}

// The two-button throws' carry and blow at 20.
void ThrowCarry(int player) {
  FighterRecord& f = fighters[player];
  f.cancelRank = 6.0f;
  if (f.moveFrame < 20) PlaceCarriedOpponent(player, 40);
  if (f.moveFrame != 20) return;
  PlayBattleSound(18);
  SpawnPoolEffect(kPoolLargeHitSpark, AheadX(f, 70.0f),
                  TruncateToInt(f.posY + static_cast<float>(f.spriteHeight / 2) + 64.0f), f.facing);
  FlingThrownOpponent(player, 2.0f);
}

// The long charge: armour unless buffed, the flash at 7, the run from 17 to 64, re-arms and the stamp.
void LongCharge(int player) {
  FighterRecord& f = fighters[player];
  const int n = f.moveFrame;
  if (n == 2 && f.armourBuff == 0) f.superArmour = 3;
  if (n == 35 || n == 50 || n == 69) f.attackArmed = 1;
  if (n == 15 || n == 34 || n == 54) PlayBattleSound(29);
  if (n == 75) {
    PlayBattleSound(34);
    SpawnPoolEffect(kPoolMoveEffectF, WholeCentreX(f), 550, f.facing);
  }
  if (n == 7) {
    const int half = f.spriteWidth / 2;
    OneBarSuperFlash(player, half, half);
    BurstFreezeBackground();
  }
  if (n > 13 && n < 65 && n % 3 == 0) FloorTrail(f, 160);
  if (n > 16 && n < 65) {
    MoveForward(f, 20.0f);
    PushFightersApart(player, 20);
  }
  if (n > 78 && f.armourBuff == 0) f.superArmour = 0;
}

// The shoulder charge (13) and the guard cancel's (30): one script, each with its own armour.
void ShoulderCharge(int player) {
  FighterRecord& f = fighters[player];
  const int n = f.moveFrame;
  const bool guardCancel = f.moveNumber == kDunmorGuardCancelMove;
  if (f.armourBuff == 0 && n == (guardCancel ? 2 : 19)) f.superArmour = guardCancel ? 3 : 1;
  if (n > 18 && n < 40 && n % 2 == 0) FloorTrail(f, 100);
  if (n > 20 && n < 44) {
    MoveForward(f, static_cast<float>(84 - 2 * n));  // 42 slowing to 2 backward
    PushFightersApart(player, 94 - 2 * n);
  }
  if (f.attackArmed == 0 && f.armourBuff == 0) f.superArmour = 0;
}

void MoveBlocks(int player) {
  const int move = fighters[player].moveNumber;
  if (move == kDunmorTopSuper) TopSuper(player);
  if (move == kDunmorDiveThrowSuper) DiveThrowSuper(player);
  if (move == kDunmorDiveCarry) DiveCarry(player);
  if (move == kDunmorRunningCarry) RunningCarry(player);
  if (move == kDunmorThrowCarry) ThrowCarry(player);
  if (move == kDunmorLongCharge) LongCharge(player);
  if (move == kDunmorGuardCancelMove || move == kDunmorShoulderCharge) ShoulderCharge(player);
}

}  // namespace

void DunmorMoveScript(int player) {
  if (!ActsFor(player, kCharacterDunmor)) return;
  FighterRecord& f = fighters[player];
  if (f.superArmour == 0) f.armourBuff = 0;
  if (f.moveFrame == 0 && f.airborne == 0 && f.crouching == 0 && f.walkDirection != 0 &&
      (f.animClock == 1 || f.animClock == 33)) {
    PlayBattleSound(30);
    ShakeCameraVertically(5.0f);
  }
  if (f.moveFrame > 0) {
    // The swing first, then the voice: a coin drawn for every move.
    if (f.moveFrame == 2) PlayFrameTwoCues(player, kDunmorFrameTwoCues, CueOrder::kSoundsThenVoice);
    MoveBlocks(player);
  }
  ApplyDashMomentum(player, kDoubledCounterDashTail);
}
