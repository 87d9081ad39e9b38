// Sennit's constant data: stick commands, start tables, button map, the move table (the animation row that
// shows, times and gives the boxes of every move), the basic-state rows and the attack-definition rows.
// Each table is in the order the moves are listed in the game's design notes, one row per line.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "combat/combat.h"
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
// Move numbers the handlers, the attack definitions and the boxes name.
// ---------------------------------------------------------------------------------------------------------
constexpr int kSennitForwardThrow = 18;
constexpr int kSennitBackThrow = 45;
constexpr int kSennitThrowCatch = 19;          // both throws go on as this once they catch
constexpr int kSennitGuardCancelRequest = 39;  // queued 39 while guarding starts 44 (variant 0)
constexpr int kSennitGuardCancelMove = 44;
constexpr int kSennitChainOpener = 36;  // command 2 + button 2 in it asks for 37
constexpr int kSennitChainMiddle = 37;  // button 3 in it asks for 38, button 4 for 41
constexpr int kSennitSuper = 35;

// A throw that starts through the throw pass takes this rank, so that no queued request replaces it.
constexpr float kSennitThrowStartRank = 5.0f;

// ---------------------------------------------------------------------------------------------------------
// Stick commands, in the order they are tested (digits on the numpad, 6 forward when facing right).
// Commands 3 and 4 are followed but ask for nothing: sennit has no dashes.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// command  steps  facing right   facing left   counts from
constexpr MotionCommand kSennitCommands[] = {
  {  3,     4,     {5, 6, 5, 6},  {5, 4, 5, 4} },
  {  4,     4,     {5, 4, 5, 4},  {5, 6, 5, 6} },
  {  2,     2,     {2, 6},        {2, 4} },        // down, forward
  { 10,     2,     {2, 4},        {2, 6} },        // down, back
  {  5,     3,     {4, 2, 6},     {6, 2, 4} },     // back, down, forward
  {  1,     4,     {6, 2, 3, 6},  {4, 2, 1, 4},  3 },  // forward, down, down-forward (, forward)
  {  7,     4,     {2, 6, 2, 6},  {2, 4, 2, 4} },  // down, forward twice: completes 2 as well, 7 stands
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Start tables: cost in bars, cancel rank, gauge gained on start, on contact, given to the victim on a hit
// and on a guard. Moves without a row are never requested. Row 44 is read only by the guard cancel, for its
// cost and gains (the rank comes from row 39).
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kSennitStartsVariant0[] = {
  {  0,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  2,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  3,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  4,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  5,  0.0f,  2.5f,  0,           3,         1,          1 },
  {  6,  0.0f,  2.3f,  0,           2,         1,          1 },
  {  7,  0.0f,  3.0f,  2,           2,         3,          1 },
  {  9,  0.0f,  3.0f,  2,           2,         3,          1 },
  {  8,  0.0f,  3.5f,  2,           2,         3,          1 },
  { 10,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 11,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 12,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 16,  0.0f,  4.5f,  4,           4,         5,          2 },
  { 17,  0.0f,  4.5f,  3,           3,         4,          2 },
  { 18,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 45,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 23,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 30,  0.0f,  5.0f,  4,           4,         6,          3 },
  { 31,  0.0f,  5.0f,  4,           4,         6,          3 },
  { 32,  0.0f,  5.0f,  4,           4,         6,          3 },
  { 33,  0.0f,  5.0f,  4,           4,         6,          3 },
  { 35,  1.0f,  5.0f,  0,           0,         1,          1 },
  { 36,  0.0f,  5.0f,  0,           4,         6,          5 },
  { 37,  0.0f,  5.1f,  0,           4,         6,          5 },
  { 38,  0.0f,  5.2f,  0,           4,         6,          5 },
  { 39,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 40,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 41,  0.0f,  5.2f,  4,           4,         6,          5 },
  { 42,  3.0f,  5.0f,  0,           0,         10,         8 },
  { 44,  0.0f,  5.0f,  0,           0,         0,          0 },  // the guard cancel's gains; rank not read
};

// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kSennitStartsVariant1[] = {
  {  0,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  2,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  3,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  4,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  5,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  6,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  7,  0.0f,  4.0f,  2,           2,         3,          1 },
  {  9,  0.0f,  4.0f,  2,           2,         3,          1 },
  {  8,  0.0f,  4.0f,  2,           2,         3,          1 },
  { 10,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 11,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 12,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 16,  0.0f,  4.5f,  4,           4,         5,          2 },
  { 17,  0.0f,  4.5f,  3,           3,         4,          2 },
  { 18,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 45,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 23,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 30,  0.0f,  5.0f,  4,           4,         6,          3 },
  { 31,  0.0f,  5.0f,  4,           4,         6,          3 },
  { 32,  0.0f,  5.0f,  4,           4,         6,          3 },
  { 33,  0.0f,  5.0f,  4,           4,         6,          3 },
  { 35,  1.5f,  6.0f,  0,           0,         1,          1 },
  { 36,  0.0f,  5.0f,  0,           4,         6,          5 },
  { 37,  0.0f,  5.1f,  0,           4,         6,          5 },
  { 38,  0.0f,  5.2f,  0,           4,         6,          5 },
  { 39,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 40,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 41,  0.0f,  5.2f,  4,           4,         6,          5 },
  { 42,  1.5f,  6.0f,  0,           0,         10,         8 },
  { 44,  0.0f,  0.0f,  0,           0,         0,          0 },
};
// clang-format on
static_assert(MovesAreUnique(std::span<const MoveStart>(kSennitStartsVariant0)));
static_assert(MovesAreUnique(std::span<const MoveStart>(kSennitStartsVariant1)));

