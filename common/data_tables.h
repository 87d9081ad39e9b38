// The fighters' data tables: frame, box and effect-layer tables per player, the pair's second-figure frame
// and box tables per player, and the one throw-placement table. Read whole from the character data files
// when a fight is set up; read by the fighters' draw, box and attack-definition code every frame.
//
// Every read whose index comes from a file, a timer or another fighter goes through the accessors below:
// an index outside a table gives the table's end marker (sprite / picture -1, offsets 0) or "no box",
// never memory beyond it. Every value they give is bounded to +-1000000 (the far-off box marker), so the
// arithmetic done on it later cannot overflow, whatever a damaged file holds.
#pragma once

#include <bit>
#include <cstdint>
#include <span>

#include "common/fighter_record.h"

static_assert(std::endian::native == std::endian::little, "the data files are little-endian int32");

// ---------------------------------------------------------------------------------------------------------
// Frame table: 3 planes x 500 animation rows x 100 frames. Each plane is one flat array, cell 100 x row +
// column, so a column of 100 or more reads on into the following rows (long moves rely on it).
// ---------------------------------------------------------------------------------------------------------
constexpr int kFrameEnd = -1;               // sprite number of "no frame here": ends a move or animation
constexpr int kFormAnimationOffset = 300;   // garvin's second form shows row 300 + n for row n
constexpr int kAnimationRows = 500;
constexpr int kFramesPerRow = 100;
constexpr int kFrameCells = kAnimationRows * kFramesPerRow;
constexpr int kFramePlaneX = 0;
constexpr int kFramePlaneY = 1;
constexpr int kFramePlaneSprite = 2;
constexpr int kFramePlanes = 3;

struct FrameTable {
  int32_t plane[kFramePlanes][kFrameCells];
};

struct FrameCell {
  int x;       // added to the sprite's drawing position for both facings
  int y;
  int sprite;  // 0-499, or negative for no frame
};

// ---------------------------------------------------------------------------------------------------------
// Box table: 4 planes (left, top, right, bottom) x 500 sprites x 20 boxes. Boxes 0-9 hurt, 10 body, 11-19
// attack boxes 0-8. x from the centre line of the sprite rectangle of a fighter facing right, y from its
// top.
// ---------------------------------------------------------------------------------------------------------
constexpr int kSpriteCount = 500;
constexpr int kBoxesPerSprite = 20;
constexpr int kFirstHurtBox = 0;
constexpr int kBodyBoxIndex = 10;
constexpr int kFirstAttackBox = 11;
constexpr int kBoxPlaneLeft = 0;
constexpr int kBoxPlaneTop = 1;
constexpr int kBoxPlaneRight = 2;
constexpr int kBoxPlaneBottom = 3;
constexpr int kBoxPlanes = 4;

struct BoxTable {
  int32_t plane[kBoxPlanes][kSpriteCount * kBoxesPerSprite];
};

struct BoxEdges {
  int left;
  int top;
  int right;
  int bottom;
};

// ---------------------------------------------------------------------------------------------------------
// Effect-layer table: 3 layers x 4 planes (x, y, effect sprite, additive strength) x 500 rows x 100 frames,
// rows and frames as in the frame table.
// ---------------------------------------------------------------------------------------------------------
constexpr int kEffectLayerCount = 3;
constexpr int kEffectPlaneX = 0;
constexpr int kEffectPlaneY = 1;
constexpr int kEffectPlaneSprite = 2;
constexpr int kEffectPlaneStrength = 3;
constexpr int kEffectPlanes = 4;
constexpr int kEffectSpriteCount = 500;

struct EffectLayerTable {
  int32_t plane[kEffectLayerCount][kEffectPlanes][kFrameCells];
};

struct EffectLayerCell {
  int x;
  int y;
  int sprite;    // index into the fighter's effect pictures; negative = nothing on this layer
  int strength;  // additive blend strength
};

