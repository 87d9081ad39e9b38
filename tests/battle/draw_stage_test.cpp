/*
 * Checks the stage background drawing on the fixture's quiet view. LoadLayers builds two 8 x 8
 * layers whose colours show which layer lands on a pixel. Each test sets the camera, stage index,
 * background detail and freeze state, draws the background (or the whole battle), and reads single
 * screen pixels. Negative computes the colour a super freeze should leave on the stage: the
 * inverted channel scaled by a per-channel strength. Most tests end by checking that the kit's
 * drawing state is back at rest.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

constexpr uint32_t kFar = 0x204060;
constexpr uint32_t kFarLow = 0x206040;
constexpr uint32_t kNear = 0x808080;

// A near layer whose left half is see-through (its mask black there), over a far layer whose top and
// bottom halves differ.
void LoadLayers() {
  TestPicture far = SolidPicture(8, 8, 0xFF000000u | kFar);
  for (int y = 4; y < 8; ++y)
    for (int x = 0; x < 8; ++x) far.At(x, y) = 0xFF000000u | kFarLow;
  sceneImages[kPicStageFar] = CreateTestImage(far);
  const TestPicture mask = SplitPicture(8, 8, 0xFF000000u, 0xFFFFFFFFu);
  const TestPicture near = SolidPicture(8, 8, 0xFF000000u | kNear);
  sceneImages[kPicStage] = CreateTestImage(near, &mask);
}

// Each channel becomes k * (255 - v) / 255, rounded; multiplying by 257 and shifting by 16 stands
// in for dividing by 255. For a kNear channel (128) at k 200: (200 * 127 + 128) * 257 >> 16 = 100,
// so Negative(kNear, 200, 200, 200) is 0x646464; at k 255 a 128 channel gives 127.
uint32_t Negative(uint32_t c, int r, int g, int b) {
  auto one = [](uint32_t v, int k) { return ((static_cast<uint32_t>(k) * (255 - v) + 128) * 257) >> 16; };
  return one(c >> 16 & 0xFF, r) << 16 | one(c >> 8 & 0xFF, g) << 8 | one(c & 0xFF, b);
}

}  // namespace

TEST(StageBackground, FarLayerSinksAtHalfTheCamerasHeightUnderTheNearLayer) {
  ResetBattleView();
  LoadLayers();
  backgroundDetail = 1;
  cameraX = 320;  // the near layer's see-through half on the screen's left half
  cameraY = 100;  // the far layer at stage y 50..1010, its halves meeting at 530: screen 430
  DrawStageBackground();
  SaveFrame("draw_stage_layers.png");
  EXPECT_EQ(ScreenPixel(10, 425), kFar);
  EXPECT_EQ(ScreenPixel(10, 435), kFarLow);
  EXPECT_EQ(ScreenPixel(600, 425), kNear) << "the near layer covers the far one where it is opaque";
  EXPECT_TRUE(DrawingStateAtRest());
}

TEST(StageBackground, SuperFreezeNegativeCoversOnlyTheStage) {
  struct Case {
    int stage;
    int detail;
    int red;
  };
  // Only stage 2 with detail inverts red at full strength (255); every other stage and detail pair
  // inverts all three channels at 200.
  const Case cases[] = {{3, 1, 200}, {2, 1, 255}, {1, 1, 200}, {2, 0, 200}, {5, 0, 200}};
  for (const Case& c : cases) {
    const std::string what = "stage " + std::to_string(c.stage) + " detail " + std::to_string(c.detail);
    ResetBattleView();
    // With cameraY 480 the fighter's stage rows 705..905 are screen rows 225..425 and it spans x
    // 100..200, so (150, 300) lies inside it.
    cameraY = 480;
    sceneImages[kPicStage] = Solid(8, 8, kNear);
    sceneImages[kPicHudFrame] = Solid(8, 8, 0x00C0C0);
    fighterPictures[0] = Solid(kFighterW, kFighterH, 0xFF0000);
    fighters[0].posX = 100;
    fighters[0].posY = 905 - kFighterH;
    stageIndex = c.stage;
    backgroundDetail = c.detail;
    superFreeze = 30;
    DrawBattle();
    EXPECT_EQ(ScreenPixel(400, 100), Negative(kNear, c.red, 200, 200)) << what;
    EXPECT_EQ(ScreenPixel(150, 300), 0xFF0000u) << what << ": the fighter keeps its colour";
    EXPECT_EQ(ScreenPixel(320, 30), 0x00C0C0u) << what << ": the HUD keeps its colour";
  }
}

TEST(StageBackground, StageZeroAddsItsScrollingLayerAfterTheNegative) {
  ResetBattleView();
  backgroundDetail = 1;
  stageIndex = 0;
  sceneImages[kPicStage] = Solid(8, 8, kNear);
  sceneImages[kPicStageScroll] = CreateTestImage(SplitPicture(8, 8, 0xFF200000u, 0xFF002000u));
  backgroundScroll = 100;  // copies at -1180..100 and 100..1380
  DrawStageBackground();
  // Each copy is 1280 wide, so screen x 50 falls in the right half of the copy spanning -1180..100
  // and x 150 in the left half of the copy starting at 100.
  const uint32_t left = 0x100000, right = 0x001000;  // the halves at strength 128
  EXPECT_EQ(ScreenPixel(50, 300), kNear + right) << "the right half of the copy on the left";
  EXPECT_EQ(ScreenPixel(150, 300), kNear + left);
  superFreeze = 1;
  ClearScreen();
  DrawStageBackground();
  EXPECT_EQ(ScreenPixel(150, 300), Negative(kNear, 200, 200, 200) + left) << "added on top of the negative";
  EXPECT_TRUE(DrawingStateAtRest());
}

TEST(StageBackground, StageOnePiecesTurnOnlyWithDetail) {
  for (int detail : {1, 0}) {
    ResetBattleView();
    LoadLayers();
    stageIndex = 1;
    backgroundDetail = detail;
    for (int k = 0; k < 7; ++k) sceneImages[kPicStagePieces + k] = Solid(40, 20, 0xF00000);
    // A fixed frame count makes both detail settings draw the same frame.
    battleFrameCount = 90;
    DrawStageBackground();
    // The piece at (340, 340), under the near layer's see-through half.
    EXPECT_EQ(ScreenPixel(340, 340) == 0xF00000, detail == 1) << "detail " << detail;
  }
}
