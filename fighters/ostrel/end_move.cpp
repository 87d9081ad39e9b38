// Ostrel's end-of-move check: a move lasts as long as its animation row; 26 goes on as 15 where its row
// runs out.
#include "fighters/common/acts_for.h"
#include "fighters/common/end_move.h"
#include "fighters/ostrel/ostrel.h"
#include "fighters/ostrel/tables.h"

namespace {

int OstrelTimingRow(int, int move) { return OstrelMoveRow(move); }

constexpr MoveContinuation kOstrelContinuations[] = {
    {kOstrelRunOutMove, kOstrelRunOutContinuation},
};

constexpr RowTimedMoves kOstrelTimedMoves = {OstrelTimingRow, kOstrelContinuations};

}  // namespace

void OstrelEndMoveCheck(int player) {
  if (!ActsFor(player, kCharacterOstrel)) return;
  EndMoveAtRowEnd(player, kOstrelTimedMoves, EndOfMoveProfileOf(kCharacterOstrel));
}
