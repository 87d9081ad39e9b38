// Sennit's push box: box 10 of the sprite its current frame shows, moved by the frame's offsets and
// mirrored by facing. States and moves without a box keep the box of the frame before.
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/boxes.h"
#include "fighters/sennit/sennit.h"
#include "fighters/sennit/tables.h"

void SennitUpdateBodyBox(int player) {
  if (!ActsFor(player, kCharacterSennit)) return;
  UpdateRowDrawnBodyBox(player, kSennitBasicRows, kSennitBodyBoxRules, SennitUpdateMoveBodyBox);
}

void SennitUpdateMoveBodyBox(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  const SennitMove* m = SennitMoveOf(f.moveNumber);
  if (m == nullptr || m->bodyBoxRow == kNoMoveRow) return;  // the box it came in with stays
  const FrameCell cell = FighterFrame(player, m->bodyBoxRow, f.moveFrame);
  PlaceBodyBoxFromSprite(player, cell.sprite, cell.x, cell.y);
}
