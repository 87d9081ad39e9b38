// Tolvar's constant data: stick commands, start tables, button map, move durations, box sprite sequences,
// the box sources of each move and the attack-definition rows. Each table is in the order the moves are
// listed in the game's design notes, one row per line.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "combat/combat.h"
#include "common/move_queue.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/cpu_plans.h"
#include "fighters/common/motion_commands.h"
#include "fighters/common/move_requests.h"
#include "fighters/common/move_tables.h"
#include "fighters/common/sprite_draw.h"

// ---------------------------------------------------------------------------------------------------------
// Move numbers the handlers and the boxes name.
// ---------------------------------------------------------------------------------------------------------
constexpr int kTolvarForwardDash = 20;
constexpr int kTolvarBackDash = 21;
constexpr int kTolvarAirDash = 22;
constexpr int kTolvarForwardThrow = 18;
constexpr int kTolvarBackThrow = 50;
constexpr int kTolvarGuardCancelMove = 15;     // queued 15 starts 15
constexpr int kTolvarButton3Near = 10;         // standing button 3 close in (variant 0) / not forward (1)
constexpr int kTolvarButton3Far = 17;
constexpr int kTolvarSpecialUseLimit = 8;      // from this count command 5 with button 0 gives move 42
constexpr int kTolvarCountedSpecial = 41;
constexpr int kTolvarCountedFinale = 42;
constexpr int kTolvarSwordSuper = 37;          // re-arms on its swing sprites, chains where its row ends
constexpr int kTolvarAirRush = 45;             // re-arms and calls out on its call sprites, chains at frame 54

// Sprites the scripts act on when a move's row shows them: the super's two swings re-arm it; the air rush
// re-arms on both its calls, voice 7 on the first and voice 6 on the second.
constexpr int kTolvarSuperSwingSprites[] = {373, 376};
constexpr int kTolvarAirRushFirstCall = 377;
constexpr int kTolvarAirRushSecondCall = 381;

// Kinds of tolvar's hovering blades (moves 14, 31, 32) in the attack-object table.
constexpr int kTolvarBladeKind14 = 1;
constexpr int kTolvarBladeKind31 = 9;
constexpr int kTolvarBladeKind32 = 10;

// ---------------------------------------------------------------------------------------------------------
// Stick commands, in the order they are tested (digits on the numpad, 6 forward when facing right).
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// command  steps  facing right   facing left    counts from
constexpr MotionCommand kTolvarCommands[] = {
  { 3,      4,     {5, 6, 5, 6},  {5, 4, 5, 4} },       // dash forward
  { 4,      4,     {5, 4, 5, 4},  {5, 6, 5, 6} },       // dash back
  { 9,      4,     {5, 2, 5, 2},  {5, 2, 5, 2} },       // down twice: the blades and their release
  { 5,      3,     {4, 2, 6},     {6, 2, 4} },          // back, down, forward
  { 1,      4,     {6, 2, 3, 6},  {4, 2, 1, 4},  3 },   // forward, down, down-forward (forward)
  { 7,      4,     {2, 6, 2, 6},  {2, 4, 2, 4} },       // down, forward, down, forward
  { 8,      4,     {2, 4, 2, 6},  {2, 6, 2, 4} },       // down, back, down, forward
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Start tables: cost in bars, cancel rank, gauge gained on start, on contact, given to the victim on a hit
// and on a guard. Moves without a row are never requested.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kTolvarStartsVariant0[] = {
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
  { 15,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 16,  0.0f,  4.5f,  4,           4,         5,          2 },
  { 17,  0.0f,  4.5f,  3,           3,         4,          2 },
  { 18,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 20,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 21,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 22,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 23,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 24,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 25,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 26,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 27,  1.0f,  5.0f,  0,           0,         8,          5 },
  { 28,  1.0f,  5.0f,  0,           0,         8,          5 },
  { 31,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 32,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 34,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 41,  0.5f,  5.0f,  0,           0,         0,          0 },
  { 42,  3.0f,  5.0f,  0,           0,         0,          0 },
  { 50,  0.0f,  0.5f,  0,           0,         0,          0 },
};

