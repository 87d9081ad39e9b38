// Everything the battle reads per fighter: sprite sheets, frame, box and effect-layer tables, effect
// sprites and throw pictures, and the shared throw-placement table.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/make_assets/poses.h"
#include "tools/make_assets/roster.h"
#include "tools/make_assets/tree.h"

namespace assets {

constexpr int kSprites = 500;
constexpr int kFrameColumns = 100;
constexpr int kBoxesPerSprite = 20;
constexpr int kBoxNone = -1000000;
constexpr int kEffectSprites = 60;  // effect-sprite numbers 0..59 get a picture

// Animation length (frames before the end marker) of one frame-table row.
int LengthOfRow(const FighterArt& f, int row);

std::vector<int32_t> FrameTable(const FighterArt& f);      // [3][500][100]
std::vector<int32_t> BoxTable(const FighterArt& f);        // [4][500][20]
std::vector<SpritePose> PosesOf(const FighterArt& f);  // the pose of each sprite number
std::vector<int32_t> EffectLayerTable(const FighterArt& f);  // [3][4][500][100]
std::vector<int32_t> ThrowPlacementTable();                // [3][2000][300]

void WriteFighter(Tree* tree, const FighterArt& f);        // sheets, tables, effect sprites, throws
void WriteThrowPlacement(Tree* tree);

std::vector<uint8_t> LittleEndian(const std::vector<int32_t>& values);

}  // namespace assets
