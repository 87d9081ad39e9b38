// A story fight on the placeholder tree, entered from the title and the select screen by the pads: the
// talk before it is voiced, typed and drawn, player one's confirm presses end it and the countdown starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/match_flow.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "story/dialogue.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

// Runs the whole game in a harness whose folder links to the build's asset tree.
class StoryFight : public ::testing::Test {
 protected:
  GameHarness game;

  void SetUp() override {
    // Links each top-level entry of the build's assets into the harness folder, then starts from
    // the opening movie.
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(CORVANE_BINARY_DIR) / "assets")) {
      fs::create_symlink(e.path(), fs::path(game.Dir().Path()) / e.path().filename());
    }
    sceneIndex = kSceneOpeningMovie;
  }
  // A frame with the pad down and one with nothing, so the next Tap is a fresh press.
  void Tap(int pad) {
    game.Frame(pad);
    game.Frame(0);
  }
  // Runs up to limit empty frames and reports reached() afterwards, so reaching it on the last
  // allowed frame still counts.
  bool RunUntil(bool (*reached)(), int limit) {
    for (int i = 0; i < limit && !reached(); ++i) game.Frame(0);
    return reached();
  }
  // The sound log's "track " lines with that 6-byte prefix stripped, in log order.
  std::vector<std::string> Tracks() const {
    std::vector<std::string> tracks;
    for (const std::string& line : KitSoundLog()) {
      if (line.rfind("track ", 0) == 0) tracks.push_back(line.substr(6));
    }
    return tracks;
  }
};

// Pixels in the rectangle as light as the text's white, or as black as the window's bars.
int PixelsIn(const GameHarness& game, int x1, int y1, int x2, int y2, bool white) {
  int n = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      // Alpha is masked off; white compares the colour as one number (at least 0xC0C0C0, decided
      // mostly by the red byte), black needs all three bytes zero.
      const uint32_t p = game.Pixel(x, y) & 0xFFFFFF;
      n += white ? (p >= 0xC0C0C0) : (p == 0);
    }
  }
  return n;
}
int WhitePixels(const GameHarness& game, int x1, int y1, int x2, int y2) { return PixelsIn(game, x1, y1, x2, y2, true); }
int BlackPixels(const GameHarness& game, int x1, int y1, int x2, int y2) { return PixelsIn(game, x1, y1, x2, y2, false); }

}  // namespace

