// Tolvar's end-of-move check: a fixed duration per move, never the frame table.
#include "battle/player_control.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"

namespace {

// A move number outside the table has no duration: it ends at its first check.
int TolvarMoveDuration(int move) {
  if (move < 0 || move >= kTolvarMoveCount) return 0;
  return kTolvarMoveDuration[move];
}

}  // namespace

void TolvarEndMoveCheck(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  if (f.characterId != kCharacterTolvar) return;

  if (f.moveFrame < 1) {
    // At rest every step, so the attack definition and the next handler see move 0, rank 0, nothing armed.
    f.attackArmed = 0;
    f.cancelRank = 0;
    f.moveNumber = 0;
    return;
  }
  f.moveFrame += 1;
  if (f.moveFrame < TolvarMoveDuration(f.moveNumber)) return;
  f.moveFrame = 0;
  f.attackArmed = 0;
  f.cancelRank = 0;
  f.moveNumber = 0;
  f.walkDirection = 0;
  f.cancelDamageCut = 0;
  f.grabSnap = 0;
  ClearMoveRequestQueue(player);
}
