// Garvin's attack definitions for both control variants.
#include <span>

#include "combat/combat.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/move_tables.h"
#include "fighters/garvin/garvin.h"
#include "fighters/garvin/tables.h"
#include "kit/kit.h"

namespace {

// The values of garvin's rows that change from frame to frame of one move.
void ApplyFrameRules(FighterRecord& f) {
  for (int move : kGarvinDrawnSparkMoves) {
    if (f.moveNumber == move) f.sparkKind = kGarvinDrawnSparkFirst + Random() % 2;  // one draw per frame
  }
  if (f.moveNumber == kGarvinAlternatingMove) {
    const bool light = f.moveFrame % kGarvinAlternationPeriod < kGarvinAlternationLightFrames;
    f.reactionGiven = kGarvinAlternationReactions[light ? 0 : 1];
  }
}

void DefineAttack(int player, std::span<const AttackRow> variantRows) {
  FighterRecord& f = fighters[player];
  ResetAttackBlock(player, f, kCharacterGarvin);
  GarvinUpdateMoveAttackBoxes(player);
  const bool damageWritten = WriteAttackRows(player, kGarvinAttackRows, variantRows);
  ApplyFrameRules(f);
  ApplyDashAttackRules(f, kGarvinDashRules);
  ApplyClosingRules(player, f, kCharacterGarvin, damageWritten);
}

}  // namespace

void GarvinDefineAttackVariant0(int player) {
  if (ActsFor(player, kCharacterGarvin, 0)) DefineAttack(player, {});
}

void GarvinDefineAttackVariant1(int player) {
  if (ActsFor(player, kCharacterGarvin, 1)) DefineAttack(player, kGarvinVariant1Changes);
}
