// Dunmor's end-of-move check: a move lasts as long as its animation row; the armour of its armoured moves
// ends with them unless the armour buff runs.
#include "fighters/common/end_move.h"
#include "fighters/common/acts_for.h"
#include "fighters/dunmor/dunmor.h"
#include "fighters/dunmor/tables.h"

namespace {

int DunmorTimingRow(int, int move) { return DunmorMoveRow(move); }

constexpr MoveContinuation kDunmorContinuations[] = {
    {kDunmorRunOutMove, kDunmorRunOutContinuation},
};

constexpr RowTimedMoves kDunmorTimedMoves = {DunmorTimingRow, kDunmorContinuations};

bool IsArmouredMove(int move) {
  for (int armoured : kDunmorArmouredMoves) {
    if (move == armoured) return true;
  }
  return false;
}

}  // namespace

void DunmorEndMoveCheck(int player) {
  if (!ActsFor(player, kCharacterDunmor)) return;
  const int ended = EndMoveAtRowEnd(player, kDunmorTimedMoves, EndOfMoveProfileOf(kCharacterDunmor));
  FighterRecord& f = fighters[player];
  if (ended != kNoMoveEnded && IsArmouredMove(ended) && f.armourBuff == 0) f.superArmour = 0;
}
