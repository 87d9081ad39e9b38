// Pellow's attack definitions for both control variants and its attack boxes.
#include <span>

#include "combat/combat.h"
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/move_tables.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"

namespace {

void DefineAttack(int player, std::span<const AttackRow> variantRows) {
  FighterRecord& f = fighters[player];
  ResetAttackBlock(player, f, kCharacterPellow);
  PellowUpdateMoveAttackBoxes(player);
  const bool damageWritten = WriteAttackRows(player, kPellowAttackRows, variantRows);
  ApplyClosingRules(player, f, kCharacterPellow, damageWritten);
}

}  // namespace

void PellowDefineAttackVariant0(int player) {
  if (ActsFor(player, kCharacterPellow, 0)) DefineAttack(player, kPellowGuardCancelAttackRows);
}

void PellowDefineAttackVariant1(int player) {
  if (ActsFor(player, kCharacterPellow, 1)) DefineAttack(player, kPellowVariant1Changes);
}

void PellowUpdateMoveAttackBoxes(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  if (!PellowMoveListed(kPellowMovesWithAttackBoxes, f.moveNumber)) return;  // every box keeps its marker
  // At rest this reads column 0 of move 0's row; the hit checks ignore a fighter without a move.
  const FrameCell cell = FighterFrame(player, PellowMoveRow(f.moveNumber), f.moveFrame);
  PlaceAttackBoxesFromSprite(f, boxTables[player], cell.sprite, cell.x, cell.y);
}