// ---------------------------------------------------------------------------------------------------------
// The plain request of each button by state; the handlers' replacements (throws, commands, chains, the
// distance) are logic in requests.cpp.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// button  standing  crouching  in the air
constexpr PlainRequest kSennitPlainRequests[kAttackButtonCount] = {
  { 0,     0,        2,         6 },
  { 1,     4,        3,         5 },
  { 2,     7,        8,         9 },
  { 3,     10,       11,        12 },  // standing: 10 or 17 by the distance (variant 0) or the stick (1)
  { 4,     23,       16,        kNoRequest },  // nothing in the air, the latch is set all the same
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// The moves: the animation row that shows the move and times it (the move ends at the first column whose
// sprite is negative, read on into the next rows past column 99), the row of its body box, and whether its
// frames carry attack and hurt boxes. A move without a body-box row keeps the box it came in with; a move
// without hurt boxes cannot be touched; a number without a row ends at its next check.
// ---------------------------------------------------------------------------------------------------------
struct SennitMove {
  int move;
  int row;
  int bodyBoxRow;  // kNoMoveRow: the body box stays as it was
  bool attackBoxes;
  bool hurtBoxes;
};

namespace sennit_moves {
constexpr bool kYes = true;
constexpr bool kNo = false;
constexpr int kKeep = kNoMoveRow;

// clang-format off
// move  row   body box  attack  hurt
constexpr SennitMove kSennitMoves[] = {
  {  0,  100,  100,      kYes,   kYes },
  {  2,  102,  102,      kYes,   kYes },
  {  3,  107,  107,      kYes,   kYes },
  {  4,  105,  105,      kYes,   kYes },
  {  5,  109,  109,      kYes,   kYes },
  {  6,  104,  104,      kYes,   kYes },
  {  7,  110,  110,      kYes,   kYes },
  {  8,  112,  112,      kYes,   kYes },
  {  9,  114,  114,      kYes,   kYes },
  { 10,  115,  115,      kYes,   kYes },
  { 11,  117,  118,      kYes,   kYes },  // the body box alone follows the row after its own
  { 12,  119,  119,      kYes,   kYes },
  { 16,  124,  124,      kYes,   kYes },
  { 17,  116,  116,      kYes,   kYes },
  { 18,  125,  125,      kYes,   kYes },
  { 19,  126,  kKeep,    kNo,    kNo  },  // the throw's catch
  { 23,  123,  123,      kYes,   kYes },
  { 30,  150,  150,      kYes,   kYes },
  { 31,  151,  151,      kYes,   kYes },
  { 32,  152,  152,      kYes,   kYes },
  { 33,  153,  153,      kYes,   kYes },
  { 34,  154,  154,      kNo,    kYes },  // 33 going on, switched by the move script
  { 35,  168,  168,      kYes,   kYes },  // runs on into row 169
  { 36,  157,  157,      kYes,   kYes },
  { 37,  158,  158,      kYes,   kYes },
  { 38,  159,  159,      kYes,   kYes },
  { 39,  165,  165,      kNo,    kYes },
  { 40,  166,  166,      kNo,    kYes },
  { 41,  167,  167,      kYes,   kYes },
  { 42,  175,  175,      kYes,   kYes },
  { 43,  176,  kKeep,    kNo,    kNo  },  // 42 once it has connected; runs on into row 177
  { 44,  165,  kKeep,    kNo,    kNo  },  // the guard cancel
  { 45,  125,  125,      kYes,   kYes },
};
// clang-format on
}  // namespace sennit_moves

using sennit_moves::kSennitMoves;

// The row of a move; nullptr for a number sennit has no row for.
constexpr const SennitMove* SennitMoveOf(int move) { return FindByMove(kSennitMoves, move); }

static_assert(MovesAreUnique(std::span<const SennitMove>(kSennitMoves)));

// Every move is drawn from its row, its x offset mirrored facing left.
constexpr auto kSennitMoveDrawRows = [] {
  std::array<MoveDrawRow, std::size(kSennitMoves)> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i] = {kSennitMoves[i].move, kSennitMoves[i].row, OffsetFacing::kMirrored};
  }
  return rows;
}();
static_assert([] {
  for (const SennitMove& m : kSennitMoves) {
    if (m.row < 0 || m.row >= kAnimationRows) return false;
    if (m.bodyBoxRow != kNoMoveRow && (m.bodyBoxRow < 0 || m.bodyBoxRow >= kAnimationRows)) return false;
  }
  return true;
}());

