// Reads on the per-move tables that every fighter makes the same way.
#include "fighters/common/move_tables.h"

#include "common/numeric.h"

PlacedSprite ResolveMoveBoxSprite(int player, const MoveBoxSource& rule, int moveFrame) {
  // A sequence needs no fighter, so it is read before the player check, with zero offsets.
  if (rule.source == BoxSource::kSequence) return {SequenceEntry(rule.sprites, moveFrame), 0, 0};
  if (player < 0 || player >= kPlayerCount) return {};
  return PlaceWithOffsets(FighterFrame(player, rule.row, moveFrame), rule.offsets, fighters[player].facing);
}

const JumpRows* FindJumpRows(std::span<const JumpRows> table, int walkDirection, bool fallBackToFirst) {
  const JumpRows* found = nullptr;
  // The loop keeps the last row that matches, not the first.
  for (const JumpRows& rows : table) {
    if (rows.walkDirection == walkDirection) found = &rows;
  }
  // The first row is used only when nothing matched and the caller asked for it.
  if (found == nullptr && fallBackToFirst && !table.empty()) found = &table.front();
  return found;
}

int JumpRowOf(std::span<const JumpRows> table, const FighterRecord& f, bool fallBackToFirst) {
  const JumpRows* rows = FindJumpRows(table, f.walkDirection, fallBackToFirst);
  if (rows == nullptr) return -1;
  // landingDone wins over the dash test.
  if (f.landingDone != 0) return rows->loopRow;
  return f.dashCounter != 0 ? rows->dashStartRow : rows->startRow;
}

namespace {

bool OpponentMatches(const OpponentTest& test, const FighterRecord& opponent) {
  switch (test.kind) {
    case OpponentTest::Kind::kAny: return true;
    case OpponentTest::Kind::kIs: return opponent.characterId == test.character;
    case OpponentTest::Kind::kIsNot: return opponent.characterId != test.character;
  }
  return false;
}

bool WriteRows(FighterRecord& f, const FighterRecord& opponent, std::span<const AttackRow> rows) {
  bool damageWritten = false;
  for (const AttackRow& row : rows) {
    if (row.move != f.moveNumber || f.moveFrame < row.firstFrame || f.moveFrame > row.lastFrame) continue;
    if (!OpponentMatches(row.opponent, opponent)) continue;
    AttackValues values = row.values;
    // A blockStunVariant1 of 0 leaves the row's own block stun.
    if (f.controlVariant == 1 && row.blockStunVariant1) values.blockStunGiven = row.blockStunVariant1;
    if (row.risingAirHitSpeed) {
      // An opponent already rising keeps its own speed, truncated: 3.6 gives 3; otherwise the
      // row's value is used.
      values.airHitSpeedGiven = opponent.speedY > 0 ? TruncateToInt(opponent.speedY) : *row.risingAirHitSpeed;
    }
    if (row.comboCutOnFreshCombo && opponent.comboCount == 0) values.comboDamageCut = 1;
    // ApplyAttackValues is called ahead of the ||, so every matching row writes even after an
    // earlier one returned true.
    damageWritten = ApplyAttackValues(f, values) || damageWritten;
  }
  return damageWritten;
}

}  // namespace

bool WriteAttackRows(int player, std::span<const AttackRow> rows, std::span<const AttackRow> changes) {
  if (player < 0 || player >= kPlayerCount) return false;
  FighterRecord& f = fighters[player];
  const FighterRecord& opponent = fighters[1 - player];
  // A contact continues the move itself unless one of its rows names another move: never the after-hit
  // move an earlier move left behind.
  f.afterHitMove = f.moveNumber;
  const bool fromRows = WriteRows(f, opponent, rows);
  // The change rows are applied after the base rows for the same frame.
  const bool fromChanges = WriteRows(f, opponent, changes);
  // Both results are computed before they are combined, so the changes are always written.
  return fromRows || fromChanges;
}

void ApplyDashAttackRules(FighterRecord& f, const DashAttackRules& rules) {
  if (f.moveNumber == rules.forwardDash) {
    // This only sets jumpCancelable and never clears it; the forward dash is disarmed on every
    // frame.
    if (f.moveFrame < rules.jumpCancelBefore) f.jumpCancelable = 1;
    f.attackArmed = 0;
  }
  if (f.moveNumber == rules.backDash) f.gravityReduction = rules.backDashGravity;
}
