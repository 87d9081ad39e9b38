// The end-of-move check in its two forms, and what each fighter's end clears.
#include "fighters/common/end_move.h"

#include "common/move_queue.h"
#include "common/data_tables.h"

namespace {

// One row per character id, in id order.
// clang-format off
// walkDirection  cancelDamageCut  grabSnap  landingDone  walkInput  superArmourAtRest
constexpr EndOfMoveProfile kEndOfMoveProfiles[kCharacterCount] = {
  { true,          true,            true,     false,       false,     false },  // id 0
  { false,         false,           true,     true,        false,     false },  // id 1
  { false,         false,           true,     false,       false,     false },  // id 2
  { false,         true,            true,     false,       true,      false },  // id 3
  { false,         true,            true,     false,       false,     false },  // id 4
  { false,         true,            true,     false,       false,     false },  // id 5
  { false,         true,            true,     false,       false,     false },  // id 6
  { false,         true,            true,     false,       false,     true  },  // id 7
};
// clang-format on

constexpr EndOfMoveProfile kClearsOnlyTheMove = {};

// Every check without a move keeps the fighter at move 0, rank 0, nothing armed, so the attack definition
// and the next handler never see a stale move.
void AtRest(FighterRecord& f, const EndOfMoveProfile& clears) {
  f.attackArmed = 0;
  f.cancelRank = 0;
  f.moveNumber = 0;
  if (clears.superArmourAtRest) f.superArmour = 0;
}

int EndMove(int player, const EndOfMoveProfile& clears) {
  FighterRecord& f = fighters[player];
  const int ended = f.moveNumber;
  f.moveFrame = 0;
  f.attackArmed = 0;
  f.cancelRank = 0;
  f.moveNumber = 0;
  if (clears.walkDirection) f.walkDirection = 0;
  if (clears.cancelDamageCut) f.cancelDamageCut = 0;
  if (clears.grabSnap) f.grabSnap = 0;
  if (clears.landingDone) f.landingDone = 1;
  if (clears.walkInput) f.walkInput = 0;
  // Requests made during the move (the one of this frame included) do not start after it.
  ClearMoveRequestQueue(player);
  return ended;
}

}  // namespace

const EndOfMoveProfile& EndOfMoveProfileOf(int character) {
  if (character < 0 || character >= kCharacterCount) return kClearsOnlyTheMove;
  return kEndOfMoveProfiles[character];
}

int EndMoveAfterDuration(int player, std::span<const int> durations, const EndOfMoveProfile& clears) {
  if (player < 0 || player >= kPlayerCount) return kNoMoveEnded;
  FighterRecord& f = fighters[player];
  if (f.moveFrame < 1) {
    AtRest(f, clears);
    return kNoMoveEnded;
  }
  f.moveFrame += 1;
  const int move = f.moveNumber;
  const int duration = move >= 0 && static_cast<size_t>(move) < durations.size() ? durations[move] : 0;
  if (f.moveFrame < duration) return kNoMoveEnded;
  return EndMove(player, clears);
}

int EndMoveAtRowEnd(int player, const RowTimedMoves& moves, const EndOfMoveProfile& clears) {
  if (player < 0 || player >= kPlayerCount) return kNoMoveEnded;
  FighterRecord& f = fighters[player];
  if (f.moveFrame < 1) {
    AtRest(f, clears);
    return kNoMoveEnded;
  }
  f.moveFrame += 1;
  const int row = moves.rowOf != nullptr ? moves.rowOf(player, f.moveNumber) : kNoMoveRow;
  // Outside the frame table (no row, or a row read on past the last) the sprite is the end marker.
  if (row != kNoMoveRow && FighterFrame(player, row, f.moveFrame).sprite >= 0) return kNoMoveEnded;
  for (const MoveContinuation& c : moves.continuations) {
    if (c.move == f.moveNumber) {
      f.moveNumber = c.continuesAs;
      return kNoMoveEnded;
    }
  }
  return EndMove(player, clears);
}
