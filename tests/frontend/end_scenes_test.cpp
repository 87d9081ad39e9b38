// Game over, the ending with its roll, and the two movies.
#include <gtest/gtest.h>

#include "common/fighter_record.h"
#include "common/input.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/frontend_assets.h"

namespace {

// Confirm is pad button 1 throughout these tests.
constexpr int kConfirm = kPadButton1;

// The screen centre starts at kGameOverColour, within 1 per channel, and fades to black by frame
// 254. The scene holds whatever is pressed, and frame 255 changes to the title.
TEST(GameOver, LastsTwoHundredFiftyFiveFramesWhateverIsPressed) {
  GameHarness game;
  StartAtTitle(game);
  ChangeScene(kSceneGameOver);
  game.Frame();
  const uint32_t first = game.Pixel(320, 240);
  EXPECT_GE(first >> 16 & 0xFF, (kGameOverColour >> 16 & 0xFF) - 1) << "fully visible at first";
  EXPECT_GE(first >> 8 & 0xFF, (kGameOverColour >> 8 & 0xFF) - 1) << "fully visible at first";
  // Alternates pressed and released frames, so both a held and a freshly pressed confirm are
  // tried.
  for (int n = 2; n <= 254; ++n) game.Frame(n % 2 == 0 ? kConfirm : 0);
  EXPECT_EQ(sceneIndex, kSceneGameOver);
  const uint32_t last = game.Pixel(320, 240);
  EXPECT_LE(last >> 16 & 0xFF, 1u) << "black by the end";
  EXPECT_LE(last >> 8 & 0xFF, 1u) << "black by the end";
  game.Frame();
  EXPECT_EQ(sceneIndex, kSceneTitle);
}

// Each case lists player two's computer flag, character and variant before and after game over; a
// player two that is not computer controlled keeps its variant.
TEST(GameOver, GivesTheComputerBackTheVariantOfItsFighter) {
  struct Case {
    int cpu, id, before, after;
  };
  const Case cases[] = {
      {1, kCharacterTolvar, 1, 0}, {1, kCharacterPellow, 0, 1}, {1, kCharacterDunmor, 0, 1},
      {1, kCharacterGarvin, 1, 1}, {1, kCharacterSennit, 0, 0}, {0, kCharacterPellow, 0, 0},
  };
  GameHarness game;
  StartAtTitle(game);
  for (const Case& c : cases) {
    fighters[1].cpuControlled = c.cpu;
    fighters[1].characterId = c.id;
    fighters[1].controlVariant = c.before;
    ChangeScene(kSceneGameOver);
    // 255 frames is the whole game over scene.
    game.Frames(255);
    ASSERT_EQ(sceneIndex, kSceneTitle);
    EXPECT_EQ(fighters[1].controlVariant, c.after) << "id " << c.id << " computer " << c.cpu;
  }
}

TEST(Ending, LastsThirteenHundredFiftyFiveFramesThenTheMovieLeadsToTheTitle) {
  GameHarness game;
  StartAtTitle(game);
  ChangeScene(kSceneEnding);
  // The ending keeps its colour up to fade level 1100, then counts on to 1354 before the movie.
  game.Frames(1100);
  EXPECT_EQ(game.Pixel(320, 240), kEndingColour & 0xFFFFFF) << "no darkening up to level 1100";
  game.Frames(254);
  EXPECT_EQ(sceneIndex, kSceneEnding);
  EXPECT_EQ(fadeCounter, 1354);
  // Cleared so the check after the next frame shows the movie set the latch.
  buttonHeld[0][0] = 0;
  game.Frame();
  EXPECT_EQ(sceneIndex, kSceneTitle) << "the ending movie runs in the same frame and leads to the title";
  EXPECT_EQ(buttonHeld[0][0], 1) << "the movie sets the confirm latch";
}

TEST(Ending, HeldConfirmSpeedsTheRollUpOnlyAfterARelease) {
  GameHarness game;
  StartAtTitle(game);
  // Set by hand to model a confirm still held when the ending starts.
  buttonHeld[0][0] = 1;  // held from the fight's last frame
  ChangeScene(kSceneEnding);
  game.Frames(20, kConfirm);
  EXPECT_EQ(fadeCounter, 20) << "a press carried over from the fight does nothing";
  game.Frame();
  EXPECT_EQ(fadeCounter, 21);
  game.Frames(10, kConfirm);
  // After the release the counter gains 11 per held frame: 21 + 10 × 11 = 131.
  EXPECT_EQ(fadeCounter, 131) << "11 per held frame after the release";
  game.Frame();
  EXPECT_EQ(fadeCounter, 132);
}

TEST(Movies, MissingOpeningMovieLeadsToTheTitleWithTheConfirmLatchSet) {
  GameHarness game;
  WriteFrontendAssets(game.Dir());
  // A movie length of 0 makes the opening movie end on its first frame.
  KitSetMovieLength(0);
  ASSERT_EQ(game.Start(), 0);
  ASSERT_EQ(sceneIndex, kSceneOpeningMovie);
  game.Frame(kConfirm);
  EXPECT_EQ(sceneIndex, kSceneTitle);
  EXPECT_EQ(buttonHeld[0][0], 1);
  game.Frames(5, kConfirm);
  // The latch keeps a held confirm from acting on the title until it is released.
  EXPECT_EQ(fadeCounter, 0) << "the key that ended the movie does not choose a title item";
  game.Frame();
  Tap(game, kConfirm);
  EXPECT_EQ(fadeCounter, 25) << "a new press after a release does";
}

}  // namespace
