// The basic states of a fighter at rest (no move): which one holds is decided once, in one order, for the
// drawing, the hurt boxes and the body box alike; each caller then shows that state from its fighter's
// table of rows and sprites. Rows are read at a column given by one of the record's clocks; what happens
// when the clock points past the row's end (the row loops, restarts at 1, holds its last frame, ends the
// intro, or a jump's take-off row gives way to its loop) is the caller's rule, given as a parameter,
// because the callers of one fighter differ in it and the first to meet the end makes the change.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/common/move_tables.h"

// clang-format off
enum class BasicState {
  kNothing,         // no state the tables cover (a guard state or walk direction other than the known)
  kGroundHit,       // hit-stun on the ground: a row by hitReaction, standing or crouching, column hitStun
  kAirHitHeld,      // hit-stun in the air while airHitTimer runs
  kAirTumble,       // hit-stun in the air otherwise: by speedY
  kKnockdown,       // column knockdownTimer
  kParry,           // parryHoldTimer runs, whatever guardState (standing, crouching or in the air)
  kStandingGuard,   // guardState 1
  kCrouchingGuard,  // guardState 2
  kJump,            // in the air: the jump's take-off row, then its loop row
  kCrouch,          // on the ground with crouchFrame not 0 (going down, crouched or rising)
  kWalkForward,     // walkDirection 1
  kWalkBack,        // walkDirection -1
  kStand,           // walkDirection 0; the fighter may show a win pose, the intro or a landing instead
};
// clang-format on

// The basic state of a fighter without a move: hit-stun first, then knock-down, parry, guard, the air,
// the crouch, walking and standing.
BasicState ChooseBasicState(const FighterRecord& f);

// What to do when the cell at a row's clock holds the end of the row.
enum class RowEnd {
  kNone,             // the cell is read as it is
  kLoop,             // the clock goes back to 0 first
  kRestartAtOne,     // the clock goes back to 1 first
  kHoldLast,         // the clock steps back by one: the row holds its last frame
  kRepeatLastThree,  // the clock steps back by three
  kEndCounter,       // the clock goes to 0 and column 0 is read: the animation it times is over
  kShowLast,         // the clock is left alone and the row's last frame before its end is read
};
// Which cells end a row: any negative sprite, or exactly the end mark -1.
enum class EndMark { kNegative, kMinusOne };
// When a jump's take-off row gives way to its loop row (landingDone 1): when the cell one column ahead of
// the clock ends the row (this frame still reads the take-off row), or when the cell at the clock does.
enum class TakeOffEnd { kLookAhead, kAtTheEnd };

// The cell of `row` at `clock` after the row-end rule has moved the clock.
FrameCell ReadRowAt(int player, int row, int& clock, RowEnd end, EndMark mark = EndMark::kNegative);

// The cell of the jump the fighter is in: take-off row (the dash jump's while dashCounter runs) until
// landingDone, then the loop row with `loopEnd`; the end marker when `rows` has no row for the fighter's
// walkDirection (and `fallBackToFirst` is false).
// `rowOffset` raises all three rows.
FrameCell ReadJumpAt(int player, std::span<const JumpRows> rows, bool fallBackToFirst, TakeOffEnd takeOff,
                     RowEnd loopEnd, EndMark mark = EndMark::kNegative, int rowOffset = 0);

// Ground hit reactions: the row of a hitReaction standing and crouching (-1: nothing shown).
struct HitReactionRows {
  int reaction;
  int standingRow;
  int crouchingRow;
};
int HitReactionRow(std::span<const HitReactionRows> table, int reaction, bool crouching);

// The box table's reactions with the crouch and counter hits' raised heavy reactions 8 and 9 added after 7,
// shown on 7's rows: what the drawing of fighters whose boxes have no rows for 8 and 9 reads.
template <std::size_t N>
constexpr std::array<HitReactionRows, N + 2> WithRaisedHeavyReactions(const HitReactionRows (&box)[N]) {
  std::array<HitReactionRows, N + 2> out{};
  std::size_t n = 0;
  for (const HitReactionRows& r : box) {
    out[n++] = r;
    if (r.reaction == 7) {
      out[n++] = {8, r.standingRow, r.crouchingRow};
      out[n++] = {9, r.standingRow, r.crouchingRow};
    }
  }
  if (n != N + 2) throw "the box table has no reaction 7";  // not a constant expression: fails the build
  return out;
}

