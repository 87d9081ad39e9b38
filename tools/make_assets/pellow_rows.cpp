// Pellow's tables for the tree: its basic states' rows, and each move's row with its attack boxes where it
// has them.
#include "fighters/pellow/tables.h"
#include "tools/make_assets/poses.h"

namespace assets {

FighterTables PellowTables() {
  FighterTables t;
  t.basicRows = {kPellowBasicRows};
  t.plainRequests = kPellowPlainRequests;
  t.attackRows = {kPellowAttackRows, kPellowGuardCancelAttackRows, kPellowVariant1Changes};
  for (int move = 0; move < kPellowMoveCount; ++move) {
    MoveShown m = ShownOnRow(move, PellowMoveRow(move));
    if (move == kPellowMove11) m.rows.push_back(kPellowMove11BodyBoxRow);
    if (PellowMoveListed(kPellowMovesWithAttackBoxes, move)) m.attackBoxes = FromRow(move, PellowMoveRow(move), kWithOffsets);
    t.moves.push_back(std::move(m));
  }
  return t;
}

}  // namespace assets
