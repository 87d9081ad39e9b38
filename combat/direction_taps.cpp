// Direction taps: a variant-1 fighter that taps the stick forward, or down, while it is free opens a short
// window in which an attack that reaches it is parried.
#include "combat/combat.h"
#include "common/input.h"

namespace {

constexpr int kTapWindowHeld = 7;       // the window is open while the timer is below this...
constexpr int kTapWindowReleased = 12;  // ...and up to this while the stick is back at neutral
constexpr int kTapReset = 24;           // above this a neutral stick outside a move ends the tap

void UpdateTapTimer(int player, int& timer, int window) {
  if (timer <= 0) return;
  FighterRecord& f = fighters[player];
  const bool neutral = inputStates[player].horizontal == 0 && inputStates[player].vertical == 0;
  timer += 1;
  f.parryWindow = timer <= kTapWindowReleased && neutral ? window : kParryWindowNone;
  if (timer < kTapWindowHeld) f.parryWindow = window;
  if (timer > kTapReset && neutral && f.moveFrame == 0) timer = 0;
}

}  // namespace

void DetectDirectionTaps(int player) {
  FighterRecord& f = fighters[player];
  if (f.guardState != 0 || f.moveFrame != 0 || f.hitStun != 0) return;
  if (f.forwardTapTimer != 0 || f.downTapTimer != 0) return;
  const int h = inputStates[player].horizontal;
  const int v = inputStates[player].vertical;
  const int forward = f.facing == 0 ? 1 : -1;
  if (h == forward && v == 0) f.forwardTapTimer = 1;
  if (h == 0 && v == -1) f.downTapTimer = 1;
}

void UpdateTapWindows(int player) {
  FighterRecord& f = fighters[player];
  // When both run, the down timer's window stands.
  UpdateTapTimer(player, f.forwardTapTimer, kParryWindowForward);
  UpdateTapTimer(player, f.downTapTimer, kParryWindowDown);
}
