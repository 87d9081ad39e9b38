// Mirrak's hurt boxes: boxes 0-9 of the sprite its current frame shows, rebuilt every update from -1000 on
// every edge.
#include "fighters/common/boxes.h"
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"

namespace {

// Only the jump's rows have an end that the hurt boxes act on; the standing, walking and crouching rows are
// read where the push box, earlier in the update, has left their clocks.
// clang-format off
constexpr BasicRowRules kHurtBoxRules = {
    .stand = RowEnd::kNone,
    .walk = RowEnd::kNone,
    .crouch = RowEnd::kNone,
    .guard = RowEnd::kNone,
    .parry = RowEnd::kNone,
    .jumpLoop = RowEnd::kLoop,
    .koPose = RowEnd::kNone,
    .intro = RowEnd::kNone,
    .knockdown = RowEnd::kNone,
    .takeOff = TakeOffEnd::kLookAhead,
    .standWalkCrouchMark = EndMark::kNegative,
    .otherMark = EndMark::kMinusOne,
    .parryAtColumnOne = true,
    .standingPoses = false,
};
// clang-format on

// Which of the cell's offsets move the hurt boxes of a basic state: the jump's move them only up and down.
BoxOffsets BasicStateOffsets(const FighterRecord& f, BasicState state) {
  switch (state) {
    case BasicState::kGroundHit:
      return f.crouching != 0 && f.hitReaction == kMirrakStaggerReaction ? BoxOffsets::kXY
                                                                         : BoxOffsets::kNone;
    case BasicState::kAirHitHeld:
    case BasicState::kCrouch: return BoxOffsets::kXY;
    case BasicState::kJump: return BoxOffsets::kY;
    default: return BoxOffsets::kNone;
  }
}

// The sprite the basic state shows to the hurt boxes; knocked down and in the parry pose mirrak has none.
PlacedSprite BasicStateSprite(int player) {
  const FighterRecord& f = fighters[player];
  const BasicState state = ChooseBasicState(f);
  FrameCell cell{};
  switch (state) {
    case BasicState::kKnockdown:
    case BasicState::kParry:
    case BasicState::kNothing: return {};
    // A guard shows its row's first frame, whatever the clock.
    case BasicState::kStandingGuard: cell = FighterFrame(player, kMirrakBasicRows.standingGuard, 0); break;
    case BasicState::kCrouchingGuard: cell = FighterFrame(player, kMirrakBasicRows.crouchingGuard, 0); break;
    default: cell = BasicRowCell(player, state, kMirrakBasicRows, kHurtBoxRules); break;
  }
  return PlaceWithOffsets(cell, BasicStateOffsets(f, state), f.facing);
}

}  // namespace

void MirrakUpdateHurtBoxes(int player) {
  if (!ActsFor(player, kCharacterMirrak)) return;
  FighterRecord& f = fighters[player];
  ResetHurtBoxes(f, kMirrakHurtBoxNone, kMirrakHurtBoxNone);
  for (int b = 0; b < kHurtBoxCount; ++b) {
    if (f.moveFrame != 0) {
      MirrakUpdateMoveHurtBoxes(player, b);
      continue;
    }
    // Chosen box by box: a jump clock corrected for one box is what the next one sees.
    const PlacedSprite s = BasicStateSprite(player);
    PlaceHurtBoxFromSprite(player, b, s.sprite, s.dx, s.dy);
  }
}

void MirrakUpdateMoveHurtBoxes(int player, int box) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  const MoveBoxSource* rule = FindByMove(kMirrakMoveHurtBoxes, f.moveNumber);
  if (rule == nullptr) return;  // mirrak cannot be touched in this move
  const PlacedSprite s = ResolveMoveBoxSprite(player, *rule, f.moveFrame);
  PlaceHurtBoxFromSprite(player, box, s.sprite, s.dx, s.dy);
}
