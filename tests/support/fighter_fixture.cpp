/*
 * Builds one fixed scene in the game's global fighter, effect and sound arrays so contact-rule and
 * move-script tests all start from the same state. SetUpTwoFighters resets both fighters and their
 * partner records, gives each a body box and one hurt box, clears every attack box, empties attack
 * objects and effect pools, and resets input, camera and mode globals. SetUpScriptFighter calls it
 * and then reshapes player 0. ArmReachingAttack reads both fighters' positions, so it needs one of
 * the set-ups to have run first. The box helpers store offsets from posX / posY, and attack boxes
 * keep a separate left/right pair for each facing.
 */
#include "tests/support/fighter_fixture.h"

#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "battle/training.h"
#include "combat/attack_objects.h"
#include "common/battle_sounds.h"
#include "common/draw_state.h"
#include "common/effects.h"
#include "common/match_state.h"
#include "common/input.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"

namespace testsupport {

void ClearAttackBoxes(FighterRecord& f) {
  for (int i = 0; i < kAttackBoxCount; ++i) {
    f.attackLeftFacingRight[i] = f.attackRightFacingRight[i] = kBoxNoneFar;
    f.attackLeftFacingLeft[i] = f.attackRightFacingLeft[i] = kBoxNone;
    f.attackTop[i] = f.attackBottom[i] = kBoxNone;
  }
}

void ClearHurtBoxes(FighterRecord& f) {
  for (int j = 0; j < kHurtBoxCount; ++j) {
    f.hurtLeft[j] = f.hurtRight[j] = f.hurtTop[j] = f.hurtBottom[j] = kBoxNone;
  }
}

void SetHurtBox(FighterRecord& f, int j, int left, int top, int right, int bottom) {
  f.hurtLeft[j] = left;
  f.hurtTop[j] = top;
  f.hurtRight[j] = right;
  f.hurtBottom[j] = bottom;
}

void SetAttackBox(FighterRecord& f, int i, int left, int top, int right, int bottom) {
  // Facing 0 writes the facing-right pair and any other value the facing-left pair; the other pair
  // keeps whatever it held, usually its cleared marker.
  if (f.facing == 0) {
    f.attackLeftFacingRight[i] = left;
    f.attackRightFacingRight[i] = right;
  } else {
    f.attackLeftFacingLeft[i] = left;
    f.attackRightFacingLeft[i] = right;
  }
  f.attackTop[i] = top;
  f.attackBottom[i] = bottom;
}

void SetUpTwoFighters() {
  for (int p = 0; p < kPlayerCount; ++p) {
    FighterRecord& f = fighters[p];
    f = FighterRecord{};
    partnerFighters[p] = FighterRecord{};
    f.characterId = kCharacterTolvar;
    f.spriteWidth = kFixtureWidth;
    f.spriteHeight = kFixtureHeight;
    // With a width of 200 the sprite's left edge is at 400 for player 0 and 600 for player 1,
    // which puts the body centres at 500 and 700.
    f.posX = (p == 0 ? 500 : 700) - kFixtureWidth / 2;
    // Puts the bottom of the 400-high sprite on kGroundY.
    f.posY = kGroundY - kFixtureHeight;
    // Facing equals the player index, so player 0 faces right and player 1 faces left, towards
    // each other.
    f.facing = p;
    f.life = f.maxLife = f.recoverableLife = kFixtureLife;
    f.attackPower = kFixturePower;
    f.guardGauge = 100;
    f.extraLifeBars = 1;
    f.cancelFrame = -1;
    f.bodyBox = {60, 140, 0, kFixtureHeight};
    ClearAttackBoxes(f);
    ClearHurtBoxes(f);
    // Spans offsets 50..150 of the 200-wide sprite, the middle half around the centre at 100.
    SetHurtBox(f, 0, 50, 0, 150, kFixtureHeight);
    ClearWholeMoveRequestQueue(p);
  }
  // Only the age of each attack object is reset; its other fields are left as they were.
  for (AttackObject& row : attackObjects) row.age = 0;
  for (auto& pool : effectPools) {
    for (EffectEntry& e : pool) e = {};
  }
  for (EffectEntry& e : parrySparks) e = {};
  for (EffectEntry& e : guardSparks) e = {};
  for (auto& pool : hitSparks) {
    for (EffectEntry& e : pool) e = {};
  }
  for (int p = 0; p < kPlayerCount; ++p) {
    inputStates[p] = {};
    throwOverlays[p] = {};
    counterDisplay[p] = 0;
    for (int& step : motionProgress[p]) step = 0;
    // Each voice gets its own handle, for example player 1, slot 2 gets 2000 + 100 + 2 = 2102, so
    // a line in the sound log names its player and slot.
    for (int slot = 0; slot < kVoiceSlotCount; ++slot) voiceHandles[p][slot] = kFixtureVoiceBase + 100 * p + slot;
  }
  for (int n = 0; n < kSceneSoundCount; ++n) sceneSounds[n] = kFixtureSoundBase + n;
  cameraX = 320;
  cameraY = 480;
  cameraZoom = 0;
  zoomEventTimer = 0;
  zoomFocusX = zoomFocusY = 0;
  shakeAmountX = shakeAmountY = 0;
  globalFreeze = 0;
  trainingMode = 0;
  dummyMode = 0;
  autoGuard = 0;
  cpuLevel = 0;
  KitClearSoundLog();
}

void ArmReachingAttack(int p) {
  FighterRecord& a = fighters[p];
  const FighterRecord& v = fighters[1 - p];
  a.moveNumber = 7;
  a.afterHitMove = 7;
  a.moveFrame = 3;
  a.attackArmed = 1;
  a.guardClass = 0;
  a.damageFactor = 0.3f;
  a.hitStunGiven = 15;
  a.blockStunGiven = 12;
  a.hitStopOnHit = 4;
  a.hitStopOnGuard = 3;
  a.hitStopOnParry = 22;
  a.knockbackGiven = 4;
  a.reactionGiven = 0;
  a.cancelRank = 1;
  ClearAttackBoxes(a);
  // After SetUpTwoFighters with p = 0: a.posX 400, v.posX 600, c 100, so the right edge is 600 +
  // 50 + 60 - 400 = 310, at world x 710. That is 60 past the opponent's hurt box edge at 650.
  const int c = a.spriteWidth / 2;
  if (a.facing == 0) {
    SetAttackBox(a, 0, c, 100, static_cast<int>(v.posX) + 50 + 60 - static_cast<int>(a.posX), 200);
  } else {
    // For p = 1: a.posX 600, v.posX 400, so the left edge is 400 + 150 - 60 - 600 = -110, at world
    // x 490. That is 60 past the opponent's hurt box edge at 550. The box runs to the centre c.
    SetAttackBox(a, 0, static_cast<int>(v.posX) + 150 - 60 - static_cast<int>(a.posX), 100, c, 200);
  }
}

std::vector<std::string> TakeSoundLog() {
  std::vector<std::string> log = KitSoundLog();
  KitClearSoundLog();
  return log;
}

FighterRecord& SetUpScriptFighter(int character, int width, int height, int facing) {
  SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  f.characterId = character;
  f.spriteWidth = width;
  f.spriteHeight = height;
  // Keeps the feet on kGroundY whatever height is given.
  f.posY = static_cast<float>(kGroundY - height);
  f.facing = facing;
  fighters[1].posX = 1100;
  // Only player 0's frame table is emptied, since only player 0's script is under test.
  ClearFrameTable(&frameTables[0]);
  superFreeze = 0;
  musicVolume = 10000;
  for (EffectEntry& e : superFlash) e = {};
  for (AfterImageEntry& e : afterImageTrail[0]) e = {};
  KitClearSoundLog();
  return f;
}

void FillTellingBoxTable(BoxTable& boxes) {
  for (int s = 0; s < kSpriteCount; ++s) {
    for (int b = 0; b < kBoxesPerSprite; ++b) {
      // Worked example: sprite 2, box 1 gets left 2, right 4, top 1001, bottom 2001. Right is
      // always greater than left, so every box has a width.
      const int i = s * kBoxesPerSprite + b;
      boxes.plane[kBoxPlaneLeft][i] = s;
      boxes.plane[kBoxPlaneRight][i] = s + 1 + b;
      boxes.plane[kBoxPlaneTop][i] = 1000 + b;
      boxes.plane[kBoxPlaneBottom][i] = 2000 + b;
    }
  }
}

}  // namespace testsupport
