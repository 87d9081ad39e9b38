// The match flow: intro phases, the knock-out sequence, the continue countdown, the ladders and the
// battle's scene exit.
#include "battle/match_flow.h"

#include "battle/physics.h"
#include "battle/training.h"
#include "combat/contact.h"
#include "common/battle_sounds.h"
#include "common/data_tables.h"
#include "common/input.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"

namespace {

constexpr int kSoundStageMusic = 0;
constexpr int kSoundFightCall = 27;
constexpr int kSoundFightCallVoice = 69;
constexpr int kSoundStoryMusic = 38;

// The intro frame at which each player's intro voice plays outside story mode; player two's comes
// five frames after player one's.
constexpr int kIntroVoiceFrame[kPlayerCount] = {10, 15};
constexpr int kFinalArcadeOpponent = kCharacterOstrel;
constexpr int kArcadeDrawTries = 1000;

void SetBeaten(int characterId) {
  if (characterId >= 0 && characterId < kCharacterCount) fighters[0].beatenOpponents[characterId] = 1;
}

// Expects an id in 0..kCharacterCount-1, and unlike SetBeaten does no range check.
bool Beaten(int characterId) { return fighters[0].beatenOpponents[characterId] != 0; }

int StoryWinScene() {
  // The next opponent is looked up with the stage before it is advanced. Past stage 6 the player's
  // clear flag is set and the ending follows, reaching 3 or 6 brings the intermission, and any
  // other stage the preview. Example: a win at storyStage 2 picks StoryOpponent(player, 2), moves
  // to 3 and returns kSceneIntermission.
  const int player = fighters[0].characterId;
  SetBeaten(fighters[1].characterId);
  fighters[1].characterId = StoryOpponent(player, storyStage);
  storyStage += 1;
  if (storyStage > 6) {
    if (player >= 0 && player < kCharacterCount) storyClearFlags[player] = 1;
    return kSceneEnding;
  }
  if (storyStage == 6 || storyStage == 3) return kSceneIntermission;
  return kSceneStagePreview;
}

int StoryLossScene() {
  if (continueCountdown == kContinueCountdownEnd) return kSceneGameOver;
  // StoryWinScene chose the current opponent with storyStage before adding one, so storyStage - 1
  // finds that opponent again.
  fighters[1].characterId = StoryOpponent(fighters[0].characterId, storyStage - 1);  // the same one
  return kSceneStagePreview;
}

int ArcadeWinScene() {
  // The mark comes before the draw, so the draw counts this opponent as beaten. A new opponent is
  // drawn only below stage 5, and reaching stage 6 forces kFinalArcadeOpponent. Example: a win at
  // stage 5 draws nothing, moves to 6 and sets the final opponent.
  SetBeaten(fighters[1].characterId);
  if (arcadeStage < 5) fighters[1].characterId = DrawArcadeOpponent();
  arcadeStage += 1;
  if (arcadeStage == 6) fighters[1].characterId = kFinalArcadeOpponent;
  if (arcadeStage > 6) return kSceneEnding;
  return kSceneVs;
}

int ArcadeLossScene() { return continueCountdown == kContinueCountdownEnd ? kSceneGameOver : kSceneVs; }

// Moves the story or arcade ladder on by the fight's result, also where the pause menu's exit leads
// elsewhere, and gives the scene the ladder leads to; -1 outside both modes.
int MoveLadderOn() {
  int next = -1;
  // Only player one's life decides the result; when both ladder counters are set, the arcade
  // result is the one returned.
  const bool won = fighters[0].life > 0;
  if (storyStage > 0) next = won ? StoryWinScene() : StoryLossScene();
  if (arcadeStage > 0) next = won ? ArcadeWinScene() : ArcadeLossScene();
  return next;
}

}  // namespace

void UpdateContinuePrompt() {
  if (inputStates[0].buttons[0] == 1) {
    // Only a new press counts, because buttonHeld stays 1 while the button is held; holding it
    // takes a single step off the countdown.
    if (buttonHeld[0][0] == 0) {
      fadeCounter = 5;
      continueCountdown -= 1;  // below its end even during the game-over fade: the run continues
    }
    buttonHeld[0][0] = 1;
  } else {
    buttonHeld[0][0] = 0;
  }
}

void UpdateIntroPhase() {
  // Outside story mode there is no dialogue, so a skipped-dialogue phase goes straight to the
  // countdown.
  if (storyStage == 0 && battlePhaseTimer == kPhaseDialogueSkipped) battlePhaseTimer = kPhaseCountdown;
  if (battlePhaseTimer == kPhaseCountdown) {
    StopSoundHandle(sceneSounds[kSoundStoryMusic]);
    PlaySoundHandle(sceneSounds[kSoundStageMusic], kPlayLoop, 1);
  }
  if (battlePhaseTimer > kPhaseDialogue && fighters[0].introFrame == 0 && fighters[1].introFrame == 0) {
    battlePhaseTimer -= 1;
  }
}

