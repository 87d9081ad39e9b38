// Pellow's push box: box 10 of the sprite its current frame shows, moved by the frame's offsets and
// mirrored by facing. States and moves without a box keep the box of the frame before.
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/boxes.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"

namespace {

bool HasBodyBox(int move) {
  return PellowMoveRow(move) != kPellowNoRow &&
         !PellowMoveListed(kPellowMovesWithoutBodyBox, move);
}

}  // namespace

void PellowUpdateBodyBox(int player) {
  if (!ActsFor(player, kCharacterPellow)) return;
  UpdateRowDrawnBodyBox(player, kPellowBasicRows, kPellowBodyBoxRules, PellowUpdateMoveBodyBox);
}

void PellowUpdateMoveBodyBox(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  if (!HasBodyBox(f.moveNumber)) return;
  const int row = f.moveNumber == kPellowMove11 ? kPellowMove11BodyBoxRow : PellowMoveRow(f.moveNumber);
  const FrameCell cell = FighterFrame(player, row, f.moveFrame);
  PlaceBodyBoxFromSprite(player, cell.sprite, cell.x, cell.y);
}
