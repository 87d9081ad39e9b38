/*
 * Places and draws fighter pictures on the stage. DrawMoveFrame and DrawBasicState pick a frame
 * cell, and DrawFighterSpriteNumber turns its sprite number into a picture handle.
 * PlaceFighterSprite then sizes that picture and draws it through PlacedRect. Effect layers go
 * DrawMoveEffectLayers → DrawEffectLayers → DrawEffectLayer, which changes the kit's global blend
 * mode and brightness around each draw and restores them afterwards. Every path reads the shared
 * fighters array, so each public entry checks the player index first.
 */
#include "fighters/common/sprite_draw.h"

#include "common/battle_images.h"
#include "common/data_tables.h"
#include "common/draw_state.h"
#include "common/numeric.h"
#include "kit/kit.h"
#include "shell/stage_draw.h"

namespace {

struct StageRect {
  int x1, y1, x2, y2;
};

// The rectangle of a w x h picture drawn at twice its size for the fighter, moved by (dx, dy).
StageRect PlacedRect(const FighterRecord& f, int w, int h, int dx, int dy, OffsetFacing rule) {
  const bool mirrored = rule == OffsetFacing::kMirrored && f.facing != 0;
  const int x = TruncateToInt(f.posX) + f.spriteWidth / 2 + (mirrored ? -dx : dx);
  const int bottom = TruncateToInt(f.posY) + f.spriteHeight + dy;
  return {x - w, bottom - 2 * h, x + w, bottom};
}

// The kit clamps the blend value to 0..255; the product is only kept from overflowing.
int StrengthOf(LayerStrength strength, const EffectLayerCell& cell, int column) {
  switch (strength.from) {
    case StrengthFrom::kTable:
      return cell.strength;
    case StrengthFrom::kFixed:
      return strength.value;
    // Columns above 255 count as 255, e.g. value 2 at column 300 gives 510; column 10 gives 20.
    case StrengthFrom::kPerColumn:
      return column > 255 ? 255 * strength.value : column * strength.value;
    case StrengthFrom::kSteppedAt:
      return column < strength.stepColumn ? strength.value : strength.later;
  }
  // Reached only for a value outside the enum.
  return 0;
}

// The row of a move in `rows`, or nullptr for a move that has none.
const MoveDrawRow* FindMoveDrawRow(std::span<const MoveDrawRow> rows, int move) {
  for (const MoveDrawRow& r : rows) {
    if (r.move == move) return &r;
  }
  return nullptr;
}

}  // namespace

void PlaceFighterSprite(const FighterRecord& f, int picture, int dx, int dy, OffsetFacing rule) {
  int w = 0, h = 0;
  // A nonzero result means the picture has no size, and nothing is drawn.
  if (GetImageSize(picture, &w, &h) != 0) return;
  const StageRect r = PlacedRect(f, w, h, dx, dy, rule);
  DrawFighterSprite(r.x1, r.y1, r.x2, r.y2, picture, 1, f.facing);
}

void DrawFighterSpriteNumber(int player, int sprite, int dx, int dy, OffsetFacing rule) {
  // The player check must come before indexing fighters.
  if (player < 0 || player >= kPlayerCount || !IsSpriteNumber(sprite)) return;
  PlaceFighterSprite(fighters[player], FighterSpriteHandle(player, sprite), dx, dy, rule);
}

void DrawMoveFrame(int player, std::span<const MoveDrawRow> rows) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  const MoveDrawRow* r = FindMoveDrawRow(rows, f.moveNumber);
  if (r == nullptr) return;
  const FrameCell cell = FighterFrame(player, r->row, f.moveFrame);
  DrawFighterSpriteNumber(player, cell.sprite, cell.x, cell.y, r->offset);
}

void DrawBasicState(int player, BasicState state, const BasicRows& rows, const BasicRowRules& rules,
                    BasicStateDraw draw) {
  if (player < 0 || player >= kPlayerCount) return;
  FrameCell cell = BasicRowCell(player, state, rows, rules);
  const FighterRecord& f = fighters[player];
  // Only the offsets are replaced; the sprite stays the one BasicRowCell chose. The rows' lift
  // applies to the air-hit row here too.
  if (state == BasicState::kAirHitHeld && draw.airHitOffsets == AirHitOffsets::kAtHitStun && rows.airHit >= 0) {
    const int lift = rows.rowOffset != nullptr ? rows.rowOffset(f) : 0;
    const FrameCell at = FighterFrame(player, rows.airHit + lift, f.hitStun);
    cell.x = at.x;
    cell.y = at.y;
  }
  DrawFighterSpriteNumber(player, cell.sprite, cell.x, cell.y, draw.offset);
}

void DrawEffectLayer(int player, int layer, int row, int column, LayerStrength strength,
                     const LayerTint* tint) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  const EffectLayerCell cell = FighterEffectLayer(player, layer, row, column);
  // Checked before the handle is taken; sprite 0 is a real picture.
  if (cell.sprite < 0) return;
  const int picture = FighterEffectSpriteHandle(player, cell.sprite);
  int w = 0, h = 0;
  // A failed size returns before any blend or brightness change, so nothing needs restoring.
  if (GetImageSize(picture, &w, &h) != 0) return;
  const StageRect r = PlacedRect(f, w, h, cell.x, cell.y, OffsetFacing::kMirrored);
  // Brightness is only changed below beforeFrame but is reset whenever a tint is given.
  if (tint != nullptr && column < tint->beforeFrame) SetDrawBrightness(tint->red, tint->green, tint->blue);
  SetBlendMode(kBlendAdd, StrengthOf(strength, cell, column));
  DrawStageImageAlt(r.x1, r.y1, r.x2, r.y2, picture, 1, f.facing);
  // Resets the blend so later drawing is not additive.
  SetBlendMode(kBlendNone, 0);
  if (tint != nullptr) SetDrawBrightness(255, 255, 255);
}

void DrawEffectLayers(int player, int row, int column, LayerStrength strength, const LayerTint* tint) {
  if (afterImagePass != 0) return;
  for (int layer = 0; layer < kEffectLayerCount; ++layer) {
    DrawEffectLayer(player, layer, row, column, strength, tint);
  }
}

void DrawMoveEffectLayers(int player, std::span<const MoveEffectLayers> moves) {
  if (player < 0 || player >= kPlayerCount) return;
  const FighterRecord& f = fighters[player];
  // Unlike FindMoveDrawRow, every matching entry draws, so one move can list several layer rows.
  for (const MoveEffectLayers& m : moves) {
    if (m.move == f.moveNumber) DrawEffectLayers(player, m.row, f.moveFrame, m.strength, m.tint);
  }
}
