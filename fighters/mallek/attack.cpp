// Mallek's attack definition (control variant 0 only) and its attack boxes.
#include "combat/combat.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/boxes.h"
#include "fighters/common/move_tables.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"

void MallekDefineAttackVariant0(int player) {
  if (!ActsFor(player, kCharacterPair, 0)) return;
  FighterRecord& f = fighters[player];
  ResetAttackBlock(player, f, kCharacterPair);
  MallekUpdateMoveAttackBoxes(player);
  const bool damageWritten = WriteAttackRows(player, kMallekAttackRows);
  ApplyClosingRules(player, f, kCharacterPair, damageWritten);
}

void MallekUpdateMoveAttackBoxes(int player) {
  // A move without attack boxes keeps every box at its marker. At rest this reads column 0 of move 0's
  // row; the hit checks ignore a fighter without an armed attack.
  PlaceMoveAttackBoxes(player, kMallekMoveBoxes);
}
