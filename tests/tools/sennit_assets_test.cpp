// Sennit on the placeholder asset tree: every sprite its moves show and take boxes from, the pictures its
// script acts on, the rows its basic states are timed by, and every sound and voice its moves and attacks
// play is in the tree, so a sennit fight on it shows and sounds every move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/battle_sounds.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/sennit/sennit.h"
#include "fighters/sennit/tables.h"
#include "kit/kit.h"
#include "tests/tools/on_the_tree.h"

namespace {

class SennitOnTheTree : public FighterOnTheTree {
 protected:
  void SetUp() override { LoadMirrorMatch(kCharacterSennit); }

  // The frames a move runs through: up to the column before its row's end.
  static int LastFrame(const SennitMove& m) {
    int frame = 1;
    while (FighterFrame(0, m.row, frame + 1).sprite >= 0) ++frame;
    return frame;
  }
  static int LastFrame(int move) { return LastFrame(*SennitMoveOf(move)); }
  // The same for any number; 0 for one sennit has no row for.
  static int FramesOf(int move) { return SennitMoveOf(move) != nullptr ? LastFrame(move) : 0; }

  // Whether the move shows `sprite` next on one of its frames.
  static bool ShowsNext(int move, int sprite) {
    const SennitMove& m = *SennitMoveOf(move);
    for (int frame = 1; frame < LastFrame(m); ++frame) {
      if (FighterFrame(0, m.row, frame + 1).sprite == sprite) return true;
    }
    return false;
  }
};

TEST_F(SennitOnTheTree, EveryMoveFrameShowsASpriteWithItsBoxes) {
  for (const SennitMove& m : kSennitMoves) {
    for (int frame = 1; frame <= LastFrame(m); ++frame) {
      const std::string at = "move " + std::to_string(m.move) + " frame " + std::to_string(frame);
      ExpectSprite(FighterFrame(0, m.row, frame).sprite, kBodyBoxIndex, at);
    }
  }
  // The moves' scripts act on frames their rows reach, and on the pictures the rows show.
  EXPECT_GE(LastFrame(kSennitSuper), kSennitSuperRearmFrame) << "the super's last re-arm";
  EXPECT_GE(LastFrame(kSennitTopSuperFollowUp), kSennitTopSuperBlowFrame) << "the top super's last blow";
  EXPECT_GE(LastFrame(kSennitThrowCatch), kSennitThrowBlowFrame) << "the throw's blow";
  EXPECT_GE(LastFrame(39), kSennitSpinSoundFrame);
  for (const SennitSpriteStep& s : kSennitSpriteSteps) {
    if (s.sprite == 187 || s.sprite == 246) continue;  // a second picture for the same step
    EXPECT_TRUE(ShowsNext(s.move, s.sprite)) << "move " << s.move << " steps on sprite " << s.sprite;
  }
  for (const SennitMoveDust& d : kSennitMoveDust) {
    if (d.sprite < 0) continue;  // at frame 2
    EXPECT_TRUE(ShowsNext(d.move, d.sprite)) << "move " << d.move << " dust on " << d.sprite;
  }
  for (int sprite : kSennitSuperRearmSprites) {
    EXPECT_TRUE(ShowsNext(kSennitSuper, sprite)) << "the super re-arms on sprite " << sprite;
  }
}

// Basic-state rows that sennit shows at a timer's value rather than looping them.
TEST_F(SennitOnTheTree, TimedStateRowsLastAsLongAsTheirTimers) {
  ExpectTimedRows({kKnockdownRow, kStandingStaggerRow, kCrouchingStaggerRow});
}

TEST_F(SennitOnTheTree, EverySoundAndVoiceTheMovesAndAttacksPlayIsLoaded) {
  ExpectScriptSoundsLoaded(SennitMoveScript, kSennitBackThrow + 1, FramesOf, kSennitAttackRows);
  EXPECT_NE(sceneSounds[*kSennitSuperFinish.hitSound], -1) << "the super's last blow";
  ExpectBattleVoices();
}

}  // namespace
