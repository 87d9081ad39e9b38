// Ostrel's attack definitions for both control variants and its attack boxes.
#include "fighters/common/attack.h"
#include "fighters/common/boxes.h"
#include "fighters/ostrel/ostrel.h"
#include "fighters/ostrel/tables.h"

namespace {

// The dashes write no hit values; these are their only rules, before the rules every move closes with.
constexpr DashAttackRules kOstrelDashRules = {kOstrelDashForward, kOstrelDashJumpCancelBefore, kOstrelDashBack,
                                              kOstrelDashBackGravity};

constexpr AttackDefinition kOstrelAttack = {.character = kCharacterOstrel,
                                            .updateAttackBoxes = OstrelUpdateMoveAttackBoxes,
                                            .rows = kOstrelAttackRows,
                                            .dashRules = &kOstrelDashRules};

}  // namespace

void OstrelDefineAttackVariant0(int player) { DefineFighterAttack(player, 0, kOstrelAttack); }

void OstrelDefineAttackVariant1(int player) {
  DefineFighterAttack(player, 1, kOstrelAttack, kOstrelVariant1Changes);
}

void OstrelUpdateMoveAttackBoxes(int player) {
  // At rest this reads column 0 of move 0's row; the hit checks ignore a fighter without a move. A move
  // without a row, or a cell without a sprite, leaves every box at its marker.
  PlaceMoveAttackBoxes(player, kOstrelMoveAttackBoxes);
}
