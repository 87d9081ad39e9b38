/*
 * Checks TolvarDraw by drawing once onto a cleared battle view and reading back screen pixels or a
 * count of lit pixels. QuietTolvar resets the view, the first frame table and the first
 * effect-layer table, and places fighter 0 so that its sprite centre lands on known screen
 * coordinates. Each test then fills sprite pictures, cells and layers through the draw fixture,
 * sets the move and frame, and draws. The tables, sprites and fighter records are globals, so
 * every case calls QuietTolvar again before setting up its own cells.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/data_tables.h"
#include "fighters/tolvar/tolvar.h"
#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

// These are 24-bit colours with no alpha, because ScreenPixel is compared against them; the
// pictures built from them OR in a full 0xFF000000 alpha.
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kGreen = 0x00FF00;
constexpr uint32_t kBlue = 0x0000FF;

// Tolvar on a black stage with the camera at the stage's corner (stage pixels are screen pixels), high
// enough that its shadow below the floor is out of the view; empty data tables.
FighterRecord& QuietTolvar() {
  // Puts the battle view back to a black stage before each drawing.
  ResetBattleView();
  // The tables are emptied so that only the cells a test sets can show anything.
  ClearFrameTable(&frameTables[0]);
  ClearEffectLayerTable(&effectLayerTables[0]);
  FighterRecord& f = fighters[0];
  f.characterId = kCharacterTolvar;
  f.spriteWidth = 288;
  f.spriteHeight = 320;
  // With the fraction dropped the sprite centre is 100 + 288 / 2 = 244, which is the x most checks
  // look at.
  f.posX = 100.7f;  // counts as 100
  // With the fraction dropped the sprite bottom is 0 + 320 = 320 before any cell offset.
  f.posY = 0.9f;    // counts as 0
  return f;
}

}  // namespace

TEST(TolvarDraw, MoveSpritePlacedWithUnmirroredOffsetInBothFacings) {
  for (int facing : {0, 1}) {
    FighterRecord& f = QuietTolvar();
    // Picture 5 is split into a red half and a green half. The bounds checked below show it drawn
    // 20 wide and 40 high.
    fighterSprites[0][5] = CreateTestImage(SplitPicture(10, 20, 0xFF000000u | kRed, 0xFF000000u | kGreen));
    // The cell gives sprite 5 with an offset of 10 in x and -6 in y. The test checks that this
    // offset is not mirrored when facing left.
    SetCell(100, 9, 5, 10, -6);  // move 0 shows row 100
    f.moveNumber = 0;
    f.moveFrame = 9;
    f.facing = facing;
    TolvarDraw(0);
    // cx = 100 + 144 + 10 in both facings, bottom = 0 + 320 - 6: x 244..264, y 274..314.
    const uint32_t left = facing == 0 ? kRed : kGreen, right = facing == 0 ? kGreen : kRed;
    EXPECT_EQ(ScreenPixel(245, 300), left) << "facing " << facing;
    EXPECT_EQ(ScreenPixel(262, 300), right) << "facing " << facing;
    EXPECT_EQ(ScreenPixel(245, 275), left) << "top edge, facing " << facing;
    // Columns 242 and 266 lie just outside the 244 to 264 span, and row 316 lies below the 314
    // bottom, so all three must stay black.
    EXPECT_EQ(ScreenPixel(242, 300), 0u) << "facing " << facing;
    EXPECT_EQ(ScreenPixel(266, 300), 0u) << "facing " << facing;
    EXPECT_EQ(ScreenPixel(250, 316), 0u) << "facing " << facing;
  }
}

TEST(TolvarDraw, SequencesAndLongRows) {
  struct Case {
    int move, frame;
    int sprite;  // expected sprite, drawn without offsets
  };
  // Each case names the move and frame and the sprite that must appear. Cells carry no offsets, so
  // the sprite's colour shows at 244, 316 whichever route through sequences or long rows picks it.
  const Case cases[] = {{1, 9, 51}, {1, 1, 49}, {31, 11, 205}, {32, 40 - 1, 209}, {50, 13, 239}, {15, 10, 210}};
  for (const Case& c : cases) {
    FighterRecord& f = QuietTolvar();
    GiveSpritePictures({c.sprite});
    f.moveNumber = c.move;
    f.moveFrame = c.frame;
    TolvarDraw(0);
    EXPECT_EQ(ScreenPixel(244, 316), SpriteColour(c.sprite)) << "move " << c.move << " frame " << c.frame;
  }
  // Move 36 at frame 120 reads row 168, column 20.
  FighterRecord& f = QuietTolvar();
  // Only sprite 7 has a picture and only that one cell names it, so its colour on screen proves
  // the row and column were read.
  GiveSpritePictures({7});
  SetCell(168, 20, 7);
  f.moveNumber = 36;
  f.moveFrame = 120;
  TolvarDraw(0);
  EXPECT_EQ(ScreenPixel(244, 316), SpriteColour(7));
}

TEST(TolvarDraw, EffectLayersMirrorTheirOffsetAndSkipEmptyCells) {
  for (int facing : {0, 1}) {
    FighterRecord& f = QuietTolvar();
    GiveSpritePictures({5});
    // The sprite cell's offset of 20 lands its centre column at 264.
    SetCell(169, 3, 5, 20, 0);  // move 37 shows row 169 and its layers
    fighterEffectSprites[0][0] = Solid(2, 2, kBlue);
    fighterEffectSprites[0][1] = Solid(2, 2, 0x000040);
    // Each layer entry gives the effect picture, then the x and y offsets. Picture -1 means the
    // layer is empty and is skipped.
    SetLayer(0, 169, 3, 0, 40, 0);     // effect picture 0 is a real picture
    SetLayer(1, 169, 3, -1, 0, 0);     // nothing on layer 1
    // An offset of -10 in y lifts layer 2 to row 308, apart from layer 0 at 318.
    SetLayer(2, 169, 3, 1, 40, -10);
    f.moveNumber = 37;
    f.moveFrame = 3;
    f.facing = facing;
    TolvarDraw(0);
    const int spriteX = 100 + 144 + 20;                        // sprite offset kept in both facings
    const int layerX = 100 + 144 + (facing == 0 ? 40 : -40);   // layer offset mirrored
    EXPECT_EQ(ScreenPixel(spriteX, 318), SpriteColour(5)) << "facing " << facing;
    EXPECT_EQ(ScreenPixel(layerX, 318), kBlue) << "layer 0, facing " << facing;
    EXPECT_EQ(ScreenPixel(layerX, 308), 0x000040u) << "layer 2, facing " << facing;
    // The position the layer offset would have without mirroring must stay black.
    EXPECT_EQ(ScreenPixel(100 + 144 + (facing == 0 ? -40 : 40), 318), 0u) << "facing " << facing;
    // Layer drawing changes the blend mode, so this confirms it was restored after the layers.
    EXPECT_TRUE(DrawingStateAtRest()) << "the blend mode is back to none";
  }
  // The after-image ghosts show the sprite without layers.
  FighterRecord& f = QuietTolvar();
  GiveSpritePictures({5});
  SetCell(169, 3, 5, 20, 0);
  fighterEffectSprites[0][0] = Solid(2, 2, kBlue);
  SetLayer(0, 169, 3, 0, 40, 0);
  f.moveNumber = 37;
  f.moveFrame = 3;
  // In the after-image pass, 264 (the sprite with its offset of 20) is lit, but 284 (where layer 0
  // would land at offset 40) is not.
  afterImagePass = 1;
  TolvarDraw(0);
  EXPECT_EQ(ScreenPixel(264, 318), SpriteColour(5));
  EXPECT_EQ(ScreenPixel(284, 318), 0u);
}

TEST(TolvarDraw, NothingForMovesWithoutAnimationOrCellsOutOfRange) {
  struct Case {
    const char* what;
    int move, frame, cellSprite;  // cellSprite written into row 100 (move 0) at the frame
  };
  // Moves 33, 48 and 60 have no animation. -1 is the end mark. Sprites 500 and -7 fall outside the
  // picture range. Move 2 at frame 12 runs past the end of its sequence.
  const Case cases[] = {{"move 33", 33, 3, 0}, {"move 48", 48, 3, 0}, {"move 60", 60, 3, 0},
                        {"end mark", 0, 3, -1}, {"sprite 500", 0, 3, 500}, {"sprite -7", 0, 3, -7},
                        {"sequence past its end", 2, 12, 0}};
  for (const Case& c : cases) {
    FighterRecord& f = QuietTolvar();
    // Sprite 0 has a picture, so any draw that wrongly falls back to it would light pixels.
    GiveSpritePictures({0});
    SetCell(100, c.frame, c.cellSprite);
    f.moveNumber = c.move;
    f.moveFrame = c.frame;
    TolvarDraw(0);
    EXPECT_EQ(CountLitPixels(), 0) << c.what;
  }
  // Another character's record is not tolvar's to draw.
  FighterRecord& f = QuietTolvar();
  GiveSpritePictures({0});
  SetCell(0, 0, 0);
  // The same cell that would show sprite 0 for tolvar must draw nothing under another character
  // id.
  f.characterId = 1;
  TolvarDraw(0);
  EXPECT_EQ(CountLitPixels(), 0);
}

TEST(TolvarDraw, BasicPoses) {
  struct Case {
    const char* what;
    std::function<void(FighterRecord&)> set;
    int sprite;             // expected sprite, -1 nothing
    int animClockAfter;     // -1: not checked
  };
  // Each case sets the state fields that choose a pose, then gives the sprite expected at 244, 318
  // and, where it is checked, the animation clock left after the draw.
  const Case cases[] = {
      {"standing hit, reaction 2", [](FighterRecord& f) { f.hitStun = 14; f.hitReaction = 2; }, 33, -1},
      {"crouching hit, reaction 3",
       [](FighterRecord& f) { f.hitStun = 14; f.hitReaction = 3; f.crouching = 1; }, 34, -1},
      {"held on the ground", [](FighterRecord& f) { f.hitStun = 12; f.hitReaction = 3; }, 35, -1},
      {"throw reaction", [](FighterRecord& f) { f.hitStun = 14; f.hitReaction = 50; }, -1, -1},
      {"tumble at 3.0",
       [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = 3.0f; }, 158, -1},
      {"tumble fast down, odd clock",
       [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = -6.0f; f.animClock = 5; }, 211, -1},
      {"tumble fast up, even clock",
       [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.speedY = 4.0f; f.animClock = 8; }, 156, -1},
      {"hit in the air", [](FighterRecord& f) { f.hitStun = 5; f.airborne = 1; f.airHitTimer = 3; }, 42, -1},
      {"knocked out on the floor", [](FighterRecord& f) { f.knockdownTimer = 27; }, 7, -1},
      {"parry in the air over guard",
       [](FighterRecord& f) { f.parryHoldTimer = 3; f.airborne = 1; f.guardState = 1; }, 62, -1},
      {"standing guard", [](FighterRecord& f) { f.guardState = 1; f.animClock = 2; }, 5, -1},
      {"crouch going down", [](FighterRecord& f) { f.crouchFrame = 2; f.animClock = 2; }, 4, -1},
      {"crouch held", [](FighterRecord& f) { f.crouchFrame = 4; f.animClock = 2; }, 3, -1},
      {"standing row wraps", [](FighterRecord& f) { f.animClock = 37; }, 1, 0},
      {"win pose repeats its end", [](FighterRecord& f) { f.animClock = 20; }, 23, 17},
      {"intro runs out", [](FighterRecord& f) { f.introFrame = 9; }, 21, -1},
      {"landing recovery", [](FighterRecord& f) { f.landingTimer = 5; }, 24, -1},
  };
  for (const Case& c : cases) {
    FighterRecord& f = QuietTolvar();
    // Every picture and cell the cases need is set up for each case; the state each case sets
    // decides which one is read.
    GiveSpritePictures({1, 3, 4, 5, 7, 21, 23, 24, 33, 34, 35, 42, 62, 156, 158, 211});
    SetCell(33, 14, 33);
    SetCell(34, 14, 34);
    SetCell(35, 12, 35);
    SetCell(42, 2, 42);
    SetCell(7, 27, 7);
    SetCell(5, 2, 5);
    SetCell(4, 2, 4);
    SetCell(3, 2, 3);
    // Row 0 ends at 37, so a clock of 37 wraps to 0 and shows frame 0's sprite 1.
    SetCell(0, 0, 1);  // row 0 ends at 37
    SetCell(23, 17, 23);
    // Row 20 runs out after frame 9, which both the "intro runs out" case and the check after the
    // loop rely on.
    SetCell(20, 0, 21);  // row 20 ends at 9
    SetCell(24, 5, 24);
    // The win pose is shown only with koTimer at 201. It is set for that case alone and put back
    // to 0 after each case.
    koTimer = std::string(c.what) == "win pose repeats its end" ? 201 : 0;
    c.set(f);
    TolvarDraw(0);
    // A sprite of -1 means the pose draws nothing, as for the throw reaction.
    if (c.sprite < 0) {
      EXPECT_EQ(CountLitPixels(), 0) << c.what;
    } else {
      EXPECT_EQ(ScreenPixel(244, 318), SpriteColour(c.sprite)) << c.what;
    }
    if (c.animClockAfter >= 0) {
      EXPECT_EQ(f.animClock, c.animClockAfter) << c.what;
    }
    koTimer = 0;
  }
  FighterRecord& f = QuietTolvar();
  SetCell(20, 0, 21);
  f.introFrame = 9;
  TolvarDraw(0);
  // The draw itself writes introFrame back to 0 once row 20 has no frame 9.
  EXPECT_EQ(f.introFrame, 0) << "the intro ends when its row runs out";
}
