// Mirrak's row lists for the tree, read from mirrak's own tables: the cells its turning super strides on.
#include "fighters/mirrak/tables.h"
#include "tools/make_assets/poses.h"

namespace assets {

FighterRows MirrakRowLists() {
  FighterRows lists;
  // A far stride after the first slash and after the first turn, a near one after the second turn.
  const int row = MirrakMoveRow(kMirrakTurningSuper);
  lists.cues.push_back({row, 10, kMirrakTurningFarSprites[0]});
  lists.cues.push_back({row, 30, kMirrakTurningFarSprites[1]});
  lists.cues.push_back({row, 45, kMirrakTurningNearSprites[0]});
  return lists;
}

}  // namespace assets