// ---------------------------------------------------------------------------------------------------------
// Basic-state rows (column animClock unless named). The body box and the hurt boxes show every state from
// these rows; the knock-out pose and the intro belong to the drawing alone.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// walkDirection  take-off  dash take-off  loop
constexpr JumpRows kSennitJumpRows[] = {
  {  0,           8,        8,             11 },  // straight up
  {  1,           12,       16,            13 },  // forward
  { -1,           14,       14,            15 },  // back
};

// Ground hit reactions (column hitStun): the row standing and crouching.
// reaction  standing  crouching
constexpr HitReactionRows kSennitReactionRows[] = {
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
// Standing in the thrown reaction (100) sennit has no boxes at all; crouching, and for reaction 50, there is
// no row.

constexpr BasicRows kSennitBasicRows = {
    .koPose = 23,
    .intro = 20,
    .jumps = kSennitJumpRows,
    .reactions = kSennitReactionRows,
};

// The hurt boxes end the rows as the body box of the fighters that look one column ahead for a jump's
// take-off does; sennit's own body box starts its standing row over at column 1 (the hurt boxes and the
// drawing at 0), kept as the game has it.
constexpr BasicRowRules kSennitHurtBoxRules = kLookAheadBodyBoxRules;
constexpr BasicRowRules kSennitBodyBoxRules = [] {
  BasicRowRules rules = kLookAheadBodyBoxRules;
  rules.stand = RowEnd::kRestartAtOne;
  return rules;
}();

// ---------------------------------------------------------------------------------------------------------
// Attack-definition rows. A row writes its values on the move frames firstFrame..lastFrame, a later row of
// a move over an earlier one; a field a row leaves empty keeps its reset value or the value of the frame
// before (the throws' guard and parry fields, the grab's guard fields: their hits never use them). Every
// row writes clashable 0: sennit's attacks never clash. Move 35's spark, reaction and finish are rules of
// their own (attack.cpp).
// ---------------------------------------------------------------------------------------------------------
namespace sennit_rows {
constexpr int kOn = kFramesOn;
constexpr int kBig = 1;

// clang-format off
constexpr AttackRow kSennitAttackRows[] = {
  {0, 0, kOn, {}, {.damageFactor = 0.5f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 0,
      .clashable = 0}},
  {0, 1, kOn, {}, {.cancelFrame = 9}},  // the basic state keeps cancel frame -1
  {2, 0, kOn, {}, {.damageFactor = 0.2f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 9, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 2,
      .clashable = 0}, {}, {}, true},
  {3, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 9, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 3,
      .clashable = 0}, {}, {}, true},
  {4, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 7, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 4,
      .clashable = 0, .jumpCancelable = 1}},
  {5, 0, kOn, {}, {.damageFactor = 0.4f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 8, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 5,
      .clashable = 0, .jumpCancelable = 1}},
  {6, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 8, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 6,
      .clashable = 0, .jumpCancelable = 1}},
  {7, 0, kOn, {}, {.damageFactor = 1.0f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .cancelFrame = 12, .guardDamage = 5, .counterWindow = 21, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 7,
      .clashable = 0, .jumpCancelable = 1}},
  {8, 0, kOn, {}, {.damageFactor = 0.9f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 1, .reactionGiven = 3,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .cancelFrame = 8, .guardDamage = 5, .counterWindow = 18, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 8,
      .clashable = 0}},
  // The jump cancel asks for exactly 1: move 9 is not cancellable into a jump.
  {9, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 19, .blockStunGiven = 28, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 2, .reactionGiven = 3,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .cancelFrame = 20, .guardDamage = 5, .counterWindow = 18, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 9,
      .clashable = 0, .jumpCancelable = 0}},
  {10, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 24, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 16, .guardDamage = 10, .counterWindow = 20, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 10,
      .clashable = 0}},
  {11, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 16, .guardDamage = 10, .counterWindow = 18, .airHitSpeedGiven = 9, .launchSpeedGiven = 10, .afterHitMove = 11,
      .clashable = 0}},
  {12, 0, kOn, {}, {.damageFactor = 1.6f, .hitStunGiven = 23, .blockStunGiven = 30, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 18, .guardDamage = 10, .counterWindow = 20, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 12,
      .clashable = 0, .jumpCancelable = 1}},
  {16, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 15, .guardClass = 1, .reactionGiven = 2,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .cancelFrame = 18, .guardDamage = 5, .counterWindow = 20, .airHitSpeedGiven = 8, .launchSpeedGiven = 15, .afterHitMove = 16,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 1}},
  {17, 0, kOn, {}, {.damageFactor = 2.2f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 18, .guardDamage = 10, .counterWindow = 20, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 17,
      .clashable = 0}},
  {23, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 16, .guardDamage = 10, .counterWindow = 26, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 23,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 1, .launcherGiven = 1}},
  {30, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 18, .hitStopOnHit = 2, .hitStopOnGuard = 2, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .cancelFrame = 24, .guardDamage = 5, .counterWindow = 29, .airHitSpeedGiven = 10, .launchSpeedGiven = 30, .afterHitMove = 30,
      .clashable = 0, .noTechGiven = 1}},
  {31, 0, kOn, {}, {.damageFactor = 1.3f, .hitStunGiven = 23, .blockStunGiven = 18, .hitStopOnHit = 2, .hitStopOnGuard = 2, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .cancelFrame = 24, .guardDamage = 5, .counterWindow = 29, .airHitSpeedGiven = 10, .launchSpeedGiven = 0, .afterHitMove = 31,
      .clashable = 0, .noTechGiven = 1}},
  {32, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 18, .hitStopOnHit = 2, .hitStopOnGuard = 2, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 1, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .cancelFrame = 24, .guardDamage = 5, .counterWindow = 29, .airHitSpeedGiven = 10, .launchSpeedGiven = 10, .afterHitMove = 32,
      .clashable = 0, .noTechGiven = 1}},
  {33, 0, kOn, {}, {.damageFactor = 2.5f, .hitStunGiven = 23, .blockStunGiven = 18, .hitStopOnHit = 10, .hitStopOnGuard = 8, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .cancelFrame = 24, .guardDamage = 5, .counterWindow = 16, .airHitSpeedGiven = 10, .launchSpeedGiven = 10, .afterHitMove = 33,
      .clashable = 0, .noTechGiven = 1}},
  {35, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 23, .blockStunGiven = 30, .hitStopOnHit = 2, .hitStopOnGuard = 1, .hitStopOnParry = 22, .knockbackGiven = 1, .guardClass = 0,
      .hitSound = 3, .guardSound = 24, .cancelFrame = 24, .guardDamage = 2, .counterWindow = 113, .airHitSpeedGiven = 10, .launchSpeedGiven = 0, .afterHitMove = 35,
      .clashable = 0, .noTechGiven = 1, .afterImageTimer = 1}},
  {36, 0, kOn, {}, {.damageFactor = 0.5f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 8, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 5, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 18, .guardSound = 24, .bigSparkGiven = kBig, .cancelFrame = 10, .guardDamage = 5, .counterWindow = 22, .airHitSpeedGiven = 10, .launchSpeedGiven = 0, .afterHitMove = 36,
      .clashable = 0}},
  {37, 0, kOn, {}, {.damageFactor = 1.3f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 10, .hitStopOnGuard = 8, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 5,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .cancelFrame = 10, .guardDamage = 5, .counterWindow = 20, .airHitSpeedGiven = 10, .launchSpeedGiven = 0, .afterHitMove = 37,
      .clashable = 0}},
  {38, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 10, .hitStopOnGuard = 8, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .cancelFrame = 24, .guardDamage = 5, .counterWindow = 22, .airHitSpeedGiven = 10, .launchSpeedGiven = 10, .afterHitMove = 38,
      .clashable = 0, .noTechGiven = 1}},
  {41, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 16, .guardDamage = 10, .counterWindow = 26, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 41,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 1, .launcherGiven = 1}},
  // The grab: its hit cannot be guarded, so it writes no guard fields.
  {42, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 23, .hitStopOnHit = 1, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 5, .reactionGiven = 5,
      .hitSound = 3, .sparkKind = 2, .cancelFrame = -1, .guardDamage = 0, .counterWindow = 26, .airHitSpeedGiven = 0, .launchSpeedGiven = 0, .afterHitMove = 42,
      .clashable = 0, .noTechGiven = 1, .afterImageTimer = 1}},
  // The throws: they are neither guarded nor parried.
  {18, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 50, .hitStopOnHit = 16, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 100,
      .hitSound = 1, .cancelFrame = -1, .guardDamage = 0, .counterWindow = 0, .airHitSpeedGiven = 0, .launchSpeedGiven = 0, .afterHitMove = kSennitThrowCatch,
      .clashable = 0, .throwBase = 250.0f}},
  {45, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 50, .hitStopOnHit = 16, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 100,
      .hitSound = 1, .cancelFrame = -1, .guardDamage = 0, .counterWindow = 0, .airHitSpeedGiven = 0, .launchSpeedGiven = 0, .afterHitMove = kSennitThrowCatch,
      .clashable = 0, .throwSideSwap = 1, .throwBase = 250.0f}},
};

