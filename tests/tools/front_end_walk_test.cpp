// The game walked by its pads through the front end into a fight, in the placeholder tree: every file it
// opens on the way is in the tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

// Most effect-sprite numbers have no picture in any tree (the placeholder tree gives 0-59 one).
bool KnownAbsent(const std::string& path) {
  const size_t efe = path.find("/efe/");
  if (path.rfind("awp/", 0) != 0 || efe == std::string::npos || path.find('/', 4) != efe) return false;
  return std::atoi(path.c_str() + efe + 5) >= 60;
}

class FrontEndWalk : public ::testing::Test {
 protected:
  GameHarness game;
  std::vector<std::string> log;

  void SetUp() override {
    // The tree's folders and movies, linked into the game's fresh working folder.
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(CORVANE_BINARY_DIR) / "assets")) {
      fs::create_symlink(e.path(), fs::path(game.Dir().Path()) / e.path().filename());
    }
    KitSetFileLog(&log);
    // The start scene and the title's first item, as a fresh program has them, also after another walk.
    sceneIndex = kSceneOpeningMovie;
    titleCursor = 0;
  }
  void TearDown() override { KitSetFileLog(nullptr); }

  void Press(int pad) {
    game.Frame(pad);
    game.Frame(0);
  }
  // Runs frames until the scene is reached, at most limit of them.
  bool RunUntilScene(int scene, int limit) {
    for (int i = 0; i < limit && sceneIndex != scene; ++i) game.Frame(0);
    return sceneIndex == scene;
  }
  void ExpectEveryOpenedFilePresent() {
    // The walk went through the VS screen's loading into the fight.
    for (const char* file : {"awp/vs/moto.awp", "awp/haikei/dasuto.awp", "dat/se/nage.dat", "wave/se/hit.wav"}) {
      EXPECT_NE(std::find(log.begin(), log.end(), file), log.end()) << file << " is never opened";
    }
    for (const std::string& path : log) {
      if (KnownAbsent(path) || path == "op.dat" || path == "game.dat" || path == "config.dat" ||
          path == "dat/se/vek.dat") {
        continue;
      }
      EXPECT_FALSE(ResolveGamePath(path.c_str()).empty()) << "the game opens " << path;
    }
  }
};

TEST_F(FrontEndWalk, StoryModeFromTheTitleIntoTheFirstFight) {
  ASSERT_EQ(game.Start(), 0);
  ASSERT_TRUE(RunUntilScene(kSceneTitle, 10)) << "the title follows the opening movie";
  game.Frames(2);                         // the movie leaves the confirm latch set until a release
  Press(kPadButton1);                     // story
  ASSERT_TRUE(RunUntilScene(kSceneSelect, 60)) << "the select scene";
  game.Frames(2);                         // its first frame puts the fighter under the cursor
  Press(kPadButton1);                     // the fighter under the cursor
  Press(kPadButton1);                     // its control variant
  ASSERT_TRUE(RunUntilScene(kSceneStagePreview, 60)) << "the stage preview";
  ASSERT_TRUE(RunUntilScene(kSceneVs, 400)) << "the VS screen";
  ASSERT_TRUE(RunUntilScene(kSceneBattle, 400)) << "the fight";
  game.Frames(300);
  ExpectEveryOpenedFilePresent();
}

TEST_F(FrontEndWalk, VersusComputerWithTheOptionsChanged) {
  ASSERT_EQ(game.Start(), 0);
  ASSERT_TRUE(RunUntilScene(kSceneTitle, 10));
  for (int i = 0; i < 5; ++i) Press(kPadDown);  // to the options item
  Press(kPadButton1);
  Press(kPadDown);
  Press(kPadDown);
  Press(kPadLeft);                              // background detail 0: the plain stage pictures
  Press(kPadButton1);
  for (int i = 0; i < 3; ++i) Press(kPadUp);    // versus computer
  Press(kPadButton1);
  ASSERT_TRUE(RunUntilScene(kSceneSelect, 60));
  Press(kPadDown);                              // another fighter for player one
  Press(kPadButton1);
  Press(kPadButton1);
  Press(kPadRight);                             // and one for the computer
  Press(kPadButton1);
  ASSERT_TRUE(RunUntilScene(kSceneVs, 60));
  ASSERT_TRUE(RunUntilScene(kSceneBattle, 400));
  game.Frames(300);
  ExpectEveryOpenedFilePresent();
}

}  // namespace
