// The pair's drawing: mallek's basic states and moves with their x-offset rules and effect layers, then
// the second figure from its own rows and pictures, in front of it.
#include <gtest/gtest.h>

#include <functional>

#include "common/battle_images.h"
#include "common/data_tables.h"
#include "fighters/mallek/mallek.h"
#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

// Mallek's body centre at x 340; its second figure's record empty (it draws nothing) unless a test fills it.
FighterRecord& QuietMallek() {
  FighterRecord& f = QuietFighter(kCharacterPair);
  ClearFrameTable(&partnerFrameTables[0]);
  partnerFighters[0] = FighterRecord{};
  partnerFighters[0].moveNumber = 40;  // no row: nothing
  return f;
}

// The second figure at the same place as the main figure, a 4 x 4 picture for its sprite n.
FighterRecord& PlaceSecondFigure(const FighterRecord& f) {
  FighterRecord& t = partnerFighters[0];
  t.spriteWidth = f.spriteWidth;
  t.spriteHeight = f.spriteHeight;
  t.posX = f.posX;
  t.posY = f.posY;
  return t;
}
uint32_t PartnerColour(int n) { return 0x008000u | static_cast<uint32_t>(n); }
void GivePartnerPictures(std::initializer_list<int> sprites) {
  for (int n : sprites) partnerSprites[0][n] = Solid(4, 4, PartnerColour(n));
}
void SetPartnerCell(int row, int column, int sprite, int dx = 0) {
  const int cell = row * kFramesPerRow + column;
  partnerFrameTables[0].plane[kFramePlaneSprite][cell] = sprite;
  partnerFrameTables[0].plane[kFramePlaneX][cell] = dx;
}

int Sy(int stageY) { return ScreenY(stageY); }

// The x at which the middle of a 4 x 4 picture (drawn 8 wide) of the colour shows, read along the row
// just above the floor; -1 nothing.
int DrawnAt(uint32_t colour) {
  for (int x = 0; x < 640; ++x) {
    if (ScreenPixel(x, Sy(908)) == colour) return x + 4;
  }
  return -1;
}

}  // namespace

TEST(MallekDraw, TheXOffsetByTheMovesRuleAndKeptInTheBasicStates) {
  struct Case {
    const char* what;
    int move, row;  // move -1: standing
    int left;       // where dx 12 puts the picture facing left, from the centre
  };
  const Case cases[] = {{"kept in move 7", 7, 110, 12},     {"mirrored in move 8", 8, 112, -12},
                        {"kept in move 12", 12, 119, 12},   {"mirrored in move 30", 30, 150, -12},
                        {"move 33 on row 125", 33, 125, -12}, {"move 34 on the same row", 34, 125, -12},
                        {"standing", -1, 0, 12},            {"the dash from row 154", 20, 154, 12}};
  for (const Case& c : cases) {
    for (int facing : {0, 1}) {
      FighterRecord& f = QuietMallek();
      GiveSpritePictures({9});
      SetCell(c.row, c.move < 0 ? 0 : 6, 9, 12, 0);
      f.facing = facing;
      if (c.move >= 0) {
        f.moveNumber = c.move;
        f.moveFrame = 6;
      }
      MallekDraw(0);
      EXPECT_EQ(DrawnAt(SpriteColour(9)), 340 + (facing == 0 ? 12 : c.left)) << c.what << ", facing " << facing;
    }
  }
}

TEST(MallekDraw, BasicStatesAndTheClocksTheyCorrect) {
  struct Case {
    const char* what;
    std::function<void(FighterRecord&)> set;
    int sprite;  // expected sprite, -1 nothing
    std::function<bool(const FighterRecord&)> after;
  };
  auto any = [](const FighterRecord&) { return true; };
  auto air = [](float speed) {
    return [speed](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = speed; };
  };
  const Case cases[] = {
      {"air hit rising at 3", air(3.0f), 59, any},
      {"air hit at 2", air(2.0f), 60, any},
      {"air hit at -1.9", air(-1.9f), 60, any},
      {"air hit at -2", air(-2.0f), 102, any},
      {"held air hit: row 42's frame-2 picture",
       [](FighterRecord& f) { f.hitStun = 9; f.airborne = 1; f.airHitTimer = 4; }, 42, any},
      {"standing hit, reaction 3", [](FighterRecord& f) { f.hitStun = 12; f.hitReaction = 3; }, 35, any},
      {"crouching stagger", [](FighterRecord& f) { f.hitStun = 12; f.hitReaction = 30; f.crouching = 1; }, 51,
       any},
      {"thrown: nothing", [](FighterRecord& f) { f.hitStun = 12; f.hitReaction = 50; }, -1, any},
      {"knock-down past a short row: its last sprite, the timer left alone",
       [](FighterRecord& f) { f.knockdownTimer = 40; }, 8, [](const FighterRecord& f) { return f.knockdownTimer == 40; }},
      {"win pose repeats its last three frames", [](FighterRecord& f) { f.animClock = 9; koTimer = 201; }, 22,
       [](const FighterRecord& f) { return f.animClock == 6; }},
      {"a win pose shorter than three steps back to 0, no further",
       [](FighterRecord& f) { SetCell(20, 2, -1); f.animClock = 2; koTimer = 201; }, 20,
       [](const FighterRecord& f) { return f.animClock == 0; }},
      {"intro runs out", [](FighterRecord& f) { f.introFrame = 7; }, 24,
       [](const FighterRecord& f) { return f.introFrame == 0; }},
      {"dash take-off ends: nothing this frame",
       [](FighterRecord& f) { f.airborne = 1; f.walkDirection = 1; f.dashCounter = 1000; f.animClock = 3; }, -1,
       [](const FighterRecord& f) { return f.landingDone == 1; }},
  };
  for (const Case& c : cases) {
    FighterRecord& f = QuietMallek();
    GiveSpritePictures({8, 20, 22, 24, 35, 42, 51, 59, 60, 102});
    SetCell(42, 2, 42);
    SetCell(42, 9, 50);  // the offsets' cell, another picture
    SetCell(35, 12, 35);
    SetCell(51, 12, 51);
    SetCell(7, 3, 7);
    SetCell(7, 4, 8);  // row 7 ends at 5
    for (int k = 0; k < 9; ++k) SetCell(20, k, 20 + k % 3);  // row 20 ends at 9: frame 6 shows 20
    SetCell(20, 6, 22);
    SetCell(23, 0, 24);  // row 23 ends at 1
    SetCell(16, 2, 16);  // row 16 ends at 3
    c.set(f);
    MallekDraw(0);
    if (c.sprite < 0) {
      EXPECT_EQ(CountLitPixels(), 0) << c.what;
    } else {
      EXPECT_EQ(ScreenPixel(340, Sy(908)), SpriteColour(c.sprite)) << c.what;
    }
    EXPECT_TRUE(c.after(f)) << c.what;
    koTimer = 0;
  }
}

