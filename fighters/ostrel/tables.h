// Ostrel's constant data: stick commands, start tables, button map and the weapon moves' fallbacks, the
// move-to-row table (the animation row that shows, times and gives the boxes of every move), the moves whose
// frames carry boxes, the basic-state rows and the attack-definition rows. Each table is in the order the
// moves are listed in the game's design notes, one row per line.
#pragma once

#include <array>
#include <cstddef>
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
// Move numbers the handlers, the end of move and the attack definitions name.
// ---------------------------------------------------------------------------------------------------------
constexpr int kOstrelForwardThrow = 18;
constexpr int kOstrelBackThrow = 45;
constexpr int kOstrelThrowCatch = 19;     // both throws go on as this once they catch
constexpr int kOstrelDashForward = 20;    // command 3 on the ground
constexpr int kOstrelDashBack = 21;       // command 4 on the ground
constexpr int kOstrelGuardCancelMove = 31;  // a queued 31 while guarding starts itself (variant 0)
constexpr int kOstrelRunOutMove = 26;     // has no end of its own: at its row's end it goes on as 15
constexpr int kOstrelRunOutContinuation = 15;

// A throw that starts through the throw pass takes this rank, so that no queued request replaces it.
constexpr float kOstrelThrowStartRank = 6.0f;

// ---------------------------------------------------------------------------------------------------------
// Stick commands, in the order they are tested (digits on the numpad, 6 forward when facing right).
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// command  steps  facing right   facing left   counts from
constexpr MotionCommand kOstrelCommands[] = {
  {  3,     4,     {5, 6, 5, 6},  {5, 4, 5, 4} },      // double tap forward
  {  4,     4,     {5, 4, 5, 4},  {5, 6, 5, 6} },      // double tap back
  {  2,     2,     {2, 6},        {2, 4} },            // down, forward
  { 10,     2,     {2, 4},        {2, 6} },            // down, back
  {  1,     4,     {6, 2, 3, 6},  {4, 2, 1, 4},  3 },  // forward, down, down-forward (, forward)
  {  7,     4,     {2, 6, 2, 6},  {2, 4, 2, 4} },      // down, forward twice: completes 2 as well, 7 stands
  {  8,     4,     {2, 4, 2, 6},  {2, 6, 2, 4} },      // down, back, down, forward
  { 11,     4,     {2, 4, 2, 4},  {2, 6, 2, 6} },      // down, back twice
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Start tables: cost in bars, cancel rank, gauge gained on start, on contact, given to the victim on a hit
// and on a guard. Moves without a row are never requested. The back throw 45 starts as the forward throw
// does: the same row in both variants.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kOstrelStartsVariant0[] = {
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
  { 13,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 16,  0.0f,  4.5f,  4,           4,         5,          2 },
  { 17,  0.0f,  4.5f,  3,           3,         4,          2 },
  { 18,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 45,  0.0f,  5.0f,  0,           0,         0,          0 },  // as 18
  { 20,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 21,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 23,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 30,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 33,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 31,  0.0f,  5.0f,  5,           4,         6,          2 },
  { 32,  0.0f,  5.0f,  5,           4,         6,          2 },
  { 36,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 37,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 38,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 39,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 40,  1.0f,  5.0f,  0,           0,         0,          0 },
  { 41,  3.0f,  5.0f,  0,           0,         0,          0 },
  { 44,  1.0f,  5.0f,  0,           0,         0,          0 },
};

// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kOstrelStartsVariant1[] = {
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
  { 13,  0.0f,  4.0f,  3,           3,         4,          2 },
  { 16,  0.0f,  4.5f,  4,           4,         5,          2 },
  { 17,  0.0f,  4.5f,  3,           3,         4,          2 },
  { 18,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 45,  0.0f,  5.0f,  0,           0,         0,          0 },  // as 18
  { 20,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 21,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 23,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 30,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 33,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 31,  0.0f,  5.0f,  5,           4,         6,          2 },
  { 32,  0.0f,  5.0f,  5,           4,         6,          2 },
  { 36,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 37,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 38,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 39,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 40,  1.5f,  5.0f,  0,           0,         0,          0 },
  { 41,  1.5f,  6.0f,  0,           0,         0,          0 },
  { 44,  1.5f,  5.0f,  0,           0,         0,          0 },
};
// clang-format on
static_assert(MovesAreUnique(std::span<const MoveStart>(kOstrelStartsVariant0)));
static_assert(MovesAreUnique(std::span<const MoveStart>(kOstrelStartsVariant1)));

