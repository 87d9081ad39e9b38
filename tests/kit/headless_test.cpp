/*
 * Tests the headless kit started by KitInitHeadless. Its clock moves only through KitAdvanceClock,
 * and never backwards. Escape follows what the test scripts. A pump never waits for the frame
 * gate. Each new start resets the clock.
 */
#include <gtest/gtest.h>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"

namespace {

TEST(KitHeadless, ClockMovesOnlyWhenStepped) {
  ASSERT_EQ(KitInitHeadless(), 0);
  EXPECT_EQ(GetTickMilliseconds(0), 0);
  KitAdvanceClock(16);
  FlipScreen();
  EXPECT_EQ(PumpMessages(), 0);
  EXPECT_EQ(GetTickMilliseconds(0), 16) << "presenting and pumping never move the stepped clock";
  KitAdvanceClock(1);
  // A negative step is ignored: after 16 and then 1 the clock reads 17, not -33.
  KitAdvanceClock(-50);
  EXPECT_EQ(GetTickMilliseconds(0), 17) << "the clock never runs backwards";
  EXPECT_EQ(GetMultimediaTime(), 17u);
  EXPECT_EQ(kit::PresentCount(), 1);
  ASSERT_EQ(KitInitHeadless(), 0);
  EXPECT_EQ(GetTickMilliseconds(0), 0) << "a new start begins the clock again";
}

TEST(KitHeadless, EscapeFollowsTheScript) {
  ASSERT_EQ(KitInitHeadless(), 0);
  EXPECT_EQ(IsEscapeDown(), 0);
  KitSetEscapeDown(1);
  EXPECT_EQ(IsEscapeDown(), 1);
  KitSetEscapeDown(0);
  EXPECT_EQ(IsEscapeDown(), 0);
}

int gateWaits = 0;

// The stepped clock never moves here, so any wait for the gate would never end. The hook counts
// the waits, and none may occur.
TEST(KitHeadless, PumpNeverWaits) {
  ASSERT_EQ(KitInitHeadless(), 0);
  gateWaits = 0;
  kit::SetGateWaitHook([] { ++gateWaits; });
  // Passes of a frame loop whose clock never reaches the gate: a frame, then passes held back.
  for (int i = 0; i < 1000; ++i) {
    GetTickMilliseconds(0);
    // A frame is presented on every fourth pass, and the passes between are held back as in a real
    // frame loop.
    if (i % 4 == 0) FlipScreen();
    EXPECT_EQ(PumpMessages(), 0);
  }
  kit::SetGateWaitHook(nullptr);
  EXPECT_EQ(gateWaits, 0) << "a wait for the gate on the stepped clock would never end";
  EXPECT_EQ(GetTickMilliseconds(0), 0);
}

}  // namespace