// What control variant 1 writes over the rows above.
constexpr AttackRow kSennitVariant1Changes[] = {
  { 10, 0, kOn, {}, {.blockStunGiven = 20}},
  { 11, 0, kOn, {}, {.blockStunGiven = 20}},
  { 30, 0, kOn, {}, {.blockStunGiven = 30}},
  { 31, 0, kOn, {}, {.blockStunGiven = 30}},
  { 32, 0, kOn, {}, {.blockStunGiven = 30}},
  { 33, 0, kOn, {}, {.blockStunGiven = 30}},
  { 35, 0, kOn, {}, {.damageFactor = 0.2f}},
};
// clang-format on
}  // namespace sennit_rows

using sennit_rows::kSennitAttackRows;
using sennit_rows::kSennitVariant1Changes;

// Move 35's own rules. Its reaction alternates every five frames; against an opponent on the ground and
// still stunned, the frames before the last blow freeze longer and the last blow launches.
constexpr int kSennitSuperReactionPeriod = 10;  // frames 0-4 of every ten give 4, frames 5-9 give 5
constexpr int kSennitSuperReactionFirst = 4;
constexpr int kSennitSuperReactionSecond = 5;
constexpr int kSennitSuperLongFreezeFirst = 163;
constexpr int kSennitSuperLongFreezeLast = 165;
constexpr int kSennitSuperLongFreeze = 24;
constexpr int kSennitSuperFinishFrom = 167;

