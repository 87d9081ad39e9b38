/*
 * Checks the shared move-script helpers against the two-fighter fixture. It covers frame-two sound
 * and voice cues, chaining to the next move at a row's end, dash momentum and its push through an
 * overlapping opponent, placing attack objects, the super flash, and releasing a thrown opponent.
 * Each case calls SetUpTwoFighters, writes the fields a helper reads, calls it and compares the
 * records it changes. Played sounds are read back from TakeSoundLog as play lines, and SeedRandom
 * pins the random draws so the helper's coin can be predicted.
 */
#include "fighters/common/move_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/attack_objects.h"
#include "common/data_tables.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"

using namespace testsupport;

namespace {

// A sound-table value n is logged as kFixtureSoundBase + n, and a voice slot as kFixtureVoiceBase
// + slot.
std::string Sound(int n) { return "play " + std::to_string(kFixtureSoundBase + n) + " 1 1"; }
std::string Voice(int slot) { return "play " + std::to_string(kFixtureVoiceBase + slot) + " 1 1"; }

// Moves 0-2: move 0 has both sounds and both voices, move 1 a voice only on a coin of 1, move 2 nothing
// in the second sound table and a voice only on a coin of 0.
constexpr int kSound1[] = {9, 0, 10};
// In the sound tables both -1 and 0 play nothing, which is why move 1's 0 in kSound1 is silent. In
// the voice tables -1 is empty and 0 is a real slot. kVoiceA serves a coin of 0 and kVoiceB a coin
// of 1.
constexpr int kSound2[] = {12, -1};
constexpr int kVoiceA[] = {4, -1, 0};
constexpr int kVoiceB[] = {5, 6, -1};
constexpr FrameTwoCues kCues = {kSound1, kSound2, kVoiceA, kVoiceB};

}  // namespace

TEST(MoveScriptHelpers, FrameTwoCuesInEitherOrderWithTheCoinAlwaysDrawn) {
  // What is played on a coin of 0 and on a coin of 1.
  struct Case {
    int move;
    CueOrder order;
    std::vector<std::string> coin0, coin1;
  };
  const Case cases[] = {
      {0, CueOrder::kSoundsThenVoice, {Sound(9), Sound(12), Voice(4)}, {Sound(9), Sound(12), Voice(5)}},
      {0, CueOrder::kVoiceThenSounds, {Voice(4), Sound(9), Sound(12)}, {Voice(5), Sound(9), Sound(12)}},
      {1, CueOrder::kVoiceThenSounds, {}, {Voice(6)}},
      {2, CueOrder::kSoundsThenVoice, {Sound(10), Voice(0)}, {Sound(10)}},  // slot 0 is a voice
      {3, CueOrder::kVoiceThenSounds, {}, {}},                              // past every table's end
      {-1, CueOrder::kSoundsThenVoice, {}, {}},
  };
  for (const Case& c : cases) {
    bool seen[2] = {};
    // Each seed first reads the coin and the draw after it, then reseeds so the helper sees the
    // same sequence. The Random after the call must equal that second draw. Seeds run until both
    // coins have been seen, at most up to 39.
    for (unsigned seed = 1; seed < 40 && !(seen[0] && seen[1]); ++seed) {
      SetUpTwoFighters();
      fighters[0].moveNumber = c.move;
      SeedRandom(seed);
      const int coin = Random() % 2;
      const int secondDraw = Random();
      seen[coin] = true;
      SeedRandom(seed);
      PlayFrameTwoCues(0, kCues, c.order);
      EXPECT_EQ(TakeSoundLog(), coin == 0 ? c.coin0 : c.coin1) << "move " << c.move << " coin " << coin;
      EXPECT_EQ(Random(), secondDraw) << "exactly one draw, also for a move without a voice";
    }
    EXPECT_TRUE(seen[0] && seen[1]);
  }
}

