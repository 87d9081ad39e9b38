// Mallek's attack definition (control variant 0 only) and its attack boxes.
#include "fighters/common/attack.h"
#include "fighters/common/boxes.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"

namespace {

constexpr AttackDefinition kMallekAttack = {kCharacterPair, MallekUpdateMoveAttackBoxes, kMallekAttackRows};

}  // namespace

void MallekDefineAttackVariant0(int player) { DefineFighterAttack(player, 0, kMallekAttack); }

void MallekUpdateMoveAttackBoxes(int player) {
  // A move without attack boxes keeps every box at its marker. At rest this reads column 0 of move 0's
  // row; the hit checks ignore a fighter without an armed attack.
  PlaceMoveAttackBoxes(player, kMallekMoveBoxes);
}
