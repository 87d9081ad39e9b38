// Ostrel's push box: box 10 of the sprite its current frame shows, moved by the frame's offsets and mirrored
// by facing. States and moves without a box keep the box of the frame before.
#include "fighters/common/acts_for.h"
#include "fighters/common/boxes.h"
#include "fighters/ostrel/ostrel.h"
#include "fighters/ostrel/tables.h"

void OstrelUpdateBodyBox(int player) {
  if (!ActsFor(player, kCharacterOstrel)) return;
  UpdateRowDrawnBodyBox(player, kOstrelBasicRows, kLookAheadBodyBoxRules, OstrelUpdateMoveBodyBox);
}

void OstrelUpdateMoveBodyBox(int player) {
  // A move without a row keeps the box it came in with.
  PlaceMoveBodyBox(player, kOstrelMoveBodyAndHurtBoxes);
}
