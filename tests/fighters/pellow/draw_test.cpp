/*
 * Checks PellowDraw by reading pixels off the draw fixture's screen. Each case builds a fresh
 * quiet record with QuietPellow and sets picture tables and frame-table cells. It then draws
 * player 0 and compares pixels measured from the body centre at x 340. The blend, after-image and
 * fade globals are shared between cases, so each case puts back any flag it raised. The tests
 * cover sprite offsets and mirroring, which row a move reads, effect layers and their strength,
 * the fades of moves 33 and 35, and the basic poses with the clocks the draw corrects.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/data_tables.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"
#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

// Plain 24-bit colours. Pictures that need full opacity OR in 0xFF000000u, and ScreenPixel results
// compare equal to these values without alpha.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

FighterRecord& QuietPellow() { return QuietFighter(kCharacterPellow); }  // its body centre at x 340

int Sy(int stageY) { return ScreenY(stageY); }
int Red(uint32_t pixel) { return RedChannel(pixel); }

}  // namespace

TEST(PellowDraw, SpriteOffsetFollowsTheFacing) {
  for (int facing : {0, 1}) {
    FighterRecord& f = QuietPellow();
    // A 100 by 150 picture, red on its left half and green on its right, shows 200 by 300 on
    // screen. Mirroring swaps which half comes first.
    fighterSprites[0][5] = CreateTestImage(SplitPicture(100, 150, 0xFF000000u | kRed, 0xFF000000u | kGreen));
    // The cell's last two numbers act as x and y offsets. The x offset is added facing right and
    // subtracted facing left: 340 − 100 + 10 = 250 and 340 − 100 − 10 = 230. The bottom edge is
    // 910 − 4 = 906, and the top is 906 − 300 = 606.
    SetCell(105, 6, 5, 10, -4);  // move 4 shows row 105
    f.moveNumber = 4;
    f.moveFrame = 6;
    f.facing = facing;
    PellowDraw(0);
    // X = 100 + 240, Y = 462 + 448: facing right (250, 606)-(450, 906), facing left (230, 606)-(430, 906)
    // mirrored.
    const int x1 = facing == 0 ? 250 : 230, x2 = x1 + 200;
    const uint32_t left = facing == 0 ? kRed : kGreen, right = facing == 0 ? kGreen : kRed;
    EXPECT_EQ(ScreenPixel(x1 + 1, Sy(800)), left) << "facing " << facing;
    EXPECT_EQ(ScreenPixel(x2 - 2, Sy(800)), right) << "facing " << facing;
    // One pixel past either side of the drawn span must stay black.
    EXPECT_EQ(ScreenPixel(x1 - 1, Sy(800)), 0u) << "facing " << facing;
    EXPECT_EQ(ScreenPixel(x2 + 1, Sy(800)), 0u) << "facing " << facing;
    EXPECT_EQ(ScreenPixel(x1 + 1, Sy(607)), left) << "top edge, facing " << facing;
    // Stage y 604 lies above the top edge at 606.
    EXPECT_EQ(ScreenPixel(x1 + 1, Sy(604)), 0u) << "facing " << facing;
    EXPECT_EQ(ScreenPixel(x1 + 1, Sy(904)), left) << "bottom edge, facing " << facing;
  }
}

TEST(PellowDraw, MovesDrawTheirRowsCellAndNothingWithoutOne) {
  struct Case {
    const char* what;
    int move, frame, row, sprite;  // sprite -1: nothing drawn
  };
  // For the -1 rows the cell still holds picture 9 at the listed row and frame, yet the move draws
  // nothing. For -2 the cell names sprite 500 instead of 9.
  const Case cases[] = {
      {"move 10", 10, 7, 115, 9},      {"move 29", 29, 5, 159, 9},  {"move 32, the same row", 32, 5, 159, 9},
      {"move 13", 13, 3, 111, 9},      {"move 18, the same row", 18, 3, 111, 9},
      {"move 1, timed only", 1, 3, 0, -1}, {"move 15", 15, 3, 151, -1}, {"move 19", 19, 3, 154, -1},
      {"move 26", 26, 3, 156, -1},     {"move 38", 38, 3, 100, -1},  {"sprite 500", 0, 3, 100, -2},
  };
  for (const Case& c : cases) {
    FighterRecord& f = QuietPellow();
    GiveSpritePictures({9});
    SetCell(c.row, c.frame, c.sprite == -2 ? 500 : 9);
    f.moveNumber = c.move;
    f.moveFrame = c.frame;
    f.hitStun = 5;  // a move is drawn whatever the record's other states
    PellowDraw(0);
    if (c.sprite < 0) {
      EXPECT_EQ(CountLitPixels(), 0) << c.what;
    } else {
      // The bottom-centre pixel of the sprite holds its colour when the right row and frame were
      // read.
      EXPECT_EQ(ScreenPixel(340, Sy(906)), SpriteColour(c.sprite)) << c.what;
    }
  }
  // Another character's record is not pellow's to draw.
  FighterRecord& f = QuietPellow();
  GiveSpritePictures({9});
  SetCell(0, 0, 9);
  // The record is changed after setup, so only the character check keeps the cell from drawing.
  f.characterId = kCharacterTolvar;
  PellowDraw(0);
  EXPECT_EQ(CountLitPixels(), 0);
}

TEST(PellowDraw, EffectLayersAdditiveByStrengthMirroredAndNotOnGhosts) {
  // One white layer picture drawn by move and stored strength; the red channel tells the strength used.
  auto layerRed = [](int move, int storedStrength, int ghost) {
    FighterRecord& f = QuietPellow();
    // Moves 10 and 23 read rows 115 and 123. Every other move asked for here, that is 34, reads
    // row 161.
    const int row = move == 10 ? 115 : (move == 23 ? 123 : 161);
    SetCell(PellowMoveRow(move), 4, 9, 0, 0);
    fighterEffectSprites[0][3] = Solid(2, 2, 0xFFFFFF);
    // Layer 0 on this row and frame shows white effect picture 3 at x offset −60, with the stored
    // strength. Because the picture is white and drawn additively, the red channel read back
    // equals the strength used.
    SetLayer(0, row, 4, 3, -60, 0, storedStrength);
    f.moveNumber = move;
    f.moveFrame = 4;
    afterImagePass = ghost;
    PellowDraw(0);
    afterImagePass = 0;
    return Red(ScreenPixel(340 - 60, Sy(908)));
  };
  // Stored strengths 40 and 255 both come out equal to move 10 at 128, so move 34 ignores the
  // stored value.
  EXPECT_EQ(layerRed(34, 40, 0), layerRed(10, 128, 0)) << "move 34's layers at 128 whatever is stored";
  EXPECT_EQ(layerRed(34, 255, 0), layerRed(10, 128, 0));
  EXPECT_LT(layerRed(10, 40, 0), layerRed(10, 128, 0)) << "move 10 takes the stored strength";
  EXPECT_EQ(layerRed(23, 300, 0), 255) << "clamped";
  EXPECT_EQ(layerRed(23, 0, 0), 0) << "strength 0 adds nothing";
  EXPECT_EQ(layerRed(34, 128, 1), 0) << "no layer on an after-image ghost";
  // The layer passes must leave the blend mode reset, or later draws would stay additive.
  EXPECT_TRUE(DrawingStateAtRest()) << "the blend mode is back to none";

  for (int facing : {0, 1}) {
    FighterRecord& f = QuietPellow();
    GiveSpritePictures({9});
    SetCell(115, 7, 9, 20, 0);
    fighterEffectSprites[0][0] = Solid(2, 2, kBlue);
    fighterEffectSprites[0][1] = Solid(2, 2, kGreen);
    SetLayer(0, 115, 7, 0, 60, 0, 255);    // effect picture 0 is a real picture
    SetLayer(1, 115, 7, -1, 0, 0, 255);    // nothing on layer 1
    SetLayer(2, 115, 7, 1, 60, -10, 255);
    // Row 123 is move 23's. Its layer at −60 must not show while move 10 is drawn, which the black
    // pixel at 340 − sign·60 confirms.
    SetLayer(0, 123, 7, 1, -60, 0, 255);   // another move's layers are not move 10's
    f.moveNumber = 10;
    f.moveFrame = 7;
    f.facing = facing;
    PellowDraw(0);
    // Facing left mirrors every x offset, for both the sprite and its layers.
    const int sign = facing == 0 ? 1 : -1;
    EXPECT_EQ(ScreenPixel(340 + sign * 20, Sy(908)), SpriteColour(9)) << "facing " << facing;
    EXPECT_EQ(ScreenPixel(340 + sign * 60, Sy(908)), kBlue) << "layer 0, facing " << facing;
    // Layer 2's y offset of −10 moves it from Sy(908) to Sy(898).
    EXPECT_EQ(ScreenPixel(340 + sign * 60, Sy(898)), kGreen) << "layer 2, facing " << facing;
    EXPECT_EQ(ScreenPixel(340 - sign * 60, Sy(908)), 0u) << "facing " << facing;
    EXPECT_TRUE(DrawingStateAtRest());
  }
  // An effect number past the picture table, or without a picture, shows nothing.
  for (int e : {500, 7}) {
    FighterRecord& f = QuietPellow();
    SetLayer(0, 115, 7, e, 0, 0, 255);
    f.moveNumber = 10;
    f.moveFrame = 7;
    PellowDraw(0);
    EXPECT_EQ(CountLitPixels(), 0) << "effect " << e;
    EXPECT_TRUE(DrawingStateAtRest());
  }
}

TEST(PellowDraw, FadesOfTheTopSuperByMoveFrame) {
  struct Case {
    int move, frame;
    bool fadeIn;
    int alpha;
  };
  // The cases fit 255 − 10 × frame for the fade-out of move 33 and 10 × frame for the fade-in of
  // move 35, clamped to 0..255. Frame 10 gives 155 and 100; frame 26 gives −5 → 0 and 260 → 255.
  const Case cases[] = {{33, 10, false, 155}, {33, 26, false, 0}, {33, 40, false, 0},
                        {35, 10, true, 100}, {35, 26, true, 255}, {35, 30, true, 255}};
  for (const Case& c : cases) {
    FighterRecord& f = QuietPellow();
    // With a white picture, the red channel read back equals the alpha the fade used.
    fighterSprites[0][9] = Solid(4, 4, 0xFFFFFF);
    SetCell(PellowMoveRow(c.move), c.frame, 9);
    f.moveNumber = c.move;
    f.moveFrame = c.frame;
    (c.fadeIn ? fadeInFighter : fadeOutFighter) = 1;
    PellowDraw(0);
    EXPECT_NEAR(Red(ScreenPixel(340, Sy(906))), c.alpha, 1) << "move " << c.move << " frame " << c.frame;
    // Both fade flags are cleared so the next case starts without a fade.
    fadeInFighter = fadeOutFighter = 0;
  }
}

TEST(PellowDraw, BasicPosesAndTheClocksTheyCorrect) {
  // AnyClocks puts no condition on the record's clocks after the draw.
  auto any = AnyClocks;
  const BasicStateCase cases[] = {
      {"standing hit, reaction 30", [](FighterRecord& f) { f.hitStun = 14; f.hitReaction = 30; }, 50, any},
      {"crouching hit, reaction 1",
       [](FighterRecord& f) { f.hitStun = 14; f.hitReaction = 1; f.crouching = 1; }, 31, any},
      {"held on the ground", [](FighterRecord& f) { f.hitStun = 12; f.hitReaction = 3; }, 35, any},
      {"thrown", [](FighterRecord& f) { f.hitStun = 14; f.hitReaction = 100; }, -1, any},
      {"tumble at 3.5", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = 3.5f; }, 90, any},
      {"tumble at -3.0", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = -3.0f; }, 93, any},
      {"hit in the air", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.airHitTimer = 3; }, 42, any},
      {"knock-down within its row", [](FighterRecord& f) { f.knockdownTimer = 3; }, 7, any},
      {"knock-down past a short row: its last sprite, the timer left alone",
       [](FighterRecord& f) { f.knockdownTimer = 40; }, 8,
       [](const FighterRecord& f) { return f.knockdownTimer == 40; }},
      {"parry over a guard, at the clock",
       [](FighterRecord& f) { f.parryHoldTimer = 3; f.guardState = 1; f.animClock = 2; }, 17, any},
      {"parry row runs out", [](FighterRecord& f) { f.parryHoldTimer = 3; f.animClock = 5; }, 16,
       [](const FighterRecord& f) { return f.animClock == 0; }},
      {"crouch holds its last frame", [](FighterRecord& f) { f.crouchFrame = 5; }, 4,
       [](const FighterRecord& f) { return f.crouchFrame == 4; }},
      {"standing row wraps", [](FighterRecord& f) { f.animClock = 37; }, 1,
       [](const FighterRecord& f) { return f.animClock == 0; }},
      {"win pose holds its last frame", [](FighterRecord& f) { f.animClock = 21; koTimer = 201; }, 23,
       [](const FighterRecord& f) { return f.animClock == 20; }},
      {"intro runs out", [](FighterRecord& f) { f.introFrame = 9; }, 21,
       [](const FighterRecord& f) { return f.introFrame == 0; }},
      {"take-off row ends: nothing this frame, the loop from the next",
       [](FighterRecord& f) { f.airborne = 1; f.walkDirection = 1; f.animClock = 3; }, -1,
       [](const FighterRecord& f) { return f.landingDone == 1; }},
  };
  ExpectBasicStates(PellowDraw, QuietPellow, 340, [] {
    // Each sprite number a case expects gets a picture. A case drawing nothing expects -1.
    GiveSpritePictures({1, 4, 7, 8, 16, 17, 21, 23, 31, 35, 42, 50, 90, 93});
    // The hit poses read the column named by hitStun: 14 for rows 50 and 31, and 12 for row 35.
    SetCell(50, 14, 50);
    SetCell(31, 14, 31);
    SetCell(35, 12, 35);
    // Row 9 is the tumble: speedY 3.5 reads column 0 and speedY −3.0 reads column 3.
    SetCell(9, 0, 90);
    SetCell(9, 3, 93);
    SetCell(42, 2, 42);
    // Knock-down timer 3 reads column 3. Timer 40 runs past the row's end at 5, so column 4's
    // sprite 8 shows and the timer is kept.
    SetCell(7, 3, 7);
    SetCell(7, 4, 8);  // row 7 ends at 5
    // With the guard up, animClock 2 shows column 2. Without it, clock 5 is past the row's end at
    // 3, so column 0's sprite 16 shows and the clock returns to 0.
    SetCell(17, 0, 16);
    SetCell(17, 2, 17);  // row 17 ends at 3
    SetCell(4, 4, 4);    // row 4 ends at 5
    // Clock 37 is the standing row's end, so the clock wraps to 0 and column 0's sprite 1 shows.
    SetCell(0, 0, 1);    // row 0 ends at 37
    // A win-pose clock of 21 is past column 20, so it is held at 20 and sprite 23 shows.
    SetCell(23, 20, 23);
    SetCell(20, 0, 21);  // row 20 ends at 9
    // The take-off case sets clock 3 on row 12, which ends at 3. Nothing is drawn and landingDone
    // is set.
    SetCell(12, 2, 12);  // row 12 ends at 3
  }, cases);
}
