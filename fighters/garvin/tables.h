// Garvin's constant data: stick commands, start tables, button map, the move-to-row table (the animation
// row that shows, times and gives the boxes of every move, raised by kGarvinFormRowOffset in the second
// form for the moves that have a second-form row), the moves whose frames carry boxes and the basic-state
// rows. Each table is in the order the moves are listed in the
// game's design notes, one row per line.
#pragma once

#include <array>
#include <span>

#include "common/data_tables.h"
#include "common/move_queue.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/boxes.h"
#include "fighters/common/end_move.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"

// ---------------------------------------------------------------------------------------------------------
// Move numbers the handlers and the end of move name.
// ---------------------------------------------------------------------------------------------------------
constexpr int kGarvinForwardThrow = 18;
constexpr int kGarvinBackThrow = 51;
constexpr int kGarvinDashForward = 20;      // command 3 on the ground
constexpr int kGarvinDashBack = 21;         // command 4 on the ground
constexpr int kGarvinProjectileMove = 35;   // command 2 and button 0 on the ground
constexpr int kGarvinProjectileKind = 30;   // its attack object: while one flies, the press is a normal
constexpr int kGarvinGuardCancelMove = 34;  // a queued 34 while guarding starts itself (variant 0)
constexpr int kGarvinTopSuper = 50;         // switches garvin to its second form
constexpr int kGarvinRunOutMove = 26;       // has no end of its own: at its row's end it goes on as 15
constexpr int kGarvinRunOutContinuation = 15;

// Standing button 2 and, in variant 0, button 3 choose the near normal below this many pixels between the
// body centres.
constexpr int kGarvinNearDistance = 144;

// A throw that starts through the throw pass takes this rank, so that no queued request replaces it.
constexpr float kGarvinThrowStartRank = 6.0f;

// The second form reads the rows of its own poses this far above the first form's.
constexpr int kGarvinFormRowOffset = 300;

// ---------------------------------------------------------------------------------------------------------
// Stick commands, in the order they are tested (digits on the numpad, 6 forward when facing right).
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// command  steps  facing right   facing left   counts from
constexpr MotionCommand kGarvinCommands[] = {
  {  3,     4,     {5, 6, 5, 6},  {5, 4, 5, 4} },      // double tap forward
  {  4,     4,     {5, 4, 5, 4},  {5, 6, 5, 6} },      // double tap back
  {  2,     2,     {2, 6},        {2, 4} },            // down, forward
  { 10,     2,     {2, 4},        {2, 6} },            // down, back
  {  1,     4,     {6, 2, 3, 6},  {4, 2, 1, 4},  3 },  // forward, down, down-forward (, forward)
  {  7,     4,     {2, 6, 2, 6},  {2, 4, 2, 4} },      // down, forward twice: completes 2 as well, 7 stands
  {  8,     4,     {2, 4, 2, 6},  {2, 6, 2, 4} },      // starts nothing, but replaces the 2 it ends with
  { 11,     4,     {2, 4, 2, 4},  {2, 6, 2, 6} },      // starts nothing, but replaces the 10 it ends with
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Start tables: cost in bars, cancel rank, gauge gained on start, on contact, given to the victim on a hit
// and on a guard. Moves without a row are never requested; both variants have the same gains.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kGarvinStartsVariant0[] = {
  {  0,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  2,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  3,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  4,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  5,  0.0f,  2.5f,  0,           3,         1,          1 },
  {  6,  0.0f,  2.3f,  0,           2,         1,          1 },
  {  7,  0.0f,  3.0f,  2,           2,         3,          1 },
  {  8,  0.0f,  3.5f,  2,           2,         3,          1 },
  {  9,  0.0f,  3.0f,  2,           2,         3,          1 },
  { 10,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 11,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 12,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 13,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 16,  0.0f,  4.5f,  4,           4,         5,          2 },
  { 17,  0.0f,  4.5f,  3,           3,         4,          2 },
  { 18,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 20,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 21,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 23,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 30,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 31,  0.0f,  5.1f,  5,           4,         6,          2 },
  { 32,  0.0f,  5.2f,  5,           4,         6,          2 },
  { 33,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 34,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 35,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 40,  1.0f,  5.0f,  0,           0,         8,          0 },
  { 45,  1.0f,  5.0f,  0,           0,         8,          5 },
  { 50,  3.0f,  5.0f,  0,           0,         0,          0 },
  { 51,  0.0f,  0.5f,  0,           0,         0,          0 },
};

// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kGarvinStartsVariant1[] = {
  {  0,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  2,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  3,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  4,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  5,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  6,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  7,  0.0f,  4.0f,  2,           2,         3,          1 },
  {  8,  0.0f,  4.0f,  2,           2,         3,          1 },
  {  9,  0.0f,  4.0f,  2,           2,         3,          1 },
  { 10,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 11,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 12,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 13,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 16,  0.0f,  4.5f,  4,           4,         5,          2 },
  { 17,  0.0f,  4.5f,  3,           3,         4,          2 },
  { 18,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 20,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 21,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 23,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 30,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 31,  0.0f,  5.1f,  5,           4,         6,          2 },
  { 32,  0.0f,  5.2f,  5,           4,         6,          2 },
  { 33,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 34,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 35,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 40,  1.5f,  6.0f,  0,           0,         8,          0 },
  { 45,  1.5f,  6.0f,  0,           0,         8,          5 },
  { 50,  1.5f,  6.0f,  0,           0,         0,          0 },
  { 51,  0.0f,  0.5f,  0,           0,         0,          0 },
};
// clang-format on
static_assert(MovesAreUnique(std::span<const MoveStart>(kGarvinStartsVariant0)));
static_assert(MovesAreUnique(std::span<const MoveStart>(kGarvinStartsVariant1)));

