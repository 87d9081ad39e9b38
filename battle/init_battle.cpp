// The battle's data initialiser: a fight brought to its starting state. Runs at every change into the
// battle and again when the training menu restarts the fight, which keeps the loaded pictures and sounds.
#include "battle/camera.h"
#include "battle/draw.h"
#include "battle/effects.h"
#include "battle/loading.h"
#include "battle/match_flow.h"
#include "battle/player_control.h"
#include "battle/training.h"
#include "combat/attack_objects.h"
#include "kit/kit.h"
#include "story/dialogue.h"

namespace {

template <typename Entry, size_t N>
void FreeAll(Entry (&pool)[N]) {
  for (Entry& e : pool) e.age = 0;
}

// The match state of the fight about to start. Globals not named here (after-images, hit-count displays,
// zoom, debris, the training settings) carry over and age out by themselves; the attack objects' vanish and
// impact effects are emptied with the objects.
void ResetBattleGlobals() {
  cameraX = 320;
  cameraY = 480;

  pauseMenuOpen = 0;
  continueCountdown = 0;
  globalFreeze = 0;
  superFreeze = 0;
  battlePhaseTimer = kPhaseAtLoad;
  barLostBanner = 0;
  koTimer = 0;
  musicVolume = kMusicVolumeFull;
  launchOverlayAlpha = 0;
  gaugeLevelLatch[0] = 0;
  gaugeLevelLatch[1] = 0;
  shakeOffsetX = 0;
  shakeOffsetY = 0;
  shakeAmountX = 0;
  shakeAmountY = 0;
}

void EmptyEffectsAndObjects() {
  FreeAllEffects();
  FreeAll(throwOverlays);
  FreeAll(attackObjects);
  ResetAttackObjectEffects();
  counterDisplay[0] = 0;
  counterDisplay[1] = 0;
  for (int p = 0; p < kPlayerCount; p++) ClearWholeMoveRequestQueue(p);
}

}  // namespace

void InitBattleData() {
  ResetBattleGlobals();
  ClearDialogueState();
  SetDialogueFont();
  EmptyEffectsAndObjects();
  LoadBattleDataFiles();
  SetUpFighterRecords();
}
