// Dunmor's constant data: stick commands, start tables, button map, the animation row of every move (which
// also times the move, gives its boxes and shows it), the moves that have boxes, the basic-state rows, the
// attack-definition rows, the script's cues, the drawing and the computer's plans. Each table is in the order the moves are listed in the game's design notes, one
// row per line.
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
constexpr int kDunmorForwardThrow = 17;
constexpr int kDunmorBackThrow = 24;
constexpr int kDunmorGuardCancelRequest = 13;  // a queued 13 while guarding starts 30
constexpr int kDunmorGuardCancelMove = 30;
constexpr int kDunmorRunOutMove = 26;  // when its row runs out it goes on as move 15
constexpr int kDunmorRunOutContinuation = 15;
constexpr int kDunmorShoulderCharge = 13;
constexpr int kDunmorLongCharge = 14;
constexpr int kDunmorThrowCarry = 18;        // after a caught 17 or 24
constexpr int kDunmorRunningCarry = 20;      // after a caught command throw 19
constexpr int kDunmorDiveThrowSuper = 21;
constexpr int kDunmorDiveCarry = 22;         // after a caught 21
constexpr int kDunmorTopSuper = 23;
// Moves whose super armour ends with them, unless the armour buff runs.
constexpr int kDunmorArmouredMoves[] = {13, 14, kDunmorGuardCancelMove};

// ---------------------------------------------------------------------------------------------------------
// Stick commands, in the order they are tested (digits on the numpad, 6 forward when facing right).
// Commands 3 and 4 are recognised, but no request reads them: dunmor has no dash.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// command  steps  facing right      facing left       counts from  slot
constexpr MotionCommand kDunmorCommands[] = {
  { 3,      4,     {5, 6, 5, 6},     {5, 4, 5, 4} },                    // forward twice, each from neutral
  { 4,      4,     {5, 4, 5, 4},     {5, 6, 5, 6} },                    // back twice, each from neutral
  { 5,      3,     {4, 2, 6},        {6, 2, 4} },                       // back, down, forward
  { 6,      3,     {6, 2, 4},        {4, 2, 6} },                       // forward, down, back
  { 7,      4,     {2, 6, 2, 6},     {2, 4, 2, 4} },                    // down, forward, twice
  { 9,      5,     {6, 2, 4, 2, 4},  {4, 2, 6, 2, 6},  0,           9 },  // forward, down, back, down, back
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Start tables: cost in bars, cancel rank, gauge gained on start, on contact, given to the victim on a hit
// and on a guard. Moves without a row are never requested; the gains are the same in both variants.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kDunmorStartsVariant0[] = {
  {  0,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  2,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  3,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  4,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  5,  0.0f,  2.5f,  0,           3,         1,          1 },
  {  6,  0.0f,  2.3f,  0,           2,         1,          1 },
  {  7,  0.0f,  3.0f,  2,           3,         3,          1 },
  {  8,  0.0f,  3.5f,  2,           3,         3,          1 },
  {  9,  0.0f,  3.0f,  2,           3,         3,          1 },
  { 10,  0.0f,  4.0f,  3,           4,         4,          2 },
  { 11,  0.0f,  4.0f,  3,           4,         4,          2 },
  { 12,  0.0f,  4.0f,  3,           4,         4,          2 },
  { 13,  0.0f,  5.0f,  4,           4,         6,          3 },
  { 14,  1.0f,  5.0f,  0,           0,         8,          5 },
  { 15,  0.0f,  4.5f,  3,           4,         4,          5 },
  { 16,  0.0f,  4.5f,  3,           4,         4,          5 },
  { 17,  0.0f,  5.0f,  1,           4,         4,          0 },
  { 19,  0.0f,  5.0f,  1,           4,         4,          0 },
  { 21,  1.0f,  5.0f,  1,           4,         4,          0 },
  { 23,  3.0f,  5.0f,  0,           0,         0,          0 },
  { 24,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 30,  0.0f,  5.0f,  0,           0,         4,          3 },  // the guard cancel: it takes the queued 13's rank
};

// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kDunmorStartsVariant1[] = {
  {  0,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  2,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  3,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  4,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  5,  0.0f,  1.0f,  0,           3,         1,          1 },
  {  6,  0.0f,  1.0f,  0,           2,         1,          1 },
  {  7,  0.0f,  4.0f,  2,           3,         3,          1 },
  {  8,  0.0f,  4.0f,  2,           3,         3,          1 },
  {  9,  0.0f,  4.0f,  2,           3,         3,          1 },
  { 10,  0.0f,  4.0f,  3,           4,         4,          2 },
  { 11,  0.0f,  4.0f,  3,           4,         4,          2 },
  { 12,  0.0f,  4.0f,  3,           4,         4,          2 },
  { 13,  0.0f,  5.0f,  4,           4,         6,          3 },
  { 14,  1.5f,  6.0f,  0,           0,         8,          5 },
  { 15,  0.0f,  4.5f,  3,           4,         4,          5 },
  { 16,  0.0f,  4.5f,  3,           4,         4,          5 },
  { 17,  0.0f,  0.5f,  1,           4,         4,          0 },
  { 19,  0.0f,  5.0f,  1,           4,         4,          0 },
  { 21,  1.5f,  5.0f,  1,           4,         4,          0 },
  { 23,  1.5f,  5.0f,  0,           0,         0,          0 },
  { 24,  0.0f,  0.5f,  0,           0,         0,          0 },
};
// clang-format on
static_assert(MovesAreUnique(std::span<const MoveStart>(kDunmorStartsVariant0)));
static_assert(MovesAreUnique(std::span<const MoveStart>(kDunmorStartsVariant1)));