// move  cost   rank   gainOnStart  gainOnHit  givenOnHit  givenOnGuard
constexpr MoveStart kTolvarStartsVariant1[] = {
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
  { 15,  0.0f,  5.0f,  5,           4,         6,          3 },
  { 16,  0.0f,  4.5f,  4,           4,         5,          2 },
  { 17,  0.0f,  4.5f,  3,           3,         4,          2 },
  { 18,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 20,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 21,  0.0f,  0.5f,  0,           0,         0,          0 },
  { 22,  0.0f,  5.0f,  0,           0,         0,          0 },
  { 23,  0.0f,  4.5f,  4,           4,         4,          2 },
  { 24,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 25,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 26,  0.0f,  5.0f,  5,           5,         6,          3 },
  { 27,  1.5f,  6.0f,  0,           0,         8,          5 },
  { 28,  1.5f,  5.0f,  0,           0,         8,          5 },
  { 31,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 32,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 34,  0.0f,  5.0f,  5,           0,         0,          0 },
  { 35,  0.0f,  6.0f,  5,           4,         6,          3 },
  { 36,  0.0f,  6.1f,  5,           4,         6,          3 },
  { 37,  1.5f,  6.5f,  0,           0,         8,          5 },
  { 41,  0.25f, 6.0f,  0,           0,         0,          0 },
  { 42,  1.5f,  6.0f,  0,           0,         0,          0 },
  { 50,  0.0f,  0.5f,  0,           0,         0,          0 },
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// The plain request of each button by state; the handlers' replacements (throws, commands) are logic in
// requests.cpp. Standing button 3 chooses between kTolvarButton3Near and kTolvarButton3Far.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// button  standing            crouching  in the air
constexpr PlainRequest kTolvarPlainRequests[kAttackButtonCount] = {
  { 0,     0,                  2,         6 },
  { 1,     4,                  3,         5 },
  { 2,     7,                  8,         9 },
  { 3,     kTolvarButton3Near, 11,        12 },
  { 4,     23,                 16,        kNoRequest },  // nothing in the air, the latch is set all the same
};
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Move durations in frames: a move of duration D runs through move frames 1 to D - 1; 0, 1 or 2 end it at
// its first check.
// ---------------------------------------------------------------------------------------------------------
constexpr int kTolvarMoveCount = 100;
// clang-format off
constexpr int kTolvarMoveDuration[kTolvarMoveCount] = {
   12,  16,  12,  14,  14,  18,  18,  26,  22,  19,   // 0-9
   33,  31,  20,  83,  35,  66,  42,  51,  18,  28,   // 10-19
   18,  22,  16,  54,  46,  40,  40,  28,  34, 206,   // 20-29
  200,  35,  35,   0,   9,  98, 150,  67,  32,  70,   // 30-39
   20,  90,  54, 113,  63, 151,  98,  44,   0,   0,   // 40-49
   18,                                                // 50; 51-99 are 0
};
// clang-format on

// Fixed sprite sequences written as runs ("49 x4, 50 x4, 51 x4"), expanded at compile time into one entry
// per move frame. A run list that does not fill its sequence exactly does not compile.
struct TolvarSpriteRun {
  int sprite;
  int count;
};

template <std::size_t N, std::size_t R>
consteval std::array<int, N> TolvarSpriteRuns(const TolvarSpriteRun (&runs)[R]) {
  std::array<int, N> out{};
  std::size_t at = 0;
  for (const TolvarSpriteRun& run : runs) {
    for (int i = 0; i < run.count; ++i) {
      if (at >= N) throw "the runs are longer than the sequence";
      out[at++] = run.sprite;
    }
  }
  if (at != N) throw "the runs are shorter than the sequence";
  return out;
}

// ---------------------------------------------------------------------------------------------------------
// Box sprite sequences of the table-driven moves: the sprite of each move frame, from frame 0.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
inline constexpr auto kTolvarSprites0  = TolvarSpriteRuns<12>({{49, 4}, {50, 4}, {51, 4}});
inline constexpr auto kTolvarSprites1  = TolvarSpriteRuns<16>({{49, 4}, {50, 4}, {51, 8}});
inline constexpr auto kTolvarSprites2  = TolvarSpriteRuns<12>({{52, 4}, {53, 4}, {54, 4}});
inline constexpr auto kTolvarSprites3  = TolvarSpriteRuns<14>({{55, 4}, {56, 6}, {57, 4}});
inline constexpr auto kTolvarSprites4  = TolvarSpriteRuns<14>({{69, 4}, {70, 6}, {71, 4}});
inline constexpr auto kTolvarSprites7  = TolvarSpriteRuns<26>({{87, 2}, {88, 1}, {89, 1}, {90, 1}, {91, 1},
    {92, 1}, {93, 2}, {94, 2}, {95, 4}, {96, 4}, {97, 3}, {98, 2}, {99, 2}});
inline constexpr auto kTolvarSprites10 = TolvarSpriteRuns<33>({{132, 2}, {133, 1}, {134, 1}, {135, 1},
    {136, 1}, {137, 1}, {138, 2}, {139, 3}, {140, 4}, {141, 4}, {142, 4}, {143, 3}, {144, 2}, {145, 2},
    {146, 2}});
inline constexpr auto kTolvarSprites11 = TolvarSpriteRuns<31>({{119, 2}, {120, 1}, {121, 1}, {122, 1},
    {123, 1}, {124, 1}, {125, 3}, {126, 4}, {127, 4}, {128, 3}, {129, 2}, {130, 2}, {131, 2}, {132, 2},
    {133, 1}, {134, 1}});
inline constexpr auto kTolvarSprites14 = TolvarSpriteRuns<35>({{200, 2}, {201, 2}, {202, 2}, {203, 2},
    {204, 3}, {205, 5}, {206, 5}, {207, 5}, {208, 5}, {209, 4}});  // also moves 31 and 32
inline constexpr auto kTolvarSprites15 = TolvarSpriteRuns<66>({{187, 2}, {188, 2}, {189, 4}, {210, 6},
    {191, 6}, {192, 6}, {193, 4}, {194, 4}, {195, 4}, {196, 4}, {195, 4}, {196, 4}, {195, 4}, {199, 4},
    {197, 4}, {198, 4}});
inline constexpr auto kTolvarSprites16 = TolvarSpriteRuns<42>({{212, 6}, {213, 6}, {214, 6}, {215, 6},
    {216, 6}, {217, 4}, {218, 8}});
inline constexpr auto kTolvarSprites17 = TolvarSpriteRuns<51>({{219, 4}, {220, 1}, {221, 1}, {222, 1},
    {223, 1}, {224, 1}, {225, 4}, {226, 4}, {227, 4}, {228, 2}, {229, 2}, {230, 2}, {231, 4}, {232, 4},
    {233, 4}, {234, 2}, {235, 2}, {236, 4}, {219, 4}});
inline constexpr auto kTolvarSprites18 = TolvarSpriteRuns<18>({{237, 6}, {238, 6}, {239, 6}});  // also 50
inline constexpr auto kTolvarSprites19 = TolvarSpriteRuns<28>({{240, 4}, {241, 4}, {242, 4}, {243, 4},
    {244, 4}, {245, 4}, {246, 4}});
// clang-format on

// A move's boxes from a fixed sequence of sprites, one per move frame, moved by no offsets.
constexpr MoveBoxSource TolvarBoxSequence(int move, std::span<const int> sprites) {
  return {move, BoxSource::kSequence, sprites, 0, kNoOffsets};
}

// ---------------------------------------------------------------------------------------------------------
// Where a move's hurt boxes and attack boxes come from: a sprite sequence (of the move named), a
// frame-table row at column moveFrame with or without the cell's offsets, or nothing.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
constexpr MoveBoxSource kTolvarMoveHurtBoxes[] = {
  TolvarBoxSequence( 0, kTolvarSprites0),
  TolvarBoxSequence( 1, kTolvarSprites1),
  TolvarBoxSequence( 2, kTolvarSprites2),
  TolvarBoxSequence( 3, kTolvarSprites3),
  TolvarBoxSequence( 4, kTolvarSprites4),
  TolvarBoxSequence( 7, kTolvarSprites7),
  TolvarBoxSequence(10, kTolvarSprites10),
  TolvarBoxSequence(11, kTolvarSprites11),
  TolvarBoxSequence(14, kTolvarSprites14),
  TolvarBoxSequence(15, kTolvarSprites15),
  TolvarBoxSequence(16, kTolvarSprites16),
  TolvarBoxSequence(17, kTolvarSprites17),
  TolvarBoxSequence(18, kTolvarSprites18),
  TolvarBoxSequence(19, kTolvarSprites19),
  TolvarBoxSequence(31, kTolvarSprites14),
  TolvarBoxSequence(32, kTolvarSprites14),
  FromRow( 5, 109, kWithOffsets),
  FromRow( 6, 104, kWithOffsets),
  FromRow( 8, 112, kWithOffsets),
  FromRow( 9, 114, kWithOffsets),
  FromRow(12, 119, kWithOffsets),
  FromRow(22, 122, kWithOffsets),
  FromRow(25, 151, kWithOffsets),
  FromRow(26, 152, kWithOffsets),
  FromRow(13, 177, kNoOffsets),
  FromRow(20, 120, kNoOffsets),
  FromRow(21, 121, kNoOffsets),
  FromRow(23, 123, kNoOffsets),
  FromRow(24, 150, kNoOffsets),
  FromRow(27, 153, kNoOffsets),
  FromRow(28, 154, kNoOffsets),
  FromRow(34, 165, kNoOffsets),
  FromRow(35, 166, kNoOffsets),
  FromRow(36, 167, kNoOffsets),
  FromRow(37, 169, kNoOffsets),
  FromRow(38, 171, kNoOffsets),
  FromRow(39, 172, kNoOffsets),
  FromRow(40, 173, kNoOffsets),
  FromRow(41, 174, kNoOffsets),
  FromRow(42, 175, kNoOffsets),
};  // every other move (29, 30, 33, 43-50, ...) has no hurt box: tolvar cannot be hit in it

constexpr MoveBoxSource kTolvarMoveAttackBoxes[] = {
  TolvarBoxSequence( 0, kTolvarSprites0),
  TolvarBoxSequence( 1, kTolvarSprites1),
  TolvarBoxSequence( 2, kTolvarSprites2),
  TolvarBoxSequence( 3, kTolvarSprites3),
  TolvarBoxSequence( 4, kTolvarSprites4),
  TolvarBoxSequence( 7, kTolvarSprites7),
  TolvarBoxSequence(10, kTolvarSprites10),
  TolvarBoxSequence(15, kTolvarSprites15),
  TolvarBoxSequence(16, kTolvarSprites16),
  TolvarBoxSequence(17, kTolvarSprites17),
  TolvarBoxSequence(18, kTolvarSprites18),
  TolvarBoxSequence(50, kTolvarSprites18),
  FromRow( 5, 109, kWithOffsets),
  FromRow( 6, 104, kWithOffsets),
  FromRow( 8, 112, kWithOffsets),
  FromRow( 9, 114, kWithOffsets),
  FromRow(12, 119, kWithOffsets),
  FromRow(25, 151, kWithOffsets),
  FromRow(26, 152, kWithOffsets),
  FromRow(11, 117, kNoOffsets),
  FromRow(13, 177, kNoOffsets),
  FromRow(23, 123, kNoOffsets),
  FromRow(24, 150, kNoOffsets),
  FromRow(27, 153, kNoOffsets),
  FromRow(28, 154, kNoOffsets),
  FromRow(29, 155, kNoOffsets),
  FromRow(34, 165, kNoOffsets),
  FromRow(35, 166, kNoOffsets),
  FromRow(36, 167, kNoOffsets),
  FromRow(37, 169, kNoOffsets),
  FromRow(38, 171, kNoOffsets),
  FromRow(39, 172, kNoOffsets),
  FromRow(40, 173, kNoOffsets),
  FromRow(41, 174, kNoOffsets),
  FromRow(42, 175, kNoOffsets),
  FromRow(43, 127, kNoOffsets),
  FromRow(44, 178, kNoOffsets),
  FromRow(45, 179, kNoOffsets),
  FromRow(46, 180, kNoOffsets),
  FromRow(47, 181, kNoOffsets),
};  // every other move (14, 19-22, 30-33, 48, 49, ...) has no attack box
// clang-format on

// ---------------------------------------------------------------------------------------------------------
// Basic-state sprites of the hurt boxes.
// ---------------------------------------------------------------------------------------------------------
constexpr int kTolvarStandingSprites = 8;   // (animClock / 6) mod 8, six frames each
constexpr int kTolvarWalkForwardSprite = 11;  // + (walkCounter / 6) mod 6
constexpr int kTolvarWalkBackSprite = 17;
constexpr int kTolvarWalkSprites = 6;
constexpr int kTolvarCrouchedSprite = 9;    // crouchFrame 4
constexpr int kTolvarCrouchingSprite = 8;   // going down or rising
constexpr int kTolvarCrouchedFrame = 4;
constexpr int kTolvarStandingGuardSprite = 58;
constexpr int kTolvarCrouchingGuardSprite = 60;
constexpr int kTolvarParrySprite = 68;

// The sprite of tolvar on the ground at rest: crouched, going down or rising, standing, or walking; -1
// for a walkDirection of no walk.
constexpr int TolvarGroundSprite(int crouchFrame, int walkDirection, int animClock, int walkCounter) {
  if (crouchFrame == kTolvarCrouchedFrame) return kTolvarCrouchedSprite;
  if (crouchFrame != 0) return kTolvarCrouchingSprite;
  switch (walkDirection) {
    case 0: return (animClock / 6) % kTolvarStandingSprites;
    case 1: return kTolvarWalkForwardSprite + (walkCounter / 6) % kTolvarWalkSprites;
    case -1: return kTolvarWalkBackSprite + (walkCounter / 6) % kTolvarWalkSprites;
    default: return -1;
  }
}

// Jump rows by direction: the start row (the dash jump's when dashCounter runs) and the loop row. A
// walkDirection of no jump plays the straight one in the drawing and the push box.
// clang-format off
// walkDirection  start  dash start  loop
constexpr JumpRows kTolvarJumpRows[] = {
  {  0,           8,     8,          11 },  // straight up
  {  1,           12,    16,         13 },  // forward
  { -1,           14,    14,         15 },  // back
};
// clang-format on

// The tumble of a fighter hit in the air, by its vertical speed (up positive): the fast rise and the fast
// fall alternate two sprites every four frames of animClock.
constexpr int TolvarTumbleSprite(float speedY, int animClock) {
  const bool firstHalf = (animClock / 4) % 2 == 0;
  if (speedY > 3.0f) return firstHalf ? 156 : 157;
  if (speedY > 0.0f) return 158;
  if (speedY > -3.0f) return 159;
  if (speedY > -6.0f) return 160;
  return firstHalf ? 161 : 211;
}

// Ground hit reactions: the sprite of hit-stun frame k (frames still to run), from k = 0.
// clang-format off
inline constexpr auto kTolvarStandingReaction0 = TolvarSpriteRuns<16>({{65, 4}, {64, 8}, {65, 4}});
inline constexpr auto kTolvarStandingReaction1 = TolvarSpriteRuns<24>({{72, 4}, {73, 8}, {74, 4}, {0, 8}});
inline constexpr auto kTolvarStandingReaction2 = TolvarSpriteRuns<20>({{65, 4}, {64, 12}, {65, 4}});
inline constexpr auto kTolvarStandingReaction3 = TolvarSpriteRuns<20>({{72, 4}, {73, 12}, {74, 4}});
inline constexpr auto kTolvarStandingReaction4 = TolvarSpriteRuns<24>({{64, 4}, {66, 16}, {64, 4}});
inline constexpr auto kTolvarStandingReaction5 = TolvarSpriteRuns<24>({{72, 4}, {73, 16}, {74, 4}});
inline constexpr auto kTolvarCrouchingReaction01 = TolvarSpriteRuns<24>({{75, 4}, {76, 8}, {77, 4}, {0, 8}});
inline constexpr auto kTolvarCrouchingReaction23 = TolvarSpriteRuns<20>({{75, 4}, {76, 12}, {77, 4}});
inline constexpr auto kTolvarCrouchingReaction45 = TolvarSpriteRuns<24>({{75, 4}, {76, 16}, {77, 4}});
// clang-format on

constexpr std::span<const int> kTolvarStandingReactions[] = {
    kTolvarStandingReaction0, kTolvarStandingReaction1, kTolvarStandingReaction2,
    kTolvarStandingReaction3, kTolvarStandingReaction4, kTolvarStandingReaction5,
};
constexpr std::span<const int> kTolvarCrouchingReactions[] = {  // by reaction / 2
    kTolvarCrouchingReaction01, kTolvarCrouchingReaction23, kTolvarCrouchingReaction45,
};

// The drawing's rows of the basic states (columns animClock unless named).
constexpr int kTolvarStandRow = 0;
constexpr int kTolvarWalkForwardRow = 1;
constexpr int kTolvarWalkBackRow = 2;
constexpr int kTolvarCrouchedRow = 3;          // crouchFrame 4
constexpr int kTolvarCrouchRow = 4;            // going down or rising
constexpr int kTolvarStandingGuardRow = 5;
constexpr int kTolvarCrouchingGuardRow = 6;
constexpr int kTolvarKnockdownRow = 7;         // column knockdownTimer
constexpr int kTolvarIntroRow = 20;            // column introFrame
constexpr int kTolvarWinPoseRow = 23;
constexpr int kTolvarLandingRow = 24;          // column landingTimer
constexpr int kTolvarCrouchingParrySprite = 60;
constexpr int kTolvarAirParrySprite = 62;

// The drawing's ground hit reactions (column hitStun); counter hits raise a reaction by 2, up to 11, which
// the strongest row shows. Throw reactions (50, 100) have no row.
// clang-format off
// reaction  standing  crouching
constexpr HitReactionRows kTolvarHitReactionRows[] = {
  {  0,      30,       31 },
  {  1,      32,       31 },
  {  2,      33,       34 },
  {  3,      35,       34 },
  {  4,      36,       37 },
  {  5,      38,       37 },
  {  6,      39,       40 },
  {  7,      41,       40 },
  {  8,      41,       40 },
  {  9,      41,       40 },
  { 10,      41,       40 },
  { 11,      41,       40 },
  { 30,      50,       51 },  // guard-crush stagger
};
// clang-format on

// Frame-table rows of the other reactions (column hitStun).
constexpr int kTolvarReactionRow6 = 39;            // standing, both offsets
constexpr int kTolvarReactionRow7 = 41;            // standing, both offsets
constexpr int kTolvarStaggerRow = 50;              // standing guard-crush stagger (30), no offsets
constexpr int kTolvarCrouchingReactionRow67 = 40;  // both offsets
constexpr int kTolvarCrouchingStaggerRow = 51;     // both offsets
constexpr int kTolvarAirHitRow = 42;               // column 2, both offsets, while airHitTimer runs
constexpr int kTolvarAirHitColumn = 2;

// ---------------------------------------------------------------------------------------------------------
// Attack-definition rows. A row writes its values on the move frames firstFrame..lastFrame, rows of one
// move in order, a later one over an earlier one; a field a row leaves empty keeps its reset value or
// the value of the frame before. Variant 1 takes blockStunVariant1 where a row gives one; "rN"
// (risingAirHitSpeed) is the opponent's own speedY while it rises, else N.
// ---------------------------------------------------------------------------------------------------------
namespace tolvar_rows {
constexpr int kOn = kFramesOn;
constexpr int kBig = 1;
constexpr OpponentTest kDunmor = OpponentIs(kCharacterDunmor);
constexpr OpponentTest kNotDunmor = OpponentIsNot(kCharacterDunmor);

// clang-format off
constexpr AttackRow kTolvarAttackRows[] = {
  {0, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 0}},
  {0, 1, kOn, {}, {.cancelFrame = 9}},  // the basic state keeps cancel frame -1
  {1, 0, kOn, {}, {.cancelFrame = 13}},  // nothing else: every carried field keeps its value
  {2, 0, kOn, {}, {.damageFactor = 0.2f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 0, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 9, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 2}, {}, {}, true},
  {3, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 16, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 9, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 3}, {}, {}, true},
  {4, 0, kOn, {}, {.damageFactor = 0.4f, .hitStunGiven = 15, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 1, .reactionGiven = 1,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 7, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 4}},
  {5, 0, kOn, {}, {.damageFactor = 0.4f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 8, .guardDamage = 1, .airHitSpeedGiven = 8, .afterHitMove = 5, .jumpCancelable = 1}},
  {6, 0, kOn, {}, {.damageFactor = 0.3f, .hitStunGiven = 15, .blockStunGiven = 26, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 4, .guardClass = 2, .reactionGiven = 0,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .cancelFrame = 8, .guardDamage = 1, .airHitSpeedGiven = 8, .afterHitMove = 6}},
  {7, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 8, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .cancelFrame = 16, .guardDamage = 5, .counterWindow = 22, .airHitSpeedGiven = 8, .afterHitMove = 7, .jumpCancelable = 1}},
  {8, 0, kOn, {}, {.damageFactor = 1.4f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 8, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 1, .reactionGiven = 3,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .cancelFrame = 14, .guardDamage = 5, .counterWindow = 20, .airHitSpeedGiven = 8, .afterHitMove = 8}},
  {9, 0, kOn, {}, {.damageFactor = 1.3f, .hitStunGiven = 19, .blockStunGiven = 28, .hitStopOnHit = 8, .hitStopOnGuard = 4, .hitStopOnParry = 22, .knockbackGiven = 8, .guardClass = 2, .reactionGiven = 2,
      .hitSound = 2, .guardSound = 23, .sparkKind = 1, .cancelFrame = 11, .guardDamage = 5, .counterWindow = 14, .airHitSpeedGiven = 8, .afterHitMove = 9, .jumpCancelable = 1, .landingTimer = 8}},
  {10, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 10, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .cancelFrame = 17, .guardDamage = 10, .counterWindow = 27, .airHitSpeedGiven = 9, .afterHitMove = 10}},
  {11, 0, kOn, {}, {.damageFactor = 1.3f, .hitStunGiven = 19, .blockStunGiven = 30, .hitStopOnHit = 10, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 15, .guardDamage = 10, .counterWindow = 15, .airHitSpeedGiven = 6, .launchSpeedGiven = 20, .afterHitMove = 11,
      .jumpCancelable = 1, .earlyCancel = 1, .noTechGiven = 1}, 20},
  {12, 0, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 10, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 2,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 12, .guardDamage = 10, .counterWindow = 15, .airHitSpeedGiven = -30, .afterHitMove = 12, .noTechGiven = 1, .landingTimer = 12}, 30},
  {13, 0, kOn, {}, {.guardSound = 24, .guardDamage = 3, .noTechGiven = 1}},
  {13, 5, 7, {}, {.damageFactor = 0.7f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 10, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .sparkKind = 1, .airHitSpeedGiven = 20, .launchSpeedGiven = 20, .afterHitMove = 13}, 12},
  {13, 9, 11, {}, {.damageFactor = 0.5f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 4, .hitStopOnGuard = 2, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .sparkKind = 1, .afterHitMove = 13}, 12, 6},
  {13, 23, 26, {}, {.damageFactor = 1.0f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 10, .hitStopOnGuard = 6, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .sparkKind = 2, .airHitSpeedGiven = 20, .launchSpeedGiven = 20, .afterHitMove = 13}, 12},
  {13, 27, 48, {}, {.damageFactor = 0.7f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 4, .hitStopOnGuard = 2, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .sparkKind = 2, .afterHitMove = 13}, 12, 20},
  {15, 0, kOn, {}, {.guardSound = 24, .guardDamage = 3, .noTechGiven = 1}},
  {15, 8, 13, {}, {.damageFactor = 0.8f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 10, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .sparkKind = 1, .airHitSpeedGiven = 20, .launchSpeedGiven = 20, .afterHitMove = 15}, 12},
  {15, 14, 19, {}, {.damageFactor = 0.6f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 8, .hitStopOnGuard = 8, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .sparkKind = 2, .launchSpeedGiven = 20, .afterHitMove = 15}, 12, 6},
  {15, 20, 25, {}, {.damageFactor = 0.5f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 10, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 3, .sparkKind = 2, .launchSpeedGiven = 20, .afterHitMove = 15}, 12, 6},
  {16, 0, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 8, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 15, .guardClass = 1, .reactionGiven = 2,
      .hitSound = 18, .guardSound = 22, .bigSparkGiven = kBig, .cancelFrame = 18, .guardDamage = 5, .counterWindow = 25, .airHitSpeedGiven = 5, .launchSpeedGiven = 15, .afterHitMove = 16,
      .jumpCancelable = 1, .noTechGiven = 1}},
  {17, 1, 19, {}, {.damageFactor = 1.3f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 10, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .cancelFrame = 13, .guardDamage = 10, .counterWindow = 39, .airHitSpeedGiven = 5, .afterHitMove = 17}},
  {17, 20, kOn, {}, {.damageFactor = 1.1f, .hitStunGiven = 19, .blockStunGiven = 16, .hitStopOnHit = 10, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 99, .guardDamage = 10, .counterWindow = 39, .airHitSpeedGiven = 5, .afterHitMove = 17}},
  {18, 0, kOn, kNotDunmor, {.damageFactor = 0.0f, .hitStunGiven = 28, .hitStopOnHit = 16, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 100, .hitSound = 1,
      .afterHitMove = 19, .throwBase = 1.0f}},
  {18, 0, kOn, kDunmor, {.damageFactor = 0.0f, .hitStunGiven = 27, .hitStopOnHit = 16, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 3, .reactionGiven = 6, .hitSound = 1,
      .afterHitMove = 43, .throwBase = 1.0f}},
  {20, 0, kOn, {}, {.afterHitMove = 20, .attackArmed = 0}},  // the dash never connects
  {20, 1, 11, {}, {.jumpCancelable = 1}},
  {23, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 10, .guardClass = 2, .reactionGiven = 4,
      .hitSound = 3, .sparkKind = 2, .cancelFrame = 16, .guardDamage = 10, .counterWindow = 40, .airHitSpeedGiven = 5, .afterHitMove = 23, .jumpCancelable = 1, .noTechGiven = 1, .launcherGiven = 1}},
  {27, 0, kOn, {}, {.afterImageTimer = 1}},  // only this
  {28, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 14, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 1, .guardSound = 22, .bigSparkGiven = kBig, .cancelFrame = 60, .guardDamage = 5, .counterWindow = 26, .airHitSpeedGiven = 5, .afterHitMove = 28, .onHitMove = 29,
      .grabSnap = 1, .noKo = 1}, 12},
  {29, 1, 28, {}, {.damageFactor = 0.1f, .hitStunGiven = 23, .hitStopOnHit = 2, .hitStopOnParry = 22, .knockbackGiven = 0, .reactionGiven = 4, .hitSound = 18, .bigSparkGiven = kBig, .cancelFrame = 206,
      .airHitSpeedGiven = 0, .afterHitMove = 29, .noTechGiven = 1, .noKo = 1}},
  {29, 29, 99, {}, {.damageFactor = 0.1f, .hitStunGiven = 23, .hitStopOnHit = 2, .hitStopOnParry = 22, .knockbackGiven = 0, .reactionGiven = 4, .hitSound = 2, .sparkKind = 2, .cancelFrame = 206,
      .airHitSpeedGiven = 0, .afterHitMove = 29, .noTechGiven = 1, .noKo = 1}},
  {29, 100, 169, {}, {.damageFactor = 0.1f, .hitStunGiven = 23, .hitStopOnHit = 2, .hitStopOnParry = 22, .knockbackGiven = 0, .reactionGiven = 4, .cancelFrame = 206,
      .airHitSpeedGiven = 0, .afterHitMove = 29, .noTechGiven = 1, .noKo = 1}},
  {29, 170, 173, {}, {.damageFactor = 1.6f, .hitStunGiven = 23, .blockStunGiven = 12, .hitStopOnHit = 12, .hitStopOnGuard = 6, .hitStopOnParry = 12, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 19, .sparkKind = 2, .cancelFrame = 206, .airHitSpeedGiven = 10, .launchSpeedGiven = 10, .afterHitMove = 29, .noTechGiven = 1, .noKo = 0}},
  {29, 174, kOn, {}, {.damageFactor = 1.6f, .hitStunGiven = 23, .blockStunGiven = 12, .hitStopOnHit = 12, .hitStopOnGuard = 6, .hitStopOnParry = 12, .knockbackGiven = 10, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 20, .sparkKind = 2, .cancelFrame = 206, .airHitSpeedGiven = 10, .launchSpeedGiven = 10, .afterHitMove = 29, .noTechGiven = 1, .noKo = 0}},
  {33, 0, kOn, {}, {.damageFactor = 1.5f, .hitStunGiven = 23, .blockStunGiven = 12, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 4,
      .hitSound = 1, .guardSound = 22, .bigSparkGiven = kBig, .cancelFrame = 60, .guardDamage = 5, .counterWindow = 26, .airHitSpeedGiven = 5, .afterHitMove = 28, .onHitMove = 29,
      .grabSnap = 1, .noKo = 1}},
  {35, 0, kOn, {}, {.damageFactor = 1.3f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 8, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 18, .guardSound = 24, .bigSparkGiven = kBig, .cancelFrame = 34, .guardDamage = 10, .counterWindow = 15, .airHitSpeedGiven = 20, .launchSpeedGiven = 20, .afterHitMove = 35,
      .noTechGiven = 1, .noKo = 1}},
  {36, 0, kOn, {}, {.damageFactor = 1.3f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 8, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .cancelFrame = 34, .guardDamage = 10, .counterWindow = 15, .airHitSpeedGiven = 30, .afterHitMove = 36,
      .noTechGiven = 1, .wallBounceSpeedGiven = 30, .wallSplatGiven = 1}},
  {37, 0, kOn, {}, {.damageFactor = 0.5f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 12, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 18, .guardSound = 24, .bigSparkGiven = kBig, .cancelFrame = 34, .guardDamage = 10, .counterWindow = 15, .airHitSpeedGiven = 22, .afterHitMove = 37,
      .noTechGiven = 1, .afterImageTimer = 1}},
  {38, 0, kOn, {}, {.damageFactor = 3.0f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 40, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 18, .guardSound = 24, .bigSparkGiven = kBig, .cancelFrame = 34, .guardDamage = 10, .counterWindow = 15, .airHitSpeedGiven = -60, .afterHitMove = 38,
      .noTechGiven = 1, .shakeGiven = 20, .effectKindGiven = 2, .afterImageTimer = 1}},
  {43, 1, 50, {}, {.damageFactor = 0.3f, .hitStunGiven = 27, .blockStunGiven = 12, .hitStopOnHit = 4, .hitStopOnGuard = 3, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 6,
      .hitSound = 1, .guardSound = 21, .bigSparkGiven = kBig, .guardDamage = 1, .airHitSpeedGiven = 5, .afterHitMove = 43}},
  {43, 51, 72, {}, {.damageFactor = 1.8f, .hitStunGiven = 27, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 7,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .airHitSpeedGiven = 9, .afterHitMove = 43}},
  {43, 73, kOn, {}, {.damageFactor = 1.8f, .hitStunGiven = 27, .blockStunGiven = 20, .hitStopOnHit = 7, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 20, .guardClass = 0, .reactionGiven = 7,
      .hitSound = 3, .guardSound = 24, .sparkKind = 2, .airHitSpeedGiven = 9, .launchSpeedGiven = 20, .afterHitMove = 43}},
  {44, 0, kOn, {}, {.damageFactor = 0.5f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 12, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 18, .guardSound = 24, .bigSparkGiven = kBig, .cancelFrame = 1000, .guardDamage = 10, .counterWindow = 15, .airHitSpeedGiven = 16, .afterHitMove = 44,
      .noTechGiven = 1, .noKo = 1, .afterImageTimer = 1}},
  {45, 0, kOn, {}, {.damageFactor = 0.5f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 3, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 18, .guardSound = 24, .bigSparkGiven = kBig, .cancelFrame = 1000, .guardDamage = 10, .counterWindow = 15, .airHitSpeedGiven = 1, .afterHitMove = 45,
      .noTechGiven = 1, .noKo = 1, .afterImageTimer = 1}},
  {46, 0, kOn, {}, {.damageFactor = 0.1f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 8, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 18, .guardSound = 24, .bigSparkGiven = kBig, .cancelFrame = 34, .guardDamage = 10, .counterWindow = 15, .airHitSpeedGiven = 60, .launchSpeedGiven = 60, .afterHitMove = 46,
      .noTechGiven = 1, .noKo = 1}},
  {47, 1, 19, {}, {.damageFactor = 0.1f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 3, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 18, .guardSound = 24, .bigSparkGiven = kBig, .cancelFrame = 1000, .guardDamage = 10, .counterWindow = 15, .airHitSpeedGiven = 1, .afterHitMove = 47,
      .noTechGiven = 1, .noKo = 1, .afterImageTimer = 1}},
  {47, 20, kOn, {}, {.damageFactor = 0.1f, .hitStunGiven = 19, .blockStunGiven = 20, .hitStopOnHit = 3, .hitStopOnGuard = 5, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 2,
      .hitSound = 3, .guardSound = 24, .sparkKind = 1, .cancelFrame = 1000, .guardDamage = 10, .counterWindow = 15, .airHitSpeedGiven = 1, .afterHitMove = 47,
      .noTechGiven = 1, .noKo = 1, .afterImageTimer = 1}},
  {50, 0, kOn, kNotDunmor, {.damageFactor = 0.0f, .hitStunGiven = 28, .hitStopOnHit = 16, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 0, .reactionGiven = 100, .hitSound = 1,
      .afterHitMove = 19, .throwSideSwap = 1, .throwBase = 1.0f}},
  {50, 0, kOn, kDunmor, {.damageFactor = 0.0f, .hitStunGiven = 27, .hitStopOnHit = 16, .hitStopOnParry = 22, .knockbackGiven = 0, .guardClass = 3, .reactionGiven = 6, .hitSound = 1,
      .afterHitMove = 43, .throwSideSwap = 1, .throwBase = 1.0f}},
};
// clang-format on
}  // namespace tolvar_rows

