// Dunmor's attack definitions for both control variants and its attack boxes.
#include <span>

#include "combat/combat.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/boxes.h"
#include "fighters/common/move_tables.h"
#include "fighters/dunmor/dunmor.h"
#include "fighters/dunmor/tables.h"

namespace {

void DefineAttack(int player, std::span<const AttackRow> variantRows) {
  FighterRecord& f = fighters[player];
  ResetAttackBlock(player, f, kCharacterDunmor);
  DunmorUpdateMoveAttackBoxes(player);
  const bool damageWritten = WriteAttackRows(player, kDunmorAttackRows, variantRows);
  ApplyClosingRules(player, f, kCharacterDunmor, damageWritten);
}

}  // namespace

void DunmorDefineAttackVariant0(int player) {
  if (ActsFor(player, kCharacterDunmor, 0)) DefineAttack(player, kDunmorVariant0Changes);
}

void DunmorDefineAttackVariant1(int player) {
  if (ActsFor(player, kCharacterDunmor, 1)) DefineAttack(player, {});
}

void DunmorUpdateMoveAttackBoxes(int player) {
  // A move without a row keeps every box at its marker. At rest this reads column 0 of move 0's row; the
  // hit checks ignore a fighter without a move.
  PlaceMoveAttackBoxes(player, kDunmorMoveAttackBoxes);
}
