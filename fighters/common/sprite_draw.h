// Drawing a fighter: its sprites and the effect layers over them. Every fighter picture is drawn at twice
// its stored size, its bottom edge centred under the middle of the sprite rectangle's bottom edge (whole
// posX + spriteWidth / 2, whole posY + spriteHeight), moved by the frame's offsets and mirrored when the
// fighter faces left. Fighters differ in the x offset of a left-facing sprite: most mirror it with the
// picture, some keep it as stored.
#pragma once

#include "common/fighter_record.h"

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

// The additive strength of an effect layer: the layer's own strength plane, or one value for every layer.
struct LayerStrength {
  bool fromTable;
  int fixed;  // when not fromTable
};
constexpr LayerStrength kStrengthFromTable = {true, 0};
constexpr LayerStrength FixedStrength(int value) { return {false, value}; }

// Draws the three effect layers of `row` at `column`, layer 0 first, each additively at its strength,
// placed like a sprite with its x offset mirrored, without shadow, tint or fade; the blend mode is none
// afterwards. A negative effect sprite is no effect on that layer (0 is a picture); a number past the
// effect pictures or a missing picture draws nothing. Nothing at all during the after-image pass.
void DrawEffectLayers(int player, int row, int column, LayerStrength strength);
