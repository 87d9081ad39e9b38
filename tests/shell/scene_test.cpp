/*
 * Tests the scene machine by filling sceneTable entries with recording functions that append to
 * the shared calls list, then running frames or ChangeScene and comparing that list. Each test
 * starts a GameHarness, installs entries with Record, sets sceneIndex directly and checks the
 * order of frame, data, images and sounds calls. The tests also check which pictures, sounds and
 * digit tiles survive a change. The last test checks how far DrawFadeOverlay darkens the screen
 * and that draw state is restored afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/camera.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "tests/support/harness.h"
#include "tests/support/pictures.h"

namespace {

// What the recording scene functions saw, in order.
std::vector<std::string> calls;

// N is fixed at compile time, so each installed function records which table entry ran without any
// shared state beyond calls.
template <int N>
void Frame() {
  calls.push_back("frame " + std::to_string(N));
}
template <int N>
void Data() {
  // Logging fadeCounter and the zoom at the moment data runs lets the tests prove ChangeScene
  // reset both before calling it.
  calls.push_back("data " + std::to_string(N) + " fade " + std::to_string(fadeCounter) + " zoom " +
                  std::to_string(static_cast<int>(cameraZoom)));
}
template <int N>
void Images() {
  calls.push_back("images " + std::to_string(N));
}
template <int N>
void Sounds() {
  calls.push_back("sounds " + std::to_string(N));
}

template <int N>
void Record() {
  // Replaces the whole entry, so a test that needs a scene to change scene overwrites .frame
  // afterwards.
  sceneTable[N] = {Frame<N>, Data<N>, Images<N>, Sounds<N>};
}

// Scene functions that change scene on their first frame.
void SelectGoesToVs() {
  Frame<1>();
  ChangeScene(kSceneVs);
}
void TitleGoesToSelect() {
  Frame<3>();
  ChangeScene(kSceneSelect);
}

bool Alive(int pic) {
  int w = 0, h = 0;
  // A handle counts as alive when GetImageSize reports 0 for it.
  return GetImageSize(pic, &w, &h) == 0;
}

class SceneMachine : public ::testing::Test {
 protected:
  // calls is global, so without this a test would see entries left by the one before it.
  void SetUp() override { calls.clear(); }
};

}  // namespace

TEST_F(SceneMachine, AChangeToAHigherSceneRunsItsFirstFrameInTheSamePass) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  Record<1>();
  Record<2>();
  sceneTable[1].frame = SelectGoesToVs;
  sceneIndex = kSceneSelect;
  game.Frame();
  // The expected list shows kSceneSelect is entry 1 and kSceneVs entry 2: the change happens
  // inside frame 1, and frame 2 still runs in this pass.
  EXPECT_EQ(calls, (std::vector<std::string>{"frame 1", "data 2 fade 0 zoom 0", "images 2", "sounds 2", "frame 2"}));
}

TEST_F(SceneMachine, AChangeToALowerSceneRunsItsFirstFrameInTheNextPass) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  Record<1>();
  Record<3>();
  sceneTable[3].frame = TitleGoesToSelect;
  sceneIndex = kSceneTitle;
  game.Frame();
  // Moving from entry 3 down to entry 1 loads scene 1 now, but frame 1 waits for the next pass.
  EXPECT_EQ(calls, (std::vector<std::string>{"frame 3", "data 1 fade 0 zoom 0", "images 1", "sounds 1"}));
  calls.clear();
  game.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"frame 1"}));
}

TEST_F(SceneMachine, AChangeResetsTheFadeAndCameraThenRunsDataPicturesSounds) {
  GameHarness game;
  // The digit tiles are reloaded at every change; they are their own masks.
  game.WriteFile("awp\\se\\fps.awp", Complemented(EncodePng(SolidPicture(320, 38, 0xFFFFFFFF))));
  game.WriteFile("awp\\se\\fpsm.awp", Complemented(EncodePng(SolidPicture(37, 17, 0xFFFFFFFF))));
  ASSERT_EQ(game.Start(), 0);
  Record<5>();
  const int old = CreateTestImage(SolidPicture(2, 2, 0xFFFF0000));
  sceneImages[3] = old;
  // Nonzero values, so "fade 0 zoom 0" in the record shows both were reset.
  fadeCounter = 265;
  cameraZoom = 30;
  ChangeScene(kSceneStagePreview);
  EXPECT_EQ(sceneIndex, kSceneStagePreview);
  EXPECT_EQ(calls, (std::vector<std::string>{"data 5 fade 0 zoom 0", "images 5", "sounds 5"}));
  EXPECT_FALSE(Alive(old)) << "the old scene's pictures are deleted";
  EXPECT_EQ(sceneImages[3], -1) << "and their handles forgotten";
  for (int i = 0; i < kDigitImageCount; i++) EXPECT_TRUE(Alive(digitImages[i])) << "digit tile " << i;
}

TEST_F(SceneMachine, VsToBattleKeepsThePicturesTheVsScreenLoaded) {
  struct Case {
    int from, to;
    bool keeps;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {kSceneVs, kSceneBattle, true, {"data 0 fade 0 zoom 0", "sounds 0"}},
      {kSceneSelect, kSceneVs, false, {"data 2 fade 0 zoom 0", "images 2", "sounds 2"}},
  };
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  Record<0>();
  Record<2>();
  for (const Case& c : cases) {
    calls.clear();
    // A fresh picture each case, because the Select-to-VS case deletes it.
    const int pic = CreateTestImage(SolidPicture(2, 2, 0xFF0000FF));
    sceneImages[40] = pic;
    sceneIndex = c.from;
    ChangeScene(c.to);
    EXPECT_EQ(calls, c.calls) << c.from << " -> " << c.to;
    EXPECT_EQ(Alive(pic), c.keeps) << c.from << " -> " << c.to;
    EXPECT_EQ(sceneImages[40] == pic, c.keeps) << c.from << " -> " << c.to;
  }
}

TEST_F(SceneMachine, SoundsAreDeletedAndForgottenAtEveryChange) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  sceneSounds[0] = 5;
  sceneIndex = kSceneVs;
  ChangeScene(kSceneBattle);
  EXPECT_EQ(sceneSounds[0], -1) << "the VS-to-battle change keeps pictures, never sounds";
}

TEST_F(SceneMachine, FadeOverlayDarkensTheWholeScreenByTheFadeLevel) {
  struct Case {
    int fade;
    uint32_t expected;  // a white screen after the overlay
  };
  // Level 128 leaves 255 * (255 - 128) / 255 = 127, that is 0x7F; 265 is past 255 and still gives
  // black.
  const Case cases[] = {{0, 0xFFFFFF}, {128, 0x7F7F7F}, {255, 0x000000}, {265, 0x000000}};
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  sceneImages[0] = CreateTestImage(SolidPicture(64, 48, 0xFF3060A0));
  for (const Case& c : cases) {
    // A fight left zoomed and shaking: the front end's view reset puts the camera back at rest.
    cameraX = 400;
    cameraZoom = 30;
    shakeOffsetX = 12;
    shakeOffsetY = -7;
    zoomFocusX = 50;
    zoomFocusY = 20;
    ResetSceneView();
    fadeCounter = c.fade;
    DrawRect(0, 0, kScreenWidth, kScreenHeight, MakeColor(255, 255, 255), 1);
    DrawFadeOverlay();
    // The four corners and the centre of the 640 x 480 screen.
    for (auto [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}, {320, 240}})
      EXPECT_NEAR(static_cast<int>(game.Pixel(x, y) & 0xFF), static_cast<int>(c.expected & 0xFF), 1)
          << "fade " << c.fade << " at " << x << ", " << y;
    EXPECT_EQ(game.Pixel(320, 240) >> 8 & 0xFF, game.Pixel(320, 240) & 0xFF) << "the overlay is black";
  }
  DrawRect(0, 0, 4, 4, MakeColor(255, 255, 255), 1);
  EXPECT_EQ(game.Pixel(1, 1), 0xFFFFFFu) << "blend and brightness are restored";
}
