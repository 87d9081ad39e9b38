#include <gtest/gtest.h>

#include <functional>

#include "common/data_tables.h"
#include "fighters/garvin/garvin.h"
#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

FighterRecord& QuietGarvin() { return QuietFighter(kCharacterGarvin); }  // its body centre at x 340

int Sy(int stageY) { return ScreenY(stageY); }

// What shows at the body centre just above the floor: the sprite number whose colour it is, -1 nothing.
int SpriteShown() {
  const uint32_t pixel = ScreenPixel(340, Sy(908));
  if (pixel == 0u) return -1;
  return static_cast<int>(pixel & 0x7FFFu);
}

// Sprite n at (row, column) with a picture: the sprite numbers name their rows here.
void RowSprite(int row, int column) {
  SetCell(row, column, row % 500);
  GiveSpritePictures({row % 500});
}

}  // namespace

TEST(GarvinDraw, BasicStatesFromTheRowsOfTheForm) {
  struct Case {
    const char* what;
    std::function<void(FighterRecord&)> set;
    int row;  // first form; -1 nothing
    int column;
  };
  const Case cases[] = {
      {"standing", [](FighterRecord& f) { f.animClock = 3; }, 0, 3},
      {"walking forward", [](FighterRecord& f) { f.walkDirection = 1; f.animClock = 5; }, 1, 5},
      {"crouching guard", [](FighterRecord& f) { f.guardState = 2; f.animClock = 2; }, 6, 2},
      {"standing reaction 4", [](FighterRecord& f) { f.hitStun = 12; f.hitReaction = 4; }, 36, 12},
      {"crouch hit, raised reaction 8: the heaviest row",
       [](FighterRecord& f) { f.hitStun = 12; f.hitReaction = 8; f.crouching = 1; }, 40, 12},
      {"counter hit, raised reaction 9", [](FighterRecord& f) { f.hitStun = 7; f.hitReaction = 9; }, 41, 7},
      {"tumbling up at 5", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = 5.0f; }, 9, 0},
      {"hit in the air", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.airHitTimer = 2; }, 42, 2},
      {"thrown: nothing", [](FighterRecord& f) { f.hitStun = 5; f.hitReaction = 100; }, -1, 5},
      {"the win pose", [](FighterRecord& f) { koTimer = 202; f.animClock = 4; }, 23, 4},
      {"the intro", [](FighterRecord& f) { f.introFrame = 6; }, 20, 6},
  };
  for (const Case& c : cases) {
    for (int form : {0, 1}) {
      FighterRecord& f = QuietGarvin();
      f.topSuperUsed = form;
      if (c.row >= 0) {
        RowSprite(c.row, c.column);
        RowSprite(c.row + 300, c.column);
        SetCell(c.row, c.column + 1, 1);  // the rows run on past the column
        SetCell(c.row + 300, c.column + 1, 1);
      } else {
        RowSprite(30, 5);
        RowSprite(330, 5);
      }
      c.set(f);
      GarvinDraw(0);
      EXPECT_EQ(SpriteShown(), c.row < 0 ? -1 : c.row + 300 * form) << c.what << ", form " << form;
      koTimer = 0;
    }
  }
}

TEST(GarvinDraw, TheIntroLaysItsOverlayInEveryPassMirroredFacingLeft) {
  for (int form : {0, 1}) {
    for (int facing : {0, 1}) {
      for (int ghost : {0, 1}) {
        FighterRecord& f = QuietGarvin();
        f.topSuperUsed = form;
        f.facing = facing;
        f.introFrame = 8;
        RowSprite(20 + 300 * form, 8);
        SetCell(20 + 300 * form, 9, 1);
        // A 2 x 2 overlay, blue on its left and green on its right, 30 forward and 10 up.
        fighterEffectSprites[0][3] = CreateTestImage(SplitPicture(2, 2, 0xFF0000FFu, 0xFF00FF00u));
        SetLayer(0, 20, 8, 3, 30, -10, 255);
        SetLayer(0, 320, 8, 3, -30, 0, 255);  // never the form's row
        afterImagePass = ghost;
        GarvinDraw(0);
        afterImagePass = 0;
        EXPECT_EQ(SpriteShown(), 20 + 300 * form);
        const int ax = 340 + (facing == 0 ? 30 : -30);
        EXPECT_EQ(ScreenPixel(ax - 1, Sy(898)), facing == 0 ? 0x0000FFu : 0x00FF00u)
            << "form " << form << " facing " << facing << " pass " << ghost;
        EXPECT_EQ(ScreenPixel(ax, Sy(898)), facing == 0 ? 0x00FF00u : 0x0000FFu);
        EXPECT_EQ(ScreenPixel(340 - (facing == 0 ? 30 : -30), Sy(908)), 0u) << "nothing from row 320";
        EXPECT_EQ(f.introFrame, 8);
        EXPECT_TRUE(DrawingStateAtRest());
      }
    }
  }
  // The intro row runs out: the intro ends, frame 0 shows and the overlay takes column 0.
  FighterRecord& f = QuietGarvin();
  f.introFrame = 8;
  RowSprite(20, 0);
  fighterEffectSprites[0][3] = Solid(2, 2, 0x0000FF);
  SetLayer(0, 20, 0, 3, 30, -10, 255);
  GarvinDraw(0);
  EXPECT_EQ(f.introFrame, 0);
  EXPECT_EQ(SpriteShown(), 20);
  EXPECT_EQ(ScreenPixel(370, Sy(898)), 0x0000FFu);
}

