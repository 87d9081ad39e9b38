// Tolvar on the placeholder asset tree: every sprite its moves show and take boxes from, every effect
// layer its supers lay over them, and every sound and voice its moves play is in the tree, so a tolvar
// fight on it shows and sounds every move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/loading.h"
#include "battle/match_flow.h"
#include "battle/physics.h"
#include "battle/training.h"
#include "combat/attack_objects.h"
#include "common/battle_images.h"
#include "common/battle_sounds.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/tolvar/tables.h"
#include "fighters/tolvar/tolvar.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "tests/support/temp_dir.h"

namespace {

class TolvarOnTheTree : public ::testing::Test {
 protected:
  ScopedWorkingDir cwd{std::string(CORVANE_BINARY_DIR) + "/assets"};

  // A tolvar mirror match set up as the front end leaves it, with player one's pictures and every sound.
  void SetUp() override {
    KitInitHeadless();
    fighters[0].characterId = kCharacterTolvar;
    fighters[1].characterId = kCharacterTolvar;
    fighters[1].cpuControlled = 1;
    backgroundDetail = 1;
    trainingMode = 0;
    storyStage = 0;
    arcadeStage = 0;
    stageIndex = 0;
    LoadBattleImages();
    InitBattleData();
    LoadPlayerOneAssets();
    LoadBattleSounds();
  }

  // The sprite is in the sheet with a size, and has the box the rule takes from it.
  static void ExpectSprite(int sprite, int box, const std::string& what) {
    ASSERT_TRUE(IsSpriteNumber(sprite)) << what << ": sprite " << sprite;
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(FighterSpriteHandle(0, sprite), &w, &h), 0) << what << ": sprite " << sprite;
    EXPECT_GT(w * h, 0) << what << ": sprite " << sprite;
    BoxEdges edges{};
    EXPECT_TRUE(FighterBox(0, sprite, box, &edges)) << what << ": sprite " << sprite << " box " << box;
  }

  static std::string At(int move, int frame) {
    return "move " + std::to_string(move) + " frame " + std::to_string(frame);
  }
};

TEST_F(TolvarOnTheTree, EveryMoveFrameShowsASpriteWithItsLayersAndBoxes) {
  for (int move = 0; move < kTolvarAnimatedMoves; ++move) {
    const TolvarMoveAnimation a = TolvarMoveAnimationOf(move);
    int layersShown = 0;
    for (int frame = 1; frame < kTolvarMoveDuration[move]; ++frame) {
      if (a.kind == TolvarAnimationKind::kRow) {
        ExpectSprite(FighterFrame(0, a.row, frame).sprite, kBodyBoxIndex, At(move, frame));
      } else if (a.kind == TolvarAnimationKind::kSequence) {
        ExpectSprite(SequenceEntry(a.sprites, frame), kBodyBoxIndex, At(move, frame));
      }
      for (int layer = 0; a.effectLayers && layer < kEffectLayerCount; ++layer) {
        const int e = FighterEffectLayer(0, layer, a.row, frame).sprite;
        if (e < 0) continue;
        int w = 0, h = 0;
        EXPECT_EQ(GetImageSize(FighterEffectSpriteHandle(0, e), &w, &h), 0) << At(move, frame) << " effect " << e;
        ++layersShown;
      }
    }
    if (a.effectLayers) {
      EXPECT_GT(layersShown, 0) << "move " << move << " lays its effect layers";
    }
  }
}

// Basic-state rows that tolvar shows at a timer's value rather than looping them.
TEST_F(TolvarOnTheTree, TimedStateRowsLastAsLongAsTheirTimers) {
  struct TimedRow {
    int row;
    int lastColumn;
    const char* what;
  };
  const TimedRow rows[] = {
      {7, kKnockdownGetUp - 1, "knock-down, by its timer"},
      {50, 40, "standing stagger of a guard crush, by hit-stun"},
      {51, 40, "crouching stagger of a guard crush, by hit-stun"},
      {24, 12, "landing, by its recovery timer"},
  };
  for (const TimedRow& r : rows) {
    for (int column = 1; column <= r.lastColumn; ++column) {
      ExpectSprite(FighterFrame(0, r.row, column).sprite, kBodyBoxIndex, r.what);
    }
  }
}