// ---------------------------------------------------------------------------------------------------------
// Throw-placement table: 3 planes (x, y, overlay picture) x 2000 rows x 300 columns. The column is the
// thrower's moveFrame, the row comes from ThrowPlacementRow.
// ---------------------------------------------------------------------------------------------------------
constexpr int kThrowRows = 2000;
constexpr int kThrowColumns = 300;
constexpr int kThrowCells = kThrowRows * kThrowColumns;
constexpr int kThrowPlaneX = 0;
constexpr int kThrowPlaneY = 1;
constexpr int kThrowPlanePicture = 2;
constexpr int kThrowPlanes = 3;

struct ThrowPlacementTable {
  int32_t plane[kThrowPlanes][kThrowCells];
};

struct ThrowPlacementCell {
  int x;        // from the thrower's body centre, mirrored with the overlay's direction
  int y;        // from the overlay's placement on the floor
  int picture;  // in the thrown fighter's block of throw pictures; negative ends the overlay
};

// The file sizes the tables are read from.
static_assert(sizeof(FrameTable) == 600000);
static_assert(sizeof(BoxTable) == 160000);
static_assert(sizeof(EffectLayerTable) == 2400000);
static_assert(sizeof(ThrowPlacementTable) == 7200000);

extern FrameTable frameTables[kPlayerCount];
extern BoxTable boxTables[kPlayerCount];
extern EffectLayerTable effectLayerTables[kPlayerCount];
extern FrameTable partnerFrameTables[kPlayerCount];  // read only for a player of the pair
extern BoxTable partnerBoxTables[kPlayerCount];
extern ThrowPlacementTable throwPlacementTable;

// ---------------------------------------------------------------------------------------------------------
// Neutral contents, written before each read so a missing or short file gives an inert fighter: sprite and
// picture planes -1, offsets and strengths 0, boxes far off (kBoxNone on every edge).
// ---------------------------------------------------------------------------------------------------------
void ClearFrameTable(FrameTable* table);
void ClearBoxTable(BoxTable* table);
void ClearEffectLayerTable(EffectLayerTable* table);
void ClearThrowPlacementTable(ThrowPlacementTable* table);

// ---------------------------------------------------------------------------------------------------------
// Bounded accessors.
// ---------------------------------------------------------------------------------------------------------
FrameCell ReadFrameCell(const FrameTable& table, int row, int column);  // end marker outside the plane
FrameCell FighterFrame(int player, int row, int column);    // frameTables[player]
FrameCell PartnerFrame(int player, int row, int column);    // partnerFrameTables[player]

bool IsSpriteNumber(int sprite);                            // true for 0..499
// Fills *out with box `box` of `sprite` and returns true; returns false and leaves *out as it was when the
// sprite or the box is outside the table ("no sprite": its boxes keep what they had).
bool ReadBox(const BoxTable& table, int sprite, int box, BoxEdges* out);
bool FighterBox(int player, int sprite, int box, BoxEdges* out);  // boxTables[player]
bool PartnerBox(int player, int sprite, int box, BoxEdges* out);  // partnerBoxTables[player]

// One placement rule for every hurt, body and attack box: with c = spriteWidth / 2, facing right gives
// left c + L and right c + R, facing left c - R and c - L; top and bottom as stored. Offsets from posX/posY.
BoxEdges PlaceBox(const BoxEdges& stored, int spriteWidth, int facing);

EffectLayerCell ReadEffectLayerCell(const EffectLayerTable& table, int layer, int row, int column);
EffectLayerCell FighterEffectLayer(int player, int layer, int row, int column);  // effectLayerTables[p]

// Row of throw number n = (int) throwBase + thrown characterId: n - 1 below 50, else 20 x (n / 50) + n % 50.
int ThrowPlacementRow(int throwNumber);
// Cell 300 x row + column of each plane; outside the table the end marker (picture -1, offsets 0).
ThrowPlacementCell ReadThrowPlacement(int row, int column);

// Entry `index` of a fixed sequence indexed by a move frame, a hit-stun or another timer that can outrun
// it: past the end the last entry stands; before the start (or for an empty sequence) kFrameEnd.
constexpr int SequenceEntry(std::span<const int> sequence, int index) {
  if (index < 0 || sequence.empty()) return kFrameEnd;
  if (static_cast<size_t>(index) >= sequence.size()) return sequence.back();
  return sequence[static_cast<size_t>(index)];
}
