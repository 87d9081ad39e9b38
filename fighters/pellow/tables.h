// Pellow's constant data: stick commands, start tables, button map, the animation row of every move (which
// also times the move and gives its boxes), the box lists, the basic-state rows and the attack-definition
// rows. Each table is in the order the moves are listed in the game's design notes, one row per line.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "common/move_queue.h"
#include "combat/combat.h"
#include "common/effects.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/boxes.h"
#include "fighters/common/cpu_plans.h"
#include "fighters/common/end_move.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_tables.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/sprite_draw.h"

// ---------------------------------------------------------------------------------------------------------
// Move numbers the handlers, the end of move and the boxes name.
// ---------------------------------------------------------------------------------------------------------
constexpr int kPellowForwardDash = 20;
constexpr int kPellowBackDash = 21;
constexpr int kPellowAirDash = 22;
constexpr int kPellowForwardThrow = 24;
constexpr int kPellowBackThrow = 37;
constexpr int kPellowGuardCancelRequest = 14;  // queued 14 starts 36
constexpr int kPellowGuardCancelMove = 36;
constexpr int kPellowButton2Near = 7;          // standing button 2 close in (variant 0), always in variant 1
constexpr int kPellowButton2Far = 13;
constexpr int kPellowForwardSpecial = 18;      // variant 1: standing button 3 with the stick forward
constexpr int kPellowTopSuper = 33;            // once per battle
constexpr int kPellowTopSuperDive = 34;
constexpr int kPellowTopSuperReturn = 35;
constexpr int kPellowRunOutMove = 26;          // when its row runs out it goes on as move 15
constexpr int kPellowRunOutContinuation = 15;
constexpr int kPellowDash = 20;                // not attacking; cancellable into a jump early on
constexpr int kPellowDashJumpCancelFrames = 12;

// A throw that starts through the throw pass takes this rank, above every rank of the start tables, so no
// queued request replaces it.
constexpr float kPellowThrowStartRank = 6.0f;

