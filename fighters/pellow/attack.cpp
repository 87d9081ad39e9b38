// Pellow's attack definitions for both control variants and its attack boxes.
#include "fighters/common/attack.h"
#include "combat/combat.h"
#include "common/data_tables.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"

namespace {

constexpr AttackDefinition kPellowAttack = {kCharacterPellow, PellowUpdateMoveAttackBoxes, kPellowAttackRows};

}  // namespace

void PellowDefineAttackVariant0(int player) {
  DefineFighterAttack(player, 0, kPellowAttack, kPellowGuardCancelAttackRows);
}

void PellowDefineAttackVariant1(int player) {
  DefineFighterAttack(player, 1, kPellowAttack, kPellowVariant1Changes);
}

void PellowUpdateMoveAttackBoxes(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  if (!PellowMoveListed(kPellowMovesWithAttackBoxes, f.moveNumber)) return;  // every box keeps its marker
  // At rest this reads column 0 of move 0's row; the hit checks ignore a fighter without a move.
  const FrameCell cell = FighterFrame(player, PellowMoveRow(f.moveNumber), f.moveFrame);
  PlaceAttackBoxesFromSprite(f, boxTables[player], cell.sprite, cell.x, cell.y);
}
