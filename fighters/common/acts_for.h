// The guard every role function starts with: the battle calls each role's whole list for a player, and
// only the entry of that player's fighter (and, for request handlers and attack definitions, of its
// control variant) acts.
#pragma once

#include "common/fighter_record.h"

constexpr int kAnyVariant = -1;

// True for a player index 0 or 1 whose fighter is `character` and, unless `variant` is kAnyVariant, who
// plays that control variant.
inline bool ActsFor(int player, int character, int variant = kAnyVariant) {
  if (player < 0 || player >= kPlayerCount) return false;
  const FighterRecord& f = fighters[player];
  return f.characterId == character && (variant == kAnyVariant || f.controlVariant == variant);
}
