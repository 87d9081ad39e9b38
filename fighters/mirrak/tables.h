// Mirrak's constant data: stick commands, start tables, button map, the animation row of every move (which
// also times the move and gives its boxes), the offsets each move's boxes follow, the basic-state rows and
// the attack-definition rows. Each table is in the order the moves are listed in the game's design notes,
// one row per line.
#pragma once

#include <span>

#include "combat/combat.h"
#include "common/data_tables.h"
#include "common/move_queue.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/cpu_plans.h"
#include "fighters/common/end_move.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"
#include "fighters/common/sprite_draw.h"

// ---------------------------------------------------------------------------------------------------------
// Move numbers the handlers, the end of move and the boxes name.
// ---------------------------------------------------------------------------------------------------------
constexpr int kMirrakForwardDash = 20;
constexpr int kMirrakBackDash = 21;
constexpr int kMirrakAirDash = 22;
constexpr int kMirrakForwardThrow = 18;
constexpr int kMirrakBackThrow = 42;
constexpr int kMirrakGuardCancelMove = 14;  // queued 14 starts 14
constexpr int kMirrakButton3Near = 10;      // standing button 3 close in (variant 0) / not forward (1)
constexpr int kMirrakButton3Far = 17;
constexpr int kMirrakRunOutMove = 26;  // when its row runs out it goes on as move 15
constexpr int kMirrakRunOutContinuation = 15;
constexpr int kMirrakDashJumpCancelFrames = 12;  // the forward dash may turn into a jump before this frame

// ---------------------------------------------------------------------------------------------------------
// Stick commands, in the order they are tested (digits on the numpad, 6 forward when facing right).
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// command  steps  facing right   facing left    counts from
constexpr MotionCommand kMirrakCommands[] = {
  { 3,      4,     {5, 6, 5, 6},  {5, 4, 5, 4} },       // dash forward: 20 on the ground, 22 once per jump
  { 4,      4,     {5, 4, 5, 4},  {5, 6, 5, 6} },       // dash back: 21 on the ground
  { 2,      2,     {2, 6},        {2, 4} },             // down, forward
  { 10,     2,     {2, 4},        {2, 6} },             // down, back
  { 5,      3,     {4, 2, 6},     {6, 2, 4} },          // back, down, forward
  { 1,      4,     {6, 2, 3, 6},  {4, 2, 1, 4},  3 },   // forward, down, down-forward (forward)
  { 7,      4,     {2, 6, 2, 6},  {2, 4, 2, 4} },       // down, forward, down, forward
  { 8,      4,     {2, 4, 2, 6},  {2, 6, 2, 4} },       // down, back, down, forward
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Start tables: cost in bars, cancel rank, gauge gained on start, on contact, given to the victim on a hit
// and on a guard. Moves without a row are never requested; the gains are the same in both variants.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kMirrakStartsVariant0[] = {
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
  { 13,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 14,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 16,  0.0f,  4.5f,  4,           4,         5,          2 },
  { 17,  0.0f,  4.5f,  3,           3,         4,          2 },
  { 18,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 20,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 21,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 22,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 23,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 24,  0.0f,  5.0f,  4,           4,         4,          2 },
  { 25,  0.0f,  3.0f,  4,           4,         4,          2 },
  { 30,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 33,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 34,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 35,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 36,  0.0f,  5.0f,  5,           4,         5,          3 },
  { 37,  1.0f,  5.0f,  0,           0,         8,          5 },
  { 39,  1.0f,  5.0f,  0,           0,         0,          0 },
  { 40,  3.0f,  5.0f,  0,           0,         3,          2 },
  { 42,  0.0f,  0.5f,  0,           0,         0,          0 },
};

// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kMirrakStartsVariant1[] = {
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
  { 13,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 14,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 16,  0.0f,  4.5f,  4,           4,         5,          2 },
  { 17,  0.0f,  4.7f,  3,           3,         4,          2 },
  { 18,  0.0f,  6.0f,  0,           0,         0,          0 },
  { 20,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 21,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 22,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 23,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 24,  0.0f,  4.6f,  4,           4,         4,          2 },
  { 25,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 30,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 33,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 34,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 35,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 36,  0.0f,  5.0f,  5,           4,         5,          3 },
  { 37,  1.5f,  6.0f,  0,           0,         8,          5 },
  { 39,  1.5f,  6.0f,  0,           0,         0,          0 },
  { 40,  1.5f,  6.0f,  0,           0,         3,          2 },
  { 42,  0.0f,  0.5f,  0,           0,         0,          0 },
};
// clang-format on
static_assert(MovesAreUnique(std::span<const MoveStart>(kMirrakStartsVariant0)));
static_assert(MovesAreUnique(std::span<const MoveStart>(kMirrakStartsVariant1)));

// ---------------------------------------------------------------------------------------------------------
// The plain request of each button by state; the handlers' replacements (throws, the stick forward,
// commands) are logic in requests.cpp. Standing button 3 chooses between kMirrakButton3Near and
// kMirrakButton3Far.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// button  standing            crouching  in the air
constexpr PlainRequest kMirrakPlainRequests[kAttackButtonCount] = {
  { 0,     0,                  2,         6 },
  { 1,     4,                  3,         5 },
  { 2,     7,                  8,         9 },
  { 3,     kMirrakButton3Near, 11,        12 },
  { 4,     23,                 16,        kNoRequest },  // nothing in the air, the latch is set all the same
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// The animation row of every move. One row shows the move, times it (the move ends at the first column
// whose sprite is negative) and gives its boxes. Moves 1, 15 and 26-29 never run for mirrak; 15 is where
// 26 would go on. Move numbers 43-99 are timed by the standing row; later numbers have no row.
// ---------------------------------------------------------------------------------------------------------
constexpr int kMirrakListedMoves = 43;  // moves 0-42 have rows of their own
constexpr int kMirrakMoveSlots = 100;
constexpr int kMirrakUnlistedMoveRow = 0;
// clang-format off
constexpr int kMirrakMoveAnimation[kMirrakListedMoves] = {
  100,    0,  102,  107,  105,  109,  104,  110,  112,  114,   // 0-9
  115,  117,  119,  150,  151,  151,  124,  116,  125,  126,   // 10-19: 14 and 15 share 151
  120,  121,  122,  123,  106,  101,  160,  100,  100,  100,   // 20-29
  152,  153,  154,  155,  156,  157,  158,  159,  161,  162,   // 30-39
  163,  164,  125,                                             // 40-42: 42 shares the throw's row
};
// clang-format on

// The animation row of a move; kNoMoveRow past the move numbers the fighter has.
constexpr int MirrakMoveRow(int move) {
  return MoveRowOf(kMirrakMoveAnimation, move, kMirrakMoveSlots, kMirrakUnlistedMoveRow);
}
static_assert(EveryMoveHasARow(kMirrakMoveAnimation));

// ---------------------------------------------------------------------------------------------------------
// The boxes of each move: box numbers of the sprite its row shows at column moveFrame, moved by the cell's
// offsets the table names. A move without a row here has no such boxes: no attack boxes (it hits through
// attack objects, or not at all), no hurt boxes (it cannot be touched) or the body box it had before.
// ---------------------------------------------------------------------------------------------------------
// A box rule on the move's own animation row.
constexpr MoveBoxSource MirrakBoxes(int move, BoxOffsets offsets) {
  return FromRow(move, MirrakMoveRow(move), offsets);
}

namespace mirrak_boxes {
constexpr BoxOffsets kNone = BoxOffsets::kNone;
constexpr BoxOffsets kX = BoxOffsets::kX;
constexpr BoxOffsets kXY = BoxOffsets::kXY;
constexpr BoxOffsets kYLeft = BoxOffsets::kYFacingLeft;
constexpr BoxOffsets kXYLeft = BoxOffsets::kXAndYFacingLeft;

// clang-format off
// move  offsets
constexpr MoveBoxSource kMirrakMoveAttackBoxes[] = {
  MirrakBoxes( 0, kNone), MirrakBoxes( 2, kNone), MirrakBoxes( 3, kNone), MirrakBoxes( 4, kNone),
  MirrakBoxes( 5, kXY),   MirrakBoxes( 6, kXY),   MirrakBoxes( 7, kNone), MirrakBoxes( 8, kXY),
  MirrakBoxes( 9, kXY),   MirrakBoxes(10, kNone), MirrakBoxes(11, kNone), MirrakBoxes(12, kXY),
  MirrakBoxes(13, kXY),   MirrakBoxes(14, kXY),   MirrakBoxes(16, kX),    MirrakBoxes(17, kX),
  MirrakBoxes(18, kXY),   MirrakBoxes(23, kX),    MirrakBoxes(24, kX),    MirrakBoxes(25, kX),
  MirrakBoxes(30, kXY),   MirrakBoxes(33, kXY),   MirrakBoxes(36, kXY),   MirrakBoxes(37, kXY),
  MirrakBoxes(41, kXY),   MirrakBoxes(42, kXY),
};

constexpr MoveBoxSource kMirrakMoveBodyBoxes[] = {
  MirrakBoxes( 0, kNone), MirrakBoxes( 2, kNone), MirrakBoxes( 3, kNone), MirrakBoxes( 4, kNone),
  MirrakBoxes( 5, kXY),   MirrakBoxes( 6, kXY),   MirrakBoxes( 7, kNone), MirrakBoxes( 8, kXY),
  MirrakBoxes( 9, kXY),   MirrakBoxes(10, kNone), MirrakBoxes(11, kYLeft), MirrakBoxes(12, kXY),
  MirrakBoxes(13, kXY),   MirrakBoxes(14, kXY),   MirrakBoxes(16, kX),    MirrakBoxes(17, kX),
  MirrakBoxes(18, kXY),   MirrakBoxes(20, kXY),   MirrakBoxes(21, kXY),   MirrakBoxes(23, kX),
  MirrakBoxes(24, kX),    MirrakBoxes(25, kX),    MirrakBoxes(30, kXY),   MirrakBoxes(31, kXY),
  MirrakBoxes(32, kXY),   MirrakBoxes(33, kXY),   MirrakBoxes(34, kXY),   MirrakBoxes(35, kXY),
  MirrakBoxes(36, kXY),   MirrakBoxes(37, kXY),   MirrakBoxes(38, kXY),   MirrakBoxes(39, kXY),
  MirrakBoxes(40, kXY),   MirrakBoxes(41, kXY),   MirrakBoxes(42, kXY),
};

// Some moves shift their sprite up or down only while it is drawn mirrored; their hurt boxes follow.
constexpr MoveBoxSource kMirrakMoveHurtBoxes[] = {
  MirrakBoxes( 0, kNone), MirrakBoxes( 2, kNone), MirrakBoxes( 3, kNone), MirrakBoxes( 4, kNone),
  MirrakBoxes( 5, kXY),   MirrakBoxes( 6, kXY),   MirrakBoxes( 7, kNone), MirrakBoxes( 8, kXY),
  MirrakBoxes( 9, kXY),   MirrakBoxes(10, kNone), MirrakBoxes(11, kYLeft), MirrakBoxes(12, kXY),
  MirrakBoxes(13, kXY),   MirrakBoxes(14, kXY),   MirrakBoxes(16, kXYLeft), MirrakBoxes(17, kXYLeft),
  MirrakBoxes(18, kXY),   MirrakBoxes(20, kXY),   MirrakBoxes(21, kXY),   MirrakBoxes(22, kXYLeft),
  MirrakBoxes(23, kXYLeft), MirrakBoxes(24, kXYLeft), MirrakBoxes(25, kXYLeft), MirrakBoxes(30, kXY),
  MirrakBoxes(31, kXY),   MirrakBoxes(32, kXY),   MirrakBoxes(33, kXY),   MirrakBoxes(34, kXY),
  MirrakBoxes(35, kXY),   MirrakBoxes(36, kXY),   MirrakBoxes(37, kXY),   MirrakBoxes(38, kXY),
  MirrakBoxes(39, kXY),   MirrakBoxes(40, kXY),   MirrakBoxes(41, kXY),   MirrakBoxes(42, kXY),
};
// clang-format on
}  // namespace mirrak_boxes

using mirrak_boxes::kMirrakMoveAttackBoxes;
using mirrak_boxes::kMirrakMoveBodyBoxes;
using mirrak_boxes::kMirrakMoveHurtBoxes;

static_assert(BoxSourcesInRange(kMirrakMoveAttackBoxes) &&
              MovesAreUnique(std::span<const MoveBoxSource>(kMirrakMoveAttackBoxes)));
static_assert(BoxSourcesInRange(kMirrakMoveBodyBoxes) &&
              MovesAreUnique(std::span<const MoveBoxSource>(kMirrakMoveBodyBoxes)));
static_assert(BoxSourcesInRange(kMirrakMoveHurtBoxes) &&
              MovesAreUnique(std::span<const MoveBoxSource>(kMirrakMoveHurtBoxes)));

// Move 11's push box facing left is not mirrored: it is measured from the width of the picture it shows.
constexpr int kMirrakWidthPlacedMove = 11;

// ---------------------------------------------------------------------------------------------------------
// Basic states: the rows of the body box and the hurt boxes (column animClock unless named).
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// walkDirection  take-off  dash take-off  loop
constexpr JumpRows kMirrakJumpRows[] = {
  {  0,           8,        8,             11 },  // straight up
  {  1,           12,       16,            13 },  // forward
  { -1,           14,       14,            15 },  // back
};

// Ground hit reactions (column hitStun): the row standing and crouching, or none.
// reaction  standing  crouching
constexpr HitReactionRows kMirrakReactionRows[] = {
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

// The tumble in the air shows one of four sprites by vertical speed (83-86), taken straight from the box
// table.
constexpr int kMirrakTumbleSprite = 83;
// Standing, the thrown reaction has no push box, so the fighters pass through each other.
constexpr int kMirrakThrownReaction = 100;

constexpr BasicRows kMirrakBasicRows = {
    .tumble = -1,  // the tumble shows sprites of its own
    .tumbleSprite = kMirrakTumbleSprite,
    .jumps = kMirrakJumpRows,
    .reactions = kMirrakReactionRows,
};

// ---------------------------------------------------------------------------------------------------------
// Attack-definition rows. A row writes its values on the move frames firstFrame..lastFrame, a later row of
// a move over an earlier one; a field a row leaves empty keeps its reset value or the value of the frame
// before. Each variant writes its own changes over the rows. Every attacking row writes clashable 0:
// mirrak's attacks never clash.
// ---------------------------------------------------------------------------------------------------------
namespace mirrak_rows {
constexpr int kOn = kFramesOn;
constexpr int kBig = 1;

// clang-format off
constexpr AttackRow kMirrakAttackRows[] = {
  {0, 0, kOn, {}, {.damageFactor = 0.5f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 0,
      .clashable = 0}},
  {0, 1, kOn, {}, {.cancelFrame = 9}},  // the basic state keeps cancel frame -1
  {2, 0, kOn, {}, {.damageFactor = 0.2f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 9, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 2,
      .clashable = 0}, {}, {}, true},
  {3, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 9, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 3,
      .clashable = 0}, {}, {}, true},
  {4, 0, kOn, {}, {.damageFactor = 0.6f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 7, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 4,
      .clashable = 0, .jumpCancelable = 1}},
  {5, 0, kOn, {}, {.damageFactor = 0.4f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 8, .guardDamage = 1, .airHitSpeedGiven = 8, .afterHitMove = 5,
      .clashable = 0, .jumpCancelable = 1}},
  {6, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 8, .guardDamage = 1, .airHitSpeedGiven = 8, .afterHitMove = 6,
      .clashable = 0, .jumpCancelable = 1}},
  {7, 0, kOn, {}, {.damageFactor = 1.7f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .cancelFrame = 12, .guardDamage = 5, .counterWindow = 23, .airHitSpeedGiven = 8, .afterHitMove = 7,
      .clashable = 0, .jumpCancelable = 1}},
  {8, 0, kOn, {}, {.damageFactor = 1.4f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 1, .reactionGiven = 3,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .cancelFrame = 10, .guardDamage = 5, .counterWindow = 16, .airHitSpeedGiven = 8, .afterHitMove = 8,
      .clashable = 0}},
  {9, 0, kOn, {}, {.damageFactor = 1.2f, .hitStunGiven = 19, .blockStunGiven = 28, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 2, .reactionGiven = 3,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .cancelFrame = 20, .guardDamage = 5, .counterWindow = 20, .airHitSpeedGiven = 8, .afterHitMove = 9,
      .clashable = 0, .jumpCancelable = 1}},
  {10, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 23, .blockStunGiven = 30, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 16, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .afterHitMove = 10,
      .clashable = 0}},
  {11, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 13, .guardDamage = 10, .counterWindow = 20, .airHitSpeedGiven = 9, .afterHitMove = 11,
      .clashable = 0}},
  {12, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 8, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 13, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .afterHitMove = 12,
      .clashable = 0, .jumpCancelable = 1}},
  {13, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .guardDamage = 3, .counterWindow = 24, .airHitSpeedGiven = 7, .launchSpeedGiven = 20, .afterHitMove = 13,
      .clashable = 0, .noTechGiven = 1}},
  {14, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .guardDamage = 3, .counterWindow = 24, .airHitSpeedGiven = 7, .launchSpeedGiven = 20, .afterHitMove = 14,
      .clashable = 0, .noTechGiven = 1}},
  {16, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 15, .guardClass = 1, .reactionGiven = 2,
      .hitSound = 18, .guardSound = 22, .bigSparkGiven = kBig, .cancelFrame = 18, .guardDamage = 5, .counterWindow = 20, .airHitSpeedGiven = 8, .launchSpeedGiven = 15, .afterHitMove = 16,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 1}},
  {17, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 24, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .afterHitMove = 17,
      .clashable = 0}},
  // The throws leave the guard and parry fields as they were: a throw is never guarded or parried.
  {18, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 50, .hitStopOnHit = 16, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 100,
      .hitSound = 1, .afterHitMove = 19,
      .clashable = 0, .throwBase = 200.0f}},
  {20, 0, kOn, {}, {.attackArmed = 0}},  // the dash never hits
  {20, 0, kMirrakDashJumpCancelFrames - 1, {}, {.jumpCancelable = 1}},
  {21, 0, kOn, {}, {.gravityReduction = -0.2f}},
  {23, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 16, .guardDamage = 10, .counterWindow = 32, .airHitSpeedGiven = 8, .afterHitMove = 23,
      .clashable = 0, .jumpCancelable = 1, .noTechGiven = 1, .launcherGiven = 1}},
  {24, 0, kOn, {}, {.damageFactor = 2.0f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 3,
      .hitSound = 18, .guardSound = 22, .bigSparkGiven = kBig, .cancelFrame = 12, .guardDamage = 7, .counterWindow = 22, .airHitSpeedGiven = 5, .afterHitMove = 24,
      .clashable = 0, .noTechGiven = 1, .wallBounceSpeedGiven = 20}},
  {25, 0, kOn, {}, {.damageFactor = 0.9f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 3,
      .hitSound = 18, .guardSound = 22, .bigSparkGiven = kBig, .cancelFrame = 12, .guardDamage = 7, .counterWindow = 14, .airHitSpeedGiven = 8, .afterHitMove = 25,
      .clashable = 0, .noTechGiven = 1}},
  {30, 0, kOn, {}, {.damageFactor = 2.5f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .guardDamage = 3, .counterWindow = 24, .airHitSpeedGiven = 7, .launchSpeedGiven = 20, .afterHitMove = 30,
      .clashable = 0}},
  {33, 0, kOn, {}, {.damageFactor = 2.0f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .guardDamage = 3, .counterWindow = 24, .airHitSpeedGiven = 7, .launchSpeedGiven = 20, .afterHitMove = 33,
      .clashable = 0, .noTechGiven = 1}},
  {36, 0, kOn, {}, {.damageFactor = 3.0f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 15, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .guardDamage = 3, .counterWindow = 24, .airHitSpeedGiven = 7, .launchSpeedGiven = 24, .afterHitMove = 36,
      .clashable = 0, .noTechGiven = 1}},
  // The first 68 frames pull the victim in; from frame 69 the finisher launches it.
  {37, 0, kOn, {}, {.damageFactor = 1.3f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 2, .hitStopOnGuard = 1, .hitStopOnParry = 22, .knockbackGiven = -10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .cancelFrame = 99, .guardDamage = 3, .counterWindow = 24, .airHitSpeedGiven = 9, .afterHitMove = 37,
      .clashable = 0, .noTechGiven = 1, .afterImageTimer = 1}},
  {37, 69, kOn, {}, {.damageFactor = 2.8f, .hitStopOnHit = 12, .hitStopOnGuard = 5, .knockbackGiven = 20, .launchSpeedGiven = 16}},
  // The first 28 frames hit hard; the later ones only keep the victim in the air.
  {41, 0, kOn, {}, {.damageFactor = 1.0f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 0, .hitStopOnGuard = 0, .hitStopOnParry = 22, .knockbackGiven = 2, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .cancelFrame = 99, .guardDamage = 3, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 16, .afterHitMove = 41,
      .clashable = 0, .noTechGiven = 1, .afterImageTimer = 1}},
  {41, 0, 28, {}, {.damageFactor = 2.0f, .hitStopOnHit = 12, .knockbackGiven = 10, .airHitSpeedGiven = 16}},
  {42, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 50, .hitStopOnHit = 16, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 100,
      .hitSound = 1, .afterHitMove = 19,
      .clashable = 0, .throwSideSwap = 1, .throwBase = 200.0f}},
};

