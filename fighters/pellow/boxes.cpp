// Pellow's hurt boxes: boxes 0-9 of the sprite its current frame shows, rebuilt every update.
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/boxes.h"
#include "fighters/pellow/basic_state.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"

namespace {

constexpr PellowBasicRules kHurtBoxRules = {.standRestartColumn = 0};

void PlaceHurtBoxFromCell(int player, int box, int row, int column) {
  const FrameCell cell = FighterFrame(player, row, column);
  PlaceHurtBoxFromSprite(player, box, cell.sprite, cell.x, cell.y);
}

bool HasHurtBoxes(int move) {
  return PellowMoveRow(move) != kPellowNoRow &&
         !PellowMoveListed(kPellowMovesWithoutHurtBoxes, move);
}

}  // namespace

void PellowUpdateHurtBoxes(int player) {
  if (!ActsFor(player, kCharacterPellow)) return;
  FighterRecord& f = fighters[player];
  ResetHurtBoxes(f, kBoxNone, kBoxNone);
  for (int b = 0; b < kHurtBoxCount; ++b) {
    if (f.moveFrame != 0) {
      PellowUpdateMoveHurtBoxes(player, b);
      continue;
    }
    // Chosen box by box: a clock corrected for one box is what the next one sees.
    const PellowBasicCell c = PellowBasicStateCell(player, kHurtBoxRules);
    if (c.show == PellowBasicShow::kCell) {
      PlaceHurtBoxFromCell(player, b, c.row, c.column);
    } else if (c.show == PellowBasicShow::kNoBoxes) {
      f.hurtLeft[b] = f.hurtRight[b] = f.hurtTop[b] = f.hurtBottom[b] = kBodyBoxNone;
    }
  }
}

void PellowUpdateMoveHurtBoxes(int player, int box) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  if (!HasHurtBoxes(f.moveNumber)) return;  // pellow cannot be touched in this move
  PlaceHurtBoxFromCell(player, box, PellowMoveRow(f.moveNumber), f.moveFrame);
}
