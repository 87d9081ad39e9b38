// Mallek's end-of-move check: a move lasts as long as its animation row; no move follows another at its
// end.
#include "fighters/common/end_move.h"
#include "fighters/common/acts_for.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"

namespace {

int MallekTimingRow(int, int move) { return MallekMoveRow(move); }

constexpr RowTimedMoves kMallekTimedMoves = {MallekTimingRow, {}};

}  // namespace

void MallekEndMoveCheck(int player) {
  if (!ActsFor(player, kCharacterPair)) return;
  EndMoveAtRowEnd(player, kMallekTimedMoves, EndOfMoveProfileOf(kCharacterPair));
}
