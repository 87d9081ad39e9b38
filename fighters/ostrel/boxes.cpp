// Ostrel's hurt boxes: boxes 0-9 of the sprite its current frame shows, rebuilt every update.
#include "fighters/common/acts_for.h"
#include "fighters/common/boxes.h"
#include "fighters/ostrel/ostrel.h"
#include "fighters/ostrel/tables.h"

void OstrelUpdateHurtBoxes(int player) {
  if (!ActsFor(player, kCharacterOstrel)) return;
  UpdateRowDrawnHurtBoxes(player, kOstrelBasicRows, kLookAheadBodyBoxRules, OstrelUpdateMoveHurtBoxes);
}

void OstrelUpdateMoveHurtBoxes(int player, int box) {
  // In a move without a row ostrel cannot be touched.
  PlaceMoveHurtBox(player, box, kOstrelMoveBodyAndHurtBoxes);
}