// ---------------------------------------------------------------------------------------------------------
// The plain request of each button by state; the handlers' replacements (throws, commands) are logic in
// requests.cpp.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// button  standing  crouching  in the air
constexpr PlainRequest kDunmorPlainRequests[kAttackButtonCount] = {
  { 0,     0,        2,         6 },
  { 1,     4,        3,         5 },
  { 2,     7,        8,         9 },
  { 3,     10,       11,        12 },
  { 4,     15,       16,        kNoRequest },  // nothing in the air, the latch is set all the same
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// The animation row of every move. One row shows the move, times it (the move ends at the first column
// whose sprite is negative) and gives its boxes. Moves 1 and 25-29 are never started; 26 would go on as
// 15. Move numbers 31-99 are timed by the standing row; later numbers have no row.
// ---------------------------------------------------------------------------------------------------------
constexpr int kDunmorListedMoves = 31;  // moves 0-30 have rows of their own
constexpr int kDunmorMoveSlots = 100;
constexpr int kDunmorUnlistedMoveRow = 0;
// clang-format off
constexpr int kDunmorMoveAnimation[kDunmorListedMoves] = {
  100,    0,  102,  107,  105,  109,  104,  110,  112,  114,   // 0-9
  115,  117,  119,  150,  151,  123,  124,  125,  126,  153,   // 10-19
  154,  156,  157,  160,  125,  100,  100,  100,  100,  100,   // 20-29: 24 shares the throw's row
  150,                                                         // 30: the guard cancel shows 13's row
};
// clang-format on

// The animation row of a move; kNoMoveRow past the move numbers the fighter has.
constexpr int DunmorMoveRow(int move) {
  return MoveRowOf(kDunmorMoveAnimation, move, kDunmorMoveSlots, kDunmorUnlistedMoveRow);
}
static_assert(EveryMoveHasARow(kDunmorMoveAnimation));

// ---------------------------------------------------------------------------------------------------------
// The boxes of each move: box numbers of the sprite its row shows at column moveFrame, moved by both of the
// cell's offsets. A move without a row here has no such boxes: 18, 20 and 22 (the throws' follow-ups) and
// 30 have no body box, those and 23 no hurt boxes (they cannot be touched), 18, 20, 22 and 23 no attack
// boxes.
// ---------------------------------------------------------------------------------------------------------
constexpr MoveBoxSource DunmorBoxes(int move) { return FromRow(move, DunmorMoveRow(move), BoxOffsets::kXY); }

// clang-format off
constexpr MoveBoxSource kDunmorMoveAttackBoxes[] = {
  DunmorBoxes( 0), DunmorBoxes( 2), DunmorBoxes( 3), DunmorBoxes( 4), DunmorBoxes( 5), DunmorBoxes( 6),
  DunmorBoxes( 7), DunmorBoxes( 8), DunmorBoxes( 9), DunmorBoxes(10), DunmorBoxes(11), DunmorBoxes(12),
  DunmorBoxes(13), DunmorBoxes(14), DunmorBoxes(15), DunmorBoxes(16), DunmorBoxes(17), DunmorBoxes(19),
  DunmorBoxes(21), DunmorBoxes(24), DunmorBoxes(30),
};

constexpr MoveBoxSource kDunmorMoveBodyBoxes[] = {
  DunmorBoxes( 0), DunmorBoxes( 2), DunmorBoxes( 3), DunmorBoxes( 4), DunmorBoxes( 5), DunmorBoxes( 6),
  DunmorBoxes( 7), DunmorBoxes( 8), DunmorBoxes( 9), DunmorBoxes(10), DunmorBoxes(11), DunmorBoxes(12),
  DunmorBoxes(13), DunmorBoxes(14), DunmorBoxes(15), DunmorBoxes(16), DunmorBoxes(17), DunmorBoxes(19),
  DunmorBoxes(21), DunmorBoxes(23), DunmorBoxes(24),
};

constexpr MoveBoxSource kDunmorMoveHurtBoxes[] = {
  DunmorBoxes( 0), DunmorBoxes( 2), DunmorBoxes( 3), DunmorBoxes( 4), DunmorBoxes( 5), DunmorBoxes( 6),
  DunmorBoxes( 7), DunmorBoxes( 8), DunmorBoxes( 9), DunmorBoxes(10), DunmorBoxes(11), DunmorBoxes(12),
  DunmorBoxes(13), DunmorBoxes(14), DunmorBoxes(15), DunmorBoxes(16), DunmorBoxes(17), DunmorBoxes(19),
  DunmorBoxes(21), DunmorBoxes(24),
};
// clang-format on

static_assert(BoxSourcesInRange(kDunmorMoveAttackBoxes) &&
              MovesAreUnique(std::span<const MoveBoxSource>(kDunmorMoveAttackBoxes)));
static_assert(BoxSourcesInRange(kDunmorMoveBodyBoxes) &&
              MovesAreUnique(std::span<const MoveBoxSource>(kDunmorMoveBodyBoxes)));
static_assert(BoxSourcesInRange(kDunmorMoveHurtBoxes) &&
              MovesAreUnique(std::span<const MoveBoxSource>(kDunmorMoveHurtBoxes)));

// ---------------------------------------------------------------------------------------------------------
// Basic states: the rows of the body box and the hurt boxes (column animClock unless named).
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// walkDirection  take-off  dash take-off  loop
constexpr JumpRows kDunmorJumpRows[] = {
  {  0,           8,        8,             11 },  // straight up
  {  1,           12,       16,            13 },  // forward
  { -1,           14,       14,            15 },  // back
};

// Ground hit reactions (column hitStun): the row standing and crouching, or none.
// reaction  standing  crouching
constexpr HitReactionRows kDunmorReactionRows[] = {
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

// Falling after a hit shows one of three sprites by vertical speed (58 rising faster than 1.0, 59 up to
// -1.0, 60 falling), taken straight from the box table.
constexpr int kDunmorFallSprite = 58;
constexpr float kDunmorFallSteps[] = {1.0f, -1.0f};

constexpr BasicRows kDunmorBasicRows = {
    .tumble = -1,  // the fall shows sprites of its own
    .tumbleSprite = kDunmorFallSprite,
    .tumbleSteps = kDunmorFallSteps,
    .jumps = kDunmorJumpRows,
    .reactions = kDunmorReactionRows,
};

// ---------------------------------------------------------------------------------------------------------
// Attack-definition rows. A row writes its values on the move frames firstFrame..lastFrame, a later row of
// a move over an earlier one; a field a row leaves empty keeps its reset value or the value of the frame
// before. Both variants write the same rows; variant 0 adds its landing recovery. Every attacking and
// throwing row writes clashable 0: dunmor's attacks never clash.
// ---------------------------------------------------------------------------------------------------------
namespace dunmor_rows {
constexpr int kOn = kFramesOn;
constexpr int kBig = 1;
constexpr int kGuardedDive = 72;  // move 14's last part: overhead, a red flash on a hit
constexpr int kThrowDashJumpFrames = 12;  // move 20 may turn into a jump before this frame

// clang-format off
constexpr AttackRow kDunmorAttackRows[] = {
  {0, 0, kOn, {}, {.damageFactor = 0.5f, .hitStunGiven = 19, .blockStunGiven = 19, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 0,
      .clashable = 0}},
  {0, 1, kOn, {}, {.cancelFrame = 18}},  // the basic state keeps cancel frame -1
  {2, 0, kOn, {}, {.damageFactor = 0.5f, .hitStunGiven = 19, .blockStunGiven = 19, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 3,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 17, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 2,
      .clashable = 0}, {}, {}, true},
  {3, 0, kOn, {}, {.damageFactor = 0.4f, .hitStunGiven = 19, .blockStunGiven = 19, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 3,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 13, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 3,
      .clashable = 0}, {}, {}, true},
  {4, 0, kOn, {}, {.damageFactor = 0.6f, .hitStunGiven = 19, .blockStunGiven = 19, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 3,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 13, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 4,
      .clashable = 0}, {}, {}, true},
  {5, 0, kOn, {}, {.damageFactor = 0.5f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 25, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 5,
      .clashable = 0, .jumpCancelable = 1}, {}, {}, true},
  {6, 0, kOn, {}, {.damageFactor = 0.4f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 19, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 6,
      .clashable = 0, .jumpCancelable = 1}, {}, {}, true},
  {7, 0, kOn, {}, {.damageFactor = 1.7f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 8, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .cancelFrame = 28, .guardDamage = 5, .counterWindow = 32, .airHitSpeedGiven = 8, .afterHitMove = 7,
      .clashable = 0}},
  {8, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 8, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 1, .reactionGiven = 3,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .cancelFrame = 12, .guardDamage = 5, .counterWindow = 22, .airHitSpeedGiven = 8, .afterHitMove = 8,
      .clashable = 0}},
  {9, 0, kOn, {}, {.damageFactor = 1.4f, .hitStunGiven = 19, .blockStunGiven = 28, .hitStopOnHit = 8, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 2, .reactionGiven = 2,
      .hitSound = 2, .guardSound = 23, .sparkKind = 2, .cancelFrame = 14, .guardDamage = 5, .counterWindow = 16, .airHitSpeedGiven = 8, .afterHitMove = 9,
      .clashable = 0, .jumpCancelable = 1}},
  {10, 0, kOn, {}, {.damageFactor = 2.0f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 10, .hitStopOnGuard = 6, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 21, .guardDamage = 10, .counterWindow = 21, .airHitSpeedGiven = 9, .afterHitMove = 10,
      .clashable = 0}},
  {11, 0, kOn, {}, {.damageFactor = 2.2f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 10, .hitStopOnGuard = 6, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 19, .guardDamage = 10, .counterWindow = 19, .airHitSpeedGiven = 9, .launchSpeedGiven = 20, .afterHitMove = 11,
      .clashable = 0, .jumpCancelable = 1}},
  {12, 0, kOn, {}, {.damageFactor = 2.1f, .hitStunGiven = 23, .blockStunGiven = 30, .hitStopOnHit = 10, .hitStopOnGuard = 6, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 28, .guardDamage = 10, .counterWindow = 32, .airHitSpeedGiven = 9, .afterHitMove = 12,
      .clashable = 0, .jumpCancelable = 1}},
  {13, 0, kOn, {}, {.damageFactor = 2.0f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 12, .hitStopOnGuard = 6, .hitStopOnParry = 22, .knockbackGiven = 13, .guardClass = 0, .reactionGiven = 5,
      .hitSound = 18, .guardSound = 24, .bigSparkGiven = kBig, .cancelFrame = 28, .guardDamage = 10, .counterWindow = 32, .airHitSpeedGiven = 15, .launchSpeedGiven = 15, .afterHitMove = 13,
      .clashable = 0}},
  // The charge: two heavy blows around a lighter middle, then from frame 72 an overhead finisher.
  {14, 0, kGuardedDive - 1, {}, {.damageFactor = 1.0f, .hitStunGiven = 23, .blockStunGiven = 28, .hitStopOnHit = 12, .hitStopOnGuard = 6, .hitStopOnParry = 22, .knockbackGiven = 13, .guardClass = 0, .reactionGiven = 5,
      .hitSound = 18, .guardSound = 24, .bigSparkGiven = kBig, .guardDamage = 10, .counterWindow = 32, .airHitSpeedGiven = 15, .afterHitMove = 14,
      .clashable = 0}},
  {14, 33, 55, {}, {.reactionGiven = 4}},
  {14, kGuardedDive, kOn, {}, {.damageFactor = 2.0f, .hitStunGiven = 23, .blockStunGiven = 28, .hitStopOnHit = 12, .hitStopOnGuard = 6, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .guardDamage = 10, .airHitSpeedGiven = 20, .launchSpeedGiven = 20, .afterHitMove = 14,
      .clashable = 0, .flashGiven = 80}},
  {14, 0, kOn, {}, {.noTechGiven = 1, .afterImageTimer = 1}},
  // Move 15 writes no guard sound: a guarded 15 sounds like the entry before it. Its jump cancel is only
  // the launched-opponent rule's.
  {15, 0, kOn, {}, {.damageFactor = 1.0f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .sparkKind = 2, .cancelFrame = 28, .guardDamage = 10, .counterWindow = 40, .airHitSpeedGiven = 5, .afterHitMove = 15,
      .clashable = 0, .noTechGiven = 1, .launcherGiven = 1}},
  {16, 0, kOn, {}, {.damageFactor = 2.0f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 8, .hitStopOnGuard = 6, .hitStopOnParry = 22, .knockbackGiven = 15, .guardClass = 1, .reactionGiven = 1,
      .hitSound = 18, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 13, .guardDamage = 8, .airHitSpeedGiven = 10, .launchSpeedGiven = 15, .afterHitMove = 16,
      .clashable = 0}},
  // The throws leave the guard and parry fields as they were: a throw is never guarded or parried.
  {17, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 50, .hitStopOnHit = 16, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 100,
      .hitSound = 1, .afterHitMove = 18,
      .clashable = 0, .throwBase = 100.0f}},
  {19, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 50, .hitStopOnHit = 16, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 50,
      .hitSound = 1, .afterHitMove = 20,
      .clashable = 0, .throwBase = 50.0f}},
  {20, 0, kOn, {}, {.attackArmed = 0}},  // the carry never hits
  {20, 0, kThrowDashJumpFrames - 1, {}, {.jumpCancelable = 1}},
  // The command throw and its dive fall faster; the reset puts the gravity back on every other frame.
  {21, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 50, .hitStopOnHit = 16, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 50,
      .hitSound = 32, .afterHitMove = 22,
      .clashable = 0, .throwBase = 150.0f, .gravityReduction = -0.2f}},
  {22, 0, kOn, {}, {.afterImageTimer = 1, .gravityReduction = -0.2f}},
  {24, 0, kOn, {}, {.damageFactor = 0.0f, .hitStunGiven = 50, .hitStopOnHit = 16, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 100,
      .hitSound = 1, .afterHitMove = 18,
      .clashable = 0, .throwSideSwap = 1, .throwBase = 100.0f}},
  {30, 0, kOn, {}, {.damageFactor = 2.0f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 12, .hitStopOnGuard = 6, .hitStopOnParry = 22, .knockbackGiven = 13, .guardClass = 0, .reactionGiven = 5,
      .hitSound = 18, .guardSound = 24, .bigSparkGiven = kBig, .cancelFrame = 28, .guardDamage = 10, .counterWindow = 32, .airHitSpeedGiven = 15, .launchSpeedGiven = 15, .afterHitMove = 30,
      .clashable = 0}},
};

