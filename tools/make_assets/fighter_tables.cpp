// The one rule that poses every fighter's sprites from its own tables: each basic state's row shows the
// pose of its state, and each move's rows and sequences show its wind-up or its strike. A move strikes
// with the attack boxes its table names, on the frames its attack rows arm, with the limb where its guard
// class says it lands, from the stance its plain request gives. A fighter gives only its tables.
#include <algorithm>

#include "combat/combat.h"
#include "common/fighter_record.h"
#include "fighters/common/boxes.h"
#include "tools/make_assets/poses.h"

namespace assets {
namespace {

void AddRow(FighterRows* lists, int row, Pose pose, int phase = 0, Stance stance = Stance::kStanding) {
  if (row >= 0) lists->rowPoses.push_back({row, SpritePose{pose, stance, Reach::kMid, phase}});
}

// Every row of one table of basic states, raised by `offset` (a second form's poses).
void AddBasicRows(const BasicRows& b, int offset, FighterRows* lists) {
  auto raised = [offset](int row) { return row >= 0 ? row + offset : -1; };
  AddRow(lists, raised(b.stand), Pose::kStand);
  AddRow(lists, raised(b.walkForward), Pose::kWalk, 1);
  AddRow(lists, raised(b.walkBack), Pose::kWalk, 4);
  AddRow(lists, raised(b.crouch), Pose::kCrouch);
  AddRow(lists, raised(b.standingGuard), Pose::kGuard);
  AddRow(lists, raised(b.crouchingGuard), Pose::kCrouchGuard);
  AddRow(lists, raised(b.standingParry), Pose::kGuard);
  AddRow(lists, raised(b.crouchingParry), Pose::kCrouchGuard);
  AddRow(lists, raised(b.airParry), Pose::kAirGuard, 0, Stance::kAir);
  AddRow(lists, raised(b.knockdown), Pose::kKnockdown, 1);
  AddRow(lists, raised(b.koPose), Pose::kWin);
  AddRow(lists, raised(b.intro), Pose::kIntro);
  for (const JumpRows& j : b.jumps) {
    AddRow(lists, raised(j.startRow), Pose::kJump, 0, Stance::kAir);
    AddRow(lists, raised(j.dashStartRow), Pose::kJump, 0, Stance::kAir);
    AddRow(lists, raised(j.loopRow), Pose::kJump, 1, Stance::kAir);
  }
  for (const HitReactionRows& r : b.reactions) {
    AddRow(lists, raised(r.standingRow), Pose::kHit);
    AddRow(lists, raised(r.crouchingRow), Pose::kCrouchHit);
  }
  AddRow(lists, raised(b.airHit), Pose::kAirHit, 0, Stance::kAir);
  AddRow(lists, raised(b.tumble), Pose::kAirHit, 0, Stance::kAir);
  // A tumble shown from sprites of its own, one per step of its speeds.
  const SpritePose tumbling{Pose::kAirHit, Stance::kAir, Reach::kMid, 0};
  if (b.tumbleSprite >= 0) {
    for (size_t i = 0; i <= b.tumbleSteps.size(); ++i) {
      lists->stateSprites.push_back({b.tumbleSprite + offset + static_cast<int>(i), tumbling});
    }
  }
  for (int sprite : b.tumbleSprites) lists->stateSprites.push_back({sprite + offset, tumbling});
}

// The rows of a move that write a hit: the ones a strike is drawn for.
template <typename Visit>
void ForEachHitRow(const FighterTables& t, int move, Visit visit) {
  for (std::span<const AttackRow> rows : t.attackRows) {
    for (const AttackRow& row : rows) {
      if (row.move == move && row.values.damageFactor) visit(row);
    }
  }
}

// Where the strike lands: the first guard class the move's attack rows give.
Reach ReachOfMove(const FighterTables& t, int move) {
  for (std::span<const AttackRow> rows : t.attackRows) {
    for (const AttackRow& row : rows) {
      if (row.move != move || !row.values.guardClass) continue;
      if (*row.values.guardClass == kGuardClassLow) return Reach::kLow;
      return *row.values.guardClass == kGuardClassHigh ? Reach::kHigh : Reach::kMid;
    }
  }
  return Reach::kMid;
}

Stance StanceOfMove(const FighterTables& t, int move) {
  for (const PlainRequest& r : t.plainRequests) {
    if (r.crouching == move) return Stance::kCrouching;
    if (r.inAir == move) return Stance::kAir;
  }
  return std::ranges::find(t.airMoves, move) != t.airMoves.end() ? Stance::kAir : Stance::kStanding;
}

MoveArt ArtOf(const FighterTables& t, const MoveShown& shown) {
  MoveArt m;
  m.move = shown.move;
  m.duration = shown.duration;
  m.stance = StanceOfMove(t, shown.move);
  m.reach = ReachOfMove(t, shown.move);
  m.rows = shown.rows;
  m.sequences = shown.sequences;
  if (shown.attackBoxes) {
    if (shown.attackBoxes->source == BoxSource::kRow) {
      m.attackRow = shown.attackBoxes->row;
    } else {
      m.attackSprites = shown.attackBoxes->sprites;
    }
    // A sequence strikes only on the frames of the hit rows that end before the move does.
    ForEachHitRow(t, shown.move, [&](const AttackRow& row) {
      if (row.lastFrame != kFramesOn) m.strikeFrames.emplace_back(row.firstFrame, row.lastFrame);
    });
  }
  return m;
}

}  // namespace

void AddTimedRows(int knockdownRow, std::span<const HitReactionRows> reactions, int offset,
                  FighterRows* lists) {
  auto add = [&](int row, int length) {
    if (row < 0) return;
    if (std::ranges::find(lists->lengths, row + offset, &RowLength::row) != lists->lengths.end()) return;
    lists->lengths.push_back({row + offset, length});
  };
  // The knock-down row is read at the knock-down timer until the fighter gets up, a stagger row at the
  // hit-stun the crush gives, counting down.
  add(knockdownRow, kKnockdownGetUp);
  for (const HitReactionRows& r : reactions) {
    if (r.reaction != kStaggerReaction) continue;
    add(r.standingRow, kGuardCrushStun + 1);
    add(r.crouchingRow, kGuardCrushStun + 1);
  }
}

void AddMovesOnTheirRows(FighterTables* tables, int count, int (*rowOf)(int),
                         std::span<const MoveBoxSource> attackBoxes) {
  for (int move = 0; move < count; ++move) {
    if (rowOf(move) == kNoMoveRow) continue;
    MoveShown m = ShownOnRow(move, rowOf(move));
    if (const MoveBoxSource* boxes = FindByMove(attackBoxes, move)) m.attackBoxes = *boxes;
    tables->moves.push_back(std::move(m));
  }
}

void AddTables(const FighterTables& tables, FighterRows* lists) {
  for (int offset : tables.rowOffsets) {
    for (const BasicRows& rows : tables.basicRows) {
      AddBasicRows(rows, offset, lists);
      AddTimedRows(rows.knockdown, rows.reactions, offset, lists);
    }
  }
  for (const MoveShown& m : tables.moves) lists->moves.push_back(ArtOf(tables, m));
}

}  // namespace assets
