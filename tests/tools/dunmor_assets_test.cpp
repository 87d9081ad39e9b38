// Dunmor on the placeholder asset tree: every sprite its moves show and take boxes from, the effect layers
// of its long charge, the rows its basic states are timed by, and every sound and voice its moves and
// attacks play is in the tree, so a dunmor fight on it shows and sounds every move.
#include <gtest/gtest.h>

#include <string>

#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/dunmor/dunmor.h"
#include "fighters/dunmor/tables.h"
#include "tests/tools/on_the_tree.h"

namespace {

class DunmorOnTheTree : public FighterOnTheTree {
 protected:
  void SetUp() override { LoadMirrorMatch(kCharacterDunmor); }

  // The frames a move runs through: up to the column before its row's end (read on past 100 columns).
  static int LastFrame(int move) {
    int frame = 1;
    while (FighterFrame(0, DunmorMoveRow(move), frame + 1).sprite >= 0) ++frame;
    return frame;
  }
};

TEST_F(DunmorOnTheTree, EveryMoveFrameShowsASpriteWithItsLayersAndBoxes) {
  for (const MoveDrawRow& drawn : kDunmorMoveDrawRows) {
    const int move = drawn.move;
    for (int frame = 1; frame <= LastFrame(move); ++frame) {
      const std::string at = "move " + std::to_string(move) + " frame " + std::to_string(frame);
      ExpectSprite(FighterFrame(0, drawn.row, frame).sprite, kBodyBoxIndex, at);
      ExpectMoveLayers(kDunmorEffectLayers, move, frame, at);
    }
  }
  // The moves' scripts act on frames their rows reach.
  EXPECT_GE(LastFrame(kDunmorRunningCarry), 180) << "the running carry's run back";
  EXPECT_GE(LastFrame(kDunmorDiveCarry), 165) << "the dive's glide";
  EXPECT_GE(LastFrame(kDunmorLongCharge), 79) << "the long charge's armour ending after its stamp";
  EXPECT_GE(LastFrame(kDunmorShoulderCharge), 43) << "the shoulder charge's run";
  EXPECT_GE(LastFrame(kDunmorThrowCarry), 20) << "the throw's blow";
}

// Basic-state rows that dunmor shows at a timer's value rather than looping them.
TEST_F(DunmorOnTheTree, TimedStateRowsLastAsLongAsTheirTimers) {
  ExpectTimedRows({kKnockdownRow, kStandingStaggerRow, kCrouchingStaggerRow});
}

// Every move runs through each of its frames in the script, frame 2 several times so both voices of the
// coin play. Nothing played may be missing.
TEST_F(DunmorOnTheTree, EverySoundAndVoiceTheMovesAndAttacksPlayIsLoaded) {
  ExpectScriptSoundsLoaded(DunmorMoveScript, kDunmorListedMoves, LastFrame, kDunmorAttackRows);
  ExpectBattleVoices();
}

}  // namespace
