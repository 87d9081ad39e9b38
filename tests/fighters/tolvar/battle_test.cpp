// A tolvar move in the real battle step: every frame carries the hurt boxes, attack boxes and attack
// values of that frame, and the move ends on time.
#include <gtest/gtest.h>

#include "common/data_tables.h"
#include "fighters/tolvar/tables.h"
#include "tests/fighters/tolvar/tolvar_fight.h"

namespace {

// Box b of sprite s stored with its left edge at s, so a placed box tells the sprite it came from.
void FillTellingBoxes(int player) {
  BoxTable& boxes = boxTables[player];
  for (int s = 0; s < kSpriteCount; ++s) {
    for (int b = 0; b < kBoxesPerSprite; ++b) {
      const int i = s * kBoxesPerSprite + b;
      boxes.plane[kBoxPlaneLeft][i] = s;
      boxes.plane[kBoxPlaneRight][i] = s + 1;
      boxes.plane[kBoxPlaneTop][i] = -5000;  // far above the stage: nothing ever touches them
      boxes.plane[kBoxPlaneBottom][i] = -4990;
    }
  }
}

TEST(TolvarInBattle, EveryFrameOfAMoveCarriesItsBoxesAndValues) {
  for (int variant : {0, 1}) {
    tolvartest::StartTolvarFight(variant, 0);
    FillTellingBoxes(0);
    const FighterRecord& f = fighters[0];
    ASSERT_EQ(f.facing, 0);
    constexpr int kB2 = 4;
    tolvartest::Step(5, kB2);
    const int duration = kTolvarMoveDuration[7];
    for (int frame = 2; frame < duration; ++frame) {
      tolvartest::Step(5);
      ASSERT_EQ(f.moveNumber, 7) << "variant " << variant;
      ASSERT_EQ(f.moveFrame, frame);
      const int sprite = kTolvarSprites7[frame];
      EXPECT_EQ(f.hurtLeft[0] - 144, sprite) << "frame " << frame;
      EXPECT_EQ(f.attackLeftFacingRight[0] - 144, sprite) << "frame " << frame;
      EXPECT_FLOAT_EQ(f.damageFactor, variant == 0 ? 1.5f : 1.8f);
      EXPECT_EQ(f.cancelFrame, 16);
      EXPECT_EQ(f.jumpCancelable, 1);
    }
    tolvartest::Step(5);
    EXPECT_EQ(f.moveFrame, 0) << "ended after " << duration - 1 << " script frames";
    EXPECT_EQ(f.cancelFrame, -1) << "at rest again";
    EXPECT_EQ(f.hurtLeft[0] - 144, (f.animClock / 6) % 8) << "the standing sprite";
  }
}

}  // namespace
