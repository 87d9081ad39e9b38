// Garvin's boxes: the push box (box 10), the hurt boxes (0-9) and the attack boxes (11-19) of the sprite its
// current frame shows, moved by the frame's offsets and mirrored by facing, each from the rows of its form.
#include "fighters/common/boxes.h"
#include <array>
#include <cstddef>

#include "fighters/common/acts_for.h"
#include "fighters/garvin/garvin.h"
#include "fighters/garvin/tables.h"

namespace {

int Form(int player) { return fighters[player].topSuperUsed != 0 ? 1 : 0; }

// The box sources of the player's form, built for the call: held in no table of their own, they leave
// nothing behind for a test to reset.
template <std::size_t N>
std::array<MoveBoxSource, N> FormSources(int player, const int (&moves)[N], GarvinRowUser user) {
  return GarvinBoxSources(moves, Form(player), user);
}

}  // namespace

void GarvinUpdateBodyBox(int player) {
  if (!ActsFor(player, kCharacterGarvin)) return;
  UpdateRowDrawnBodyBox(player, kGarvinBasicRows, kGarvinBodyBoxRules, GarvinUpdateMoveBodyBox);
}

void GarvinUpdateMoveBodyBox(int player) {
  // A move without a row keeps the box it came in with.
  PlaceMoveBodyBox(player, FormSources(player, kGarvinBodyBoxMoves, kGarvinRowBodyHurt));
}

void GarvinUpdateHurtBoxes(int player) {
  if (!ActsFor(player, kCharacterGarvin)) return;
  UpdateRowDrawnHurtBoxes(player, kGarvinBasicRows, kLookAheadBodyBoxRules, GarvinUpdateMoveHurtBoxes);
}

void GarvinUpdateMoveHurtBoxes(int player, int box) {
  PlaceMoveHurtBox(player, box, FormSources(player, kGarvinHurtBoxMoves, kGarvinRowBodyHurt));
}

void GarvinUpdateMoveAttackBoxes(int player) {
  PlaceMoveAttackBoxes(player, FormSources(player, kGarvinAttackBoxMoves, kGarvinRowAttack));
}
