// Garvin's constant data: stick commands, start tables, button map, the move-to-row table (the animation
// row that shows, times and gives the boxes of every move, raised by kGarvinFormRowOffset in the second
// form for the moves that have a second-form row), the moves whose frames carry boxes and the basic-state
// rows. Each table is in the order the moves are listed in the
// game's design notes, one row per line.
#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "combat/combat.h"
#include "common/data_tables.h"
#include "common/move_queue.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/boxes.h"
#include "fighters/common/cpu_plans.h"
#include "fighters/common/end_move.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"
#include "fighters/common/sprite_draw.h"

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

// The poses (win and intro) belong to the drawing.
constexpr BasicRows kGarvinBasicRows = {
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

// ---------------------------------------------------------------------------------------------------------
// Attack-definition rows. A row writes its values on the move frames firstFrame..lastFrame, a later row of
// a move over an earlier one; a field a row leaves empty keeps its reset value or the value of the frame
// before (the throws' guard and parry fields: a throw is never guarded). Every row writes clashable 0:
// garvin's attacks never clash. Moves without a row (the dashes, the projectile move, the top super) keep
// the values of the frame before and have no hit of their own. The spark of 33, 42 and 43 and the reaction
// of 42 change from frame to frame: rules in attack.cpp.
// ---------------------------------------------------------------------------------------------------------
constexpr int kGarvinThrowCatch = 19;  // both throws go on as this once they catch

namespace garvin_rows {
constexpr int kOn = kFramesOn;
constexpr float kThrowBase = 400.0f;  // the catch shows throw picture 400 + the victim's id
constexpr int kShake = 20;            // the screen shake of the second super's hits

// clang-format off
constexpr AttackRow kGarvinAttackRows[] = {
  {0, 0, kOn, {}, {.damageFactor = 0.5f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 0, .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 0, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {0, 1, kOn, {}, {.cancelFrame = 9}},  // at rest the cancel frame stays -1
  {2, 0, kOn, {}, {.damageFactor = 0.2f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 1, .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1, .cancelFrame = 9, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 2, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}, {}, {}, true},
  {3, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1, .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1, .cancelFrame = 7, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 3, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}, {}, {}, true},
  {4, 0, kOn, {}, {.damageFactor = 0.6f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1, .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1, .cancelFrame = 7, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 4, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {5, 0, kOn, {}, {.damageFactor = 0.4f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0, .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1, .cancelFrame = 8, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 5, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {6, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0, .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1, .cancelFrame = 8, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 6, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {7, 0, kOn, {}, {.damageFactor = 1.0f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 2, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 12, .guardDamage = 5, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 7, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {8, 0, kOn, {}, {.damageFactor = 0.9f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 1, .reactionGiven = 3, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 10, .guardDamage = 5, .counterWindow = 16, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 8, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {9, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 19, .blockStunGiven = 28, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 2, .reactionGiven = 3, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 20, .guardDamage = 5, .counterWindow = 20, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 9, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {10, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4, .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 24, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 10, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {11, 0, kOn, {}, {.damageFactor = 1.4f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4, .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 13, .guardDamage = 10, .counterWindow = 20, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 11, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {12, 0, kOn, {}, {.damageFactor = 1.6f, .hitStunGiven = 23, .blockStunGiven = 30, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4, .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 13, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 12, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {13, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 3, .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 24, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 13, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {16, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 1, .reactionGiven = 2, .hitSound = 18, .guardSound = 24, .sparkKind = 0, .bigSparkGiven = 1, .cancelFrame = 18, .guardDamage = 5, .counterWindow = 20, .airHitSpeedGiven = 8, .launchSpeedGiven = 10, .afterHitMove = 16, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 1}},
  {17, 0, kOn, {}, {.damageFactor = 2.2f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4, .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 24, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 17, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {18, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 27, .hitStopOnHit = 4, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 7, .hitSound = 1, .sparkKind = 0, .bigSparkGiven = 0, .cancelFrame = -1, .guardDamage = 0, .counterWindow = 0, .airHitSpeedGiven = 0, .launchSpeedGiven = 0, .afterHitMove = kGarvinThrowCatch, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0, .throwBase = kThrowBase}},
  {23, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4, .hitSound = 18, .guardSound = 24, .sparkKind = 0, .bigSparkGiven = 1, .cancelFrame = 16, .guardDamage = 10, .counterWindow = 32, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 23, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1, .launcherGiven = 1}},
  {30, 0, kOn, {}, {.damageFactor = 1.0f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 4, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 12, .guardDamage = 5, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 30, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {31, 0, kOn, {}, {.damageFactor = 1.3f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 8, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 5, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 12, .guardDamage = 5, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 31, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {32, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 8, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 4, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 12, .guardDamage = 5, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 20, .afterHitMove = 32, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1}},
  {33, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 23, .blockStunGiven = 16, .hitStopOnHit = 1, .hitStopOnGuard = 1, .hitStopOnParry = 22, .knockbackGiven = 1, .guardClass = 0, .reactionGiven = 4, .hitSound = 2, .guardSound = 23, .bigSparkGiven = 0, .cancelFrame = 12, .guardDamage = 2, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 33, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1}},
  {34, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 8, .hitStopOnGuard = 6, .hitStopOnParry = 22, .knockbackGiven = 1, .guardClass = 0, .reactionGiven = 4, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 12, .guardDamage = 2, .counterWindow = 23, .airHitSpeedGiven = 12, .launchSpeedGiven = 20, .afterHitMove = 34, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1}},
  {40, 0, kOn, {}, {.damageFactor = 7.8f, .hitStunGiven = 23, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 4, .reactionGiven = 4, .hitSound = 48, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 12, .guardDamage = 5, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 30, .afterHitMove = 40, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1, .afterImageTimer = 1}},
  {41, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 12, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 4, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = -1, .guardDamage = 5, .counterWindow = 26, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 41, .onHitMove = 42, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0, .grabSnap = 1, .noKo = 1, .afterImageTimer = 1}},
  {42, 0, kOn, {}, {.damageFactor = 1.0f, .hitStunGiven = 23, .blockStunGiven = 16, .hitStopOnHit = 1, .hitStopOnGuard = 1, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 4, .hitSound = 2, .guardSound = 23, .bigSparkGiven = 0, .cancelFrame = 12, .guardDamage = 2, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 42, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1}},
  {43, 0, kOn, {}, {.damageFactor = 1.3f, .hitStunGiven = 23, .blockStunGiven = 16, .hitStopOnHit = 1, .hitStopOnGuard = 1, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 4, .hitSound = 2, .guardSound = 23, .bigSparkGiven = 0, .cancelFrame = -1, .guardDamage = 2, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 60, .afterHitMove = 43, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1, .afterImageTimer = 1}},
  {44, 0, kOn, {}, {.damageFactor = 2.8f, .hitStunGiven = 23, .blockStunGiven = 16, .hitStopOnHit = 40, .hitStopOnGuard = 6, .hitStopOnParry = 22, .knockbackGiven = 30, .guardClass = 0, .reactionGiven = 4, .hitSound = 48, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 12, .guardDamage = 2, .counterWindow = 23, .airHitSpeedGiven = 12, .launchSpeedGiven = 20, .afterHitMove = 34, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1, .afterImageTimer = 1}},
  {45, 0, kOn, {}, {.damageFactor = 0.7f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 30, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 3, .hitSound = 48, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 24, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 45, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1, .shakeGiven = kShake, .afterImageTimer = 1}},
  {46, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 30, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 4, .hitSound = 48, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 24, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 46, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1, .shakeGiven = kShake, .afterImageTimer = 1}},
  {47, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 8, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 4, .hitSound = 18, .guardSound = 24, .sparkKind = 0, .bigSparkGiven = 1, .cancelFrame = 24, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 47, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1, .shakeGiven = kShake, .afterImageTimer = 1}},
  {48, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 8, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 4, .hitSound = 48, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 24, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 48, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1, .shakeGiven = kShake, .afterImageTimer = 1}},
  {49, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 30, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 4, .hitSound = 48, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 24, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 25, .afterHitMove = 49, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1, .shakeGiven = kShake, .afterImageTimer = 1}},
  {51, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 27, .hitStopOnHit = 4, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 7, .hitSound = 1, .sparkKind = 0, .bigSparkGiven = 0, .cancelFrame = -1, .guardDamage = 0, .counterWindow = 0, .airHitSpeedGiven = 0, .launchSpeedGiven = 0, .afterHitMove = kGarvinThrowCatch, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0, .throwSideSwap = 1, .throwBase = kThrowBase}},
};

// What control variant 1 writes over the rows above (its damage boost is a closing rule).
constexpr AttackRow kGarvinVariant1Changes[] = {
  {  5, 0, kOn, {}, {.blockStunGiven = 16}},
  {  6, 0, kOn, {}, {.blockStunGiven = 16}},
  {  7, 0, kOn, {}, {.counterWindow = 16}},
  {  9, 0, kOn, {}, {.cancelFrame = 14, .counterWindow = 18}},
  { 10, 0, kOn, {}, {.cancelFrame = 18, .counterWindow = 22}},
  { 11, 0, kOn, {}, {.cancelFrame = 18, .counterWindow = 21}},
  { 12, 0, kOn, {}, {.cancelFrame = 17, .counterWindow = 20}},
  { 13, 0, kOn, {}, {.cancelFrame = 14, .counterWindow = 15}},
  { 17, 0, kOn, {}, {.cancelFrame = 20}},
  { 30, 0, kOn, {}, {.blockStunGiven = 16}},
  { 31, 0, kOn, {}, {.blockStunGiven = 16}},
  { 32, 0, kOn, {}, {.blockStunGiven = 16}},
  { 34, 0, kOn, {}, {.blockStunGiven = 16}},
};
// clang-format on
}  // namespace garvin_rows

using garvin_rows::kGarvinAttackRows;
using garvin_rows::kGarvinVariant1Changes;

// The dashes' own rules: the forward dash can be cancelled into a jump before this frame and never hits;
// the back dash falls faster.
constexpr DashAttackRules kGarvinDashRules = {kGarvinDashForward, 12, kGarvinDashBack, -0.2f};

// Moves 33, 42 and 43 draw their spark kind anew every frame, 1 or 2 with even odds.
constexpr int kGarvinDrawnSparkMoves[] = {33, 42, 43};
constexpr int kGarvinDrawnSparkFirst = 1;
// Move 42's hits alternate their reaction: the first five frames of every ten light, the others heavier.
constexpr int kGarvinAlternatingMove = 42;
constexpr int kGarvinAlternationPeriod = 10;
constexpr int kGarvinAlternationLightFrames = 5;
constexpr int kGarvinAlternationReactions[2] = {4, 5};

// ---------------------------------------------------------------------------------------------------------
// The move script: the frame-2 voice (a coin picks A or B) and swing sound of each move, and what its moves
// act on. Moves past 50 (the back throw) have neither.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
inline constexpr int kGarvinMoveVoiceA[51] = {
     0, -1,  0,  0,  0,  0,  0,  4,  4,  4,  6,  6,  6,  4, -1, -1,  0,  6, -1, -1,  // 0-19
    -1, -1, -1,  8,  0,  0, -1, -1, -1, -1,  6,  7, 18, 19, 20, 24, -1, -1, -1, -1,  // 20-39
    27, -1, -1, -1, -1, 20,  6,  7,  8, 23, -1};                                     // 40-50
inline constexpr int kGarvinMoveVoiceB[51] = {
     1, -1,  1,  1,  1,  1,  1,  5,  5,  5,  7,  7,  7,  4, -1, -1,  1,  7, -1, -1,  // 0-19
    -1, -1, -1,  8,  1,  1, -1, -1, -1, -1,  6,  7, 18, 19, 20, 24, -1, -1, -1, -1,  // 20-39
    27, -1, -1, -1, -1, 20,  6,  7,  8, 23, -1};                                     // 40-50
inline constexpr int kGarvinMoveSound[51] = {
     9,  0,  9, 10, 10, 10,  9, 12, 12, 12, 13, 13, 13, 12,  0,  0, 13, 13,  0,  0,  // 0-19
     0,  0,  0,  0, 13,  0,  0,  0,  0,  0, 35, 35, 35,  0, 35,  0,  0,  0,  0,  0,  // 20-39
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0};                                     // 40-50
// clang-format on

// Moves the script names beyond those above.
constexpr int kGarvinRunningStep = 22;        // steps on at a walk's pace every frame
constexpr int kGarvinGrabFinisher = 42;      // the throw's catch goes on as this at frame 11
constexpr int kGarvinGrabFinisherFrame = 11;
constexpr int kGarvinGrabLaunchFrame = 21;   // ... which throws the opponent up at this frame
constexpr int kGarvinHeldLanding = 44;       // holds its last frame while the opponent is in the air
constexpr int kGarvinArmouredRush = 41;
constexpr int kGarvinArmouredSuper = 40;
constexpr int kGarvinRushSuper = 45;         // the rush's first stage; 46-49 follow by frame thresholds
constexpr int kGarvinMultiHitSpecial = 33;
constexpr int kGarvinTopSuperObjectFrame = 60;
constexpr int kGarvinTopSuperObjectKind = 31;
constexpr int kGarvinProjectileFrame = 11;

// The pictures that re-arm moves 33 and 42 on the frame they show, and the stride picture of 40 and 41.
constexpr int kGarvinRearmSprites[] = {206, 208, 210, 212};
constexpr int kGarvinStrideSprite = 217;

// The rush's stages: past `after` frames a stage hands over to the next at its frame, with a voice.
struct GarvinRushStage {
  int move;
  int after;
  int next;
  int nextFrame;
  int voice;
};
// clang-format off
// move  after  next  nextFrame  voice
constexpr GarvinRushStage kGarvinRushStages[] = {
  { 48,  21,    49,   20,        23 },
  { 47,  15,    48,    5,         8 },
  { 46,  22,    47,    1,         7 },
  { 45,  15,    46,    5,         6 },
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// The computer control: the choices' tries in the order they are rolled, and the plans.
// ---------------------------------------------------------------------------------------------------------
constexpr int kGarvinCpuNearDistance = 100;     // between the body centres, at most: near
constexpr float kGarvinCpuSuperGauge = 100.0f;  // a bar: the choices try the super's plan from here, the
                                                // strings go on into the rush super's above it
// clang-format off
// Far, at every level, after plan 0; then plan 24's try with a bar.
inline constexpr PlanRoll kGarvinFarPlans[] = {
  {10, 0}, {10, 1}, {10, 16}, {10, 17}, {20, 2}, {2, 6}, {2, 7},
};
// Near, the opponent on the ground, after plan 4; then plan 24's try with a bar. Above the easy level,
// and at it.
inline constexpr PlanRoll kGarvinNearPlans[] = {
  {10, 16}, {10, 17}, {10, 19}, {4, 14}, {10, 4}, {10, 20}, {10, 6}, {10, 22}, {2, 18},
};
inline constexpr PlanRoll kGarvinNearPlansEasy[] = {
  { 3, 16}, { 3, 17}, { 3, 19}, {2, 14}, { 3, 4}, { 3, 20}, { 3, 6}, { 3, 22}, {2, 18},
};

// plan  length  holdsInFreeze
inline constexpr CpuPlanRow kGarvinPlans[] = {
  {  0,   10,    false },  // walk forward
  {  1,   10,    false },  // stand
  {  2,   10,    false },  // forward, neutral, forward: the dash
  {  4,   20,    false },  // button 0, on into 5 or 21 by a coin
  {  5,   20,    false },  // button 1, on into 6 or 22
  {  6,   20,    false },  // button 2, on into 7 or 23
  {  7,   30,    false },  // button 3, on into 8 at its second step, or the rush super's plan
  {  8,   30,    true  },  // down, forward with button 2, on into 9
  {  9,   30,    true  },  // the same, on into 10
  { 10,   30,    true  },  // the same: the chain's third special
  { 12,   30,    true  },  // forward, down, down-forward with button 3: the rising special
  { 14,    2,    false },  // wait a frame
  { 16,   10,    false },  // jump forward
  { 17,   10,    false },  // jump back
  { 18,   30,    true  },  // down, forward twice with button 2: the rush super
  { 19,   30,    false },  // crouching button 4
  { 20,   20,    false },  // crouching button 0, on into 5 or 21
  { 21,   20,    false },  // crouching button 1, on into 6 or 22
  { 22,   20,    false },  // crouching button 2, on into 7 or 23
  { 23,   20,    false },  // crouching button 3, on into 8 or the rush super's plan
  { 24,   30,    true  },  // down, forward twice with button 3: the armoured super
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// The drawing: the basic states from the rows of the form with the intro and the win pose, each move's
// picture from the row its drawing reads in the form, and the effect layers of 27 moves.
// ---------------------------------------------------------------------------------------------------------
// The reactions as the box rows give them, and the crouch or counter hit's raised heavy reactions (8 and
// 9) drawn as the heaviest one.
constexpr auto kGarvinDrawReactionRows = WithRaisedHeavyReactions(kGarvinReactionRows);

constexpr int kGarvinIntroRow = 20;  // raised by the form like every basic-state row
constexpr int kGarvinWinRow = 23;
// The intro's overlay: layer 0 of this effect row at the intro's column, in the first form's row always.
constexpr int kGarvinIntroOverlayRow = 20;

constexpr BasicRows kGarvinDrawRows = [] {
  BasicRows rows = kGarvinBasicRows;
  rows.koPose = kGarvinWinRow;
  rows.intro = kGarvinIntroRow;
  rows.reactions = kGarvinDrawReactionRows;
  return rows;
}();

// Moves without a picture: garvin's requests and script start none of them.
constexpr int kGarvinUndrawnMoves[] = {1, 14, 15, 22, 24, 25, 26, 27, 28, 29, 36, 37, 38, 39};

// The picture row of every drawn move in `form`: its row in the move-to-row table as the drawing reads it.
constexpr auto GarvinMoveDrawRows(int form) {
  constexpr std::size_t kDrawn = std::size(kGarvinMoveRowList) - std::size(kGarvinUndrawnMoves);
  std::array<MoveDrawRow, kDrawn> rows{};
  std::size_t n = 0;
  for (const GarvinMoveRow& m : kGarvinMoveRowList) {
    if (std::ranges::find(kGarvinUndrawnMoves, m.move) != std::end(kGarvinUndrawnMoves)) continue;
    rows[n++] = {m.move, GarvinMoveRowOf(m.move, form, kGarvinRowDrawing), OffsetFacing::kMirrored};
  }
  return rows;
}
constexpr auto kGarvinMoveDrawRowsByForm = std::array{GarvinMoveDrawRows(0), GarvinMoveDrawRows(1)};

// clang-format off
// The effect rows are the first form's picture rows in both forms (the projectile move's too).
inline constexpr MoveEffectLayers kGarvinEffectLayers[] = {
  {  7, 110, kStrengthFromTable }, {  8, 112, kStrengthFromTable }, {  9, 114, kStrengthFromTable },
  { 10, 115, kStrengthFromTable }, { 11, 117, kStrengthFromTable }, { 12, 119, kStrengthFromTable },
  { 13, 111, kStrengthFromTable }, { 16, 124, kStrengthFromTable }, { 17, 116, kStrengthFromTable },
  { 23, 123, kStrengthFromTable }, { 30, 150, kStrengthFromTable }, { 31, 151, kStrengthFromTable },
  { 32, 152, kStrengthFromTable }, { 33, 153, kStrengthFromTable }, { 34, 154, kStrengthFromTable },
  { 35, 155, kStrengthFromTable }, { 40, 160, kStrengthFromTable }, { 41, 165, kStrengthFromTable },
  { 42, 166, kStrengthFromTable }, { 43, 123, kStrengthFromTable }, { 44, 154, kStrengthFromTable },
  { 45, 111, kStrengthFromTable }, { 46, 116, kStrengthFromTable }, { 47, 110, kStrengthFromTable },
  { 48, 115, kStrengthFromTable }, { 49, 123, kStrengthFromTable }, { 50, 180, kStrengthFromTable },
};
// clang-format on
static_assert([] {
  for (const MoveEffectLayers& m : kGarvinEffectLayers) {
    if (m.row != GarvinMoveRowOf(m.move, 0, kGarvinRowDrawing)) return false;
  }
  return true;
}());
