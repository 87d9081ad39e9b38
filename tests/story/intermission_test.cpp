// The intermission: its two talks walked page by page, the pages passed over by the beaten fighters, the
// choice of talk by stage, the confirm it takes and the fade to the stage preview.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/match_flow.h"
#include "common/fighter_record.h"
#include "common/input.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "story/dialogue.h"
#include "story/figures.h"
#include "story/intermission.h"
#include "story/story.h"
#include "tests/story/script_walk.h"

using namespace scriptwalk;

namespace {

// The scene entered from the battle at the given stage with the given fighters beaten, as the scene
// change does it; nothing held.
void EnterIntermission(int stage, std::vector<int> beaten) {
  // Data, images and sounds are loaded in the scene change's order, and the log is then cleared so
  // only frame sounds remain.
  KitInitHeadless();
  storyStage = stage;
  for (int& flag : fighters[0].beatenOpponents) flag = 0;
  for (int id : beaten) fighters[0].beatenOpponents[id] = 1;
  inputStates[0].buttons[0] = 0;
  buttonHeld[0][0] = 0;
  sceneIndex = kSceneIntermission;
  InitIntermissionData();
  LoadIntermissionImages();
  LoadIntermissionSounds();
  KitClearSoundLog();
}

// Sets or clears player one's confirm and runs one scene frame.
void Frame(bool confirm) {
  inputStates[0].buttons[0] = confirm ? 1 : 0;
  IntermissionSceneFrame();
}

// Presses through the talk, pressed and released on alternate frames, up to the frame that ends it; the
// pages shown, in order.
std::vector<int> PagesShown(int pageCount) {
  // The first frame is released, so the opening page is recorded before any press. Presses then
  // alternate with releases because a held confirm acts once; each press reveals or turns. The
  // 400-frame cap stops a stalled talk.
  std::vector<int> shown;
  Frame(false);
  shown.push_back(dialoguePage);
  for (int i = 0; i < 400 && dialoguePage < pageCount; ++i) {
    Frame(i % 2 == 0);
    if (dialoguePage != shown.back() && dialoguePage < pageCount) shown.push_back(dialoguePage);
  }
  return shown;
}

bool Played(const std::string& voice) {
  const std::vector<std::string>& log = KitSoundLog();
  return std::find(log.begin(), log.end(), "track " + voice) != log.end();
}

}  // namespace

TEST(IntermissionScripts, EveryPageWithItsSpeakerVoiceAndRows) {
  const std::string tree = std::string(CORVANE_BINARY_DIR) + "/assets/";
  struct Expected {
    const DialogueScript* script;
    int pages;
    std::vector<int> rowsWritten, rowsWithWords;
  };
  const Expected talks[] = {
      {&kIntermissionOne, 14, {3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 4, 1, 1}},
      {&kIntermissionTwo, 8, {3, 3, 3, 3, 3, 3, 3, 3}, {1, 1, 3, 2, 3, 2, 3, 2}},
  };
  for (const Expected& talk : talks) {
    ASSERT_EQ(talk.script->pageCount, talk.pages);
    for (int p = 0; p < talk.pages; ++p) {
      const DialoguePage& page = talk.script->pages[p];
      const std::string where = std::to_string(talk.pages) + "-page talk, page " + std::to_string(p);
      // Lower-band pages are Harrov's and upper-band pages Ostrel's; the speaker, portrait and
      // voice folder all follow from the band.
      const bool harrov = page.side == kLowerBand;
      EXPECT_STREQ(page.speaker, harrov ? kNameHarrov : kNameOstrel) << where;
      EXPECT_LE(std::string(page.speaker).size(), 14u);
      EXPECT_TRUE(harrov ? page.portrait == kPortraitHarrov
                         : page.portrait == kNoPortrait || page.portrait == kPortraitOstrel)
          << where;
      EXPECT_EQ(RowsWritten(page), talk.rowsWritten[p]) << where;
      EXPECT_EQ(RowsWithWords(page), talk.rowsWithWords[p]) << where;
      ExpectPageText(page, 30, where);
      ASSERT_NE(page.voice, nullptr) << where;
      const std::string voice = page.voice;
      EXPECT_EQ(voice.rfind(std::string("wave\\") + (harrov ? "harrov" : "ostrel") + "\\demo\\demo_", 0), 0u);
      EXPECT_FALSE(ResolveGamePath((tree + voice).c_str()).empty()) << voice << " is in the tree";
    }
  }
  // Ostrel shows no portrait in the first talk.
  for (int p = 0; p < kIntermissionOne.pageCount; ++p) {
    if (kIntermissionOne.pages[p].side == kUpperBand) {
      EXPECT_EQ(kIntermissionOne.pages[p].portrait, kNoPortrait);
    }
  }
  // Page 4 + k of the first talk is skipped when tied[k] is beaten: 4 Tolvar, 5 Garvin, 6 Dunmor,
  // 7 Pellow, 8 Sennit.
  const int tied[] = {kCharacterTolvar, kCharacterGarvin, kCharacterDunmor, kCharacterPellow, kCharacterSennit};
  for (int p = 0; p < kIntermissionOne.pageCount; ++p) {
    const int expected = p >= 4 && p <= 8 ? tied[p - 4] : kAlwaysShown;
    EXPECT_EQ(kIntermissionOne.pages[p].skipIfBeaten, expected) << "page " << p;
  }
  for (int p = 0; p < kIntermissionTwo.pageCount; ++p) EXPECT_EQ(kIntermissionTwo.pages[p].skipIfBeaten, kAlwaysShown);
}

