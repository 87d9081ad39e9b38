// Pellow on the placeholder asset tree: every sprite its moves show and take boxes from, every effect
// layer they lay over them, the rows its basic states are timed by, and every sound and voice its moves
// and attacks play is in the tree, so a pellow fight on it shows and sounds every move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/match_flow.h"
#include "battle/physics.h"
#include "combat/attack_objects.h"
#include "common/attack_objects.h"
#include "common/battle_sounds.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/pellow/pellow.h"
#include "fighters/pellow/tables.h"
#include "kit/kit.h"
#include "tests/tools/on_the_tree.h"

namespace {

class PellowOnTheTree : public FighterOnTheTree {
 protected:
  void SetUp() override { LoadMirrorMatch(kCharacterPellow); }

  // The frames a move runs through: up to the column before its row's end.
  static int LastFrame(int move) {
    int frame = 1;
    while (FighterFrame(0, PellowMoveRow(move), frame + 1).sprite >= 0) ++frame;
    return frame;
  }
};

TEST_F(PellowOnTheTree, EveryMoveFrameShowsASpriteWithItsLayersAndBoxes) {
  for (int move = 0; move < kPellowMoveCount; ++move) {
    if (PellowMoveListed(kPellowMovesNotDrawn, move)) continue;
    for (int frame = 1; frame <= LastFrame(move); ++frame) {
      const std::string at = "move " + std::to_string(move) + " frame " + std::to_string(frame);
      ExpectSprite(FighterFrame(0, PellowMoveRow(move), frame).sprite, kBodyBoxIndex, at);
      ExpectMoveLayers(kPellowEffectLayers, move, frame, at);
    }
  }
  // The moves' scripts act on frames their rows reach.
  EXPECT_GE(LastFrame(14), 67) << "the last re-arm of the repeated blows";
  EXPECT_GE(LastFrame(17), 32) << "the super fires its wave";
  EXPECT_GE(LastFrame(33), 31) << "the top super dives";
  EXPECT_GE(LastFrame(25), 11) << "the throw's blow";
}

// Basic-state rows that pellow shows at a timer's value rather than looping them.
TEST_F(PellowOnTheTree, TimedStateRowsLastAsLongAsTheirTimers) {
  ExpectTimedRows({kKnockdownRow, kStandingStaggerRow, kCrouchingStaggerRow});
}

// Every move runs through each of its frames in the script, frame 2 several times so both voices of the
// coin play; then the attack objects age out. Nothing played may be missing.
TEST_F(PellowOnTheTree, EverySoundAndVoiceTheMovesAndAttacksPlayIsLoaded) {
  ExpectScriptSoundsLoaded(PellowMoveScript, kPellowMoveCount, LastFrame, kPellowAttackRows);
  ExpectBattleVoices();
}

}  // namespace
