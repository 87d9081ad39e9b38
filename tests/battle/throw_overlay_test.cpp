#include <gtest/gtest.h>

#include "common/data_tables.h"
#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

constexpr uint32_t kLeft = 0xC00000;
constexpr uint32_t kRight = 0x0000C0;

struct Box {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const Box&) const = default;
};

Box BoundsOf(uint32_t colour) {
  Box b{kScreenWidth, kScreenHeight, 0, 0};
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) {
      if (ScreenPixel(x, y) != colour) continue;
      b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x + 1), std::max(b.y2, y + 1)};
    }
  return b.x2 > b.x1 ? b : Box{};
}

void SetPlacement(int row, int column, int x, int y, int picture) {
  const int cell = kThrowColumns * row + column;
  throwPlacementTable.plane[kThrowPlaneX][cell] = x;
  throwPlacementTable.plane[kThrowPlaneY][cell] = y;
  throwPlacementTable.plane[kThrowPlanePicture][cell] = picture;
}

// Player one thrown by player two: thrower's body centre at stage x 400, feet at 800; camera at (0, 480).
void SetUpThrow(int throwNumber, int direction) {
  ResetBattleView();
  cameraY = 480;
  ClearThrowPlacementTable(&throwPlacementTable);
  ClearFrameTable(&frameTables[1]);
  FighterRecord& thrower = fighters[1];
  thrower.posX = 300.7f;
  thrower.spriteWidth = 200;
  thrower.posY = 500.5f;
  thrower.spriteHeight = 300;
  thrower.moveFrame = 12;
  throwOverlays[0] = {2, direction, throwNumber};
}

}  // namespace

TEST(ThrowOverlays, RowColumnPictureAndPlacement) {
  struct Case {
    int throwNumber;
    int row;
    int colourSet;
    int picture;     // the placement's picture number
    int imageEntry;  // throwImages entry the picture is put into, -1 none
    int direction;
    Box box;         // screen bounds of the left colour
  };
  // Picture 20 x 30 (drawn 40 x 60), placement offsets (50, -10). Floor-anchored throws: y 910 - 10 - 60 to
  // 930 - 10, on the screen 360..440; thrower-anchored: feet 800, y 730..790, on the screen 250..310.
  const Case cases[] = {
      {1, 0, 0, 3, 3, 0, {330, 360, 350, 440}},         // tolvar's throw of tolvar, to the thrower's left
      {8, 7, 0, 3, 3, 1, {450, 360, 470, 440}},         // mirrored to the right: the left half on the right
      {50, 20, 0, 160, 160, 0, {330, 250, 350, 310}},   // dunmor's first throw follows the thrower's feet
      {157, 67, 0, 160, 160, 0, {330, 250, 350, 310}},
      {250, 100, 1, 110, 410, 0, {330, 250, 350, 310}},  // second colour set: 300 higher
      {250, 100, 1, -5, 295, 0, {}},                    // no picture, whatever the colour set
      {250, 100, 0, 700, -1, 0, {}},                    // outside the picture table
      {300, 120, 0, 3, 3, 0, {}},                       // pellow's throws show nothing
      {0, 0, 0, 3, 3, 0, {}},                           // no throw
  };
  for (const Case& c : cases) {
    SetUpThrow(c.throwNumber, c.direction);
    fighters[0].colourSet = c.colourSet;
    SetPlacement(c.row, 12, 50, -10, c.picture);
    for (int i = 0; i < kThrowImageCount; ++i) throwImages[i] = -1;
    const int pic = CreateTestImage(SplitPicture(20, 30, 0xFF000000u | kLeft, 0xFF000000u | kRight));
    if (c.imageEntry >= 0) throwImages[c.imageEntry] = pic;
    DrawThrowOverlaysBack();
    EXPECT_EQ(BoundsOf(kLeft), c.box) << "throw " << c.throwNumber << " picture " << c.picture;
  }
}

TEST(ThrowOverlays, FrontOnlyOnTheThrowersFramesThatShowIt) {
  struct Case {
    int throwNumber;
    int sprite;  // the thrower's row 157 at its move frame
    bool front;
  };
  const Case cases[] = {{150, 216, true}, {150, 215, false}, {199, 216, true}, {50, 216, false}, {200, 216, false}};
  for (const Case& c : cases) {
    SetUpThrow(c.throwNumber, 0);
    frameTables[1].plane[kFramePlaneSprite][157 * kFramesPerRow + 12] = c.sprite;
    SetPlacement(ThrowPlacementRow(c.throwNumber), 12, 50, -10, 7);
    throwImages[7] = CreateTestImage(SplitPicture(20, 30, 0xFF000000u | kLeft, 0xFF000000u | kRight));
    DrawThrowOverlaysFront();
    EXPECT_EQ(BoundsOf(kLeft).x2 > 0, c.front) << "throw " << c.throwNumber << " sprite " << c.sprite;
  }
}
