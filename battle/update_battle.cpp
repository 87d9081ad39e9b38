// The battle scene's per-frame function: one call advances the whole match by one frame, in a fixed order
// that the fighters' role functions and the hit code rely on.
#include "battle/battle.h"
#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/physics.h"
#include "battle/player_control.h"
#include "battle/roles.h"
#include "battle/training.h"
#include "combat/attack_objects.h"
#include "combat/combat.h"
#include "combat/contact.h"
#include "common/data_tables.h"
#include "common/input.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "story/dialogue.h"

namespace {

// Index into sceneSounds of the stage music, the sound whose volume RampMusic raises each frame.
constexpr int kSoundStageMusic = 0;
constexpr int kSoundExplosionFloor = 62;

// Tolvar's move 41 switches to the finale stage when its move frame reaches this value; it only
// advances while specialUseCount equals kFinaleUseCount.
constexpr int kFinaleFrame = 89;
constexpr int kFinaleUseCount = 8;

// Rows moving left (direction 1) are freed once x < cameraX - 700, rows moving right once x >
// cameraX + 1240; for example, with cameraX 100 a right-moving row goes past 1340.
constexpr int kObjectCullLeft = -700;          // from cameraX, for rows moving left
constexpr int kObjectCullRight = 640 + 600;    // from cameraX, for rows moving right

// Outside training the computer control writes its input like a pad from a cleared record each
// frame; the training dummy clears its own record except in pad mode.
void ClearComputerInput(int p) {
  InputState& in = inputStates[p];
  in.horizontal = 0;
  in.vertical = 0;
  for (int b = 0; b < 8; ++b) in.buttons[b] = 0;
}

// Runs before player control in the frame, so the computer's input is in place when control reads
// the records; nothing runs while the pause is open.
void RunComputerControl() {
  if (pauseMenuOpen != 0) return;
  for (int p = 0; p < kPlayerCount; ++p) {
    if (fighters[p].cpuControlled != 1) continue;
    if (trainingMode != 0) {
      UpdateTrainingDummy(p);
    } else {
      ClearComputerInput(p);
      CallRole(kRoleCpuControl, p);
    }
  }
}

// The volume is applied before the 50-per-frame rise, so the sound plays last frame's value; this
// runs every frame, paused or fading.
void RampMusic() {
  SetSoundVolume(musicVolume, sceneSounds[kSoundStageMusic]);
  if (musicVolume < kMusicVolumeFull) musicVolume += 50;
}

// No control during a fade, a running phase timer or the knock-out; while the pause is open the
// menu takes the input instead of the fighters.
void RunControl() {
  if (fadeCounter != 0 || battlePhaseTimer != 0 || koTimer != 0) return;
  if (pauseMenuOpen == 1) {
    UpdateTrainingMenu();
  } else {
    UpdatePlayerControl();
  }
}

// In a story stage the dialogue also ticks for the 21 knock-out frames 780 to 800, unless the
// continue prompt is counting.
void TickStoryDialogue() {
  if (battlePhaseTimer == kPhaseDialogue) TickDialogue();
  if (storyStage > 0 && koTimer >= 780 && koTimer <= 800 && continueCountdown <= 0) TickDialogue();
}

// Copies the remaining count into globalFreeze each frame, so the freeze pass runs; for example,
// superFreeze 3 gives globalFreeze 3, 2, 1 on the next frames. At zero both super flashes end.
void UpdateSuperFreeze() {
  if (superFreeze <= 0) return;
  globalFreeze = superFreeze;
  superFreeze -= 1;
  if (superFreeze == 0) {
    superFlash[0].age = 0;
    superFlash[1].age = 0;
  }
}

// Each fighter is pushed by twice its walk speed, truncated; this runs both before and after the
// fighters move.
void PushBothApart() {
  for (int p = 0; p < kPlayerCount; ++p) PushFightersApart(p, TruncateToInt(2 * fighters[p].walkSpeed));
}

// The few moves that keep running through a global freeze.
void RunFreezePass() {
  globalFreeze -= 1;
  for (int p = 0; p < kPlayerCount; ++p) {
    FighterRecord& f = fighters[p];
    if (f.parryHoldTimer > 0) f.parryHoldTimer -= 1;
    const int id = f.characterId;
    if (id == kCharacterPellow && f.moveNumber == 17 && f.moveFrame >= 5 && f.moveFrame <= 31) f.moveFrame += 1;
    if (id == kCharacterOstrel && f.moveNumber == 41 && f.moveFrame < 57) f.moveFrame += 1;
    // Mirrak's move 41 is tested first, so a change from 40 to 41 does not advance twice.
    if (id == kCharacterMirrak && f.moveNumber == 41 && f.moveFrame < 95) f.moveFrame += 1;
    if (id == kCharacterMirrak && f.moveNumber == 40) {
      if (f.moveFrame < 40) {
        // Sparks come only in frames below 40 and only when the pool has a free entry; they appear
        // 50 pixels ahead of the body centre (facing 0 gives +50) and 103 below it.
        if (EffectEntry* spark = FirstFreeEffectInPool(kPoolSpiralSpark)) {
          spark->age = 1;
          spark->direction = Random() % 360;
          const int centre = TruncateToInt(f.posX) + f.spriteWidth / 2;
          spark->x = centre + (f.facing == 0 ? 50 : -50);
          spark->y = TruncateToInt(f.posY) + f.spriteHeight / 2 + 103;
        }
      }
      if (f.moveFrame < 95) {
        f.moveFrame += 1;
        // Looks one frame ahead in animation 163; when that frame ends the animation, the move
        // becomes 41 from frame 1, armed.
        if (FighterFrame(p, 163, f.moveFrame + 1).sprite == kFrameEnd) {
          f.moveNumber = 41;
          f.moveFrame = 1;
          f.attackArmed = 1;
        }
      }
    }
    if (id == kCharacterTolvar && f.moveNumber == 41) {
      // The alpha rises 10 per frozen frame up to 255; RunNormalPass lowers it by the same step.
      finaleOverlayAlpha += 10;
      if (finaleOverlayAlpha > 255) finaleOverlayAlpha = 255;
      if (f.specialUseCount == kFinaleUseCount) {
        f.moveFrame += 1;
        if (f.moveFrame == kFinaleFrame) SwitchToFinaleStage();
      }
    }
  }
}

void SpawnImpact(const AttackObject& row, int x, int y) {
  // Takes the first free impact entry; when all are in use the impact is dropped.
  EffectEntry* impact = FirstFreeEffect(impactEffects, kObjectEffectCount);
  if (impact == nullptr) return;
  impact->x = x;
  impact->y = y;
  impact->age = 1;
  impact->variant = row.kind;
  impact->direction = row.direction;
}

// A falling row that reaches the floor ends there with its impact.
void TestFloorImpact(AttackObject& row) {
  const int x = TruncateToInt(row.x);
  const int y = TruncateToInt(row.y);
  if (row.kind == 31 && row.height + row.y - 100 > kGroundY) {
    row.age = 0;
    // Five explosions, staggered by their start ages.
    const int bursts[5][3] = {{1, 200, 150}, {3, 300, 50}, {6, 100, 250}, {9, 300, 250}, {12, 100, 50}};
    for (const auto& burst : bursts) {
      if (EffectEntry* e = FirstFreeEffectInPool(kPoolExplosion)) {
        e->age = burst[0];
        e->x = x + burst[1];
        e->y = y + burst[2];
        e->direction = row.direction;
      }
    }
  } else if (row.kind == 3 && row.height + row.y > kGroundY) {
    row.age = 0;
    SpawnImpact(row, x, y);
  } else if (row.kind >= 24 && row.kind <= 29 && row.height + row.y > 930) {
    row.age = 0;
    PlayBattleSound(kSoundExplosionFloor);
    SpawnImpact(row, x, y);
  } else if (row.kind == 19 && row.y + 300 > kGroundY) {
    row.age = 0;
    SpawnImpact(row, x + row.width / 2, kGroundY);
  }
}

void StepAttackObjects() {
  for (int i = 0; i < kAttackObjectCount; ++i) {
    AttackObject& row = attackObjects[i];
    if (row.age <= 0) continue;
    row.age += 1;
    // The row's own mover runs before the velocity is added, so any velocity it sets counts this
    // frame.
    MoveAttackObject(i);
    row.x += row.velocityX;
    row.y += row.velocityY;
    // The owner index is range-checked before fighters is read; an owner outside the players never
    // cancels the row.
    const bool ownerHit = row.owner >= 0 && row.owner < kPlayerCount && fighters[row.owner].hitStun > 0;
    if ((row.direction == 1 && row.x < cameraX + kObjectCullLeft) ||
        (row.direction == 0 && row.x > cameraX + kObjectCullRight) || (row.cancelOnOwnerHit == 1 && ownerHit)) {
      row.age = 0;
    }
    // A row freed by the culling still gets this frame's boxes, hit data, clash and hits.
    SetAttackObjectBoxes(i);
    SetAttackObjectHitData(i);
    ClashAttackObjects(i);
    AttackObjectHitFighters(i);
    if (row.age > 0) TestFloorImpact(row);
  }
}

// An overlay ends on the first thrower frame for which the placement table gives no picture.
void AgeThrowOverlays() {
  for (int k = 0; k < kPlayerCount; ++k) {
    ThrowOverlay& overlay = throwOverlays[k];
    if (overlay.age <= 0) continue;
    overlay.age += 1;
    const int row = ThrowPlacementRow(overlay.throwNumber);
    if (ReadThrowPlacement(row, fighters[1 - k].moveFrame).picture < 0) overlay.age = 0;
  }
}

// The move script acts before physics, and the end-move check advances the frame before the attack
// and boxes are written, so the boxes belong to the new frame. The clash test needs both, and the
// walls come last.
void UpdateFighter(int p) {
  UpdateFighterBeforeMove(p);
  CallRole(kRoleMoveScript, p);
  UpdateFighterPhysics(p);
  CallRole(kRoleEndMoveCheck, p);
  CallRole(kRoleDefineAttack, p);
  CallRole(kRoleBodyBox, p);
  CallRole(kRoleHurtBoxes, p);
  TestAttackClash(p);
  ApplyWallsAndCameraEdges(p);
}

void RunNormalPass() {
  finaleOverlayAlpha -= 10;
  if (finaleOverlayAlpha < 0) finaleOverlayAlpha = 0;
  // The partner update runs before the fighters, and every hit check waits until both fighters are
  // updated, so each compares boxes of the same frame.
  CallPartnerUpdate();
  for (int p = 0; p < kPlayerCount; ++p) {
    FighterRecord& f = fighters[p];
    // A fighter in its own hit-stop is skipped; its boxes of the last frame stay for the hit checks.
    if (f.hitStopSelf > 0) {
      f.hitStopSelf -= 1;
      continue;
    }
    UpdateFighter(p);
  }
  for (int p = 0; p < kPlayerCount; ++p) {
    // A fighter with a throw base set is tested only by the throw check, and that check runs after
    // the attack objects, only outside its own hit-stop.
    if (fighters[p].throwBase == 0.0f) MeleeHitCheck(p);
    if (partnerFighters[p].throwBase == 0.0f) CallRole(kRolePartnerHitCheck, p);
  }
  StepAttackObjects();
  for (int p = 0; p < kPlayerCount; ++p) {
    if (fighters[p].hitStopSelf == 0 && fighters[p].throwBase != 0.0f) ThrowHitCheck(p);
  }
  AgeThrowOverlays();
  AgeAttackObjectEffects();
}

// At 5 per frame the overlay goes from 0 to 255 in 51 frames.
void UpdateLaunchOverlay() {
  if (fighters[0].launched != 0 || fighters[1].launched != 0) {
    launchOverlayAlpha += 5;
    if (launchOverlayAlpha > 255) launchOverlayAlpha = 255;
  } else {
    launchOverlayAlpha -= 5;
    if (launchOverlayAlpha < 0) launchOverlayAlpha = 0;
  }
}

// Steps 8-20 of the frame: everything that stands still while the pause is open.
void RunUnpausedSteps() {
  CountDownIntroPhase();
  UpdateIntroAnimations();
  hudAnimClock += 1;
  if (hudAnimClock > 15) hudAnimClock = 0;
  if (koFlashTimer > 0) koFlashTimer -= 1;
  FaceIdleFighters();
  UpdateCameraFollow();
  UpdateSuperFreeze();
  // Wraps from 1282 to 0, giving DrawScrollingLayer an offset from 0 to 1280.
  backgroundScroll += 2;
  if (backgroundScroll > 1280) backgroundScroll = 0;
  battleFrameCount += 1;
  UpdateHitCountDisplays();
  UpdateEffectPools();
  PushBothApart();

  // During the knock-out slow motion the fighters move on even frames only.
  if (koTimer % 2 == 0 && koTimer < 203) {
    // koTimer is 0 outside a knock-out, so the fighters move every frame there. From 203 on they
    // stand still.
    if (globalFreeze == 0) {
      RunNormalPass();
    } else {
      RunFreezePass();
    }
  }

  ApplyFrameEndHoldRules();
  UpdateLaunchOverlay();
  if (barLostBanner > 0) barLostBanner -= 1;

  UpdateKnockOutSequence();

  ApplyFrameEndGaugeRules();
  UpdateZoomAndShake();
  ApplyNoKnockOutRule();
  PushBothApart();
}

}  // namespace

void UpdateBattle() {
  // Taken before the update, so the next scene is decoded only in the frame where the fade starts.
  // A fade started at 10 reaches 20 that frame, passes 255 (260) after 25 frames, and the battle
  // is left after that frame is drawn.
  const bool fading = fadeCounter > 0;
  RunComputerControl();
  RampMusic();
  RunControl();
  TickStoryDialogue();
  UpdateIntroPhase();
  if (continueCountdown > 0) UpdateContinuePrompt();
  if (pauseMenuOpen == 0) RunUnpausedSteps();
  if (fadeCounter > 0) fadeCounter += 10;
  // What the next scene loads is decoded while the fade runs, where that scene is known already.
  if (!fading && fadeCounter > 0) DecodeSceneAhead(SceneAfterBattleIfKnown());
  DrawBattle();
  if (fadeCounter > 255) LeaveBattle();
}
