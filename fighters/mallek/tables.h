// Mallek's constant data (the pair's main figure, character id 5): stick commands, the start values of
// every move, the button map, the animation row of every move (which times and shows it), the boxes each
// move's row gives, the basic-state rows and the attack-definition rows. Each table is in the order the
// moves are listed in the game's design notes, one row per line.
#pragma once

#include <iterator>
#include <span>

#include "combat/combat.h"
#include "common/data_tables.h"
#include "common/move_queue.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/end_move.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"
#include "fighters/common/sprite_draw.h"

// ---------------------------------------------------------------------------------------------------------
// Move numbers the handlers and the boxes name.
// ---------------------------------------------------------------------------------------------------------
constexpr int kMallekForwardDash = 20;  // command 3 on the ground
constexpr int kMallekBackDash = 21;     // command 4 on the ground
constexpr int kMallekAirDash = 22;      // command 3 in the air, once per jump
constexpr int kMallekChainFirst = 30;   // button 2 with command 2: 30, then 31 during 30, 32 during 31
constexpr int kMallekChainSecond = 31;
constexpr int kMallekChainThird = 32;
constexpr int kMallekWidthPlacedMove = 11;  // facing left its push box is measured from the picture's width

// ---------------------------------------------------------------------------------------------------------
// Stick commands, in the order they are tested (digits on the numpad, 6 forward when facing right).
// Command 1 already counts after its third step; 7, 8, 10 and 11 are recognised but start nothing.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// command  steps  facing right     facing left      counts from
constexpr MotionCommand kMallekCommands[] = {
  {  3,     4,     {5, 6, 5, 6},    {5, 4, 5, 4} },       // forward twice, each from neutral
  {  4,     4,     {5, 4, 5, 4},    {5, 6, 5, 6} },       // back twice, each from neutral
  {  2,     2,     {2, 6},          {2, 4} },             // down, forward
  { 10,     2,     {2, 4},          {2, 6} },             // down, back
  {  6,     3,     {6, 2, 4},       {4, 2, 6} },          // forward, down, back
  {  1,     4,     {6, 2, 3, 6},    {4, 2, 1, 4},    3 }, // forward, down, down-forward (, forward)
  {  7,     4,     {2, 6, 2, 6},    {2, 4, 2, 4} },       // down, forward, twice
  {  8,     4,     {2, 4, 2, 6},    {2, 6, 2, 4} },       // down, back, down, forward
  { 11,     4,     {2, 4, 2, 4},    {2, 6, 2, 6} },       // down, back, twice
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Start values (the move table): cost in bars (none of mallek's moves costs gauge), cancel rank, gauge
// gained on start, on contact, given to the victim on a hit and on a guard. Move 37 is never requested: the
// landing of move 36 turns into it, keeping 36's values.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kMallekMoveTable[] = {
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
  { 20,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 21,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 22,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 30,  0.0f,  5.0f,  5,           4,         4,          3 },
  { 31,  0.0f,  5.1f,  5,           4,         4,          3 },
  { 32,  0.0f,  5.2f,  5,           4,         4,          3 },
  { 33,  0.0f,  5.0f,  5,           4,         4,          3 },
  { 34,  0.0f,  5.0f,  5,           4,         4,          3 },
  { 35,  0.0f,  5.0f,  5,           4,         4,          3 },
  { 36,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 38,  0.0f,  0.0f,  0,           0,         0,          0 },
};
// clang-format on
static_assert(MovesAreUnique(std::span<const MoveStart>(kMallekMoveTable)));
static_assert([] {
  for (const MoveStart& row : kMallekMoveTable) {
    if (row.gaugeCost != 0.0f) return false;
  }
  return true;
}());

// ---------------------------------------------------------------------------------------------------------
// The plain request of each button by state; the command replacements and the 30-31-32 chain are logic in
// requests.cpp.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// button  standing  crouching  in the air
constexpr PlainRequest kMallekPlainRequests[kAttackButtonCount] = {
  { 0,     0,        2,         6 },
  { 1,     4,        3,         5 },
  { 2,     7,        8,         9 },
  { 3,     10,       11,        12 },
  { 4,     34,       35,        kNoRequest },  // nothing in the air, the latch is set all the same
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// The animation row of every move (the move animation table): it shows the move and times it (the move
// ends at the first column past 1 whose sprite is negative). Moves 33 and 34 share row 125, 20 and 37 row
// 154. Move numbers without a row are never started; one would end at its next check.
// ---------------------------------------------------------------------------------------------------------
namespace mallek_moves {
constexpr int kNo = kNoMoveRow;
// clang-format off
constexpr int kMallekMoveAnimationTable[] = {
  100,  kNo,  102,  107,  105,  109,  104,  110,  112,  114,   // 0-9
  115,  117,  119,  kNo,  kNo,  kNo,  kNo,  kNo,  kNo,  kNo,   // 10-19
  154,  156,  157,  kNo,  kNo,  kNo,  kNo,  kNo,  kNo,  kNo,   // 20-29
  150,  151,  152,  125,  125,  124,  153,  154,  155,         // 30-38
};
// clang-format on
}  // namespace mallek_moves

using mallek_moves::kMallekMoveAnimationTable;

// The animation row of a move; kNoMoveRow for a number without one.
constexpr int MallekMoveRow(int move) { return MoveRowOf(kMallekMoveAnimationTable, move); }
static_assert(RowsInFrameTable(kMallekMoveAnimationTable));

// ---------------------------------------------------------------------------------------------------------
// The boxes of each move: boxes of the sprite its row shows at column moveFrame, moved by the named
// offsets of that cell; "-" for a kind the move has none of. Moves 21 and 22 have no boxes at all.
// ---------------------------------------------------------------------------------------------------------
namespace mallek_boxes {
constexpr std::optional<BoxOffsets> kNone = BoxOffsets::kNone;
constexpr std::optional<BoxOffsets> kX = BoxOffsets::kX;
constexpr std::optional<BoxOffsets> kXY = BoxOffsets::kXY;
constexpr std::optional<BoxOffsets> k_ = kNoBoxes;

// clang-format off
// move  row   attack  body   hurt
constexpr MoveBoxRow kMallekMoveBoxes[] = {
  {  0,  100,  kNone,  kNone, kNone },
  {  2,  102,  kNone,  kNone, kNone },
  {  3,  107,  kNone,  kNone, kNone },
  {  4,  105,  kNone,  kNone, kNone },
  {  5,  109,  kXY,    kXY,   kXY },
  {  6,  104,  kXY,    kXY,   kXY },
  {  7,  110,  kNone,  kNone, kNone },
  {  8,  112,  kXY,    kXY,   kXY },
  {  9,  114,  kXY,    kXY,   kXY },
  { 10,  115,  kNone,  kNone, kNone },
  { 11,  117,  kNone,  kNone, kNone },  // facing left the push box goes by the picture's width
  { 12,  119,  kXY,    kXY,   kXY },
  // Intended: move 20's hurt boxes come from row 120, not from row 154 that times and shows it.
  { 20,  120,  k_,     k_,    kX },
  { 30,  150,  kX,     k_,    kXY },  // intended: no push box in 30, though 31 and 32 have one
  { 31,  151,  kX,     kXY,   kXY },
  { 32,  152,  kX,     kXY,   kXY },
  { 33,  125,  kX,     kXY,   kXY },
  { 34,  125,  kX,     kXY,   kXY },
  { 35,  124,  k_,     kXY,   kXY },
  { 36,  153,  kX,     kXY,   kXY },
  { 37,  154,  k_,     kXY,   kXY },
  { 38,  155,  k_,     kXY,   kXY },
};
// clang-format on
}  // namespace mallek_boxes

using mallek_boxes::kMallekMoveBoxes;

static_assert(BoxSourcesInRange(kMallekMoveBoxes) &&
              MovesAreUnique(std::span<const MoveBoxRow>(kMallekMoveBoxes)));
// Every move's boxes come from the row that times it, but for move 20's hurt boxes.
static_assert([] {
  for (const MoveBoxRow& r : kMallekMoveBoxes) {
    if (r.move != kMallekForwardDash && r.row != MallekMoveRow(r.move)) return false;
  }
  return true;
}());

// ---------------------------------------------------------------------------------------------------------
// Basic states: the rows of the body box and the hurt boxes (column animClock unless named).
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// walkDirection  take-off  dash take-off  loop
constexpr JumpRows kMallekJumpRows[] = {
  {  0,           8,        8,             11 },  // straight up
  {  1,           12,       16,            13 },  // forward
  { -1,           14,       14,            15 },  // back
};

// Ground hit reactions (column hitStun): the row standing and crouching, or none.
// reaction  standing  crouching
constexpr HitReactionRows kMallekReactionRows[] = {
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

// Every hit in the air shows one of three sprites by vertical speed (59 rising faster than 1.0, 60 down to
// -1.0, 102 falling faster), taken straight from the box table.
constexpr int kMallekAirHitSprites[] = {59, 60, 102};
constexpr float kMallekAirHitSteps[] = {1.0f, -1.0f};

constexpr BasicRows kMallekBasicRows = {
    .crouchOffsets = 102,    // intended: the crouch's boxes move by row 102's offsets, not row 4's
    .knockdownOffsets = 19,  // intended: the knock-down's push box moves by row 19's offsets
    .airHit = -1,            // no held air-hit row: every hit in the air shows the sprites above
    .tumble = -1,
    .tumbleSteps = kMallekAirHitSteps,
    .tumbleSprites = kMallekAirHitSprites,
    .jumps = kMallekJumpRows,
    .reactions = kMallekReactionRows,
};

// ---------------------------------------------------------------------------------------------------------
// Attack-definition rows. A row writes its values on the move frames firstFrame..lastFrame, a later row of
// a move over an earlier one; a field a row leaves empty keeps its reset value or the value the last
// definition wrote. Moves 22, 33, 34, 35, 37 and 38 write nothing: a contact by 33 or 34 takes what the
// move before left. Move 0's row is also written at rest, with the reset's cancel frame.
// ---------------------------------------------------------------------------------------------------------
namespace mallek_rows {
constexpr int kOn = kFramesOn;
constexpr int kDashJumpCancelFrames = 12;  // move 20 may be cancelled into a jump below this frame

// clang-format off
constexpr AttackRow kMallekAttackRows[] = {
  {0, 0, kOn, {}, {.damageFactor = 0.5f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 0, .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1,
      .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 0, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {0, 1, kOn, {}, {.cancelFrame = 9}},  // at rest the reset's -1 stays
  {2, 0, kOn, {}, {.damageFactor = 0.2f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 1, .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1,
      .cancelFrame = 9, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 2, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}, {}, {}, true},
  {3, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1, .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1,
      .cancelFrame = 9, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 3, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}, {}, {}, true},
  {4, 0, kOn, {}, {.damageFactor = 0.6f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1, .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1,
      .cancelFrame = 7, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 0, .afterHitMove = 4, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {5, 0, kOn, {}, {.damageFactor = 0.4f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0, .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1,
      .cancelFrame = 8, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 5, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {6, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0, .hitSound = 1, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1,
      .cancelFrame = 8, .guardDamage = 1, .counterWindow = 0, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 6, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {7, 0, kOn, {}, {.damageFactor = 1.7f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 2, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0,
      .cancelFrame = 12, .guardDamage = 5, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 7, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {8, 0, kOn, {}, {.damageFactor = 1.4f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 1, .reactionGiven = 3, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0,
      .cancelFrame = 10, .guardDamage = 5, .counterWindow = 16, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 8, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {9, 0, kOn, {}, {.damageFactor = 1.2f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 1, .reactionGiven = 3, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0,
      .cancelFrame = 20, .guardDamage = 5, .counterWindow = 20, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 9, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {10, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4, .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0,
      .cancelFrame = 16, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 10, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {11, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4, .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0,
      .cancelFrame = 13, .guardDamage = 10, .counterWindow = 20, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 11, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 0}},
  {12, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 8, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4, .hitSound = 3, .guardSound = 24, .sparkKind = 2, .bigSparkGiven = 0,
      .cancelFrame = 13, .guardDamage = 10, .counterWindow = 24, .airHitSpeedGiven = 9, .launchSpeedGiven = 0, .afterHitMove = 12, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {30, 0, kOn, {}, {.damageFactor = 1.0f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 4, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0,
      .cancelFrame = 5, .guardDamage = 5, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 30, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {31, 0, kOn, {}, {.damageFactor = 1.3f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 5, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0,
      .cancelFrame = 12, .guardDamage = 5, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 0, .afterHitMove = 31, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 0}},
  {32, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 6, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 4, .hitSound = 2, .guardSound = 23, .sparkKind = 1, .bigSparkGiven = 0,
      .cancelFrame = 12, .guardDamage = 5, .counterWindow = 23, .airHitSpeedGiven = 8, .launchSpeedGiven = 10, .afterHitMove = 32, .clashable = 0, .jumpCancelable = 1, .noTechGiven = 1}},
  {36, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 0, .hitSound = 18, .guardSound = 21, .sparkKind = 0, .bigSparkGiven = 1,
      .cancelFrame = 30, .guardDamage = 2, .counterWindow = 0, .airHitSpeedGiven = 5, .launchSpeedGiven = 15, .afterHitMove = 36, .clashable = 0, .jumpCancelable = 0, .noTechGiven = 1}},
  // The forward dash never hits, and may jump (a dash jump with the stick forward) in its first frames.
  {20, 0, kOn, {}, {.attackArmed = 0}},
  {20, 0, kDashJumpCancelFrames - 1, {}, {.jumpCancelable = 1}},
  {21, 0, kOn, {}, {.gravityReduction = -0.2f}},
};
// clang-format on
}  // namespace mallek_rows

using mallek_rows::kMallekAttackRows;

// ---------------------------------------------------------------------------------------------------------
// The move script: the swing sound each move plays at frame 2 (no voice), the chain's steps on the
// pictures that show them, and the second figure's moves the main moves call.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// move:                                  0  1  2   3   4   5  6   7   8   9  10  11  12
constexpr int kMallekSwingSounds[] = {    9, 0, 9, 10, 10, 10, 9, 12, 12, 12, 13, 13, 13,
//                                       13 ... 29 play nothing
                                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
//                                       30  31  32  33  34
                                         35, 35, 35,  0, 35 };
// clang-format on

// A step of 12 pixels forward on every frame whose next picture is the step's.
struct MallekStep {
  int move;
  int sprite;
};
constexpr MallekStep kMallekSteps[] = {{30, 151}, {31, 157}, {32, 162}};
constexpr float kMallekStepDistance = 12.0f;

constexpr int kMallekLeap = 36;  // takes off at frame 6 and flies forward on frames 7-20

// A second-figure move called at a main move's frame, when the second figure runs no move of its own.
struct PartnerCall {
  int mainMove;
  int frame;
  int partnerMove;
};
// clang-format off
constexpr PartnerCall kMallekPartnerCalls[] = {
  { 10, 2,  3 },
  { 11, 2,  4 },
  { 12, 2,  5 },
  { 33, 2,  7 },
  { 34, 2,  9 },
  { 35, 2, 10 },
  { 38, 8, 11 },  // only with the two figures' body centres under kMallekFarCallReach apart
};
// clang-format on
constexpr int kMallekFarCallMove = 38;
constexpr int kMallekFarCallReach = 180;
constexpr int kMallekFarCallFreeze = 4;

// ---------------------------------------------------------------------------------------------------------
// The second figure, tissel: no input of its own, it follows the main figure and performs the moves the
// main figure's script calls, from its own frame and box tables.
// ---------------------------------------------------------------------------------------------------------
// Partner moves: 0 stands, 1 steps right, 2 steps left (the basic states, timed by animClock); 3-11 attack
// or leap, each timed by its row at moveFrame.
constexpr int kTisselStand = 0;
constexpr int kTisselStepRight = 1;
constexpr int kTisselStepLeft = 2;
constexpr int kTisselMidRush = 3;       // 5 px forward on frames 12-23
constexpr int kTisselLongRush = 4;      // 15 px forward on frames 6-17
constexpr int kTisselJumpStrike = 5;    // jumps at frame 5; bounces off after contact
constexpr int kTisselBounceOff = 6;     // the jump back out of 5 and 11, entered at frame 4
constexpr int kTisselGrab = 7;          // becomes 8 on contact
constexpr int kTisselToss = 8;          // throws the opponent up at frame 6
constexpr int kTisselOverhead = 9;      // jumps at frame 5
constexpr int kTisselLowSlide = 10;     // 10 px forward on frames 1-4
constexpr int kTisselFarStrike = 11;    // armed from frame 4; bounces off after contact
constexpr int kTisselBasicMoves = 3;    // moves below this are basic states

// The row of each partner move (the basic states' too).
constexpr int kTisselMoveRows[] = {0, 1, 2, 115, 117, 119, 119, 125, 126, 123, 124, 151};
constexpr int TisselMoveRow(int move) { return MoveRowOf(kTisselMoveRows, move); }

constexpr float kTisselFollowNear = 90.0f;  // the follow band behind the main figure
constexpr float kTisselFollowFar = 110.0f;
constexpr float kTisselStep = 2.5f;
constexpr double kTisselGravity = 1.1;  // in the precision the game computed it in
constexpr int kTisselLandingSound = 17;
static_assert(std::size(kMallekSwingSounds) == 35, "moves 0-34; the later moves play no swing");

// The attack of each partner move that has one; every other move writes nothing over the reset.
struct TisselAttack {
  int move;
  AttackValues values;
};
// Shared by every partner attack: one light reaction, the big spark, one point of guard damage.
constexpr AttackValues TisselAttackValues(int guardClass, float damageFactor, int afterHitMove, int hitStun,
                                          int blockStun) {
  return {.damageFactor = damageFactor, .hitStunGiven = hitStun, .blockStunGiven = blockStun,
          .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4,
          .guardClass = guardClass, .reactionGiven = 0, .hitSound = 18, .guardSound = 21,
          .bigSparkGiven = 1, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = afterHitMove,
          .clashable = 0};
}
constexpr AttackValues WithLauncher(AttackValues v) {
  v.launcherGiven = 1;
  return v;
}
constexpr AttackValues WithLaunch(AttackValues v, int speed) {
  v.launchSpeedGiven = speed;
  v.noTechGiven = 1;
  return v;
}
// clang-format off
constexpr TisselAttack kTisselAttacks[] = {
  {  3, TisselAttackValues(kGuardClassMid,         1.1f,  3, 15, 12) },
  {  4, TisselAttackValues(kGuardClassMid,         1.0f,  4, 15, 12) },
  {  5, TisselAttackValues(kGuardClassUnblockable, 1.0f,  5, 15, 12) },
  {  7, TisselAttackValues(kGuardClassUnblockable, 0.1f,  8, 15, 12) },  // the grab turns into the toss
  {  9, WithLauncher(TisselAttackValues(kGuardClassHigh, 1.1f, 9, 15, 12)) },
  { 10, WithLaunch(TisselAttackValues(kGuardClassLow, 1.2f, 10, 20, 18), 15) },
  { 11, TisselAttackValues(kGuardClassUnblockable, 1.3f, 11, 15, 12) },
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Drawing: the basic states' rows (the boxes' rows, with the held air hit, the win pose and the intro of
// their own, the crouch and the knock-down at their own offsets, the tumble split at 2.0 and -2.0), each
// move's row and x-offset rule, and the moves that lay effect layers.
// ---------------------------------------------------------------------------------------------------------
constexpr float kMallekDrawnAirHitSteps[] = {2.0f, -2.0f};

constexpr BasicRows kMallekDrawRows = [] {
  BasicRows rows = kMallekBasicRows;
  rows.crouchOffsets = -1;
  rows.knockdownOffsets = -1;
  rows.airHit = 42;  // its picture at column 2; the offsets follow the hit-stun
  rows.tumbleSteps = kMallekDrawnAirHitSteps;
  rows.koPose = 20;
  rows.intro = 23;
  return rows;
}();

// The win pose, once played, repeats its last three frames (never stepping below column 0).
constexpr BasicRowRules kMallekDrawRules = [] {
  BasicRowRules rules = kRowDrawnDrawRules;
  rules.koPose = RowEnd::kRepeatLastThree;
  return rules;
}();

// Intended: the dashes, which their rows time but no drawing row shows, are drawn from those rows.
// clang-format off
constexpr MoveDrawRow kMallekMoveDrawRows[] = {
  {  0, 100, OffsetFacing::kKept },     {  2, 102, OffsetFacing::kKept },
  {  3, 107, OffsetFacing::kKept },     {  4, 105, OffsetFacing::kKept },
  {  5, 109, OffsetFacing::kKept },     {  6, 104, OffsetFacing::kKept },
  {  7, 110, OffsetFacing::kKept },     {  8, 112, OffsetFacing::kMirrored },
  {  9, 114, OffsetFacing::kKept },     { 10, 115, OffsetFacing::kKept },
  { 11, 117, OffsetFacing::kKept },     { 12, 119, OffsetFacing::kKept },
  { 20, 154, OffsetFacing::kKept },     { 21, 156, OffsetFacing::kKept },
  { 22, 157, OffsetFacing::kKept },
  { 30, 150, OffsetFacing::kMirrored }, { 31, 151, OffsetFacing::kMirrored },
  { 32, 152, OffsetFacing::kMirrored }, { 33, 125, OffsetFacing::kMirrored },
  { 34, 125, OffsetFacing::kMirrored }, { 35, 124, OffsetFacing::kMirrored },
  { 36, 153, OffsetFacing::kMirrored }, { 37, 154, OffsetFacing::kMirrored },
  { 38, 155, OffsetFacing::kMirrored },
};
// clang-format on
// Every move is drawn from the row that times it.
static_assert([] {
  for (const MoveDrawRow& r : kMallekMoveDrawRows) {
    if (r.row != MallekMoveRow(r.move)) return false;
  }
  return true;
}());

// The effect layers' x offsets are mirrored facing left for all eight.
constexpr MoveEffectLayers kMallekEffectLayers[] = {
    {7, 110, kStrengthFromTable},  {8, 112, kStrengthFromTable},  {9, 114, kStrengthFromTable},
    {30, 150, kStrengthFromTable}, {31, 151, kStrengthFromTable}, {32, 152, kStrengthFromTable},
    {36, 153, kStrengthFromTable}, {38, 155, kStrengthFromTable},
};
