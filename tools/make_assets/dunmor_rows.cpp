// Dunmor's tables for the tree: its basic states' rows (the boxes' and the drawing's), and each move's row
// with its attack boxes where it has them.
#include "fighters/dunmor/tables.h"
#include "tools/make_assets/poses.h"

namespace assets {

FighterTables DunmorTables() {
  FighterTables t;
  t.basicRows = {kDunmorBasicRows, kDunmorDrawRows};
  t.plainRequests = kDunmorPlainRequests;
  t.attackRows = {kDunmorAttackRows, kDunmorVariant0Changes};
  for (int move = 0; move < kDunmorListedMoves; ++move) {
    MoveShown m = ShownOnRow(move, DunmorMoveRow(move));
    if (const MoveBoxSource* boxes = FindByMove(kDunmorMoveAttackBoxes, move)) m.attackBoxes = *boxes;
    t.moves.push_back(std::move(m));
  }
  return t;
}

}  // namespace assets