TEST_F(TolvarOnTheTree, EveryBoxRuleTakesASpriteWithThatBox) {
  auto boxSprite = [](const MoveBoxSource& rule, int frame) {
    return ResolveMoveBoxSprite(0, rule, frame).sprite;
  };
  for (const MoveBoxSource& rule : kTolvarMoveHurtBoxes) {
    for (int frame = 1; frame < kTolvarMoveDuration[rule.move]; ++frame) {
      ExpectSprite(boxSprite(rule, frame), kFirstHurtBox, "hurt boxes of " + At(rule.move, frame));
    }
  }
  for (const MoveBoxSource& rule : kTolvarMoveAttackBoxes) {
    for (int frame = 1; frame < kTolvarMoveDuration[rule.move]; ++frame) {
      ExpectSprite(boxSprite(rule, frame), kFirstAttackBox, "attack boxes of " + At(rule.move, frame));
    }
  }
  for (const MoveBoxSource& rule : kTolvarMoveBodyBoxes) {
    for (int frame = 1; frame < kTolvarMoveDuration[rule.move]; ++frame) {
      ExpectSprite(boxSprite(rule, frame), kBodyBoxIndex, "push box of " + At(rule.move, frame));
    }
  }
}

// Every move runs through each of its frames in the script (the counted special once per use), then the
// attack objects it left age until the last sword has flown: nothing played may be missing, and the
// voices and re-arms cued by the sprites of the super's and the air rush's rows happen.
TEST_F(TolvarOnTheTree, EverySoundAndVoiceTheMovesPlayIsLoaded) {
  SeedRandom(7);
  KitClearSoundLog();
  const FighterRecord rest = fighters[0];
  const std::vector<std::string>& log = KitSoundLog();
  auto playedSince = [&](size_t from, int handle) {
    const std::string line = "play " + std::to_string(handle) + " ";
    for (size_t i = from; i < log.size(); ++i) {
      if (log[i].rfind(line, 0) == 0) return true;
    }
    return false;
  };
  int rearms37 = 0;
  int rearms45 = 0;
  for (int move = 0; move < kTolvarAnimatedMoves; ++move) {
    const size_t moveStart = log.size();
    for (int use = 0; use < (move == kTolvarCountedSpecial ? kTolvarSpecialUseLimit : 1); ++use) {
      for (int frame = 1; frame < kTolvarMoveDuration[move]; ++frame) {
        // Frame 2 several times, so both voices of the random pick play.
        for (int pass = 0; pass < (frame == 2 ? 8 : 1); ++pass) {
          fighters[0] = rest;
          fighters[0].moveNumber = move;
          fighters[0].moveFrame = frame;
          fighters[0].specialUseCount = use;
          fighters[0].attackArmed = 0;
          TolvarMoveScript(0);
          if (fighters[0].moveNumber == move && fighters[0].attackArmed == 1) {
            rearms37 += move == 37 ? 1 : 0;
            rearms45 += move == 45 ? 1 : 0;
          }
        }
      }
    }
    if (move == 45) {
      EXPECT_TRUE(playedSince(moveStart, VoiceHandle(0, 7)) && playedSince(moveStart, VoiceHandle(0, 6)))
          << "the air rush calls out on its row's sprites 377 and 381";
    }
  }
  for (int step = 0; step < 100; ++step) {
    for (int row = 0; row < kAttackObjectCount; ++row) {
      if (attackObjects[row].age == 0) continue;
      attackObjects[row].age += 1;
      MoveAttackObject(row);
    }
  }
  EXPECT_FALSE(playedSince(0, -1)) << "a sound or voice the moves play is missing from the tree";
  EXPECT_GE(rearms37, 2) << "the super re-arms on its row's sprites 373 and 376";
  EXPECT_GE(rearms45, 2) << "the air rush re-arms on its row's sprites 377 and 381";
  // The battle's own voices: recovery, the six hurt voices, win, knock-out and the intro.
  for (int slot : {kVoiceSlotTech, kVoiceSlotHurt, kVoiceSlotHurt + 5, kVoiceSlotWin, kVoiceSlotKo, kVoiceSlotIntro}) {
    EXPECT_NE(VoiceHandle(0, slot), -1) << "voice slot " << slot;
  }
}

TEST_F(TolvarOnTheTree, EveryHitAndGuardSoundOfItsAttacksIsLoaded) {
  for (const AttackRow& row : kTolvarAttackRows) {
    for (const std::optional<int>& sound : {row.values.hitSound, row.values.guardSound}) {
      if (sound && *sound > 0) {
        EXPECT_NE(sceneSounds[*sound], -1) << "move " << row.move << " sound " << *sound;
      }
    }
  }
}

}  // namespace
