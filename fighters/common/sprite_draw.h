// Drawing a fighter: its sprites and the effect layers over them. Every fighter picture is drawn at twice
// its stored size, its bottom edge centred under the middle of the sprite rectangle's bottom edge (whole
// posX + spriteWidth / 2, whole posY + spriteHeight), moved by the frame's offsets and mirrored when the
// fighter faces left. Fighters differ in the x offset of a left-facing sprite: most mirror it with the
// picture, some keep it as stored.
#pragma once

#include <span>

#include "common/fighter_record.h"
#include "fighters/common/basic_state.h"

// What becomes of a stored x offset while the fighter faces left.
enum class OffsetFacing {
  kMirrored,  // subtracted: the offset points forward in either facing
  kKept,      // added as stored in both facings
};

// Draws the picture through the fighter-sprite drawing (shadow, tint and fade); a picture without a size
// (a missing one) draws nothing.
void PlaceFighterSprite(const FighterRecord& f, int picture, int dx, int dy, OffsetFacing rule);

// The same for the player's sprite number `sprite`; a number outside 0..499 (an end mark, a stray value)
// draws nothing.
void DrawFighterSpriteNumber(int player, int sprite, int dx, int dy, OffsetFacing rule);

// A move's picture: its animation row and what becomes of the row's x offset while the fighter faces left,
// for fighters whose moves differ in it.
struct MoveDrawRow {
  int move;
  int row;
  OffsetFacing offset;
};
// Draws the cell of the player's current move at column moveFrame by its row's rule; a move without a row
// draws nothing.
void DrawMoveFrame(int player, std::span<const MoveDrawRow> rows);

// The additive strength of an effect layer: the layer's own strength plane, one value for every layer, a
// value that rises with the column (the move frame) for every layer, or one value for every layer that
// steps to a second one from a given column on.
enum class StrengthFrom { kTable, kFixed, kPerColumn, kSteppedAt };
struct LayerStrength {
  StrengthFrom from;
  int value;           // the fixed strength, the strength per column, or the strength before the step
  int later = 0;       // the strength from stepColumn on
  int stepColumn = 0;
};
constexpr LayerStrength kStrengthFromTable = {StrengthFrom::kTable, 0};
constexpr LayerStrength FixedStrength(int value) { return {StrengthFrom::kFixed, value}; }
constexpr LayerStrength StrengthPerColumn(int value) { return {StrengthFrom::kPerColumn, value}; }
constexpr LayerStrength StrengthSteppedAt(int before, int column, int later) {
  return {StrengthFrom::kSteppedAt, before, later, column};
}

// A tint of the draw brightness for the layers of a move's early frames: set before each layer drawn below
// `beforeFrame`; after every drawn layer of the move the brightness is back at full.
struct LayerTint {
  int red, green, blue;
  int beforeFrame;
};

// The moves that lay effect layers over their sprite: the layers' row, their strength and any tint.
struct MoveEffectLayers {
  int move;
  int row;
  LayerStrength strength;
  const LayerTint* tint = nullptr;
};
// Draws the layers of the player's current move at column moveFrame; a move not in `moves` lays none.
void DrawMoveEffectLayers(int player, std::span<const MoveEffectLayers> moves);

// How a fighter drawn from its rows shows a basic state: what becomes of the x offset facing left, and
// which cell's offsets move the held air-hit picture (its sprite is always the one of its fixed column).
enum class AirHitOffsets {
  kOfItsColumn,  // the offsets of the picture's own cell: it stands still while the hit-stun runs
  kAtHitStun,    // the offsets of the air-hit row at column hitStun: the picture drifts as the stun runs out
};
struct BasicStateDraw {
  OffsetFacing offset;
  AirHitOffsets airHitOffsets = AirHitOffsets::kOfItsColumn;
};

// Draws the player's basic state `state` (as ChooseBasicState gives it) from its rows, after the row-end
// rules have moved its clocks, placed by `draw`; a state or cell without a sprite draws nothing. The rows'
// per-fighter offset raises the air-hit row the offsets are read from as it raises every other row.
void DrawBasicState(int player, BasicState state, const BasicRows& rows, const BasicRowRules& rules,
                    BasicStateDraw draw);

// Draws one effect layer of `row` at `column` as DrawEffectLayers draws each of its layers, in every draw
// pass (the after-image pass too): an overlay that belongs to a basic-state picture.
void DrawEffectLayer(int player, int layer, int row, int column, LayerStrength strength,
                     const LayerTint* tint = nullptr);

// Draws the three effect layers of `row` at `column`, layer 0 first, each additively at its strength,
// placed like a sprite with its x offset mirrored, without shadow or fade; the blend mode is none
// afterwards. A negative effect sprite is no effect on that layer (0 is a picture); a number past the
// effect pictures or a missing picture draws nothing. Nothing at all while any after-image pass runs. With a
// tint, each drawn layer is tinted while the column is below its frame and the brightness is full after it.
void DrawEffectLayers(int player, int row, int column, LayerStrength strength,
                      const LayerTint* tint = nullptr);
