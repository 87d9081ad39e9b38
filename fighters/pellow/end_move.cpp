// Pellow's end-of-move check: a move lasts as long as its animation row.
#include "fighters/common/acts_for.h"
#include "fighters/common/end_move.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"

namespace {

int PellowTimingRow(int, int move) { return PellowMoveRow(move); }

constexpr MoveContinuation kPellowContinuations[] = {
    {kPellowRunOutMove, kPellowRunOutContinuation},
};

constexpr RowTimedMoves kPellowTimedMoves = {PellowTimingRow, kPellowContinuations};

}  // namespace

void PellowEndMoveCheck(int player) {
  if (!ActsFor(player, kCharacterPellow)) return;
  EndMoveAtRowEnd(player, kPellowTimedMoves, EndOfMoveProfileOf(kCharacterPellow));
}
