// Mirrak's attack definitions for both control variants and its attack boxes.
#include <span>

#include "combat/combat.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/boxes.h"
#include "fighters/common/move_tables.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"

namespace {

void DefineAttack(int player, std::span<const AttackRow> variantRows) {
  FighterRecord& f = fighters[player];
  ResetAttackBlock(player, f, kCharacterMirrak);
  MirrakUpdateMoveAttackBoxes(player);
  const bool damageWritten = WriteAttackRows(player, kMirrakAttackRows, variantRows);
  ApplyClosingRules(player, f, kCharacterMirrak, damageWritten);
}

}  // namespace

void MirrakDefineAttackVariant0(int player) {
  if (ActsFor(player, kCharacterMirrak, 0)) DefineAttack(player, kMirrakVariant0Changes);
}

void MirrakDefineAttackVariant1(int player) {
  if (ActsFor(player, kCharacterMirrak, 1)) DefineAttack(player, kMirrakVariant1Changes);
}

void MirrakUpdateMoveAttackBoxes(int player) {
  // A move without a row keeps every box at its marker. At rest this reads column 0 of move 0's row; the
  // hit checks ignore a fighter without a move.
  PlaceMoveAttackBoxes(player, kMirrakMoveAttackBoxes);
}
