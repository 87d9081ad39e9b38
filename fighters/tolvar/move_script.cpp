// Tolvar's move script: what its moves do frame by frame besides their sprites, boxes and attack data
// (sounds and voices, movement, re-arms, the throw's damage) and, after the moves, the dash momentum.
//
// The script acts on move frame N; the end-of-move check then advances the frame, so the rest of the
// step already shows N + 1.
#include "battle/camera.h"
#include "battle/effects.h"
#include "battle/player_control.h"
#include "combat/combat.h"
#include "common/battle_sounds.h"
#include "common/fighter_record.h"
#include "fighters/tolvar/script_tables.h"
#include "fighters/tolvar/tolvar.h"
#include "kit/kit.h"
#include "shell/scene.h"

namespace {

constexpr int kCountedSpecialFinale = 8;
constexpr float kGaugeDripLimit = 300.0f;
constexpr float kFinisherRank = 6.0f;
constexpr int kDashMomentumFrames = 14;

void PlaySound(int number) {
  if (number > 0 && number < kSceneSoundCount) PlaySoundHandle(sceneSounds[number], kPlayBackground, 1);
}

void PlayVoice(int player, int slot) {
  if (slot >= 0) PlaySoundHandle(VoiceHandle(player, slot), kPlayBackground, 1);
}

// Forward is +x facing right, -x facing left.
void Forward(FighterRecord& f, float d) { f.posX += f.facing == 0 ? d : -d; }

void ClearQueue(int player) {
  for (int slot = 1; slot < kMoveQueueLength; ++slot) moveRequestQueue[player][slot] = -1;
}

// Dust at the feet (x the body centre) in pool 1 (the dash) or pool 2 (the back step).
void SpawnDashDust(const FighterRecord& f, int pool) {
  EffectEntry* e = FirstFreeEffectInPool(pool);
  if (e == nullptr) return;
  e->age = 1;
  e->direction = f.facing;
  e->y = static_cast<int>(static_cast<float>(f.spriteHeight) + f.posY);
  e->x = static_cast<int>(static_cast<float>(f.spriteWidth / 2) + f.posX);
}

void SpawnLandingDust(int x, int y) {
  EffectEntry* e = FirstFreeEffect(knockdownDust, kKnockdownDustCount);
  if (e == nullptr) return;
  e->age = 1;
  e->x = x;
  e->y = y;
}

void FrameTwoSounds(int player) {
  const int move = fighters[player].moveNumber;
  PlaySound(tolvar::EntryOr(tolvar::kTolvarMoveSound1, move, 0));
  PlaySound(tolvar::EntryOr(tolvar::kTolvarMoveSound2, move, 0));
  const int bit = Random() % 2;
  PlayVoice(player, bit == 0 ? tolvar::EntryOr(tolvar::kTolvarMoveVoiceA, move, -1)
                             : tolvar::EntryOr(tolvar::kTolvarMoveVoiceB, move, -1));
}

// The carried throw: the opponent rides along for twelve frames, then is slammed down behind tolvar.
// The damage is the same whichever way tolvar faces.
void Throw(int player) {
  FighterRecord& f = fighters[player];
  FighterRecord& o = fighters[1 - player];
  const int frame = f.moveFrame;
  f.cancelRank = kFinisherRank;
  if (frame == 2) {
    f.airborne = 1;
    f.speedY = 6.0f;
  }
  const float side = f.facing == 0 ? -1.0f : 1.0f;  // behind tolvar
  if (frame >= 3 && frame <= 14) {
    f.posX += 2.0f * side;
    o.posX = f.posX;
  } else if (frame == 15) {
    o.posX = f.posX + static_cast<float>(f.spriteWidth / 2 - o.spriteWidth / 2) + 50.0f * side;
    o.knockdownTimer = 12;
    o.hitStun = 0;
    o.life -= static_cast<float>(ComputeMeleeDamage(player, 4.0f));
    f.powerGauge += 10.0f;
    o.powerGauge += 4.0f;
    o.facing = f.facing == 0 ? 1 : 0;
    SpawnLandingDust(static_cast<int>(f.posX + static_cast<float>(f.spriteWidth / 2) + 120.0f * side), 910);
    shakeAmountY = 10.0f;
    PlaySound(4);
  }
}

void BasicMoves(int player) {
  FighterRecord& f = fighters[player];
  const int frame = f.moveFrame;
  switch (f.moveNumber) {
    case 19:
      Throw(player);
      return;
    case 20:
      if (frame == 4) {
        PlaySound(7);
        f.dashCounter = kDashMomentumFrames;
        SpawnDashDust(f, 1);
      }
      return;
    case 21:
      if (frame == 4) {
        PlaySound(16);
        f.speedY = 8.0f;
        f.airborne = 1;
        SpawnDashDust(f, 2);
      }
      if (frame >= 4 && frame <= 18) Forward(f, -10.0f);
      return;
    case 22:
      if (frame == 2) PlaySound(7);
      Forward(f, 13.0f);
      f.speedY = 0.0f;
      f.walkInput = f.facing == 0 ? 1 : -1;
      return;
    case 17:
      if (frame == 27) {
        PlaySound(13);
        f.attackArmed = 1;
      }
      if ((frame >= 10 && frame <= 15) || (frame >= 28 && frame <= 34)) Forward(f, 4.0f);
      return;
    case 15:
      if (frame == 14 || frame == 20) f.attackArmed = 1;
      if (frame == 14) {
        f.airborne = 1;
        f.speedY = 21.1f;
        ClearQueue(player);
      }
      if (frame < 14) Forward(f, 2.0f);
      return;
    case 13:
      if (frame == 8 || frame == 22) f.attackArmed = 1;
      if (frame == 27) {
        f.attackArmed = 1;
        PlaySound(12);
        f.cancelRank = kFinisherRank;
        f.airborne = 1;
        f.speedY = 24.2f;
        ClearQueue(player);
      }
      if (frame < 27) Forward(f, 2.0f);
      if (frame < 49 && f.airborne == 1) Forward(f, 2.0f);
      return;
    default:
      return;
  }
}

// The dash's carry: 2 x the remaining count per grounded call, 5 per airborne call, pushing through the
// opponent's body box.
void DashMomentum(int player) {
  FighterRecord& f = fighters[player];
  if (f.dashCounter <= 0) return;
  f.dashCounter -= 1;
  Forward(f, f.airborne == 0 ? 2.0f * static_cast<float>(f.dashCounter) : 5.0f);
  PushFightersApart(player, static_cast<int>(5.0f * f.walkSpeed));
}

}  // namespace

void TolvarMoveScript(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  if (f.characterId != kTolvarId) return;
  const FighterRecord& o = fighters[1 - player];
  if ((f.specialUseCount == kCountedSpecialFinale || o.specialUseCount == kCountedSpecialFinale) &&
      f.powerGauge < kGaugeDripLimit) {
    f.powerGauge += 1.0f;
  }
  if (f.moveFrame > 0) {
    if (f.moveFrame == 2) FrameTwoSounds(player);
    BasicMoves(player);
  }
  DashMomentum(player);
}