TEST(GarvinDraw, MovesFromTheirRowsOfTheFormAndTheirLayers) {
  struct Case {
    int move, frame;
    int row0, row1;  // the picture rows in the two forms; -1 nothing
  };
  const Case cases[] = {
      {0, 4, 100, 400}, {5, 3, 109, 409}, {20, 2, 120, 420}, {35, 2, 155, 455}, {7, 4, 110, 110},
      {46, 6, 116, 116}, {49, 2, 123, 123}, {22, 3, -1, -1}, {36, 3, -1, -1}, {14, 3, -1, -1},
  };
  for (const Case& c : cases) {
    for (int form : {0, 1}) {
      FighterRecord& f = QuietGarvin();
      f.topSuperUsed = form;
      f.moveNumber = c.move;
      f.moveFrame = c.frame;
      // Every row a move could be read from holds a picture.
      for (int row : {100, 109, 110, 116, 120, 122, 123, 151, 155, 400, 409, 420, 455}) RowSprite(row, c.frame);
      GarvinDraw(0);
      const int want = form == 0 ? c.row0 : c.row1;
      EXPECT_EQ(SpriteShown(), want < 0 ? -1 : want % 500) << "move " << c.move << ", form " << form;
    }
  }
  // A second-form cell that row 420 lacks while 120 runs draws nothing.
  FighterRecord& g = QuietGarvin();
  g.topSuperUsed = 1;
  g.moveNumber = 20;
  g.moveFrame = 7;
  RowSprite(120, 7);
  GarvinDraw(0);
  EXPECT_EQ(CountLitPixels(), 0);
  // Move 35 in the second form: its picture from 455, its layers from 155, mirrored facing left, none on
  // a ghost.
  for (int facing : {0, 1}) {
    for (int ghost : {0, 1}) {
      FighterRecord& f = QuietGarvin();
      f.topSuperUsed = 1;
      f.facing = facing;
      f.moveNumber = 35;
      f.moveFrame = 2;
      RowSprite(455, 2);
      fighterEffectSprites[0][3] = Solid(2, 2, 0x0000FF);
      fighterEffectSprites[0][4] = Solid(2, 2, 0x00FF00);
      SetLayer(0, 155, 2, 3, 30, -10, 255);
      SetLayer(2, 155, 2, 4, 60, -10, 255);
      SetLayer(0, 455, 2, 4, -30, -10, 255);
      afterImagePass = ghost;
      GarvinDraw(0);
      afterImagePass = 0;
      const int sign = facing == 0 ? 1 : -1;
      EXPECT_EQ(SpriteShown(), 455);
      EXPECT_EQ(ScreenPixel(340 + sign * 30, Sy(898)), ghost == 0 ? 0x0000FFu : 0u) << "facing " << facing;
      EXPECT_EQ(ScreenPixel(340 + sign * 60, Sy(898)), ghost == 0 ? 0x00FF00u : 0u) << "layer 2 as well";
      EXPECT_EQ(ScreenPixel(340 - sign * 30, Sy(898)), 0u) << "nothing from row 455";
    }
  }
  EXPECT_TRUE(DrawingStateAtRest());
  // Another fighter's record is left alone.
  FighterRecord& h = QuietGarvin();
  RowSprite(0, 0);
  h.characterId = kCharacterOstrel;
  GarvinDraw(0);
  EXPECT_EQ(CountLitPixels(), 0);
}
