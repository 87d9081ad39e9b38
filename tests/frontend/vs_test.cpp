// The VS screen: its three loading stages, its sounds, and the change into the battle that keeps pictures.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "battle/match_flow.h"
#include "common/battle_images.h"
#include "common/battle_sounds.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "frontend/frontend.h"
#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/picture_store.h"
#include "kit/platform.h"
#include "shell/scene.h"
#include "tests/support/allocations.h"
#include "tests/support/frontend_assets.h"
#include "tests/support/pictures.h"
#include "tests/support/whole_fight.h"

namespace {

int vsFrame = 0;
int stageFrames[kVsLoadingStages] = {};

void RecordStage0() { stageFrames[0] = vsFrame; }
void RecordStage1() { stageFrames[1] = vsFrame; }
void RecordStage2() { stageFrames[2] = vsFrame; }

int PlaysIn(const std::vector<std::string>& log) {
  int plays = 0;
  for (const std::string& line : log) {
    if (line.rfind("play ", 0) == 0) plays += 1;
  }
  return plays;
}

TEST(VsScreen, LoadsInThreeStagesAtFramesOneFiftyAndHundredAndChangesAtHundredTwentyFive) {
  GameHarness game;
  StartAtTitle(game);
  vsLoadingStages[0] = RecordStage0;
  vsLoadingStages[1] = RecordStage1;
  vsLoadingStages[2] = RecordStage2;
  fighters[0].characterId = kCharacterGarvin;
  fighters[1].characterId = kCharacterSennit;
  fighters[1].cpuControlled = 1;
  storyStage = 0;
  ChangeScene(kSceneVs);
  EXPECT_EQ(stageIndex, 4) << "outside story mode the VS screen chooses sennit's stage";
  const int music = sceneSounds[0];
  const int whoosh = sceneSounds[1];
  ASSERT_NE(music, -1);
  ASSERT_NE(whoosh, -1);
  const int portraitOfGarvin = vsPortraits[kCharacterGarvin];
  const int portraitOfTolvar = vsPortraits[kCharacterTolvar];

  KitClearSoundLog();
  vsFrame = 1;
  game.Frame();
  EXPECT_EQ(stageFrames[0], 1);
  const std::vector<std::string> first = KitSoundLog();
  EXPECT_EQ(first, (std::vector<std::string>{"play " + std::to_string(whoosh) + " 1 1",
                                             "play " + std::to_string(music) + " 1 1"}))
      << "the sound and the music once each, the music not looped";

  for (vsFrame = 2; vsFrame <= 124; ++vsFrame) {
    KitClearSoundLog();
    game.Frame();
    if (vsFrame == 50) {
      EXPECT_EQ(PlaysIn(KitSoundLog()), 1) << "the sound again as player one's card stops";
    }
    if (vsFrame == 99) {
      EXPECT_EQ(vsPortraitX[0], 120);
    }
    if (vsFrame == 100) {
      EXPECT_EQ(vsPortraitX[1], 520);
      EXPECT_EQ(fadeCounter, 15) << "the fade starts as player two's card arrives";
    }
  }
  EXPECT_EQ(stageFrames[1], 50);
  EXPECT_EQ(stageFrames[2], 100);
  EXPECT_EQ(sceneIndex, kSceneVs);
  game.Frame();
  EXPECT_EQ(sceneIndex, kSceneBattle) << "the fade passes 255 in frame 125";

  int w = 0, h = 0;
  EXPECT_EQ(GetImageSize(portraitOfGarvin, &w, &h), 0) << "the battle keeps what the VS screen loaded";
  EXPECT_EQ(GetImageSize(portraitOfTolvar, &w, &h), -1) << "the first two portraits are let go";
  EXPECT_EQ(vsBackground, -1);
}

// FNV-1a over what the VS screen's loading and the change into the battle left for the fight: every handle
// of the battle's picture tables and the size and pixels of the picture each names, every handle of its
// sound tables and the samples of the sound each names, every sound call since start-up, and the fighters'
// data tables.
uint64_t Mix(uint64_t hash, uint64_t value) {
  for (int i = 0; i < 8; ++i) hash = (hash ^ (value >> (8 * i) & 0xFF)) * 1099511628211u;
  return hash;
}

uint64_t LoadedForTheBattle() {
  uint64_t hash = 14695981039346656037u;
  auto add = [&](const int* handles, int count) {
    for (int i = 0; i < count; ++i) {
      hash = Mix(hash, static_cast<uint32_t>(handles[i]));
      const kit::Picture* p = kit::FindPicture(handles[i]);
      if (p == nullptr) continue;
      hash = Mix(hash, static_cast<uint64_t>(p->w) << 32 | static_cast<uint32_t>(p->h));
      for (uint32_t pixel : p->pixels) hash = Mix(hash, pixel);
    }
  };
  add(sceneImages, kBattleSceneImageCount);
  add(objectImages, kObjectImageCount);
  add(portraitImages, kPortraitImageCount);
  add(throwImages, kThrowImageCount);
  for (int p = 0; p < kPlayerCount; ++p) {
    add(fighterSprites[p], kFighterSpriteCount);
    add(partnerSprites[p], kFighterSpriteCount);
    add(fighterEffectSprites[p], kEffectPictureCount);
  }
  auto addSounds = [&](const int* handles, int count) {
    for (int i = 0; i < count; ++i) {
      hash = Mix(hash, static_cast<uint32_t>(handles[i]));
      if (const std::vector<uint8_t>* samples = kit::SoundSamples(handles[i])) {
        for (uint8_t b : *samples) hash = Mix(hash, b);
      }
    }
  };
  addSounds(sceneSounds, kBattleSoundCount);
  for (int p = 0; p < kPlayerCount; ++p) addSounds(voiceHandles[p], kVoiceSlotCount);
  for (const std::string& line : KitSoundLog())
    for (char c : line) hash = Mix(hash, static_cast<uint8_t>(c));
  auto addTable = [&](const auto& table) {
    const auto* words = reinterpret_cast<const uint64_t*>(&table);
    static_assert(sizeof table % sizeof(uint64_t) == 0);
    for (size_t i = 0; i < sizeof table / sizeof(uint64_t); ++i) hash = Mix(hash, words[i]);
  };
  for (int p = 0; p < kPlayerCount; ++p) {
    addTable(frameTables[p]);
    addTable(boxTables[p]);
    addTable(effectLayerTables[p]);
    addTable(partnerFrameTables[p]);
    addTable(partnerBoxTables[p]);
  }
  addTable(throwPlacementTable);
  return hash;
}

// The sprite sheets and the battle's sounds are decoded while the cards slide and taken at the player
// stages and the change into the battle, and the fighters' data tables are read meanwhile and taken at the
// change; loaded there and then on one thread instead (in a copy of this process forked before either has
// run the game), the fight gets the very same handles, pictures, sounds and tables. A mirror of garvin:
// both colour sets of one fighter.
TEST(VsScreen, WhatIsDecodedAheadGivesTheBattleWhatLoadingItOnTheSpotGives) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // What the fight was left, and what became of what was decoded ahead, as the battle starts.
  struct Entered {
    uint64_t loaded = 0;
    kit::AheadCounts pictures, sounds, tables;
    int soundsLoaded = 0;  // the select and VS screens' five and every handle of the battle's sound tables
  };
  auto enter = [] {
    GameHarness game;
    Entered e;
    if (!EnterComputerFight(game, kCharacterGarvin, kCharacterGarvin, 3, true)) return e;
    e.loaded = LoadedForTheBattle();
    e.pictures = kit::PictureBatchesAhead();
    e.sounds = kit::SoundsAhead();
    e.tables = kit::GameFileReadsAhead();
    e.soundsLoaded = 3 + 2;
    for (int n = 0; n < kBattleSoundCount; ++n) e.soundsLoaded += sceneSounds[n] >= 0 ? 1 : 0;
    for (int p = 0; p < kPlayerCount; ++p)
      for (int slot = 0; slot < kVoiceSlotCount; ++slot) e.soundsLoaded += voiceHandles[p][slot] >= 0 ? 1 : 0;
    return e;
  };
  if (child == 0) {
    close(ends[0]);
    kit::UseDecodeThreads(false);
    const uint64_t loaded = enter().loaded;
    const bool sent = write(ends[1], &loaded, sizeof loaded) == static_cast<ssize_t>(sizeof loaded);
    _exit(sent ? 0 : 3);
  }
  close(ends[1]);
  const Entered entered = enter();
  const uint64_t ahead = entered.loaded;
  // Every sound the battle loaded, and the select and VS screens' five, was taken from what was decoded
  // ahead; so were the nine batches of pictures, and nothing decoded ahead is left once the battle starts.
  EXPECT_EQ(entered.pictures.taken, 9) << "the select screen's pictures, the VS screen's, the battle's shared "
                                          "pictures, both players' effect pictures, the throw pictures and the sheets";
  EXPECT_EQ(entered.pictures.held, 0);
  EXPECT_EQ(entered.sounds.taken, entered.soundsLoaded);
  EXPECT_EQ(entered.sounds.held, 0);
  EXPECT_EQ(entered.sounds.bytes, 0u);
  EXPECT_EQ(entered.tables.taken, 1) << "the fighters' data tables, read ahead in one batch";
  EXPECT_EQ(entered.tables.held, 0);
  uint64_t onTheSpot = 0;
  const bool got = read(ends[0], &onTheSpot, sizeof onTheSpot) == static_cast<ssize_t>(sizeof onTheSpot);
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(got && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the copy loaded the fight";
  EXPECT_NE(ahead, 0u) << "the fight was reached";
  EXPECT_EQ(ahead, onTheSpot);
}

}  // namespace

