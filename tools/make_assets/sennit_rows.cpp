// Sennit's row lists for the tree, read from sennit's own tables: the cells that show the pictures its
// move script acts on (the steps, the dust and the super's swings), so the tree and the fighter cannot
// drift apart. Its sprites and boxes are otherwise the tree's usual ones.
#include <algorithm>
#include <vector>

#include "fighters/sennit/tables.h"
#include "tools/make_assets/poses.h"

namespace assets {

FighterTables SennitTables() {
  FighterTables t;
  t.basicRows = {kSennitBasicRows};
  t.plainRequests = kSennitPlainRequests;
  t.attackRows = {kSennitAttackRows, kSennitVariant1Changes};
  for (const SennitMove& s : kSennitMoves) {
    MoveShown m = ShownOnRow(s.move, s.row);
    if (s.bodyBoxRow != kNoMoveRow && s.bodyBoxRow != s.row) m.rows.push_back(s.bodyBoxRow);
    if (s.attackBoxes) m.attackBoxes = FromRow(s.move, s.row, kWithOffsets);
    t.moves.push_back(std::move(m));
  }
  return t;
}

FighterRows SennitRowLists() {
  FighterRows lists;
  // Each move's cue pictures four frames apart from its frame 4, in the order its script names them; two
  // moves on one row (39 and 44) share its cells.
  std::vector<std::pair<int, std::vector<int>>> rows;
  auto cue = [&](int move, int sprite) {
    const int row = SennitMoveOf(move)->row;
    auto it = std::ranges::find(rows, row, &std::pair<int, std::vector<int>>::first);
    if (it == rows.end()) it = rows.insert(rows.end(), {row, {}});
    if (std::ranges::find(it->second, sprite) == it->second.end()) it->second.push_back(sprite);
  };
  for (const SennitMoveDust& d : kSennitMoveDust) {
    if (d.sprite >= 0) cue(d.move, d.sprite);
  }
  for (const SennitSpriteStep& s : kSennitSpriteSteps) cue(s.move, s.sprite);
  for (const auto& [row, sprites] : rows) {
    for (size_t i = 0; i < sprites.size(); ++i) {
      lists.cues.push_back({row, 4 * static_cast<int>(i + 1), sprites[i]});
    }
  }
  // The super's swings forty frames apart, the last in the row it runs on into.
  const int superRow = SennitMoveOf(kSennitSuper)->row;
  int column = 0;
  for (int sprite : kSennitSuperRearmSprites) lists.cues.push_back({superRow, column += 40, sprite});
  // The super runs to its finish's first frame; the top super's follow-up three frames past its blow.
  lists.lengths.push_back({superRow, kSennitSuperFinishFrom + 1});
  lists.lengths.push_back({SennitMoveOf(kSennitTopSuperFollowUp)->row, kSennitTopSuperBlowFrame + 3});
  return lists;
}

}  // namespace assets
