// The battle camera: the horizontal follow, the zoom, the vertical position and the shakes.
#include <gtest/gtest.h>

#include <vector>

#include "battle/camera.h"
#include "combat/contact.h"
#include "tests/support/test_fighter.h"

using namespace testsupport;

namespace {

// Sets each fighter's left edge so that its centre lands on the given x, taking kTestWidth as the
// fighter's width.
void PlaceCentres(float c0, float c1) {
  fighters[0].posX = c0 - kTestWidth / 2;
  fighters[1].posX = c1 - kTestWidth / 2;
}

}  // namespace

// The expected target is the midpoint less 320, so centres 480 and 800 aim at 320. From 314 a
// single step lands exactly on the target, because the gap is under 10.
TEST(Camera, FollowsTheMidpointAtTenPixelsAFrame) {
  StartTestFight();
  PlaceCentres(480, 800);  // midpoint 640: target 320
  cameraX = 314;
  UpdateCameraFollow();
  EXPECT_FLOAT_EQ(cameraX, 320) << "within 10 pixels it lands on the target";
  PlaceCentres(580, 900);  // target 420
  int frames = 0;
  // From 320 to 420 is 100 pixels at 10 a frame, so exactly 10 steps are needed. The 50-frame cap
  // ends the loop if the camera never lands.
  while (cameraX != 420 && frames < 50) {
    UpdateCameraFollow();
    ++frames;
  }
  EXPECT_EQ(frames, 10);
  PlaceCentres(1200, 1270);  // target 915: held at the stage's end
  for (int i = 0; i < 100; ++i) UpdateCameraFollow();
  EXPECT_FLOAT_EQ(cameraX, 640);
}

// Pellow's move 34 skips the follow, leaving 100 instead of moving toward 320, and sets
// cameraHeld. A value of 700 is still pulled back to the 640 limit.
TEST(Camera, PellowMove34HoldsTheViewButKeepsItClamped) {
  StartTestFight(kCharacterPellow, 0);
  fighters[0].moveNumber = 34;
  PlaceCentres(480, 800);
  cameraX = 100;
  UpdateCameraFollow();
  EXPECT_FLOAT_EQ(cameraX, 100);
  EXPECT_EQ(cameraHeld, 1);
  cameraX = 700;
  UpdateCameraFollow();
  EXPECT_FLOAT_EQ(cameraX, 640);
}

// At 401 apart the zoom opens 0.5 a frame, so 60 frames reach the cap of 30. A zoom event then
// pulls it down 2 a frame.
TEST(Camera, ZoomOpensWithDistanceAndClosesForZoomEvents) {
  StartTestFight();
  cameraZoom = 0;
  zoomEventTimer = 0;
  PlaceCentres(300, 701);  // 401 apart
  for (int i = 0; i < 60; ++i) UpdateZoomAndShake();
  EXPECT_FLOAT_EQ(cameraZoom, 30) << "30 in 60 frames";
  EXPECT_EQ(fighterDistance, 401);
  UpdateZoomAndShake();
  EXPECT_FLOAT_EQ(cameraZoom, 30);

  zoomEventTimer = 10;
  UpdateZoomAndShake();
  EXPECT_FLOAT_EQ(cameraZoom, 28) << "the distance cannot open it past 30, then -2 for the event";
  cameraZoom = -29;
  UpdateZoomAndShake();
  EXPECT_FLOAT_EQ(cameraZoom, -30.5f);
  UpdateZoomAndShake();
  EXPECT_FLOAT_EQ(cameraZoom, -30) << "it settles around -30";
  zoomEventTimer = 0;
  zoomFocusX = 77;
  PlaceCentres(480, 800);
  UpdateZoomAndShake();
  EXPECT_FLOAT_EQ(cameraZoom, -28) << "after the event it returns by 2 a frame";
  EXPECT_EQ(zoomFocusX, 0);
  cameraZoom = 10;
  UpdateZoomAndShake();
  EXPECT_FLOAT_EQ(cameraZoom, 9.5f) << "close together the opened view closes by 0.5";
}

// Standing feet give 510, clamped to 480; raising both fighters by 400 gives 110. With zoom at 30,
// the lower limit becomes 4 × 30 = 120.
TEST(Camera, VerticalPositionFollowsTheFeetWithinItsLimits) {
  StartTestFight();
  cameraZoom = 0;
  UpdateZoomAndShake();
  EXPECT_FLOAT_EQ(cameraY, 480) << "standing: 510, held at 480";
  fighters[0].posY -= 400;
  fighters[1].posY -= 400;
  UpdateZoomAndShake();
  EXPECT_FLOAT_EQ(cameraY, 110);
  cameraZoom = 29.5f;
  PlaceCentres(300, 800);  // far apart: the zoom reaches 30
  UpdateZoomAndShake();
  EXPECT_FLOAT_EQ(cameraY, 120) << "an opened view stops at 4 x the zoom";
}

TEST(Camera, ShakeOffsetsFollowTheirPattern) {
  struct Case {
    float amount;
    std::vector<int> offsets;
  };
  // Offsets appear only on odd frames. Each one is 2 smaller than the last, with the sign
  // flipping, until 0: amount 10 gives -8, 6, -4, 2, and amount 40 starts at 38.
  const Case cases[] = {
      {10, {0, -8, 0, 6, 0, -4, 0, 2, 0, 0, 0}},
      {40, {0, 38, 0, -36}},
  };
  for (const Case& c : cases) {
    StartTestFight();
    shakeAmountY = c.amount;
    shakeAmountX = c.amount;
    for (size_t i = 0; i < c.offsets.size(); ++i) {
      UpdateZoomAndShake();
      EXPECT_EQ(shakeOffsetY, c.offsets[i]) << "amount " << c.amount << " frame " << i;
      EXPECT_EQ(shakeOffsetX, c.offsets[i]) << "amount " << c.amount << " frame " << i;
    }
  }
}
