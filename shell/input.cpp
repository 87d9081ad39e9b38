// The input poll.
#include "shell/input.h"

#include "common/input.h"
#include "kit/kit.h"
#include "shell/settings.h"

namespace {

// Buttons 6 and 7 follow fixed pad bits whatever the key map says; nothing in the game reads them.
constexpr int kButton6Bit = 1024;
constexpr int kButton7Bit = 2048;
constexpr int kMappedButtons = 6;

void PollPlayer(int player, int padType) {
  const int bits = GetPadState(padType);
  InputState& in = inputStates[player];
  if (bits & kPadBitUp) in.vertical = 1;
  if (bits & kPadBitDown) in.vertical = -1;  // down wins over up
  if (bits & kPadBitLeft) in.horizontal = -1;
  if (bits & kPadBitRight) in.horizontal = 1;  // right wins over left
  for (int i = 0; i < kMappedButtons; i++) {
    if (bits & keyMap[player][i]) in.buttons[i] = 1;
  }
  if (bits & kButton6Bit) in.buttons[6] = 1;
  if (bits & kButton7Bit) in.buttons[7] = 1;
}

}  // namespace

void PollInput() {
  inputStates[0] = {};
  inputStates[1] = {};
  PollPlayer(0, kPadKeyAndFirst);
  PollPlayer(1, kPadSecond);
}