// What control variant 0 writes over the rows: the jumping heavy attacks hold a landing recovery.
constexpr AttackRow kMirrakVariant0Changes[] = {
  {  9, 0, kOn, {}, {.landingTimer = 8}},
  { 12, 0, kOn, {}, {.landingTimer = 8}},
};

// What control variant 1 writes over the rows.
constexpr AttackRow kMirrakVariant1Changes[] = {
  { 10, 0, kOn, {}, {.blockStunGiven = 20}},
  { 12, 0, kOn, {}, {.blockStunGiven = 30}},
  { 17, 0, kOn, {}, {.sparkKind = 1}},
};
// clang-format on
}  // namespace mirrak_rows

using mirrak_rows::kMirrakAttackRows;
using mirrak_rows::kMirrakVariant0Changes;
using mirrak_rows::kMirrakVariant1Changes;

// ---------------------------------------------------------------------------------------------------------
// Move script: the swing sound (0 none) and the voice slot of each coin (-1 none) at move frame 2. The
// voices end at move 42, the sounds at 43.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
inline constexpr int kMirrakMoveSound[44] = {
     9,  0,  9, 10, 10, 10,  9, 12, 12, 12, 13, 13, 13, 39, 39,  0, 10, 13, 32,  0,  // 0-19
     0,  0,  0,  0, 10,  9,  0,  0,  0,  0, 39,  0,  0,  0, 44,  0,  0,  0,  0,  0,  // 20-39
     0,  0,  0,  0};                                                                 // 40-43