using tolvar_rows::kTolvarAttackRows;

// Every sequence a move's boxes follow covers every frame the move reaches; every row is in the table.
// Every sequence-sourced rule covers every frame its move reaches (frames past a sequence's end would
// otherwise keep its last sprite).
template <std::size_t N>
constexpr bool TolvarSequencesCoverDurations(std::span<const MoveBoxSource> rules,
                                             const int (&durations)[N]) {
  for (const MoveBoxSource& r : rules) {
    if (r.move < 0 || static_cast<std::size_t>(r.move) >= N) return false;
    if (r.source == BoxSource::kSequence && r.sprites.size() < static_cast<std::size_t>(durations[r.move])) {
      return false;
    }
  }
  return true;
}

static_assert(TolvarSequencesCoverDurations(kTolvarMoveHurtBoxes, kTolvarMoveDuration));
static_assert(TolvarSequencesCoverDurations(kTolvarMoveAttackBoxes, kTolvarMoveDuration));
static_assert(BoxSourcesInRange(kTolvarMoveHurtBoxes) && BoxSourcesInRange(kTolvarMoveAttackBoxes));
static_assert(MovesAreUnique<MoveBoxSource>(kTolvarMoveHurtBoxes));
static_assert(MovesAreUnique<MoveBoxSource>(kTolvarMoveAttackBoxes));

