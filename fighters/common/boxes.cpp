// Hurt-box placement shared by the fighters' box functions.
#include "fighters/common/boxes.h"

#include "combat/combat.h"
#include "common/battle_images.h"
#include "kit/kit.h"

// For each hurt box the left, top and bottom edges take one value and the right edge another, so a
// caller can mark boxes empty before placing them.
void ResetHurtBoxes(FighterRecord& f, int leftTopBottom, int right) {
  for (int b = 0; b < kHurtBoxCount; ++b) {
    f.hurtLeft[b] = leftTopBottom;
    f.hurtTop[b] = leftTopBottom;
    f.hurtBottom[b] = leftTopBottom;
    f.hurtRight[b] = right;
  }
}

namespace {

// Box-table edges placed for the fighter: mirrored about the centre line for its facing and moved by the
// frame offsets, dx mirrored with the box (subtracted when facing left). Offsets from posX and posY.
BoxEdges PlaceMovedBox(const FighterRecord& f, const BoxEdges& stored, int dx, int dy) {
  // dx follows the mirror: with dx 6 the box moves 6 right when facing is 0 and 6 left otherwise;
  // dy is never mirrored.
  const BoxEdges placed = PlaceBox(stored, f.spriteWidth, f.facing);
  const int shift = f.facing == 0 ? dx : -dx;
  return {placed.left + shift, placed.top + dy, placed.right + shift, placed.bottom + dy};
}

// Hurt box b from box-table edges, placed as above.
void PlaceHurtBox(FighterRecord& f, int b, const BoxEdges& stored, int dx, int dy) {
  // Box indices outside the record's arrays are ignored.
  if (b < 0 || b >= kHurtBoxCount) return;
  const BoxEdges placed = PlaceMovedBox(f, stored, dx, dy);
  f.hurtLeft[b] = placed.left;
  f.hurtRight[b] = placed.right;
  f.hurtTop[b] = placed.top;
  f.hurtBottom[b] = placed.bottom;
}

}  // namespace

void PlaceHurtBoxFromSprite(int player, int b, int sprite, int dx, int dy) {
  if (player < 0 || player >= kPlayerCount) return;
  BoxEdges stored;
  // When the sprite has no such box, the hurt box keeps whatever edges it had.
  if (FighterBox(player, sprite, kFirstHurtBox + b, &stored)) PlaceHurtBox(fighters[player], b, stored, dx, dy);
}

void PlaceBodyBoxFromSprite(int player, int sprite, int dx, int dy) {
  if (player < 0 || player >= kPlayerCount) return;
  BoxEdges stored;
  // No body box in the sprite leaves bodyBox as it was.
  if (!FighterBox(player, sprite, kBodyBoxIndex, &stored)) return;
  FighterRecord& f = fighters[player];
  const BoxEdges placed = PlaceMovedBox(f, stored, dx, dy);
  // bodyBox takes its edges as left, right, top, bottom, unlike BoxEdges' left, top, right,
  // bottom.
  f.bodyBox = {placed.left, placed.right, placed.top, placed.bottom};
}

namespace {

// The sprite of the current move frame by the table's row for the move; false without a row.
bool MoveBoxSprite(int player, std::span<const MoveBoxSource> table, PlacedSprite* s) {
  if (player < 0 || player >= kPlayerCount) return false;
  const FighterRecord& f = fighters[player];
  // The row is found by moveNumber and its sprite resolved at moveFrame.
  const MoveBoxSource* rule = FindByMove(table, f.moveNumber);
  if (rule == nullptr) return false;
  *s = ResolveMoveBoxSprite(player, *rule, f.moveFrame);
  return true;
}

// The sprite of the current move frame by the row table's source of `kind` for the move; false without
// one.
bool MoveBoxSprite(int player, std::span<const MoveBoxRow> table, MoveBoxKind kind, PlacedSprite* s) {
  if (player < 0 || player >= kPlayerCount) return false;
  const FighterRecord& f = fighters[player];
  const MoveBoxRow* row = FindByMove(table, f.moveNumber);
  if (row == nullptr) return false;
  // A row need not have a source for every kind; without one nothing is placed for that kind.
  const std::optional<MoveBoxSource> source = BoxSourceOf(*row, kind);
  if (!source) return false;
  *s = ResolveMoveBoxSprite(player, *source, f.moveFrame);
  return true;
}

}  // namespace

