// The pair on the placeholder asset tree: every sprite the main figure's moves show, with its boxes and
// effect layers, the step pictures its chain steps on, the rows its basic states are timed by, the second
// figure's rows long enough for its moves' motion with an attack box on every attacking frame, and the
// sounds both figures play.
#include <gtest/gtest.h>

#include <string>

#include "common/battle_images.h"
#include "common/battle_sounds.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/mallek/mallek.h"
#include "fighters/mallek/tables.h"
#include "kit/kit.h"
#include "tests/tools/on_the_tree.h"

namespace {

class PairOnTheTree : public FighterOnTheTree {
 protected:
  void SetUp() override { LoadMirrorMatch(kCharacterPair); }

  // The frames a move runs through: up to the column before its row's end.
  static int LastFrame(int row, int (*cell)(int row, int column)) {
    int frame = 1;
    while (cell(row, frame + 1) >= 0) ++frame;
    return frame;
  }
  static int MainCell(int row, int column) { return FighterFrame(0, row, column).sprite; }
  static int PartnerCell(int row, int column) { return PartnerFrame(0, row, column).sprite; }
};

TEST_F(PairOnTheTree, EveryMoveFrameOfTheMainFigureShowsASpriteWithItsLayersAndBoxes) {
  for (const MoveDrawRow& drawn : kMallekMoveDrawRows) {
    for (int frame = 1; frame <= LastFrame(drawn.row, MainCell); ++frame) {
      const std::string at = "move " + std::to_string(drawn.move) + " frame " + std::to_string(frame);
      ExpectSprite(FighterFrame(0, drawn.row, frame).sprite, kBodyBoxIndex, at);
      ExpectMoveLayers(kMallekEffectLayers, drawn.move, frame, at);
    }
  }
  for (const MallekStep& s : kMallekSteps) {
    bool shown = false;
    const int row = MallekMoveRow(s.move);
    for (int frame = 2; frame <= LastFrame(row, MainCell); ++frame) shown = shown || MainCell(row, frame) == s.sprite;
    EXPECT_TRUE(shown) << "move " << s.move << " steps on sprite " << s.sprite;
  }
  EXPECT_GE(LastFrame(MallekMoveRow(kMallekLeap), MainCell), 20) << "the leap flies to frame 20";
  EXPECT_GE(LastFrame(MallekMoveRow(kMallekFarCallMove), MainCell), 8) << "the far call at frame 8";
  BoxEdges edges{};
  EXPECT_TRUE(FighterBox(0, FighterFrame(0, MallekMoveRow(10), 5).sprite, kFirstAttackBox, &edges))
      << "an attack strikes";
}

TEST_F(PairOnTheTree, TimedStateRowsLastAsLongAsTheirTimers) {
  ExpectTimedRows({kKnockdownRow, kStandingStaggerRow, kCrouchingStaggerRow});
}

TEST_F(PairOnTheTree, TheSecondFiguresRowsLastAsLongAsTheirMotionAndItsAttacksStrike) {
  struct Case {
    int move;
    int lastMotionFrame;  // the last frame its motion acts on
  };
  const Case cases[] = {{kTisselMidRush, 23}, {kTisselLongRush, 17}, {kTisselToss, 6}, {kTisselLowSlide, 4},
                        {kTisselFarStrike, 5}, {kTisselGrab, 3}, {kTisselJumpStrike, 30}, {kTisselOverhead, 30}};
  for (const Case& c : cases) {
    EXPECT_GE(LastFrame(TisselMoveRow(c.move), PartnerCell), c.lastMotionFrame) << "partner move " << c.move;
  }
  for (int move = 0; move < static_cast<int>(std::size(kTisselMoveRows)); ++move) {
    const int row = TisselMoveRow(move);
    bool attacks = false;
    for (const TisselAttack& a : kTisselAttacks) attacks = attacks || a.move == move;
    for (int frame = move < kTisselBasicMoves ? 0 : 1; frame <= LastFrame(row, PartnerCell); ++frame) {
      const int sprite = PartnerCell(row, frame);
      int w = 0, h = 0;
      EXPECT_EQ(GetImageSize(PartnerSpriteHandle(0, sprite), &w, &h), 0) << "partner move " << move << " " << frame;
      BoxEdges edges{};
      const bool box = PartnerBox(0, sprite, kFirstAttackBox, &edges) && edges.left != kBoxNone;
      if (attacks) {
        EXPECT_TRUE(box) << "partner move " << move << " frame " << frame;
      }
    }
  }
}

// Sound 35, the chain's swing, is loaded only when a dunmor, an ostrel or a garvin fights: not here.
TEST_F(PairOnTheTree, EverySoundBothFiguresPlayIsLoaded) {
  for (int sound : kMallekSwingSounds) {
    if (sound > 0 && sound != 35) {
      EXPECT_NE(sceneSounds[sound], -1) << "swing " << sound;
    }
  }
  for (const AttackRow& row : kMallekAttackRows) {
    for (const std::optional<int>& sound : {row.values.hitSound, row.values.guardSound}) {
      if (sound && *sound > 0) {
        EXPECT_NE(sceneSounds[*sound], -1) << "move " << row.move << " sound " << *sound;
      }
    }
  }
  for (const TisselAttack& a : kTisselAttacks) {
    EXPECT_NE(sceneSounds[*a.values.hitSound], -1);
    EXPECT_NE(sceneSounds[*a.values.guardSound], -1);
  }
  EXPECT_NE(sceneSounds[kTisselLandingSound], -1);
  EXPECT_NE(sceneSounds[kSoundParry], -1);
  // The pair has no voice set of its own (its win and knock-out voices are mirrak's), so no hurt voices.
}

}  // namespace
