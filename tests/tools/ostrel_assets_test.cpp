// Ostrel on the placeholder asset tree: every sprite its moves show and take boxes from, every effect layer
// they lay over them, the rows its basic states are timed by, and every sound and voice its moves and
// attacks play is in the tree, so an ostrel fight on it shows and sounds every move.
#include <gtest/gtest.h>

#include <string>

#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/ostrel/ostrel.h"
#include "fighters/ostrel/tables.h"
#include "tests/tools/on_the_tree.h"

namespace {

class OstrelOnTheTree : public FighterOnTheTree {
 protected:
  void SetUp() override { LoadMirrorMatch(kCharacterOstrel); }

  // The frames a move runs through: up to the column before its row's end.
  static int LastFrame(int move) {
    int frame = 1;
    while (FighterFrame(0, OstrelMoveRow(move), frame + 1).sprite >= 0) ++frame;
    return frame;
  }
};

TEST_F(OstrelOnTheTree, EveryMoveFrameShowsASpriteWithItsLayersAndBoxes) {
  for (const MoveDrawRow& drawn : kOstrelMoveDrawRows) {
    const int move = drawn.move;
    for (int frame = 1; frame <= LastFrame(move); ++frame) {
      const std::string at = "move " + std::to_string(move) + " frame " + std::to_string(frame);
      ExpectSprite(FighterFrame(0, drawn.row, frame).sprite, kBodyBoxIndex, at);
      ExpectMoveLayers(kOstrelEffectLayers, move, frame, at);
    }
  }
  // The moves' scripts act on frames their rows reach.
  EXPECT_EQ(LastFrame(kOstrelTopSuper), kOstrelLastBeamFrame) << "the top super's last beam, in row 171";
  EXPECT_EQ(LastFrame(kOstrelRainSuper), 81) << "the rain's last wave";
  EXPECT_GE(LastFrame(kOstrelHighRisingSpecial), 25) << "the high rising special's re-arm";
  EXPECT_GE(LastFrame(kOstrelThrowCatch), 16) << "the throw's leap";
  EXPECT_GE(LastFrame(kOstrelWeaponSuper), kOstrelWeaponFrame) << "the weapons";
}

// Basic-state rows that ostrel shows at a timer's value rather than looping them.
TEST_F(OstrelOnTheTree, TimedStateRowsLastAsLongAsTheirTimers) {
  ExpectTimedRows({kKnockdownRow, kStandingStaggerRow, kCrouchingStaggerRow});
}

// Every move runs through each of its frames in the script, frame 2 several times so both voices of the
// coin play; then the weapons launch and the rain lands. Nothing played may be missing.
TEST_F(OstrelOnTheTree, EverySoundAndVoiceTheMovesAndAttacksPlayIsLoaded) {
  ExpectScriptSoundsLoaded(OstrelMoveScript, kOstrelBackThrow + 1, LastFrame, kOstrelAttackRows);  // moves 0-45
  ExpectBattleVoices();
}

}  // namespace
