// Tolvar's stick commands through the shared recogniser.
#include <gtest/gtest.h>

#include <string>

#include "battle/player_control.h"
#include "fighters/common/motion_commands.h"
#include "fighters/tolvar/tolvar.h"
#include "tests/fighters/tolvar/tolvar_fight.h"

namespace {

class TolvarCommands : public ::testing::Test {
 protected:
  // The fighter records and the motion-progress table are globals that outlive each test, so both
  // are cleared here. The looping tests call this again for each case, so every motion starts from
  // zero progress.
  void SetUp() override {
    for (FighterRecord& f : fighters) f = {};
    for (auto& row : motionProgress) {
      for (int32_t& step : row) step = 0;
    }
  }
  // One recogniser call per digit; the command recognised after the last.
  int Feed(const std::string& digits, int facing = 0) {
    // Facing is set before the first digit so that mirroring applies to every step. Each character
    // becomes its numpad digit by subtracting '0'. The value returned can have been set by an
    // earlier digit and kept, not only by the last one.
    fighters[0].facing = facing;
    for (char c : digits) {
      tolvartest::SetStick(0, c - '0');
      TolvarReadMotionCommands(0);
    }
    return fighters[0].motionCommand;
  }
};

// One table row: the stick digits as written for facing right, the facing, the command expected
// after the last digit, and the rule the row shows.
struct Motion {
  const char* digits;
  int facing;
  int command;
  const char* rule;
};

TEST_F(TolvarCommands, MotionsGiveTheirCommands) {
  const Motion cases[] = {
      {"41236", 0, 5, "diagonals neither match a step nor reset the progress"},
      {"63214", 1, 5, "facing left the same motion is mirrored"},
      {"623", 0, 1, "command 1 counts once three steps are matched"},
      {"2626", 0, 7, "down, forward, down, forward"},
      {"2426", 0, 8, "down, back, down, forward"},
      {"5656", 0, 3, "forward twice through neutral facing right is the forward dash"},
      {"5656", 1, 4, "the same stick facing left is the back dash"},
      {"5252", 0, 9, "down twice through neutral"},
      {"5", 0, 0, "nothing"},
  };
  // The fixture's SetUp runs only once per TEST_F, so it is called for each case to clear the
  // progress the previous case left behind.
  for (const Motion& m : cases) {
    SetUp();
    EXPECT_EQ(Feed(m.digits, m.facing), m.command) << m.digits << ": " << m.rule;
  }
}

TEST_F(TolvarCommands, CommandOneCompletesEarlyAndAgain) {
  EXPECT_EQ(Feed("623"), 1);
  // Command 1 completes at three matched steps but its progress stays at 3, so one more matching
  // step can complete it again.
  EXPECT_EQ(motionProgress[0][0], 3);
  // The command is cleared by hand so that the next Feed can only return 1 if it completes the
  // motion again.
  fighters[0].motionCommand = 0;
  EXPECT_EQ(Feed("6"), 1) << "the fourth step completes it again";
  EXPECT_EQ(motionProgress[0][0], 0) << "and starts it over";
}

TEST_F(TolvarCommands, LaterCompletionLeavesOtherProgress) {
  EXPECT_EQ(Feed("2626"), 7);
  // Progress columns are zero-based, so command N sits at column N - 1.
  EXPECT_EQ(motionProgress[0][8 - 1], 1) << "command 8 keeps its one matched step";
}

TEST_F(TolvarCommands, TimeOutsClearOnceTheHoldReachesItsLimit) {
  struct TimeOut {
    const char* digits;
    int command;
    const char* rule;
  };
  // A neutral hold keeps the command for six frames and a held digit keeps it for ten. For
  // example, "41236" completes command 5 and the seventh "5" after it clears it.
  const TimeOut cases[] = {
      {"41236555555", 5, "six neutral frames keep the command"},
      {"412365555555", 0, "the seventh neutral frame clears it"},
      {"4123" "6666666666", 5, "ten frames on one digit keep it"},
      {"4123" "66666666666", 0, "the eleventh clears it"},
  };
  for (const TimeOut& t : cases) {
    SetUp();
    EXPECT_EQ(Feed(t.digits), t.command) << t.digits << ": " << t.rule;
  }
  SetUp();
  Feed("412365555555");
  // Every pending motion is forgotten; the neutral that cleared them is then the first step of the
  // motions that start in neutral.
  for (int c = 1; c <= kMotionSlotCount; ++c) {
    // Commands 3, 4 and 9 are the motions that begin with neutral ("5656" and "5252" above), so
    // the clearing neutral counts as their first step.
    const bool startsNeutral = c == 3 || c == 4 || c == 9;
    EXPECT_EQ(motionProgress[0][c - 1], startsNeutral ? 1 : 0) << "command " << c;
  }
}

TEST_F(TolvarCommands, StaleProgressCountsAsNone) {
  // The progress row is shared by every fighter and outlives a fight.
  for (int stale : {99, 3, -7}) {
    SetUp();
    // An out-of-range value (99 or -7) and an in-range one (3) are both written into command 5's
    // column, and "426" must still complete command 5 from scratch.
    motionProgress[0][5 - 1] = stale;
    EXPECT_EQ(Feed("426"), 5) << "a progress of " << stale << " starts the command over";
  }
}

TEST_F(TolvarCommands, OtherFightersAreLeftAlone) {
  // A record of another character is skipped by the recogniser, so neither the command nor the
  // progress changes.
  fighters[0].characterId = kCharacterPellow;
  EXPECT_EQ(Feed("41236"), 0);
  EXPECT_EQ(motionProgress[0][5 - 1], 0);
}

TEST(StickDigit, NumpadOfEveryInput) {
  struct Digit {
    int horizontal, vertical, digit;
  };
  // The cases go round the eight directions starting from forward, then neutral. Vertical -1 is
  // down, which gives the numpad's bottom row 1 to 3, and +1 gives the top row 7 to 9.
  const Digit cases[] = {{1, 0, 6},  {1, -1, 3}, {0, -1, 2}, {-1, -1, 1}, {-1, 0, 4},
                         {-1, 1, 7}, {0, 1, 8},  {1, 1, 9},  {0, 0, 5}};
  for (const Digit& d : cases) {
    EXPECT_EQ(StickDigit(d.horizontal, d.vertical), d.digit) << d.horizontal << ", " << d.vertical;
  }
}

}  // namespace
