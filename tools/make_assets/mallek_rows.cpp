// The pair's tables and row lists for the tree, read from mallek's own tables: the main figure's moves
// strike with the attack boxes of their rows, its chain shows the step pictures its script steps on, its
// effect moves lay their layers, and the second figure's attack rows strike and last as long as the motion
// of their moves.
#include <algorithm>

#include "fighters/mallek/tables.h"
#include "tools/make_assets/poses.h"

namespace assets {
namespace {

constexpr int kMoveRowLength = 40;  // the tree's usual row length

Reach ReachOf(const AttackValues& v) {
  if (!v.guardClass) return Reach::kMid;
  if (*v.guardClass == kGuardClassLow) return Reach::kLow;
  return *v.guardClass == kGuardClassHigh ? Reach::kHigh : Reach::kMid;
}

}  // namespace

FighterTables MallekTables() {
  FighterTables t;
  t.basicRows = {kMallekBasicRows, kMallekDrawRows};
  t.plainRequests = kMallekPlainRequests;
  t.attackRows = {kMallekAttackRows};
  for (int move = 0; move < static_cast<int>(std::size(kMallekMoveAnimationTable)); ++move) {
    if (MallekMoveRow(move) == kNoMoveRow) continue;
    MoveShown m = ShownOnRow(move, MallekMoveRow(move));
    if (const MoveBoxRow* boxes = FindByMove(kMallekMoveBoxes, move)) {
      m.attackBoxes = BoxSourceOf(*boxes, MoveBoxKind::kAttack);
      if (boxes->row != MallekMoveRow(move)) m.rows.push_back(boxes->row);
    }
    t.moves.push_back(std::move(m));
  }
  return t;
}

FighterRows MallekRowLists() {
  FighterRows lists;
  for (const MallekStep& s : kMallekSteps) lists.cues.push_back({MallekMoveRow(s.move), 4, s.sprite});
  for (const MoveEffectLayers& e : kMallekEffectLayers) lists.effectRows.push_back(e.row);
  return lists;
}

FighterRows TisselRowLists() {
  FighterRows lists;
  // The rushes end soon after their motion; the leaps end at their landing, well before their rows do.
  // clang-format off
  lists.lengths = {
    {TisselMoveRow(kTisselMidRush), 25},   {TisselMoveRow(kTisselLongRush), 19},
    {TisselMoveRow(kTisselGrab), 16},      {TisselMoveRow(kTisselToss), 10},
    {TisselMoveRow(kTisselLowSlide), 8},   {TisselMoveRow(kTisselFarStrike), 16},
  };
  // clang-format on
  for (const TisselAttack& a : kTisselAttacks) {
    const int row = TisselMoveRow(a.move);
    MoveArt m;
    m.move = a.move;
    const auto length = std::ranges::find(lists.lengths, row, &RowLength::row);
    m.duration = length != lists.lengths.end() ? length->length : kMoveRowLength;
    m.reach = ReachOf(a.values);
    m.attackRow = row;
    lists.moves.push_back(std::move(m));
  }
  return lists;
}

}  // namespace assets
