// Dunmor's tables for the tree: its basic states' rows (the boxes' and the drawing's), each move's row with
// its attack boxes where it has them, and the rows its scripts run on past the usual length.
#include "fighters/dunmor/tables.h"
#include "tools/make_assets/poses.h"

namespace assets {

FighterTables DunmorTables() {
  FighterTables t;
  t.basicRows = {kDunmorBasicRows, kDunmorDrawRows};
  t.plainRequests = kDunmorPlainRequests;
  t.attackRows = {kDunmorAttackRows, kDunmorVariant0Changes};
  AddMovesOnTheirRows(&t, kDunmorListedMoves, DunmorMoveRow, kDunmorMoveAttackBoxes);
  return t;
}

// The rows dunmor's scripts act on past the usual length: each runs a few frames past the script's last.
FighterRows DunmorRowLists() {
  FighterRows lists;
  // The long charge drops its armour from frame 79; the shoulder charges' row lasts as long.
  constexpr int kChargeLength = 79 + 3;
  lists.lengths.push_back({DunmorMoveRow(kDunmorShoulderCharge), kChargeLength});
  lists.lengths.push_back({DunmorMoveRow(kDunmorLongCharge), kChargeLength});
  // The running carry runs back to frame 180, the dive's carry glides back to frame 165.
  lists.lengths.push_back({DunmorMoveRow(kDunmorRunningCarry), 180 + 1});
  lists.lengths.push_back({DunmorMoveRow(kDunmorDiveCarry), 165 + 1});
  return lists;
}

}  // namespace assets
