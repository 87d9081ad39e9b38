// Dunmor's push box: box 10 of the sprite its current frame shows, mirrored by facing. Every update starts
// from kBoxNone, so states and moves without a box (the throws' follow-ups, the guard cancel) push nothing.
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/boxes.h"
#include "fighters/dunmor/dunmor.h"
#include "fighters/dunmor/tables.h"

namespace {

// The parry pose shows its row's first frame.
constexpr BasicRowRules kDunmorBodyBoxRules = [] {
  BasicRowRules rules = kLookAheadBodyBoxRules;
  rules.parryColumn = 0;
  return rules;
}();

// Only the knock-down and the crouch move the box by their cell's offsets.
constexpr BodyBoxStyle kDunmorBodyBoxStyle = {.clearFirst = true, .offsets = KnockdownAndCrouchBodyBoxOffsets};

}  // namespace

void DunmorUpdateBodyBox(int player) {
  if (!ActsFor(player, kCharacterDunmor)) return;
  UpdateRowDrawnBodyBox(player, kDunmorBasicRows, kDunmorBodyBoxRules, DunmorUpdateMoveBodyBox,
                        kDunmorBodyBoxStyle);
}

void DunmorUpdateMoveBodyBox(int player) { PlaceMoveBodyBox(player, kDunmorMoveBodyBoxes); }
