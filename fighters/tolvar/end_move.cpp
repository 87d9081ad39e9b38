// Tolvar's end-of-move check: a fixed duration per move, never the frame table.
#include "fighters/common/acts_for.h"
#include "fighters/common/end_move.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"

void TolvarEndMoveCheck(int player) {
  if (!ActsFor(player, kCharacterTolvar)) return;
  EndMoveAfterDuration(player, kTolvarMoveDuration, EndOfMoveProfileOf(kCharacterTolvar));
}