constexpr AttackValues kSennitSuperFinish = {
    .damageFactor = 7.8f, .hitSound = 48, .launchSpeedGiven = 16, .shakeGiven = 60};
constexpr float kSennitSuperFinishDamageVariant1 = 12.8f;

// ---------------------------------------------------------------------------------------------------------
// Move script. Sounds and voices at a move's second frame, by move number 0-44: the voice of a random bit
// (slot -1: none), then the sound (0: none). A move past a table's end plays nothing.
// ---------------------------------------------------------------------------------------------------------
constexpr int kSennitFrameTwoMoves = 45;
// clang-format off
inline constexpr int kSennitMoveVoiceA[kSennitFrameTwoMoves] = {
     0, -1,  0,  2,  2,  2,  0,  4,  4,  4,  6,  6,  6, -1, -1, -1, -1,  6, -1, -1,  // 0-19
    -1, -1, -1,  8, -1, -1, -1, -1, -1, -1, -1, -1, -1, 18, -1, -1, 20, 26, 27, -1,  // 20-39
    -1, -1, -1, -1, -1};                                                             // 40-44
inline constexpr int kSennitMoveVoiceB[kSennitFrameTwoMoves] = {
     1, -1,  1,  3,  3,  3,  1,  5,  5,  5,  7,  7,  7, -1, -1, -1, -1,  7, -1, -1,  // 0-19
    -1, -1, -1,  8, -1, -1, -1, -1, -1, -1, -1, -1, -1, 18, -1, -1, 20, 26, 27, -1,  // 20-39
    -1, -1, -1, -1, -1};                                                             // 40-44