// These three read a row table with a source per kind; the overloads further down read a table
// whose one source serves body, hurt and attack boxes alike.
void PlaceMoveBodyBox(int player, std::span<const MoveBoxRow> table) {
  PlacedSprite s;
  if (MoveBoxSprite(player, table, MoveBoxKind::kBody, &s)) {
    PlaceBodyBoxFromSprite(player, s.sprite, s.dx, s.dy);
  }
}

void PlaceMoveHurtBox(int player, int box, std::span<const MoveBoxRow> table) {
  PlacedSprite s;
  if (MoveBoxSprite(player, table, MoveBoxKind::kHurt, &s)) {
    PlaceHurtBoxFromSprite(player, box, s.sprite, s.dx, s.dy);
  }
}

void PlaceMoveAttackBoxes(int player, std::span<const MoveBoxRow> table) {
  PlacedSprite s;
  if (MoveBoxSprite(player, table, MoveBoxKind::kAttack, &s)) {
    // fighters and boxTables are indexed only after MoveBoxSprite has checked player.
    PlaceAttackBoxesFromSprite(fighters[player], boxTables[player], s.sprite, s.dx, s.dy);
  }
}

void PlaceBodyBoxByPictureWidth(int player, int sprite, int32_t& width) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  BoxEdges stored;
  if (!FighterBox(player, sprite, kBodyBoxIndex, &stored)) return;
  int measured = 0;
  int height = 0;
  // width is in and out: a measured width replaces it when GetImageSize returns 0, else the
  // caller's value is used.
  if (GetImageSize(FighterSpriteHandle(player, sprite), &measured, &height) == 0) width = measured;
  // A width of 0 or less leaves the body box as it was.
  if (width <= 0) return;
  // The stored box is mirrored within 2 * spriteWidth - 2 * width: with spriteWidth 80 and width
  // 50 that is 60, so stored left 10, right 30 become left 30, right 50. Facing and frame offsets
  // are not applied; top and bottom stay as stored.
  const int farEdge = 2 * f.spriteWidth - 2 * width;
  f.bodyBox = {farEdge - stored.right, farEdge - stored.left, stored.top, stored.bottom};
}

void PlaceMoveBodyBox(int player, std::span<const MoveBoxSource> table) {
  PlacedSprite s;
  if (MoveBoxSprite(player, table, &s)) PlaceBodyBoxFromSprite(player, s.sprite, s.dx, s.dy);
}

void PlaceMoveHurtBox(int player, int box, std::span<const MoveBoxSource> table) {
  PlacedSprite s;
  if (MoveBoxSprite(player, table, &s)) PlaceHurtBoxFromSprite(player, box, s.sprite, s.dx, s.dy);
}

void PlaceMoveAttackBoxes(int player, std::span<const MoveBoxSource> table) {
  PlacedSprite s;
  if (MoveBoxSprite(player, table, &s)) PlaceAttackBoxesFromSprite(fighters[player], boxTables[player], s.sprite, s.dx, s.dy);
}

namespace {

bool StandsInThrownReaction(const FighterRecord& f, BasicState state) {
  // Only the standing thrown reaction counts; a crouching fighter in that reaction keeps its
  // boxes.
  return state == BasicState::kGroundHit && f.crouching == 0 && f.hitReaction == kThrownReaction;
}

}  // namespace

BoxOffsets KnockdownAndCrouchBodyBoxOffsets(const FighterRecord&, BasicState state) {
  // The record is not read; only knocked-down and crouching fighters move the body box by both
  // frame offsets.
  return state == BasicState::kKnockdown || state == BasicState::kCrouch ? BoxOffsets::kXY : BoxOffsets::kNone;
}

void UpdateRowDrawnBodyBox(int player, const BasicRows& rows, const BasicRowRules& rules,
                           MoveBoxFunction move, const BodyBoxStyle& style) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  // Cleared first, so a frame that places nothing leaves no box from the frame before.
  if (style.clearFirst) f.bodyBox = {kBoxNone, kBoxNone, kBoxNone, kBoxNone};
  // During a move the move function alone places the box; with none, the box stays cleared or as
  // before.
  if (f.moveFrame != 0) {
    if (move != nullptr) move(player);
    return;
  }
  const BasicState state = ChooseBasicState(f);
  if (StandsInThrownReaction(f, state)) {
    // A standing fighter being thrown gets kBodyBoxNone edges instead of a sprite's box.
    f.bodyBox = {kBodyBoxNone, kBodyBoxNone, kBodyBoxNone, kBodyBoxNone};
    return;
  }
  // BasicRowCell applies the given row-end rules, so this call can move the fighter's clocks just
  // as the drawing's read can.
  const FrameCell cell = BasicRowCell(player, state, rows, rules);
  // Without an offsets function both frame offsets apply.
  const BoxOffsets offsets = style.offsets != nullptr ? style.offsets(f, state) : BoxOffsets::kXY;
  const PlacedSprite s = PlaceWithOffsets(cell, offsets, f.facing);
  PlaceBodyBoxFromSprite(player, s.sprite, s.dx, s.dy);
}