inline constexpr int kMirrakMoveVoiceA[43] = {
     0, -1,  0,  0,  0,  0,  0,  4,  4,  4,  6,  6,  6, 18, 18, -1,  0,  6, -1, -1,  // 0-19
    -1, -1, -1,  8,  0,  0, -1, -1, -1, -1, 18, -1, -1, 19, 26, 20, 19, 25, -1, 24,  // 20-39
    27, 28,  0};                                                                     // 40-42
inline constexpr int kMirrakMoveVoiceB[43] = {
     1, -1,  1,  1,  1,  1,  1,  5,  5,  5,  7,  7,  7, 18, 18, -1,  1,  7, -1, -1,  // 0-19
    -1, -1, -1,  8,  1,  1, -1, -1, -1, -1, 18, -1, -1, 19, 26, 20, 19, 25, -1, 24,  // 20-39
    27, 28,  0};                                                                     // 40-42
// clang-format on

// Moves the script names.
constexpr int kMirrakThrowFollowUp = 19;  // the throws 18 and 42 go on as 19 after a catch
constexpr int kMirrakHopAttack = 24;
constexpr int kMirrakTopSuper = 40;
constexpr int kMirrakTopSuperSecondHalf = 41;
constexpr int kMirrakRushSuper = 39;
constexpr int kMirrakTurningSuper = 37;
constexpr int kMirrakAirHang = 35;
constexpr int kMirrakAirHangFollowUp = 38;
constexpr int kMirrakShortWave = 34;
constexpr int kMirrakLeap = 33;
constexpr int kMirrakRunningLeap = 36;
constexpr int kMirrakAirRise = 30;
constexpr int kMirrakAirRiseFollowUp = 31;
constexpr int kMirrakRisingAttack = 13;
constexpr int kMirrakTwoHitKick = 17;

