/*
 * Builds a player's attack block for one frame from a fighter's definition, only when ActsFor
 * matches its fighter and variant.
 */
#include "fighters/common/attack.h"

#include "combat/combat.h"
#include "fighters/common/acts_for.h"

void DefineFighterAttack(int player, int variant, const AttackDefinition& definition,
                         std::span<const AttackRow> variantRows) {
  if (!ActsFor(player, definition.character, variant)) return;
  FighterRecord& f = fighters[player];
  ResetAttackBlock(player, f, definition.character);
  if (definition.updateAttackBoxes != nullptr) definition.updateAttackBoxes(player);
  bool damageWritten = WriteAttackRows(player, definition.rows, variantRows);
  // ownRules is called before the ||, so it runs even when the rows already wrote a damage factor;
  // its result only adds to theirs.
  if (definition.ownRules != nullptr) damageWritten = definition.ownRules(player, f) || damageWritten;
  if (definition.dashRules != nullptr) ApplyDashAttackRules(f, *definition.dashRules);
  ApplyClosingRules(player, f, definition.character, damageWritten);
}