void UpdateRowDrawnHurtBoxes(int player, const BasicRows& rows, const BasicRowRules& rules,
                             MoveHurtBoxFunction move) {
  if (player < 0 || player >= kPlayerCount) return;
  FighterRecord& f = fighters[player];
  // Every box starts as kBoxNone, so boxes the sprite lacks stay that way.
  ResetHurtBoxes(f, kBoxNone, kBoxNone);
  for (int b = 0; b < kHurtBoxCount; ++b) {
    if (f.moveFrame != 0) {
      if (move != nullptr) move(player, b);
      continue;
    }
    // State and cell are worked out for each box; once the first call has moved a clock off a
    // row's end, later calls read the same cell, unless the moved column also ends the row.
    const BasicState state = ChooseBasicState(f);
    if (StandsInThrownReaction(f, state)) {
      f.hurtLeft[b] = f.hurtRight[b] = f.hurtTop[b] = f.hurtBottom[b] = kBodyBoxNone;
      continue;
    }
    const FrameCell cell = BasicRowCell(player, state, rows, rules);
    // The cell's offsets are used directly, not through PlaceWithOffsets as for the body box.
    PlaceHurtBoxFromSprite(player, b, cell.sprite, cell.x, cell.y);
  }
}

namespace {

// The sprite a basic state shows to the hurt boxes; knocked down and in the parry pose there is none.
PlacedSprite FirstGuardFrameSprite(int player, const BasicRows& rows, const BasicRowRules& rules,
                                   BasicStateOffsets offsets) {
  const FighterRecord& f = fighters[player];
  const BasicState state = ChooseBasicState(f);
  FrameCell cell{};
  switch (state) {
    // Knocked down, parrying or with no state, an empty PlacedSprite comes back.
    case BasicState::kKnockdown:
    case BasicState::kParry:
    case BasicState::kNothing: return {};
    // Guards are read at column 0 with no row-end rule, so animClock is not moved for them.
    case BasicState::kStandingGuard: cell = FighterFrame(player, rows.standingGuard, 0); break;
    case BasicState::kCrouchingGuard: cell = FighterFrame(player, rows.crouchingGuard, 0); break;
    default: cell = BasicRowCell(player, state, rows, rules); break;
  }
  return PlaceWithOffsets(cell, offsets(f, state), f.facing);
}

}  // namespace

void UpdateFirstGuardFrameHurtBoxes(int player, const BasicRows& rows, const BasicRowRules& rules, int none,
                                    BasicStateOffsets offsets, MoveHurtBoxFunction move) {
  // Without an offsets function nothing happens, not even the reset.
  if (player < 0 || player >= kPlayerCount || offsets == nullptr) return;
  FighterRecord& f = fighters[player];
  // The caller chooses the empty value for all four edges.
  ResetHurtBoxes(f, none, none);
  for (int b = 0; b < kHurtBoxCount; ++b) {
    if (f.moveFrame != 0) {
      if (move != nullptr) move(player, b);
      continue;
    }
    const PlacedSprite s = FirstGuardFrameSprite(player, rows, rules, offsets);
    PlaceHurtBoxFromSprite(player, b, s.sprite, s.dx, s.dy);
  }
}

BoxOffsets JumpRisesOnlyHurtBoxOffsets(const FighterRecord& f, BasicState state) {
  switch (state) {
    case BasicState::kGroundHit:
      // Only a crouching stagger moves by both offsets; other ground hits use none.
      return f.crouching != 0 && f.hitReaction == kStaggerReaction ? BoxOffsets::kXY : BoxOffsets::kNone;
    case BasicState::kAirHitHeld:
    case BasicState::kCrouch: return BoxOffsets::kXY;
    // The jump moves by its y offset alone.
    case BasicState::kJump: return BoxOffsets::kY;
    default: return BoxOffsets::kNone;
  }
}
