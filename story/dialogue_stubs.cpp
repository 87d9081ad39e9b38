// The dialogue windows until story mode's scripts are in place: each behaves as a script with no pages,
// so nothing is drawn and it ends at once, and a story fight starts and ends as the other modes do.
#include "battle/match_flow.h"
#include "story/dialogue.h"

namespace {

constexpr int kPostFightLinesStart = 780;  // the knock-out sequence waits here for the lines
constexpr int kPostFightLinesDone = 801;   // the lines' end: the battle fades out

}  // namespace

void RunPreFightDialogue() {
  if (battlePhaseTimer == kPhaseDialogue) battlePhaseTimer = kPhaseCountdown;
}

void RunPostFightLines() {
  if (koTimer >= kPostFightLinesStart) koTimer = kPostFightLinesDone;
}
