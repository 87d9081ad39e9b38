// Ostrel's attack definitions for both control variants and its attack boxes.
#include <span>

#include "combat/combat.h"
#include "fighters/common/boxes.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/move_tables.h"
#include "fighters/ostrel/ostrel.h"
#include "fighters/ostrel/tables.h"

namespace {

// The dashes write no hit values; these are their only rules, before the rules every move closes with.
constexpr DashAttackRules kOstrelDashRules = {kOstrelDashForward, kOstrelDashJumpCancelBefore, kOstrelDashBack,
                                              kOstrelDashBackGravity};

void DefineAttack(int player, std::span<const AttackRow> variantRows) {
  FighterRecord& f = fighters[player];
  ResetAttackBlock(player, f, kCharacterOstrel);
  OstrelUpdateMoveAttackBoxes(player);
  const bool damageWritten = WriteAttackRows(player, kOstrelAttackRows, variantRows);
  ApplyDashAttackRules(f, kOstrelDashRules);
  ApplyClosingRules(player, f, kCharacterOstrel, damageWritten);
}

}  // namespace

void OstrelDefineAttackVariant0(int player) {
  if (ActsFor(player, kCharacterOstrel, 0)) DefineAttack(player, {});
}

void OstrelDefineAttackVariant1(int player) {
  if (ActsFor(player, kCharacterOstrel, 1)) DefineAttack(player, kOstrelVariant1Changes);
}

void OstrelUpdateMoveAttackBoxes(int player) {
  // At rest this reads column 0 of move 0's row; the hit checks ignore a fighter without a move. A move
  // without a row, or a cell without a sprite, leaves every box at its marker.
  PlaceMoveAttackBoxes(player, kOstrelMoveAttackBoxes);
}
