// Sennit's end-of-move check: a move lasts as long as its animation row; no move goes on as another here.
#include "fighters/common/acts_for.h"
#include "fighters/common/end_move.h"
#include "fighters/sennit/sennit.h"
#include "fighters/sennit/tables.h"

namespace {

int SennitTimingRow(int, int move) {
  const SennitMove* m = SennitMoveOf(move);
  return m != nullptr ? m->row : kNoMoveRow;
}

constexpr RowTimedMoves kSennitTimedMoves = {SennitTimingRow, {}};

}  // namespace

void SennitEndMoveCheck(int player) {
  if (!ActsFor(player, kCharacterSennit)) return;
  EndMoveAtRowEnd(player, kSennitTimedMoves, EndOfMoveProfileOf(kCharacterSennit));
}
