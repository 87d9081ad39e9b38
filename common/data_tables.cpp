#include "common/data_tables.h"

#include <algorithm>
#include <iterator>

FrameTable frameTables[kPlayerCount];
BoxTable boxTables[kPlayerCount];
EffectLayerTable effectLayerTables[kPlayerCount];
FrameTable partnerFrameTables[kPlayerCount];
BoxTable partnerBoxTables[kPlayerCount];
ThrowPlacementTable throwPlacementTable;

namespace {

constexpr FrameCell kNoFrame = {0, 0, kFrameEnd};
constexpr EffectLayerCell kNoEffect = {0, 0, -1, 0};
constexpr ThrowPlacementCell kNoPlacement = {0, 0, -1};

bool IsPlayer(int player) { return player == 0 || player == 1; }

// Every value leaves its table within these bounds. A correct table's offsets and edges lie within a few
// thousand stage pixels and its far-off box marker at kBoxNone; a value further out is damage, and bounding
// it here keeps every sum the drawing, the boxes and the hit checks make of table values well inside int.
// Signs are kept, so an end marker stays an end marker and a stray sprite number stays "no sprite".
constexpr int32_t kTableValueLimit = -kBoxNone;

int Bounded(int32_t value) { return std::clamp(value, -kTableValueLimit, kTableValueLimit); }

// Flat cell of (row, column) in a plane of `rowLength` columns and `cells` entries, or -1 outside it.
// Computed in 64 bits so a hostile row cannot wrap around into the table.
int FlatCell(int row, int column, int rowLength, int cells) {
  if (row < 0 || column < 0) return -1;
  const int64_t flat = int64_t{row} * rowLength + column;
  return flat < cells ? static_cast<int>(flat) : -1;
}

}  // namespace

void ClearFrameTable(FrameTable* table) {
  std::fill(std::begin(table->plane[kFramePlaneX]), std::end(table->plane[kFramePlaneX]), 0);
  std::fill(std::begin(table->plane[kFramePlaneY]), std::end(table->plane[kFramePlaneY]), 0);
  std::fill(std::begin(table->plane[kFramePlaneSprite]), std::end(table->plane[kFramePlaneSprite]),
            kFrameEnd);
}

void ClearBoxTable(BoxTable* table) {
  for (auto& plane : table->plane) std::fill(std::begin(plane), std::end(plane), kBoxNone);
}

void ClearEffectLayerTable(EffectLayerTable* table) {
  for (auto& layer : table->plane) {
    for (int p = 0; p < kEffectPlanes; p++) {
      std::fill(std::begin(layer[p]), std::end(layer[p]), p == kEffectPlaneSprite ? -1 : 0);
    }
  }
}

void ClearThrowPlacementTable(ThrowPlacementTable* table) {
  for (int p = 0; p < kThrowPlanes; p++) {
    std::fill(std::begin(table->plane[p]), std::end(table->plane[p]), p == kThrowPlanePicture ? -1 : 0);
  }
}

FrameCell ReadFrameCell(const FrameTable& table, int row, int column) {
  const int cell = FlatCell(row, column, kFramesPerRow, kFrameCells);
  if (cell < 0) return kNoFrame;
  return {Bounded(table.plane[kFramePlaneX][cell]), Bounded(table.plane[kFramePlaneY][cell]),
          Bounded(table.plane[kFramePlaneSprite][cell])};
}

FrameCell FighterFrame(int player, int row, int column) {
  return IsPlayer(player) ? ReadFrameCell(frameTables[player], row, column) : kNoFrame;
}

FrameCell PartnerFrame(int player, int row, int column) {
  return IsPlayer(player) ? ReadFrameCell(partnerFrameTables[player], row, column) : kNoFrame;
}

bool IsSpriteNumber(int sprite) { return sprite >= 0 && sprite < kSpriteCount; }

bool ReadBox(const BoxTable& table, int sprite, int box, BoxEdges* out) {
  if (!IsSpriteNumber(sprite) || box < 0 || box >= kBoxesPerSprite) return false;
  const int cell = sprite * kBoxesPerSprite + box;
  *out = {Bounded(table.plane[kBoxPlaneLeft][cell]), Bounded(table.plane[kBoxPlaneTop][cell]),
          Bounded(table.plane[kBoxPlaneRight][cell]), Bounded(table.plane[kBoxPlaneBottom][cell])};
  return true;
}

bool FighterBox(int player, int sprite, int box, BoxEdges* out) {
  return IsPlayer(player) && ReadBox(boxTables[player], sprite, box, out);
}

bool PartnerBox(int player, int sprite, int box, BoxEdges* out) {
  return IsPlayer(player) && ReadBox(partnerBoxTables[player], sprite, box, out);
}

BoxEdges PlaceBox(const BoxEdges& stored, int spriteWidth, int facing) {
  const int c = spriteWidth / 2;
  if (facing == 0) return {c + stored.left, stored.top, c + stored.right, stored.bottom};
  return {c - stored.right, stored.top, c - stored.left, stored.bottom};
}

EffectLayerCell ReadEffectLayerCell(const EffectLayerTable& table, int layer, int row, int column) {
  if (layer < 0 || layer >= kEffectLayerCount) return kNoEffect;
  const int cell = FlatCell(row, column, kFramesPerRow, kFrameCells);
  if (cell < 0) return kNoEffect;
  const auto& planes = table.plane[layer];
  return {Bounded(planes[kEffectPlaneX][cell]), Bounded(planes[kEffectPlaneY][cell]),
          Bounded(planes[kEffectPlaneSprite][cell]), Bounded(planes[kEffectPlaneStrength][cell])};
}

EffectLayerCell FighterEffectLayer(int player, int layer, int row, int column) {
  return IsPlayer(player) ? ReadEffectLayerCell(effectLayerTables[player], layer, row, column) : kNoEffect;
}

int ThrowPlacementRow(int throwNumber) {
  if (throwNumber < 1) return -1;  // no such row; also keeps n - 1 from wrapping
  if (throwNumber < 50) return throwNumber - 1;
  return 20 * (throwNumber / 50) + throwNumber % 50;
}

ThrowPlacementCell ReadThrowPlacement(int row, int column) {
  const int cell = FlatCell(row, column, kThrowColumns, kThrowCells);
  if (cell < 0) return kNoPlacement;
  return {Bounded(throwPlacementTable.plane[kThrowPlaneX][cell]),
          Bounded(throwPlacementTable.plane[kThrowPlaneY][cell]),
          Bounded(throwPlacementTable.plane[kThrowPlanePicture][cell])};
}
