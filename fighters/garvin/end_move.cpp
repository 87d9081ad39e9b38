// Garvin's end-of-move check: a move lasts as long as its animation row in the current form; 26 goes on as
// 15 where its row runs out, and super armour ends at rest.
#include "fighters/common/end_move.h"
#include "fighters/common/acts_for.h"
#include "fighters/garvin/garvin.h"
#include "fighters/garvin/tables.h"

namespace {

int GarvinTimingRow(int player, int move) {
  return GarvinMoveRowOf(move, fighters[player].topSuperUsed, kGarvinRowTiming);
}

constexpr MoveContinuation kGarvinContinuations[] = {
    {kGarvinRunOutMove, kGarvinRunOutContinuation},
};

constexpr RowTimedMoves kGarvinTimedMoves = {GarvinTimingRow, kGarvinContinuations};

}  // namespace

void GarvinEndMoveCheck(int player) {
  if (!ActsFor(player, kCharacterGarvin)) return;
  EndMoveAtRowEnd(player, kGarvinTimedMoves, EndOfMoveProfileOf(kCharacterGarvin));
}
