// Garvin's row lists for the tree, read from garvin's own tables: the rows its script and its timers reach
// past the usual length, in both forms; the cells that show the pictures its script acts on (the strides
// of the armoured supers, the re-arms of the multi-hit special and the throw's finisher); and every row
// its moves and its intro lay effect layers over. Its sprites and boxes are otherwise the tree's usual ones.
#include <algorithm>

#include "fighters/garvin/tables.h"
#include "tools/make_assets/poses.h"

namespace assets {

FighterTables GarvinTables() {
  FighterTables t;
  t.basicRows = {kGarvinBasicRows, kGarvinDrawRows};
  t.rowOffsets = {0, kGarvinFormRowOffset};
  t.plainRequests = kGarvinPlainRequests;
  t.attackRows = {kGarvinAttackRows, kGarvinVariant1Changes};
  // Both forms: the second shows some moves from rows of its own.
  for (int form : {0, 1}) {
    const auto attackBoxes = GarvinBoxSources(kGarvinAttackBoxMoves, form, kGarvinRowAttack);
    for (int move = 0; move < kGarvinMoveNumbers; ++move) {
      const int row = GarvinMoveRowOf(move, form, kGarvinRowDrawing);
      const bool raised = row != GarvinMoveRowOf(move, 0, kGarvinRowDrawing) ||
                          GarvinMoveRowOf(move, form, kGarvinRowAttack) != GarvinMoveRowOf(move, 0, kGarvinRowAttack);
      if (form == 1 && !raised) continue;
      MoveShown m = ShownOnRow(move, row);
      if (const MoveBoxSource* boxes = FindByMove(std::span<const MoveBoxSource>(attackBoxes), move)) {
        m.attackBoxes = *boxes;
      }
      t.moves.push_back(std::move(m));
    }
  }
  return t;
}

FighterRows GarvinRowLists() {
  FighterRows lists;
  auto row = [](int move) { return GarvinMoveRowOf(move, 0, kGarvinRowTiming); };
  // The top super drops its object on its last frame.
  lists.lengths.push_back({row(kGarvinTopSuper), kGarvinTopSuperObjectFrame + 1});
  // The armoured rush strides from its frame 4, the armoured super after its spear at frame 70.
  for (int column = 5; column <= 20; ++column) {
    lists.cues.push_back({row(kGarvinArmouredRush), column, kGarvinStrideSprite});
  }
  constexpr int kLastSuperStride = 78;
  for (int column = 71; column <= kLastSuperStride; ++column) {
    lists.cues.push_back({row(kGarvinArmouredSuper), column, kGarvinStrideSprite});
  }
  // Both armoured moves' rows end two frames past the super's last stride.
  lists.lengths.push_back({row(kGarvinArmouredSuper), kLastSuperStride + 2});
  lists.lengths.push_back({row(kGarvinArmouredRush), kLastSuperStride + 2});
  // One re-arm picture after another, six frames apart; the finisher's after the frame it starts at.
  int column = 2;
  for (int sprite : kGarvinRearmSprites) {
    lists.cues.push_back({row(kGarvinMultiHitSpecial), column += 6, sprite});
  }
  column = kGarvinGrabFinisherFrame;
  for (int sprite : kGarvinRearmSprites) {
    lists.cues.push_back({row(kGarvinGrabFinisher), column += 5, sprite});
  }
  for (const MoveEffectLayers& m : kGarvinEffectLayers) {
    if (std::ranges::find(lists.effectRows, m.row) == lists.effectRows.end()) lists.effectRows.push_back(m.row);
  }
  lists.effectRows.push_back(kGarvinIntroOverlayRow);
  return lists;
}

}  // namespace assets