// ---------------------------------------------------------------------------------------------------------
// Stick commands, in the order they are tested (digits on the numpad, 6 forward when facing right). None
// counts before its last step.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// command  steps  facing right   facing left
constexpr MotionCommand kPellowCommands[] = {
  { 3,      4,     {5, 6, 5, 6},  {5, 4, 5, 4} },  // dash forward: 20 on the ground, 22 once per jump
  { 4,      4,     {5, 4, 5, 4},  {5, 6, 5, 6} },  // dash back: 21 on the ground
  { 2,      2,     {2, 6},        {2, 4} },        // down, forward
  { 6,      3,     {6, 2, 4},     {4, 2, 6} },     // forward, down, back
  { 9,      4,     {6, 4, 2, 6},  {4, 6, 2, 4} },  // forward, back, down, forward: the supers
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Start tables: cost in bars, cancel rank, gauge gained on start, on contact, given to the victim on a hit
// and on a guard. Moves without a row are never requested. Row 36 is read only by the guard cancel, for its
// cost and gains (the rank comes from row 14).
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kPellowStartsVariant0[] = {
  {  0,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  2,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  3,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  4,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  5,  0.0f,  2.5f,  0,           3,         1,          1 },
  {  6,  0.0f,  2.3f,  0,           2,         1,          1 },
  {  7,  0.0f,  3.0f,  2,           2,         3,          1 },
  {  8,  0.0f,  3.0f,  2,           2,         3,          1 },
  {  9,  0.0f,  3.0f,  2,           2,         3,          1 },
  { 10,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 11,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 12,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 13,  0.0f,  3.0f,  2,           2,         3,          1 },
  { 14,  0.0f,  5.0f,  1,           1,         1,          1 },
  { 16,  0.0f,  4.5f,  4,           4,         5,          2 },
  { 17,  1.0f,  5.0f,  0,           3,         8,          5 },
  { 20,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 21,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 22,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 23,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 24,  0.0f,  0.5f,  5,           5,         0,          0 },
  { 27,  0.0f,  5.0f,  0,           4,         6,          3 },
  { 29,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 30,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 31,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 32,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 33,  3.0f,  5.0f,  0,           0,         10,         10 },
  { 36,  0.0f,  0.0f,  0,           0,         2,          1 },  // the guard cancel's attack; rank not read
  { 37,  0.0f,  0.5f,  0,           0,         0,          0 },
};

// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kPellowStartsVariant1[] = {
  {  0,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  2,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  3,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  4,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  5,  0.0f,  4.0f,  0,           3,         1,          1 },
  {  6,  0.0f,  4.0f,  0,           2,         1,          1 },
  {  7,  0.0f,  4.0f,  2,           2,         3,          1 },
  {  8,  0.0f,  4.0f,  2,           2,         3,          1 },
  {  9,  0.0f,  4.0f,  2,           2,         3,          1 },
  { 10,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 11,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 12,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 14,  0.0f,  5.0f,  1,           1,         1,          1 },
  { 16,  0.0f,  4.5f,  4,           4,         5,          2 },
  { 17,  1.5f,  6.0f,  0,           3,         8,          5 },
  { 18,  0.0f,  4.5f,  0,           0,         0,          0 },
  { 20,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 21,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 22,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 23,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 24,  0.0f,  0.5f,  5,           5,         0,          0 },
  { 27,  0.0f,  5.0f,  0,           4,         6,          3 },
  { 29,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 30,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 31,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 32,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 33,  1.5f,  5.0f,  0,           0,         10,         10 },
  { 37,  0.0f,  0.5f,  0,           0,         0,          0 },
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// The plain request of each button by state; the handlers' replacements (throws, commands) are logic in
// requests.cpp. Standing button 2 in variant 0 chooses between kPellowButton2Near and kPellowButton2Far.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// button  standing            crouching  in the air
constexpr PlainRequest kPellowPlainRequests[kAttackButtonCount] = {
  { 0,     0,                  2,         6 },
  { 1,     4,                  3,         5 },
  { 2,     kPellowButton2Near, 8,         9 },
  { 3,     10,                 11,        12 },
  { 4,     23,                 16,        kNoRequest },  // nothing in the air, the latch is set all the same
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// The animation row of every move. One row shows the move, times it (the move ends at the first column
// whose sprite is negative) and gives its boxes. Moves 1, 15, 19 and 26 are timed by their rows but never
// drawn and have no boxes; nothing in play starts them.
// ---------------------------------------------------------------------------------------------------------
constexpr int kPellowMoveCount = 38;  // moves 0-37; later numbers have no row
constexpr int kPellowNoRow = kNoMoveRow;
// clang-format off
constexpr int kPellowMoveAnimation[kPellowMoveCount] = {
  100,    0,  102,  107,  105,  109,  104,  110,  112,  114,   // 0-9
  115,  117,  119,  111,  150,  151,  124,  152,  111,  154,   // 10-19: 13 and 18 share 111
  120,  121,  122,  123,  125,  126,  156,  157,  158,  159,   // 20-29: 24 the forward throw, 25 its catch
  159,  159,  159,  160,  161,  162,  150,  125,               // 30-37: 29-32 share 159, 36 is 14's row
};
// clang-format on

// The animation row of a move; kPellowNoRow for a number past the table.
constexpr int PellowMoveRow(int move) { return MoveRowOf(kPellowMoveAnimation, move); }

// Which moves carry which boxes. A move without a body box keeps the box it had when it started; a move
// without hurt boxes cannot be touched; a move without attack boxes hits only through attack objects.
// clang-format off
constexpr int kPellowMovesWithoutBodyBox[] = {1, 15, 19, 26, 33, 34};
constexpr int kPellowMovesWithoutHurtBoxes[] = {1, 15, 19, 26, 33, 34, 35, 36};
constexpr int kPellowMovesWithAttackBoxes[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 14, 36, 16, 23,
                                               24, 37, 25, 27, 34};
// clang-format on

template <std::size_t N>
constexpr bool PellowMoveListed(const int (&moves)[N], int move) {
  for (int listed : moves) {
    if (listed == move) return true;
  }
  return false;
}

// Every row a move names lies in the frame table, and every listed move has a row.
static_assert(EveryMoveHasARow(kPellowMoveAnimation));
static_assert([] {
  for (std::span<const int> list : {std::span<const int>(kPellowMovesWithoutBodyBox),
                                    std::span<const int>(kPellowMovesWithoutHurtBoxes),
                                    std::span<const int>(kPellowMovesWithAttackBoxes)}) {
    for (int move : list) {
      if (PellowMoveRow(move) == kPellowNoRow) return false;
    }
  }
  return true;
}());
static_assert(MovesAreUnique(std::span<const MoveStart>(kPellowStartsVariant0)));
static_assert(MovesAreUnique(std::span<const MoveStart>(kPellowStartsVariant1)));

// Move 11's push box follows its own row; the move is still timed and drawn by row 117.
constexpr int kPellowMove11 = 11;
constexpr int kPellowMove11BodyBoxRow = 118;

// ---------------------------------------------------------------------------------------------------------
// Basic-state rows (column animClock unless named); the body box, the hurt boxes and the drawing each read
// them with their own row-end rules.
// ---------------------------------------------------------------------------------------------------------
// Jumps by direction: the take-off row (the dash jump's while dashCounter runs) played once, then the
// loop row.
// clang-format off
// walkDirection  take-off  dash take-off  loop
constexpr JumpRows kPellowJumpRows[] = {
  {  0,           8,        8,             11 },  // straight up
  {  1,           12,       16,            13 },  // forward
  { -1,           14,       14,            15 },  // back
};

// Ground hit reactions (column hitStun): the row standing and crouching. The thrown reactions (50, 100)
// have no row; standing in reaction 100 pellow has no box at all (see UpdateRowDrawnBodyBox).
// reaction  standing  crouching
constexpr HitReactionRows kPellowReactionRows[] = {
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

constexpr BasicRows kPellowBasicRows = {
    .koPose = 23,  // drawn only
    .intro = 20,   // drawn only
    .jumps = kPellowJumpRows,
    .reactions = kPellowReactionRows,
};

// The hurt boxes end the rows as the body box of the fighters that look one column ahead for a jump's
// take-off does.
constexpr BasicRowRules kPellowHurtBoxRules = kLookAheadBodyBoxRules;
// The push box's standing row starts over at its column 1 (the hurt boxes and the drawing restart at 0):
// kept as the game has it.
constexpr BasicRowRules kPellowBodyBoxRules = [] {
  BasicRowRules rules = kPellowHurtBoxRules;
  rules.stand = RowEnd::kRestartAtOne;
  return rules;
}();

// ---------------------------------------------------------------------------------------------------------
// Attack-definition rows. A row writes its values on the move frames firstFrame..lastFrame, a later row of
// a move over an earlier one; a field a row leaves empty keeps its reset value or the value of the frame
// before. Variant 1 writes its changes over the rows; the guard cancel's attack exists in variant 0 only.
// Every row writes clashable 0: pellow's attacks never clash.
// ---------------------------------------------------------------------------------------------------------
namespace pellow_rows {
constexpr int kOn = kFramesOn;
constexpr int kBig = 1;

// clang-format off
constexpr AttackRow kPellowAttackRows[] = {
  {0, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = kBig, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .afterHitMove = 0,
      .clashable = 0}},
  {0, 1, kOn, {}, {.cancelFrame = 9}},  // the basic state keeps cancel frame -1
  {2, 0, kOn, {}, {.damageFactor = 0.2f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 9, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .afterHitMove = 2,
      .clashable = 0}, {}, {}, true},
  {3, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 9, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .afterHitMove = 3,
      .clashable = 0}, {}, {}, true},
  {4, 0, kOn, {}, {.damageFactor = 0.4f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 7, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .afterHitMove = 4,
      .clashable = 0, .jumpCancelable = 1}},
  {5, 0, kOn, {}, {.damageFactor = 0.4f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 8, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 8, .afterHitMove = 5,
      .clashable = 0, .jumpCancelable = 1}},
  {6, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 8, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 8, .afterHitMove = 6,
      .clashable = 0}},
  {7, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 15, .guardDamage = 5, .counterWindow = 16, .airHitSpeedGiven = 8, .afterHitMove = 7,
      .clashable = 0}},
  {8, 0, kOn, {}, {.damageFactor = 1.4f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 3,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 14, .guardDamage = 5, .counterWindow = 14, .airHitSpeedGiven = 8, .afterHitMove = 8,
      .clashable = 0}},
  {9, 0, kOn, {}, {.damageFactor = 1.2f, .hitStunGiven = 19, .blockStunGiven = 28, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 2, .reactionGiven = 3,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 14, .guardDamage = 5, .counterWindow = 20, .airHitSpeedGiven = 8, .afterHitMove = 9,
      .clashable = 0}},
  {10, 0, kOn, {}, {.damageFactor = 1.4f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 5, .bigSparkGiven = 0, .cancelFrame = 13, .guardDamage = 10, .counterWindow = 38, .airHitSpeedGiven = 9, .afterHitMove = 10,
      .clashable = 0}},
  {11, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 5, .bigSparkGiven = 0, .cancelFrame = 13, .guardDamage = 10, .counterWindow = 14, .airHitSpeedGiven = 9, .afterHitMove = 11,
      .clashable = 0}},
  {12, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 30, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 5, .bigSparkGiven = 0, .cancelFrame = 13, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .afterHitMove = 12,
      .clashable = 0}},
  {13, 0, kOn, {}, {.damageFactor = 1.3f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 23, .sparkKind = 3, .bigSparkGiven = 0, .cancelFrame = 13, .guardDamage = 5, .counterWindow = 18, .airHitSpeedGiven = 9, .afterHitMove = 13,
      .clashable = 0}},
  {14, 0, kOn, {}, {.damageFactor = 0.8f, .hitStunGiven = 19, .blockStunGiven = 18, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 2, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 2, .guardSound = 24, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 14, .guardDamage = 3, .counterWindow = 53, .airHitSpeedGiven = 8, .afterHitMove = 14,
      .clashable = 0}},
  {16, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 10, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 7, .guardClass = 1, .reactionGiven = 2,
      .hitSound = 18, .guardSound = 22, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 18, .guardDamage = 5, .counterWindow = 15, .airHitSpeedGiven = 8, .launchSpeedGiven = 10, .afterHitMove = 16,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 1}},
  {18, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 3, .bigSparkGiven = 0, .cancelFrame = 13, .guardDamage = 10, .counterWindow = 22, .airHitSpeedGiven = 9, .afterHitMove = 18,
      .clashable = 0}},
  {20, 0, kOn, {}, {.attackArmed = 0}},                              // the dash never hits
  {20, 0, kPellowDashJumpCancelFrames - 1, {}, {.jumpCancelable = 1}},
  {23, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 16, .guardDamage = 10, .counterWindow = 38, .airHitSpeedGiven = 8, .afterHitMove = 23,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 1, .launcherGiven = 1}},
  {24, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 27, .hitStopOnHit = 4, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 7,
      .hitSound = 1, .sparkKind = 0, .bigSparkGiven = 0, .cancelFrame = -1, .guardDamage = 0, .counterWindow = 0, .airHitSpeedGiven = 0, .afterHitMove = 25,
      .clashable = 0, .throwBase = 300.0f}},
  {25, 0, kOn, {}, {.damageFactor = 1.3f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 16, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 23, .sparkKind = 3, .bigSparkGiven = 0, .cancelFrame = 13, .guardDamage = 5, .counterWindow = 18, .airHitSpeedGiven = 9, .afterHitMove = 25,
      .clashable = 0}},
  {27, 0, kOn, {}, {.damageFactor = 0.4f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 5,
      .hitSound = 3, .guardSound = 24, .sparkKind = 5, .bigSparkGiven = 0, .cancelFrame = 80, .guardDamage = 3, .counterWindow = 1000, .airHitSpeedGiven = 8, .afterHitMove = 27,
      .clashable = 0}},
  {33, 0, kOn, {}, {.fadeOutDraw = 1, .ignoreWalls = 1}},
  {34, 0, kOn, {}, {.damageFactor = 12.0f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 1, .hitStopOnGuard = 1, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 4, .reactionGiven = 2,
      .hitSound = 68, .guardSound = 24, .sparkKind = 0, .bigSparkGiven = 0, .cancelFrame = 18, .guardDamage = 5, .counterWindow = 15, .airHitSpeedGiven = 80, .launchSpeedGiven = 80, .afterHitMove = 34,
      .clashable = 0, .noTechGiven = 1, .afterImageTimer = 1, .ignoreWalls = 1}},
  {35, 0, kOn, {}, {.fadeInDraw = 1}},
  {37, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 27, .hitStopOnHit = 4, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 7,
      .hitSound = 1, .sparkKind = 0, .bigSparkGiven = 0, .cancelFrame = -1, .guardDamage = 0, .counterWindow = 0, .airHitSpeedGiven = 0, .afterHitMove = 25,
      .clashable = 0, .throwSideSwap = 1, .throwBase = 300.0f}},
};

