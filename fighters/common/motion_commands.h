// The stick-motion recogniser every fighter uses: each frame the stick becomes a numpad digit (5 neutral),
// the digit is matched against the steps of the fighter's command sequences, and a completed sequence
// becomes the player's motionCommand. Each fighter gives its own command list and keeps its own pair of
// hold counters (its row of stickHoldFrames); the progress row motionProgress is shared by all fighters.
#pragma once

#include <cstdint>
#include <span>

#include "common/fighter_record.h"

constexpr int kMotionSlotCount = 40;    // progress slots per player; slot c - 1 for command c
constexpr int kNeutralResetHold = 6;    // the seventh neutral frame in a row clears every motion
constexpr int kHeldResetHold = 10;      // the eleventh frame on one other digit does the same
constexpr int kMaxCommandSteps = 8;
constexpr int kStickNeutral = 5;

// One command: its number, its steps facing right and facing left, and, where the fighter has one, the
// step count from which the command already counts while its progress advances (0: only when complete),
// and the progress slot it counts in where that is not slot command - 1.
struct MotionCommand {
  int command;
  int length;
  int facingRight[kMaxCommandSteps];
  int facingLeft[kMaxCommandSteps];
  int earlyFrom = 0;
  int slot = -1;
};

extern int32_t stickDirection[kPlayerCount];      // this frame's digit, screen directions
extern int32_t prevStickDirection[kPlayerCount];  // the digit of the previous recogniser call
// Frames the same digit has been seen in a row (0 on the first frame of a new digit), per character id.
extern int32_t stickHoldFrames[kCharacterCount][kPlayerCount];

// The numpad digit of a horizontal (-1, 0, +1) and vertical (+1 up, -1 down) input.
int StickDigit(int horizontal, int vertical);

// One recogniser call for the player: digit, hold count (the character's own pair), time-out, then the
// commands in list order (the last to complete in one call stands).
void ReadMotionCommands(int player, int character, std::span<const MotionCommand> commands);
