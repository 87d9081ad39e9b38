// Sennit's stick commands: the sequences of both facings, the order in which completions overwrite each
// other, command 1 counting from its third step, and the time-out that is the only clear.
#include <gtest/gtest.h>

#include <vector>

#include "tests/fighters/sennit/sennit_fixture.h"

namespace {

using namespace sennittest;

struct Step {
  int digit;       // screen directions, numpad
  int facing = 0;  // the facing at this step
};

void ClearProgress() {
  for (auto& row : motionProgress) {
    for (int32_t& step : row) step = 0;
  }
}

int Read(const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    fighters[0].facing = s.facing;
    SetStick(0, s.digit, 0);
    SennitReadMotionCommands(0);
  }
  return fighters[0].motionCommand;
}

TEST(SennitCommands, SequencesOfBothFacingsAndTheLastCompletionStands) {
  struct Motion {
    const char* name;
    std::vector<Step> steps;
    int expected;
  };
  const Motion cases[] = {
      {"down, forward", {{2}, {6}}, 2},
      {"down, forward facing left", {{2, 1}, {4, 1}}, 2},
      {"a wrong digit between does not reset", {{2}, {8}, {6}}, 2},
      {"down, back", {{2}, {4}}, 10},
      {"down, then the facing turns: 6 is back now", {{2, 0}, {6, 1}}, 10},
      {"down, then the facing turns: 4 is forward now", {{2, 0}, {4, 1}}, 2},
      {"back, down, forward: 2 completes too, 5 is tested later", {{4}, {2}, {6}}, 5},
      {"back, down, forward facing left", {{6, 1}, {2, 1}, {4, 1}}, 5},
      {"command 1 counts at the down-forward step", {{6}, {2}, {3}}, 1},
      {"command 1 facing left", {{4, 1}, {2, 1}, {1, 1}}, 1},
      {"command 1's fourth step sets it again", {{6}, {2}, {3}, {6}}, 1},
      {"down, forward twice completes 2 and then 7", {{2}, {6}, {2}, {6}}, 7},
      {"the dash motions are recognised", {{5}, {6}, {5}, {6}}, 3},
      {"back twice", {{5}, {4}, {5}, {4}}, 4},
  };
  for (const Motion& m : cases) {
    SetUpSennits();
    ClearProgress();
    EXPECT_EQ(Read(m.steps), m.expected) << m.name;
  }
}

TEST(SennitCommands, ACommandStaysUntilTheStickRestsTooLong) {
  struct Rest {
    int digit;
    int framesUntilCleared;  // frames on the digit after the command's last step
  };
  const Rest cases[] = {{5, 7}, {6, 10}};
  for (const Rest& r : cases) {
    SetUpSennits();
    ClearProgress();
    Read({{2}, {6}});
    int clearedAt = 0;
    for (int frame = 1; frame <= 20 && clearedAt == 0; ++frame) {
      if (Read({{r.digit}}) == 0) clearedAt = frame;
    }
    EXPECT_EQ(clearedAt, r.framesUntilCleared) << "resting on " << r.digit;
  }
}

}  // namespace
