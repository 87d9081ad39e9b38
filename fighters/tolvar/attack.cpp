// Tolvar's attack definitions for both control variants and its attack boxes.
#include "combat/combat.h"
#include "combat/contact.h"
#include "common/data_tables.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"

namespace {

bool OpponentMatches(TolvarOpponentTest test, const FighterRecord& opponent) {
  switch (test) {
    case TolvarOpponentTest::kAny: return true;
    case TolvarOpponentTest::kDunmor: return opponent.characterId == kCharacterDunmor;
    case TolvarOpponentTest::kNotDunmor: return opponent.characterId != kCharacterDunmor;
  }
  return false;
}

void DefineAttack(int player) {
  FighterRecord& f = fighters[player];
  const FighterRecord& opponent = fighters[1 - player];
  ResetAttackBlock(player, f, kCharacterTolvar);
  TolvarUpdateMoveAttackBoxes(player);
  f.clashable = 0;  // tolvar's attacks never clash, whatever an earlier fight left here

  bool damageWritten = false;
  for (const TolvarAttackRow& row : kTolvarAttackRows) {
    if (row.move != f.moveNumber || f.moveFrame < row.firstFrame || f.moveFrame > row.lastFrame) continue;
    if (!OpponentMatches(row.opponent, opponent)) continue;
    AttackValues values = row.values;
    if (f.controlVariant == 1 && row.blockStunVariant1) values.blockStunGiven = row.blockStunVariant1;
    if (row.risingAirHitSpeed) {
      values.airHitSpeedGiven = opponent.speedY > 0 ? TruncateToInt(opponent.speedY) : *row.risingAirHitSpeed;
    }
    if (row.comboCutOnFreshCombo && opponent.comboCount == 0) values.comboDamageCut = 1;
    damageWritten = ApplyAttackValues(f, values) || damageWritten;
  }
  ApplyClosingRules(player, f, kCharacterTolvar, damageWritten);
}

bool IsTolvarOfVariant(int player, int variant) {
  return (player == 0 || player == 1) && fighters[player].characterId == kCharacterTolvar &&
         fighters[player].controlVariant == variant;
}

}  // namespace

void TolvarDefineAttackVariant0(int player) {
  if (IsTolvarOfVariant(player, 0)) DefineAttack(player);
}

void TolvarDefineAttackVariant1(int player) {
  if (IsTolvarOfVariant(player, 1)) DefineAttack(player);
}

void TolvarUpdateMoveAttackBoxes(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  const TolvarMoveBoxes* rule = FindTolvarMoveBoxes(kTolvarMoveAttackBoxes, f.moveNumber);
  if (rule == nullptr) return;  // every box keeps its marker
  int sprite = kFrameEnd;
  int dx = 0;
  int dy = 0;
  if (rule->source == TolvarBoxSource::kSequence) {
    const TolvarMoveSequence* sequence = FindTolvarMoveSprites(rule->from);
    if (sequence != nullptr) sprite = SequenceEntry(sequence->sprites, f.moveFrame);
  } else {
    const FrameCell cell = FighterFrame(player, rule->from, f.moveFrame);
    sprite = cell.sprite;
    if (rule->offsets) {
      dx = cell.x;
      dy = cell.y;
    }
  }
  PlaceAttackBoxesFromSprite(f, boxTables[player], sprite, dx, dy);
}
