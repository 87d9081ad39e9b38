/*
 * Checks which picture files the battle's image loaders open and which handle-table entries they
 * fill, working in a temporary folder with the kit's file log attached. Picture writes small
 * complemented PNGs, with an optional mask, at the paths a test wants present; every other path is
 * still logged as opened but yields no picture, so its entry reads -1. Tests either match the log
 * against expected paths or scan the handle tables for entries other than -1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/loading.h"
#include "battle/match_flow.h"
#include "battle/training.h"
#include "common/battle_images.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "tests/support/pictures.h"
#include "tests/support/temp_dir.h"

namespace {

class BattlePictures : public ::testing::Test {
 protected:
  TempDir dir;
  ScopedWorkingDir cwd{dir.Path()};
  std::vector<std::string> log;

  // Every test starts at stage 0 with background detail 1, no story, arcade or training stage and
  // cleared fighter records, so a row changes only what it names.
  void SetUp() override {
    KitInitHeadless();
    for (FighterRecord& r : fighters) r = FighterRecord{};
    stageIndex = 0;
    storyStage = 0;
    arcadeStage = 0;
    trainingMode = 0;
    backgroundDetail = 1;
    KitSetFileLog(&log);
  }
  void TearDown() override { KitSetFileLog(nullptr); }

  void Pick(int one, int two) {
    fighters[0].characterId = one;
    fighters[1].characterId = two;
  }
  // A complemented picture file (with its mask) as the game stores them.
  void Picture(const std::string& file, int w, int h, const char* mask = nullptr) {
    dir.Write(file, Complemented(EncodePng(SolidPicture(w, h, 0xFF808080))));
    if (mask != nullptr) dir.Write(mask, Complemented(EncodePng(GreyPicture(w, h, 255))));
  }
  bool Opened(const std::string& path) const { return std::find(log.begin(), log.end(), path) != log.end(); }
  // Where a path was first opened; the log's size when never.
  size_t When(const std::string& path) const { return std::find(log.begin(), log.end(), path) - log.begin(); }
};

TEST_F(BattlePictures, EveryTableStartsEmptyAndFilesGoToTheirEntries) {
  // Marked with 12345, so an entry the loader left unreset would count as loaded below.
  for (int& h : sceneImages) h = 12345;  // handles of the previous scene's deleted pictures
  for (int& h : objectImages) h = 12345;
  Pick(0, 4);
  Picture("awp/efe/k'.awp", 640, 80, "awp/efe/k'masu.awp");               // 8 tiles into 65-72
  Picture("awp/se/hit2/17.awp", 4, 4, "awp/se/hit2/17_.awp");             // series: entry 150 + 17
  Picture("awp/efe/siro.awp", 4, 4);                                       // single, no mask: 182
  Picture("awp/se/bm.awp", 90, 144);                                       // own mask: 8 tiles at 315
  Picture("awp/tobi/03.awp", 4, 4, "awp/tobi/03_.awp");                    // object series from 01: 23
  Picture("awp/mirrak/kao.awp", 4, 4, "awp/mirrak/kaomasu.awp");           // player two's face: 102
  Picture("awp/kaiwa/8.awp", 4, 4, "awp/kaiwa/8_.awp");                    // mirrak's second portrait
  LoadBattleImages();

  // Gathered in index order; only the files written above exist, so the nineteen expected indices
  // are the entries named beside those writes.
  std::vector<int> loaded;
  for (int i = 0; i < kBattleSceneImageCount; i++) {
    if (sceneImages[i] != -1) loaded.push_back(i);
  }
  const std::vector<int> expected = {65, 66, 67, 68, 69, 70, 71, 72, 102, 167, 182,
                                     315, 316, 317, 318, 319, 320, 321, 322};
  EXPECT_EQ(loaded, expected);
  // Exactly one object entry and one portrait entry may be set, those of tobi/03 and kaiwa/8.
  for (int i = 0; i < kObjectImageCount; i++) EXPECT_EQ(objectImages[i] != -1, i == 23) << "object " << i;
  for (int i = 0; i < kPortraitImageCount; i++) EXPECT_EQ(portraitImages[i] != -1, i == 8) << "portrait " << i;
}

TEST_F(BattlePictures, StagePicturesFollowDetailAndStage) {
  // Only as many first opens as the row lists are compared, so the stage pictures must be the
  // loader's first files; detail 0 opens a single picture from the kani folder and then siro.awp.
  struct Row { int detail, stage; std::vector<std::string> files; } rows[] = {
    {1, 0, {"awp/haikei/1.awp", "awp/haikei/1_.awp", "awp/haikei/1_2.awp"}},
    {1, 2, {"awp/haikei/3-1.awp", "awp/haikei/3-2.awp"}},
    {1, 3, {"awp/haikei/4-1.awp", "awp/haikei/4-2.awp"}},
    {1, 5, {"awp/haikei/6.awp", "awp/haikei/6-2.awp"}},
    {1, 8, {"awp/haikei/9.awp", "awp/haikei/9-2.awp"}},
    {0, 0, {"awp/haikei/kani/1.awp", "awp/efe/siro.awp"}},
    {0, 7, {"awp/haikei/kani/8.awp", "awp/efe/siro.awp"}},
  };
  for (const Row& row : rows) {
    log.clear();
    backgroundDetail = row.detail;
    stageIndex = row.stage;
    Pick(0, 0);
    LoadBattleImages();
    // std::min keeps the slice inside the log when fewer files were opened than the row lists.
    std::vector<std::string> stageFiles(log.begin(), log.begin() + std::min(log.size(), row.files.size()));
    EXPECT_EQ(stageFiles, row.files) << "detail " << row.detail << ", stage " << row.stage;
    EXPECT_FALSE(Opened("awp/haikei/2.awp")) << "the finale stage is never loaded up front";
  }
}

TEST_F(BattlePictures, ConditionalPicturesOnlyForWhoAndWhatNeedsThem) {
  // Each row sets one line-up and mode and checks a single file: awp/pellow/en.awp opens with 1 as
  // player one but not for 0 against 2, and awp/konte/konte.awp opens with a story stage but not
  // in training.
  struct Row { const char* file; int one, two, training, story, arcade; bool opened; } rows[] = {
    {"awp/pellow/en.awp",          1, 0, 0, 0, 0, true},
    {"awp/pellow/en.awp",          0, 2, 0, 0, 0, false},
    {"awp/pellow/rain2.awp",       3, 1, 0, 0, 0, true},
    {"awp/efe/11.awp",             3, 0, 0, 0, 0, true},
    {"awp/efe/12.awp",             4, 0, 0, 0, 0, false},
    {"awp/efe/ganmajin.awp",       0, 4, 0, 0, 0, true},
    {"awp/sennit/skiffa2.awp",     2, 2, 0, 0, 0, true},
    {"awp/ostrel/rumbal.awp",      7, 0, 0, 0, 0, false},
    {"awp/garvin/spindra.awp",     7, 0, 0, 0, 0, true},
    {"awp/se/veknamae.awp",        6, 1, 0, 0, 0, true},
    {"awp/se/tore/mein.awp",       0, 1, 1, 0, 0, true},
    {"awp/se/tore/ba.awp",         0, 1, 0, 0, 0, false},
    {"awp/konte/konte.awp",        0, 1, 0, 1, 0, true},
    {"awp/konte/kazu.awp",         0, 1, 0, 0, 2, true},
    {"awp/konte/konte.awp",        0, 1, 1, 0, 0, false},
    {"awp/tolvar/ya.awp",          1, 0, 0, 0, 0, true},
    {"awp/tobi/01.awp",            6, 1, 0, 0, 0, true},
    {"awp/tobi/06.awp",            1, 2, 0, 0, 0, false},
    {"awp/tobi/09.awp",            7, 7, 0, 0, 0, true},
    {"awp/mirrak/tyoutboi.awp",    4, 1, 0, 0, 0, true},
    {"awp/tolvar/katto1.awp",      1, 0, 0, 0, 0, true},
    {"awp/pellow/kato.awp",        1, 0, 0, 0, 0, true},
    {"awp/dunmor/kao.awp",         3, 0, 0, 0, 0, true},
    {"awp/mallek/kao.awp",         5, 0, 0, 0, 0, false},
    {"awp/kaiwa/11.awp",           0, 6, 0, 0, 0, true},
    {"awp/kaiwa/10.awp",           5, 0, 0, 0, 0, true},
    {"awp/kaiwa/12.awp",           5, 0, 0, 0, 0, false},
    {"awp/kaiwa/13.awp",           0, 1, 0, 1, 0, false},
    {"awp/efe/k'.awp",             2, 3, 0, 0, 0, true},
  };
  for (const Row& row : rows) {
    log.clear();
    Pick(row.one, row.two);
    // All three modes are set on every row so none carries over from the row before.
    trainingMode = row.training;
    storyStage = row.story;
    arcadeStage = row.arcade;
    LoadBattleImages();
    EXPECT_EQ(Opened(row.file), row.opened) << row.file << " with " << row.one << " and " << row.two
                                            << (row.training ? " in training" : "")
                                            << (row.story ? " in story" : "") << (row.arcade ? " in arcade" : "");
  }
}

TEST_F(BattlePictures, MirrorMatchGivesPlayerTwoTheSecondSheet) {
  // In a mirror, player two's sheet is 01.awp for 0 and 7 and 00_2.awp for 3 and 5; in a mixed
  // pair it is 00.awp.
  struct Row { int one, two; const char* sheetTwo; } rows[] = {
    {0, 0, "awp/tolvar/01.awp"}, {3, 3, "awp/dunmor/00_2.awp"}, {5, 5, "awp/mallek/00_2.awp"},
    {7, 7, "awp/garvin/01.awp"}, {0, 3, "awp/dunmor/00.awp"}, {3, 5, "awp/mallek/00.awp"},
  };
  for (const Row& row : rows) {
    log.clear();
    Pick(row.one, row.two);
    LoadPlayerTwoAssets();
    ASSERT_GE(log.size(), 2u);
    // Player two's first open is 01.dat in its character's image folder, and its sheet comes right
    // after.
    EXPECT_EQ(log[0], std::string("awp/") + CharacterImageFolder(row.two) + "/01.dat");
    EXPECT_EQ(log[1], row.sheetTwo);
    EXPECT_EQ(Opened("awp/tissel/00.awp"), row.two == 5) << "the second figure's sheet, in either colour";
    EXPECT_FALSE(Opened("awp/nage/tolvar/0.awp")) << "throw pictures come with player one's stage";
  }
  log.clear();
  Pick(3, 3);
  LoadPlayerOneAssets();
  EXPECT_TRUE(Opened("awp/dunmor/00.awp")) << "player one always wears the first colours";
  EXPECT_FALSE(Opened("awp/dunmor/00_2.awp"));
}

TEST_F(BattlePictures, EffectPicturesForEveryNumberButNoneForSennit) {
  Pick(4, 2);
  Picture("awp/mirrak/efe/499.awp", 4, 4, "awp/mirrak/efe/499_.awp");
  // Entry 3 has no file behind it, so loading must reset it to -1 instead of keeping this 999.
  fighterEffectSprites[0][3] = 999;  // left by an earlier battle
  LoadPlayerOneAssets();
  EXPECT_TRUE(Opened("awp/mirrak/efe/0.awp"));
  EXPECT_NE(fighterEffectSprites[0][499], -1);
  EXPECT_EQ(fighterEffectSprites[0][3], -1);
  log.clear();
  LoadPlayerTwoAssets();
  // Player two is character 2 here; none of its opens may lie in an efe folder.
  for (const std::string& path : log) EXPECT_EQ(path.find("/efe/"), std::string::npos) << path;
}

TEST_F(BattlePictures, ThrowPicturesForBothCharactersAndBothColoursInAMirror) {
  // Only each throw block's first picture, a path under awp/nage/ ending /0.awp, is gathered in
  // opening order: a mirror opens both colours' blocks, tolvar2 before tolvar for 0 but pellow
  // before pellow2 for 1; otherwise each character's block appears once, and 5 against 5 opens
  // none.
  struct Row { int one, two; std::vector<std::string> firstFiles; std::vector<std::string> never; } rows[] = {
    {0, 0, {"awp/nage/tolvar2/0.awp", "awp/nage/tolvar/0.awp"}, {}},
    {1, 1, {"awp/nage/pellow/0.awp", "awp/nage/pellow2/0.awp"}, {"awp/nage/tolvar/0.awp"}},
    {0, 6, {"awp/nage/tolvar/0.awp", "awp/nage/ostrel/0.awp"}, {"awp/nage/tolvar2/0.awp"}},
    {7, 3, {"awp/nage/dunmor/0.awp", "awp/nage/garvin/0.awp"}, {"awp/nage/dunmor2/0.awp"}},
    {5, 5, {}, {"awp/nage/mallek/0.awp", "awp/nage/mallek2/0.awp"}},
  };
  for (const Row& row : rows) {
    log.clear();
    Pick(row.one, row.two);
    LoadPlayerOneAssets();
    SCOPED_TRACE(testing::Message() << row.one << " against " << row.two);
    std::vector<std::string> blocks;
    for (const std::string& path : log) {
      // rfind at position 0 is a prefix test; the size check keeps substr from starting before the
      // path.
      if (path.rfind("awp/nage/", 0) == 0 && path.size() > 6 && path.substr(path.size() - 6) == "/0.awp") {
        blocks.push_back(path);
      }
    }
    EXPECT_EQ(blocks, row.firstFiles);
    for (const std::string& path : row.never) EXPECT_FALSE(Opened(path)) << path;
    // A block read must also reach picture 49: cutting the five characters of 0.awp from
    // awp/nage/tolvar2/0.awp and adding 49.awp gives awp/nage/tolvar2/49.awp.
    EXPECT_TRUE(row.firstFiles.empty() || Opened(row.firstFiles[0].substr(0, row.firstFiles[0].size() - 5) +
                                                 "49.awp"));
  }
}

TEST_F(BattlePictures, ThrowPictureEntriesLieInTheirBlocks) {
  Pick(0, 0);
  // Only these two exist: tolvar's picture 0 lands at entry 0 and tolvar2's picture 49 at entry
  // 349, so the second colour's block starts 300 entries in.
  Picture("awp/nage/tolvar2/49.awp", 4, 4, "awp/nage/tolvar2/49_.awp");
  Picture("awp/nage/tolvar/0.awp", 4, 4, "awp/nage/tolvar/0_.awp");
  LoadPlayerOneAssets();
  for (int i = 0; i < kThrowImageCount; i++) {
    EXPECT_EQ(throwImages[i] != -1, i == 0 || i == 349) << "entry " << i;
  }
}

}  // namespace
