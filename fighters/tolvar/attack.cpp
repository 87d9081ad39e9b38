// Tolvar's attack definitions for both control variants and its attack boxes.
#include "combat/combat.h"
#include "combat/contact.h"
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"

namespace {

void DefineAttack(int player) {
  FighterRecord& f = fighters[player];
  ResetAttackBlock(player, f, kCharacterTolvar);
  TolvarUpdateMoveAttackBoxes(player);
  f.clashable = 0;  // tolvar's attacks never clash, whatever an earlier fight left here

  const bool damageWritten = WriteAttackRows(player, kTolvarAttackRows);
  ApplyClosingRules(player, f, kCharacterTolvar, damageWritten);
}

}  // namespace

void TolvarDefineAttackVariant0(int player) {
  if (ActsFor(player, kCharacterTolvar, 0)) DefineAttack(player);
}

void TolvarDefineAttackVariant1(int player) {
  if (ActsFor(player, kCharacterTolvar, 1)) DefineAttack(player);
}

void TolvarUpdateMoveAttackBoxes(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  const MoveBoxSource* rule = FindByMove(kTolvarMoveAttackBoxes, f.moveNumber);
  if (rule == nullptr) return;  // every box keeps its marker
  const PlacedSprite s = ResolveMoveBoxSprite(player, *rule, f.moveFrame);
  PlaceAttackBoxesFromSprite(f, boxTables[player], s.sprite, s.dx, s.dy);
}
