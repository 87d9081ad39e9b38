/*
 * Exercises the bounded readers over the global frame, box, effect-layer and throw-placement
 * tables. Each test clears a table, writes a few cells and checks that in-range reads return them.
 * Any index outside a table yields an end or empty marker instead of a read. Frame rows are read
 * flat, so a column past 99 carries into the following row. Box reads report failure and leave
 * their target alone, and placed boxes mirror about half the sprite width. Stored extremes come
 * back clamped to plus or minus 1000000, while marker values pass through unchanged.
 */
#include "common/data_tables.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(DataTables, FrameCellsReadFlatWithinThePlaneAndEndOutsideIt) {
  FrameTable& t = frameTables[1];
  ClearFrameTable(&t);
  t.plane[kFramePlaneX][100 * 3 + 5] = 7;
  t.plane[kFramePlaneY][100 * 3 + 5] = -9;
  t.plane[kFramePlaneSprite][100 * 3 + 5] = 42;
  // Cells are addressed as row * 100 + column, so 402 is row 4 column 2, and it is also what row 3
  // column 102 reaches.
  t.plane[kFramePlaneSprite][100 * 4 + 2] = 43;        // reached as row 3, column 102
  t.plane[kFramePlaneSprite][kFrameCells - 1] = 44;    // row 499, column 99

  // The INT_MAX rows and columns would overflow row * 100 + column in int arithmetic. They check
  // that the reader rejects them instead of landing on a wrapped index. Only the cell at row 3
  // column 5 had an x written, so every other case expects x 0.
  struct Case { int row, column, sprite, x; } cases[] = {
    {3, 5, 42, 7},
    {3, 102, 43, 0},        // a long move reads on into the next row
    {499, 99, 44, 0},
    {499, 100, kFrameEnd, 0},   // past the last row
    {500, 0, kFrameEnd, 0},
    {-1, 5, kFrameEnd, 0},
    {3, -1, kFrameEnd, 0},
    {INT_MAX, 0, kFrameEnd, 0},  // must not wrap back into the table
    {0, INT_MAX, kFrameEnd, 0},
    {0, 0, kFrameEnd, 0},   // neutral contents
  };
  for (const Case& c : cases) {
    const FrameCell cell = FighterFrame(1, c.row, c.column);
    EXPECT_EQ(cell.sprite, c.sprite) << "row " << c.row << " column " << c.column;
    EXPECT_EQ(cell.x, c.x) << "row " << c.row << " column " << c.column;
  }
  EXPECT_EQ(FighterFrame(1, 3, 5).y, -9);
  EXPECT_EQ(FighterFrame(2, 3, 5).sprite, kFrameEnd) << "a player index outside 0-1 reads nothing";
  EXPECT_EQ(FighterFrame(-1, 3, 5).sprite, kFrameEnd);
}

TEST(DataTables, BoxOutsideTheTableIsNotReadAndLeavesTheTarget) {
  BoxTable& t = boxTables[0];
  ClearBoxTable(&t);
  // Sprite 499 is the last one the box table holds; its body box is filled so the read below has
  // known edges.
  const int cell = 499 * kBoxesPerSprite + kBodyBoxIndex;
  t.plane[kBoxPlaneLeft][cell] = -30;
  t.plane[kBoxPlaneTop][cell] = 10;
  t.plane[kBoxPlaneRight][cell] = 40;
  t.plane[kBoxPlaneBottom][cell] = 300;

  BoxEdges box{1, 2, 3, 4};
  ASSERT_TRUE(FighterBox(0, 499, kBodyBoxIndex, &box));
  EXPECT_EQ(box.left, -30);
  EXPECT_EQ(box.top, 10);
  EXPECT_EQ(box.right, 40);
  EXPECT_EQ(box.bottom, 300);

  // Each pair is a sprite and a box index: sprite 500 or -1, the end marker as a sprite, or box 20
  // or -1. Each must make FighterBox return false. The unchanged left and bottom show it wrote
  // nothing.
  const int bad[][2] = {{500, 0}, {-1, 0}, {kFrameEnd, 10}, {0, 20}, {0, -1}};
  for (const auto& b : bad) {
    BoxEdges kept{1, 2, 3, 4};
    EXPECT_FALSE(FighterBox(0, b[0], b[1], &kept)) << "sprite " << b[0] << " box " << b[1];
    EXPECT_EQ(kept.left, 1);
    EXPECT_EQ(kept.bottom, 4);
  }
  BoxEdges kept{1, 2, 3, 4};
  EXPECT_FALSE(FighterBox(2, 0, 0, &kept));

  ASSERT_TRUE(FighterBox(0, 0, 0, &box));
  EXPECT_EQ(box.left, kBoxNone) << "a cleared table holds far-off boxes";
  EXPECT_EQ(box.bottom, kBoxNone);
}

TEST(DataTables, PlacedBoxesMirrorAboutHalfTheSpriteWidth) {
  const BoxEdges stored{-30, 10, 40, 300};
  // Facing 0 adds the half width of 144: -30 + 144 = 114 and 40 + 144 = 184. Facing 1 mirrors
  // about it: 144 - 40 = 104 and 144 + 30 = 174. Top and bottom are never mirrored.
  const BoxEdges right = PlaceBox(stored, 289, 0);  // half of an odd width truncates to 144
  EXPECT_EQ(right.left, 114);
  EXPECT_EQ(right.right, 184);
  const BoxEdges left = PlaceBox(stored, 289, 1);
  EXPECT_EQ(left.left, 104);
  EXPECT_EQ(left.right, 174);
  EXPECT_EQ(left.top, 10);
  EXPECT_EQ(left.bottom, 300);
}

