/*
 * Tests training mode: how each dummy mode rewrites the dummy's input record, when the dummy
 * recovers in the air by itself, and how the training menu moves its cursor, changes settings,
 * closes, restarts, exits, hides and draws. The later tests run the same menu inside the battle
 * step between two test fighters. ResetTraining puts the shared globals back before every case,
 * installs TestCpu as the only CPU control function and points the battle scene's initData at
 * TestRestart, so calls and restarts can be counted. MenuFrame writes both players' input records
 * and then runs one menu update, which reads them against the per-player latches.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/input.h"
#include "tests/support/test_fighter.h"
#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

// Counts read by the tests; ResetTraining sets both back to 0.
int cpuCalls = 0;
int restarts = 0;

// The call is counted and the player is pushed left, so a case can see that the CPU ran and what
// it wrote.
void TestCpu(int p) {
  ++cpuCalls;
  inputStates[p].horizontal = -1;
}

// The battle's data initialiser as the restart sees it: the fight starts over and the pause closes.
void TestRestart() {
  // The restart is counted and the pause closed, and life goes back to 1000 so a test can see the
  // data was reset.
  ++restarts;
  pauseMenuOpen = 0;
  fighters[0].life = 1000;
}

void ResetTraining() {
  ResetBattleView();
  trainingMode = 1;
  dummyMode = autoGuard = autoTechOff = infiniteGauge = 0;
  trainingMenuCursor = trainingMenuHidden = 0;
  // The menu only acts during the pause, so it starts open.
  pauseMenuOpen = 1;
  fadeCounter = 0;
  // All latches start released, so the first input of each test counts as a new press.
  for (int p = 0; p < 2; ++p) {
    inputStates[p] = {};
    for (int32_t& l : buttonHeld[p]) l = 0;
    verticalLatch[p] = horizontalLatch[p] = 0;
  }
  cpuCalls = restarts = 0;
  // A one-entry list, so only TestCpu acts for the CPU role.
  const RoleFunction cpu[] = {TestCpu};
  SetRoleList(kRoleCpuControl, cpu, 1);
  sceneIndex = kSceneBattle;
  // The restart item calls this scene's initData, so TestRestart stands in for the battle's
  // initialiser here.
  sceneTable[kSceneBattle].initData = TestRestart;
}

// One frame of the menu with the given inputs (vertical, horizontal, buttons mask) for each player.
void MenuFrame(int v0, int h0, int b0, int v1 = 0, int h1 = 0, int b1 = 0) {
  const int v[2] = {v0, v1}, h[2] = {h0, h1}, b[2] = {b0, b1};
  for (int p = 0; p < 2; ++p) {
    inputStates[p].vertical = v[p];
    inputStates[p].horizontal = h[p];
    // Bit k of the mask becomes button k of the record.
    for (int k = 0; k < kInputButtons; ++k) inputStates[p].buttons[k] = (b[p] >> k) & 1;
  }
  UpdateTrainingMenu();
}

constexpr int kConfirm = 1 << 0;
// Bit 5, the same button whose latch is buttonHeld[p][5].
constexpr int kPause = 1 << 5;

}  // namespace

// The pad gives right and button 2 before the dummy runs: mode 0 clears them, modes 1 and 2 set
// down or up only on the ground, mode 3 keeps the pad, and mode 4 calls the CPU, whose left
// replaces the pad.
TEST(TrainingDummy, ModesWriteTheInputRecord) {
  struct Case {
    int mode;
    int airborne;
    int horizontal, vertical, button2;
    int cpu;
  };
  // The pad gave right and button 2 before the dummy runs.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},   {1, 0, 0, -1, 0, 0},  {1, 1, 0, 0, 0, 0}, {2, 0, 0, 1, 0, 0},
      {2, 1, 0, 0, 0, 0},   {3, 0, 1, 0, 1, 0},   {4, 0, -1, 0, 0, 1},
  };
  for (const Case& c : cases) {
    ResetTraining();
    dummyMode = c.mode;
    fighters[1].airborne = c.airborne;
    inputStates[1].horizontal = 1;
    inputStates[1].buttons[2] = 1;
    UpdateTrainingDummy(1);
    const std::string what = "mode " + std::to_string(c.mode) + " airborne " + std::to_string(c.airborne);
    EXPECT_EQ(inputStates[1].horizontal, c.horizontal) << what;
    EXPECT_EQ(inputStates[1].vertical, c.vertical) << what;
    EXPECT_EQ(inputStates[1].buttons[2], c.button2) << what;
    EXPECT_EQ(cpuCalls, c.cpu) << what;
  }
}

// Button 0 is pressed only in modes 0 to 2 with automatic recovery on, its latch released,
// airborne, knocked down and with no airTechLock; each later case breaks one of these.
TEST(TrainingDummy, RecoversInTheAirAtTheFirstChance) {
  struct Case {
    int mode, techOff, latch, airborne, knockdown, lock;
    int press;
  };
  const Case cases[] = {
      {0, 0, 0, 1, 1, 0, 1}, {2, 0, 0, 1, 5, 0, 1},  // the first chance
      {0, 1, 0, 1, 1, 0, 0},                         // automatic recovery off
      {3, 0, 0, 1, 1, 0, 0}, {4, 0, 0, 1, 1, 0, 0},  // the pad or the computer decides
      {0, 0, 1, 1, 1, 0, 0},                         // button 0 still latched: a press needs a release
      {0, 0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 3, 0},
  };
  for (const Case& c : cases) {
    ResetTraining();
    dummyMode = c.mode;
    autoTechOff = c.techOff;
    buttonHeld[1][0] = c.latch;
    fighters[1].airborne = c.airborne;
    fighters[1].knockdownTimer = c.knockdown;
    fighters[1].airTechLock = c.lock;
    UpdateTrainingDummy(1);
    EXPECT_EQ(inputStates[1].buttons[0], c.press)
        << "mode " << c.mode << " off " << c.techOff << " latch " << c.latch << " airborne " << c.airborne
        << " knockdown " << c.knockdown << " lock " << c.lock;
  }
}

// Vertical 1 moves the cursor up, and going up from item 0 wraps to 7; each player's vertical
// latch is checked separately, so both pressing in one frame add up.
TEST(TrainingMenu, CursorWrapsAndMovesOncePerPress) {
  ResetTraining();
  MenuFrame(1, 0, 0);
  EXPECT_EQ(trainingMenuCursor, 7) << "up from the first item wraps to the last";
  MenuFrame(1, 0, 0);
  EXPECT_EQ(trainingMenuCursor, 7) << "held: no new press";
  MenuFrame(-1, 0, 0);
  EXPECT_EQ(trainingMenuCursor, 0);
  // Player one still holds down from the last frame, so only player two's press counts and the
  // cursor goes from 0 to 1.
  MenuFrame(-1, 0, 0, -1, 0, 0);
  EXPECT_EQ(trainingMenuCursor, 1) << "player one's latch is still down; player two's press counts";
  MenuFrame(0, 0, 0, 0, 0, 0);
  MenuFrame(-1, 0, 0, -1, 0, 0);
  EXPECT_EQ(trainingMenuCursor, 3) << "both players pressing down in one frame move it by two";
}

// In one frame the cursor moves first and then left or right changes the item under its new place:
// down and right from item 0 change item 1, the dummy mode.
TEST(TrainingMenu, SettingsWrapAndFollowTheCursorsNewPlace) {
  ResetTraining();
  MenuFrame(-1, 1, 0);
  EXPECT_EQ(trainingMenuCursor, 1);
  EXPECT_EQ(dummyMode, 1) << "down and right in one frame: the item under the new place changes";
  MenuFrame(-1, 1, 0);
  EXPECT_EQ(dummyMode, 1) << "held right changes nothing more";
  MenuFrame(0, 0, 0);
  EXPECT_EQ(dummyMode, 1) << "a return to 0 changes nothing";
  dummyMode = 4;
  MenuFrame(0, 1, 0);
  EXPECT_EQ(dummyMode, 0) << "wraps within 0..4";
  MenuFrame(0, -1, 0);
  EXPECT_EQ(dummyMode, 4);
  struct Item {
    int cursor;
    int32_t* value;
  };
  const Item items[] = {{2, &autoGuard}, {3, &autoTechOff}, {4, &infiniteGauge}};
  for (const Item& item : items) {
    trainingMenuCursor = item.cursor;
    *item.value = 0;
    // A neutral frame first, so the left that follows is a new press.
    MenuFrame(0, 0, 0);
    MenuFrame(0, -1, 0);
    EXPECT_EQ(*item.value, 1) << "item " << item.cursor << " wraps within 0..1";
    // Player two's right flips the same setting back.
    MenuFrame(0, 0, 0, 0, 1, 0);
    EXPECT_EQ(*item.value, 0) << "item " << item.cursor << " by player two";
  }
  trainingMenuCursor = 0;
  // Player one's horizontal was 0 last frame, so this is a new press, but item 0 has no value to
  // change.
  MenuFrame(0, 1, 0);
  EXPECT_EQ(dummyMode, 4) << "the restart item has no value";
}

// The pause closes only on a new press while the menu is shown; the latch from the opening press
// must be released first.
TEST(TrainingMenu, PauseButtonClosesOnlyANewPressOfAShownMenu) {
  ResetTraining();
  buttonHeld[0][5] = 1;  // the press that opened the pause is still held
  MenuFrame(0, 0, kPause);
  MenuFrame(0, 0, kPause);
  EXPECT_EQ(pauseMenuOpen, 1);
  MenuFrame(0, 0, 0);
  EXPECT_EQ(buttonHeld[0][5], 0);
  trainingMenuHidden = 1;
  // While hidden the press still sets the latch but does not close the pause.
  MenuFrame(0, 0, kPause);
  EXPECT_EQ(pauseMenuOpen, 1) << "a hidden menu does not close";
  EXPECT_EQ(buttonHeld[0][5], 1);
  trainingMenuHidden = 0;
  MenuFrame(0, 0, 0);
  // Player one's latch was released by the neutral frame, and player two's new press closes the
  // menu.
  MenuFrame(0, 0, 0, 0, 0, kPause);
  EXPECT_EQ(pauseMenuOpen, 0) << "either player closes it";
}

// Confirm on item 0 restarts at once and the rest of the frame still runs, so player two's down
// moves the cursor from 0 to 1 afterwards.
TEST(TrainingMenu, ConfirmRestartsExitsAndHides) {
  ResetTraining();
  trainingMenuCursor = 0;
  fighters[0].life = 5;
  // Player one restarts while player two presses down in the same frame: the rest of the frame runs on.
  MenuFrame(0, 0, kConfirm, -1, 0, 0);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(fighters[0].life, 1000);
  EXPECT_EQ(pauseMenuOpen, 0);
  EXPECT_EQ(trainingMenuCursor, 1) << "player two's press after the restart still moves the cursor";
  EXPECT_EQ(buttonHeld[0][0], 1);
  MenuFrame(0, 0, kConfirm);
  EXPECT_EQ(restarts, 1) << "held: no new press";

  // The two exit items start a fade at 10 and leave the cursor where it is, so the exit can read
  // it.
  for (int item : {kTrainingItemSelect, kTrainingItemTitle}) {
    ResetTraining();
    trainingMenuCursor = item;
    MenuFrame(0, 0, kConfirm);
    EXPECT_EQ(fadeCounter, 10) << "item " << item << " starts the exit's fade";
    EXPECT_EQ(trainingMenuCursor, item) << "the exit reads the cursor";
  }

  ResetTraining();
  trainingMenuCursor = kTrainingItemHide;
  MenuFrame(0, 0, kConfirm);
  EXPECT_EQ(trainingMenuHidden, 1);
  // While hidden, down and right change neither the cursor nor the settings.
  MenuFrame(-1, 1, 0);
  EXPECT_EQ(trainingMenuCursor, kTrainingItemHide) << "a hidden menu does not move";
  MenuFrame(0, 0, 0);
  MenuFrame(0, 0, kConfirm);
  EXPECT_EQ(trainingMenuHidden, 0) << "the next confirm shows it again";
}

// Outside training the cursor and settings still change, but confirm is ignored and nothing is
// drawn.
TEST(TrainingMenu, RunsUnseenOutsideTraining) {
  ResetTraining();
  trainingMode = 0;
  // The menu's pictures are present, so an empty screen comes from trainingMode and not from
  // missing images.
  for (int entry = kPicMenuPanel; entry <= kPicMenuCursor; ++entry) sceneImages[entry] = Solid(8, 8, 0xFFFFFF);
  MenuFrame(-1, 1, 0);
  EXPECT_EQ(trainingMenuCursor, 1);
  EXPECT_EQ(dummyMode, 1) << "the settings change for the next training battle";
  trainingMenuCursor = 0;
  MenuFrame(0, 0, kConfirm);
  EXPECT_EQ(restarts, 0) << "button 0 does nothing outside training";
  EXPECT_EQ(buttonHeld[0][0], 0) << "and its latch is left alone";
  DrawTrainingMenu();
  EXPECT_EQ(CountLitPixels(), 0);
}

TEST(TrainingMenu, DrawnWordsAndCursor) {
  ResetTraining();
  sceneImages[kPicMenuBack] = Solid(8, 8, 0x101010);
  for (int k = 0; k < 11; ++k) {
    sceneImages[kPicMenuWords + k] = Solid(8, 8, 0xF0F0F0);
    sceneImages[kPicMenuWordsDark + k] = Solid(8, 8, 0x303030);
  }
  sceneImages[kPicMenuCursor] = Solid(8, 8, 0xFE0000);
  dummyMode = 2;
  autoGuard = 1;
  infiniteGauge = 1;
  trainingMenuCursor = 4;
  DrawTrainingMenu();
  SaveFrame("training_menu.png");
  // Whether each word shows its bright or dark picture, for dummy mode 2, auto guard on and
  // infinite gauge on.
  const int lit[11] = {0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1};
  const int xs[11] = {164, 234, 324, 384, 464, 164, 274, 164, 204, 164, 244};
  const int ys[11] = {170, 170, 170, 170, 170, 210, 210, 250, 250, 290, 290};
  for (int k = 0; k < 11; ++k) {
    // Sample where no later word overlaps this one.
    EXPECT_EQ(ScreenPixel(xs[k] + 2, ys[k] + 10), lit[k] ? 0xF0F0F0u : 0x303030u) << "word " << k;
  }
  // Alpha 128 blend rounded, with * 257 >> 16 standing for division by 255: for red, (254 * 128 +
  // 16 * 127 + 128) = 34672, times 257 shifted right by 16 gives 135.
  auto mix = [](uint32_t bar, uint32_t under) { return ((bar * 128 + under * 127 + 128) * 257) >> 16; };
  EXPECT_EQ(ScreenPixel(300, 280), mix(0xFE, 0x10) << 16 | mix(0, 0x10) << 8 | mix(0, 0x10))
      << "the cursor bar at alpha 128 over the panel";
  // Ten rows above the sample the bar is gone and the panel's own colour shows.
  EXPECT_EQ(ScreenPixel(300, 270), 0x101010u);
  trainingMenuHidden = 1;
  ClearScreen();
  DrawTrainingMenu();
  EXPECT_EQ(CountLitPixels(), 0);
}

// ---------------------------------------------------------------------------------------------------------
// In the battle step, between two test fighters.
// ---------------------------------------------------------------------------------------------------------

namespace {

// The pause opens with a new press and is then released, so the test's next confirm or pause
// counts as a new press.
void StartTrainingFight() {
  testsupport::StartTestFight();
  trainingMode = 1;
  dummyMode = autoGuard = autoTechOff = infiniteGauge = 0;
  trainingMenuCursor = trainingMenuHidden = 0;
  fighters[1].cpuControlled = 1;
  ASSERT_TRUE(testsupport::RunUntilFightStarts());
  testsupport::SetInput(0, 0, 0, kPause);
  testsupport::RunBattleFrames(1);
  ASSERT_EQ(pauseMenuOpen, 1);
  testsupport::SetInput(0, 0, 0, 0);
  testsupport::RunBattleFrames(1);
}

}  // namespace

TEST(TrainingBattle, ExitsLeadToSelectAndTitle) {
  struct Case {
    int item;
    int scene;
  };
  for (const Case& c : {Case{kTrainingItemSelect, kSceneSelect}, Case{kTrainingItemTitle, kSceneTitle}}) {
    StartTrainingFight();
    trainingMenuCursor = c.item;
    testsupport::SetInput(0, 0, 0, kConfirm);
    int frames = 0;
    while (sceneIndex == kSceneBattle && frames < 100) {
      testsupport::RunBattleFrames(1);
      ++frames;
    }
    EXPECT_EQ(sceneIndex, c.scene) << "item " << c.item;
    // The fade reaches 10 + 10 * 24 = 250 after 24 frames and 260 in the 25th, which ends the
    // battle scene.
    EXPECT_EQ(frames, 25) << "the fade starts at 10 and rises by 10 in the same frame: past 255 in the 25th";
  }
}

TEST(TrainingBattle, RestartStartsTheFightOverAndKeepsTheSettings) {
  StartTrainingFight();
  dummyMode = 2;
  trainingMenuCursor = kTrainingItemRestart;
  fighters[0].life = 10;
  // The frame count rising by exactly one shows the frame after the restart ran unpaused.
  const int frameCount = battleFrameCount;
  testsupport::SetInput(0, 0, 0, kConfirm);
  testsupport::RunBattleFrames(1);
  EXPECT_EQ(pauseMenuOpen, 0) << "the restart closes the pause";
  EXPECT_EQ(battlePhaseTimer, kPhaseAtLoad);
  EXPECT_GT(fighters[0].life, 10);
  EXPECT_EQ(battleFrameCount, frameCount + 1) << "the rest of the frame already runs, unpaused";
  EXPECT_EQ(dummyMode, 2);
  EXPECT_EQ(trainingMenuCursor, kTrainingItemRestart);
}

TEST(TrainingBattle, InfiniteGaugeKeepsBothGaugesAtTheirCap) {
  StartTrainingFight();
  // A second new press of pause closes the menu so the gauges update in play.
  testsupport::SetInput(0, 0, 0, kPause);
  testsupport::RunBattleFrames(1);  // the pause closes
  testsupport::SetInput(0, 0, 0, 0);
  ASSERT_EQ(pauseMenuOpen, 0);
  infiniteGauge = 1;
  fighters[0].powerGauge = 0;
  fighters[1].controlVariant = 1;
  fighters[1].powerGauge = 10;
  testsupport::RunBattleFrames(1);
  // With infiniteGauge each gauge is filled to its cap: 300 for fighter 0 and 150 for fighter 1,
  // which is set to control variant 1.
  EXPECT_EQ(fighters[0].powerGauge, 300);
  EXPECT_EQ(fighters[1].powerGauge, 150);
}
