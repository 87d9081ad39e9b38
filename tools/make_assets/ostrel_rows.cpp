// Ostrel's row lists for the tree, read from ostrel's own tables: the rows its moves lay effect layers over,
// and the two supers' rows, which run on to their last beam and their last wave.
#include <algorithm>
#include <iterator>

#include "fighters/ostrel/tables.h"
#include "tools/make_assets/poses.h"

namespace assets {

FighterTables OstrelTables() {
  FighterTables t;
  t.basicRows = {kOstrelBasicRows, kOstrelDrawRows};
  t.plainRequests = kOstrelPlainRequests;
  t.attackRows = {kOstrelAttackRows, kOstrelVariant1Changes};
  AddMovesOnTheirRows(&t, kOstrelMoveNumbers, OstrelMoveRow, kOstrelMoveAttackBoxes);
  return t;
}

FighterRows OstrelRowLists() {
  FighterRows lists;
  for (const MoveEffectLayers& e : kOstrelEffectLayers) {
    if (std::ranges::find(lists.effectRows, e.row) == lists.effectRows.end()) lists.effectRows.push_back(e.row);
  }
  // A row of length n shows frames up to n - 1; the top super's reads on into the next row.
  lists.lengths.push_back({OstrelMoveRow(kOstrelTopSuper), kOstrelLastBeamFrame + 1});
  const int lastWave = std::ranges::max(kOstrelRain, {}, &OstrelRainDrop::frame).frame;
  lists.lengths.push_back({OstrelMoveRow(kOstrelRainSuper), lastWave + 1});
  return lists;
}

}  // namespace assets
