// Sennit's drawing on a black stage: where a picture lands in either facing, the move's cell (read on into
// the next row past column 99), and a few basic poses with the clocks the drawing corrects.
#include <gtest/gtest.h>


#include "common/data_tables.h"
#include "fighters/sennit/sennit.h"
#include "fighters/sennit/tables.h"
#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;

// Sennit standing on the floor at posX 300 with the camera 100 right and 500 down of the stage's corner,
// so stage (x, y) is screen (x - 100, y - 500); empty data tables.
FighterRecord& QuietSennit() {
  ResetBattleView();
  cameraX = 100;
  cameraY = 500;
  ClearFrameTable(&frameTables[0]);
  FighterRecord& f = fighters[0];
  f.characterId = kCharacterSennit;
  f.spriteWidth = 480;
  f.spriteHeight = 448;
  f.posX = 300.0f;
  f.posY = 462.0f;
  return f;
}

uint32_t StagePixel(int x, int y) { return ScreenPixel(x - 100, y - 500); }

}  // namespace

TEST(SennitDraw, PictureAtTwiceItsSizeOnTheAnchorWithTheOffsetFollowingTheFacing) {
  for (int facing : {0, 1}) {
    FighterRecord& f = QuietSennit();
    fighterSprites[0][5] = CreateTestImage(SplitPicture(100, 150, 0xFF000000u | kRed, 0xFF000000u | kGreen));
    SetCell(105, 6, 5, 10, 0);  // move 4 shows row 105
    f.moveNumber = 4;
    f.moveFrame = 6;
    f.facing = facing;
    SennitDraw(0);
    // (450, 610)-(650, 910) facing right, (430, 610)-(630, 910) facing left and mirrored.
    const int x1 = facing == 0 ? 450 : 430, x2 = x1 + 200;
    const uint32_t left = facing == 0 ? kRed : kGreen, right = facing == 0 ? kGreen : kRed;
    EXPECT_EQ(StagePixel(x1 + 1, 800), left) << "facing " << facing;
    EXPECT_EQ(StagePixel(x2 - 2, 800), right) << "facing " << facing;
    EXPECT_EQ(StagePixel(x1 - 1, 800), 0u) << "facing " << facing;
    EXPECT_EQ(StagePixel(x2 + 1, 800), 0u) << "facing " << facing;
    EXPECT_EQ(StagePixel(x1 + 1, 611), left) << "top edge, facing " << facing;
    EXPECT_EQ(StagePixel(x1 + 1, 608), 0u) << "facing " << facing;
    EXPECT_EQ(StagePixel(x1 + 1, 908), left) << "bottom edge, facing " << facing;
  }
}

TEST(SennitDraw, MovesDrawTheirRowsCellAndNothingWithoutOne) {
  struct Case {
    const char* what;
    int move, frame, row, column;
    float posX;
    bool drawn;
  };
  const Case cases[] = {
      {"posX -0.5 counts as 0", 0, 3, 100, 3, -0.5f, true},
      {"the super past column 99", kSennitSuper, 120, 169, 20, 0.0f, true},
      {"the top super's follow-up at 100", 43, 100, 177, 0, 0.0f, true},
      {"the guard cancel shows 39's row", 44, 7, 165, 7, 0.0f, true},
      {"the back throw shows the throw's", 45, 7, 125, 7, 0.0f, true},
      {"move 13 has no row", 13, 3, 111, 3, 0.0f, false},
      {"move 46", 46, 3, 100, 3, 0.0f, false},
  };
  for (const Case& c : cases) {
    FighterRecord& f = QuietSennit();
    cameraX = 0;
    GiveSpritePictures({9});
    SetCell(c.row, c.column, 9, 4, 0);
    f.posX = c.posX;
    f.moveNumber = c.move;
    f.moveFrame = c.frame;
    f.hitStun = 5;  // a move is drawn whatever the record's other states
    SennitDraw(0);
    if (c.drawn) {
      // Its centre 4 right of 0 + 240; a 4-wide picture drawn 8 wide: 240..247.
      EXPECT_EQ(ScreenPixel(240, 908 - 500), SpriteColour(9)) << c.what;
      EXPECT_EQ(ScreenPixel(247, 908 - 500), SpriteColour(9)) << c.what;
      EXPECT_EQ(ScreenPixel(239, 908 - 500), 0u) << c.what;
      EXPECT_EQ(ScreenPixel(248, 908 - 500), 0u) << c.what;
    } else {
      EXPECT_EQ(CountLitPixels(), 0) << c.what;
    }
  }
  // Another character's record is not sennit's to draw.
  FighterRecord& f = QuietSennit();
  GiveSpritePictures({9});
  SetCell(0, 0, 9);
  f.characterId = kCharacterPellow;
  SennitDraw(0);
  EXPECT_EQ(CountLitPixels(), 0);
}

TEST(SennitDraw, BasicPosesAndTheClocksTheyCorrect) {
  auto any = AnyClocks;
  const BasicStateCase cases[] = {
      {"guard crush stagger", [](FighterRecord& f) { f.hitStun = 14; f.hitReaction = 30; }, 50, any},
      {"standing hit, reaction 100", [](FighterRecord& f) { f.hitStun = 14; f.hitReaction = 100; }, -1, any},
      {"knock-down past a short row: its last sprite, the timer left alone",
       [](FighterRecord& f) { f.knockdownTimer = 40; }, 8,
       [](const FighterRecord& f) { return f.knockdownTimer == 40; }},
      {"win pose holds its last frame", [](FighterRecord& f) { f.animClock = 21; koTimer = 201; }, 23,
       [](const FighterRecord& f) { return f.animClock == 20; }},
      {"koTimer 200 still stands", [](FighterRecord& f) { f.animClock = 0; koTimer = 200; }, 1, any},
      {"intro runs out", [](FighterRecord& f) { f.introFrame = 9; }, 21,
       [](const FighterRecord& f) { return f.introFrame == 0; }},
      {"dash take-off",
       [](FighterRecord& f) { f.airborne = 1; f.walkDirection = 1; f.dashCounter = 3; }, 16, any},
  };
  // The camera at the stage's left edge and sennit at posX 0: its foot at screen x 240.
  ExpectBasicStates(SennitDraw, QuietSennit, 240, [] {
    cameraX = 0;
    GiveSpritePictures({1, 7, 8, 16, 21, 23, 50});
    SetCell(50, 14, 50);
    SetCell(7, 3, 7);
    SetCell(7, 4, 8);  // row 7 ends at 5
    SetCell(0, 0, 1);
    SetCell(23, 20, 23);
    SetCell(20, 0, 21);  // row 20 ends at 9
    SetCell(16, 0, 16);
    fighters[0].posX = 0;
  }, cases);
}
