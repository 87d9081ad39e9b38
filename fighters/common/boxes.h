// Hurt-box and body-box placement shared by the fighters' box functions.
#pragma once

#include <cstdint>
#include <span>

#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/common/basic_state.h"

// Every hurt box to the given markers (a right edge left of the left edge overlaps nothing).
void ResetHurtBoxes(FighterRecord& f, int leftTopBottom, int right);
// Hurt box b from box b of a sprite of the player's box table; a sprite outside the table leaves it.
void PlaceHurtBoxFromSprite(int player, int b, int sprite, int dx, int dy);
// The body box from box 10 of a sprite of the player's box table, moved and mirrored like a hurt box; a
// sprite outside the table leaves the box of the frame before.
void PlaceBodyBoxFromSprite(int player, int sprite, int dx, int dy);

// The boxes of the current move frame by the fighter's table of move box sources; a move without a row
// places nothing (its boxes keep what they hold), nor does a cell without a valid sprite.
void PlaceMoveBodyBox(int player, std::span<const MoveBoxSource> table);
void PlaceMoveHurtBox(int player, int box, std::span<const MoveBoxSource> table);
void PlaceMoveAttackBoxes(int player, std::span<const MoveBoxSource> table);
// The same from one table of move rows for all three kinds: a move without a row, or without boxes of the
// kind, places nothing.
void PlaceMoveBodyBox(int player, std::span<const MoveBoxRow> table);
void PlaceMoveHurtBox(int player, int box, std::span<const MoveBoxRow> table);
void PlaceMoveAttackBoxes(int player, std::span<const MoveBoxRow> table);

// A push box that a fighter facing left does not mirror about the sprite's centre line but measures from
// the far edge of the picture drawn (twice its stored width): box 10 of `sprite`, unmoved by offsets.
// `width` keeps the width of the last picture that reported one and stands in while the sprite's picture
// reports none; until a picture has reported a width, and for a sprite without a box, the box stays.
void PlaceBodyBoxByPictureWidth(int player, int sprite, int32_t& width);

// ---------------------------------------------------------------------------------------------------------
// Fighters whose every basic state and move is shown from a frame-table row: the body box and the hurt
// boxes of the basic states by the fighter's row table and its rules, of a move by the fighter's own move
// function. Standing in the thrown reaction such a fighter has every box at kBodyBoxNone, so the two
// fighters pass through each other; a state without a row leaves the body box as it was and the hurt box
// at its reset marker.
// ---------------------------------------------------------------------------------------------------------
constexpr int kThrownReaction = 100;
constexpr int kStaggerReaction = 30;  // the guard-crush stagger
using MoveBoxFunction = void (*)(int player);
using MoveHurtBoxFunction = void (*)(int player, int box);
// Which of the cell's offsets move the boxes of a basic state.
using BasicStateOffsets = BoxOffsets (*)(const FighterRecord& f, BasicState state);

// How a fighter's body box differs from the plain rule (the box of the frame before stays where a state
// or move has none, and every basic state's cell moves it by both offsets).
struct BodyBoxStyle {
  bool clearFirst = false;             // every update starts from kBoxNone: a state without a box has none
  BasicStateOffsets offsets = nullptr;  // nullptr: both offsets in every state
};

// The body box's row ends of the fighters that end a jump's take-off row one column ahead: the standing,
// walking and crouching rows at any negative sprite, the others at the end mark only; the parry pose at
// its fixed column.
// clang-format off
inline constexpr BasicRowRules kLookAheadBodyBoxRules = {
    .stand = RowEnd::kLoop,
    .walk = RowEnd::kLoop,
    .crouch = RowEnd::kHoldLast,
    .guard = RowEnd::kLoop,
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

// The push-box offsets of the fighters whose box only the knock-down and the crouch move by their cell's
// offsets (both), every other basic state by none.
BoxOffsets KnockdownAndCrouchBodyBoxOffsets(const FighterRecord& f, BasicState state);

// In a move the move's function decides; otherwise the basic state's cell.
void UpdateRowDrawnBodyBox(int player, const BasicRows& rows, const BasicRowRules& rules,
                           MoveBoxFunction move, const BodyBoxStyle& style = {});
// Every box reset to kBoxNone, then box by box the move's function or the basic state's cell; the state
// is chosen again for every box, so a clock that the rules correct for one box is what the next one sees.
void UpdateRowDrawnHurtBoxes(int player, const BasicRows& rows, const BasicRowRules& rules,
                             MoveHurtBoxFunction move);

// ---------------------------------------------------------------------------------------------------------
// Row-drawn fighters that cannot be touched knocked down or in a parry pose, whose guard shows its row's
// first frame whatever the clock, and whose hurt boxes follow only some of a basic state's offsets.
// ---------------------------------------------------------------------------------------------------------
// Every edge reset to `none`, then box by box the move's function or the basic state's sprite, the state
// chosen again for every box (a jump clock corrected for one box is what the next one sees).
// Their row ends: only the jump's rows end here; the standing, walking and crouching rows are read where
// the body box, earlier in the update, has left their clocks.
// clang-format off
inline constexpr BasicRowRules kFirstGuardFrameHurtBoxRules = {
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
void UpdateFirstGuardFrameHurtBoxes(int player, const BasicRows& rows, const BasicRowRules& rules, int none,
                                    BasicStateOffsets offsets, MoveHurtBoxFunction move);
// Their offsets: both for the crouch, the held air hit and the crouching stagger, the y offset only in a
// jump (the boxes rise and fall with the picture but keep their x), none otherwise.
BoxOffsets JumpRisesOnlyHurtBoxOffsets(const FighterRecord& f, BasicState state);