// The attack the guard cancel starts: variant 0 only.
constexpr AttackRow kPellowGuardCancelAttackRows[] = {
  {36, 0, kOn, {}, {.damageFactor = 0.8f, .hitStunGiven = 19, .blockStunGiven = 18, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 2, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 2, .guardSound = 24, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 14, .guardDamage = 3, .counterWindow = 53, .airHitSpeedGiven = 8, .afterHitMove = 36,
      .clashable = 0}},
};

// What control variant 1 writes over the rows above.
constexpr AttackRow kPellowVariant1Changes[] = {
  {  5, 0, kOn, {}, {.blockStunGiven = 20}},
  {  6, 0, kOn, {}, {.blockStunGiven = 20}},
  { 10, 0, kOn, {}, {.blockStunGiven = 24, .guardClass = 2}},
  { 12, 0, kOn, {}, {.guardClass = 0}},
  { 14, 0, kOn, {}, {.blockStunGiven = 16}},
  { 27, 0, kOn, {}, {.blockStunGiven = 12}},
};
// clang-format on
}  // namespace pellow_rows

using pellow_rows::kPellowAttackRows;
using pellow_rows::kPellowGuardCancelAttackRows;
using pellow_rows::kPellowVariant1Changes;

// ---------------------------------------------------------------------------------------------------------
// Sounds and voices played at a move's second frame, by move number 0-44: voice A or B by a random bit
// (slot -1: none), then sound 1 and sound 2 (0 or -1: none). A move past a table's end plays nothing.
// ---------------------------------------------------------------------------------------------------------
constexpr int kPellowFrameTwoMoves = 45;
// clang-format off
inline constexpr int kPellowMoveVoiceA[kPellowFrameTwoMoves] = {
     0, -1,  0,  0,  0,  0,  0,  4,  4,  4,  6,  6,  6,  4, 20, -1,  0, 23, -1, -1,  // 0-19
    -1, -1, -1,  8,  0,  0, -1, -1, -1, 18, 18, 18, 18, -1, -1, -1, -1, -1, -1, -1,  // 20-39
    -1, -1, -1, -1, -1};                                                             // 40-44
