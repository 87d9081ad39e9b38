// The stick-motion recogniser shared by every fighter.
#include "fighters/common/motion_commands.h"

#include "common/move_queue.h"
#include "common/input.h"

int32_t stickDirection[kPlayerCount] = {kStickNeutral, kStickNeutral};
int32_t prevStickDirection[kPlayerCount] = {kStickNeutral, kStickNeutral};
int32_t stickHoldFrames[kCharacterCount][kPlayerCount] = {};

static_assert(kMotionSlotCount == kMotionProgressLength);

int StickDigit(int horizontal, int vertical) {
  const int column = horizontal > 0 ? 2 : (horizontal < 0 ? 0 : 1);
  const int row = vertical > 0 ? 2 : (vertical < 0 ? 0 : 1);  // numpad: 1-3 bottom row, 7-9 top row
  return 1 + 3 * row + column;
}

void ReadMotionCommands(int player, int character, std::span<const MotionCommand> commands) {
  if (player < 0 || player >= kPlayerCount || character < 0 || character >= kCharacterCount) return;
  int32_t* holdFrames = stickHoldFrames[character];
  FighterRecord& f = fighters[player];
  const InputState& in = inputStates[player];
  int32_t* progress = motionProgress[player];

  const int digit = StickDigit(in.horizontal, in.vertical);
  stickDirection[player] = digit;
  holdFrames[player] = digit == prevStickDirection[player] ? holdFrames[player] + 1 : 0;

  // Resting in neutral, or holding one direction, too long forgets every motion (once, on the frame the
  // count gets there).
  const int limit = digit == kStickNeutral ? kNeutralResetHold : kHeldResetHold;
  if (holdFrames[player] == limit) {
    for (int c = 0; c < kMotionSlotCount; ++c) progress[c] = 0;
    f.motionCommand = 0;
  }
  prevStickDirection[player] = digit;

  for (const MotionCommand& command : commands) {
    const int slot = command.slot >= 0 ? command.slot : command.command - 1;
    if (slot < 0 || slot >= kMotionSlotCount) continue;
    const int length = command.length < kMaxCommandSteps ? command.length : kMaxCommandSteps;
    if (length <= 0) continue;
    const int* steps = f.facing == 0 ? command.facingRight : command.facingLeft;
    // The progress row is shared by every fighter and outlives a fight: a count that does not fit this
    // command starts it over.
    int k = progress[slot];
    if (k < 0 || k >= length) k = 0;
    if (digit == steps[k]) {
      ++k;
      if (k >= length) {
        f.motionCommand = command.command;
        k = 0;
      } else if (command.earlyFrom > 0 && k >= command.earlyFrom) {
        f.motionCommand = command.command;
      }
    }
    progress[slot] = k;
  }
}