// ---------------------------------------------------------------------------------------------------------
// Which sprite each move shows: a frame-table row (cell row, moveFrame, with its offsets), a fixed sequence
// indexed by moveFrame (no offsets), or nothing. Moves 37, 38, 44 and 45 also lay the effect layers of
// their row over the sprite.
// ---------------------------------------------------------------------------------------------------------
// The throw's carry shows 237 on its first frames, where its boxes already take 240.
// clang-format off
inline constexpr auto kTolvarDrawSprites19 = TolvarSpriteRuns<28>({{237, 2}, {240, 2}, {241, 4}, {242, 4},
    {243, 4}, {244, 4}, {245, 4}, {246, 4}});
// clang-format on

enum class TolvarAnimationKind { kNone, kRow, kSequence };

struct TolvarMoveAnimation {
  TolvarAnimationKind kind = TolvarAnimationKind::kNone;
  int row = 0;                      // kRow
  std::span<const int> sprites;     // kSequence; entry 0 is never shown
  bool effectLayers = false;
};

constexpr TolvarMoveAnimation TolvarRow(int row, bool layers = false) {
  return {TolvarAnimationKind::kRow, row, {}, layers};
}
constexpr TolvarMoveAnimation TolvarSequence(std::span<const int> sprites) {
  return {TolvarAnimationKind::kSequence, 0, sprites, false};
}
constexpr TolvarMoveAnimation kTolvarNoAnimation = {};
constexpr bool kTolvarEffectLayers = true;

