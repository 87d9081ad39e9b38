// Garvin's move script: what its moves do frame by frame besides their sprites, boxes and attack data
// (sounds and voices, steps and rushes, the hand-overs of the rush super's stages and of the throw into
// its finisher, re-arms, the supers' flashes, effects, the projectile and the top super's falling object,
// the switch to the second form) and, after the moves, the dash momentum.
//
// The script acts on move frame N; the end-of-move check then advances the frame, so "the next sprite" is
// the picture the rest of the step already shows.
#include <algorithm>

#include "common/attack_objects.h"
#include "common/battle_sounds.h"
#include "common/data_tables.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/numeric.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/move_script.h"
#include "fighters/garvin/garvin.h"
#include "fighters/garvin/tables.h"

namespace {

constexpr FrameTwoCues kGarvinFrameTwoCues = {kGarvinMoveSound, {}, kGarvinMoveVoiceA, kGarvinMoveVoiceB};

// Whole posX + half the sprite width: where the slashes are measured from.
int WholeCentreX(const FighterRecord& f) { return TruncateToInt(f.posX) + f.spriteWidth / 2; }

// The picture the move shows after this step, from the row that times it in the current form.
int NextSprite(int player) {
  const FighterRecord& f = fighters[player];
  return NextSpriteOfRow(player, GarvinMoveRowOf(f.moveNumber, f.topSuperUsed, kGarvinRowTiming));
}

bool ShowsNext(int player, std::span<const int> sprites) {
  return std::ranges::find(sprites, NextSprite(player)) != sprites.end();
}

// Moves 40, 41 and 45: the flash 40 before the body centre and 100 below it, and the background burst.
void OneBarSuperFlash(int player) {
  const FighterRecord& f = fighters[player];
  const int half = f.spriteWidth / 2;
  StartSuperFlash(player, 45, half - 40, half + 40, f.spriteHeight / 2 + 100);
  PlayBattleSound(6);
  BurstFreezeBackground();
}

// The slash on the floor 160 behind the body centre, while 40 and 41 stride.
void StrideSlash(const FighterRecord& f) {
  SpawnPoolEffect(kPoolMoveEffectE, WholeCentreX(f) + (f.facing == 0 ? -160 : 160), 810, f.facing);
}

// A stage of the rush hands over to the next past its threshold, armed again, with its voice and sound 35.
void RushHandOver(int player, int move) {
  FighterRecord& f = fighters[player];
  for (const GarvinRushStage& s : kGarvinRushStages) {
    if (s.move != move || f.moveNumber != move || f.moveFrame <= s.after) continue;
    f.moveNumber = s.next;
    f.moveFrame = s.nextFrame;
    f.attackArmed = 1;
    PlayFighterVoice(player, s.voice);
    PlayBattleSound(35);
  }
}

// The rush's two striding stages step 20 forward in frames 4-9, whatever stage the hand-over left.
void RushStride(FighterRecord& f) {
  if (f.moveFrame >= 4 && f.moveFrame <= 9) MoveForward(f, 20.0f);
}

void TopSuper(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveFrame == 2) {
    PlayFighterVoice(player, 25);
    // The second form from here to the end of the fight.
    StartTopSuper(player, 40, f.spriteHeight / 2);
  }
  if (f.moveFrame == kGarvinTopSuperObjectFrame) {
    PlayBattleSound(65);
    SpawnCentredObject(player, kGarvinTopSuperObjectKind, 0.0f,
                       f.posY + static_cast<float>(f.spriteHeight / 2) - 200.0f);
  }
  // Hangs where it is for the whole move.
  f.speedY = 0.0f;
  f.dashCounter = 0;
  f.walkInput = 0;
}

void GrabFinisher(int player) {
  FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  if (ShowsNext(player, kGarvinRearmSprites)) f.attackArmed = 1;
  if (f.moveFrame != kGarvinGrabLaunchFrame) return;
  // Thrown up and away from garvin, whatever the opponent is doing.
  o.speedY = 15.0f;
  o.airborne = 1;
  o.noTech = 1;
  o.knockdownTimer = 1;
  o.hitStun = 10;
  o.knockback = o.facing == 0 ? -30 : 30;
}

void ArmouredRush(int player) {
  FighterRecord& f = fighters[player];
  f.superArmour = 1;
  if (f.moveFrame == 2) OneBarSuperFlash(player);
  if (NextSprite(player) != kGarvinStrideSprite) return;
  MoveForward(f, 10.0f);
  if (f.moveFrame % 3 == 0) StrideSlash(f);
}

