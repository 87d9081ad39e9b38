// Mirrak on the placeholder asset tree: every sprite its moves show and take boxes from, every effect
// layer they lay over them, the rows its basic states are timed by, and every sound and voice its moves
// and attacks play is in the tree, so a mirrak fight on it shows and sounds every move.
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
#include "fighters/mirrak/mirrak.h"
#include "fighters/mirrak/tables.h"
#include "kit/kit.h"
#include "tests/tools/on_the_tree.h"

namespace {

class MirrakOnTheTree : public FighterOnTheTree {
 protected:
  void SetUp() override { LoadMirrorMatch(kCharacterMirrak); }

  // The frames a move runs through: up to the column before its row's end.
  static int LastFrame(int move) {
    int frame = 1;
    while (FighterFrame(0, MirrakMoveRow(move), frame + 1).sprite >= 0) ++frame;
    return frame;
  }
};

TEST_F(MirrakOnTheTree, EveryMoveFrameShowsASpriteWithItsLayersAndBoxes) {
  for (const MoveDrawRow& drawn : kMirrakMoveDrawRows) {
    const int move = drawn.move;
    for (int frame = 1; frame <= LastFrame(move); ++frame) {
      const std::string at = "move " + std::to_string(move) + " frame " + std::to_string(frame);
      ExpectSprite(FighterFrame(0, drawn.row, frame).sprite, kBodyBoxIndex, at);
      ExpectMoveLayers(kMirrakEffectLayers, move, frame, at);
    }
  }
  // The moves' scripts act on frames their rows reach, and the turning super strides on its cue sprites.
  EXPECT_GE(LastFrame(41), 78) << "the last re-arm of the top super's second half";
  EXPECT_GE(LastFrame(37), 68) << "the turning super's last turn";
  EXPECT_GE(LastFrame(39), 20) << "the rush super's object";
  EXPECT_GE(LastFrame(19), 29) << "the throw's blow";
  std::vector<int> cues;
  for (int frame = 1; frame <= LastFrame(37); ++frame) {
    const int sprite = FighterFrame(0, MirrakMoveRow(37), frame).sprite;
    if (sprite >= 293 && sprite <= 299) cues.push_back(sprite);
  }
  EXPECT_EQ(cues, (std::vector<int>{293, 294, 297}));
}

// Basic-state rows that mirrak shows at a timer's value rather than looping them.
TEST_F(MirrakOnTheTree, TimedStateRowsLastAsLongAsTheirTimers) {
  ExpectTimedRows({kKnockdownRow, kStandingStaggerRow, kCrouchingStaggerRow});
}

// Every move runs through each of its frames in the script, frame 2 several times so both voices of the
// coin play; then the attack objects age out. Nothing played may be missing.
TEST_F(MirrakOnTheTree, EverySoundAndVoiceTheMovesAndAttacksPlayIsLoaded) {
  ExpectScriptSoundsLoaded(MirrakMoveScript, kMirrakListedMoves, LastFrame, kMirrakAttackRows);
  ExpectBattleVoices();
}

}  // namespace
