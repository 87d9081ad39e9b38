/*
 * Defines the input records and latches, and turns held levels into one-frame presses. Each Take
 * call compares the current level with its latch, then stores the level, so a second call in the
 * same frame reports no press.
 */
#include "common/input.h"

InputState inputStates[2];
int32_t buttonHeld[2][kLatchButtons];
int32_t verticalLatch[2];
int32_t horizontalLatch[2];

int TakeButtonPress(int player, int button) {
  const int level = inputStates[player].buttons[button];
  const int press = level == 1 && buttonHeld[player][button] == 0 ? 1 : 0;
  buttonHeld[player][button] = level == 1 ? 1 : 0;
  return press;
}

int TakeVerticalPress(int player) {
  const int v = inputStates[player].vertical;
  const int press = v != 0 && v != verticalLatch[player] ? v : 0;
  verticalLatch[player] = v;
  return press;
}

int TakeHorizontalPress(int player) {
  const int h = inputStates[player].horizontal;
  const int press = h != 0 && h != horizontalLatch[player] ? h : 0;
  horizontalLatch[player] = h;
  return press;
}
