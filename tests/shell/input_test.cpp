#include <gtest/gtest.h>

#include <vector>

#include "common/input.h"
#include "kit/kit.h"
#include "shell/input.h"
#include "shell/settings.h"
#include "tests/support/harness.h"

namespace {

struct PollCase {
  int bits;
  int horizontal, vertical;
  std::vector<int> held;  // buttons held
};

std::vector<int> Held(const InputState& in) {
  std::vector<int> held;
  for (int i = 0; i < kInputButtons; i++)
    if (in.buttons[i] != 0) held.push_back(i);
  return held;
}

}  // namespace

TEST(InputPoll, PadBitsBecomeDirectionsAndButtons) {
  const PollCase cases[] = {
      {0, 0, 0, {}},
      {kPadLeft | kPadRight, 1, 0, {}},  // right wins
      {kPadUp | kPadDown, 0, -1, {}},    // down wins
      {kPadLeft | kPadUp, -1, 1, {}},
      {16 | 64 | 512, 0, 0, {0, 2, 5}},  // pad buttons 1, 3 and 6
      {1024 | 2048, 0, 0, {6, 7}},       // fixed bits, not the key map
      {4096 | 8192, 0, 0, {}},           // buttons 8 and 9 are never set
  };
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  for (const PollCase& c : cases) {
    KitSetPadState(kPadKeyAndFirst, c.bits);
    KitSetPadState(kPadSecond, 0);
    PollInput();
    EXPECT_EQ(inputStates[0].horizontal, c.horizontal) << "bits " << c.bits;
    EXPECT_EQ(inputStates[0].vertical, c.vertical) << "bits " << c.bits;
    EXPECT_EQ(Held(inputStates[0]), c.held) << "bits " << c.bits;
    EXPECT_EQ(Held(inputStates[1]), std::vector<int>{}) << "player two reads only the second pad";
  }
}

TEST(InputPoll, TheKeyMapFromConfigDecidesButtonsZeroToFive) {
  GameHarness game;
  // Player one: button 0 on pad buttons 1 and 2, button 6 mapped to pad button 1 (ignored).
  // Player two: button 3 on pad button 10.
  std::vector<int32_t> config(20, 0);
  for (int i = 0; i < 8; i++) config[i] = config[10 + i] = 16 << i;
  config[0] = 48;
  config[6] = 16;
  config[13] = 16 << 9;
  game.WriteFile("config.dat", Ints(config));
  ASSERT_EQ(game.Start(), 0);
  game.Frame(32, 16 << 9);
  EXPECT_EQ(Held(inputStates[0]), (std::vector<int>{0, 1})) << "pad button 2 holds button 0 and button 1";
  EXPECT_EQ(Held(inputStates[1]), (std::vector<int>{3}));
  game.Frame(16, 0);
  EXPECT_EQ(Held(inputStates[0]), (std::vector<int>{0})) << "button 6 never follows the key map";
  game.Frame(1024, 1024);
  EXPECT_EQ(Held(inputStates[0]), (std::vector<int>{6}));
  EXPECT_EQ(Held(inputStates[1]), (std::vector<int>{6}));
}

TEST(InputLatches, APressCountsOnceUntilTheButtonIsReleased) {
  // Levels of button 0 frame by frame, and whether the menu rule sees a press.
  const int levels[] = {1, 1, 1, 0, 1, 0, 0, 1};
  const int presses[] = {1, 0, 0, 0, 1, 0, 0, 1};
  buttonHeld[0][0] = 0;
  for (int i = 0; i < 8; i++) {
    inputStates[0].buttons[0] = levels[i];
    EXPECT_EQ(TakeButtonPress(0, 0), presses[i]) << "frame " << i;
  }
  buttonHeld[1][0] = 1;  // held across a scene change, or set by a movie scene
  inputStates[1].buttons[0] = 1;
  EXPECT_EQ(TakeButtonPress(1, 0), 0) << "a latch left set is not a new press";
}

TEST(InputLatches, ADirectionCountsWhenItDiffersFromTheLastOne) {
  const int inputs[] = {1, 1, -1, 0, -1, -1, 1};
  const int presses[] = {1, 0, -1, 0, -1, 0, 1};
  verticalLatch[0] = 0;
  horizontalLatch[0] = 0;
  for (int i = 0; i < 7; i++) {
    inputStates[0].vertical = inputs[i];
    inputStates[0].horizontal = inputs[i];
    EXPECT_EQ(TakeVerticalPress(0), presses[i]) << "frame " << i;
    EXPECT_EQ(verticalLatch[0], inputs[i]);
    EXPECT_EQ(TakeHorizontalPress(0), presses[i]) << "frame " << i;
    EXPECT_EQ(horizontalLatch[0], inputs[i]);
  }
}
