// The attack definition every fighter runs for its control variants, in the one order the combat rules
// expect: the block reset, the fighter's attack boxes, its attack rows, its own per-frame rules, the dash
// rules, then the closing rules. Each fighter gives its tables and functions.
#pragma once

#include <span>

#include "common/fighter_record.h"
#include "fighters/common/move_tables.h"

// A fighter's own values of the frame, written over its rows; true when they wrote a damage factor.
using OwnAttackRules = bool (*)(int player, FighterRecord& f);

struct AttackDefinition {
  int character;
  void (*updateAttackBoxes)(int player);
  std::span<const AttackRow> rows;
  OwnAttackRules ownRules = nullptr;           // nullptr: the rows say everything
  const DashAttackRules* dashRules = nullptr;  // nullptr: the dashes are moves like any other
};

// The definition for the player when it plays `character` in control variant `variant`; `variantRows` are
// that variant's own rows, written over the common ones.
void DefineFighterAttack(int player, int variant, const AttackDefinition& definition,
                         std::span<const AttackRow> variantRows = {});