constexpr int kTolvarAnimatedMoves = 51;  // moves 0-50; every later move shows nothing

// Move 14 (and 31, 32) shows the hurt boxes' sequence: the drawing's own list only runs five more frames
// of 209 past the move's end.
inline constexpr TolvarMoveAnimation kTolvarMoveAnimation[kTolvarAnimatedMoves] = {
    TolvarRow(100),                   TolvarSequence(kTolvarSprites1),  TolvarSequence(kTolvarSprites2),  // 0-2
    TolvarSequence(kTolvarSprites3),  TolvarSequence(kTolvarSprites4),  TolvarRow(109),                   // 3-5
    TolvarRow(104),                   TolvarSequence(kTolvarSprites7),  TolvarRow(112),                   // 6-8
    TolvarRow(114),                   TolvarSequence(kTolvarSprites10), TolvarRow(117),                   // 9-11
    TolvarRow(119),                   TolvarRow(177),                   TolvarSequence(kTolvarSprites14), // 12-14
    TolvarSequence(kTolvarSprites15), TolvarSequence(kTolvarSprites16), TolvarSequence(kTolvarSprites17), // 15-17
    TolvarSequence(kTolvarSprites18), TolvarSequence(kTolvarDrawSprites19), TolvarRow(120),               // 18-20
    TolvarRow(121),                   TolvarRow(122),                   TolvarRow(123),                   // 21-23
    TolvarRow(150),                   TolvarRow(151),                   TolvarRow(152),                   // 24-26
    TolvarRow(153),                   TolvarRow(154),                   TolvarRow(155),                   // 27-29
    TolvarRow(161),                   TolvarSequence(kTolvarSprites14), TolvarSequence(kTolvarSprites14), // 30-32
    kTolvarNoAnimation,               TolvarRow(165),                   TolvarRow(166),                   // 33-35
    TolvarRow(167),                   TolvarRow(169, kTolvarEffectLayers), TolvarRow(171, kTolvarEffectLayers),  // 36-38
    TolvarRow(172),                   TolvarRow(173),                   TolvarRow(174),                   // 39-41
    TolvarRow(175),                   TolvarRow(127),                   TolvarRow(178, kTolvarEffectLayers),  // 42-44
    TolvarRow(179, kTolvarEffectLayers), TolvarRow(180),                TolvarRow(181),                   // 45-47
    kTolvarNoAnimation,               kTolvarNoAnimation,               TolvarSequence(kTolvarSprites18), // 48-50
};