// What control variant 0 writes over the rows: the jumping heavy attacks hold a landing recovery.
constexpr AttackRow kDunmorVariant0Changes[] = {
  {  9, 0, kOn, {}, {.landingTimer = 8}},
  { 12, 0, kOn, {}, {.landingTimer = 8}},
};
// clang-format on
}  // namespace dunmor_rows

using dunmor_rows::kDunmorAttackRows;
using dunmor_rows::kDunmorVariant0Changes;

// ---------------------------------------------------------------------------------------------------------
// Frame-2 cues by move: the swing's battle sound (0 none) for moves 0-22 and the voice slot of each coin
// for moves 0-23. Every listed move has a voice; moves past a table's end have none.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
inline constexpr int kDunmorMoveSound[23] = {
     9,  0,  9, 10, 10, 10,  9, 35, 35, 35, 36, 36, 36,  0,  0, 36, 10,  0,  0,  0,  // 0-19
     0,  0,  0};                                                                     // 20-22
inline constexpr int kDunmorMoveVoiceA[24] = {
     0,  0,  0,  0,  0,  0,  0,  4,  4,  4,  6,  6,  6, 18, 19,  8,  0, 20, 21, 23,  // 0-19
     0, 23,  0, 20};                                                                 // 20-23
inline constexpr int kDunmorMoveVoiceB[24] = {
     0,  0,  0,  0,  0,  0,  0,  5,  5,  5,  7,  7,  7, 18, 19,  5,  0, 20, 21, 23,  // 0-19
     0, 23,  0, 20};                                                                 // 20-23
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Drawing: the basic states of the boxes with the win pose and the intro, the fall after a hit split at
// speedY 2.0 and -2.0 (58 rising faster, 59 between, 60 from -2.0 down) where the boxes split it at 1.0;
// every started move's picture from the row that times it, the x offset mirrored facing left, where the
// basic states keep it; the long charge's effect layers brighten from frame 70.
// ---------------------------------------------------------------------------------------------------------
constexpr float kDunmorDrawnFallSteps[] = {2.0f, -2.0f};

