// Every file the battle's loading opens is in the placeholder tree, for every fighter on either side,
// mirror matches, both background details and the training, story and arcade extras.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/loading.h"
#include "battle/match_flow.h"
#include "battle/training.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/settings.h"
#include "tests/support/temp_dir.h"

namespace {

const std::string kTree = std::string(CORVANE_BINARY_DIR) + "/assets";

// Files the game asks for that no tree holds: most effect-sprite numbers have no picture (the tree gives
// 0-59 one), the pair has no voices of its own, and the pair's stage has no music.
bool KnownAbsent(const std::string& path) {
  const size_t efe = path.find("/efe/");
  if (efe != std::string::npos && path.rfind("awp/", 0) == 0 && path.find('/', 4) == efe) {
    const int n = std::atoi(path.c_str() + efe + 5);
    return n >= 60;
  }
  return path == "wave/.ogg" || path.empty();
}

class AssetCoverage : public ::testing::TestWithParam<int> {
 protected:
  ScopedWorkingDir cwd_{kTree};
  std::vector<std::string> log_;

  void SetUp() override {
    ASSERT_EQ(KitInitHeadless(), 0);
    KitSetFileLog(&log_);
  }
  void TearDown() override {
    KitSetFileLog(nullptr);
    EndLibrary();
  }

  void LoadBattle(int one, int two, int detail, int training, int story, int arcade) {
    static const int kStageOf[8] = {0, 5, 4, 2, 3, 8, 7, 6};
    for (FighterRecord& r : fighters) r = FighterRecord{};
    fighters[0].characterId = one;
    fighters[1].characterId = two;
    fighters[1].cpuControlled = 1;
    stageIndex = kStageOf[two];
    backgroundDetail = detail;
    trainingMode = training;
    storyStage = story;
    arcadeStage = arcade;
    InitBattleData();
    LoadBattleSounds();
    LoadBattleImages();
    LoadPlayerOneAssets();
    LoadPlayerTwoAssets();
    DeleteAllImages();
    DeleteAllSounds();
  }

  void ExpectAllOpenedFilesPresent(const std::string& battle) {
    for (const std::string& path : log_) {
      if (KnownAbsent(path)) continue;
      EXPECT_FALSE(ResolveGamePath(path.c_str()).empty()) << battle << ": the game opens " << path;
    }
    log_.clear();
  }
};

TEST_P(AssetCoverage, EveryFileABattleOpensIsInTheTree) {
  const int c = GetParam();
  LoadBattle(c, c, 1, 0, 1, 0);  // mirror match in story mode: second colours, both throw blocks
  ExpectAllOpenedFilesPresent("mirror " + std::to_string(c));
  // Plain stages, with the training and the continue pictures (the loaders test each flag on its own).
  const int other = (c + 3) % 8;
  LoadBattle(c, other, 0, 1, 0, 1);
  ExpectAllOpenedFilesPresent(std::to_string(c) + " against " + std::to_string(other));
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, AssetCoverage, ::testing::Range(0, 8));

}  // namespace