TEST(MallekDraw, EffectLayersMirroredInEveryMoveAndNoneOnTheDashes) {
  for (int move : {7, 30, 20}) {
    for (int facing : {0, 1}) {
      FighterRecord& f = QuietMallek();
      fighterEffectSprites[0][0] = Solid(2, 2, 0x0000FF);
      const int row = move == 7 ? 110 : move == 30 ? 150 : 154;
      SetLayer(1, row, 4, 0, 30, -10, 255);
      f.moveNumber = move;
      f.moveFrame = 4;
      f.facing = facing;
      MallekDraw(0);
      const bool lays = move != 20;
      EXPECT_EQ(ScreenPixel(340 + (facing == 0 ? 30 : -30), Sy(898)), lays ? 0x0000FFu : 0u)
          << "move " << move << " facing " << facing;
      EXPECT_TRUE(DrawingStateAtRest());
    }
  }
}

TEST(MallekDraw, TheSecondFigureIsDrawnLastFromItsOwnRows) {
  struct Case {
    const char* what;
    int move, moveFrame, animClock, facing;
    int sprite;  // -1 nothing
    int x;       // where its dx 12 puts it, from the centre
    int clockAfter;
  };
  // clang-format off
  const Case cases[] = {
    {"standing, looping back to frame 0 at the row's end", 0, 0, 12, 1, 30, 12, 0},
    {"stepping left, the offset kept facing left",         2, 0, 3,  1, 31, 12, 3},
    {"a move, the offset mirrored facing left",            4, 5, 7,  1, 32, -12, 7},
    {"a move facing right",                                4, 5, 7,  0, 32, 12, 7},
    {"landed out of a leap: frame 0 of its row",           5, 0, 7,  0, 33, 12, 7},
    {"a number without a row: nothing",                   12, 5, 7,  0, -1, 0, 7},
  };
  // clang-format on
  for (const Case& c : cases) {
    FighterRecord& f = QuietMallek();
    GiveSpritePictures({9});
    SetCell(0, 0, 9);  // mallek standing at the same place, drawn first
    GivePartnerPictures({30, 31, 32, 33});
    for (int k = 0; k < 12; ++k) SetPartnerCell(0, k, k == 0 ? 30 : 34, 12);
    SetPartnerCell(2, 3, 31, 12);
    SetPartnerCell(117, 5, 32, 12);
    SetPartnerCell(119, 0, 33, 12);
    FighterRecord& t = PlaceSecondFigure(f);
    t.moveNumber = c.move;
    t.moveFrame = c.moveFrame;
    t.animClock = c.animClock;
    t.facing = c.facing;
    MallekDraw(0);
    if (c.sprite < 0) {
      EXPECT_EQ(DrawnAt(SpriteColour(9)), 340) << c.what << ": mallek alone";
    } else {
      EXPECT_EQ(DrawnAt(PartnerColour(c.sprite)), 340 + c.x) << c.what;
    }
    EXPECT_EQ(t.animClock, c.clockAfter) << c.what;
  }
  // In front of mallek: both at one place, the second figure's picture shows.
  FighterRecord& f = QuietMallek();
  GiveSpritePictures({9});
  SetCell(0, 0, 9);
  GivePartnerPictures({30});
  SetPartnerCell(0, 0, 30);
  PlaceSecondFigure(f).moveNumber = 0;
  MallekDraw(0);
  EXPECT_EQ(ScreenPixel(340, Sy(908)), PartnerColour(30));
  // Another fighter's record draws neither figure.
  f.characterId = kCharacterMirrak;
  ResetBattleView();
  MallekDraw(0);
  EXPECT_EQ(CountLitPixels(), 0);
}