// The column of the tumble row by vertical speed (up positive): 0 above 3.0, 1 above 0.0, 2 above -3.0,
// else 3.
int TumbleColumn(float speedY);
inline constexpr float kTumbleSteps[] = {3.0f, 0.0f, -3.0f};

// ---------------------------------------------------------------------------------------------------------
// Fighters whose every basic state is a frame-table row: the rows, and each caller's rules.
// ---------------------------------------------------------------------------------------------------------
// The defaults are the rows the frame tables of most fighters give these states; a fighter's table names
// only the rows where its own differ.
struct BasicRows {
  int stand = 0;
  int walkForward = 1;
  int walkBack = 2;
  int crouch = 4;  // column crouchFrame
  // 0 or more: the crouch shows row `crouch`'s sprite moved by this row's offsets at the same column.
  int crouchOffsets = -1;
  int standingGuard = 5;
  int crouchingGuard = 6;
  int knockdown = 7;          // column knockdownTimer
  int knockdownOffsets = -1;  // as crouchOffsets, for the knock-down row
  int standingParry = 17;
  int crouchingParry = 18;
  int airParry = 19;
  int airHit = 42;  // while airHitTimer runs; -1: the held air hit shows the tumble
  int airHitColumn = 2;
  int tumble = 9;  // column TumbleColumn(speedY)
  // 0 or more: the tumble shows this sprite + the count of tumbleSteps speedY is not above, not a cell of the
  // tumble row (so no offsets move it).
  int tumbleSprite = -1;
  std::span<const float> tumbleSteps = kTumbleSteps;
  // Not empty: the tumble shows the sprite of this list at that count instead.
  std::span<const int> tumbleSprites = {};
  int koPose = -1;  // standing once koTimer reaches kKoPoseTimer; -1 none
  int intro = -1;   // standing while introFrame runs, column introFrame; -1 none
  std::span<const JumpRows> jumps;
  std::span<const HitReactionRows> reactions;
  // Every row above, read this many rows higher for the fighter (a fighter with a second set of poses);
  // nullptr: as they stand.
  int (*rowOffset)(const FighterRecord& f) = nullptr;
};

constexpr int kKoPoseTimer = 201;  // koTimer from which the winner stands in its pose

struct BasicRowRules {
  RowEnd stand;
  RowEnd walk;
  RowEnd crouch;
  RowEnd guard;
  RowEnd parry;
  RowEnd jumpLoop;
  RowEnd koPose;
  RowEnd intro;
  RowEnd knockdown;
  TakeOffEnd takeOff;
  EndMark standWalkCrouchMark;  // the end test of the stand, walk and crouch rows
  EndMark otherMark;            // the end test of every other row
  bool parryAtColumnOne;        // the parry pose at its fixed column (parryColumn), else at animClock
  bool standingPoses;           // the win pose and the intro stand in for the standing row
  int parryColumn = 1;
  // The guard's and the jump's rows are read at the column the crouching flag gives (0 or 1), once their
  // row ends have moved the clocks.
  bool guardAndJumpAtCrouchingColumn = false;
};

// The drawing's row ends of the fighters drawn from rows alone: the loops start over at 0, the crouch and
// the win pose hold their last frame, the intro ends; a knock-down longer than its row shows the row's
// last sprite and is left to the battle. A jump's take-off row gives way to its loop once the cell at the
// clock ends it (that frame shows nothing). Every negative sprite ends a row.
constexpr BasicRowRules kRowDrawnDrawRules = {
    .stand = RowEnd::kLoop,
    .walk = RowEnd::kLoop,
    .crouch = RowEnd::kHoldLast,
    .guard = RowEnd::kLoop,
    .parry = RowEnd::kLoop,
    .jumpLoop = RowEnd::kLoop,
    .koPose = RowEnd::kHoldLast,
    .intro = RowEnd::kEndCounter,
    .knockdown = RowEnd::kShowLast,
    .takeOff = TakeOffEnd::kAtTheEnd,
    .standWalkCrouchMark = EndMark::kNegative,
    .otherMark = EndMark::kNegative,
    .parryAtColumnOne = false,
    .standingPoses = true,
};

// The cell the fighter's basic state shows by the row table, after the caller's row-end rules have moved
// its clocks; the end marker (no sprite) where the state shows nothing.
FrameCell BasicRowCell(int player, BasicState state, const BasicRows& rows, const BasicRowRules& rules);
