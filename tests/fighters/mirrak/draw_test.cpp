/*
 * These tests cover how MirrakDraw places and picks its pictures. They check the x offset that
 * each move either uses as stored or mirrors, the sprite each basic state draws and the state
 * clocks it pulls back when a row runs short, and the blended effect layers of moves. Each check
 * builds its cells and pictures through the drawtest fixture on a quiet Mirrak. Where the picture
 * lands, or the red channel of a white layer, shows what was drawn and how strongly.
 */
#include <gtest/gtest.h>

#include "common/data_tables.h"
#include "fighters/mirrak/mirrak.h"
#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

FighterRecord& QuietMirrak() { return QuietFighter(kCharacterMirrak); }  // its body centre at x 340

int Sy(int stageY) { return ScreenY(stageY); }
int Red(uint32_t pixel) { return RedChannel(pixel); }


}  // namespace

TEST(MirrakDraw, TheXOffsetByTheMovesRuleAndKeptInTheBasicStates) {
  // Each case gives a move (−1 for none), its row and the x it expects from a cell offset of 12:
  // 12 where the offset is used as stored and −12 where it is mirrored.
  const OffsetCase cases[] = {{"fixed move 4", 4, 105, 12},   {"mirrored move 8", 8, 112, -12},
                              {"standing", -1, 0, 12},        {"the air dash from row 122", 22, 122, -12},
                              {"fixed move 23", 23, 123, 12}, {"mirrored move 41", 41, 164, -12}};
  ExpectOffsetRules(MirrakDraw, kCharacterMirrak, 12, cases);
  // posX -10.7 is -10, not -11; a move without a row draws nothing, nor another character's record.
  FighterRecord& f = QuietMirrak();
  GiveSpritePictures({9});
  SetCell(0, 0, 9);
  // posX is truncated toward zero, so −10.7 draws at −10 + 240.
  f.posX = -10.7f;
  MirrakDraw(0);
  EXPECT_EQ(DrawnAtFloor(), -10 + 240);
  // Moves 27, 43 and 15 have no row to draw from, and a Pellow record is passed over.
  ExpectNothingDrawnFor(MirrakDraw, kCharacterMirrak, {27, 43, 15}, kCharacterPellow);
}

TEST(MirrakDraw, BasicStatesAndTheClocksTheyCorrect) {
  auto any = AnyClocks;
  const BasicStateCase cases[] = {
      {"tumble above 3", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = 3.5f; }, 83, any},
      {"tumble at 3", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = 3.0f; }, 84, any},
      {"tumble at 0", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = 0.0f; }, 85, any},
      {"tumble at -3", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = -3.0f; }, 86, any},
      {"hit in the air: row 42's frame-2 picture",
       [](FighterRecord& f) { f.hitStun = 9; f.airborne = 1; f.airHitTimer = 3; }, 42, any},
      {"crouching hit, reaction 5", [](FighterRecord& f) { f.hitStun = 14; f.hitReaction = 5; f.crouching = 1; },
       37, any},
      {"thrown: nothing", [](FighterRecord& f) { f.hitStun = 14; f.hitReaction = 100; }, -1, any},
      {"hit-stun past 99: nothing", [](FighterRecord& f) { f.hitStun = 114; f.hitReaction = 5; f.crouching = 1; },
       -1, any},
      {"knock-down past a short row: its last sprite, the timer left alone",
       [](FighterRecord& f) { f.knockdownTimer = 40; }, 8, [](const FighterRecord& f) { return f.knockdownTimer == 40; }},
      {"parry over a guard", [](FighterRecord& f) { f.parryHoldTimer = 3; f.guardState = 1; f.animClock = 2; }, 17,
       any},
      {"crouch holds its last frame", [](FighterRecord& f) { f.crouchFrame = 5; }, 4,
       [](const FighterRecord& f) { return f.crouchFrame == 4; }},
      {"win pose holds its last frame", [](FighterRecord& f) { f.animClock = 21; koTimer = 201; }, 23,
       [](const FighterRecord& f) { return f.animClock == 20; }},
      {"intro runs out", [](FighterRecord& f) { f.introFrame = 9; }, 21,
       [](const FighterRecord& f) { return f.introFrame == 0; }},
      {"take-off row ends: nothing this frame", [](FighterRecord& f) { f.airborne = 1; f.walkDirection = 1; f.animClock = 3; },
       -1, [](const FighterRecord& f) { return f.landingDone == 1; }},
  };
  ExpectBasicStates(MirrakDraw, QuietMirrak, 340, [] {
    GiveSpritePictures({4, 7, 8, 17, 21, 23, 37, 42, 83, 84, 85, 86});
    SetCell(42, 2, 42);
    // Sprite 50 is given no picture, so only the offsets of this cell can show up in the drawing.
    SetCell(42, 9, 50);  // the offsets' cell, another picture
    SetCell(37, 14, 37);
    SetCell(7, 3, 7);
    SetCell(7, 4, 8);  // row 7 ends at 5
    SetCell(17, 2, 17);
    SetCell(4, 4, 4);  // row 4 ends at 5
    SetCell(23, 20, 23);
    SetCell(20, 0, 21);  // row 20 ends at 9
    SetCell(12, 2, 12);  // row 12 ends at 3
  }, cases);
  // Held in the air: row 42's frame-2 picture at the offsets of the frame the hit-stun has reached.
  EXPECT_EQ(HeldAirHitDrawnAt(MirrakDraw, kCharacterMirrak, 0), 346);
}

