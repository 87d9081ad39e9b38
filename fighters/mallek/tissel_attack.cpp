// Tissel's attack definition: one for all control variants, the second figure's own reset and closing
// rules, its attack boxes from its own frame and box tables.
#include "combat/combat.h"
#include "common/data_tables.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"

void TisselDefineAttack(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& t = partnerFighters[player];
  ResetAttackBlock(player, t, kAttackProfileSecondFigure);
  TisselUpdateMoveAttackBoxes(player);
  bool written = false;
  for (const TisselAttack& a : kTisselAttacks) {
    if (a.move == t.moveNumber) written = ApplyAttackValues(t, a.values);
  }
  ApplyClosingRules(player, t, kAttackProfileSecondFigure, written);
}

// Only the attacking moves have boxes; a frame without a sprite leaves them at their markers.
void TisselUpdateMoveAttackBoxes(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& t = partnerFighters[player];
  bool attacks = false;
  for (const TisselAttack& a : kTisselAttacks) attacks = attacks || a.move == t.moveNumber;
  if (!attacks) return;
  const FrameCell cell = PartnerFrame(player, TisselMoveRow(t.moveNumber), t.moveFrame);
  if (cell.sprite < 0) return;
  PlaceAttackBoxesFromSprite(t, partnerBoxTables[player], cell.sprite, cell.x, cell.y);
}