constexpr TolvarMoveAnimation TolvarMoveAnimationOf(int move) {
  return move >= 0 && move < kTolvarAnimatedMoves ? kTolvarMoveAnimation[move] : kTolvarNoAnimation;
}

// The moves shown from a row, drawn as every fighter's are; tolvar keeps the stored x offset facing left.
constexpr auto kTolvarMoveDrawRows = [] {
  constexpr std::size_t kRows = [] {
    std::size_t n = 0;
    for (const TolvarMoveAnimation& a : kTolvarMoveAnimation) {
      if (a.kind == TolvarAnimationKind::kRow) ++n;
    }
    return n;
  }();
  std::array<MoveDrawRow, kRows> rows{};
  std::size_t n = 0;
  for (int move = 0; move < kTolvarAnimatedMoves; ++move) {
    const TolvarMoveAnimation& a = kTolvarMoveAnimation[move];
    if (a.kind == TolvarAnimationKind::kRow) rows[n++] = {move, a.row, OffsetFacing::kKept};
  }
  return rows;
}();

// Every sequence a move shows covers every frame the move reaches.
static_assert([] {
  for (int move = 0; move < kTolvarAnimatedMoves; ++move) {
    const TolvarMoveAnimation& a = kTolvarMoveAnimation[move];
    if (a.kind == TolvarAnimationKind::kSequence &&
        a.sprites.size() < static_cast<size_t>(kTolvarMoveDuration[move])) {
      return false;
    }
  }
  return true;
}());