// The sprites of move 37's row that carry the fighter forward on the frame they show: far, then near.
constexpr int kMirrakTurningFarSprites[] = {293, 294};
constexpr int kMirrakTurningNearSprites[] = {297, 298, 299};
constexpr float kMirrakTurningFarStep = 80.0f;
constexpr float kMirrakTurningNearStep = 40.0f;
constexpr int kMirrakTurningFrames[] = {23, 38, 53, 68};  // move 37 turns about, re-armed

// ---------------------------------------------------------------------------------------------------------
// Drawing: the basic-state rows with the poses only the drawing shows, the row of every drawn move with
// what its x offset does facing left, and the moves that lay effect layers over their sprite.
// ---------------------------------------------------------------------------------------------------------
constexpr BasicRows kMirrakDrawRows = [] {
  BasicRows rows = kMirrakBasicRows;
  rows.koPose = 23;
  rows.intro = 20;
  return rows;
}();

namespace mirrak_draw {
constexpr OffsetFacing kFixed = OffsetFacing::kKept;
constexpr OffsetFacing kMirrored = OffsetFacing::kMirrored;
// clang-format off
// move  row  x offset facing left
constexpr MoveDrawRow kMirrakMoveDrawRows[] = {
  {  0, 100, kFixed },    {  2, 102, kFixed },    {  3, 107, kFixed },    {  4, 105, kFixed },
  {  5, 109, kFixed },    {  6, 104, kFixed },    {  7, 110, kFixed },    {  8, 112, kMirrored },
  {  9, 114, kFixed },    { 10, 115, kFixed },    { 11, 117, kFixed },    { 12, 119, kFixed },
  { 13, 150, kMirrored }, { 14, 151, kMirrored }, { 16, 124, kFixed },    { 17, 116, kFixed },
  { 18, 125, kMirrored }, { 19, 126, kMirrored }, { 20, 120, kMirrored }, { 21, 121, kMirrored },
  { 22, 122, kMirrored },  // the air dash: drawn from the row that times it and gives its hurt boxes
  { 23, 123, kFixed },    { 24, 106, kFixed },    { 25, 101, kFixed },    { 30, 152, kMirrored },
  { 31, 153, kMirrored }, { 32, 154, kMirrored }, { 33, 155, kMirrored }, { 34, 156, kMirrored },
  { 35, 157, kMirrored }, { 36, 158, kMirrored }, { 37, 159, kMirrored }, { 38, 161, kMirrored },
  { 39, 162, kMirrored }, { 40, 163, kMirrored }, { 41, 164, kMirrored }, { 42, 125, kMirrored },
};

// move  row  strength
constexpr MoveEffectLayers kMirrakEffectLayers[] = {
  {  7, 110, kStrengthFromTable }, {  8, 112, kStrengthFromTable }, {  9, 114, kStrengthFromTable },
  { 10, 115, kStrengthFromTable }, { 11, 117, kStrengthFromTable }, { 12, 119, kStrengthFromTable },
  { 13, 150, kStrengthFromTable }, { 14, 151, kStrengthFromTable }, { 17, 116, kStrengthFromTable },
  { 19, 126, kStrengthFromTable }, { 23, 123, kStrengthFromTable }, { 30, 152, kStrengthFromTable },
  { 33, 155, kStrengthFromTable }, { 35, 157, kStrengthFromTable }, { 36, 158, kStrengthFromTable },
  { 37, 159, kStrengthFromTable }, { 39, 162, kStrengthFromTable },
  { 40, 163, StrengthPerColumn(3) },  // brightening as the super runs, whatever the table stores
  { 41, 164, kStrengthFromTable },
};
// clang-format on
}  // namespace mirrak_draw

