// The talk before a story fight: black bars, two bands sliding in while the intro phase falls to its hold,
// then the pairing's pages, typed and turned by player one's confirm, until the script lets the fight start.
#include "common/battle_images.h"
#include "common/draw_state.h"
#include "common/match_state.h"
#include "common/fighter_record.h"
#include "story/dialogue.h"
#include "story/pre_fight_scripts.h"

namespace {

constexpr int kSlidePerPhase = 10;  // pixels a band moves for each step of the intro phase

// By player one's id, the row of scripts by player two's id; the pair has no row.
const DialogueScript* const kPreFightScriptTable[kCharacterCount] = {
    kTolvarPreFightScripts, kPellowPreFightScripts, kSennitPreFightScripts, kDunmorPreFightScripts,
    kMirrakPreFightScripts, nullptr,                kOstrelPreFightScripts, kGarvinPreFightScripts,
};

void ReleaseTheFight() { battlePhaseTimer = kPhaseCountdown; }

}  // namespace

const DialogueScript* PreFightScript(int playerOneId, int playerTwoId) {
  return PairingScript(kPreFightScriptTable, playerOneId, playerTwoId);
}

void RunPreFightDialogue() {
  const int picture = ScenePicture(kPicStageFar);
  const int d = (battlePhaseTimer - kPhaseDialogue) * kSlidePerPhase;
  DrawDialogueBars(picture);
  DrawDialogueBandBacks(picture, -d, 640 - d, d, 640 + d);
  // A pairing the ladders never make has no pages: it ends as a finished script would, at once.
  const DialogueScript* script = PreFightScript(fighters[0].characterId, fighters[1].characterId);
  RunDialogueScript(script != nullptr ? *script : DialogueScript{}, ReleaseTheFight);
  if (battlePhaseTimer != kPhaseDialogue) return;
  DrawDialogueBands(picture);
}