inline constexpr int kPellowMoveVoiceB[kPellowFrameTwoMoves] = {
     1, -1,  1,  1,  1,  1,  1,  5,  5,  5,  7,  7,  7,  4, 20, -1,  1, 23, -1, -1,  // 0-19
    -1, -1, -1,  8,  1,  1, -1, -1, -1, 19, 19, 19, 19, -1, -1, -1, -1, -1, -1, -1,  // 20-39
    -1, -1, -1, -1, -1};                                                             // 40-44
inline constexpr int kPellowMoveSound1[kPellowFrameTwoMoves] = {
     9,  0,  9, 10, 10, 10,  9, 12, 12, 12, 13, 13, 13, 12,  0,  0, 13, 36, 12,  0,  // 0-19
     0,  0,  0, 13,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // 20-39
     0,  0,  0,  0,  0};                                                             // 40-44
inline constexpr int kPellowMoveSound2[kPellowFrameTwoMoves] = {
    -1, -1, -1, -1, -1, -1, -1, 55, 55, 55, 56, 13, 56, 55,  0,  0,  0,  0, 55,  0,  // 0-19
     0,  0,  0, 13,  0,  0,  0,  0,  0, 57, 57, 57, 57,  0,  0,  0,  0,  0,  0,  0,  // 20-39
     0,  0,  0,  0,  0};                                                             // 40-44
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Move-script cues: the frames a move acts on and what it spawns.
// ---------------------------------------------------------------------------------------------------------
constexpr int kPellowSuper = 17;                 // freeze at frame 4, the wave at frame 32
constexpr int kPellowSuperFreezeFrame = 4;
constexpr int kPellowSuperFreeze = 32;
constexpr int kPellowSuperFireFrame = 32;
constexpr int kPellowWaveKind = 8;
// The wave: 870 x 480, centred 320 ahead of the point posX + 240, its top 60 below posY.
constexpr int kPellowWaveAhead = 240 - 435 + 320;   // posX + 125 facing right
constexpr int kPellowWaveBehind = 240 - 435 - 320;  // posX - 515 facing left
constexpr int kPellowWaveTop = 300 - 240;
constexpr int kPellowSuperFlashX = 240;         // the flash at (posX + 240, posY + 280) in both facings
constexpr int kPellowSuperFlashY = 280;

