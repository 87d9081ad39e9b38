/*
 * Tests OstrelDraw against pictures and cell tables built by the test. A picture split into two
 * known colours shows the drawn rectangle's place on the screen, and the colour at its left edge
 * shows whether it was mirrored. The cases cover a crouch and moves in both facings, which
 * animation row each hit, win, intro or move state draws from, and where nothing is drawn. They
 * also cover effect layers: their placement, the tint of the top super's layers before frame 57,
 * and their absence on an after-image pass. Each case sets up a quiet Ostrel, fills cells, draws
 * fighter 0 once and reads the screen back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/data_tables.h"
#include "common/draw_state.h"
#include "fighters/ostrel/ostrel.h"
#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

// The two halves' colours. The one found at the drawn rectangle's left edge shows whether the
// picture was flipped.
constexpr uint32_t kLeftHalf = 0x00FF00u;   // the picture's left half as stored
constexpr uint32_t kRightHalf = 0x0000FFu;

// A quiet Ostrel moved to the given place and facing, so only the state a case sets changes what
// is drawn.
FighterRecord& QuietOstrel(float posX, float posY, int facing) {
  FighterRecord& f = QuietFighter(kCharacterOstrel);
  f.posX = posX;
  f.posY = posY;
  f.facing = facing;
  return f;
}

// The lit rectangle of one drawn picture on the screen, in stage coordinates (the view starts at stage
// (0, 500)), and the colour at its left edge.
struct Drawn {
  int left = -1, top = -1, right = -1, bottom = -1;
  uint32_t leftColour = 0;
};
// Scans the whole 640 x 480 screen. Any nonzero pixel counts as lit. left is the smallest lit x
// and right one past the largest. top comes from the first lit row and bottom is one past the
// last, both shifted by 500 into stage rows. If nothing is lit, every edge stays -1 and the colour
// stays 0.
Drawn DrawnRect() {
  Drawn d;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (ScreenPixel(x, y) == 0u) continue;
      if (d.left < 0 || x < d.left) d.left = x;
      if (d.top < 0) d.top = y + 500;
      d.right = std::max(d.right, x + 1);
      d.bottom = y + 501;
    }
  }
  // The top-left corner of the box is a lit pixel when the picture is a filled rectangle, so its
  // colour is the left half's unless the picture was mirrored.
  if (d.left >= 0) d.leftColour = ScreenPixel(d.left, d.top - 500);
  return d;
}

}  // namespace

TEST(OstrelDraw, TheWorkedPlacementsOfABasicStateAndAMoveInBothFacings) {
  struct Case {
    const char* what;
    float posX, posY;
    int facing;
    int move;  // -1: crouching
    int row, column, dx, dy, w, h;
    Drawn want;  // the rectangle; the left edge's colour tells the mirror flag
  };
  // Every expected rectangle is twice the picture's size: 120 x 180 gives 240 x 360 (200 to 440,
  // 556 to 916). Move 2's 300-wide rectangle is cut at the view's right edge, 640, in both
  // facings.
  const Case cases[] = {
      {"crouching, facing right", 100.9f, 462.5f, 0, -1, 4, 3, -20, 6, 120, 180, {200, 556, 440, 916, kLeftHalf}},
      {"crouching, facing left", 100.9f, 462.5f, 1, -1, 4, 3, -20, 6, 120, 180, {240, 556, 480, 916, kRightHalf}},
      {"move 2, facing right", 400.7f, 462.0f, 0, 2, 102, 3, 12, -4, 150, 200, {502, 506, 640, 906, kLeftHalf}},
      {"move 2, facing left", 400.7f, 462.0f, 1, 2, 102, 3, 12, -4, 150, 200, {478, 506, 640, 906, kRightHalf}},
      {"move 38 from row 150", -0.5f, 462.0f, 0, 38, 150, 3, 0, 0, 20, 20, {220, 870, 260, 910, kLeftHalf}},
  };
  for (const Case& c : cases) {
    FighterRecord& f = QuietOstrel(c.posX, c.posY, c.facing);
    // The picture goes into sprite slot 9, the slot each cell below names.
    fighterSprites[0][9] =
        CreateTestImage(SplitPicture(c.w, c.h, 0xFF000000u | kLeftHalf, 0xFF000000u | kRightHalf));
    SetCell(c.row, c.column, 9, c.dx, c.dy);
    // A crouch takes its column from crouchFrame, a move from moveFrame.
    if (c.move < 0) {
      f.crouchFrame = c.column;
    } else {
      f.moveNumber = c.move;
      f.moveFrame = c.column;
    }
    OstrelDraw(0);
    const Drawn d = DrawnRect();
    EXPECT_EQ(d.left, c.want.left) << c.what;
    EXPECT_EQ(d.top, c.want.top) << c.what;
    EXPECT_EQ(d.right, c.want.right) << c.what;
    EXPECT_EQ(d.bottom, c.want.bottom) << c.what;
    EXPECT_EQ(d.leftColour, c.want.leftColour) << c.what << ": mirrored facing left";
  }
}

// Every case's cell is column 6 of its row. Rows 151 and 110 are filled, yet move 14 and move 7 at
// frame 7 must still draw nothing, so a filled cell alone does not make a picture appear.
TEST(OstrelDraw, TheStatesThatShowTheHeaviestRowsAndThoseThatShowNothing) {
  struct Case {
    const char* what;
    std::function<void(FighterRecord&)> set;
    int sprite;  // -1 nothing
  };
  const Case cases[] = {
      {"counter hit 8 standing: row 41", [](FighterRecord& f) { f.hitStun = 6; f.hitReaction = 8; }, 41},
      {"crouch hit 9: row 40", [](FighterRecord& f) { f.hitStun = 6; f.hitReaction = 9; f.crouching = 1; }, 40},
      {"reaction 50: nothing", [](FighterRecord& f) { f.hitStun = 6; f.hitReaction = 50; }, -1},
      {"thrown: nothing", [](FighterRecord& f) { f.hitStun = 6; f.hitReaction = 100; }, -1},
      {"win pose from row 20", [](FighterRecord& f) { f.animClock = 6; koTimer = 201; }, 20},
      {"intro from row 23", [](FighterRecord& f) { f.introFrame = 6; }, 23},
      {"a move without a row: nothing", [](FighterRecord& f) { f.moveNumber = 14; f.moveFrame = 6; }, -1},
      {"a ghost past the move's row: nothing", [](FighterRecord& f) { f.moveNumber = 7; f.moveFrame = 7; }, -1},
  };
  for (const Case& c : cases) {
    FighterRecord& f = QuietOstrel(100.7f, 462.0f, 0);
    GiveSpritePictures({20, 23, 40, 41});
    SetCell(41, 6, 41);
    SetCell(40, 6, 40);
    SetCell(20, 6, 20);
    SetCell(23, 6, 23);
    SetCell(151, 6, 41);  // move 14's row in the end of move, never drawn
    SetCell(110, 6, 41);  // move 7 ends at frame 7
    c.set(f);
    OstrelDraw(0);
    if (c.sprite < 0) {
      EXPECT_EQ(CountLitPixels(), 0) << c.what;
    } else {
      // Stage point (340, 908) lies inside a picture drawn for a fighter at posX 100.7 on the
      // floor.
      EXPECT_EQ(ScreenPixel(340, ScreenY(908)), SpriteColour(c.sprite)) << c.what;
    }
    // The win-pose case sets koTimer, so it is cleared before the next case.
    koTimer = 0;
  }
}

TEST(OstrelDraw, EffectLayersPlacedMirroredTintedBeforeFiftySevenAndNeverOnGhosts) {
  // The worked example: a 64 x 32 layer at offsets (40, -20) from posX 300.7.
  for (int facing : {0, 1}) {
    // The 64 x 32 layer is drawn as 128 x 64. Facing right it spans 516 to 644, shown cut at 640.
    // Facing left it spans 436 to 564, with the right half's colour at its left edge.
    FighterRecord& f = QuietOstrel(300.7f, 462.0f, facing);
    fighterEffectSprites[0][5] =
        CreateTestImage(SplitPicture(64, 32, 0xFF000000u | kLeftHalf, 0xFF000000u | kRightHalf));
    SetLayer(1, 110, 4, 5, 40, -20, 255);
    f.moveNumber = 7;
    f.moveFrame = 4;
    OstrelDraw(0);
    const Drawn d = DrawnRect();
    EXPECT_EQ(d.left, facing == 0 ? 516 : 436) << "facing " << facing;
    EXPECT_EQ(d.right, facing == 0 ? 640 : 564) << "facing " << facing << " (644 facing right, past the view)";
    EXPECT_EQ(d.top, 826);
    EXPECT_EQ(d.bottom, 890);
    EXPECT_EQ(d.leftColour, facing == 0 ? kLeftHalf : kRightHalf) << "mirrored facing left";
  }
  // The top super's layers: a white layer added at full strength shows the brightness it was drawn at.
  auto topSuperLayer = [](int frame, int ghost) {
    FighterRecord& f = QuietOstrel(100.7f, 462.0f, 0);
    fighterEffectSprites[0][3] = Solid(2, 2, 0xFFFFFF);
    // frame % 100 is the layer's column, so frame 110 lands at column 10 and only row 171 reaches
    // it, which is how the top super reads on past row 170.
    SetLayer(0, 170, frame % 100, 3, 0, 0, 255);
    SetLayer(0, 171, frame % 100, 3, 0, 0, 255);
    f.moveNumber = 41;
    f.moveFrame = frame;
    // The pass is cleared straight after drawing so later draws are not taken as ghosts.
    afterImagePass = ghost;
    OstrelDraw(0);
    afterImagePass = 0;
    return ScreenPixel(340, ScreenY(908));
  };
  // At frame 56 the white layer comes out 0xFFC8C8, and afterwards the drawing state must be back
  // at rest.
  EXPECT_EQ(topSuperLayer(56, 0), 0xFFC8C8u) << "tinted at 56";
  EXPECT_TRUE(DrawingStateAtRest()) << "the brightness back at full";
  EXPECT_EQ(topSuperLayer(57, 0), 0xFFFFFFu) << "not at 57";
  EXPECT_EQ(topSuperLayer(110, 0), 0xFFFFFFu) << "read on into row 171";
  EXPECT_EQ(topSuperLayer(56, 1), 0u) << "no layer on an after-image ghost";
  EXPECT_TRUE(DrawingStateAtRest());
  // Moves 19 and 23 share row 123; move 14 lays none.
  for (int move : {19, 23, 14}) {
    FighterRecord& f = QuietOstrel(100.7f, 462.0f, 0);
    fighterEffectSprites[0][3] = Solid(2, 2, 0xFFFFFF);
    // Rows 123 and 151 both hold a layer at column 5. Moves 19 and 23 show row 123's, and move 14
    // shows neither.
    SetLayer(2, 123, 5, 3, 0, 0, 255);
    SetLayer(2, 151, 5, 3, 0, 0, 255);
    f.moveNumber = move;
    f.moveFrame = 5;
    OstrelDraw(0);
    EXPECT_EQ(ScreenPixel(340, ScreenY(908)), move == 14 ? 0u : 0xFFFFFFu) << "move " << move;
  }
}