// ---------------------------------------------------------------------------------------------------------
// The plain request of each button by state; the throw, the distance, the stick and the commands are logic
// in requests.cpp.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// button  standing  crouching  in the air
constexpr PlainRequest kOstrelPlainRequests[kAttackButtonCount] = {
  { 0,     0,        2,         6 },
  { 1,     4,        3,         5 },
  { 2,     7,        8,         9 },           // standing: 7 near, 13 at range
  { 3,     10,       11,        12 },          // standing: 10 or 17 by the distance (variant 0) or the stick (1)
  { 4,     23,       16,        kNoRequest },  // nothing in the air, the latch is set all the same
};

// Command 10 with buttons 0-3 asks for the move that sends out one of the four weapons; while a weapon of
// that kind of the player's own still flies, the press asks for a normal instead.
struct OstrelWeaponRequest {
  int button;
  int move;
  int weaponKind;
  int standing;   // the normal asked for instead
  int crouching;
};
// button  move  kind  standing  crouching
constexpr OstrelWeaponRequest kOstrelWeaponRequests[] = {
  { 0,     36,   12,   0,        2 },
  { 1,     37,   11,   4,        3 },
  { 2,     38,   13,   7,        13 },  // 7 whatever the distance; 13 crouching, not 8
  { 3,     39,   14,   10,       17 },
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// The animation row of every move number: it shows the move, times it (the move ends at the first column
// whose sprite is negative, read on into the next rows past column 99) and gives its boxes. Row 0 serves
// move 1 and every number from 46 on.
// ---------------------------------------------------------------------------------------------------------
constexpr int kOstrelMoveNumbers = 100;

struct OstrelMoveRow {
  int move;
  int row;
};

// clang-format off
// move  row
constexpr OstrelMoveRow kOstrelMoveRowList[] = {
  {  0,  100 }, {  1,    0 }, {  2,  102 }, {  3,  107 }, {  4,  105 }, {  5,  109 }, {  6,  104 },
  {  7,  110 }, {  8,  112 }, {  9,  114 }, { 10,  115 }, { 11,  117 }, { 12,  119 }, { 13,  113 },
  { 14,  151 }, { 15,  151 }, { 16,  124 }, { 17,  116 }, { 18,  125 }, { 19,  123 }, { 20,  120 },
  { 21,  121 }, { 22,  122 },
  { 23,  123 }, { 24,  106 }, { 25,  101 }, { 26,  160 }, { 27,  100 }, { 28,  100 }, { 29,  100 },
  { 30,  161 }, { 31,  163 }, { 32,  160 }, { 33,  164 }, { 34,  165 }, { 35,  166 }, { 36,  150 },
  { 37,  150 }, { 38,  150 }, { 39,  150 }, { 40,  150 }, { 41,  170 }, { 42,  173 }, { 43,  174 },
  { 44,  176 }, { 45,  125 },
};
// clang-format on

constexpr auto kOstrelMoveRows = [] {
  std::array<int, kOstrelMoveNumbers> rows{};  // 46 to 99: row 0
  for (const OstrelMoveRow& m : kOstrelMoveRowList) rows[m.move] = m.row;
  return rows;
}();

// A move number outside the table fails the build where the list is spread into it.
static_assert(MovesAreUnique(std::span<const OstrelMoveRow>(kOstrelMoveRowList)));
static_assert(EveryMoveHasARow(kOstrelMoveRows));

// The row of a move number; kNoMoveRow outside the table (such a move ends at its next check).
constexpr int OstrelMoveRow(int move) { return MoveRowOf(kOstrelMoveRows, move); }

// clang-format off
// The boxes of each move: box numbers of the sprite its own row shows at column moveFrame, moved by both of
// the cell's offsets. A move without a row here has no such boxes.
constexpr MoveBoxSource OstrelBoxes(int move) { return FromRow(move, OstrelMoveRow(move), kWithOffsets); }

// The moves whose frames give a body box and hurt boxes. In the others (1, 14, 15, 19, 24-29, 43 and every
// number from 46 on) the body box stays as the frame before left it and ostrel cannot be touched.
constexpr MoveBoxSource kOstrelMoveBodyAndHurtBoxes[] = {
  OstrelBoxes( 0), OstrelBoxes( 2), OstrelBoxes( 3), OstrelBoxes( 4), OstrelBoxes( 5), OstrelBoxes( 6),
  OstrelBoxes( 7), OstrelBoxes( 8), OstrelBoxes( 9), OstrelBoxes(10), OstrelBoxes(11), OstrelBoxes(12),
  OstrelBoxes(13), OstrelBoxes(16), OstrelBoxes(17), OstrelBoxes(18), OstrelBoxes(20), OstrelBoxes(21),
  OstrelBoxes(22), OstrelBoxes(23), OstrelBoxes(30), OstrelBoxes(31), OstrelBoxes(32), OstrelBoxes(33),
  OstrelBoxes(34), OstrelBoxes(35), OstrelBoxes(36), OstrelBoxes(37), OstrelBoxes(38), OstrelBoxes(39),
  OstrelBoxes(40), OstrelBoxes(41), OstrelBoxes(42), OstrelBoxes(44), OstrelBoxes(45),
};
// The moves whose frames give attack boxes; the others have none of their own (what they hit is done by the
// move script).
constexpr MoveBoxSource kOstrelMoveAttackBoxes[] = {
  OstrelBoxes( 0), OstrelBoxes( 2), OstrelBoxes( 3), OstrelBoxes( 4), OstrelBoxes( 5), OstrelBoxes( 6),
  OstrelBoxes( 7), OstrelBoxes( 8), OstrelBoxes( 9), OstrelBoxes(10), OstrelBoxes(11), OstrelBoxes(12),
  OstrelBoxes(13), OstrelBoxes(16), OstrelBoxes(17), OstrelBoxes(18), OstrelBoxes(45), OstrelBoxes(19),
  OstrelBoxes(23), OstrelBoxes(30), OstrelBoxes(31), OstrelBoxes(32), OstrelBoxes(33),
};
// clang-format on
static_assert(MovesAreUnique(std::span<const MoveBoxSource>(kOstrelMoveBodyAndHurtBoxes)));
static_assert(MovesAreUnique(std::span<const MoveBoxSource>(kOstrelMoveAttackBoxes)));

// ---------------------------------------------------------------------------------------------------------
// Basic-state rows (column animClock unless named). The body box and the hurt boxes show every state from
// these rows by the same rules.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// walkDirection  take-off  dash take-off  loop
constexpr JumpRows kOstrelJumpRows[] = {
  {  0,           8,        8,             11 },  // straight up
  {  1,           12,       16,            13 },  // forward
  { -1,           14,       14,            15 },  // back
};

// Ground hit reactions (column hitStun): the row standing and crouching.
// reaction  standing  crouching
constexpr HitReactionRows kOstrelReactionRows[] = {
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
// Standing in the thrown reaction (100) ostrel has no boxes at all; crouching in it, and for the other
// reactions (8, 9, 50), there is no row.

// The poses (win and intro) belong to the drawing.
constexpr BasicRows kOstrelBasicRows = {
    .jumps = kOstrelJumpRows,
    .reactions = kOstrelReactionRows,
};

// The body box and the hurt boxes end the rows by the same rules, those of the fighters that look one
// column ahead for a jump's take-off (kLookAheadBodyBoxRules).

// ---------------------------------------------------------------------------------------------------------
// Attack-definition rows. A row writes its values on the move frames firstFrame..lastFrame, a later row of
// a move over an earlier one; a field a row leaves empty keeps its reset value or the value of the frame
// before (the throws' guard and parry fields: a throw is never guarded). Every row writes clashable 0:
// ostrel's melee attacks never clash. Moves without a row (the dashes, the weapon specials, the supers)
// keep the values of the frame before and have no hit of their own.
// ---------------------------------------------------------------------------------------------------------
namespace ostrel_rows {
constexpr int kOn = kFramesOn;
constexpr int kBig = 1;
constexpr float kThrowBase = 350.0f;  // the catch shows throw picture 350 + the victim's id

// clang-format off
constexpr AttackRow kOstrelAttackRows[] = {
  {0, 0, kOn, {}, {.damageFactor = 0.5f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = kBig, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 0,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {0, 1, kOn, {}, {.cancelFrame = 9}},  // the basic state keeps cancel frame -1
  {2, 0, kOn, {}, {.damageFactor = 0.2f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 9, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 2,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}, {}, {}, true},
  {3, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 7, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 3,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}, {}, {}, true},
  {4, 0, kOn, {}, {.damageFactor = 0.6f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 7, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 4,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {5, 0, kOn, {}, {.damageFactor = 0.4f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 8, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 5,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {6, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 8, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 6,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {7, 0, kOn, {}, {.damageFactor = 1.0f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 12, .guardDamage = 5, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 7,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {8, 0, kOn, {}, {.damageFactor = 0.9f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 1, .reactionGiven = 3,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 14, .guardDamage = 5, .counterWindow = 16, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 8,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {9, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 19, .blockStunGiven = 28, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 2, .reactionGiven = 3,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = 20, .guardDamage = 5, .counterWindow = 20, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 9,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {10, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 24, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 10,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {11, 0, kOn, {}, {.damageFactor = 1.4f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 13, .guardDamage = 10, .counterWindow = 20, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 11,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {12, 0, kOn, {}, {.damageFactor = 1.6f, .hitStunGiven = 23, .blockStunGiven = 30, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 13, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 12,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {13, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 3,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 24, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 13,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {16, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 1, .reactionGiven = 2,
      .hitSound = 18, .guardSound = 24, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 18, .guardDamage = 5, .counterWindow = 20, .airHitSpeedGiven = 8, .launchSpeedGiven = 10, .afterHitMove = 16,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 1}},
  {17, 0, kOn, {}, {.damageFactor = 2.2f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0, .cancelFrame = 24, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 17,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  // The throws: never guarded nor parried, so they write no guard or parry fields.
  {18, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 27, .hitStopOnHit = 4, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 7,
      .hitSound = 1, .sparkKind = 0, .bigSparkGiven = 0, .cancelFrame = -1, .guardDamage = 0, .counterWindow = 0, .airHitSpeedGiven = 0, .launchSpeedGiven = 0, .afterHitMove = kOstrelThrowCatch,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0, .throwBase = kThrowBase}},
  {19, 0, kOn, {}, {.damageFactor = 3.0f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 18, .guardSound = 24, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 50, .guardDamage = 10, .counterWindow = 32, .airHitSpeedGiven = 8, .launchSpeedGiven = 16, .afterHitMove = kOstrelThrowCatch,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1}},
  {23, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 18, .guardSound = 24, .sparkKind = 0, .bigSparkGiven = kBig, .cancelFrame = 16, .guardDamage = 10, .counterWindow = 32, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 23,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1, .launcherGiven = 1}},
  {30, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = -1, .guardDamage = 3, .counterWindow = 24, .airHitSpeedGiven = 7, .launchSpeedGiven = 20, .afterHitMove = 30,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1}},
  {31, 0, kOn, {}, {.damageFactor = 1.2f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = -1, .guardDamage = 3, .counterWindow = 24, .airHitSpeedGiven = 7, .launchSpeedGiven = 20, .afterHitMove = 31,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1}},
  {32, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 5,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = -1, .guardDamage = 3, .counterWindow = 24, .airHitSpeedGiven = 7, .launchSpeedGiven = 25, .afterHitMove = 32,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1}},
  {33, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .bigSparkGiven = 0, .cancelFrame = -1, .guardDamage = 3, .counterWindow = 24, .airHitSpeedGiven = 7, .launchSpeedGiven = 20, .afterHitMove = 33,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1}},
  {45, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 27, .hitStopOnHit = 4, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 7,
      .hitSound = 1, .sparkKind = 0, .bigSparkGiven = 0, .cancelFrame = -1, .guardDamage = 0, .counterWindow = 0, .airHitSpeedGiven = 0, .launchSpeedGiven = 0, .afterHitMove = kOstrelThrowCatch,
      .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0, .throwSideSwap = 1, .throwBase = kThrowBase}},
};

// What control variant 1 writes over the rows above (its damage boost is a closing rule).
constexpr AttackRow kOstrelVariant1Changes[] = {
  { 19, 0, kOn, {}, {.launchSpeedGiven = 15}},
};
// clang-format on
}  // namespace ostrel_rows

using ostrel_rows::kOstrelAttackRows;
using ostrel_rows::kOstrelVariant1Changes;

// The dashes' own closing rules: the forward dash can be cancelled into a jump before this frame and never
// hits; the back dash falls faster.
constexpr int kOstrelDashJumpCancelBefore = 12;
constexpr float kOstrelDashBackGravity = -0.2f;

// ---------------------------------------------------------------------------------------------------------
// The move script's data.
// ---------------------------------------------------------------------------------------------------------
// Frame-2 cues by move 0-44: the voice slot on a coin of 0 and of 1 (-1 none), then the swing sound (0
// none). Moves past the tables (the back throw 45) are silent, like the forward throw 18.
// clang-format off
inline constexpr int kOstrelVoiceA[45] = {
     0, -1,  0,  0,  0,  0,  0,  4,  4,  4,  6,  6,  6,  4, -1, -1,  0,  6, -1, -1,  // 0-19
    -1, -1, -1,  8,  0,  0, -1, -1, -1, -1, 20, 20, 23, 20, -1, -1, 18, 18, 18, 18,  // 20-39
    26, 18, 26,  8, 26};                                                             // 40-44
inline constexpr int kOstrelVoiceB[45] = {
     1, -1,  1,  1,  1,  1,  1,  5,  5,  5,  7,  7,  7,  4, -1, -1,  1,  7, -1, -1,  // 0-19
    -1, -1, -1,  8,  1,  1, -1, -1, -1, -1, 20, 20, 23, 20, -1, -1, 19, 19, 19, 19,  // 20-39
    26, 18, 26,  8, 26};                                                             // 40-44
inline constexpr int kOstrelSwingSounds[45] = {
     9,  0,  9, 10, 10, 10,  9, 12, 12, 12, 13, 13, 13, 12,  0,  0, 13, 36,  0,  0,  // 0-19
     0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  // 20-39
     0,  0,  0,  0,  0};                                                             // 40-44
// clang-format on

// Moves the script names besides those above.
constexpr int kOstrelStandingLeap = 23;
constexpr int kOstrelRisingSpecial = 30;
constexpr int kOstrelHighRisingSpecial = 31;  // also the guard cancel's move
constexpr int kOstrelStepSpecial = 32;
constexpr int kOstrelAirSpecial = 33;          // goes on as 34 where its row ends
constexpr int kOstrelAirSpecialFall = 34;
constexpr int kOstrelWeaponSuper = 40;
constexpr int kOstrelTopSuper = 41;
constexpr int kOstrelHeldSpecial = 42;
constexpr int kOstrelRainSuper = 44;

// The forward dash's momentum at its cue frame and the back hop's steps.
constexpr int kOstrelDashCueFrame = 4;
constexpr int kOstrelDashMomentum = 14;
constexpr float kOstrelBackHopSpeed = 8.0f;
constexpr float kOstrelBackHopStep = 10.0f;
constexpr int kOstrelBackHopLastFrame = 18;

// Move 42 waits past this frame while a kind-22 object of its own is out.
constexpr int kOstrelHeldSpecialHoldFrom = 20;
constexpr int kOstrelHeldSpecialKind = 22;

// The weapons: the move (36-39 alone, 40 all four) calls a hanging weapon of a kind at frame 11, x from
// the body centre by facing, y from posY. Move 40's kind 12 hangs four pixels lower than move 36's.
constexpr int kOstrelWeaponFrame = 11;
constexpr int kOstrelMuzzlePool = 5;

struct OstrelWeapon {
  int move;
  int kind;
  int xRight;  // from the body centre
  int xLeft;
  int y;       // from posY
};
// clang-format off
// move  kind  x right  x left  y
constexpr OstrelWeapon kOstrelWeapons[] = {
  { 36,  12,   -168,     32,    160 },
  { 37,  11,   -238,     30,    240 },
  { 38,  13,   -180,     60,    320 },
  { 39,  14,   -203,     69,    400 },
  { 40,  12,   -168,     32,    164 },  // move 40's four, in the order they are called
  { 40,  11,   -238,     30,    240 },
  { 40,  13,   -180,     60,    320 },
  { 40,  14,   -203,     69,    400 },
};
// clang-format on

// The super flash of moves 40 and 44: freeze, flash 35 behind the body centre and 20 above its middle.
constexpr int kOstrelSuperFreeze = 32;
constexpr int kOstrelSuperFlashBack = 35;
constexpr int kOstrelSuperFlashRise = 20;
constexpr int kOstrelWeaponSuperFlashFrame = 10;
constexpr int kOstrelRainSuperFlashFrame = 8;

// The top super: its freeze at frame 3 (the battle runs the move on to frame 57 meanwhile), the large
// effect and the voice at 58, then a beam every third frame from 60 to 120.
constexpr int kOstrelTopSuperFreezeFrame = 3;
constexpr int kOstrelTopSuperFreeze = 54;
constexpr int kOstrelTopSuperCallFrame = 58;
constexpr int kOstrelTopSuperVoice = 25;
constexpr int kOstrelFirstBeamFrame = 60;
constexpr int kOstrelLastBeamFrame = 120;
constexpr int kOstrelBeamEvery = 3;
constexpr int kOstrelBeamKind = 21;
constexpr int kOstrelBeamY = 570;  // on the stage, whatever the fighter's height
constexpr int kOstrelBeamRight = -150;  // from the body centre: half the beam back, 30 forward
constexpr int kOstrelBeamLeft = -210;
// Below this frame the top super's layers are drawn tinted.
constexpr int kOstrelTopSuperTintBefore = 57;

// The rain super: three waves of falling objects from behind the fighter. The object of a wave stands at
// x = centre - 400 - d facing right and centre + 200 + d facing left (the mirror image of a 200-wide
// object about the body centre), at a fixed height on the stage.
constexpr int kOstrelRainCueFrame = 11;
struct OstrelRainDrop {
  int frame;  // the wave
  int kind;
  int y;
  int d;
};
// clang-format off
// frame  kind  y     d
constexpr OstrelRainDrop kOstrelRain[] = {
  { 41,   26,   200,  100 }, { 41,  25,  200, -100 }, { 41,  24,  400, -200 },
  { 61,   26,     0,  200 }, { 61,  27,    0,    0 }, { 61,  28,    0,  400 },
  { 61,   29,   200,  100 }, { 61,  28,  200, -100 }, { 61,  27,  400, -200 },
  { 81,   29,  -200,  650 }, { 81,  28, -200,  450 }, { 81,  27, -200,  250 }, { 81,  26, -200,   50 },
  { 81,   25,     0,  200 }, { 81,  24,    0,    0 }, { 81,  28,    0,  400 },
  { 81,   26,   200,  100 }, { 81,  24,  200, -100 }, { 81,  25,  400, -200 },
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// The drawing's data.
// ---------------------------------------------------------------------------------------------------------
// The drawing's hit reactions: the crouch and counter hits' 8 and 9 show the heaviest reaction's rows;
// the thrown reactions and 50 show nothing (the throw overlay shows the fighter).
constexpr auto kOstrelDrawReactionRows = WithRaisedHeavyReactions(kOstrelReactionRows);

// The basic states as drawn: the box rows, with the win pose, the intro and the drawing's reactions.
constexpr BasicRows kOstrelDrawRows = [] {
  BasicRows rows = kOstrelBasicRows;
  rows.koPose = 20;
  rows.intro = 23;
  rows.reactions = kOstrelDrawReactionRows;
  return rows;
}();

// The moves drawn from their own rows (the x offset mirrored facing left, as the basic states'); 1, 14, 15,
// 24-29 and every number from 46 on are never started by ostrel and draw nothing.
constexpr int kOstrelDrawnMoves[] = {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 16, 17, 18, 19, 20, 21,
                                     22, 23, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45};
constexpr auto kOstrelMoveDrawRows = [] {
  std::array<MoveDrawRow, std::size(kOstrelDrawnMoves)> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i] = {kOstrelDrawnMoves[i], OstrelMoveRow(kOstrelDrawnMoves[i]), OffsetFacing::kMirrored};
  }
  return rows;
}();

// The moves that lay additive effect layers over their sprite, from their own rows at the table's
// strengths; the top super's are tinted red before it fires.
constexpr LayerTint kOstrelTopSuperTint = {255, 200, 200, kOstrelTopSuperTintBefore};
constexpr int kOstrelLayeredMoves[] = {7, 8, 9, 10, 11, 12, 13, 17, 19, 23, 30, 31, 32, 33, 34, 35, 41};
constexpr auto kOstrelEffectLayers = [] {
  std::array<MoveEffectLayers, std::size(kOstrelLayeredMoves)> layers{};
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const int move = kOstrelLayeredMoves[i];
    layers[i] = {move, OstrelMoveRow(move), kStrengthFromTable,
                 move == kOstrelTopSuper ? &kOstrelTopSuperTint : nullptr};
  }
  return layers;
}();

// ---------------------------------------------------------------------------------------------------------
// The computer control's data.
// ---------------------------------------------------------------------------------------------------------
// Far when the body centres are more than a third of the opponent's width apart; the two supers come into
// the rolls above a bar of gauge (exactly one bar is not enough).
constexpr int kOstrelCpuFarDivisor = 3;
constexpr float kOstrelCpuSuperGauge = 100.0f;

// clang-format off
// chance  plan: rolled in order, the last success wins
constexpr PlanRoll kOstrelFarRolls[] = {{10, 0}, {10, 1}, {30, 2}, {10, 9}, {10, 10}, {10, 11}, {10, 12}};
constexpr PlanRoll kOstrelSuperRolls[] = {{8, 14}, {8, 15}};
constexpr PlanRoll kOstrelSuperRollsEasy[] = {{2, 14}, {2, 15}};
constexpr PlanRoll kOstrelNearRolls[] = {{10, 4}, {10, 6}, {10, 11}, {10, 12}};
constexpr PlanRoll kOstrelNearRollsEasy[] = {{3, 4}, {3, 6}, {3, 11}, {3, 12}};
constexpr PlanRoll kOstrelAntiAirRolls[] = {{99, 8}};
constexpr PlanRoll kOstrelAntiAirRollsEasy[] = {{10, 8}};

// The plans in the order they run: walk, stand, the dash's taps, the string of four buttons (each handing
// on once its attack is spent), the rising special, the four weapons and the two supers; the commands'
// steps stand still while the fight is frozen.
// plan  length  holds in a freeze
constexpr CpuPlanRow kOstrelPlans[] = {
  {  0,  10,     false },
  {  1,  10,     false },
  {  2,  10,     false },
  {  4,  20,     false },
  {  5,  20,     false },
  {  6,  20,     false },
  {  7,  30,     false },
  {  8,  30,     true },
  {  9,  30,     true },
  { 10,  30,     true },
  { 11,  30,     true },
  { 12,  30,     true },
  { 14,  30,     true },
  { 15,  30,     true },
};
// clang-format on
