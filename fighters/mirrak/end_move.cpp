// Mirrak's end-of-move check: a move lasts as long as its animation row.
#include "fighters/common/end_move.h"
#include "fighters/common/acts_for.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"

namespace {

int MirrakTimingRow(int, int move) { return MirrakMoveRow(move); }

constexpr MoveContinuation kMirrakContinuations[] = {
    {kMirrakRunOutMove, kMirrakRunOutContinuation},
};

constexpr RowTimedMoves kMirrakTimedMoves = {MirrakTimingRow, kMirrakContinuations};

}  // namespace

void MirrakEndMoveCheck(int player) {
  if (!ActsFor(player, kCharacterMirrak)) return;
  EndMoveAtRowEnd(player, kMirrakTimedMoves, EndOfMoveProfileOf(kCharacterMirrak));
}