// ---------------------------------------------------------------------------------------------------------
// The push box of the moves: box 10 of the sprite a move frame takes, from a sequence or a frame-table row
// (with or without the cell's offsets). A move without a rule keeps the box of the frame before.
// ---------------------------------------------------------------------------------------------------------
// Move 11's push box follows the first 27 sprites of its hurt boxes' sequence; the move's last four
// frames keep sprite 131.
inline constexpr std::span<const int> kTolvarBodyBoxSprites11 = std::span(kTolvarSprites11).first<27>();

// clang-format off
constexpr MoveBoxSource kTolvarMoveBodyBoxes[] = {
  TolvarBoxSequence( 0, kTolvarSprites0),
  TolvarBoxSequence( 1, kTolvarSprites1),
  TolvarBoxSequence( 2, kTolvarSprites2),
  TolvarBoxSequence( 3, kTolvarSprites3),
  TolvarBoxSequence( 4, kTolvarSprites4),
  TolvarBoxSequence( 7, kTolvarSprites7),
  TolvarBoxSequence(10, kTolvarSprites10),
  TolvarBoxSequence(11, kTolvarBodyBoxSprites11),
  TolvarBoxSequence(14, kTolvarSprites14),
  TolvarBoxSequence(15, kTolvarSprites15),
  TolvarBoxSequence(16, kTolvarSprites16),
  TolvarBoxSequence(17, kTolvarSprites17),
  TolvarBoxSequence(18, kTolvarSprites18),
  TolvarBoxSequence(31, kTolvarSprites14),
  TolvarBoxSequence(32, kTolvarSprites14),
  TolvarBoxSequence(50, kTolvarSprites18),
  FromRow( 5, 109, kWithOffsets),
  FromRow( 6, 104, kWithOffsets),
  FromRow( 9, 114, kWithOffsets),
  FromRow(12, 119, kWithOffsets),
  FromRow(22, 122, kWithOffsets),
  FromRow(25, 151, kWithOffsets),
  FromRow(26, 152, kWithOffsets),
  FromRow( 8, 112, kNoOffsets),
  FromRow(13, 177, kNoOffsets),
  FromRow(20, 120, kNoOffsets),
  FromRow(21, 121, kNoOffsets),
  FromRow(23, 123, kNoOffsets),
  FromRow(24, 150, kNoOffsets),
  FromRow(27, 153, kNoOffsets),
  FromRow(28, 154, kNoOffsets),
  FromRow(29, 155, kNoOffsets),
  FromRow(34, 165, kNoOffsets),
  FromRow(35, 166, kNoOffsets),
  FromRow(36, 167, kNoOffsets),
  FromRow(37, 169, kNoOffsets),
  FromRow(38, 171, kNoOffsets),
  FromRow(39, 172, kNoOffsets),
  FromRow(40, 173, kNoOffsets),
  FromRow(41, 174, kNoOffsets),
  FromRow(42, 175, kNoOffsets),
  FromRow(43, 127, kNoOffsets),
};  // every other move (19, 30, 33, 44-49, ...) writes no push box
// clang-format on

