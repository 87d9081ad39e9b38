// Tolvar's row lists for the tree, read from tolvar's own tables: which sprite each basic state shows and
// takes its boxes from, and where each move's sprites come from.
#include <algorithm>

#include "fighters/tolvar/tables.h"
#include "tools/make_assets/poses.h"

namespace assets {
namespace {

std::vector<int> Cycle(int first, int count, int framesEach) {
  std::vector<int> out;
  for (int i = 0; i < count * framesEach; ++i) out.push_back(first + i / framesEach);
  return out;
}

std::vector<int> Runs(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> out;
  for (const auto& [sprite, count] : runs) out.insert(out.end(), count, sprite);
  return out;
}

}  // namespace

FighterTables TolvarTables() {
  FighterTables t;
  t.plainRequests = kTolvarPlainRequests;
  t.airMoves = {kTolvarAirDash};
  t.attackRows = {kTolvarAttackRows};
  for (int move = 0; move < kTolvarAnimatedMoves; ++move) {
    MoveShown m;
    m.move = move;
    m.duration = kTolvarMoveDuration[move];
    if (const MoveBoxSource* rule = FindByMove(kTolvarMoveAttackBoxes, move)) m.attackBoxes = *rule;
    const TolvarMoveAnimation a = TolvarMoveAnimationOf(move);
    if (a.kind == TolvarAnimationKind::kRow) m.rows.push_back(a.row);
    if (a.kind == TolvarAnimationKind::kSequence) m.sequences.push_back(a.sprites);
    // The hurt and push boxes' sources: rows show (and box) the move, sequences only box it.
    for (const MoveBoxSource* rule : {FindByMove(kTolvarMoveHurtBoxes, move), FindByMove(kTolvarMoveBodyBoxes, move)}) {
      if (rule == nullptr) continue;
      if (rule->source == BoxSource::kRow) {
        m.rows.push_back(rule->row);
      } else {
        m.sequences.push_back(rule->sprites);
      }
    }
    t.moves.push_back(std::move(m));
  }
  return t;
}

// Tolvar's basic states show sprites of their own, not rows: its lists name them.
FighterRows TolvarRowLists() {
  FighterRows lists;
  auto pose = [&](int sprite, Pose p, int phase = 0, Stance s = Stance::kStanding) {
    lists.sprites.push_back({sprite, SpritePose{p, s, Reach::kMid, phase}});
  };
  // Standing breathes through the eight standing sprites, the walks step through six each: the same
  // sprites, six frames each, as the boxes take them.
  lists.rows.push_back({0, Cycle(0, kTolvarStandingSprites, 6), true});
  lists.rows.push_back({1, Cycle(kTolvarWalkForwardSprite, kTolvarWalkSprites, 6), true});
  lists.rows.push_back({2, Cycle(kTolvarWalkBackSprite, kTolvarWalkSprites, 6), true});
  for (int i = 0; i < kTolvarStandingSprites; ++i) pose(i, Pose::kStand, i);
  for (int i = 0; i < kTolvarWalkSprites; ++i) {
    pose(kTolvarWalkForwardSprite + i, Pose::kWalk, i);
    pose(kTolvarWalkBackSprite + i, Pose::kWalk, kTolvarWalkSprites - 1 - i);
  }
  lists.rows.push_back({3, {kTolvarCrouchedSprite}, false});
  lists.rows.push_back({4, {kTolvarCrouchingSprite}, false});
  pose(kTolvarCrouchedSprite, Pose::kCrouch, 0);
  pose(kTolvarCrouchingSprite, Pose::kCrouch, 1);
  lists.rows.push_back({5, {kTolvarStandingGuardSprite}, false});
  lists.rows.push_back({6, {kTolvarCrouchingGuardSprite}, false});
  pose(kTolvarStandingGuardSprite, Pose::kGuard);
  pose(kTolvarCrouchingGuardSprite, Pose::kCrouchGuard);
  pose(kTolvarParrySprite, Pose::kGuard);
  pose(62, Pose::kAirGuard);  // the parry pose in the air
  // Knock-down: falling, lying, and getting up over the last frames before the timer's end.
  constexpr int kFalling = 162, kLying = 163, kGettingUp = 164;
  lists.rows.push_back({7, Runs({{kFalling, 13}, {kLying, 47}, {kGettingUp, 1}}), false});
  pose(kFalling, Pose::kKnockdown, 0);
  pose(kLying, Pose::kKnockdown, 1);
  pose(kGettingUp, Pose::kGetUp);
  // Jumps: each direction's opening row rises, its loop row falls.
  constexpr int kRising = 25, kFallingDown = 26;
  for (const JumpRows& r : kTolvarJumpRows) {
    lists.rows.push_back({r.startRow, {kRising}, false});
    lists.rows.push_back({r.dashStartRow, {kRising}, false});
    lists.rows.push_back({r.loopRow, {kFallingDown}, false});
  }
  pose(kRising, Pose::kJump, 0, Stance::kAir);
  pose(kFallingDown, Pose::kJump, 1, Stance::kAir);
  constexpr int kIntroSprite = 27, kWinSprite = 23, kLandingSprite = 24;
  lists.rows.push_back({20, {kIntroSprite}, false});
  lists.rows.push_back({23, {kWinSprite}, false});
  lists.rows.push_back({24, {kLandingSprite}, false});
  pose(kIntroSprite, Pose::kIntro);
  pose(kWinSprite, Pose::kWin);
  pose(kLandingSprite, Pose::kCrouch, 1);
  // Ground hit reactions: the rows the drawing shows hold the sprites the boxes take, frame by frame.
  constexpr int kStandingRows[6] = {30, 32, 33, 35, 36, 38};
  constexpr int kCrouchingRows[3] = {31, 34, 37};
  for (int r = 0; r < 6; ++r) {
    const std::span<const int> s = kTolvarStandingReactions[r];
    lists.rows.push_back({kStandingRows[r], std::vector<int>(s.begin(), s.end()), false});
    for (int sprite : s) {
      if (sprite != 0) pose(sprite, Pose::kHit);
    }
  }
  for (int r = 0; r < 3; ++r) {
    const std::span<const int> s = kTolvarCrouchingReactions[r];
    lists.rows.push_back({kCrouchingRows[r], std::vector<int>(s.begin(), s.end()), false});
    for (int sprite : s) {
      if (sprite != 0) pose(sprite, Pose::kCrouchHit);
    }
  }
  pose(kTolvarReactionRow6, Pose::kHit);
  pose(kTolvarReactionRow7, Pose::kHit);
  pose(kTolvarCrouchingReactionRow67, Pose::kCrouchHit);
  pose(kTolvarAirHitRow, Pose::kAirHit, 0, Stance::kAir);
  // The guard crush's staggers show sprites of their own: their rows' numbers are move sprites.
  constexpr int kStagger = 44, kCrouchingStagger = 45;
  lists.rows.push_back({kTolvarStaggerRow, {kStagger}, false});
  lists.rows.push_back({kTolvarCrouchingStaggerRow, {kCrouchingStagger}, false});
  pose(kStagger, Pose::kHit);
  pose(kCrouchingStagger, Pose::kCrouchHit);
  for (int sprite : {156, 157, 158, 159, 160, 161, 211}) pose(sprite, Pose::kAirHit, 0, Stance::kAir);
  // Move 30's row number is a tumble sprite: its frames show a sprite of their own.
  constexpr int kMove30Sprite = 168;
  lists.rows.push_back({TolvarMoveAnimationOf(30).row, {kMove30Sprite}, false});

  pose(kMove30Sprite, Pose::kMove);

  // Tolvar times its moves by its own durations, so the rows they show need to be just as long; a row two
  // moves show lasts the longer.
  for (int move = 0; move < kTolvarAnimatedMoves; ++move) {
    const TolvarMoveAnimation a = TolvarMoveAnimationOf(move);
    if (a.kind != TolvarAnimationKind::kRow) continue;
    if (a.effectLayers) lists.effectRows.push_back(a.row);
    auto same = std::ranges::find(lists.lengths, a.row, &RowLength::row);
    if (same == lists.lengths.end()) {
      lists.lengths.push_back({a.row, kTolvarMoveDuration[move]});
    } else {
      same->length = std::max(same->length, kTolvarMoveDuration[move]);
    }
  }
  // The knock-down and the guard crush's staggers by their timers, as every fighter's.
  AddTimedRows(kTolvarKnockdownRow, kTolvarHitReactionRows, 0, &lists);
  // The super's swings every twelve frames from frame 20, the air rush's two calls in turn from frame 10,
  // all before the moves chain on.
  const int superRow = TolvarMoveAnimationOf(kTolvarSwordSuper).row;
  const int rushRow = TolvarMoveAnimationOf(kTolvarAirRush).row;
  const int swings[] = {kTolvarSuperSwingSprites[0], kTolvarSuperSwingSprites[1], kTolvarSuperSwingSprites[0]};
  for (int i = 0; i < 3; ++i) lists.cues.push_back({superRow, 20 + 12 * i, swings[i]});
  for (int i = 0; i < 4; ++i) {
    lists.cues.push_back({rushRow, 10 + 12 * i, i % 2 == 0 ? kTolvarAirRushFirstCall : kTolvarAirRushSecondCall});
  }
  return lists;
}

}  // namespace assets
