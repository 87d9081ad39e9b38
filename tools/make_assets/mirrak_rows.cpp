// Mirrak's row lists for the tree, read from mirrak's own tables: the cells its turning super strides on,
// and the rows its supers run on past the usual length.
#include "fighters/mirrak/tables.h"
#include "tools/make_assets/poses.h"

namespace assets {

FighterTables MirrakTables() {
  FighterTables t;
  t.basicRows = {kMirrakBasicRows, kMirrakDrawRows};
  t.plainRequests = kMirrakPlainRequests;
  t.attackRows = {kMirrakAttackRows, kMirrakVariant0Changes, kMirrakVariant1Changes};
  AddMovesOnTheirRows(&t, kMirrakListedMoves, MirrakMoveRow, kMirrakMoveAttackBoxes);
  return t;
}

FighterRows MirrakRowLists() {
  FighterRows lists;
  // A far stride after the first slash and after the first turn, a near one after the second turn.
  const int row = MirrakMoveRow(kMirrakTurningSuper);
  lists.cues.push_back({row, 10, kMirrakTurningFarSprites[0]});
  lists.cues.push_back({row, 30, kMirrakTurningFarSprites[1]});
  lists.cues.push_back({row, 45, kMirrakTurningNearSprites[0]});
  // The turning super's row lasts 75 frames, well past its last stride; the top super's first half 95
  // frames before it chains on; its second half re-arms up to frame 78 and ends two frames later.
  lists.lengths.push_back({row, 75});
  lists.lengths.push_back({MirrakMoveRow(kMirrakTopSuper), 95});
  lists.lengths.push_back({MirrakMoveRow(kMirrakTopSuperSecondHalf), 78 + 2});
  return lists;
}

}  // namespace assets
