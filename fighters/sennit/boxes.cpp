// Sennit's hurt boxes: boxes 0-9 of the sprite its current frame shows, rebuilt every update.
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/boxes.h"
#include "fighters/sennit/sennit.h"
#include "fighters/sennit/tables.h"

void SennitUpdateHurtBoxes(int player) {
  if (!ActsFor(player, kCharacterSennit)) return;
  UpdateRowDrawnHurtBoxes(player, kSennitBasicRows, kSennitHurtBoxRules, SennitUpdateMoveHurtBoxes);
}

void SennitUpdateMoveHurtBoxes(int player, int box) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  const SennitMove* m = SennitMoveOf(f.moveNumber);
  if (m == nullptr || !m->hurtBoxes) return;  // sennit cannot be touched in this move
  const FrameCell cell = FighterFrame(player, m->row, f.moveFrame);
  PlaceHurtBoxFromSprite(player, box, cell.sprite, cell.x, cell.y);
}
