// The shapes of the per-move tables every fighter writes in its tables.h, and the few reads on them that
// every fighter makes the same way: the plain request of a button by stance, fixed sprite sequences, where
// a move's boxes come from, jump rows and attack-definition rows. Tables are searched by move number with
// one FindByMove; a number without a row means "no entry".
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "combat/combat.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/common/end_move.h"

// ---------------------------------------------------------------------------------------------------------
// Lookup by move number.
// ---------------------------------------------------------------------------------------------------------
// The first row of `table` whose `move` is `move`, or nullptr.
template <typename Row>
constexpr const Row* FindByMove(std::span<const Row> table, int move) {
  for (const Row& row : table) {
    if (row.move == move) return &row;
  }
  return nullptr;
}

template <typename Row, std::size_t N>
constexpr const Row* FindByMove(const Row (&table)[N], int move) {
  return FindByMove(std::span<const Row>(table), move);
}

// ---------------------------------------------------------------------------------------------------------
// The animation row of each move, in a table indexed by move number.
// ---------------------------------------------------------------------------------------------------------
// The row of `move`; kNoMoveRow outside the table.
constexpr int MoveRowOf(std::span<const int> rows, int move) {
  return move >= 0 && static_cast<std::size_t>(move) < rows.size() ? rows[static_cast<std::size_t>(move)]
                                                                   : kNoMoveRow;
}
// The same for a fighter whose move numbers past the table, up to `slots`, are timed by row `unlisted`.
constexpr int MoveRowOf(std::span<const int> rows, int move, int slots, int unlisted) {
  if (move >= 0 && static_cast<std::size_t>(move) >= rows.size() && move < slots) return unlisted;
  return MoveRowOf(rows, move);
}
// The row is one of the frame table's.
constexpr bool InFrameTable(int row) { return row >= 0 && row < kAnimationRows; }
// Every row of the table lies in the frame table: the check of a fighter that gives every move a row, where a
// stray kNoMoveRow would end its move at the next check.
constexpr bool EveryMoveHasARow(std::span<const int> rows) {
  for (int row : rows) {
    if (!InFrameTable(row)) return false;
  }
  return true;
}
// Every row of the table lies in the frame table, or is kNoMoveRow (no row).
constexpr bool RowsInFrameTable(std::span<const int> rows) {
  for (int row : rows) {
    if (row != kNoMoveRow && !InFrameTable(row)) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Plain requests: the move a new press of a button asks for, by stance, before the fighter's own
// replacements (throws, commands).
// ---------------------------------------------------------------------------------------------------------
enum class Stance { kStanding, kCrouching, kInAir };

constexpr Stance StanceOf(const FighterRecord& f) {
  if (f.airborne != 0) return Stance::kInAir;
  return f.crouching != 0 ? Stance::kCrouching : Stance::kStanding;
}

struct PlainRequest {
  int button;
  int standing;
  int crouching;
  int inAir;
};

constexpr int PlainRequestOf(const PlainRequest& row, Stance stance) {
  switch (stance) {
    case Stance::kStanding: return row.standing;
    case Stance::kCrouching: return row.crouching;
    case Stance::kInAir: return row.inAir;
  }
  return row.standing;
}

// ---------------------------------------------------------------------------------------------------------
// Where a move's boxes come from: a fixed sequence indexed by moveFrame (no offsets), or a frame-table row
// at column moveFrame, moved by none, one or both of the cell's offsets. A move without a rule has no
// entry.
// ---------------------------------------------------------------------------------------------------------
enum class BoxSource { kSequence, kRow };

// Which offsets of a frame-table cell move a box taken from it. Some moves shift their sprite up or down
// only while it is drawn mirrored; their boxes follow the y offset only while the fighter faces left.
// clang-format off
enum class BoxOffsets {
  kNone,              // neither offset
  kX,                 // the x offset only
  kXY,                // both offsets
  kY,                 // the y offset only
  kYFacingLeft,       // the y offset, only while facing left
  kXAndYFacingLeft,   // the x offset, and the y offset only while facing left
};
// clang-format on
constexpr BoxOffsets kWithOffsets = BoxOffsets::kXY;
constexpr BoxOffsets kNoOffsets = BoxOffsets::kNone;

struct MoveBoxSource {
  int move;
  BoxSource source;
  std::span<const int> sprites;  // kSequence
  int row;                       // kRow
  BoxOffsets offsets;            // kRow: the cell's offsets that move the box
};

constexpr MoveBoxSource FromRow(int move, int row, BoxOffsets offsets) {
  return {move, BoxSource::kRow, {}, row, offsets};
}

// One table for all three box functions of a fighter whose moves show every box from one row: per move the
// row and, for each kind of box, the cell offsets that move it, or no box of that kind at all.
enum class MoveBoxKind { kAttack, kBody, kHurt };

struct MoveBoxRow {
  int move;
  int row;
  std::optional<BoxOffsets> attack;  // empty: the move has no boxes of this kind
  std::optional<BoxOffsets> body;
  std::optional<BoxOffsets> hurt;
};
inline constexpr std::optional<BoxOffsets> kNoBoxes = std::nullopt;

// The source of one kind of box of a move's row; empty where the move has none of that kind.
constexpr std::optional<MoveBoxSource> BoxSourceOf(const MoveBoxRow& row, MoveBoxKind kind) {
  const std::optional<BoxOffsets> offsets =
      kind == MoveBoxKind::kAttack ? row.attack : (kind == MoveBoxKind::kBody ? row.body : row.hurt);
  if (!offsets) return std::nullopt;
  return FromRow(row.move, row.row, *offsets);
}

// A sprite with the offsets that move it (and its boxes).
struct PlacedSprite {
  int sprite = kFrameEnd;
  int dx = 0;
  int dy = 0;
};

// The cell's sprite with the offsets that `offsets` lets move a box of a fighter facing `facing` (0 right,
// any other value left); the offsets left out are 0.
constexpr PlacedSprite PlaceWithOffsets(const FrameCell& cell, BoxOffsets offsets, int facing) {
  using enum BoxOffsets;
  const bool onlyFacingLeft = offsets == kYFacingLeft || offsets == kXAndYFacingLeft;
  const bool x = offsets == kX || offsets == kXY || offsets == kXAndYFacingLeft;
  const bool y = offsets == kXY || offsets == kY || (onlyFacingLeft && facing != 0);
  return {cell.sprite, x ? cell.x : 0, y ? cell.y : 0};
}

// The sprite (and offsets) that `rule` gives at `moveFrame`; frames past a sequence's end keep its last
// sprite, a row reads on into the following rows.
PlacedSprite ResolveMoveBoxSprite(int player, const MoveBoxSource& rule, int moveFrame);

// ---------------------------------------------------------------------------------------------------------
// Jump rows by the direction of the jump: the take-off row (the dash jump's while dashCounter runs) played
// once, then the loop row.
// ---------------------------------------------------------------------------------------------------------
struct JumpRows {
  int walkDirection;
  int startRow;
  int dashStartRow;
  int loopRow;
};

// The rows of a jump in `walkDirection`; a direction the table lacks takes the table's first row (a
// straight jump) when `fallBackToFirst`, else nullptr.
const JumpRows* FindJumpRows(std::span<const JumpRows> table, int walkDirection, bool fallBackToFirst);
// The row the jump shows now: its take-off row until landingDone, then its loop row; -1 without rows.
int JumpRowOf(std::span<const JumpRows> table, const FighterRecord& f, bool fallBackToFirst);

// ---------------------------------------------------------------------------------------------------------
// Attack-definition rows. A row writes its values on the move frames firstFrame..lastFrame, rows of one
// move in order, a later one over an earlier one, when its opponent test holds; a field a row leaves empty
// keeps its reset value or the value of the frame before.
// ---------------------------------------------------------------------------------------------------------
constexpr int kFramesOn = 1 << 30;  // "from firstFrame on"

struct OpponentTest {
  enum class Kind { kAny, kIs, kIsNot };
  Kind kind = Kind::kAny;
  int character = -1;
};
constexpr OpponentTest kAnyOpponent = {};
constexpr OpponentTest OpponentIs(int character) { return {OpponentTest::Kind::kIs, character}; }
constexpr OpponentTest OpponentIsNot(int character) { return {OpponentTest::Kind::kIsNot, character}; }

struct AttackRow {
  int move;
  int firstFrame;
  int lastFrame;
  OpponentTest opponent = kAnyOpponent;
  AttackValues values = {};
  std::optional<int> blockStunVariant1 = {};  // control variant 1 takes this block-stun instead
  // The opponent's own speedY (truncated) as air-hit speed while it rises, else this value.
  std::optional<int> risingAirHitSpeed = {};
  bool comboCutOnFreshCombo = false;  // comboDamageCut 1 while the opponent's comboCount is 0
};

// Writes every row of the current move and frame into the player's attack block, over the move itself as
// its after-hit move: first `rows`, then `changes` (a control variant's own rows, which win where both
// write); true when one of the rows wrote a damage factor.
bool WriteAttackRows(int player, std::span<const AttackRow> rows, std::span<const AttackRow> changes = {});

// The dashes of the fighters whose dashes write no hit values: the forward dash can be cancelled into a
// jump before a frame of its own and never hits; the back dash falls faster.
struct DashAttackRules {
  int forwardDash;
  int jumpCancelBefore;
  int backDash;
  float backDashGravity;
};
void ApplyDashAttackRules(FighterRecord& f, const DashAttackRules& rules);

// ---------------------------------------------------------------------------------------------------------
// Compile-time invariants of the tables.
// ---------------------------------------------------------------------------------------------------------
// Every box rule names a sequence or a row of the frame table.
constexpr bool BoxSourcesInRange(std::span<const MoveBoxSource> rules) {
  for (const MoveBoxSource& r : rules) {
    if (r.source == BoxSource::kSequence && r.sprites.empty()) return false;
    if (r.source == BoxSource::kRow && !InFrameTable(r.row)) return false;
  }
  return true;
}
constexpr bool BoxSourcesInRange(std::span<const MoveBoxRow> rows) {
  for (const MoveBoxRow& r : rows) {
    if (!InFrameTable(r.row)) return false;
  }
  return true;
}

// No move appears twice in a table searched by FindByMove (a second row would never be read).
template <typename Row>
constexpr bool MovesAreUnique(std::span<const Row> table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    for (std::size_t j = i + 1; j < table.size(); ++j) {
      if (table[i].move == table[j].move) return false;
    }
  }
  return true;
}
