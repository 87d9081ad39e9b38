// Pellow's tables for the tree: its basic states' rows, each move's row with its attack boxes where it has
// them, and the row its re-arming moves run on past the usual length.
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

FighterRows PellowRowLists() {
  FighterRows lists;
  // The guard cancel and the move it starts from re-arm up to a late frame; their row ends three frames on.
  lists.lengths.push_back({PellowMoveRow(kPellowGuardCancelMove), kPellowRepeatRearmLast + 3});
  return lists;
}

}  // namespace assets
