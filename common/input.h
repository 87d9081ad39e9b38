// Both players' input records and the shared button and direction latches.
//
// The input poll rewrites the records every frame from the pads; a computer-controlled fighter writes its
// record in place of a pad. The records hold levels, not presses: every consumer makes its own presses
// with the latches, which are shared by every menu, the pause and the move-request handlers, so a press
// consumed in one scene is not seen again in the next.
#pragma once

#include <cstdint>

constexpr int kInputButtons = 10;
constexpr int kLatchButtons = 8;

struct InputState {
  int32_t horizontal;              // -1 left, +1 right, 0 neither
  int32_t vertical;                // +1 up, -1 down, 0 neither
  int32_t buttons[kInputButtons];  // 1 while the button is held this frame
};

extern InputState inputStates[2];

// Per player: one latch per button 0-7 (0 = the button was up when its owner last looked; the battle's
// request handlers also count frames held in some of them), the vertical latch and the horizontal latch
// (menus only; the last horizontal input).
extern int32_t buttonHeld[2][kLatchButtons];
extern int32_t verticalLatch[2];
extern int32_t horizontalLatch[2];

// The menus' latch rules, for the scenes that follow them exactly.
// A new press of the button: 1 when it is held and its latch was 0. The latch then takes the level.
int TakeButtonPress(int player, int button);
// A new vertical press: +1 (up) or -1 (down) when the input differs from the latch, else 0; the latch then
// takes the input.
int TakeVerticalPress(int player);
// The same for the horizontal input and horizontalLatch.
int TakeHorizontalPress(int player);
