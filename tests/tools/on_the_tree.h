// A fighter's mirror match on the placeholder asset tree the build makes, set up as the front end leaves
// it (player two the computer), with player one's pictures and every sound loaded: what a fighter's moves
// show, take boxes from and play can be looked up in it.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "battle/loading.h"
#include "battle/match_flow.h"
#include "battle/physics.h"
#include "combat/attack_objects.h"
#include "combat/combat.h"
#include "common/attack_objects.h"
#include "common/battle_sounds.h"
#include "battle/training.h"
#include "common/battle_images.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/common/move_tables.h"
#include "fighters/common/sprite_draw.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/settings.h"
#include "tests/support/temp_dir.h"

class FighterOnTheTree : public ::testing::Test {
 protected:
  ScopedWorkingDir cwd{std::string(CORVANE_BINARY_DIR) + "/assets"};

  static void LoadMirrorMatch(int characterId) {
    KitInitHeadless();
    fighters[0].characterId = characterId;
    fighters[1].characterId = characterId;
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

  // The sprite is in player one's sheet with a size, and has the box the rule takes from it.
  static void ExpectSprite(int sprite, int box, const std::string& what) {
    ASSERT_TRUE(IsSpriteNumber(sprite)) << what << ": sprite " << sprite;
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(FighterSpriteHandle(0, sprite), &w, &h), 0) << what << ": sprite " << sprite;
    EXPECT_GT(w * h, 0) << what << ": sprite " << sprite;
    BoxEdges edges{};
    EXPECT_TRUE(FighterBox(0, sprite, box, &edges)) << what << ": sprite " << sprite << " box " << box;
  }

  // When the move lays effect layers, the frame shows at least one, each with a picture in the tree.
  static void ExpectMoveLayers(std::span<const MoveEffectLayers> moves, int move, int frame, const std::string& at) {
    for (const MoveEffectLayers& e : moves) {
      if (e.move != move) continue;
      int layersShown = 0;
      for (int layer = 0; layer < kEffectLayerCount; ++layer) {
        const int sprite = FighterEffectLayer(0, layer, e.row, frame).sprite;
        if (sprite < 0) continue;
        int w = 0, h = 0;
        EXPECT_EQ(GetImageSize(FighterEffectSpriteHandle(0, sprite), &w, &h), 0) << at << " effect " << sprite;
        ++layersShown;
      }
      EXPECT_GT(layersShown, 0) << at << " lays its effect layers";
    }
  }

  // Rows the fighter shows at a timer's value rather than looping them: every column up to the last the
  // timer reaches holds a sprite with a push box.
  struct TimedRow {
    int row;
    int lastColumn;
    const char* what;
  };
  static void ExpectTimedRows(std::initializer_list<TimedRow> rows) {
    for (const TimedRow& r : rows) {
      for (int column = 1; column <= r.lastColumn; ++column) {
        ExpectSprite(FighterFrame(0, r.row, column).sprite, kBodyBoxIndex, r.what);
      }
    }
  }
  // The knock-down by its timer and the guard crush's staggers by their hit-stun.
  static constexpr TimedRow kKnockdownRow = {7, kKnockdownGetUp - 1, "knock-down, by its timer"};
  static constexpr TimedRow kStandingStaggerRow = {50, kGuardCrushStun, "standing stagger of a guard crush"};
  static constexpr TimedRow kCrouchingStaggerRow = {51, kGuardCrushStun, "crouching stagger of a guard crush"};

  // The attack objects the moves left age until the last has run its course.
  static void AgeAttackObjectsOut() {
    for (int step = 0; step < 100; ++step) {
      for (int row = 0; row < kAttackObjectCount; ++row) {
        if (attackObjects[row].age == 0) continue;
        attackObjects[row].age += 1;
        MoveAttackObject(row);
      }
    }
  }

  // Every move of 0..moveCount-1 runs through each of its frames up to lastFrame(move) in the script, frame 2
  // several times so both voices of the coin play; then the attack objects age out. Nothing the moves
  // played, and no hit or guard sound of the attack rows, may be missing from the tree.
  static void ExpectScriptSoundsLoaded(void (*script)(int), int moveCount, int (*lastFrame)(int),
                                       std::span<const AttackRow> attackRows) {
    SeedRandom(7);
    KitClearSoundLog();
    const FighterRecord rest = fighters[0];
    for (int move = 0; move < moveCount; ++move) {
      for (int frame = 1; frame <= lastFrame(move); ++frame) {
        for (int pass = 0; pass < (frame == 2 ? 8 : 1); ++pass) {
          fighters[0] = rest;
          fighters[0].moveNumber = move;
          fighters[0].moveFrame = frame;
          script(0);
        }
      }
    }
    AgeAttackObjectsOut();
    bool missing = false;
    for (const std::string& line : KitSoundLog()) missing = missing || line.rfind("play -1 ", 0) == 0;
    EXPECT_FALSE(missing) << "a sound or voice the moves play is missing from the tree";
    for (const AttackRow& row : attackRows) {
      for (const std::optional<int>& sound : {row.values.hitSound, row.values.guardSound}) {
        if (sound && *sound > 0) {
          EXPECT_NE(sceneSounds[*sound], -1) << "move " << row.move << " sound " << *sound;
        }
      }
    }
  }

  // The battle's own voices of player one: recovery, the six hurt voices, win, knock-out and the intro.
  static void ExpectBattleVoices() {
    for (int slot : {kVoiceSlotTech, kVoiceSlotHurt, kVoiceSlotHurt + 5, kVoiceSlotWin, kVoiceSlotKo,
                     kVoiceSlotIntro}) {
      EXPECT_NE(VoiceHandle(0, slot), -1) << "voice slot " << slot;
    }
  }
};
