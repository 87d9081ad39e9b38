// Sennit's attack definitions for both control variants and its attack boxes.
#include "fighters/common/attack.h"
#include "combat/combat.h"
#include "common/data_tables.h"
#include "fighters/sennit/sennit.h"
#include "fighters/sennit/tables.h"
#include "kit/kit.h"

namespace {

// The super's values that change from frame to frame, over its row. Returns true when it wrote a damage
// factor.
bool WriteSuperRules(int player, FighterRecord& f) {
  if (f.moveNumber != kSennitSuper) return false;
  const FighterRecord& opponent = fighters[1 - player];
  AttackValues v;
  v.sparkKind = 1 + Random() % 2;  // the one random draw of the definitions, every frame of the move
  v.reactionGiven = f.moveFrame % kSennitSuperReactionPeriod < kSennitSuperReactionPeriod / 2
                        ? kSennitSuperReactionFirst
                        : kSennitSuperReactionSecond;
  if (opponent.airborne == 0 && opponent.hitStun > 0) {
    if (f.moveFrame >= kSennitSuperLongFreezeFirst && f.moveFrame <= kSennitSuperLongFreezeLast) {
      v.hitStopOnHit = kSennitSuperLongFreeze;
    }
    if (f.moveFrame >= kSennitSuperFinishFrom) {
      v.damageFactor = kSennitSuperFinish.damageFactor;
      if (f.controlVariant == 1) v.damageFactor = kSennitSuperFinishDamageVariant1;
      v.hitSound = kSennitSuperFinish.hitSound;
      v.launchSpeedGiven = kSennitSuperFinish.launchSpeedGiven;
      v.shakeGiven = kSennitSuperFinish.shakeGiven;
    }
  }
  return ApplyAttackValues(f, v);
}

constexpr AttackDefinition kSennitAttack = {kCharacterSennit, SennitUpdateMoveAttackBoxes, kSennitAttackRows,
                                            WriteSuperRules};

}  // namespace

void SennitDefineAttackVariant0(int player) { DefineFighterAttack(player, 0, kSennitAttack); }

void SennitDefineAttackVariant1(int player) {
  DefineFighterAttack(player, 1, kSennitAttack, kSennitVariant1Changes);
}

void SennitUpdateMoveAttackBoxes(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  const SennitMove* m = SennitMoveOf(f.moveNumber);
  if (m == nullptr || !m->attackBoxes) return;  // every box keeps its marker
  // At rest this reads column 0 of move 0's row; the hit checks ignore a fighter without a move. A cell
  // without a sprite leaves every box at its marker.
  const FrameCell cell = FighterFrame(player, m->row, f.moveFrame);
  PlaceAttackBoxesFromSprite(f, boxTables[player], cell.sprite, cell.x, cell.y);
}