// Row 152 holds sprite 3 up to endColumn, so its last column is endColumn - 1. The fighter chains
// to move 31 only on that frame (6 of 7, or 0 of 1), restarting at frame 1 armed with the rank
// unchanged.
TEST(MoveScriptHelpers, ChainAtTheRowsEndKeepsTheRankAndArms) {
  struct Case {
    int endColumn;  // the row's end mark
    int frame;
    bool chains;
  };
  const Case cases[] = {{7, 6, true}, {7, 5, false}, {7, 1, false}, {1, 0, true}};
  for (const Case& c : cases) {
    SetUpTwoFighters();
    ClearFrameTable(&frameTables[0]);
    for (int col = 0; col < c.endColumn; ++col) frameTables[0].plane[kFramePlaneSprite][100 * 152 + col] = 3;
    FighterRecord& f = fighters[0];
    f.moveNumber = 30;
    f.moveFrame = c.frame;
    f.attackArmed = 0;
    f.cancelRank = 5.0f;
    EXPECT_EQ(ChainAtRowEnd(0, 152, 31), c.chains) << "frame " << c.frame;
    EXPECT_EQ(f.moveNumber, c.chains ? 31 : 30);
    EXPECT_EQ(f.moveFrame, c.chains ? 1 : c.frame);
    EXPECT_EQ(f.attackArmed, c.chains ? 1 : 0);
    EXPECT_FLOAT_EQ(f.cancelRank, 5.0f);
  }
}

// The counter is lowered before stepping: doubled from 14 goes to 13 and moves 26. Airborne, both
// rules move 5. Under the cut rule, move 7 at frame 1 sets the counter to 10 and moves 10 without
// lowering it. A spent counter of 0 moves nothing and stays at 0.
TEST(MoveScriptHelpers, DashMomentumByEachFightersRule) {
  // 2 x the count on the ground, pushing by five walk steps; nothing cuts it.
  constexpr DashMomentumRule kDoubled = kDoubledCounterDashTail;
  // The count itself, pushing by the step; a move other than 20 cuts it to 10.
  constexpr DashMomentumRule kCut = {1.0f, 5.0f, 20, 10, DashPush::kStepMoved};
  struct Step {
    int move, frame, airborne;
    float moved;  // forward
    int counterAfter;
  };
  struct Case {
    const char* name;
    DashMomentumRule rule;
    int counter;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"doubled", kDoubled, 14, {{20, 4, 0, 26, 13}, {0, 0, 0, 24, 12}, {7, 3, 0, 22, 11}, {0, 0, 1, 5, 10}}},
      {"cut", kCut, 28, {{20, 4, 0, 27, 27}, {0, 0, 0, 26, 26}, {20, 9, 0, 25, 25}, {7, 1, 0, 10, 10},
                         {7, 2, 0, 9, 9}, {0, 0, 1, 5, 8}}},
      {"spent", kCut, 0, {{0, 0, 0, 0, 0}}},
  };
  for (const Case& c : cases) {
    for (int facing : {0, 1}) {
      SetUpTwoFighters();
      FighterRecord& f = fighters[0];
      fighters[1].posX = facing == 0 ? 1000 : 0;  // apart: no push
      f.facing = facing;
      f.walkSpeed = 4.5f;
      f.dashCounter = c.counter;
      for (const Step& s : c.steps) {
        f.moveNumber = s.move;
        f.moveFrame = s.frame;
        f.airborne = s.airborne;
        const float before = f.posX;
        ApplyDashMomentum(0, c.rule);
        EXPECT_FLOAT_EQ(f.posX - before, facing == 0 ? s.moved : -s.moved) << c.name << " facing " << facing;
        EXPECT_EQ(f.dashCounter, s.counterAfter) << c.name;
      }
    }
  }
}

// The push is split in half in whole units. The step-moved rule pushes 12, so the opponent goes 6
// forward and the fighter, after its step of 12, ends 6 ahead. In the air 5 splits to 2.
TEST(MoveScriptHelpers, DashMomentumPushesThroughTheOpponentByTheRulesAmount) {
  struct Case {
    DashPush push;
    int airborne;
    float pushedEach;  // half the amount, each way
  };
  const Case cases[] = {
      {DashPush::kFiveWalkSteps, 0, 11},  // 5 x 4.5 = 22, whatever the step of 12
      {DashPush::kStepMoved, 0, 6},       // the step of 12 (the counter of 13 lowered to 12)
      {DashPush::kStepMoved, 1, 2},       // 5 in the air
  };
  for (const Case& c : cases) {
    SetUpTwoFighters();
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    o.posX = f.posX + 40;  // body boxes overlap
    f.walkSpeed = 4.5f;
    f.dashCounter = 13;
    f.airborne = c.airborne;
    const float opponentBefore = o.posX;
    const float before = f.posX;
    ApplyDashMomentum(0, {1.0f, 5.0f, -1, -1, c.push});
    EXPECT_FLOAT_EQ(o.posX - opponentBefore, c.pushedEach) << "the opponent goes the other way";
    const float step = c.airborne != 0 ? 5.0f : 12.0f;
    EXPECT_FLOAT_EQ(f.posX - before, step - c.pushedEach) << "the step, then the push back";
  }
}

