// Tolvar's hurt boxes: boxes 0-9 of the sprite its state shows, rebuilt every update.
#include "common/data_tables.h"
#include "fighters/common/acts_for.h"
#include "fighters/common/basic_state.h"
#include "fighters/common/boxes.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"

namespace {

// A sprite whose boxes become the hurt boxes, and the offset those boxes are moved by.
struct BoxSprite {
  int sprite;
  int dx;
  int dy;
};

// Returned where a state gives no sprite to take boxes from; its sprite is the frame-end marker,
// not a sprite number.
constexpr BoxSprite kNoSprite = {kFrameEnd, 0, 0};

// withX and withY pick which of the cell's offsets move the boxes; the jump, for one, takes only
// the cell's y.
BoxSprite FromCell(int player, int row, int column, bool withX, bool withY) {
  const FrameCell cell = FighterFrame(player, row, column);
  return {cell.sprite, withX ? cell.x : 0, withY ? cell.y : 0};
}

BoxSprite Plain(int sprite) { return {sprite, 0, 0}; }

BoxSprite GroundStance(const FighterRecord& f) {
  const int sprite = TolvarGroundSprite(f.crouchFrame, f.walkDirection, f.animClock, f.walkCounter);
  return sprite < 0 ? kNoSprite : Plain(sprite);
}

// The jump plays its start row once, then loops its second row; the boxes follow the row the drawing
// shows in this frame.
BoxSprite JumpPose(int player, FighterRecord& f) {
  const JumpRows* rows = FindJumpRows(kTolvarJumpRows, f.walkDirection, false);
  if (rows == nullptr) return kNoSprite;
  // A dash jump starts on its own row but shares the loop row.
  const int startRow = f.dashCounter != 0 ? rows->dashStartRow : rows->startRow;
  // Reads one column ahead: with a four-cell start row, at clock 3 column 4 is the end, so
  // landingDone turns 1 and this same call already reads the loop row. The flag stays in the
  // record, so later calls skip this check.
  if (f.landingDone == 0 && FighterFrame(player, startRow, f.animClock + 1).sprite == kFrameEnd) {
    f.landingDone = 1;
  }
  // At the loop row's end the clock restarts at 0 before the cell is read.
  if (f.landingDone != 0 && FighterFrame(player, rows->loopRow, f.animClock).sprite == kFrameEnd) {
    f.animClock = 0;
  }
  return FromCell(player, f.landingDone != 0 ? rows->loopRow : startRow, f.animClock, false, true);
}

BoxSprite GroundReaction(int player, const FighterRecord& f) {
  const int r = f.hitReaction;
  // The tables cover the hit-stun the attacks give; a longer one stays on the last sprite.
  if (f.crouching == 0) {
    if (r >= 0 && r <= 5) return Plain(SequenceEntry(kTolvarStandingReactions[r], f.hitStun));
    if (r == 6) return FromCell(player, kTolvarReactionRow6, f.hitStun, true, true);
    if (r == 7) return FromCell(player, kTolvarReactionRow7, f.hitStun, true, true);
    if (r == 30) return FromCell(player, kTolvarStaggerRow, f.hitStun, false, false);
    return kNoSprite;
  }
  // Crouching reactions share rows in pairs: r of 0-1, 2-3 and 4-5 read entries 0, 1 and 2.
  if (r >= 0 && r <= 5) return Plain(SequenceEntry(kTolvarCrouchingReactions[r / 2], f.hitStun));
  if (r == 6 || r == 7) return FromCell(player, kTolvarCrouchingReactionRow67, f.hitStun, true, true);
  if (r == 30) return FromCell(player, kTolvarCrouchingStaggerRow, f.hitStun, true, true);
  return kNoSprite;
}

BoxSprite AirReaction(int player, const FighterRecord& f) {
  // A held air hit reads one fixed column, whatever hitStun is.
  if (f.airHitTimer != 0) return FromCell(player, kTolvarAirHitRow, kTolvarAirHitColumn, true, true);
  return Plain(TolvarTumbleSprite(f.speedY, f.animClock));
}

BoxSprite BasicStateSprite(int player, FighterRecord& f) {
  switch (ChooseBasicState(f)) {
    case BasicState::kGroundHit: return GroundReaction(player, f);
    case BasicState::kAirHitHeld:
    case BasicState::kAirTumble: return AirReaction(player, f);
    // Knockdown takes no boxes from a sprite, unlike the push box, which follows the knockdown
    // sprites.
    case BasicState::kKnockdown: return kNoSprite;
    case BasicState::kParry: return Plain(kTolvarParrySprite);  // standing, crouching or in the air alike
    case BasicState::kStandingGuard: return Plain(kTolvarStandingGuardSprite);
    case BasicState::kCrouchingGuard: return Plain(kTolvarCrouchingGuardSprite);
    case BasicState::kJump: return JumpPose(player, f);
    case BasicState::kCrouch:
    case BasicState::kWalkForward:
    case BasicState::kWalkBack:
    case BasicState::kStand: return GroundStance(f);
    case BasicState::kNothing: return kNoSprite;
  }
  // Reached only for a value outside the listed states.
  return kNoSprite;
}

}  // namespace

void TolvarUpdateHurtBoxes(int player) {
  if (!ActsFor(player, kCharacterTolvar)) return;
  FighterRecord& f = fighters[player];
  // Cleared before placing, so the boxes start from the reset values each update rather than from
  // last frame's.
  ResetHurtBoxes(f, kBoxNoneFar, kBoxNoneFarther);
  if (f.moveFrame != 0) {
    // In a move, every box comes from the move's table and the basic state is not looked at.
    for (int b = 0; b < kHurtBoxCount; ++b) TolvarUpdateMoveHurtBoxes(player, b);
    return;
  }
  const BoxSprite s = BasicStateSprite(player, f);
  // All hurt boxes are placed from the one sprite and offset.
  for (int b = 0; b < kHurtBoxCount; ++b) PlaceHurtBoxFromSprite(player, b, s.sprite, s.dx, s.dy);
}

void TolvarUpdateMoveHurtBoxes(int player, int box) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  const MoveBoxSource* rule = FindByMove(kTolvarMoveHurtBoxes, f.moveNumber);
  if (rule == nullptr) return;  // a move without hurt boxes: tolvar cannot be hit in it
  // The move frame picks the sprite from the move's rule.
  const PlacedSprite s = ResolveMoveBoxSprite(player, *rule, f.moveFrame);
  PlaceHurtBoxFromSprite(player, box, s.sprite, s.dx, s.dy);
}