// The pillars of moves 29-32: kind 17, its left edge 48 left of a point `distance` ahead of the body
// centre, standing on the floor line; they face the other way from pellow.
constexpr int kPellowPillarKind = 17;
constexpr int kPellowPillarFrame = 16;
constexpr int kPellowPillarHalfWidth = 48;
constexpr int kPellowPillarTop = 254;  // 254 + 656 is the floor line
struct PellowPillar {
  int move;
  int distance;
};
constexpr PellowPillar kPellowPillars[] = {{32, 620}, {31, 462}, {30, 306}, {29, 150}};  // branch order

constexpr int kPellowTopSuperFreeze = 60;
constexpr int kPellowTopSuperVoice = 25;
constexpr int kPellowTopSuperLastFrame = 30;   // from the next frame the dive begins
constexpr float kPellowTopSuperRise = 50.0f;   // the dive starts this much higher
constexpr float kPellowDiveSpeed = 50.0f;
constexpr int kPellowDiveReturnMargin = 200;   // the return needs the dive this far beyond the view
constexpr int kPellowDiveTrailPool = kPoolMoveEffectE;   // every second frame of the dive
constexpr int kPellowDiveTrailOffset = 160;              // behind the body centre
constexpr int kPellowDiveTrailY = 810;
constexpr int kPellowTopSuperEffectDrop = 60;            // below the body centre

