// Mallek's move script: the swing at frame 2 without a voice, the chain's steps on their pictures, the
// leap, the calls of the second figure's moves and the dash tail.
#include <gtest/gtest.h>

#include "common/match_state.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"
#include "kit/kit.h"
#include "tests/fighters/mallek/mallek_fixture.h"

namespace {

using mallektest::Sound;

// Step sets fighter 0's move and frame and runs one call of MallekMoveScript for player 0.
void Step(FighterRecord& f, int move, int frame) {
  f.moveNumber = move;
  f.moveFrame = frame;
  MallekMoveScript(0);
}

// The swing sound plays only at frame 2 and only for the moves with a number. The random generator
// is seeded to 7 and its first draw taken, then reseeded. If the step drew a random number, the
// next draw would differ from expected.
TEST(MallekScript, TheSwingSoundsAtFrameTwoAndDrawsNoCoin) {
  struct Case {
    int move;
    int sound;  // 0: none
  };
  const Case cases[] = {{0, 9}, {3, 10}, {8, 12}, {12, 13}, {31, 35}, {34, 35}, {33, 0}, {20, 0}, {38, 0}};
  for (const Case& c : cases) {
    for (int frame : {1, 2, 3}) {
      FighterRecord& f = mallektest::SetUpPair();
      // The second figure is mid-move, so the called-move branch, which needs it at moveFrame 0,
      // stays out of the log.
      partnerFighters[0].moveFrame = 5;  // busy: no call
      SeedRandom(7);
      const int expected = Random();
      SeedRandom(7);
      Step(f, c.move, frame);
      const std::vector<std::string> log = testsupport::TakeSoundLog();
      if (frame == 2 && c.sound > 0) {
        EXPECT_EQ(log, std::vector<std::string>{Sound(c.sound)}) << "move " << c.move;
      } else {
        EXPECT_TRUE(log.empty()) << "move " << c.move << " frame " << frame;
      }
      EXPECT_EQ(Random(), expected) << "no voice, so no coin: move " << c.move;
    }
  }
}

// Frames 1 to 6 of the move's row show stepSprite + 1, except cells 4 and 5, which show the step
// picture. A 12-pixel step in the facing direction happens when the next frame's picture is the
// step. Frame 3 looks at cell 4 and steps once, frame 4 looks at cell 5 and steps again, and frame
// 5 looks at 6 and does not.
TEST(MallekScript, TheChainStepsOnEveryFrameWhoseNextPictureIsItsStep) {
  struct Case {
    int move, row, stepSprite, facing;
  };
  const Case cases[] = {{30, 150, 151, 0}, {31, 151, 157, 1}, {32, 152, 162, 0}};
  for (const Case& c : cases) {
    FighterRecord& f = mallektest::SetUpPair();
    f.facing = c.facing;
    mallektest::FillRow(c.row, 1, 6, c.stepSprite + 1);
    mallektest::SetCell(c.row, 4, c.stepSprite);
    mallektest::SetCell(c.row, 5, c.stepSprite);
    const float x = f.posX;
    const float forward = c.facing == 0 ? 12.0f : -12.0f;
    for (int frame = 1; frame <= 5; ++frame) {
      Step(f, c.move, frame);
      // Steps taken by the end of this frame: 0 before frame 3, 1 on frame 3, 2 from frame 4 on.
      const int steps = frame >= 3 ? (frame >= 4 ? 2 : 1) : 0;
      EXPECT_FLOAT_EQ(f.posX, x + forward * steps) << "move " << c.move << " frame " << frame;
    }
  }
}

// Frame 6 of move 36 sets airborne and speedY 13 without moving. Facing left, each of frames 7 to
// 20 moves 10 pixels left. The loop also runs frame 21, which adds nothing, so the total is 140.
TEST(MallekScript, TheLeapTakesOffAtSixAndFliesForwardToTwenty) {
  FighterRecord& f = mallektest::SetUpPair();
  f.facing = 1;
  const float x = f.posX;
  Step(f, 36, 5);
  EXPECT_EQ(f.airborne, 0);
  Step(f, 36, 6);
  EXPECT_EQ(f.airborne, 1);
  EXPECT_FLOAT_EQ(f.speedY, 13.0f);
  EXPECT_FLOAT_EQ(f.posX, x);
  for (int frame = 7; frame <= 21; ++frame) Step(f, 36, frame);
  EXPECT_FLOAT_EQ(f.posX, x - 140.0f) << "14 frames of 10 pixels toward the facing";
}

// At frame 2 each listed move starts its partner move at frame 1, but only when the second figure
// is at moveFrame 0. The figure turns to face 0 when the opponent's centre is right of its own
// 400, and 1 when it is left or equal.
TEST(MallekScript, CalledMovesStartOnAFreeSecondFigureTurnedTowardTheOpponent) {
  struct Case {
    int move, frame;
    int partnerFrame;      // the second figure's moveFrame before the call
    float opponentCentre;  // the second figure's centre is 400
    int partnerMove;       // -1: not called
    int facing;
  };
  // clang-format off
  const Case cases[] = {
    {10, 2, 0, 700,  3, 0},
    {11, 2, 0, 100,  4, 1},
    {12, 2, 0, 400,  5, 1},   // equal centres: left
    {33, 2, 0, 700,  7, 0},
    {34, 2, 0, 700,  9, 0},
    {35, 2, 0, 700, 10, 0},
    {10, 1, 0, 700, -1, 0},   // before its frame: nothing
    {10, 3, 0, 700, -1, 0},
    {10, 2, 6, 700, -1, 0},   // busy with an earlier call
    { 9, 2, 0, 700, -1, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    FighterRecord& f = mallektest::SetUpPair();
    FighterRecord& t = partnerFighters[0];
    // The second figure's centre sits 240 right of its posX, so 160 puts the centre at 400.
    t.posX = 400 - 240;
    // It starts facing the other way, so the expected facing shows the call turned it.
    t.facing = 1 - c.facing;
    t.moveNumber = 1;
    t.moveFrame = c.partnerFrame;
    // The opponent is placed by its centre, half its own spriteWidth right of posX.
    fighters[1].posX = c.opponentCentre - fighters[1].spriteWidth / 2;
    Step(f, c.move, c.frame);
    if (c.partnerMove < 0) {
      EXPECT_EQ(t.moveNumber, 1) << "move " << c.move << " frame " << c.frame;
      EXPECT_EQ(t.moveFrame, c.partnerFrame);
      continue;
    }
    EXPECT_EQ(t.moveNumber, c.partnerMove) << "move " << c.move;
    EXPECT_EQ(t.moveFrame, 1);
    EXPECT_EQ(t.facing, c.facing) << "move " << c.move;
    EXPECT_EQ(globalFreeze, 0);
  }
}

// Move 38 calls partner move 11 at frame 8 only while the figures are less than 180 apart on
// either side. 179.9 and -179 call, 180 does not. A call also sets globalFreeze to 4, unlike the
// frame-2 calls, which leave it at 0.
TEST(MallekScript, TheFarCallNeedsTheFiguresUnderOneEightyApartAtFrameEightAndFreezes) {
  struct Case {
    float apart;
    int frame;
    bool called;
  };
  const Case cases[] = {{179.9f, 8, true}, {180.0f, 8, false}, {-179.0f, 8, true}, {100.0f, 7, false}};
  for (const Case& c : cases) {
    FighterRecord& f = mallektest::SetUpPair();
    partnerFighters[0].posX = f.posX - c.apart;
    Step(f, 38, c.frame);
    EXPECT_EQ(partnerFighters[0].moveFrame, c.called ? 1 : 0) << c.apart;
    EXPECT_EQ(partnerFighters[0].moveNumber, c.called ? 11 : 0) << c.apart;
    EXPECT_EQ(globalFreeze, c.called ? 4 : 0) << c.apart;
  }
}

// With dashCounter 4 in move 20, one script call moves the figure 6 pixels forward and counts down
// to 3, at moveFrame 0 and 3 alike. A second call while airborne adds 5 more, 11 in all.
TEST(MallekScript, TheDashCarriesTheFigureAndPushesInAMoveOrNot) {
  for (int moveFrame : {0, 3}) {
    FighterRecord& f = mallektest::SetUpPair();
    f.dashCounter = 4;
    f.moveNumber = 20;
    f.moveFrame = moveFrame;
    const float x = f.posX;
    MallekMoveScript(0);
    EXPECT_EQ(f.dashCounter, 3);
    EXPECT_FLOAT_EQ(f.posX, x + 6.0f);
    f.airborne = 1;
    MallekMoveScript(0);
    EXPECT_FLOAT_EQ(f.posX, x + 11.0f);
  }
}

// With another characterId the script calls no partner move, keeps dashCounter and plays no sound.
TEST(MallekScript, OtherFightersAreLeftAlone) {
  FighterRecord& f = mallektest::SetUpPair();
  f.characterId = kCharacterTolvar;
  f.dashCounter = 4;
  Step(f, 10, 2);
  EXPECT_EQ(partnerFighters[0].moveFrame, 0);
  EXPECT_EQ(f.dashCounter, 4);
  EXPECT_TRUE(testsupport::TakeSoundLog().empty());
}

}  // namespace
