// The end-of-move check every fighter runs once per battle update: at rest it keeps move 0, rank 0 and no
// armed attack; in a move it advances moveFrame and ends the move when the move has run out. Two ways of
// running out: a fixed duration per move (a move of duration D runs through move frames 1 to D - 1), or
// the move's animation row (the move ends at the first column of its row with a negative sprite, read on
// into the following rows past column 99; a move may go on as another move from the same frame instead).
//
// What an end clears besides the move itself and the queued requests differs by fighter: one profile row
// per character id says which of those fields it clears.
#pragma once

#include <span>

#include "common/fighter_record.h"

// clang-format off
struct EndOfMoveProfile {
  bool walkDirection;      // walkDirection 0 at the end
  bool cancelDamageCut;    // cancelDamageCut 0 at the end
  bool grabSnap;           // grabSnap 0 at the end
  bool landingDone;        // landingDone 1 at the end: a fighter still in the air goes on with its jump's loop
  bool walkInput;          // walkInput 0 at the end
  bool superArmourAtRest;  // superArmour 0 at every check without a move
};
// clang-format on

// The profile of a character id; an id without one clears only the move itself.
const EndOfMoveProfile& EndOfMoveProfileOf(int character);

constexpr int kNoMoveRow = -1;    // a move without an animation row ends at its next check
constexpr int kNoMoveEnded = -1;  // what the checks return when no move ended in the call

// The animation row that times a move for the player (kNoMoveRow: none).
using MoveRowLookup = int (*)(int player, int move);

// A move whose row runs out goes on as another move at the same moveFrame, rank, armed attack and queue.
struct MoveContinuation {
  int move;
  int continuesAs;
};

struct RowTimedMoves {
  MoveRowLookup rowOf;
  std::span<const MoveContinuation> continuations;
};

// Both checks: the caller has tested the character. They return the move that ended in the call (so a
// fighter can add what it alone clears), or kNoMoveEnded.
// Timed by `durations`, indexed by move number; a move outside the table ends at its first check.
int EndMoveAfterDuration(int player, std::span<const int> durations, const EndOfMoveProfile& clears);
// Timed by the move's animation row in the player's frame table.
int EndMoveAtRowEnd(int player, const RowTimedMoves& moves, const EndOfMoveProfile& clears);
