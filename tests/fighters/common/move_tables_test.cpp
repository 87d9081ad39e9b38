// The shared reads on the per-move tables: which of a cell's offsets move a box, by offset mode and facing,
// and the row rule of a move box source reading the fighter's own facing.
#include <gtest/gtest.h>

#include "common/data_tables.h"
#include "fighters/common/move_tables.h"

namespace {

// Which of dx 10 and dy 6 survive depends on the mode, while sprite 42 never changes. kYFacingLeft
// keeps dy only off facing 0, and kXAndYFacingLeft always keeps dx and adds dy there.
TEST(MoveTables, EachOffsetModeLetsItsOffsetsMoveTheBoxInEachFacing) {
  struct Case {
    BoxOffsets offsets;
    int facing;
    int dx, dy;
  };
  // clang-format off
  const Case cases[] = {
      {BoxOffsets::kNone, 0, 0, 0},         {BoxOffsets::kNone, 1, 0, 0},
      {BoxOffsets::kX, 0, 10, 0},           {BoxOffsets::kX, 1, 10, 0},
      {BoxOffsets::kXY, 0, 10, 6},          {BoxOffsets::kXY, 1, 10, 6},
      {BoxOffsets::kY, 0, 0, 6},            {BoxOffsets::kY, 1, 0, 6},
      {BoxOffsets::kYFacingLeft, 0, 0, 0},  {BoxOffsets::kYFacingLeft, 1, 0, 6},
      {BoxOffsets::kXAndYFacingLeft, 0, 10, 0}, {BoxOffsets::kXAndYFacingLeft, 2, 10, 6},
  };
  // clang-format on
  const FrameCell cell = {10, 6, 42};
  for (const Case& c : cases) {
    const PlacedSprite placed = PlaceWithOffsets(cell, c.offsets, c.facing);
    EXPECT_EQ(placed.sprite, 42);
    EXPECT_EQ(placed.dx, c.dx) << "mode " << static_cast<int>(c.offsets) << ", facing " << c.facing;
    EXPECT_EQ(placed.dy, c.dy) << "mode " << static_cast<int>(c.offsets) << ", facing " << c.facing;
  }
}

TEST(MoveTables, TheRowChecksTakeNoMoveRowOnlyWhereAMoveMayLackARow) {
  struct Case {
    int row;
    bool everyMoveHasARow;
    bool inFrameTable;
  };
  const Case cases[] = {
      {0, true, true}, {kAnimationRows - 1, true, true}, {kNoMoveRow, false, true},
      {-2, false, false}, {kAnimationRows, false, false},
  };
  // The middle row alone decides, since rows 1 and 2 around it are valid. kNoMoveRow fails the
  // every-move check but passes the frame-table check, while -2 and kAnimationRows fail both.
  for (const Case& c : cases) {
    const int rows[] = {1, c.row, 2};
    EXPECT_EQ(EveryMoveHasARow(rows), c.everyMoveHasARow) << "row " << c.row << ", every move with a row";
    EXPECT_EQ(RowsInFrameTable(rows), c.inFrameTable) << "row " << c.row << ", a move may lack a row";
  }
}

// One cell is set in player 1's table at row 130, column 3. Resolving column 3 reads fighters[1]'s
// facing, so dy 6 appears only at facing 1, while dx 10 and sprite 9 stay.
TEST(MoveTables, ARowSourceTakesTheOffsetsOfTheFightersFacing) {
  ClearFrameTable(&frameTables[1]);
  const int i = 130 * kFramesPerRow + 3;
  frameTables[1].plane[kFramePlaneSprite][i] = 9;
  frameTables[1].plane[kFramePlaneX][i] = 10;
  frameTables[1].plane[kFramePlaneY][i] = 6;
  const MoveBoxSource rule = FromRow(16, 130, BoxOffsets::kXAndYFacingLeft);
  for (int facing : {0, 1}) {
    fighters[1].facing = facing;
    const PlacedSprite placed = ResolveMoveBoxSprite(1, rule, 3);
    EXPECT_EQ(placed.sprite, 9);
    EXPECT_EQ(placed.dx, 10);
    EXPECT_EQ(placed.dy, facing == 0 ? 0 : 6) << "facing " << facing;
  }
}

}  // namespace
