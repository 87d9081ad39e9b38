// The character select screen in each mode, from the title to the scene after it.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/match_flow.h"
#include "common/fighter_record.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "tests/support/frontend_assets.h"

namespace {

constexpr int kConfirm = kPadButton1;
// Cancel is the button bit just above confirm.
constexpr int kCancel = kPadButton1 << 1;

TEST(SelectVersusComputer, CancelOnTheComputersChoiceResetsBothPlayersThenTheFightStarts) {
  GameHarness game;
  StartAtTitle(game);
  EnterSelect(game, kTitleVersusComputer);
  ASSERT_EQ(sceneIndex, kSceneSelect);
  EXPECT_EQ(fighters[0].characterId, kCharacterMirrak) << "the cursor starts on the top-left cell";

  // One step right from the top-left cell selects tolvar.
  Tap(game, kPadRight);
  EXPECT_EQ(fighters[0].characterId, kCharacterTolvar);
  Tap(game, kConfirm);
  EXPECT_EQ(selectState[0], kSelectCardTurned);
  EXPECT_GT(cardFlip[0], 0);
  // Zeroed so the toggle that follows is visible as 1.
  fighters[0].controlVariant = 0;
  Tap(game, kPadRight);
  EXPECT_EQ(fighters[0].controlVariant, 1) << "left or right toggles the variant";
  Tap(game, kConfirm);
  EXPECT_EQ(selectState[0], kSelectReady);

  // Player one now moves player two's cursor.
  Tap(game, kPadDown);
  // With player one ready, its input now moves player two's cursor; down then right lands on
  // dunmor.
  Tap(game, kPadRight);
  EXPECT_EQ(fighters[1].characterId, kCharacterDunmor);
  // Cancel here sends both players back to choosing and resets both card flips.
  Tap(game, kCancel);
  EXPECT_EQ(selectState[0], kSelectChoosing);
  EXPECT_EQ(selectState[1], kSelectChoosing);
  EXPECT_EQ(cardFlip[0], 0);
  EXPECT_EQ(cardFlip[1], 0);
  EXPECT_EQ(fadeCounter, 0) << "a cancel past the first choice does not leave the scene";

  // Two taps turn player one's card and ready it again. A single confirm then readies the
  // computer's choice.
  Tap(game, kConfirm);
  Tap(game, kConfirm);
  // Set to 0 to show that the fight still gets variant 1 for dunmor.
  fighters[1].controlVariant = 0;
  // Frame, not Tap, so the fade is read on the very frame both become ready.
  game.Frame(kConfirm);
  EXPECT_EQ(selectState[1], kSelectReady);
  EXPECT_EQ(fadeCounter, 15) << "both ready starts the fade";
  // 25 more frames, from level 15, reach the VS screen.
  EXPECT_EQ(FramesUntilSceneChanges(game, 40), 25);
  EXPECT_EQ(sceneIndex, kSceneVs);
  EXPECT_EQ(vsPortraitX[0], -860) << "the VS screen's first frame runs in the select's last";
  EXPECT_EQ(fighters[0].characterId, kCharacterTolvar);
  EXPECT_EQ(fighters[0].controlVariant, 1);
  EXPECT_EQ(fighters[1].characterId, kCharacterDunmor);
  EXPECT_EQ(fighters[1].controlVariant, 1) << "the computer plays dunmor with variant 1";
  EXPECT_EQ(stageIndex, 2) << "dunmor's stage";

  // The VS screen then lasts 124 frames before the battle.
  EXPECT_EQ(FramesUntilSceneChanges(game, 200), 124);
  EXPECT_EQ(sceneIndex, kSceneBattle);
}

TEST(SelectVersusComputer, CancelWhileChoosingLeavesToTheTitle) {
  GameHarness game;
  StartAtTitle(game);
  EnterSelect(game, kTitleVersusComputer);
  Tap(game, kCancel);
  // The flag is set at once; the scene itself changes only after the fade.
  EXPECT_EQ(selectCancelled, 1);
  FramesUntilSceneChanges(game, 40);
  EXPECT_EQ(sceneIndex, kSceneTitle);
}

TEST(SelectVersusComputer, MirrorMatchShowsTheSamePortraitTwiceTheSecondMirrored) {
  GameHarness game;
  StartAtTitle(game);
  EnterSelect(game, kTitleVersusComputer);
  // Player one picks tolvar with a card turn and a ready, then moves player two's cursor onto
  // tolvar too.
  Tap(game, kPadRight);
  Tap(game, kConfirm);
  Tap(game, kConfirm);
  Tap(game, kPadRight);
  Tap(game, kConfirm);
  FramesUntilSceneChanges(game, 40);
  ASSERT_EQ(sceneIndex, kSceneVs);
  EXPECT_EQ(fighters[0].characterId, kCharacterTolvar);
  EXPECT_EQ(fighters[1].characterId, kCharacterTolvar);
  // 98 more frames reach VS frame 99, when both cards are in place and no fade has begun.
  game.Frames(98);  // VS frame 99: player one's card at 120, player two's at 540, no fade yet
  ASSERT_EQ(fadeCounter, 0);
  const uint32_t left = PortraitLeftColour(kCharacterTolvar) & 0xFFFFFF;
  const uint32_t right = PortraitRightColour(kCharacterTolvar) & 0xFFFFFF;
  // A card's left half shows the portrait's left colour and its right half the right colour.
  // Player two's card has the two halves swapped.
  EXPECT_EQ(game.Pixel(60, 240), left);
  EXPECT_EQ(game.Pixel(180, 240), right);
  EXPECT_EQ(game.Pixel(480, 240), right) << "player two's card is mirrored";
  EXPECT_EQ(game.Pixel(600, 240), left);
  EXPECT_EQ(FramesUntilSceneChanges(game, 40), 26);
  EXPECT_EQ(sceneIndex, kSceneBattle);
}

TEST(SelectVersusPlayer, EachPlayerChoosesForItself) {
  GameHarness game;
  StartAtTitle(game);
  EnterSelect(game, kTitleVersusPlayer);
  // Tap takes player one's input, then player two's: player one turns its card while player two
  // moves down to garvin.
  Tap(game, kConfirm, kPadDown);
  EXPECT_EQ(selectState[0], kSelectCardTurned);
  EXPECT_EQ(fighters[1].characterId, kCharacterGarvin);
  // A second confirm readies player one and turns player two's card; the fade waits until both are
  // ready.
  Tap(game, kConfirm, kConfirm);
  EXPECT_EQ(selectState[0], kSelectReady);
  EXPECT_EQ(selectState[1], kSelectCardTurned);
  EXPECT_EQ(fadeCounter, 0);
  game.Frame(0, kConfirm);
  EXPECT_EQ(fadeCounter, 15);
}

// Puts player one on a cell and both players ready, and runs the select screen to its end.
void FinishSelect(GameHarness& game, int row, int column) {
  // Sets player one's cursor directly, and lets one frame pass so the cell's fighter is taken
  // before both players are forced ready.
  selectRow[0] = row;
  selectColumn[0] = column;
  game.Frame();
  selectState[0] = selectState[1] = kSelectReady;
  FramesUntilSceneChanges(game, 40);
}

TEST(SelectArcade, DrawNeverGivesThePairOstrelOrPlayerOnesOwnFighter) {
  GameHarness game;
  StartAtTitle(game);
  EnterSelect(game, kTitleArcade);
  struct Cell {
    int row, column, id;
  };
  // Cursor cell of player one and the character id it holds.
  const Cell cells[] = {{0, 0, 4}, {0, 1, 0}, {1, 0, 7}, {1, 1, 3}, {2, 0, 1}, {2, 1, 2}};
  for (unsigned seed = 1; seed <= 3; ++seed) {
    for (const Cell& cell : cells) {
      ChangeScene(kSceneSelect);
      // Multiplying by 7919 spreads the three seeds further apart for the draw.
      SeedRandom(seed * 7919);
      // A story run that beat everyone left every flag set: they are cleared first.
      std::fill(std::begin(fighters[0].beatenOpponents), std::end(fighters[0].beatenOpponents), 1);
      selectRow[1] = 1;
      // Player two's variant must come out 1 from this cursor cell, whatever character is drawn.
      selectColumn[1] = 1;  // dunmor under player two's cursor
      fighters[1].controlVariant = 0;
      FinishSelect(game, cell.row, cell.column);
      ASSERT_EQ(sceneIndex, kSceneVs);
      const int drawn = fighters[1].characterId;
      EXPECT_TRUE(drawn >= 0 && drawn < kCharacterCount) << drawn;
      EXPECT_NE(drawn, kCharacterPair);
      EXPECT_NE(drawn, kCharacterOstrel);
      EXPECT_NE(drawn, cell.id) << "never player one's own fighter";
      for (int id = 0; id < kCharacterCount; ++id) {
        const int expected = id == kCharacterPair || id == kCharacterOstrel || id == cell.id ? 1 : 0;
        EXPECT_EQ(fighters[0].beatenOpponents[id], expected) << "flag " << id;
      }
      EXPECT_EQ(fighters[1].controlVariant, 1) << "the variant comes from the cursor, not the draw";
    }
  }
}

TEST(SelectStory, FighterSixIsUnlockedBySixStoryClears) {
  for (int clears : {5, 6}) {
    GameHarness game;
    std::vector<int32_t> flags(10, 0);
    for (int i = 0; i < clears; ++i) flags[i] = 1;
    // Writes ten ints, the first `clears` of them 1; the select screen counts these into
    // unlockCount.
    game.WriteFile("dat\\se\\vek.dat", Ints(flags));
    StartAtTitle(game);
    EnterSelect(game, kTitleStory);
    EXPECT_EQ(unlockCount, clears);
    // Row 3 holds fighter six, ostrel; with 5 clears the cell is empty and shows kNoFighter.
    for (int i = 0; i < 3; ++i) Tap(game, kPadDown);
    ASSERT_EQ(selectRow[0], 3);
    const bool unlocked = clears > 5;
    EXPECT_EQ(fighters[0].characterId, unlocked ? kCharacterOstrel : kNoFighter) << clears << " clears";
    Tap(game, kConfirm);
    EXPECT_EQ(selectState[0], unlocked ? kSelectCardTurned : kSelectChoosing)
        << "an empty cell cannot be confirmed, " << clears << " clears";
  }
}

TEST(SelectStory, RunGoesThroughThePreviewAndTheVsScreenIntoTheBattle) {
  GameHarness game;
  StartAtTitle(game);
  EnterSelect(game, kTitleStory);
  // Set beforehand to show that a new story run clears every beaten flag.
  std::fill(std::begin(fighters[0].beatenOpponents), std::end(fighters[0].beatenOpponents), 1);
  Tap(game, kPadRight);
  Tap(game, kConfirm);
  fighters[1].controlVariant = 0;
  game.Frame(kConfirm);
  // In story mode one confirm from player one readies both players.
  EXPECT_EQ(selectState[1], kSelectReady) << "in story mode player one's choice readies both";
  EXPECT_EQ(FramesUntilSceneChanges(game, 40), 25);

  ASSERT_EQ(sceneIndex, kSceneStagePreview);
  // The preview scrolls 5 per frame, so its first frame, run during the select's last, gives 5,
  // and 127 frames give 635.
  EXPECT_EQ(sceneScroll, 5) << "the preview's first frame runs in the select's last";
  EXPECT_EQ(fighters[1].characterId, StoryOpponent(kCharacterTolvar, 0));
  EXPECT_EQ(fighters[1].characterId, kCharacterPellow);
  EXPECT_EQ(stageIndex, 5) << "pellow's stage";
  for (int id = 0; id < kCharacterCount; ++id) EXPECT_EQ(fighters[0].beatenOpponents[id], 0);

  game.Frames(126);
  EXPECT_EQ(sceneScroll, 635);
  EXPECT_EQ(fadeCounter, 0);
  game.Frame();
  EXPECT_EQ(sceneScroll, 640);
  // The preview starts its fade by itself at scroll 640, in the same frame, reaching level 11.
  EXPECT_EQ(fadeCounter, 11) << "the fade starts by itself at scroll 640";
  // A stage set here must survive the VS screen, which shows story mode keeps the preview's
  // choice.
  stageIndex = 8;  // stands in for a stage the VS screen would not choose from pellow
  EXPECT_EQ(FramesUntilSceneChanges(game, 40), 25);
  ASSERT_EQ(sceneIndex, kSceneVs);
  EXPECT_EQ(fighters[1].controlVariant, 1) << "the preview sets the opponent's own variant";
  EXPECT_EQ(stageIndex, 8) << "in story mode the VS screen keeps the preview's stage";

  EXPECT_EQ(FramesUntilSceneChanges(game, 200), 125);
  EXPECT_EQ(sceneIndex, kSceneBattle);
}

TEST(StagePreview, ConfirmStartsTheFadeOnce) {
  GameHarness game;
  StartAtTitle(game);
  storyStage = 1;
  fighters[1].characterId = kCharacterGarvin;
  ChangeScene(kSceneStagePreview);
  // Story stage 1 against garvin gives stage 6 on entering the preview.
  EXPECT_EQ(stageIndex, 6);
  game.Frames(10);
  game.Frame(kConfirm);
  EXPECT_EQ(fadeCounter, 15);
  game.Frame(kConfirm);
  Tap(game, kConfirm);
  // The level rises from 15 to 45 over the following frames whatever is pressed; a confirm neither
  // restarts nor speeds it.
  EXPECT_EQ(fadeCounter, 45) << "a confirm during the fade changes nothing";
  // The remaining 21 frames take the level to its cap of 255, where the scene changes.
  EXPECT_EQ(FramesUntilSceneChanges(game, 40), 21) << "the level is clamped to 255 and the scene changes there";
}

}  // namespace
