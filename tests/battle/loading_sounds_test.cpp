/*
 * Checks which sound files the battle loader opens, in what order, and which handles it stores.
 * The fixture points the kit's file log at a vector and sets the two fighters' character ids
 * before each call to LoadBattleSounds. Every test runs in a fresh temporary working directory, so
 * only files written with Wav or dir.Write exist. The loader still logs paths that have no file
 * behind them. Opened, When and Under read that log by exact path, by first position and by folder
 * prefix. The tests also read the sceneSounds and voiceHandles tables, where -1 marks an entry
 * that received no sound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/loading.h"
#include "battle/match_flow.h"
#include "common/battle_sounds.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/temp_dir.h"

namespace {

class BattleSounds : public ::testing::Test {
 protected:
  TempDir dir;
  // Members are built in declaration order, so dir exists before cwd switches into its path; they
  // are destroyed in reverse, so the working directory is left before the directory is removed.
  ScopedWorkingDir cwd{dir.Path()};
  // Every path the kit opens while the log is attached, in call order.
  std::vector<std::string> log;

  void SetUp() override {
    KitInitHeadless();
    // The loader reads the fighter records and the stage and story globals, and earlier tests may
    // have changed them, so all are reset to a known start.
    for (FighterRecord& r : fighters) r = FighterRecord{};
    stageIndex = 0;
    storyStage = 0;
    KitSetFileLog(&log);
  }
  // Passing nullptr detaches the log, so loads made after this test do not write into a vector
  // that is about to be destroyed.
  void TearDown() override { KitSetFileLog(nullptr); }

  void Pick(int one, int two) {
    fighters[0].characterId = one;
    fighters[1].characterId = two;
  }
  bool Opened(const std::string& path) const { return std::find(log.begin(), log.end(), path) != log.end(); }
  // A path that was never opened gives log.size(), which is past every real index.
  size_t When(const std::string& path) const { return std::find(log.begin(), log.end(), path) - log.begin(); }
  std::vector<std::string> Under(const std::string& folder) const {
    std::vector<std::string> found;
    for (const std::string& path : log) {
      // rfind with start position 0 can only match at the beginning, so this is a prefix test:
      // "wave/tolvar/" keeps wave/tolvar/01.ogg but not a path that has the folder later in it.
      if (path.rfind(folder, 0) == 0) found.push_back(path);
    }
    return found;
  }
  // A silent mono WAV file of a few samples.
  void Wav(const std::string& file) {
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                              16, 0, 0, 0, 1, 0, 1, 0, 0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0,
                              'd', 'a', 't', 'a', 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Only a file that exists on disk yields a handle other than -1.
    dir.Write(file, b);
  }
};

TEST_F(BattleSounds, VoicesComeFromEachCharactersFolderInSlotOrder) {
  // Character 0's voices are read from wave/tolvar/ and character 3's from wave/gravak/, 34 files
  // each, and player one's set is read first.
  Pick(0, 3);
  LoadBattleSounds();
  const std::vector<std::string> tolvar = Under("wave/tolvar/");
  // The loader walks the voice slots in index order, and each slot maps to a file name; those
  // names are neither in numeric order nor all two digits long.
  ASSERT_EQ(tolvar.size(), 34u);
  EXPECT_EQ(tolvar[0], "wave/tolvar/01.ogg");
  EXPECT_EQ(tolvar[8], "wave/tolvar/09.ogg");   // slot 8
  EXPECT_EQ(tolvar[18], "wave/tolvar/21.ogg");  // slot 21 comes before 18
  EXPECT_EQ(tolvar[19], "wave/tolvar/24.ogg");  // slot 22
  EXPECT_EQ(tolvar[20], "wave/tolvar/25.ogg");  // slot 18
  EXPECT_EQ(tolvar[31], "wave/tolvar/7.ogg");   // slot 31 has a one-digit name
  EXPECT_EQ(tolvar[32], "wave/tolvar/8.ogg");
  EXPECT_EQ(tolvar[33], "wave/tolvar/20.ogg");  // slot 40, last
  EXPECT_EQ(Under("wave/gravak/").size(), 34u) << "dunmor's voices live in their own folder";
  EXPECT_TRUE(Under("wave/dunmor/").empty());
  EXPECT_LT(When("wave/tolvar/20.ogg"), When("wave/gravak/01.ogg")) << "player one's set first";
}

// Character 5 has files only for the win and knock-out slots, both wave/mirrak/00.ogg. That file
// is opened four times, two slots for each of two players, so every player gets its own handle.
TEST_F(BattleSounds, ThePairHasOnlyMirraksWinAndKnockOutVoices) {
  Pick(5, 5);
  Wav("wave/mirrak/00.ogg");
  LoadBattleSounds();
  const std::vector<std::string> expected(4, "wave/mirrak/00.ogg");
  EXPECT_EQ(Under("wave/mirrak/"), expected);
  EXPECT_TRUE(Under("wave/mallek/").empty());
  for (int p = 0; p < 2; p++) {
    for (int s = 0; s < kVoiceSlotCount; s++) {
      // A slot is filled exactly when it is the win or the knock-out slot; every other slot stays
      // -1.
      EXPECT_EQ(voiceHandles[p][s] != -1, s == kVoiceSlotWin || s == kVoiceSlotKo) << "slot " << s;
    }
  }
  EXPECT_NE(voiceHandles[0][kVoiceSlotWin], voiceHandles[1][kVoiceSlotWin]) << "each player has its own copy";
}

TEST_F(BattleSounds, CharacterSoundsLoadOnlyWithTheirCharacters) {
  struct Row { int one, two; std::vector<std::string> loaded, notLoaded; } rows[] = {
    {0, 0, {"wave/music/02.ogg", "wave/se/57.wav", "wave/se/58.wav"},
           {"wave/se/40.wav", "wave/se/45.wav", "wave/se/46.wav", "wave/se/63.wav", "wave/se/59.wav",
            "wave/se/56.wav"}},
    // Pellow's super plays sound 36 at its second frame; the sounds beside it stay dunmor's.
    {0, 1, {"wave/se/46.wav", "wave/se/63.wav", "wave/se/67.wav"}, {"wave/se/45.wav", "wave/se/47.wav"}},
    {3, 1, {"wave/se/40.wav", "wave/se/41.wav", "wave/se/45.wav", "wave/se/47.wav", "wave/se/75.wav",
            "wave/se/63.wav", "wave/se/76.wav", "wave/se/77.wav"},
           {"wave/music/02.ogg", "wave/se/48.wav", "wave/se/57.wav", "wave/se/74.wav"}},
    {2, 7, {"wave/se/49.wav", "wave/se/54.wav", "wave/se/56.wav", "wave/se/45.wav", "wave/se/74.wav"},
           {"wave/se/48.wav", "wave/se/40.wav", "wave/se/59.wav"}},
    {4, 6, {"wave/se/48.wav", "wave/se/53.wav", "wave/se/59.wav", "wave/se/62.wav", "wave/se/71.wav",
            "wave/se/57.wav"},
           {"wave/se/54.wav", "wave/se/75.wav"}},
    {5, 5, {"wave/se/hit.wav", "wave/se/42.wav", "wave/music/08.ogg", "wave/system/08.ogg", "wave/se/78.wav"},
           {"wave/music/02.ogg", "wave/se/40.wav", "wave/se/45.wav", "wave/se/48.wav", "wave/se/57.wav",
            "wave/se/59.wav", "wave/se/63.wav", "wave/se/71.wav", "wave/se/74.wav", "wave/se/75.wav"}},
  };
  for (const Row& row : rows) {
    // The log is cleared for each row, so Opened only sees this row's loads; Pick overwrites both
    // character ids.
    log.clear();
    Pick(row.one, row.two);
    LoadBattleSounds();
    for (const std::string& f : row.loaded) EXPECT_TRUE(Opened(f)) << f << " with " << row.one << ", " << row.two;
    for (const std::string& f : row.notLoaded) EXPECT_FALSE(Opened(f)) << f << " with " << row.one << ", " << row.two;
  }
}

// Only relative order is checked here: each listed path must be opened before the next one.
TEST_F(BattleSounds, SoundsLoadInTheirGroupsOrder) {
  Pick(3, 6);
  LoadBattleSounds();
  const std::vector<std::string> order = {
    "wave/music/01.ogg", "wave/se/hit.wav", "wave/se/28.WAV", "wave/se/39.wav", "wave/se/42.wav",
    "wave/se/40.wav", "wave/se/44.wav", "wave/se/45.wav", "wave/music/08.ogg", "wave/se/59.wav",
    "wave/se/62.wav", "wave/se/68.wav", "wave/se/69.wav", "wave/se/70.wav", "wave/se/71.wav", "wave/se/75.wav",
    "wave/system/04.ogg", "wave/system/08.ogg", "wave/se/78.wav", "wave/se/72.wav", "wave/se/73.wav",
  };
  for (size_t i = 1; i < order.size(); i++) {
    EXPECT_LT(When(order[i - 1]), When(order[i])) << order[i - 1] << " before " << order[i];
  }
  // wave/ostrel/20.ogg is the last voice file of player two, character 6, so stage music comes
  // after every voice.
  EXPECT_GT(When("wave/music/01.ogg"), When("wave/ostrel/20.ogg")) << "voices come first";
}

TEST_F(BattleSounds, StageMusicByStageAndNoneForThePairsStage) {
  struct Row { int stage; const char* music; } rows[] = {
    {0, "wave/music/01.ogg"}, {2, "wave/music/10.ogg"}, {3, "wave/music/11.ogg"}, {4, "wave/music/09.ogg"},
    {5, "wave/music/14.ogg"}, {6, "wave/music/15.ogg"}, {7, "wave/music/13.ogg"}, {8, nullptr}, {1, nullptr},
  };
  for (const Row& row : rows) {
    // Both the log and stageIndex are set per row, and Pick is repeated, so no row depends on the
    // row before it.
    log.clear();
    stageIndex = row.stage;
    Pick(1, 2);
    LoadBattleSounds();
    const std::vector<std::string> music = Under("wave/music/");
    // Every row opens at least one music file, so an empty list means the loader opened no music
    // at all.
    ASSERT_FALSE(music.empty());
    if (row.music != nullptr) {
      EXPECT_EQ(music[0], row.music) << "stage " << row.stage;
    } else {
      // For stages 8 and 1 the only music opened is 08, and entry 0 is left at -1.
      EXPECT_EQ(music, std::vector<std::string>{"wave/music/08.ogg"}) << "stage " << row.stage << " has no music";
      EXPECT_EQ(sceneSounds[0], -1);
    }
  }
}

TEST_F(BattleSounds, TablesStartEmptyAndLoadedSoundsLandInTheirEntries) {
  // Both tables are filled with 4242 first. A -1 check can then only pass if the loader resets
  // every entry itself and fills only those whose files exist.
  for (int& h : sceneSounds) h = 4242;
  for (auto& row : voiceHandles) for (int& h : row) h = 4242;
  Wav("wave/se/41.wav");
  Wav("wave/se/tyakuti.WAV");
  Wav("wave/sennit/25.ogg");  // sennit's slots 7 and 20
  // Character 2's 25.ogg serves slots 7 and 20, so player one ends with exactly those two handles.
  // Player two, character 4, has no written files and gets none.
  Pick(2, 4);
  LoadBattleSounds();
  EXPECT_NE(sceneSounds[17], -1);
  EXPECT_EQ(sceneSounds[31], -1) << "dunmor's landing sound only comes with dunmor";
  for (int n = 0; n < kBattleSoundCount; n++) {
    EXPECT_EQ(sceneSounds[n] != -1, n == 17) << "sound " << n;
  }
  for (int s = 0; s < kVoiceSlotCount; s++) {
    EXPECT_EQ(voiceHandles[0][s] != -1, s == 7 || s == 20) << "slot " << s;
    EXPECT_EQ(voiceHandles[1][s], -1);
  }
  log.clear();
  // A second load with character 3 as player one finds the same files and now fills entry 31, so
  // that entry depends on the character being in the fight, not on the file existing.
  Pick(3, 0);
  LoadBattleSounds();
  EXPECT_NE(sceneSounds[31], -1);
}

TEST_F(BattleSounds, StoryFightsOpenWithThePreFightMusic) {
  // A one-byte file is enough for the loader to give entry 38 a handle whose calls the sound log
  // records.
  dir.Write("wave/music/08.ogg", {0});
  for (int story : {0, 1}) {
    storyStage = story;
    // The sound log keeps kit calls as text and is cleared per iteration, so only this load's
    // calls are searched.
    KitClearSoundLog();
    Pick(0, 1);
    LoadBattleSounds();
    const std::vector<std::string>& sounds = KitSoundLog();
    // The handle number is put into the expected log lines. Only with storyStage 1 does loading
    // play it with arguments 3 and 1 and set its volume to 9000.
    const std::string h = std::to_string(sceneSounds[38]);
    const bool played = std::find(sounds.begin(), sounds.end(), "play " + h + " 3 1") != sounds.end();
    const bool quiet = std::find(sounds.begin(), sounds.end(), "volume " + h + " 9000") != sounds.end();
    EXPECT_EQ(played, story == 1);
    EXPECT_EQ(quiet, story == 1);
  }
}

}  // namespace
