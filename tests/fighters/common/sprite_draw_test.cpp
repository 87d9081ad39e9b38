#include "fighters/common/sprite_draw.h"

#include <gtest/gtest.h>

#include "common/data_tables.h"
#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;

// A 480 x 448 fighter at (100.7, 0.4) on a black stage (stage pixels are screen pixels), high enough that
// its shadow is out of the view; empty data tables.
FighterRecord& WideFighter(int facing) {
  ResetBattleView();
  ClearFrameTable(&frameTables[0]);
  ClearEffectLayerTable(&effectLayerTables[0]);
  FighterRecord& f = fighters[0];
  f.spriteWidth = 480;
  f.spriteHeight = 448;
  f.posX = 100.7f;  // counts as 100
  f.posY = 0.4f;    // counts as 0
  f.facing = facing;
  return f;
}

}  // namespace

TEST(SpriteDraw, PlacementMirrorsOrKeepsTheXOffset) {
  // A 100 x 150 picture with offsets (10, -4): X = 100 + 240, bottom = 0 + 448 - 4 = 444, top 144.
  struct Case {
    OffsetFacing rule;
    int facing;
    int x1;  // the rectangle is 200 wide
  };
  const Case cases[] = {
      {OffsetFacing::kMirrored, 0, 250},
      {OffsetFacing::kMirrored, 1, 230},
      {OffsetFacing::kKept, 0, 250},
      {OffsetFacing::kKept, 1, 250},
  };
  for (const Case& c : cases) {
    WideFighter(c.facing);
    fighterSprites[0][7] = CreateTestImage(SplitPicture(100, 150, 0xFF000000u | kRed, 0xFF000000u | kGreen));
    DrawFighterSpriteNumber(0, 7, 10, -4, c.rule);
    const uint32_t left = c.facing == 0 ? kRed : kGreen, right = c.facing == 0 ? kGreen : kRed;
    const auto where = [&] { return "x1 " + std::to_string(c.x1) + " facing " + std::to_string(c.facing); };
    EXPECT_EQ(ScreenPixel(c.x1 + 1, 300), left) << where() << ": mirrored with the facing";
    EXPECT_EQ(ScreenPixel(c.x1 + 198, 300), right) << where();
    EXPECT_EQ(ScreenPixel(c.x1 - 1, 300), 0u) << where();
    EXPECT_EQ(ScreenPixel(c.x1 + 201, 300), 0u) << where();
    EXPECT_EQ(ScreenPixel(c.x1 + 1, 145), left) << where() << ": top edge";
    EXPECT_EQ(ScreenPixel(c.x1 + 1, 143), 0u) << where();
    EXPECT_EQ(ScreenPixel(c.x1 + 1, 443), left) << where() << ": bottom edge";
    EXPECT_EQ(ScreenPixel(c.x1 + 1, 445), 0u) << where();
  }
  // A number outside the sprites or a missing picture draws nothing.
  for (int sprite : {-1, 500, 8}) {
    WideFighter(0);
    fighterSprites[0][7] = Solid(100, 150, kRed);
    DrawFighterSpriteNumber(0, sprite, 0, 0, OffsetFacing::kMirrored);
    EXPECT_EQ(ScreenPixel(340, 300), 0u) << "sprite " << sprite;
  }
}