constexpr BasicRows kDunmorDrawRows = [] {
  BasicRows rows = kDunmorBasicRows;
  rows.tumbleSteps = kDunmorDrawnFallSteps;
  rows.koPose = 23;
  rows.intro = 20;
  return rows;
}();

constexpr BasicStateDraw kDunmorBasicDraw = {OffsetFacing::kKept, AirHitOffsets::kAtHitStun};

constexpr MoveDrawRow DunmorDrawn(int move) { return {move, DunmorMoveRow(move), OffsetFacing::kMirrored}; }

// clang-format off
constexpr MoveDrawRow kDunmorMoveDrawRows[] = {
  DunmorDrawn( 0), DunmorDrawn( 2), DunmorDrawn( 3), DunmorDrawn( 4), DunmorDrawn( 5), DunmorDrawn( 6),
  DunmorDrawn( 7), DunmorDrawn( 8), DunmorDrawn( 9), DunmorDrawn(10), DunmorDrawn(11), DunmorDrawn(12),
  DunmorDrawn(13), DunmorDrawn(14), DunmorDrawn(15), DunmorDrawn(16), DunmorDrawn(17), DunmorDrawn(18),
  DunmorDrawn(19), DunmorDrawn(20), DunmorDrawn(21), DunmorDrawn(22), DunmorDrawn(23), DunmorDrawn(24),
  DunmorDrawn(30),
};