static_assert(BoxSourcesInRange(kTolvarMoveBodyBoxes) && MovesAreUnique<MoveBoxSource>(kTolvarMoveBodyBoxes));

// The push box's hit-stun lists: the hurt boxes' lists, except that standing reactions 2 and 3 and the
// crouching pair 2-3 hold sprite 0 for four more frames.
// clang-format off
inline constexpr auto kTolvarBodyBoxStandingReaction2 = TolvarSpriteRuns<24>({{65, 4}, {64, 12}, {65, 4}, {0, 4}});
inline constexpr auto kTolvarBodyBoxStandingReaction3 = TolvarSpriteRuns<24>({{72, 4}, {73, 12}, {74, 4}, {0, 4}});
inline constexpr auto kTolvarBodyBoxCrouchingReaction23 = TolvarSpriteRuns<24>({{75, 4}, {76, 12}, {77, 4}, {0, 4}});
// clang-format on

constexpr std::span<const int> kTolvarBodyBoxStandingReactions[] = {
    kTolvarStandingReaction0,        kTolvarStandingReaction1, kTolvarBodyBoxStandingReaction2,
    kTolvarBodyBoxStandingReaction3, kTolvarStandingReaction4, kTolvarStandingReaction5,
};
constexpr std::span<const int> kTolvarBodyBoxCrouchingReactions[] = {  // by reaction / 2
    kTolvarCrouchingReaction01, kTolvarBodyBoxCrouchingReaction23, kTolvarCrouchingReaction45,
};

// ---------------------------------------------------------------------------------------------------------
// Sounds and voices played at a move's second frame, by move number. A move past a table's end has no
// entry there: sound 0 (none) and voice -1 (none).
// ---------------------------------------------------------------------------------------------------------
inline constexpr int kTolvarMoveSound1[49] = {
    9, 0, 9, 10, 10, 10, 9, 0, 0, 0, 0, 0, 0, 0, 11, 0, 10, 0, 9, 0,   // 0-19
    0, 0, 0, 0, 14, 14, 14, 14, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // 20-39
    0, 0, 0, 0, 0, 0, 0, 0, 0};                                        // 40-48
inline constexpr int kTolvarMoveSound2[50] = {
    0, 0, 0, 0, 0, 0, 0, 12, 12, 12, 13, 13, 13, 13, 0, 12, 0, 13, 0, 0,  // 0-19
    0, 0, 0, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,          // 20-39
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0};                                        // 40-49
inline constexpr int kTolvarMoveVoiceA[46] = {
    0, 0, 0, 2, 2, 2, 0, 4, 4, 4, 6, 6, 6, 19, -1, 19, 2, 6, -1, -1,       // 0-19
    -1, -1, -1, 8, 19, 19, 19, 20, -1, -1, -1, -1, -1, -1, -1, 2, 4, 31, 32, -1,  // 20-39
    -1, -1, -1, -1, -1, -1};                                               // 40-45
inline constexpr int kTolvarMoveVoiceB[46] = {
    1, 1, 1, 3, 3, 3, 1, 5, 5, 5, 7, 7, 7, 7, -1, 7, 3, 7, -1, -1,         // 0-19
    -1, -1, -1, 8, 7, 7, 7, 20, -1, -1, -1, -1, -1, -1, -1, 2, 4, 31, 32, -1,     // 20-39
    -1, -1, -1, -1, -1, -1};                                               // 40-45

// ---------------------------------------------------------------------------------------------------------
// The computer control's plans, every row in ascending plan order: a switch to a higher plan runs that
// plan's row in the same call.
// ---------------------------------------------------------------------------------------------------------
// clang-format off
// plan  length  holdsInFreeze
inline constexpr CpuPlanRow kTolvarPlans[] = {
  {  0,   10,     false },  // walk forward
  {  1,   10,     false },  // stand still
  {  2,   10,     false },  // the dash
  {  3,   10,     false },  // a forward jump and the air dash
  {  4,   20,     false },  // standing button 0, then 6
  {  5,   60,     false },  // command 5 with button 3
  {  6,   20,     false },  // standing button 1, then 7
  {  7,   30,     false },  // standing button 2, then 5
  {  8,   20,     false },  // crouching button 0, then 9
  {  9,   20,     false },  // crouching button 1, then 10
  { 10,   30,     false },  // crouching button 2, then 11
  { 11,   30,     false },  // crouching button 3, then 12, 13 or 14
  { 12,   30,     false },  // command 7 with button 3
  { 13,   30,     false },  // command 1 with button 2
  { 14,   30,     false },  // a forward jump with button 2 in the air, then 15
  { 15,   30,     false },  // command 5 with button 3
};
// clang-format on
