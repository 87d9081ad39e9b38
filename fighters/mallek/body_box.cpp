// Mallek's push box: box 10 of the sprite its current frame shows, mirrored by facing. Every update starts
// from kBoxNone, so states and moves without a box (the dashes, move 30) push nothing.
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/boxes.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"

int32_t mallekMove11ImageWidth[kPlayerCount] = {};

namespace {

// The parry pose shows its row's first frame. Intended: the guard and the jump are read at the column
// the crouching flag gives (a crouching guard at column 1), whatever animClock says.
constexpr BasicRowRules kMallekBodyBoxRules = [] {
  BasicRowRules rules = kLookAheadBodyBoxRules;
  rules.parryColumn = 0;
  rules.guardAndJumpAtCrouchingColumn = true;
  return rules;
}();

// Only the knock-down and the crouch move the box by offsets (of rows 19 and 102).
constexpr BodyBoxStyle kMallekBodyBoxStyle = {.clearFirst = true, .offsets = KnockdownAndCrouchBodyBoxOffsets};

}  // namespace

void MallekUpdateBodyBox(int player) {
  if (!ActsFor(player, kCharacterPair)) return;
  UpdateRowDrawnBodyBox(player, kMallekBasicRows, kMallekBodyBoxRules, MallekUpdateMoveBodyBox,
                        kMallekBodyBoxStyle);
}

void MallekUpdateMoveBodyBox(int player) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  if (f.moveNumber == kMallekWidthPlacedMove && f.facing != 0) {
    // Facing left the box is measured from the far edge of the picture drawn.
    PlaceBodyBoxByPictureWidth(player, FighterFrame(player, MallekMoveRow(f.moveNumber), f.moveFrame).sprite,
                               mallekMove11ImageWidth[player]);
    return;
  }
  PlaceMoveBodyBox(player, kMallekMoveBoxes);
}