// Row 0 is made busy so the spawn takes row 1. X is posX plus the facing's offset, e.g. 1000 + 240
// - 48 - 620 = 572. Y is posY plus the offset (462 + 60 = 522) unless kStage takes it as is. A
// fractional posX is kept, giving 428.5.
TEST(MoveScriptHelpers, ObjectsArePlacedByFacingAndFaceTheirWay) {
  struct Case {
    ObjectPlace place;
    int facing;
    float posX, posY;
    float x, y;
    int direction;
  };
  const Case cases[] = {
      // A pillar centred 620 ahead of a 480-wide body, standing on the floor, facing back at its owner.
      {{17, 240 - 48 + 620, 240 - 48 - 620, 254, ObjectY::kStage, ObjectFacing::kAwayFromOwner}, 0, 100, 0,
       912, 254, 1},
      {{17, 240 - 48 + 620, 240 - 48 - 620, 254, ObjectY::kStage, ObjectFacing::kAwayFromOwner}, 1, 1000, 0,
       572, 254, 0},
      // A wave centred 320 ahead of posX + 240.
      {{8, 125, -515, 60}, 1, 600, 462, 85, 522, 1},
      {{2, 128, 0, 115}, 0, 300.5f, 500, 428.5f, 615, 0},
  };
  for (const Case& c : cases) {
    SetUpTwoFighters();
    fighters[0].facing = c.facing;
    fighters[0].posX = c.posX;
    fighters[0].posY = c.posY;
    attackObjects[0].age = 4;
    const int row = SpawnPlacedObject(0, c.place);
    ASSERT_EQ(row, 1) << "the first free row";
    const AttackObject& o = attackObjects[row];
    EXPECT_EQ(o.kind, c.place.kind);
    EXPECT_FLOAT_EQ(o.x, c.x) << "kind " << c.place.kind << " facing " << c.facing;
    EXPECT_FLOAT_EQ(o.y, c.y);
    EXPECT_EQ(o.direction, c.direction);
    EXPECT_EQ(o.owner, 0);
  }
  for (AttackObject& o : attackObjects) o.age = 1;
  EXPECT_EQ(SpawnPlacedObject(0, {2, 0, 0, 0}), -1) << "a full table spawns nothing";
}

// The flash takes the whole part of posX and posY, adds 154 or 134 by facing and 140, and sets the
// freeze to 32.
TEST(MoveScriptHelpers, SuperFlashAtTheWholePositionByFacing) {
  for (int facing : {0, 1}) {
    SetUpTwoFighters();
    FighterRecord& f = fighters[1];
    f.facing = facing;
    f.posX = -10.7f;
    f.posY = 589.9f;
    StartSuperFlash(1, 32, 154, 134, 140);
    EXPECT_EQ(superFreeze, 32);
    EXPECT_EQ(superFlash[1].age, 1);
    EXPECT_EQ(superFlash[1].x, -10 + (facing == 0 ? 154 : 134)) << "the fraction is dropped toward zero";
    EXPECT_EQ(superFlash[1].y, 589 + 140);
    EXPECT_EQ(superFlash[0].age, 0) << "only the player's own entry";
  }
}

// The opponent is given the thrower's facing first, so the flip to 1 - facing shows up in both
// facings.
TEST(MoveScriptHelpers, ThrowReleaseDealsTheDamageAndTurnsTheOpponentAway) {
  for (int facing : {0, 1}) {
    SetUpTwoFighters();
    fighters[0].facing = facing;
    fighters[1].facing = facing;
    fighters[1].comboCount = 0;
    const float life = fighters[1].life;
    ReleaseThrownOpponent(0, 2.0f, 12);
    EXPECT_FLOAT_EQ(fighters[1].life, life - 2000) << "base 2.0 at attack power 1000";
    EXPECT_FLOAT_EQ(fighters[1].comboDamage, 2000) << "counted in the combo";
    EXPECT_EQ(fighters[1].facing, 1 - facing);
    EXPECT_EQ(fighters[1].knockdownTimer, 12);
  }
}