namespace {

constexpr int kHugeSide[2] = {8192, 4096};  // 128 MB decoded, 32 KB stored
constexpr int64_t kHugeBytes = int64_t{8192} * 4096 * 4 + 4096 * 8;

// Tolvar's effect pictures 0-3 and their masks replaced by huge ones, as a hostile tree would have them.
void HugeEffectPictures(GameHarness& game) {
  PalettePicture p;
  p.w = kHugeSide[0];
  p.h = kHugeSide[1];
  p.indices.assign(static_cast<size_t>(p.w) * p.h, 0);
  p.colours = {0xFF336699};
  const std::vector<uint8_t> picture = Complemented(EncodePalettePng(p));
  p.colours = {0xFFFFFFFF};
  const std::vector<uint8_t> mask = Complemented(EncodePalettePng(p));
  for (int n = 0; n < 4; ++n) {
    game.WriteFile("awp\\tolvar\\efe\\" + std::to_string(n) + ".awp", picture);
    game.WriteFile("awp\\tolvar\\efe\\" + std::to_string(n) + "_.awp", mask);
  }
}

}  // namespace

TEST(VsScreen, ATreeOfHugePicturesLoadsUnderThePictureBudgetAndTheFightGoesOn) {
  // Both players' effect pictures ask for 1 GB; the budget has room for one of them, not two, and the first
  // one asked for takes it, decoded ahead or not.
  constexpr int64_t kBudget = int64_t{256} << 20;
  kit::SetPictureBudget(kBudget);
  GameHarness game;
  int frames = 0;
  // Nothing else in the tree comes near a huge picture's size, so blocks this big are the huge pictures and
  // whatever their decoding holds beside them.
  constexpr size_t kBigBlock = kHugeBytes / 8;
  const auto mostInBigBlocks = testsupport::MostHeldInBlocksDuring(kBigBlock, [&] {
    ASSERT_TRUE(EnterComputerFight(game, kCharacterTolvar, kCharacterTolvar, 3, true, 2, HugeEffectPictures));
    for (; frames < 600 && sceneIndex == kSceneBattle; ++frames) game.Frame();
  });
  EXPECT_EQ(frames, 600) << "the fight goes on";
  int huge = 0;
  for (int p = 0; p < 2; ++p) {
    for (int n = 0; n < 4; ++n) {
      int w = 0, h = 0;
      if (GetImageSize(fighterEffectSprites[p][n], &w, &h) == 0) {
        EXPECT_EQ(w, kHugeSide[0]);
        huge += 1;
      }
    }
  }
  EXPECT_EQ(huge, 1) << "the first huge picture is made and those past the budget are refused";
  EXPECT_LE(kit::MostPictureBytesHeld(), kBudget)
      << "the pictures held, decoded ahead and being decoded never went past the budget at once";
  // The peak is what was held at once, the huge picture with the rest, and stays when they are given back.
  const int64_t held = kit::PictureBytesHeld();
  EXPECT_GT(held, kHugeBytes) << "the huge picture and the fight's own";
  DeleteAllImages();
  EXPECT_GE(kit::MostPictureBytesHeld(), held) << "all given back now";
  if (mostInBigBlocks) {
    EXPECT_LE(*mostInBigBlocks, static_cast<size_t>(kHugeBytes))
        << "no more than the one huge picture the budget has room for is in memory at once, and its decoding "
           "holds nothing big that the budget does not count";
  }
}
