#include <gtest/gtest.h>

#include "common/data_tables.h"
#include "fighters/dunmor/dunmor.h"
#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

FighterRecord& QuietDunmor() { return QuietFighter(kCharacterDunmor); }  // its body centre at x 340

int Sy(int stageY) { return ScreenY(stageY); }

}  // namespace

TEST(DunmorDraw, TheXOffsetKeptInTheBasicStatesAndMirroredInTheMoves) {
  const OffsetCase cases[] = {{"standing", -1, 0, 20},
                              {"move 0", 0, 100, -20},
                              {"the guard cancel on 13's row", 30, 150, -20},
                              {"the back throw on row 125", 24, 125, -20},
                              {"the running carry", 20, 154, -20}};
  ExpectOffsetRules(DunmorDraw, kCharacterDunmor, 20, cases);
  // Moves without a row draw nothing (not even the standing row that times them), nor another character.
  ExpectNothingDrawnFor(DunmorDraw, kCharacterDunmor, {1, 25, 31}, kCharacterMirrak);
}

TEST(DunmorDraw, BasicStatesAndTheClocksTheyCorrect) {
  auto any = AnyClocks;
  auto falling = [](float speed) {
    return [speed](FighterRecord& f) {
      f.hitStun = 5;
      f.airborne = 1;
      f.speedY = speed;
    };
  };
  // clang-format off
  const BasicStateCase cases[] = {
      {"falling, rising fast", falling(2.1f), 58, any},
      {"falling at 2.0", falling(2.0f), 59, any},
      {"falling at -1.9", falling(-1.9f), 59, any},
      {"falling at -2.0", falling(-2.0f), 60, any},
      {"hit in the air: row 42's frame-2 picture",
       [](FighterRecord& f) { f.hitStun = 9; f.airborne = 1; f.airHitTimer = 3; }, 42, any},
      {"knocked into the air: the hit, not the knock-down",
       [](FighterRecord& f) { f.hitStun = 9; f.airborne = 1; f.knockdownTimer = 3; f.speedY = 5.0f; }, 58, any},
      {"guard crush crouching", [](FighterRecord& f) { f.hitStun = 14; f.hitReaction = 30; f.crouching = 1; }, 51,
       any},
      {"thrown: nothing", [](FighterRecord& f) { f.hitStun = 14; f.hitReaction = 100; }, -1, any},
      {"knock-down past a short row: its last sprite, the timer left alone",
       [](FighterRecord& f) { f.knockdownTimer = 40; }, 8, [](const FighterRecord& f) { return f.knockdownTimer == 40; }},
      {"parry in the air, crouching or not",
       [](FighterRecord& f) { f.parryHoldTimer = 3; f.guardState = 1; f.airborne = 1; f.crouching = 1; f.animClock = 2; },
       19, any},
      {"crouch holds its last frame", [](FighterRecord& f) { f.crouchFrame = 5; }, 4,
       [](const FighterRecord& f) { return f.crouchFrame == 4; }},
      {"win pose from 201, holding its last frame", [](FighterRecord& f) { f.animClock = 21; koTimer = 201; }, 23,
       [](const FighterRecord& f) { return f.animClock == 20; }},
      {"no win pose at 200", [](FighterRecord& f) { f.animClock = 1; koTimer = 200; }, 1, any},
      {"intro runs out on column 0", [](FighterRecord& f) { f.introFrame = 9; }, 21,
       [](const FighterRecord& f) { return f.introFrame == 0; }},
      {"dash take-off row ends: nothing this frame",
       [](FighterRecord& f) { f.airborne = 1; f.walkDirection = 1; f.dashCounter = 2; f.animClock = 3; }, -1,
       [](const FighterRecord& f) { return f.landingDone == 1; }},
      {"dash take-off row",
       [](FighterRecord& f) { f.airborne = 1; f.walkDirection = 1; f.dashCounter = 2; f.animClock = 2; }, 16, any},
  };
  // clang-format on
  ExpectBasicStates(
      DunmorDraw, QuietDunmor, 340,
      [] {
        GiveSpritePictures({1, 4, 7, 8, 16, 19, 21, 23, 42, 51, 58, 59, 60});
        SetCell(0, 1, 1);
        SetCell(42, 2, 42);
        SetCell(42, 9, 50);  // the offsets' cell, another picture
        SetCell(51, 14, 51);
        SetCell(7, 3, 7);
        SetCell(7, 4, 8);  // row 7 ends at 5
        SetCell(19, 2, 19);
        SetCell(4, 4, 4);  // row 4 ends at 5
        SetCell(23, 20, 23);
        SetCell(20, 0, 21);  // row 20 ends at 9
        SetCell(16, 2, 16);  // row 16 ends at 3
      },
      cases);
  // Held in the air: row 42's frame-2 picture at the offsets of the frame the hit-stun has reached, as
  // stored facing left too.
  for (int facing : {0, 1}) EXPECT_EQ(HeldAirHitDrawnAt(DunmorDraw, kCharacterDunmor, facing), 346) << facing;
}

TEST(DunmorDraw, TheLongChargeLaysItsLayersBrighterFromFrame70AndNeverOnGhosts) {
  // One white 2 x 2 layer picture; the red channel tells the strength it was added at.
  auto layerRed = [](int move, int frame, int ghost) {
    FighterRecord& f = QuietDunmor();
    const int row = move == 14 ? 151 : 150;
    fighterEffectSprites[0][3] = Solid(2, 2, 0xFFFFFF);
    SetLayer(0, row, frame, -1, 0, 0, 255);  // an empty layer, passed over
    SetLayer(1, row, frame, 3, 0, 0, 40);    // its stored strength is not the one used
    f.moveNumber = move;
    f.moveFrame = frame;
    afterImagePass = ghost;
    DunmorDraw(0);
    afterImagePass = 0;
    return RedChannel(ScreenPixel(340, Sy(908)));
  };
  EXPECT_NEAR(layerRed(14, 69, 0), 200, 1);
  EXPECT_NEAR(layerRed(14, 70, 0), 220, 1);
  EXPECT_EQ(layerRed(14, 70, 1), 0) << "no layer on an after-image ghost";
  EXPECT_EQ(layerRed(13, 20, 0), 0) << "the shoulder charge lays none";
  EXPECT_EQ(layerRed(30, 20, 0), 0) << "nor the guard cancel on its row";
  EXPECT_TRUE(DrawingStateAtRest());
  // The layer's offset mirrored facing left, over the fighter's sprite, at 200 before frame 70.
  for (int facing : {0, 1}) {
    FighterRecord& f = QuietDunmor();
    GiveSpritePictures({9});
    SetCell(151, 4, 9);
    fighterEffectSprites[0][0] = Solid(2, 2, 0x0000FF);
    SetLayer(2, 151, 4, 0, 30, -10, 255);
    f.moveNumber = 14;
    f.moveFrame = 4;
    f.facing = facing;
    DunmorDraw(0);
    const uint32_t layer = ScreenPixel(340 + (facing == 0 ? 30 : -30), Sy(898));
    EXPECT_EQ(layer & 0xFFFF00u, 0u) << "facing " << facing;
    EXPECT_NEAR(static_cast<int>(layer & 0xFF), 200, 1) << "facing " << facing;
    EXPECT_EQ(ScreenPixel(340 - (facing == 0 ? 30 : -30), Sy(898)), 0u) << "facing " << facing;
    EXPECT_EQ(ScreenPixel(340, Sy(908)), SpriteColour(9)) << "facing " << facing;
  }
}
