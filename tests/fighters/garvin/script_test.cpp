/*
 * Runs GarvinMoveScript for player 0 one call at a time on a cleared frame table, and checks what
 * each move's script writes: the kit's sound log, superFreeze and musicVolume, the effect pools
 * and flash, attack objects, strides, and the state of the opponent it launches. Garvin() resets
 * both fighters and every shared global these tests read, so each case starts from the same state.
 * It must run before SetSprite or FillRow, because it clears the frame table they write into. Step
 * sets the move and frame and makes exactly one script call. Loops that cover many frames advance
 * moveFrame themselves. Forward turns a position change into distance toward the facing, so one
 * expectation covers both facings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/attack_objects.h"
#include "common/data_tables.h"
#include "common/draw_state.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "common/numeric.h"
#include "fighters/garvin/garvin.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"
#include "tests/support/script_checks.h"

using namespace testsupport;

namespace {

std::string Sound(int n) { return SoundPlayed(n); }
std::string Voice(int slot) { return VoicePlayed(slot); }

// The top of a 448-tall sprite standing on the floor. Expected y values build on it: for example
// kGroundY - 448 + 224 is the body centre.
constexpr float kStandY = kGroundY - 448;

// Garvin (player 0) on the floor facing `facing`, the other fighter far off; an empty frame table.
FighterRecord& Garvin(int facing = 0) {
  SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  f.characterId = kCharacterGarvin;
  f.spriteWidth = 480;
  f.spriteHeight = 448;
  // The fractional .5 shows which outputs truncate the position: effect pools get 100 + 240, while
  // attack objects and the after-image trail keep 100.5.
  f.posX = 100.5f;
  f.posY = kStandY;
  f.facing = facing;
  fighters[1].posX = 1100;
  // Cleared before any test fills rows, so a frame that was not filled has no picture.
  ClearFrameTable(&frameTables[0]);
  // These globals are written by the scripts and are not reset by SetUpTwoFighters here, so
  // expectations such as a freeze of 40 or 45 come from this test's own step.
  superFreeze = 0;
  musicVolume = 10000;
  for (EffectEntry& e : superFlash) e = {};
  for (AfterImageEntry& e : afterImageTrail[0]) e = {};
  KitClearSoundLog();
  return f;
}

void SetSprite(int row, int column, int sprite) {
  // The sprite plane is row-major with kFramesPerRow cells per row. FillRow starts at column 1 and
  // leaves column 0 alone.
  frameTables[0].plane[kFramePlaneSprite][kFramesPerRow * row + column] = sprite;
}
// Columns 1..last of the row show `sprite`; the end mark follows.
void FillRow(int row, int last, int sprite = 5) {
  for (int c = 1; c <= last; ++c) SetSprite(row, c, sprite);
}

// A single call may itself change moveNumber or moveFrame (a hand-over or a held frame), and the
// tests read that back.
void Step(FighterRecord& f, int move, int frame) {
  f.moveNumber = move;
  f.moveFrame = frame;
  GarvinMoveScript(0);
}

// Null when no live attack object of that kind exists.
const AttackObject* Object(int kind) { return LiveAttackObject(kind); }

// Facing 0 counts rising x as forward and facing 1 counts falling x, so a back hop reads negative
// for both.
float Forward(const FighterRecord& f, float from) { return f.facing == 0 ? f.posX - from : from - f.posX; }

}  // namespace

TEST(GarvinScript, OneCoinThenTheVoiceThenTheSwingAtFrameTwo) {
  const FrameTwoCueCase cases[] = {{0, 0, 1, {9}},      {5, 0, 1, {10}},   {13, 4, 4, {12}}, {15, -1, -1, {}},
                                {25, 0, 1, {}},      {32, 18, 18, {35}}, {35, 24, 24, {}}, {17, 6, 7, {13}},
                                {51, -1, -1, {}}};  // past the tables' end
  // Every case gets a fresh Garvin, so one move's frame-2 cues never mix into the next case's log.
  ExpectVoiceThenSoundsAtFrameTwo(cases, [](int move) { Step(Garvin(), move, 2); });
}

TEST(GarvinScript, TheTopSuperSwitchesTheFormAtFrameTwoAndDropsItsObjectAtSixty) {
  for (int facing : {0, 1}) {
    FighterRecord& f = Garvin(facing);
    // Gives row 180 pictures through column 61, so the frames stepped below, up to 60, have a
    // picture.
    FillRow(180, 61);
    f.speedY = -6.0f;
    f.dashCounter = 5;
    f.walkInput = 1;
    // Entry 0 is preset with frame 7 so the check below can show the trail refill begins at entry
    // 1.
    afterImageTrail[0][0] = {7, 1, 1};
    // At frame 1 the hang already zeroes speedY, dashCounter and walkInput, but the form switch
    // waits for frame 2.
    Step(f, 50, 1);
    EXPECT_EQ(f.topSuperUsed, 0) << "not before frame 2";
    EXPECT_FLOAT_EQ(f.speedY, 0.0f) << "hangs in every frame";
    EXPECT_EQ(f.dashCounter, 0);
    EXPECT_EQ(f.walkInput, 0);
    Step(f, 50, 2);
    EXPECT_EQ(f.topSuperUsed, 1);
    EXPECT_EQ(superFreeze, 40);
    EXPECT_EQ(musicVolume, 0);
    EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Voice(25), Sound(64), Sound(63)}));
    EXPECT_EQ(afterImageTrail[0][0].frame, 7) << "entry 0 is left alone";
    EXPECT_EQ(afterImageTrail[0][1].frame, 2);
    EXPECT_EQ(afterImageTrail[0][99].frame, 2);
    EXPECT_FLOAT_EQ(afterImageTrail[0][99].x, 100.5f);
    const EffectEntry& own = effectPools[kPoolMoveEffectG][0];
    EXPECT_EQ(own.age, 1);
    // The position truncates to 100; adding half the sprite (240, 224) gives the body centre.
    EXPECT_EQ(own.x, 100 + 240);
    EXPECT_EQ(own.y, kGroundY - 448 + 224);
    Step(f, 50, 59);
    EXPECT_EQ(Object(31), nullptr);
    Step(f, 50, 60);
    const AttackObject* o = Object(31);
    ASSERT_NE(o, nullptr);
    // The object's x is 40 ahead of the untruncated position for both facings; only velocityX
    // changes sign with facing.
    EXPECT_FLOAT_EQ(o->x, 100.5f + 40) << "facing " << facing;
    EXPECT_FLOAT_EQ(o->y, kStandY + 24);
    EXPECT_EQ(o->width, 400);
    EXPECT_EQ(o->height, 400);
    EXPECT_FLOAT_EQ(o->velocityX, facing == 0 ? 40.0f : -40.0f);
    EXPECT_FLOAT_EQ(o->velocityY, 40.0f);
    EXPECT_EQ(o->direction, facing);
    EXPECT_EQ(o->hitsLeft, 1);
    EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(65)});
  }
}

TEST(GarvinScript, TheProjectileLeavesFromTheBodyCentreAtFrameEleven) {
  for (int facing : {0, 1}) {
    FighterRecord& f = Garvin(facing);
    Step(f, 35, 10);
    EXPECT_EQ(Object(30), nullptr);
    Step(f, 35, 11);
    EXPECT_EQ(f.comboDamageCut, 1);
    const AttackObject* o = Object(30);
    ASSERT_NE(o, nullptr);
    // The object is centred on the body: 100.5 + 240 is the centre, minus 41, which is half the 83
    // width truncated.
    EXPECT_FLOAT_EQ(o->x, 100.5f + 240 - 41) << "facing " << facing;
    EXPECT_FLOAT_EQ(o->y, static_cast<float>(kGroundY - 200)) << "200 above the feet";
    EXPECT_FLOAT_EQ(o->velocityX, facing == 0 ? 10.0f : -10.0f);
    EXPECT_FLOAT_EQ(o->velocityY, 0.0f);
    EXPECT_EQ(o->width, 83);
    EXPECT_EQ(o->height, 110);
    EXPECT_EQ(o->direction, facing);
  }
  // A full table takes nothing.
  FighterRecord& f = Garvin();
  // Every slot is live with kind 2, leaving no free row, so a projectile spawn must leave every
  // row as it was.
  for (AttackObject& row : attackObjects) {
    row = {};
    row.age = 5;
    row.kind = 2;
  }
  Step(f, 35, 11);
  for (const AttackObject& row : attackObjects) EXPECT_EQ(row.kind, 2);
}

TEST(GarvinScript, ARushThatNeverConnectsRunsThroughItsStages) {
  FighterRecord& f = Garvin();
  std::vector<int> stages = {45};
  float forward = 0;
  SeedRandom(5);
  f.moveNumber = 45;
  f.moveFrame = 1;
  // The 200-call bound ends the loop if the chain never reaches 49.
  for (int i = 0; i < 200 && f.moveNumber != 49; ++i) {
    const int move = f.moveNumber;
    const float before = f.posX;
    GarvinMoveScript(0);
    forward += Forward(f, before);
    if (f.moveNumber != move) {
      stages.push_back(f.moveNumber);
      EXPECT_EQ(f.attackArmed, 1);
      // Cleared after each hand-over, so the next hand-over must arm the attack again to pass.
      f.attackArmed = 0;
    }
    f.moveFrame += 1;  // the end of move's advance
  }
  EXPECT_EQ(stages, (std::vector<int>{45, 46, 47, 48, 49}));
  EXPECT_EQ(f.moveFrame, 21) << "49 from frame 20";
  // 45 strides in frames 4-9 and once more in the call that hands over to 46 at frame 5; 47 the same into
  // 48. Neither 46 nor 48 strides on its own.
  EXPECT_FLOAT_EQ(forward, 20.0f * (7 + 7));
  std::vector<std::string> log = TakeSoundLog();
  std::vector<std::string> cues;
  for (const std::string& s : log) {
    // Sounds 6 and 35 are left out here and counted on their own below, so the list holds only the
    // cues whose order matters.
    if (s != Sound(6) && s != Sound(35)) cues.push_back(s);
  }
  // The frame-2 voices of 45 (20) and 47 (7) at their own frames 2, then each stage's own voice.
  EXPECT_EQ(cues, (std::vector<std::string>{Voice(20), Voice(6), Voice(7), Voice(7), Voice(8), Voice(23)}));
  EXPECT_EQ(std::count(log.begin(), log.end(), Sound(35)), 5) << "frame 4 of 45 and every hand-over";
  EXPECT_EQ(superFreeze, 45) << "the flash at frame 2";
}

TEST(GarvinScript, TheFlashOfTheOneBarSupers) {
  for (int move : {40, 41, 45}) {
    for (int facing : {0, 1}) {
      FighterRecord& f = Garvin(facing);
      // The seed matches the one handed to ExpectBackgroundBurst below.
      SeedRandom(4);
      Step(f, move, 2);
      EXPECT_EQ(superFreeze, 45);
      EXPECT_EQ(superFlash[0].age, 1);
      // The flash sits 40 behind the body centre and 100 below it: facing 0 is forward toward +x,
      // so it is -40 there.
      EXPECT_EQ(superFlash[0].x, 100 + 240 + (facing == 0 ? -40 : 40)) << "move " << move;
      EXPECT_EQ(superFlash[0].y, kGroundY - 448 + 224 + 100);
      ExpectBackgroundBurst(4, 1);  // after the frame-2 coin
      const std::vector<std::string> log = TakeSoundLog();
      EXPECT_NE(std::find(log.begin(), log.end(), Sound(6)), log.end());
    }
  }
}

TEST(GarvinScript, TheThrowsCatchGoesOnAsItsFinisherThatLaunchesAtTwentyOne) {
  for (int facing : {0, 1}) {
    FighterRecord& f = Garvin(facing);
    FighterRecord& o = fighters[1];
    // The opponent faces garvin, so the launch's knockback sign can be checked against the
    // opponent's own facing.
    o.facing = 1 - facing;
    FillRow(126, 6);
    FillRow(166, 30);
    SetSprite(166, 12, 208);  // the finisher re-arms in the call that hands over
    Step(f, 19, 5);
    EXPECT_EQ(f.moveNumber, 19);
    // Cleared before each call so that each arming check sees only that call.
    f.attackArmed = 0;
    Step(f, 19, 6);
    // Frame 6 of 19 hands over to move 42 at frame 11 and arms the attack in the same call.
    EXPECT_EQ(f.moveNumber, 42);
    EXPECT_EQ(f.moveFrame, 11);
    EXPECT_EQ(f.attackArmed, 1);
    f.attackArmed = 0;
    Step(f, 42, 11);
    EXPECT_EQ(f.attackArmed, 1) << "picture 208 next";
    f.attackArmed = 0;
    Step(f, 42, 12);
    // The attack arms in the frame before picture 208 shows (frame 11, column 12), and not at
    // frame 12.
    EXPECT_EQ(f.attackArmed, 0);
    EXPECT_EQ(o.airborne, 0);
    // The opponent is marked as guarding before frame 21; the launch below is still expected in
    // full.
    o.guardState = 1;
    Step(f, 42, 21);
    EXPECT_FLOAT_EQ(o.speedY, 15.0f);
    EXPECT_EQ(o.airborne, 1);
    EXPECT_EQ(o.noTech, 1);
    EXPECT_EQ(o.knockdownTimer, 1);
    EXPECT_EQ(o.hitStun, 10);
    EXPECT_EQ(o.knockback, o.facing == 0 ? -30 : 30) << "away from garvin";
  }
  // Move 33 re-arms with sound 9 on the same pictures.
  FighterRecord& f = Garvin();
  FillRow(153, 20);
  SetSprite(153, 8, 212);
  for (int frame : {6, 7}) {
    f.attackArmed = 0;
    Step(f, 33, frame);
    // As with 42, arming comes one frame ahead of the picture: picture 212 sits at column 8, so
    // arming happens at frame 7, with sound 9.
    EXPECT_EQ(f.attackArmed, frame == 7 ? 1 : 0);
  }
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(9)});
}

TEST(GarvinScript, TheLandingBlowHoldsItsLastFrameWhileTheOpponentIsUp) {
  FighterRecord& f = Garvin();
  FighterRecord& o = fighters[1];
  FillRow(154, 9);
  o.airborne = 1;
  Step(f, 44, 8);
  // The row ends at column 9, so frame 8 is not the last and no hold applies.
  EXPECT_EQ(f.moveFrame, 8) << "not before the last frame";
  Step(f, 44, 9);
  // While the opponent is airborne, the last frame is pulled back to 8, so the move waits there.
  EXPECT_EQ(f.moveFrame, 8);
  o.airborne = 0;
  Step(f, 44, 9);
  EXPECT_EQ(f.moveFrame, 9);
}

TEST(GarvinScript, TheArmouredSupersStrideOnTheirPictureAndSlashBehind) {
  struct Case {
    int move, row;
    float step;
    int firstSlash;  // from this frame on, on every third frame
  };
  const Case cases[] = {{41, 165, 10.0f, 0}, {40, 160, 40.0f, 74}};
  for (const Case& c : cases) {
    for (int facing : {0, 1}) {
      FighterRecord& f = Garvin(facing);
      FillRow(c.row, 95);
      // Picture 217 fills columns 70 to 85. Strides are expected one frame earlier, from 69 to 84.
      for (int col = 70; col <= 85; ++col) SetSprite(c.row, col, 217);
      std::vector<int> strides, slashes;
      for (int n = 60; n < 90; ++n) {
        const float before = f.posX;
        // Counts the live entries before the step, so index live is the slot a slash made by this
        // step fills.
        const int live = std::count_if(std::begin(effectPools[kPoolMoveEffectE]),
                                       std::end(effectPools[kPoolMoveEffectE]),
                                       [](const EffectEntry& e) { return e.age > 0; });
        // Cleared each frame to show the armour is set again on every frame from 60 to 89.
        f.superArmour = 0;
        Step(f, c.move, n);
        EXPECT_EQ(f.superArmour, 1);
        if (Forward(f, before) != 0) {
          EXPECT_FLOAT_EQ(Forward(f, before), c.step);
          strides.push_back(n);
        }
        const EffectEntry& e = effectPools[kPoolMoveEffectE][live];
        if (e.age > 0) {
          slashes.push_back(n);
          // The slash is 160 behind the body centre, which is built from the truncated position
          // plus 240.
          EXPECT_EQ(e.x, TruncateToInt(f.posX) + 240 + (facing == 0 ? -160 : 160));
          EXPECT_EQ(e.y, 810);
          EXPECT_EQ(e.direction, facing);
        }
      }
      EXPECT_EQ(strides.front(), 69) << "the frame before picture 217 shows";
      EXPECT_EQ(strides.back(), 84);
      const std::vector<int> want = c.firstSlash == 0 ? std::vector<int>{69, 72, 75, 78, 81, 84}
                                                      : std::vector<int>{75, 78, 81, 84};
      EXPECT_EQ(slashes, want) << "move " << c.move;
    }
  }
  // Move 40's spear at frame 70, 100 below the body centre.
  FighterRecord& f = Garvin(1);
  Step(f, 40, 70);
  EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Voice(26), Sound(37)}));
  const EffectEntry& spear = effectPools[kPoolGarvinSpear][0];
  EXPECT_EQ(spear.age, 1);
  // Facing 1 at posX 100.5: 100 + 240 = 340 is the body centre, with no forward offset.
  EXPECT_EQ(spear.x, 340);
  // kStandY + 324 is the body centre (224) plus 100.
  EXPECT_EQ(spear.y, TruncateToInt(kStandY + 324));
  EXPECT_EQ(spear.direction, 1);
}

TEST(GarvinScript, TheDashCarriesOneEightyTwoWithAPushEachFrame) {
  FighterRecord& f = Garvin();
  FighterRecord& o = fighters[1];
  f.posX = 300;
  f.walkSpeed = 5.25f;
  o.posX = 340;
  o.spriteWidth = 480;
  o.bodyBox = {-2000, 2000, 0, 448};  // overlapping all the way
  float moved = 0;
  int pushes = 0;
  std::vector<float> steps;
  for (int n = 4; n < 30; ++n) {
    const float before = f.posX;
    const float opponent = o.posX;
    // Move 20 runs for frames 4 to 11. After that, move 0 at frame 0 shows the dash momentum still
    // moving garvin.
    Step(f, n < 12 ? 20 : 0, n < 12 ? n : 0);  // the momentum runs on after the move
    const bool pushed = o.posX != opponent;
    if (pushed) pushes += 1;
    // On a frame with a push, 13 is added back. The expected totals assume a push costs garvin 13
    // of its step.
    const float step = f.posX - before + (pushed ? 13.0f : 0.0f);
    steps.push_back(step);
    moved += step;
  }
  // Over 26 calls: 14 pushes, a first step of 26, a step of 2 at the thirteenth call, and 182 in
  // all.
  EXPECT_EQ(pushes, 14);
  EXPECT_FLOAT_EQ(steps[0], 26.0f);
  EXPECT_FLOAT_EQ(steps[12], 2.0f);
  EXPECT_FLOAT_EQ(moved, 182.0f);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(7)});
  EXPECT_EQ(effectPools[kPoolMoveEffectA][0].x, 300 + 240);
  EXPECT_EQ(effectPools[kPoolMoveEffectA][0].y, kGroundY);
  // In the air the momentum carries 5 a frame.
  FighterRecord& g = Garvin();
  g.dashCounter = 3;
  g.airborne = 1;
  Step(g, 0, 0);
  // Facing 0, with 3 left on the counter: one call moves 100.5 to 105.5 and takes the counter down
  // by 1.
  EXPECT_FLOAT_EQ(g.posX, 105.5f);
  EXPECT_EQ(g.dashCounter, 2);
}

TEST(GarvinScript, TheBackHopTheRunningStepAndTheChainsStride) {
  struct Case {
    int move, frame;
    float forward;
    float speedY;
  };
  // Each case is move, frame, forward distance and speedY after one call. For example, 21 at frame
  // 4 hops 10 back and rises at 8.
  const Case cases[] = {{21, 3, 0, 0},   {21, 4, -10, 8}, {21, 18, -10, 0}, {21, 19, 0, 0}, {22, 5, 13, 0},
                        {30, 9, 10, 0},  {31, 1, 10, 0},  {32, 10, 0, 0},   {33, 3, 0, 0}};
  for (const Case& c : cases) {
    for (int facing : {0, 1}) {
      FighterRecord& f = Garvin(facing);
      f.speedY = 0;
      const float before = f.posX;
      Step(f, c.move, c.frame);
      EXPECT_FLOAT_EQ(Forward(f, before), c.forward) << "move " << c.move << " frame " << c.frame;
      EXPECT_FLOAT_EQ(f.speedY, c.speedY) << "move " << c.move << " frame " << c.frame;
      if (c.move == 22) {
        EXPECT_EQ(f.walkInput, facing == 0 ? 1 : -1);
      }
      if (c.move == 21 && c.frame == 4) {
        EXPECT_EQ(f.airborne, 1);
        EXPECT_EQ(effectPools[kPoolMoveEffectB][0].age, 1);
        EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(16)});
      }
    }
  }
}

TEST(GarvinScript, OnlyForGarvin) {
  FighterRecord& f = Garvin();
  // Another character's id makes the script write nothing: no projectile at 35's frame 11, and the
  // dash counter stays.
  f.characterId = kCharacterMirrak;
  f.dashCounter = 5;
  Step(f, 35, 11);
  EXPECT_EQ(Object(30), nullptr);
  EXPECT_EQ(f.dashCounter, 5);
}
