// Garvin on the placeholder asset tree: every sprite its moves show and take boxes from in both forms,
// every effect layer they and its intro lay over them, the pictures its script acts on, the rows its basic
// states are timed by, and every sound and voice its moves and attacks play is in the tree, so a garvin
// fight on it shows and sounds every move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/garvin/garvin.h"
#include "fighters/garvin/tables.h"
#include "tests/tools/on_the_tree.h"

namespace {

class GarvinOnTheTree : public FighterOnTheTree {
 protected:
  void SetUp() override { LoadMirrorMatch(kCharacterGarvin); }

  // The frames a move runs through in the current form: up to the column before its row's end.
  static int LastFrame(int move) {
    const int row = GarvinMoveRowOf(move, fighters[0].topSuperUsed, kGarvinRowTiming);
    int frame = 1;
    while (FighterFrame(0, row, frame + 1).sprite >= 0) ++frame;
    return frame;
  }

  // The frames of a move at which its script sees one of `sprites` next.
  static std::vector<int> FramesBefore(int move, std::initializer_list<int> sprites) {
    std::vector<int> frames;
    const int row = GarvinMoveRowOf(move, 0, kGarvinRowTiming);
    for (int frame = 1; frame <= LastFrame(move); ++frame) {
      const int next = FighterFrame(0, row, frame + 1).sprite;
      if (std::find(sprites.begin(), sprites.end(), next) != sprites.end()) frames.push_back(frame);
    }
    return frames;
  }
};

TEST_F(GarvinOnTheTree, EveryMoveFrameShowsASpriteWithItsLayersAndBoxesInBothForms) {
  for (int form : {0, 1}) {
    fighters[0].topSuperUsed = form;
    for (const MoveDrawRow& drawn : kGarvinMoveDrawRowsByForm[form]) {
      const int move = drawn.move;
      for (int frame = 1; frame <= LastFrame(move); ++frame) {
        const std::string at = "form " + std::to_string(form) + " move " + std::to_string(move) + " frame " +
                               std::to_string(frame);
        ExpectSprite(FighterFrame(0, drawn.row, frame).sprite, kBodyBoxIndex, at);
        ExpectMoveLayers(kGarvinEffectLayers, move, frame, at);
      }
    }
  }
  fighters[0].topSuperUsed = 0;
  // The scripts act on frames their rows reach and on the pictures their rows show.
  EXPECT_GE(LastFrame(kGarvinTopSuper), kGarvinTopSuperObjectFrame) << "the top super's object";
  EXPECT_GE(LastFrame(kGarvinArmouredSuper), 74) << "the armoured super's slashes";
  EXPECT_GE(LastFrame(kGarvinGrabFinisher), kGarvinGrabLaunchFrame) << "the finisher's launch";
  EXPECT_GE(LastFrame(kGarvinProjectileMove), kGarvinProjectileFrame) << "the projectile";
  EXPECT_EQ(FramesBefore(kGarvinArmouredRush, {kGarvinStrideSprite}).size(), 16u);
  const std::vector<int> strides = FramesBefore(kGarvinArmouredSuper, {kGarvinStrideSprite});
  ASSERT_FALSE(strides.empty());
  EXPECT_GE(strides.back(), 74) << "slashing from frame 74";
  EXPECT_EQ(FramesBefore(kGarvinMultiHitSpecial, {206, 208, 210, 212}).size(), 4u);
  const std::vector<int> rearms = FramesBefore(kGarvinGrabFinisher, {206, 208, 210, 212});
  ASSERT_EQ(rearms.size(), 4u);
  EXPECT_GE(rearms.front(), kGarvinGrabFinisherFrame) << "after the frame the finisher starts at";
  // The intro lays its overlay on every frame of its row.
  for (int frame = 0; FighterFrame(0, kGarvinIntroRow, frame).sprite >= 0; ++frame) {
    const int sprite = FighterEffectLayer(0, 0, kGarvinIntroOverlayRow, frame).sprite;
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(FighterEffectSpriteHandle(0, sprite), &w, &h), 0) << "intro frame " << frame;
  }
}

// Basic-state rows that garvin shows at a timer's value rather than looping them, in both forms.
TEST_F(GarvinOnTheTree, TimedStateRowsLastAsLongAsTheirTimers) {
  ExpectTimedRows({kKnockdownRow, kStandingStaggerRow, kCrouchingStaggerRow});
  ExpectTimedRows({{307, kKnockdownRow.lastColumn, "second-form knock-down"},
                   {350, kStandingStaggerRow.lastColumn, "second-form standing stagger"},
                   {351, kCrouchingStaggerRow.lastColumn, "second-form crouching stagger"}});
}

TEST_F(GarvinOnTheTree, EverySoundAndVoiceTheMovesAndAttacksPlayIsLoaded) {
  ExpectScriptSoundsLoaded(GarvinMoveScript, kGarvinBackThrow + 1, LastFrame, kGarvinAttackRows);
  ExpectBattleVoices();
}

}  // namespace