TEST_F(StoryFight, TheTalkBeforeTheFirstFightIsTurnedByConfirmAndThenTheCountdownStarts) {
  ASSERT_EQ(game.Start(), 0);
  // Seeded right after start, so the select screen's choices come out the same each run.
  SeedRandom(7);
  ASSERT_TRUE(RunUntil([] { return sceneIndex == kSceneTitle; }, 10));
  game.Frames(2);
  Tap(kPadButton1);  // story, the title's first item
  ASSERT_TRUE(RunUntil([] { return sceneIndex == kSceneSelect; }, 60));
  game.Frames(2);
  Tap(kPadButton1);  // the fighter under the cursor
  Tap(kPadButton1);  // its control variant
  ASSERT_TRUE(RunUntil([] { return sceneIndex == kSceneBattle; }, 1000)) << "through the preview and the VS screen";
  // Player two is the first step of player one's ladder.
  ASSERT_EQ(fighters[1].characterId, StoryOpponent(fighters[0].characterId, 0)) << "the ladder's first fight";
  const DialogueScript* script = PreFightScript(fighters[0].characterId, fighters[1].characterId);
  ASSERT_NE(script, nullptr);
  ASSERT_NE(script->pages[0].voice, nullptr);
  // Cleared once the battle scene is reached, so only the window's voices are logged below.
  KitClearSoundLog();

  ASSERT_TRUE(RunUntil([] { return battlePhaseTimer == kPhaseDialogue; }, 600)) << "the window opens";
  EXPECT_EQ(Tracks(), std::vector<std::string>{script->pages[0].voice})
      << "the first voice starts as the bands slide in";
  game.Frames(80);  // the first page typed out
  EXPECT_EQ(battlePhaseTimer, kPhaseDialogue) << "the fight waits for the talk";
  const int side = script->pages[0].side;
  EXPECT_STREQ(dialogueText[kDialogueNameRow][side], script->pages[0].speaker);
  EXPECT_STREQ(dialogueText[0][side], script->pages[0].lines[0]) << "typed out";
  EXPECT_GT(WhitePixels(game, 8, 80, 640, 405), 200) << "the name and the lines are on the screen";
  // The whole 640x40 strip at the bottom is black while the window is open.
  EXPECT_EQ(BlackPixels(game, 0, 440, 640, 480), 640 * 40) << "the bottom bar";
  game.SavePng("story_fight_dialogue.png");

  int presses = 0;
  // Taps until the phase leaves the talk, capped at 40; a 5-page script should take 9 presses, one
  // for the typed first page and a show-whole press plus a turn for each of the other four.
  while (battlePhaseTimer == kPhaseDialogue && presses < 40) {
    Tap(kPadButton1);
    ++presses;
  }
  EXPECT_EQ(presses, 2 * script->pageCount - 1)
      << "a press turns the typed first page; each other page takes a skip and a turn";
  int voices = 0;
  for (int p = 0; p < script->pageCount; ++p) voices += script->pages[p].voice != nullptr;
  // Voiced pages only; silent pages add no track.
  EXPECT_EQ(static_cast<int>(Tracks().size()), voices) << "each page's voice once";
  const std::vector<std::string>& log = KitSoundLog();
  // Searches from the log's end back to the last "track" line, so a "trackstop" must come after
  // the last voice started.
  const auto lastVoice = std::find_if(log.rbegin(), log.rend(), [](const std::string& l) { return l.rfind("track ", 0) == 0; });
  EXPECT_NE(std::find(log.rbegin(), lastVoice, "trackstop"), lastVoice) << "the last press stops the voice";
  // The phase value at release must be at or below the countdown's start and keep falling over ten
  // frames without reaching 0.
  const int released = battlePhaseTimer;
  game.Frames(10);
  EXPECT_LT(battlePhaseTimer, released) << "the countdown runs";
  EXPECT_LE(released, kPhaseCountdown);
  EXPECT_GT(battlePhaseTimer, 0);
  EXPECT_LT(BlackPixels(game, 0, 440, 640, 480), 640 * 40) << "the window's bottom bar is gone";
  game.SavePng("story_fight_countdown.png");
}

TEST_F(StoryFight, TheIntermissionOnTheTreeTalksAndLeadsOnToTheStagePreview) {
  ASSERT_EQ(game.Start(), 0);
  ASSERT_TRUE(RunUntil([] { return sceneIndex == kSceneTitle; }, 10));
  // After tolvar's second story win, as the battle's exit leaves it.
  storyStage = 3;
  fighters[0].characterId = kCharacterTolvar;
  for (int& flag : fighters[0].beatenOpponents) flag = 0;
  // Pellow and sennit beaten, as stages 1 and 2 of tolvar's ladder leave them.
  fighters[0].beatenOpponents[kCharacterPellow] = fighters[0].beatenOpponents[kCharacterSennit] = 1;
  KitClearSoundLog();
  ChangeScene(kSceneIntermission);
  game.Frames(3);
  Tap(kPadButton1);  // ostrel's first page shown whole
  Tap(kPadButton1);  // and turned to harrov's
  game.Frames(80);
  EXPECT_EQ(dialoguePage, 1);
  EXPECT_GT(WhitePixels(game, 8, 280, 500, 405), 100) << "harrov's name and line";
  game.SavePng("intermission.png");
  int presses = 0;
  // Taps until the scene changes, capped at 60, then up to 40 empty frames for the hand-over.
  while (sceneIndex == kSceneIntermission && presses < 60) {
    Tap(kPadButton1);
    ++presses;
  }
  for (int i = 0; i < 40 && sceneIndex == kSceneIntermission; ++i) game.Frame(0);
  EXPECT_EQ(sceneIndex, kSceneStagePreview);
  EXPECT_EQ(Tracks().size(), 12u) << "the twelve pages tolvar's ladder leaves, each voiced once";
}
