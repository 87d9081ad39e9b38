// Mirrak's push box: box 10 of the sprite its current frame shows, moved by the frame's offsets and
// mirrored by facing. States and moves without a box keep the box of the frame before.
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/boxes.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"

int32_t mirrakMove11ImageWidth[kPlayerCount] = {};

void MirrakUpdateBodyBox(int player) {
  if (!ActsFor(player, kCharacterMirrak)) return;
  UpdateRowDrawnBodyBox(player, kMirrakBasicRows, kLookAheadBodyBoxRules, MirrakUpdateMoveBodyBox);
}

void MirrakUpdateMoveBodyBox(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  const MoveBoxSource* rule = FindByMove(kMirrakMoveBodyBoxes, f.moveNumber);
  if (rule != nullptr && f.moveNumber == kMirrakWidthPlacedMove && f.facing != 0) {
    // Facing left the box is measured from the far edge of the picture drawn.
    PlaceBodyBoxByPictureWidth(player, FighterFrame(player, rule->row, f.moveFrame).sprite,
                               mirrakMove11ImageWidth[player]);
    return;
  }
  PlaceMoveBodyBox(player, kMirrakMoveBodyBoxes);  // a move without a row keeps the box of the frame before
}
