// A computer control on its own: two fighters of one character standing apart, player two the computer,
// and one frame of its control as the battle runs it.
#pragma once

#include <string>
#include <vector>

#include "common/fighter_record.h"
#include "common/input.h"
#include "common/match_state.h"
#include "kit/kit.h"
#include "shell/settings.h"

namespace testsupport {

using CpuControl = void (*)(int player);

// Both fighters of the character, 480 wide; player two facing left with `distance` between the body
// centres from player one standing to its left. The level, no freeze, seed 7.
inline FighterRecord& CpuOpponent(int character, int distance, int level) {
  for (int p = 0; p < kPlayerCount; ++p) {
    fighters[p] = {};
    fighters[p].characterId = character;
    fighters[p].spriteWidth = 480;
    fighters[p].cancelFrame = -1;
  }
  fighters[0].posX = 100;
  fighters[1].posX = 100.0f + static_cast<float>(distance);
  fighters[1].facing = 1;
  cpuLevel = level;
  globalFreeze = 0;
  SeedRandom(7);
  return fighters[1];
}

// One frame of player two's control: the record cleared, then the control. What it wrote, as
// "h v b0b1..." for the first `buttons` buttons.
inline std::string CpuFrame(CpuControl control, int buttons) {
  inputStates[1] = {};
  control(1);
  const InputState& in = inputStates[1];
  std::string s = std::to_string(in.horizontal) + " " + std::to_string(in.vertical) + " ";
  for (int b = 0; b < buttons; ++b) s += in.buttons[b] != 0 ? '1' : '0';
  return s;
}

// How many numbers one choice of player two's control takes from the generator (-1: more than 12).
inline int CpuRollsDrawn(CpuControl control, unsigned seed) {
  SeedRandom(seed);
  std::vector<int> stream;
  for (int i = 0; i < 12; ++i) stream.push_back(Random());
  SeedRandom(seed);
  fighters[1].cpuPlanStep = 0;
  CpuFrame(control, 0);
  const int next = Random();
  for (int i = 0; i < 12; ++i) {
    if (stream[i] == next) return i;
  }
  return -1;
}

// The first seed whose rolls (rand() % 100) meet each test in turn.
template <typename... Tests>
unsigned SeedWhoseRolls(Tests... tests) {
  for (unsigned seed = 1;; ++seed) {
    SeedRandom(seed);
    if ((tests(Random() % 100) && ...)) return seed;
  }
}

}  // namespace testsupport
