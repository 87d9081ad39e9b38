// The set-up of a fight run against the placeholder asset tree: every file it opens must be there, except
// the effect pictures, of which most numbers have none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/loading.h"
#include "battle/match_flow.h"
#include "battle/training.h"
#include "common/battle_images.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "tests/support/temp_dir.h"

namespace {

// awp/<folder>/efe/<n>.awp or its mask <n>_.awp.
bool IsEffectPicture(const std::string& path) {
  const size_t efe = path.find("/efe/");
  // The path must start with awp/, and the first slash after that prefix must be the one that
  // opens /efe/, so exactly one folder name lies between them. find('/', 4) starts its search just
  // past "awp/".
  if (path.rfind("awp/", 0) != 0 || efe == std::string::npos || path.find('/', 4) != efe) return false;
  const std::string name = path.substr(efe + 5);
  size_t digits = 0;
  while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') digits++;
  // At least one digit, then exactly .awp or _.awp: awp/x/efe/12_.awp matches, while
  // awp/x/efe/a12.awp and awp/x/efe/12 do not.
  return digits > 0 && (name.substr(digits) == ".awp" || name.substr(digits) == "_.awp");
}

struct Fight {
  // detail, training, story and arcade are copied into backgroundDetail, trainingMode, storyStage
  // and arcadeStage.
  int one, two, detail, training, story, arcade;
};

class BattleLoadingTree : public ::testing::Test {
 protected:
  // Relative paths the loader opens resolve against the placeholder asset tree in the build
  // directory.
  ScopedWorkingDir cwd{std::string(CORVANE_BINARY_DIR) + "/assets"};
  std::vector<std::string> log;

  void SetUp() override { KitInitHeadless(); }

  // Chooses the fight as the front end leaves it, the stage being player two's.
  void Choose(const Fight& f) {
    // Indexed by player two's character id, 0 to 7.
    static const int kStageOf[8] = {0, 5, 4, 2, 3, 8, 7, 6};
    fighters[0].characterId = f.one;
    fighters[1].characterId = f.two;
    fighters[1].cpuControlled = 1;
    backgroundDetail = f.detail;
    trainingMode = f.training;
    storyStage = f.story;
    arcadeStage = f.arcade;
    stageIndex = kStageOf[f.two];
    // The log is cleared and attached last, so only the loads that follow Choose are recorded.
    log.clear();
    KitSetFileLog(&log);
  }
  void ExpectNothingMissing() {
    // The log is detached before the checks, so nothing ResolveGamePath opens is appended to the
    // vector while the loop walks it.
    KitSetFileLog(nullptr);
    for (const std::string& path : log) {
      if (IsEffectPicture(path)) continue;
      // An empty string from ResolveGamePath marks a logged path with no file in the tree.
      EXPECT_NE(ResolveGamePath(path.c_str()), "") << path << " is missing";
    }
  }
};

TEST_F(BattleLoadingTree, SharedPicturesDataAndSoundsOfEveryCharacterExist) {
  const Fight fights[] = {
    {0, 1, 1, 0, 0, 0}, {1, 2, 1, 0, 1, 0}, {2, 3, 1, 0, 0, 1}, {3, 4, 1, 1, 0, 0}, {4, 6, 1, 0, 0, 0},
    {6, 7, 1, 0, 0, 0}, {7, 0, 0, 0, 0, 0}, {5, 5, 1, 0, 0, 0}, {3, 2, 0, 0, 0, 0}, {1, 4, 0, 1, 0, 0},
    {0, 6, 0, 0, 1, 0}, {2, 7, 0, 0, 0, 0}, {4, 5, 0, 0, 0, 0},
  };
  for (const Fight& f : fights) {
    SCOPED_TRACE(testing::Message() << f.one << " against " << f.two);
    Choose(f);
    // Images, data and sounds are loaded in this order, as the fight set-up does.
    LoadBattleImages();
    InitBattleData();
    LoadBattleSounds();
    ExpectNothingMissing();
    EXPECT_NE(sceneImages[0], -1) << "the stage background";
    // Frame 0 of row 20 is the intro row the comment names; kFrameEnd there would mean
    // InitBattleData left that row empty.
    EXPECT_NE(FighterFrame(1, 20, 0).sprite, kFrameEnd) << "player two's intro row";
  }
}

TEST_F(BattleLoadingTree, SpriteSheetsOfBothColoursExist) {
  const Fight fights[] = {{0, 0, 1, 0, 0, 0}, {3, 3, 1, 0, 0, 0}, {5, 5, 1, 0, 0, 0}};
  for (const Fight& f : fights) {
    SCOPED_TRACE(testing::Message() << f.one << " against " << f.two);
    Choose(f);
    InitBattleData();
    LoadPlayerOneAssets();
    LoadPlayerTwoAssets();
    ExpectNothingMissing();
    for (int p = 0; p < 2; p++) {
      // The intro frame's sprite number must map to a loaded sheet of that player, in either
      // colour.
      EXPECT_NE(FighterSpriteHandle(p, FighterFrame(p, 20, 0).sprite), -1) << "player " << p + 1 << "'s intro";
    }
  }
}

}  // namespace