inline constexpr int kSennitMoveSound[kSennitFrameTwoMoves] = {
     9,  0,  9, 10, 10, 10,  9, 12, 12, 12, 13, 13, 13,  0,  0,  0, 13, 13,  0,  0,  // 0-19
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 47,  0,  0,  9, 10, 12,  0,  // 20-39
     0,  0,  0,  0,  0};                                                             // 40-44
// clang-format on

constexpr int kSennitThrowBlowFrame = 21;  // move 19: the caught opponent is flung
constexpr float kSennitThrowBlowDamage = 2.0f;

constexpr int kSennitTopSuper = 42;          // on contact it goes on as 43
constexpr int kSennitTopSuperFollowUp = 43;
constexpr int kSennitTopSuperFreeze = 60;
constexpr int kSennitTopSuperHoldUntil = 152;  // the opponent stays in hit-stun below this frame
constexpr int kSennitTopSuperHeldStun = 20;
constexpr int kSennitTopSuperBlowFrame = 153;
constexpr float kSennitTopSuperLifeBlow = 7.0f;
constexpr float kSennitTopSuperRecoverableBlow = 15.0f;  // three quarters of it off the recoverable life
constexpr int kSennitTopSuperVoiceFrame = 27;
constexpr int kSennitTopSuperStrikeFrames[] = {3, 15, kSennitTopSuperVoiceFrame};

constexpr int kSennitSuperFreezeFrame = 8;
constexpr int kSennitSuperFreeze = 45;
constexpr int kSennitSuperAdvanceFirst = 12;  // forward 1 a frame
constexpr int kSennitSuperAdvanceLast = 162;
constexpr int kSennitSuperRearmFrame = 166;
constexpr int kSennitSuperRearmSprites[] = {252, 276, 264};  // each re-arms with a swing

constexpr int kSennitSpinSoundFrame = 20;  // moves 39, 40 and 44
constexpr int kSennitFlip = 33;
constexpr int kSennitFlipFrame = 2;        // it leaves the ground
constexpr int kSennitFlipContinuation = 34;
constexpr int kSennitSweep = 11;           // forward 3 a frame after frame 8
constexpr int kSennitSweepStill = 8;

// Moves 30-32 wait at frame 6 while their button is held; released, they call out and swing at 11.
struct SennitChargedMove {
  int move;
  int button;
  int voice;
};
constexpr int kSennitChargeFrame = 6;
constexpr int kSennitChargeReleaseFrame = 11;
constexpr SennitChargedMove kSennitChargedMoves[] = {{32, 2, 25}, {31, 0, 24}, {30, 1, 23}};  // block order

