// The lines after a won story fight: while the knock-out sequence climbs to its hold the bands grow in
// from the screen's edges over an emptied dialogue, then the pairing's pages run, typed and turned by
// player one's confirm, until the script lets the battle fade out.
#include "common/battle_images.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "story/dialogue.h"
#include "story/post_fight_scripts.h"

namespace {

constexpr int kPostFightBandsStart = 716;
constexpr int kPostFightLinesStart = 780;
constexpr int kPostFightLinesDone = 801;
constexpr int kGrowthPerStep = 10;  // pixels a band grows for each step of the knock-out sequence

const DialogueScript* const kPostFightScriptTable[kCharacterCount] = {
    kTolvarPostFightScripts, kPellowPostFightScripts, kSennitPostFightScripts, kDunmorPostFightScripts,
    kMirrakPostFightScripts, nullptr,                 kOstrelPostFightScripts, kGarvinPostFightScripts,
};

void LetTheBattleFadeOut() { koTimer = kPostFightLinesDone; }

}  // namespace

const DialogueScript* PostFightScript(int playerOneId, int playerTwoId) {
  return PairingScript(kPostFightScriptTable, playerOneId, playerTwoId);
}

void RunPostFightLines() {
  const int picture = ScenePicture(kPicStageFar);
  const int w = (koTimer - kPostFightBandsStart) * kGrowthPerStep;
  DrawDialogueBars(picture);
  DrawDialogueBandBacks(picture, 0, w, 640 - w, 640);
  if (koTimer < kPostFightLinesStart) {
    // Nothing reads the confirm button yet: the lines start on page 0 with nothing typed.
    ClearDialogueState();
    return;
  }
  // A pairing the ladders never make has no lines: it ends as a finished script would, at once.
  const DialogueScript* script = PostFightScript(fighters[0].characterId, fighters[1].characterId);
  RunDialogueScript(script != nullptr ? *script : DialogueScript{}, LetTheBattleFadeOut);
  DrawDialogueBands(picture);
}
