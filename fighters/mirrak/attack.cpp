// Mirrak's attack definitions for both control variants and its attack boxes.
#include "fighters/common/attack.h"
#include "fighters/common/boxes.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"

namespace {

constexpr AttackDefinition kMirrakAttack = {kCharacterMirrak, MirrakUpdateMoveAttackBoxes, kMirrakAttackRows};

}  // namespace

void MirrakDefineAttackVariant0(int player) {
  DefineFighterAttack(player, 0, kMirrakAttack, kMirrakVariant0Changes);
}

void MirrakDefineAttackVariant1(int player) {
  DefineFighterAttack(player, 1, kMirrakAttack, kMirrakVariant1Changes);
}

void MirrakUpdateMoveAttackBoxes(int player) {
  // A move without a row keeps every box at its marker. At rest this reads column 0 of move 0's row; the
  // hit checks ignore a fighter without a move.
  PlaceMoveAttackBoxes(player, kMirrakMoveAttackBoxes);
}