TEST(SpriteDraw, EffectLayersAddAtTheirStrengthInLayerOrder) {
  struct Case {
    LayerStrength strength;
    int stored;
    int blue;  // what a full-blue picture adds to black
  };
  const Case cases[] = {
      {kStrengthFromTable, 255, 255}, {kStrengthFromTable, 40, 40},   {kStrengthFromTable, 300, 255},
      {kStrengthFromTable, 0, 0},     {FixedStrength(128), 40, 128},  {FixedStrength(255), 0, 255},
      {StrengthPerColumn(3), 40, 18},  // 3 x column 6, whatever stored
      {StrengthSteppedAt(20, 6, 90), 40, 90}, {StrengthSteppedAt(20, 7, 90), 40, 20},  // from column 6 on
  };
  for (const Case& c : cases) {
    for (int facing : {0, 1}) {
      WideFighter(facing);
      fighterEffectSprites[0][0] = Solid(4, 4, 0x0000FF);
      SetLayer(0, 115, 6, 0, 40, 0, c.stored);  // effect picture 0 is a real picture
      DrawEffectLayers(0, 115, 6, c.strength);
      const int x = 100 + 240 + (facing == 0 ? 40 : -40);  // the layer's offset is mirrored
      EXPECT_NEAR(static_cast<int>(ScreenPixel(x, 446) & 0xFF), c.blue, 1)
          << "stored " << c.stored << " facing " << facing;
      EXPECT_TRUE(DrawingStateAtRest()) << "the blend mode is back to none";
    }
  }
  // Layers 0 and 2 drawn, 1 empty; 2 lies over 0 where they meet. Additive: red and green add up.
  WideFighter(0);
  fighterEffectSprites[0][1] = Solid(4, 4, kRed);
  fighterEffectSprites[0][2] = Solid(4, 4, kGreen);
  SetLayer(0, 123, 9, 1, 0, 0, 255);
  SetLayer(1, 123, 9, -1, 0, 0, 255);
  SetLayer(2, 123, 9, 2, 4, 0, 255);
  DrawEffectLayers(0, 123, 9, kStrengthFromTable);
  EXPECT_EQ(ScreenPixel(100 + 240 - 3, 446), kRed);
  EXPECT_EQ(ScreenPixel(100 + 240 + 2, 446), kRed | kGreen) << "layer 2 over layer 0";
  EXPECT_EQ(ScreenPixel(100 + 240 + 7, 446), kGreen);
}

TEST(SpriteDraw, EffectLayersDrawNothingForGhostsOrPicturesThatAreNotThere) {
  struct Case {
    int sprite;
    int pass;  // any pass but 0 is a ghost's
  };
  const Case cases[] = {{0, 1}, {0, 2}, {500, 0}, {3, 0}};  // 3 has no picture
  for (const Case& c : cases) {
    WideFighter(0);
    fighterEffectSprites[0][0] = Solid(4, 4, kRed);
    SetLayer(0, 161, 2, c.sprite, 0, 0, 255);
    afterImagePass = c.pass;
    DrawEffectLayers(0, 161, 2, FixedStrength(128));
    afterImagePass = 0;
    EXPECT_EQ(ScreenPixel(100 + 240, 446), 0u) << "sprite " << c.sprite << " pass " << c.pass;
    EXPECT_TRUE(DrawingStateAtRest());
  }
}

TEST(SpriteDraw, HeldAirHitTakesItsOffsetsByTheFightersRule) {
  // Row 42 (raised by 5 for the fighter) holds the picture at column 2 with offset 10 and only an offset of
  // 30 at column 9, where the hit-stun has reached; the picture is 4 wide, drawn 8 wide.
  BasicRows rows{};
  rows.airHit = 42;
  rows.airHitColumn = 2;
  rows.rowOffset = [](const FighterRecord&) { return 5; };
  struct Case {
    BasicStateDraw draw;
    int facing;
    int dx;  // where the picture's centre is drawn, from the sprite rectangle's centre
  };
  const Case cases[] = {
      {{OffsetFacing::kKept, AirHitOffsets::kAtHitStun}, 1, 30},
      {{OffsetFacing::kMirrored, AirHitOffsets::kAtHitStun}, 1, -30},
      {{OffsetFacing::kMirrored, AirHitOffsets::kOfItsColumn}, 0, 10},
  };
  for (const Case& c : cases) {
    FighterRecord& f = WideFighter(c.facing);
    fighterSprites[0][7] = Solid(4, 4, kRed);
    const auto set = [](int column, int sprite, int dx) {
      const int cell = 47 * kFramesPerRow + column;
      frameTables[0].plane[kFramePlaneSprite][cell] = sprite;
      frameTables[0].plane[kFramePlaneX][cell] = dx;
    };
    set(2, 7, 10);
    set(9, -1, 30);
    f.hitStun = 9;
    f.airborne = 1;
    f.airHitTimer = 3;
    DrawBasicState(0, ChooseBasicState(f), rows, kRowDrawnDrawRules, c.draw);
    const int x = 100 + 240 + c.dx;
    EXPECT_EQ(ScreenPixel(x - 3, 446), kRed) << "dx " << c.dx;
    EXPECT_EQ(ScreenPixel(x + 3, 446), kRed) << "dx " << c.dx;
    EXPECT_EQ(ScreenPixel(x - 5, 446), 0u) << "dx " << c.dx;
    EXPECT_EQ(ScreenPixel(x + 5, 446), 0u) << "dx " << c.dx;
  }
}