void CountDownIntroPhase() {
  // Phases outside 1..199 are left alone here; inside that range the phase falls by one per frame.
  if (battlePhaseTimer < 1 || battlePhaseTimer > 199) return;
  battlePhaseTimer -= 1;
  if (battlePhaseTimer == kPhaseFightCall) {
    PlayBattleSound(kSoundFightCall);
    PlayBattleSound(kSoundFightCallVoice);
  }
}

void UpdateIntroAnimations() {
  for (int p = 0; p < kPlayerCount; ++p) {
    FighterRecord& f = fighters[p];
    // An introFrame of 0 means no intro is running; a running one advances a frame per step and
    // returns to 0 at the first intro-row frame that has no sprite.
    if (f.introFrame <= 0) continue;
    f.introFrame += 1;
    if (f.introFrame == kIntroVoiceFrame[p] && storyStage == 0) PlayFighterVoice(p, kVoiceSlotIntro);
    if (FighterFrame(p, kIntroRow, f.introFrame).sprite < 0) f.introFrame = 0;
  }
}

void UpdateKnockOutSequence() {
  FighterRecord* both[2] = {&fighters[0], &fighters[1]};
  if (koTimer >= 1 && koTimer <= 199) {
    koTimer += 1;
    for (FighterRecord* f : both) {
      if (f->airborne == 0) f->walkInput = 0;
      f->crouching = 0;
    }
  }
  // The poses begin at kKoSlowMotionEnd only with both fighters grounded and out of their moves.
  // The win voice goes to player two when player one's life is spent, and to player one otherwise.
  if (koTimer == kKoSlowMotionEnd && fighters[0].moveFrame == 0 && fighters[1].moveFrame == 0 &&
      fighters[0].airborne == 0 && fighters[1].airborne == 0) {
    koTimer = kKoPoses;
    for (FighterRecord* f : both) {
      f->walkInput = 0;
      f->crouching = 0;
      f->animClock = 0;
    }
    PlayFighterVoice(fighters[0].life <= 0 ? 1 : 0, kVoiceSlotWin);
  }
  // From kKoPoses the timer climbs by two per frame up to kKoHold. It jumps to the fade past 779
  // in arcade mode when no continue was taken, and past 700 outside story and arcade mode.
  if (koTimer >= kKoPoses && koTimer <= 804) {
    if (koTimer < kKoHold) {
      koTimer += 2;
      for (FighterRecord* f : both) {
        f->animClock += 1;
        f->crouching = 0;
        f->walkInput = 0;
        f->walkDirection = 0;
        f->dashCounter = 0;
        if (f->crouchFrame > 0) f->crouchFrame -= 1;
      }
      if (arcadeStage > 0 && koTimer > 779 && continueCountdown == 0) koTimer = kKoFade;
    }
    if (koTimer > 700 && !StoryOrArcade()) koTimer = kKoFade;
    if (koTimer == kKoContinueStart && StoryOrArcade() && fighters[0].life <= 0) continueCountdown = 1;
    if (koTimer > 800) {
      fadeCounter = 5;
      koTimer += 2;
    }
  }
  // While no fade runs, the continue countdown climbs by one per frame and starts the fade at its
  // end; a press in UpdateContinuePrompt steps it back below that end.
  if (fadeCounter == 0 && continueCountdown >= 1 && continueCountdown <= kContinueCountdownEnd - 1) {
    continueCountdown += 1;
    if (continueCountdown == kContinueCountdownEnd) fadeCounter = 5;
  }
}

int DrawArcadeOpponent() {
  // The first draw is always thrown away, as the game always did.
  int id = Random() % 8;
  // Up to kArcadeDrawTries draws from ids 0..7. If every draw lands on a beaten id, a scan takes
  // the lowest unbeaten id, and kFinalArcadeOpponent when all are beaten.
  for (int tries = 0; tries < kArcadeDrawTries; ++tries) {
    id = Random() % 8;
    if (!Beaten(id)) return id;
  }
  for (id = 0; id < kCharacterCount; ++id) {
    if (!Beaten(id)) return id;
  }
  return kFinalArcadeOpponent;
}

int SceneAfterBattleIfKnown() {
  if (pauseMenuOpen == 1) {
    if (trainingMenuCursor == kTrainingItemTitle) return kSceneTitle;
    if (trainingMenuCursor == kTrainingItemSelect) return kSceneSelect;
  }
  return StoryOrArcade() ? -1 : kSceneSelect;
}

void LeaveBattle() {
  // Both scenes are worked out before the change, so the ladder moves on even when a known scene
  // overrides it; outside story and arcade mode, known is never -1.
  fadeCounter = 0;
  const int known = SceneAfterBattleIfKnown();
  const int ladder = MoveLadderOn();
  ChangeScene(known >= 0 ? known : ladder);
}