using mirrak_draw::kMirrakEffectLayers;
using mirrak_draw::kMirrakMoveDrawRows;

static_assert([] {
  for (const MoveDrawRow& r : kMirrakMoveDrawRows) {
    if (r.move != kMirrakAirDash && r.row != MirrakMoveRow(r.move)) return false;
  }
  for (const MoveEffectLayers& e : kMirrakEffectLayers) {
    if (e.row != MirrakMoveRow(e.move)) return false;
  }
  return true;
}(), "a move is drawn from the row that times it");

// ---------------------------------------------------------------------------------------------------------
// Computer control: the plans' rows in the order they run in every call (a switch to a plan whose row
// comes later runs it in the same call) with the step at which each ends; the motion plans stand still on
// their step while a freeze runs, and the two that end in the air count on until the fighter lands.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// plan  length  holdsInFreeze  endsOnGround
inline constexpr CpuPlanRow kMirrakPlans[] = {
  {  0,   10,    false },         // walk forward
  {  1,   10,    false },         // stand
  {  2,   10,    false },         // forward, neutral, forward: the dash
  {  4,   20,    false },         // button 0, on into 5
  {  5,   20,    false },         // button 1, on into 6
  {  6,   20,    false },         // button 2, on into 7
  {  7,   30,    false },         // button 3, on into 8 or the turning super
  {  8,   30,    true  },         // forward, down, down-forward with button 2
  {  9,   30,    false },         // crouching button 4, on into 10
  { 10,   30,    false, true },   // down, down-back, back with button 2, on into 17
  { 11,   10,    false },         // jump forward
  { 12,   30,    true,  true },   // down, down-forward, forward with button 3 in the air
  { 13,   30,    true  },         // forward, down, down-forward with button 3
  { 14,   30,    false },         // down, forward, down, forward with button 0: the rush super
  { 15,   30,    false },         // the same with button 2: the turning super
  { 16,   50,    false },         // standing button 4, on into 17 against a jump
  { 17,   30,    true  },         // jump forward, then the button string from 4
  { 18,   20,    false },         // button 1, on into 19
  { 19,   20,    false },         // crouching button 2, on into 20
  { 20,   30,    false },         // crouching button 3, on into 21
  { 21,   30,    false },         // back, down, forward with button 0
};
// clang-format on
constexpr float kMirrakCpuSuperGauge = 100.0f;  // the supers' plans need more than this