TEST(Intermission, PagesAboutBeatenFightersArePassedOver) {
  struct Case {
    const char* ladder;
    std::vector<int> beaten;
    std::vector<int> shown;
  };
  // For Pellow's ladder, beating Tolvar and Dunmor removes pages 4 and 6, leaving 5, 7 and 8 of
  // the tied run.
  const Case cases[] = {
      {"pellow's", {kCharacterTolvar, kCharacterDunmor}, {0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 12, 13}},
      {"tolvar's", {kCharacterPellow, kCharacterSennit}, {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13}},
      {"sennit's", {kCharacterGarvin, kCharacterDunmor}, {0, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13}},
  };
  for (const Case& c : cases) {
    EnterIntermission(3, c.beaten);
    EXPECT_EQ(PagesShown(14), c.shown) << c.ladder << " ladder";
  }

  // Sennit's ladder: the press that leaves page 4 crosses 5 and 6 and starts page 7 in the same frame.
  EnterIntermission(3, {kCharacterGarvin, kCharacterDunmor});
  dialoguePage = 4;
  Frame(false);
  // The page is fully revealed, so the next press turns it rather than revealing it.
  for (int& n : dialogueReveal) n = kRevealMax;
  KitClearSoundLog();
  Frame(true);
  EXPECT_EQ(dialoguePage, 7);
  EXPECT_TRUE(Played("wave\\ostrel\\demo\\demo_e.ogg")) << "page 7's voice starts in that frame";
  EXPECT_FALSE(Played("wave\\ostrel\\demo\\demo_c.ogg"));
  EXPECT_FALSE(Played("wave\\ostrel\\demo\\demo_d.ogg"));
  EXPECT_EQ(dialogueSide, kUpperBand);
  EXPECT_EQ(std::string(dialogueText[0][kUpperBand]), "\"T") << "its first line types at once";
}

TEST(Intermission, TheStagePicksTheTalk) {
  for (int stage : {3, 4, 5, 6}) {
    EnterIntermission(stage, {});
    Frame(false);
    // Stages 3 and 4 open the first talk with Ostrel's voice; stages 5 and 6 open the second with
    // Harrov's.
    EXPECT_TRUE(Played(stage >= 5 ? "wave\\harrov\\demo\\demo_05.ogg" : "wave\\ostrel\\demo\\demo_01.ogg"))
        << "stage " << stage;
  }
}

TEST(Intermission, TheSceneChanges25FramesAfterTheEndWhateverIsPressed) {
  EnterIntermission(6, {});
  EXPECT_EQ(PagesShown(8).size(), 8u);
  ASSERT_EQ(dialoguePage, 8);
  // Leaving the last page sets the fade counter and stops the voice.
  ASSERT_EQ(fadeCounter, 10) << "the end starts the fade";
  EXPECT_EQ(KitSoundLog().back(), "trackstop");
  int frames = 0;
  for (; frames < 100 && sceneIndex == kSceneIntermission; ++frames) Frame(frames % 2 == 0);
  // The change comes 25 frames on, whether confirm is pressed or released in between.
  EXPECT_EQ(frames, 25);
  EXPECT_EQ(sceneIndex, kSceneStagePreview);
  EXPECT_EQ(fadeCounter, 0);
}

TEST(Intermission, AConfirmHeldFromTheBattleDoesNotCount) {
  EnterIntermission(3, {});
  buttonHeld[0][0] = 1;  // the press that ended the battle's lines is still down
  for (int i = 0; i < 5; ++i) Frame(true);
  // Five frames at 2 bytes each reach 10, so the held confirm neither skipped nor turned.
  EXPECT_EQ(dialogueReveal[0], 10) << "the first page types on";
  Frame(false);
  Frame(true);
  EXPECT_EQ(dialogueReveal[0], kRevealAll) << "released and pressed again: the page shows whole";
}