// ---------------------------------------------------------------------------------------------------------
// The plain request of each button by state; the throw, the distance, the stick, the form and the commands
// are logic in requests.cpp.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// button  standing  crouching  in the air
constexpr PlainRequest kGarvinPlainRequests[kAttackButtonCount] = {
  { 0,     0,        2,         6 },
  { 1,     4,        3,         5 },
  { 2,     7,        8,         9 },           // standing: 7 near, 13 at range
  { 3,     10,       11,        12 },          // standing: 10 or 17 by the distance (variant 0) or the stick (1)
  { 4,     23,       16,        kNoRequest },  // nothing in the air
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// The animation row of every move number in the first form. A move's row is raised by kGarvinFormRowOffset
// in the second form only for the users its entry names: the normals 0 and 2-6 everywhere, the projectile
// move 35 in the body and hurt boxes and the drawing, the dashes 20 and 21 in the drawing alone. Every
// number from 52 on shows row 0.
// ---------------------------------------------------------------------------------------------------------
constexpr int kGarvinMoveNumbers = 100;

// Who reads a move's row.
enum GarvinRowUser : unsigned {
  kGarvinRowTiming = 1u << 0,    // the end of move and the attack definitions
  kGarvinRowAttack = 1u << 1,    // the attack boxes
  kGarvinRowBodyHurt = 1u << 2,  // the body box and the hurt boxes
  kGarvinRowDrawing = 1u << 3,
};
constexpr unsigned kGarvinRaisedForAll =
    kGarvinRowTiming | kGarvinRowAttack | kGarvinRowBodyHurt | kGarvinRowDrawing;

struct GarvinMoveRow {
  int move;
  int row;
  unsigned raisedFor = 0;  // the users that read the row kGarvinFormRowOffset higher in the second form
};

// clang-format off
// move  row   raised in the second form for
constexpr GarvinMoveRow kGarvinMoveRowList[] = {
  {  0,  100,  kGarvinRaisedForAll },
  {  1,    0 },
  {  2,  102,  kGarvinRaisedForAll },
  {  3,  107,  kGarvinRaisedForAll },
  {  4,  105,  kGarvinRaisedForAll },
  {  5,  109,  kGarvinRaisedForAll },
  {  6,  104,  kGarvinRaisedForAll },
  {  7,  110 }, {  8,  112 }, {  9,  114 }, { 10,  115 }, { 11,  117 }, { 12,  119 }, { 13,  111 },
  { 14,  151 }, { 15,  151 }, { 16,  124 }, { 17,  116 }, { 18,  125 }, { 19,  126 },
  { 20,  120,  kGarvinRowDrawing },
  { 21,  121,  kGarvinRowDrawing },
  { 22,  122 }, { 23,  123 }, { 24,  106 }, { 25,  101 }, { 26,  160 },
  { 27,  100 }, { 28,  100 }, { 29,  100 },
  { 30,  150 }, { 31,  151 }, { 32,  152 }, { 33,  153 }, { 34,  154 },
  { 35,  155,  kGarvinRowBodyHurt | kGarvinRowDrawing },
  { 36,  100 }, { 37,  100 }, { 38,  100 }, { 39,  100 },
  { 40,  160 }, { 41,  165 }, { 42,  166 }, { 43,  123 }, { 44,  154 }, { 45,  111 }, { 46,  116 },
  { 47,  110 }, { 48,  115 }, { 49,  123 }, { 50,  180 }, { 51,  125 },
};
// clang-format on

constexpr auto kGarvinMoveRows = [] {
  std::array<GarvinMoveRow, kGarvinMoveNumbers> rows{};
  for (int m = 0; m < kGarvinMoveNumbers; ++m) rows[m] = {m, 0};  // 52 to 99: row 0
  for (const GarvinMoveRow& m : kGarvinMoveRowList) rows[m.move] = m;
  return rows;
}();

static_assert(MovesAreUnique(std::span<const GarvinMoveRow>(kGarvinMoveRowList)));
static_assert([] {
  for (const GarvinMoveRow& m : kGarvinMoveRowList) {
    if (m.move < 0 || m.move >= kGarvinMoveNumbers) return false;
    if (m.row < 0 || m.row + kGarvinFormRowOffset >= kAnimationRows) return false;
  }
  return true;
}());

// The row `user` reads for a move in `form` (topSuperUsed); kNoMoveRow outside the table (such a move ends
// at its next check).
constexpr int GarvinMoveRowOf(int move, int form, GarvinRowUser user) {
  if (move < 0 || move >= kGarvinMoveNumbers) return kNoMoveRow;
  const GarvinMoveRow& m = kGarvinMoveRows[move];
  return form != 0 && (m.raisedFor & user) != 0 ? m.row + kGarvinFormRowOffset : m.row;
}

// ---------------------------------------------------------------------------------------------------------
// The moves whose frames give boxes, each from its row of the form; the others have none of their own.
// ---------------------------------------------------------------------------------------------------------
template <std::size_t N>
constexpr std::array<MoveBoxSource, N> GarvinBoxSources(const int (&moves)[N], int form, GarvinRowUser user) {
  std::array<MoveBoxSource, N> sources{};
  for (std::size_t i = 0; i < N; ++i) {
    sources[i] = FromRow(moves[i], GarvinMoveRowOf(moves[i], form, user), kWithOffsets);
  }
  return sources;
}

// clang-format off
constexpr int kGarvinAttackBoxMoves[] = {
  0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 23, 30, 31, 32, 33, 34, 35,
  40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51,
};
// In the others (1, 14, 15, 19, 22, 24-29, 36-39, 43, 44 and every number from 52 on) the body box stays as
// the frame before left it.
constexpr int kGarvinBodyBoxMoves[] = {
  0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 20, 21, 23, 30, 31, 32, 33, 34, 35,
  40, 41, 42, 45, 46, 47, 48, 49, 50, 51,
};
// In the others garvin cannot be touched; 19 and 42-44 are drawn like any move all the same.
constexpr int kGarvinHurtBoxMoves[] = {
  0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 18, 20, 21, 23, 30, 31, 32, 33, 34, 35,
  40, 41, 45, 46, 47, 48, 49, 50, 51,
};
// clang-format on

static_assert(MovesAreUnique(std::span<const MoveBoxSource>(GarvinBoxSources(kGarvinAttackBoxMoves, 0,
                                                                             kGarvinRowAttack))));
static_assert(MovesAreUnique(std::span<const MoveBoxSource>(GarvinBoxSources(kGarvinBodyBoxMoves, 0,
                                                                             kGarvinRowBodyHurt))));
static_assert(MovesAreUnique(std::span<const MoveBoxSource>(GarvinBoxSources(kGarvinHurtBoxMoves, 0,
                                                                             kGarvinRowBodyHurt))));

// ---------------------------------------------------------------------------------------------------------
// Basic-state rows of the first form (column animClock unless named); the second form reads every one of
// them kGarvinFormRowOffset higher. The body box and the hurt boxes show every state from these rows.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// walkDirection  take-off  dash take-off  loop
constexpr JumpRows kGarvinJumpRows[] = {
  {  0,           8,        8,             11 },  // straight up
  {  1,           12,       16,            13 },  // forward
  { -1,           14,       14,            15 },  // back
};

// Ground hit reactions (column hitStun): the row standing and crouching.
// reaction  standing  crouching
constexpr HitReactionRows kGarvinReactionRows[] = {
  {   0,     30,       31 },
  {   1,     32,       31 },
  {   2,     33,       34 },
  {   3,     35,       34 },
  {   4,     36,       37 },
  {   5,     38,       37 },
  {   6,     39,       40 },
  {   7,     41,       40 },
  {  30,     50,       51 },  // the guard-crush stagger
};
// clang-format on
// Standing in the thrown reaction (100) garvin has no boxes at all; crouching in it, and for the other
// reactions, there is no row.

constexpr int GarvinFormRows(const FighterRecord& f) { return kGarvinFormRowOffset * f.topSuperUsed; }

constexpr BasicRows kGarvinBasicRows = {
    .stand = 0,
    .walkForward = 1,
    .walkBack = 2,
    .crouch = 4,
    .standingGuard = 5,
    .crouchingGuard = 6,
    .knockdown = 7,
    .standingParry = 17,
    .crouchingParry = 18,
    .airParry = 19,
    .airHit = 42,
    .airHitColumn = 2,
    .tumble = 9,
    .koPose = -1,  // the poses belong to the drawing
    .intro = -1,
    .jumps = kGarvinJumpRows,
    .reactions = kGarvinReactionRows,
    .rowOffset = GarvinFormRows,
};

// The hurt boxes end the rows as the fighters that look one column ahead for a jump's take-off do. The body
// box, which runs first, differs only in the standing row: at its end the clock goes back to 1, not 0, so
// the standing row shows frame 0 only when it is entered and loops over the frames after it. This is
// intended; the hurt boxes read the clock where the body box has left it.
constexpr BasicRowRules kGarvinBodyBoxRules = [] {
  BasicRowRules rules = kLookAheadBodyBoxRules;
  rules.stand = RowEnd::kRestartAtOne;
  return rules;
}();
