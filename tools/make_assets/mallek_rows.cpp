// The pair's row lists for the tree, read from mallek's own tables: the main figure's attacks strike on
// their rows, its chain shows the step pictures its script steps on, its effect moves lay their layers,
// and the second figure's attack rows strike and last as long as the motion of their moves.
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

// Crouching and air requests by the plain request table; everything else stands.
Stance StanceOf(int move) {
  for (const PlainRequest& r : kMallekPlainRequests) {
    if (r.crouching == move) return Stance::kCrouching;
    if (r.inAir == move) return Stance::kAir;
  }
  return Stance::kStanding;
}

}  // namespace

FighterRows MallekRowLists() {
  FighterRows lists;
  lists.lengths = {{7, 67}, {50, 41}, {51, 41}};  // the knock-down and the guard crush's staggers
  for (const AttackRow& a : kMallekAttackRows) {
    if (!a.values.damageFactor) continue;  // rows that only change a value of a move's frames
    MoveArt m;
    m.move = a.move;
    m.duration = kMoveRowLength;
    m.stance = StanceOf(a.move);
    m.reach = ReachOf(a.values);
    m.attackRow = MallekMoveRow(a.move);
    lists.moves.push_back(std::move(m));
  }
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
