// Pellow's hurt boxes: boxes 0-9 of the sprite its current frame shows, rebuilt every update.
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/boxes.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"

namespace {

bool HasHurtBoxes(int move) {
  return PellowMoveRow(move) != kPellowNoRow &&
         !PellowMoveListed(kPellowMovesWithoutHurtBoxes, move);
}

}  // namespace

void PellowUpdateHurtBoxes(int player) {
  if (!ActsFor(player, kCharacterPellow)) return;
  UpdateRowDrawnHurtBoxes(player, kPellowBasicRows, kPellowHurtBoxRules, PellowUpdateMoveHurtBoxes);
}

void PellowUpdateMoveHurtBoxes(int player, int box) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  if (!HasHurtBoxes(f.moveNumber)) return;  // pellow cannot be touched in this move
  const FrameCell cell = FighterFrame(player, PellowMoveRow(f.moveNumber), f.moveFrame);
  PlaceHurtBoxFromSprite(player, box, cell.sprite, cell.x, cell.y);
}