constexpr int kPellowDive = 27;
constexpr int kPellowDiveHoverFrames = 15;   // hovers below this frame, then falls forward
constexpr int kPellowDiveRearmEvery = 3;

constexpr int kPellowForwardSpecialRearm = 31;   // move 18
constexpr int kPellowStrongKick = 10;            // re-armed at frames 17 and 30
constexpr int kPellowThrowFollowUp = 25;
constexpr int kPellowThrowFollowUpHitFrame = 11;
constexpr float kPellowThrowFollowUpDamage = 2.0f;

constexpr int kPellowDashMomentum = 28;    // the dash's counter at its frame 4
constexpr int kPellowDashCut = 10;         // another move cuts the counter to this
constexpr int kPellowAirDashMomentum = 5;  // the counter moves an airborne fighter this much
constexpr int kPellowDashCueFrame = 4;     // moves 20-22 act at frame 4
constexpr float kPellowBackDashSpeed = 15.0f;
constexpr int kPellowBackDashLastFrame = 19;
constexpr float kPellowAirDashSpeed = 15.0f;
constexpr int kPellowAirDashEffectOffset = 80;   // left of the body centre in both facings

// Moves 14 and 36 re-arm every 7 frames from frame 18 to frame 67.
constexpr int kPellowRepeatRearmFirst = 18;
constexpr int kPellowRepeatRearmLast = 67;
constexpr int kPellowRepeatRearmEvery = 7;

// ---------------------------------------------------------------------------------------------------------
// Drawing: the basic-state rows (as the boxes' above, and the poses only the drawing shows) and the moves
// that lay effect layers over their sprite, with the layers' additive strength.
// ---------------------------------------------------------------------------------------------------------
constexpr int kPellowIntroRow = 20;
constexpr int kPellowKoPoseRow = 23;
constexpr int kPellowMovesNotDrawn[] = {1, 15, 19, 26};
// Every other move with a row is drawn from it, its x offset mirrored facing left.
constexpr auto kPellowMoveDrawRows = [] {
  std::array<MoveDrawRow, kPellowMoveCount - std::size(kPellowMovesNotDrawn)> rows{};
  std::size_t n = 0;
  for (int move = 0; move < kPellowMoveCount; ++move) {
    if (PellowMoveListed(kPellowMovesNotDrawn, move)) continue;
    rows[n++] = {move, PellowMoveRow(move), OffsetFacing::kMirrored};
  }
  return rows;
}();

// clang-format off
constexpr MoveEffectLayers kPellowEffectLayers[] = {
  { 10,  115,  kStrengthFromTable },
  { 23,  123,  kStrengthFromTable },
  { 34,  161,  FixedStrength(128) },  // whatever the layers store
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Computer control: the plans' rows in the order they run in every call (a switch to a plan whose row
// comes later runs it in the same call) with the step at which each ends; the motion plans stand still
// on their step while a freeze runs.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// plan  length  holdsInFreeze
inline constexpr CpuPlanRow kPellowPlans[] = {
  {  0,   10,     false },  // walk forward
  {  1,   10,     false },  // stand
  {  4,   20,     false },  // button 0
  {  5,   20,     false },  // button 2
  {  6,   40,     false },  // forward with button 3, on into the super
  {  7,   20,     false },  // button 3, on into plan 6
  {  9,   20,     false },  // the back dash's motion
  {  8,   30,     false },  // the super's motion with button 3
  { 10,   20,     false },  // back jump with button 3
  { 11,   10,     false },  // forward jump
  { 12,   10,     false },  // back jump
  { 14,   30,     true  },  // forward, down, back with button 1, 2 or 3: the pillars
  { 15,   30,     true  },
  { 16,   30,     true  },
};
// clang-format on
constexpr float kPellowSuperGauge = 150.0f;   // plan 6 goes on into the super from this gauge
