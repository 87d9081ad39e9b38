// The talk before a story fight: black bars, two bands sliding in while the intro phase falls to its hold,
// then the pairing's pages, typed and turned by player one's confirm, until the script lets the fight start.
#include "common/battle_images.h"
#include "common/draw_state.h"
#include "common/match_state.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/stage_draw.h"
#include "story/dialogue.h"
#include "story/pre_fight_scripts.h"

namespace {

constexpr int kBandOpacity = 160;
constexpr int kSlidePerPhase = 10;  // pixels a band moves for each step of the intro phase

// By player one's id, the row of scripts by player two's id; the pair has no row.
const DialogueScript* const kPreFightScriptTable[kCharacterCount] = {
    kTolvarPreFightScripts, kPellowPreFightScripts, kSennitPreFightScripts, kDunmorPreFightScripts,
    kMirrakPreFightScripts, nullptr,                kOstrelPreFightScripts, kGarvinPreFightScripts,
};

void ReleaseTheFight() { battlePhaseTimer = kPhaseCountdown; }

void DrawBarsAndBands(int picture) {
  SetDrawBrightness(0, 0, 0);
  DrawScreenImage(0, 0, 640, 40, picture, 1, 0);
  DrawScreenImage(0, 440, 640, 480, picture, 1, 0);
  SetBlendMode(kBlendAlpha, kBandOpacity);
  const int d = (battlePhaseTimer - kPhaseDialogue) * kSlidePerPhase;
  DrawScreenImage(-d, 74, 640 - d, 206, picture, 1, 0);
  DrawScreenImage(d, 274, 640 + d, 406, picture, 1, 0);
  SetBlendMode(kBlendNone, 0);
  SetDrawBrightness(255, 255, 255);
}

}  // namespace

const DialogueScript* PreFightScript(int playerOneId, int playerTwoId) {
  if (playerOneId < 0 || playerOneId >= kCharacterCount || playerTwoId < 0 || playerTwoId >= kCharacterCount)
    return nullptr;
  const DialogueScript* row = kPreFightScriptTable[playerOneId];
  if (row == nullptr || row[playerTwoId].pageCount == 0) return nullptr;
  return &row[playerTwoId];
}

void RunPreFightDialogue() {
  const int picture = ScenePicture(kPicStageFar);
  DrawBarsAndBands(picture);
  // A pairing the ladders never make has no pages: it ends as a finished script would, at once.
  const DialogueScript* script = PreFightScript(fighters[0].characterId, fighters[1].characterId);
  RunDialogueScript(script != nullptr ? *script : DialogueScript{}, ReleaseTheFight);
  if (battlePhaseTimer != kPhaseDialogue) return;
  DrawDialogueBands(picture);
}