TEST(DataTables, EffectLayersAreBoundedByLayerAndCell) {
  EffectLayerTable& t = effectLayerTables[0];
  ClearEffectLayerTable(&t);
  // Layer 2, row 10, column 4 is cell 1004. Layers 1 and 3 read -1 at the same cell, so each layer
  // is a separate plane. A row of 500 reads sprite -1 and strength 0.
  t.plane[2][kEffectPlaneSprite][100 * 10 + 4] = 17;
  t.plane[2][kEffectPlaneStrength][100 * 10 + 4] = 200;
  EXPECT_EQ(FighterEffectLayer(0, 2, 10, 4).sprite, 17);
  EXPECT_EQ(FighterEffectLayer(0, 2, 10, 4).strength, 200);
  EXPECT_EQ(FighterEffectLayer(0, 1, 10, 4).sprite, -1);
  EXPECT_EQ(FighterEffectLayer(0, 3, 10, 4).sprite, -1);
  EXPECT_EQ(FighterEffectLayer(0, -1, 10, 4).sprite, -1);
  EXPECT_EQ(FighterEffectLayer(0, 2, 500, 0).sprite, -1);
  EXPECT_EQ(FighterEffectLayer(0, 2, 500, 0).strength, 0);
}

TEST(DataTables, ThrowNumbersMapToTheirRows) {
  // Each pair is a throw number and the placement row it maps to; zero, negative numbers and
  // INT_MIN give -1.
  const int rows[][2] = {
    {1, 0}, {8, 7}, {49, 48}, {50, 20}, {57, 27}, {100, 40}, {400, 160}, {407, 167},
    {0, -1}, {-5, -1}, {INT_MIN, -1},
  };
  for (const auto& r : rows) EXPECT_EQ(ThrowPlacementRow(r[0]), r[1]) << "throw number " << r[0];

  ClearThrowPlacementTable(&throwPlacementTable);
  // The throw table's rows are 300 cells wide, so row 20 column 6 is cell 6006; the reads beside
  // it and past its ends find the cleared -1.
  throwPlacementTable.plane[kThrowPlanePicture][300 * 20 + 6] = 3;
  throwPlacementTable.plane[kThrowPlaneX][300 * 20 + 6] = -50;
  EXPECT_EQ(ReadThrowPlacement(20, 6).picture, 3);
  EXPECT_EQ(ReadThrowPlacement(20, 6).x, -50);
  EXPECT_EQ(ReadThrowPlacement(20, 7).picture, -1);
  EXPECT_EQ(ReadThrowPlacement(-1, 6).picture, -1);
  EXPECT_EQ(ReadThrowPlacement(2000, 0).picture, -1);
  EXPECT_EQ(ReadThrowPlacement(1999, 299).picture, -1);
}

// Every value a table gives is bounded, sign kept, so sums of a few of them never overflow; the far-off box
// marker and the end markers come through as they are.
TEST(DataTables, ExtremeValuesAreBoundedWhereTheyAreRead) {
  constexpr int kLimit = 1000000;
  const int32_t stored[] = {INT_MAX, INT_MIN, kLimit + 1, -kLimit - 1, kBoxNone, kFrameEnd, 123};
  const int32_t given[] = {kLimit, -kLimit, kLimit, -kLimit, kBoxNone, kFrameEnd, 123};
  ClearFrameTable(&frameTables[0]);
  ClearBoxTable(&boxTables[0]);
  ClearEffectLayerTable(&effectLayerTables[0]);
  ClearThrowPlacementTable(&throwPlacementTable);
  // Index i of every plane gets stored[i]. So column i of frame row 0, box i of sprite 0, column i
  // of layer 1's row 0 and column i of throw row 0 each read the same value.
  for (int i = 0; i < 7; ++i) {
    for (auto& plane : frameTables[0].plane) plane[i] = stored[i];
    for (auto& plane : boxTables[0].plane) plane[i] = stored[i];
    for (auto& plane : effectLayerTables[0].plane[1]) plane[i] = stored[i];
    for (auto& plane : throwPlacementTable.plane) plane[i] = stored[i];
  }
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(stored[i]);
    const FrameCell f = FighterFrame(0, 0, i);
    EXPECT_EQ(f.x, given[i]);
    EXPECT_EQ(f.y, given[i]);
    EXPECT_EQ(f.sprite, given[i]);
    BoxEdges b{};
    ASSERT_TRUE(FighterBox(0, 0, i, &b));
    EXPECT_EQ(b.left, given[i]);
    EXPECT_EQ(b.top, given[i]);
    EXPECT_EQ(b.right, given[i]);
    EXPECT_EQ(b.bottom, given[i]);
    const EffectLayerCell e = FighterEffectLayer(0, 1, 0, i);
    EXPECT_EQ(e.x, given[i]);
    EXPECT_EQ(e.sprite, given[i]);
    EXPECT_EQ(e.strength, given[i]);
    const ThrowPlacementCell t = ReadThrowPlacement(0, i);
    EXPECT_EQ(t.y, given[i]);
    EXPECT_EQ(t.picture, given[i]);
  }
}

}  // namespace