// move               row                             strength
constexpr MoveEffectLayers kDunmorEffectLayers[] = {
  { kDunmorLongCharge, DunmorMoveRow(kDunmorLongCharge), StrengthSteppedAt(200, 70, 220) },
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Computer control: the plans' rows in the order they run in every call (the long charge's row follows the
// shoulder charge's, which hands over to it in the same call) with the step at which each ends. No plan
// waits for a freeze.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// plan  length  holdsInFreeze
inline constexpr CpuPlanRow kDunmorPlans[] = {
  {  0,   10,    false },  // walk forward
  {  1,   10,    false },  // stand
  {  3,    3,    false },  // jump forward
  {  4,    3,    false },  // jump straight up
  {  5,    4,    false },  // button 3
  {  6,    4,    false },  // button 0
  {  7,    4,    false },  // button 1
  {  8,    4,    false },  // button 2
  {  9,   70,    false },  // back, down, forward with button 3: the shoulder charge, on into 10 on a hit
  { 10,   30,    false },  // down, forward, down, forward with button 3: the long charge
  { 11,   20,    false },  // forward, down, back with button 0: the command throw
};

// The choice far away: walk by default, then the rolls; those after the first only on the ground.
constexpr PlanRoll kDunmorFarRolls[] = {{10, 1}};
constexpr PlanRoll kDunmorFarGroundRolls[] = {{10, 3}, {3, 4}, {2, 5}};
// Near: the buttons and the throw after the long charge's roll, each at the level's chance.
constexpr int kDunmorNearButtonPlans[] = {8, 5, 6, 7, 8, 11};
// clang-format on
constexpr double kDunmorNearWidths = 0.8;      // near within this much of the opponent's width
constexpr int kDunmorNearChance = 10;           // each near roll's chance, in percent
constexpr int kDunmorNearChanceEasy = 3;        // the same at the lowest level
constexpr int kDunmorAnswerChance = 10;        // the chance of answering an opponent's move at every level
constexpr float kDunmorCpuSuperGauge = 150.0f;  // the long charge's plan needs this much
