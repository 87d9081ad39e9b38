// Tolvar's attack definitions for both control variants and its attack boxes.
#include "fighters/common/attack.h"
#include "fighters/common/boxes.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"

namespace {

// Tolvar's attacks never clash, whatever an earlier fight left here (no row of its writes the flag).
bool NeverClash(int, FighterRecord& f) {
  f.clashable = 0;
  return false;
}

constexpr AttackDefinition kTolvarAttack = {kCharacterTolvar, TolvarUpdateMoveAttackBoxes, kTolvarAttackRows,
                                            NeverClash};

}  // namespace

void TolvarDefineAttackVariant0(int player) { DefineFighterAttack(player, 0, kTolvarAttack); }

void TolvarDefineAttackVariant1(int player) { DefineFighterAttack(player, 1, kTolvarAttack); }

// A move without a rule keeps every box at its marker.
void TolvarUpdateMoveAttackBoxes(int player) { PlaceMoveAttackBoxes(player, kTolvarMoveAttackBoxes); }