TEST(MirrakDraw, EffectLayersByMoveMirroredAndNeverOnGhosts) {
  // One white 2 x 2 layer picture; the red channel tells the strength it was added at.
  auto layerRed = [](int move, int frame, int stored, int ghost) {
    FighterRecord& f = QuietMirrak();
    // Move 40 reads row 163, move 15 reads row 151, and move 7 reads row 110.
    const int row = move == 40 ? 163 : move == 15 ? 151 : 110;
    fighterEffectSprites[0][3] = Solid(2, 2, 0xFFFFFF);
    SetLayer(0, row, frame, 3, 0, 0, stored);
    f.moveNumber = move;
    f.moveFrame = frame;
    afterImagePass = ghost;
    MirrakDraw(0);
    afterImagePass = 0;
    // A white layer added at strength s leaves red ≈ s on the black screen.
    return Red(ScreenPixel(340, Sy(908)));
  };
  // Move 40 ignores the stored strength and uses 3 × frame: frame 50 gives 150, and frame 90 would
  // give 270, which is held at 255.
  EXPECT_NEAR(layerRed(40, 1, 0, 0), 3, 1) << "move 40 at 3 x its frame";
  EXPECT_NEAR(layerRed(40, 50, 0, 0), 150, 1);
  EXPECT_EQ(layerRed(40, 90, 0, 0), 255) << "held at the blend's limit";
  EXPECT_NEAR(layerRed(7, 5, 40, 0), 40, 1) << "the stored strength";
  EXPECT_EQ(layerRed(7, 5, 300, 0), 255) << "a stored 300 as 255";
  EXPECT_EQ(layerRed(40, 50, 0, 1), 0) << "no layer on an after-image ghost";
  EXPECT_EQ(layerRed(15, 5, 255, 0), 0) << "move 15 lays none, whatever its row holds";
  // Drawing leaves no blend state behind after these layers.
  EXPECT_TRUE(DrawingStateAtRest());
  // The anchor 30 forward, the same y in both facings.
  for (int facing : {0, 1}) {
    FighterRecord& f = QuietMirrak();
    fighterEffectSprites[0][0] = Solid(2, 2, 0x0000FF);
    // Anchor (30, −10): the pixel is read at stage y 908−10=898 and 30 forward of the body centre
    // at 340.
    SetLayer(2, 110, 4, 0, 30, -10, 255);
    f.moveNumber = 7;
    f.moveFrame = 4;
    f.facing = facing;
    MirrakDraw(0);
    EXPECT_EQ(ScreenPixel(340 + (facing == 0 ? 30 : -30), Sy(898)), 0x0000FFu) << "facing " << facing;
    // The mirrored spot stays empty, so the anchor x flips with the facing while y does not.
    EXPECT_EQ(ScreenPixel(340 - (facing == 0 ? 30 : -30), Sy(898)), 0u) << "facing " << facing;
  }
}
