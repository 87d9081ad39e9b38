// Garvin's stick commands: the sequences of both facings, the order in which completions overwrite each
// other, and the time-out of a held stick.
#include <gtest/gtest.h>

#include <vector>

#include "tests/fighters/garvin/garvin_fixture.h"

namespace {

using namespace garvintest;

// Digits are screen directions, so facing left turns forward into 4. Each step is one read, one
// frame.
struct Step {
  int digit;       // screen directions, numpad
  int facing = 0;  // the facing at this step
};

// Progress persists between calls, so consecutive Read calls continue the same input history.
int Read(const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    fighters[0].facing = s.facing;
    SetStick(0, s.digit, 0);
    GarvinReadMotionCommands(0);
  }
  return fighters[0].motionCommand;
}

// All progress, the hold counter and the previous stick are reset, so no case inherits a partial
// motion.
void ClearProgress() {
  for (auto& row : motionProgress) {
    for (int32_t& progress : row) progress = 0;
  }
  stickHoldFrames[kCharacterGarvin][0] = 0;
  prevStickDirection[0] = kStickNeutral;
}

TEST(GarvinCommands, SequencesOfBothFacingsAndTheLastCompletionStands) {
  struct Motion {
    const char* name;
    std::vector<Step> steps;
    int expected;
  };
  // A later completion overwrites an earlier one: down, forward twice ends on 7, not 2. The fourth
  // step of command 1 also completes 2, yet 1 stands because it is tested later.
  const Motion cases[] = {
      {"double tap forward", {{5}, {6}, {5}, {6}}, 3},
      {"double tap back", {{5}, {4}, {5}, {4}}, 4},
      {"down, down-forward between, forward", {{2}, {2}, {2}, {3}, {6}}, 2},
      {"down, forward facing left", {{2, 1}, {4, 1}}, 2},
      {"down, back", {{2}, {4}}, 10},
      {"command 1 counts at the down-forward step", {{6}, {2}, {3}}, 1},
      {"command 1's fourth step completes 2 as well: 1 is tested later", {{6}, {2}, {3}, {6}}, 1},
      {"down, forward twice: 2 then 7", {{2}, {6}, {2}, {6}}, 7},
      {"down, back, down, forward leaves 8, not 2", {{2}, {4}, {2}, {6}}, 8},
      {"down, back twice leaves 11", {{2}, {4}, {2}, {4}}, 11},
  };
  for (const Motion& m : cases) {
    SetUpGarvins();
    ClearProgress();
    EXPECT_EQ(Read(m.steps), m.expected) << m.name;
  }

  SetUpGarvins();
  ClearProgress();
  // With Ostrel's record, Garvin's hold counter must stay 0.
  fighters[0].characterId = kCharacterOstrel;
  stickHoldFrames[kCharacterOstrel][0] = 0;
  Read({{2}, {6}});
  EXPECT_EQ(stickHoldFrames[kCharacterGarvin][0], 0) << "another fighter's stick moves no garvin counter";
}

TEST(GarvinCommands, HoldingForwardAfterTheMotionKeepsItNineFramesThenClearsIt) {
  SetUpGarvins();
  ClearProgress();
  Read({{2}, {6}});
  // After the 6 that completed command 2, nine further frames of 6 keep 2 standing; the tenth
  // frame clears it.
  for (int frame = 1; frame <= 9; ++frame) EXPECT_EQ(Read({{6}}), 2) << "frame " << frame << " after the 6";
  EXPECT_EQ(Read({{6}}), 0) << "the tenth frame after the 6";
}

}  // namespace
