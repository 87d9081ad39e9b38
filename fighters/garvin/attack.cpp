// Garvin's attack definitions for both control variants.
#include "fighters/common/attack.h"
#include "fighters/garvin/garvin.h"
#include "fighters/garvin/tables.h"
#include "kit/kit.h"

namespace {

// The values of garvin's rows that change from frame to frame of one move; none is a damage factor.
bool ApplyFrameRules(int, FighterRecord& f) {
  for (int move : kGarvinDrawnSparkMoves) {
    if (f.moveNumber == move) f.sparkKind = kGarvinDrawnSparkFirst + Random() % 2;  // one draw per frame
  }
  if (f.moveNumber == kGarvinAlternatingMove) {
    const bool light = f.moveFrame % kGarvinAlternationPeriod < kGarvinAlternationLightFrames;
    f.reactionGiven = kGarvinAlternationReactions[light ? 0 : 1];
  }
  return false;
}

constexpr AttackDefinition kGarvinAttack = {kCharacterGarvin, GarvinUpdateMoveAttackBoxes, kGarvinAttackRows,
                                            ApplyFrameRules, &kGarvinDashRules};

}  // namespace

void GarvinDefineAttackVariant0(int player) { DefineFighterAttack(player, 0, kGarvinAttack); }

void GarvinDefineAttackVariant1(int player) {
  DefineFighterAttack(player, 1, kGarvinAttack, kGarvinVariant1Changes);
}
