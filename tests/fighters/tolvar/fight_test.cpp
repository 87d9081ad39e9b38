// A whole fight of tolvar against the computer's tolvar, reached the way a player reaches it (the
// placeholder tree, the title, the select screen, the VS screen's loading), in the battle with the real role
// lists (moves, boxes, drawing, computer control) from the intro to the knock-out and back to the select
// screen. Player one's pad is scripted: it holds right and presses the four attack buttons in turn, so its
// moves take the whole road from the input poll, and it lets go once the knock-out sequence begins.
//
// Same seed, same input, same files: the same fight. Each fight runs in a fresh copy of the process, so
// both start from the program's own initial state, and the two must agree frame for frame.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/fighter_record.h"
#include "shell/scene.h"
#include "tests/support/whole_fight.h"

namespace {

// The recorded fight (seed 7, the script above, the placeholder tree).
constexpr int kGoldenBattleFrames = 2778;
constexpr int kGoldenKnockOutFrame = 2306;
constexpr uint32_t kGoldenChain = 0x3c1ff4e6u;
constexpr uint32_t kGoldenLastBattleHash = 0x34ab9dc5u;
constexpr uint32_t kGoldenFinalHash = 0xca83dbddu;

TEST(TolvarFight, ScriptedPadAgainstTheComputerFromTheIntroToTheKnockOutAndBackToSelect) {
  const WholeFight fight = {.playerOne = kCharacterTolvar,
                            .playerTwo = kCharacterTolvar,
                            .seed = kRecordedFightSeed,
                            .computerPlaysOne = false,
                            .pad = RecordedFightPad,
                            .pictures = "tolvar_fight"};
  const FightResult a = PlayDecidedFightTwice(fight, kSceneSelect);

  // The golden replay: a change that is not meant to change tolvar's fight leaves all of these alone; one
  // that is meant to changes them in the same commit and says why.
  EXPECT_EQ(a.battleFrames, kGoldenBattleFrames) << "the recorded fight's length";
  EXPECT_EQ(a.knockOutFrame, kGoldenKnockOutFrame) << "the recorded fight's knock-out frame";
  EXPECT_EQ(a.chain, kGoldenChain) << "the recorded fight's sampled frames";
  EXPECT_EQ(a.lastBattleHash, kGoldenLastBattleHash) << "the recorded fight's last frame";
  EXPECT_EQ(a.finalHash, kGoldenFinalHash) << "the select screen after the recorded fight";
}

}  // namespace
