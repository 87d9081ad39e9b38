// Ostrel's stick commands: the sequences of both facings and the order in which completions overwrite each
// other.
#include <gtest/gtest.h>

#include <vector>

#include "tests/fighters/ostrel/ostrel_fixture.h"

namespace {

using namespace ostreltest;

// One stick reading: the numpad digit as seen on the screen, and the facing set before it is read.
// The cases with facing 1 give the same commands from mirrored digits, so 2 then 6 there gives
// what 2 then 4 gives facing right.
struct Step {
  int digit;       // screen directions, numpad
  int facing = 0;  // the facing at this step
};

// Zeroes every motionProgress counter so a partial sequence from an earlier case cannot complete
// early. Then feeds the steps to fighter 0, one reader call each with no buttons, and returns
// motionCommand as it stands after the last step, whichever step wrote it.
int Read(const std::vector<Step>& steps) {
  for (auto& row : motionProgress) {
    for (int32_t& progress : row) progress = 0;
  }
  for (const Step& s : steps) {
    fighters[0].facing = s.facing;
    SetStick(0, s.digit, 0);
    OstrelReadMotionCommands(0);
  }
  return fighters[0].motionCommand;
}

TEST(OstrelCommands, SequencesOfBothFacingsAndTheLastCompletionStands) {
  struct Motion {
    const char* name;
    std::vector<Step> steps;
    int expected;
  };
  // Each expected value is the command left after the final step, so where sequences overlap the
  // later write wins: 2,6,2,6 completes 2 at the second step and 7 at the fourth, and 7 is
  // returned.
  const Motion cases[] = {
      {"double tap forward", {{5}, {6}, {5}, {6}}, 3},
      {"the same taps facing left are back", {{5, 1}, {6, 1}, {5, 1}, {6, 1}}, 4},
      {"down, forward", {{2}, {6}}, 2},
      {"down, back", {{2}, {4}}, 10},
      {"down, back facing left", {{2, 1}, {6, 1}}, 10},
      {"command 1 counts at the down-forward step", {{6}, {2}, {3}}, 1},
      {"command 1 facing left", {{4, 1}, {2, 1}, {1, 1}}, 1},
      {"command 1's fourth step completes 2 as well: 1 is tested later", {{6}, {2}, {3}, {6}}, 1},
      {"down, forward twice: 2 then 7", {{2}, {6}, {2}, {6}}, 7},
      {"down, back, down, forward: 2 then 8", {{2}, {4}, {2}, {6}}, 8},
      {"down, back twice: 10 then 11", {{2}, {4}, {2}, {4}}, 11},
      {"down, back twice facing left", {{2, 1}, {6, 1}, {2, 1}, {6, 1}}, 11},
      {"a wrong digit between does not reset", {{2}, {8}, {4}, {9}, {2}, {6}}, 8},
  };
  // A fresh setup per case keeps one case's fighter record and stick from carrying into the next.
  for (const Motion& m : cases) {
    SetUpOstrels();
    EXPECT_EQ(Read(m.steps), m.expected) << m.name;
  }

  // With another character's id the reader writes no command, so the down-forward that gives 2
  // above leaves 0 here.
  SetUpOstrels();
  fighters[0].characterId = kCharacterSennit;
  EXPECT_EQ(Read({{2}, {6}}), 0) << "another fighter's stick is not read";
}

}  // namespace