// The dust of the spinning and stepping moves (pool 9), 100 above the floor line: `ahead` of the body
// centre, facing the fighter's way or away from it, when the move's next picture is `sprite` (sprite -1:
// at frame 2).
struct SennitMoveDust {
  int move;
  int sprite;
  int ahead;
  bool facesAway;
};
// clang-format off
constexpr SennitMoveDust kSennitMoveDust[] = {
  { 40,  242,   30,  true  },
  { 39,  183,  -30,  false },
  { 44,  183,  -30,  false },
  { 37,   -1,  -30,  false },
  { 36,   -1,  -30,  false },
};
constexpr int kSennitDustRise = 100;

// Steps a move takes when its next picture is `sprite`: forward by `distance` (negative: back).
struct SennitSpriteStep {
  int move;
  int sprite;
  float distance;
};
constexpr SennitSpriteStep kSennitSpriteSteps[] = {
  { 40,  245,  -5.0f }, { 40,  246,  -5.0f }, { 40,  301, -20.0f },
  { 39,  186,   5.0f }, { 39,  187,   5.0f }, { 39,  301,  50.0f },
  { 44,  186,   5.0f }, { 44,  187,   5.0f }, { 44,  301,  50.0f },
  { 37,  219,  30.0f },
  { 36,  215,  30.0f },
  { 17,  161,   6.0f },
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Computer control: the plans' rows in the order they run in every call (a switch to a plan whose row
// comes later runs it in the same call) with the step at which each ends; the plans of stick motions
// stand still on their step while a freeze runs.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// plan  length  holdsInFreeze
inline constexpr CpuPlanRow kSennitPlans[] = {
  {  0,   10,     false },  // walk forward
  {  1,   10,     false },  // stand
  {  4,   20,     false },  // standing button 0, on into button 1
  {  5,   20,     false },  // standing button 1, on into button 2
  {  6,   20,     false },  // standing button 2, on into button 3
  {  7,   30,     false },  // standing button 3, on into a special
  {  8,   30,     true  },  // down, forward with button 0 (36), on into 9
  {  9,   30,     true  },  // down, forward with button 2 (37), on into 10
  { 10,   30,     true  },  // button 3 (38)
  { 11,   30,     true  },  // down, back with button 0 (31)
  { 12,   30,     true  },  // down, back with button 1 (30)
  { 13,   30,     true  },  // down, back with button 2 (32)
  { 14,   30,     true  },  // down, forward with button 3 (39)
  { 15,   30,     true  },  // down, back with button 3 (40)
  { 16,   10,     false },  // jump forward
  { 17,   10,     false },  // jump back
  { 18,   30,     true  },  // down, forward twice with button 3: the super
  { 19,   30,     false },  // crouching button 4
  { 20,   20,     false },  // crouching button 0, on into button 1
  { 21,   20,     false },  // crouching button 1, on into button 2
  { 22,   20,     false },  // crouching button 2, on into button 3
  { 23,   20,     false },  // crouching button 3, on into a special
};

// The choice: a default, then rolls of rand() % 100 in order, each below its chance making its plan the
// current one (the last success wins).
constexpr PlanRoll kSennitFarRolls[] = {
  {10, 0}, {10, 1}, {10, 16}, {10, 17}, {2, 11}, {2, 12}, {2, 13}, {4, 14}, {4, 15},
};
constexpr PlanRoll kSennitNearRollsEasy[] = {
  {5, 16}, {5, 17}, {5, 19}, {2, 14}, {2, 15}, {3, 4}, {3, 20}, {3, 6}, {3, 22},
  {2, 11}, {2, 12}, {2, 13}, {2, 18},
};
constexpr PlanRoll kSennitNearRolls[] = {
  {10, 16}, {10, 17}, {10, 19}, {4, 14}, {4, 15}, {10, 4}, {10, 20}, {10, 6}, {10, 22},
  {2, 11}, {2, 12}, {2, 13}, {2, 18},
};
// clang-format on
constexpr int kSennitFarDivisor = 3;           // far beyond a third of the opponent's width
constexpr float kSennitSuperChainGauge = 100.0f;  // the strings go on into the super above one bar
