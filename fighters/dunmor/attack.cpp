// Dunmor's attack definitions for both control variants and its attack boxes.
#include "fighters/common/attack.h"
#include "fighters/common/boxes.h"
#include "fighters/dunmor/dunmor.h"
#include "fighters/dunmor/tables.h"

namespace {

constexpr AttackDefinition kDunmorAttack = {kCharacterDunmor, DunmorUpdateMoveAttackBoxes, kDunmorAttackRows};

}  // namespace

void DunmorDefineAttackVariant0(int player) {
  DefineFighterAttack(player, 0, kDunmorAttack, kDunmorVariant0Changes);
}

void DunmorDefineAttackVariant1(int player) { DefineFighterAttack(player, 1, kDunmorAttack); }

void DunmorUpdateMoveAttackBoxes(int player) {
  // A move without a row keeps every box at its marker. At rest this reads column 0 of move 0's row; the
  // hit checks ignore a fighter without a move.
  PlaceMoveAttackBoxes(player, kDunmorMoveAttackBoxes);
}
