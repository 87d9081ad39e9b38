// The title menu and its options panel, driven through the real frame loop on the synthetic picture set.
#include <gtest/gtest.h>

#include "battle/match_flow.h"
#include "battle/training.h"
#include "common/fighter_record.h"
#include "common/input.h"
#include "frontend/frontend.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "tests/support/frontend_assets.h"

namespace {

// The first pad button serves as confirm in every test here.
constexpr int kConfirm = kPadButton1;

// Traces the fade: the confirm frame takes it from 5 to 15, and the next 24 frames add 10 each to
// reach exactly 255 (15 + 240). Only the 26th frame, which would pass 255, changes the scene and
// resets the counter to 0.
TEST(TitleMenu, ConfirmChangesSceneInItsTwentySixthFrame) {
  GameHarness game;
  StartAtTitle(game);
  ASSERT_EQ(sceneIndex, kSceneTitle);
  // Only the low 24 bits of the title colour are compared; its top byte is dropped.
  EXPECT_EQ(game.Pixel(5, 5), kTitleColour & 0xFFFFFF) << "the title draws its background";
  game.Frame(kConfirm);
  EXPECT_EQ(fadeCounter, 15) << "the fade starts at 5 and rises by 10 in the confirm's own frame";
  game.Frames(24);
  EXPECT_EQ(sceneIndex, kSceneTitle);
  EXPECT_EQ(fadeCounter, 255);
  game.Frame();
  EXPECT_EQ(sceneIndex, kSceneSelect) << "the level passes 255 in the 26th frame";
  EXPECT_EQ(fadeCounter, 0);
}

TEST(TitleMenu, EachPlayItemSetsItsModeWhateverTheLastRunLeft) {
  struct Case {
    int item;
    int cpuTwo, story, arcade, training;
  };
  const Case cases[] = {
      {kTitleStory, 1, 1, 0, 0},         {kTitleArcade, 1, 0, 1, 0}, {kTitleVersusComputer, 1, 0, 0, 0},
      {kTitleVersusPlayer, 0, 0, 0, 0},  {kTitleTraining, 1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    GameHarness game;
    StartAtTitle(game);
    // These are stale values of the kind a previous run might leave, so each item passes only if
    // its confirm writes every mode field itself. Player two's flag starts opposite to its
    // expected value, e.g. 1 for the versus-player item that expects 0.
    storyStage = 4;
    arcadeStage = 3;
    trainingMode = 1;
    fighters[0].cpuControlled = 1;
    fighters[1].cpuControlled = 1 - c.cpuTwo;
    MoveTitleCursorTo(game, c.item);
    game.Frame(kConfirm);
    // The confirm frame plus 25 more is the 26-frame fade timed in the first test.
    game.Frames(25);
    ASSERT_EQ(sceneIndex, kSceneSelect) << "item " << c.item;
    EXPECT_EQ(fighters[0].cpuControlled, 0) << "player one is never the computer, item " << c.item;
    EXPECT_EQ(fighters[1].cpuControlled, c.cpuTwo) << "item " << c.item;
    EXPECT_EQ(storyStage, c.story) << "item " << c.item;
    EXPECT_EQ(arcadeStage, c.arcade) << "item " << c.item;
    EXPECT_EQ(trainingMode, c.training) << "item " << c.item;
  }
}

TEST(TitleMenu, HeldStickMovesTheCursorOnceAndStopsAtTheEnds) {
  GameHarness game;
  StartAtTitle(game);
  titleCursor = 0;
  // Ten frames of one held direction count as a single press; the empty frame after them is the
  // release that lets the next press move again.
  game.Frames(10, kPadDown);
  EXPECT_EQ(titleCursor, 1) << "a held stick moves once";
  game.Frame();
  game.Frames(3, kPadDown);
  EXPECT_EQ(titleCursor, 2) << "it moves again after a release";
  game.Frame(kPadUp);
  EXPECT_EQ(titleCursor, 1) << "changing straight from down to up is a new press";

  struct Case {
    int from, pad, expected;
  };
  // Item 6 is the last row and 0 the first; a tap past either end leaves the cursor where it was.
  for (const Case& c : {Case{6, kPadDown, 6}, Case{0, kPadUp, 0}}) {
    titleCursor = c.from;
    Tap(game, c.pad);
    EXPECT_EQ(titleCursor, c.expected) << "no wrap from " << c.from;
  }
}

TEST(TitleMenu, ConfirmOnOptionsOpensThePanelWithoutAFade) {
  GameHarness game;
  StartAtTitle(game);
  MoveTitleCursorTo(game, kTitleOptions);
  // Confirm is held for five frames: the first opens the panel, and the later ones are not new
  // presses, so the panel stays open.
  game.Frames(5, kConfirm);
  EXPECT_EQ(optionsOpen, 1) << "the opening press does not close the panel again";
  EXPECT_EQ(fadeCounter, 0);
  Tap(game, kPadDown);
  EXPECT_EQ(titleCursor, kTitleOptions) << "the menu cursor stays while the panel is open";
  EXPECT_EQ(optionsRow, 1);
  Tap(game, kConfirm);
  EXPECT_EQ(optionsOpen, 0);
  EXPECT_EQ(sceneIndex, kSceneTitle);
}

TEST(TitleOptions, ValuesMoveOneStepAndClampToTheirRanges) {
  struct Case {
    int row;
    int32_t* option;
    int start, pad, expected;
  };
  // Ranges are cpuLevel 0..3, lifeSetting 0..2 and backgroundDetail 0..1. Four held frames move
  // one step only, so cpuLevel goes from 1 to 2. The last two cases press nothing, so an
  // out-of-range value is clamped just by its row being selected.
  const Case cases[] = {
      {0, &cpuLevel, 3, kPadRight, 3},        {0, &cpuLevel, 0, kPadLeft, 0},
      {0, &cpuLevel, 1, kPadRight, 2},        {1, &lifeSetting, 2, kPadRight, 2},
      {1, &lifeSetting, 1, kPadLeft, 0},      {2, &backgroundDetail, 1, kPadRight, 1},
      {2, &backgroundDetail, 1, kPadLeft, 0}, {0, &cpuLevel, 7, 0, 3},  // out of range: clamped once selected
      {1, &lifeSetting, -4, 0, 0},
  };
  for (const Case& c : cases) {
    GameHarness game;
    StartAtTitle(game);
    MoveTitleCursorTo(game, kTitleOptions);
    Tap(game, kConfirm);
    while (optionsRow < c.row) Tap(game, kPadDown);
    *c.option = c.start;
    game.Frames(4, c.pad);
    EXPECT_EQ(*c.option, c.expected) << "row " << c.row << " from " << c.start;
  }
}

TEST(TitleOptions, OnlyTheSelectedRowChanges) {
  GameHarness game;
  StartAtTitle(game);
  MoveTitleCursorTo(game, kTitleOptions);
  Tap(game, kConfirm);
  cpuLevel = 9;  // not clamped while its row is not selected
  Tap(game, kPadDown);
  Tap(game, kPadLeft);
  // Only row 1 moved: life went from 1 to 0, while detail keeps its 1.
  EXPECT_EQ(lifeSetting, 0);
  EXPECT_EQ(cpuLevel, 9);
  EXPECT_EQ(backgroundDetail, 1);
}

TEST(TitleMenu, ExitEndsTheProgramAfterItsFadeAndWritesTheOptions) {
  GameHarness game;
  StartAtTitle(game);
  MoveTitleCursorTo(game, kTitleOptions);
  Tap(game, kConfirm);
  Tap(game, kPadRight);  // difficulty 1 -> 2
  Tap(game, kPadDown);
  Tap(game, kPadDown);
  Tap(game, kPadLeft);  // detail 1 -> 0
  Tap(game, kConfirm);
  ASSERT_EQ(optionsOpen, 0);
  MoveTitleCursorTo(game, kTitleExit);
  game.Frame(kConfirm);
  game.Frames(24);
  EXPECT_EQ(quitRequested, 0);
  game.Frame();
  EXPECT_EQ(quitRequested, 1) << "the exit fade ends in its 26th frame";
  EXPECT_EQ(sceneIndex, kSceneTitle) << "exit changes no scene";
  game.ShutDown();
  // The saved file holds ten 32-bit values; the first three are difficulty, life and detail, here
  // 2, the untouched 1, and 0.
  const std::vector<int32_t> options = ReadInts(game.ReadFile("op.dat"));
  ASSERT_EQ(options.size(), 10u);
  EXPECT_EQ(options[0], 2);
  EXPECT_EQ(options[1], 1);
  EXPECT_EQ(options[2], 0);
}

}  // namespace
