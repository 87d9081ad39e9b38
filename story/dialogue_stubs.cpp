// The post-fight window until story mode's closing lines are in place: it behaves as a script with no
// pages, so nothing is drawn and it ends at once, and a won story fight ends as the other modes do.
#include "common/match_state.h"
#include "story/dialogue.h"

namespace {

constexpr int kPostFightLinesStart = 780;  // the knock-out sequence waits here for the lines
constexpr int kPostFightLinesDone = 801;   // the lines' end: the battle fades out

}  // namespace

void RunPostFightLines() {
  if (koTimer >= kPostFightLinesStart) koTimer = kPostFightLinesDone;
}