void ArmouredSuper(int player) {
  FighterRecord& f = fighters[player];
  f.superArmour = 1;
  if (f.moveFrame == 2) OneBarSuperFlash(player);
  if (f.moveFrame == 70) {
    PlayFighterVoice(player, 26);
    PlayBattleSound(37);
    SpawnPoolEffect(kPoolGarvinSpear, TruncateToInt(f.posX + static_cast<float>(f.spriteWidth / 2)),
                    TruncateToInt(f.posY + static_cast<float>(f.spriteHeight / 2 + 100)), f.facing);
  }
  if (NextSprite(player) != kGarvinStrideSprite) return;
  MoveForward(f, 40.0f);
  if (f.moveFrame >= 74 && f.moveFrame % 3 == 0) StrideSlash(f);
}

void Dashes(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveNumber == kGarvinDashForward && f.moveFrame == 4) {
    PlayBattleSound(7);
    f.dashCounter = 14;
    SpawnFootDust(f, kPoolMoveEffectA);
  }
  if (f.moveNumber == kGarvinDashBack) {
    if (f.moveFrame == 4) {
      PlayBattleSound(16);
      f.speedY = 8.0f;
      f.airborne = 1;
      SpawnFootDust(f, kPoolMoveEffectB);
    }
    if (f.moveFrame >= 4 && f.moveFrame <= 18) MoveForward(f, -10.0f);
  }
  if (f.moveNumber == kGarvinRunningStep) {
    if (f.moveFrame == 2) PlayBattleSound(7);
    MoveForward(f, 13.0f);
    f.speedY = 0.0f;
    f.walkInput = f.facing == 0 ? 1 : -1;
  }
}

// The items in their fixed order; each tests the move as the items before it left it, so the throw's
// catch (19) acts as its finisher (42) in the call that hands over.
void MoveItems(int player) {
  FighterRecord& f = fighters[player];
  if (f.moveNumber == kGarvinThrowCatch && NextSprite(player) < 0) {
    f.moveNumber = kGarvinGrabFinisher;
    f.moveFrame = kGarvinGrabFinisherFrame;
    f.attackArmed = 1;
  }
  if (f.moveNumber == kGarvinTopSuper) TopSuper(player);
  if (f.moveNumber >= 30 && f.moveNumber <= 32 && f.moveFrame < 10) MoveForward(f, 10.0f);
  RushHandOver(player, 48);
  if (f.moveNumber == 47) {
    RushHandOver(player, 47);
    RushStride(f);
  }
  RushHandOver(player, 46);
  if (f.moveNumber == kGarvinRushSuper) {
    RushHandOver(player, kGarvinRushSuper);
    RushStride(f);
    if (f.moveFrame == 4) PlayBattleSound(35);
    if (f.moveFrame == 2) OneBarSuperFlash(player);
  }
  if (f.moveNumber == kGarvinHeldLanding && NextSprite(player) < 0 && fighters[1 - player].airborne != 0) {
    f.moveFrame -= 1;  // holds its last frame until the opponent lands
  }
  if (f.moveNumber == kGarvinGrabFinisher) GrabFinisher(player);
  if (f.moveNumber == kGarvinArmouredRush) ArmouredRush(player);
  if (f.moveNumber == kGarvinMultiHitSpecial && ShowsNext(player, kGarvinRearmSprites)) {
    f.attackArmed = 1;
    PlayBattleSound(9);
  }
  if (f.moveNumber == kGarvinProjectileMove && f.moveFrame == kGarvinProjectileFrame) {
    f.comboDamageCut = 1;
    SpawnCentredObject(player, kGarvinProjectileKind, 0.0f, f.posY + static_cast<float>(f.spriteHeight) - 200.0f);
  }
  if (f.moveNumber == kGarvinArmouredSuper) ArmouredSuper(player);
  Dashes(player);
}

}  // namespace

void GarvinMoveScript(int player) {
  if (!ActsFor(player, kCharacterGarvin)) return;
  const FighterRecord& f = fighters[player];
  if (f.moveFrame > 0) {
    if (f.moveFrame == 2) PlayFrameTwoCues(player, kGarvinFrameTwoCues, CueOrder::kVoiceThenSounds);
    MoveItems(player);
  }
  ApplyDashMomentum(player, kDoubledCounterDashTail);
}
