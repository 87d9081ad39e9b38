/*
 * Tests of dunmor's move script, where each step sets player 0's move number and frame and runs
 * DunmorMoveScript once. Dunmor() resets two dunmors on the floor, zeroes the throw-placement
 * table and empties the kit's sound log, so each step's results can be read back on their own: the
 * logged sound lines, fighter fields, the opponent's position and the live entries of the effect
 * pools. FillPlacementRow and Placed work as a pair: the first writes a known X offset into every
 * column of one placement row, and the second predicts where the script must put the carried
 * opponent for a given column.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "common/camera.h"
#include "common/data_tables.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "common/numeric.h"
#include "common/scene_handles.h"
#include "fighters/dunmor/dunmor.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"
#include "tests/support/sounds.h"

using namespace testsupport;

namespace {

// Each helper builds a sound-log line: a play line is the handle, offset by the fixture's sound or
// voice base, followed by "1 1". A stop line carries only the handle.
std::string Sound(int n) { return "play " + std::to_string(kFixtureSoundBase + n) + " 1 1"; }
std::string Stop(int n) { return "stop " + std::to_string(kFixtureSoundBase + n); }
std::string Voice(int slot) { return "play " + std::to_string(kFixtureVoiceBase + slot) + " 1 1"; }

constexpr int kWidth = 640;
constexpr int kHeight = 500;

// Dunmor (player 0) on the floor at posX 300 facing `facing`, the other fighter (a dunmor too) far off;
// an empty throw-placement table.
FighterRecord& Dunmor(int facing = 0) {
  SetUpTwoFighters();
  for (FighterRecord& f : fighters) {
    f.characterId = kCharacterDunmor;
    f.spriteWidth = kWidth;
    f.spriteHeight = kHeight;
    f.posY = static_cast<float>(kGroundY - kHeight);
  }
  FighterRecord& f = fighters[0];
  f.facing = facing;
  f.posX = 300;
  fighters[1].posX = 1100;
  fighters[1].facing = 1 - facing;
  // With the table zeroed, only rows that a test fills hold non-zero placements.
  std::memset(&throwPlacementTable, 0, sizeof throwPlacementTable);
  superFreeze = 0;
  musicVolume = 10000;
  shakeAmountY = 0;
  // The log starts empty, so TakeSoundLog in a test holds only what the steps since setup played
  // or stopped.
  KitClearSoundLog();
  return f;
}

// The frame is set directly rather than advanced, so a test can jump to any frame and check what
// that single script call does.
void Step(FighterRecord& f, int move, int frame) {
  f.moveNumber = move;
  f.moveFrame = frame;
  DunmorMoveScript(0);
}

// Row base + the opponent's id of the placement table: x = 100 + column.
void FillPlacementRow(int rowBase) {
  // The row index is the base plus the opponent's character id, because the opponent is a dunmor
  // too. Only the X plane is written, with 100 + column; for base 20, column 19 holds 119.
  const int row = rowBase + kCharacterDunmor;
  for (int c = 0; c < kThrowColumns; ++c)
    throwPlacementTable.plane[kThrowPlaneX][row * kThrowColumns + c] = 100 + c;
}

// Where the carried opponent stands at column c: the thrower's centre, X back while it faces right.
float Placed(const FighterRecord& f, int c) {
  // Worked example: with posX 300 and facing 0, column 19 gives centre 620, minus 119 is 501,
  // minus 320 is 181. With facing 1 it is 620 + 119 - 320 = 419.
  const float centre = f.posX + kWidth / 2;
  return (f.facing == 0 ? centre - static_cast<float>(100 + c) : centre + static_cast<float>(100 + c)) -
         kWidth / 2;
}

int LivePool(int pool) {
  // Only entries whose age is above 0 are counted as live.
  int live = 0;
  for (const EffectEntry& e : effectPools[pool]) live += e.age > 0 ? 1 : 0;
  return live;
}

}  // namespace

// Each move is stepped at frame 2 under four seeds. The coin is the seed's first Random() % 2, and
// the generator is reseeded so the script draws that same value. The swing sound comes first, then
// voice A on coin 0 and voice B on coin 1; -1 means no voice.
TEST(DunmorScript, TheSwingThenTheVoiceOfOneCoinAtFrameTwo) {
  struct Case {
    int move;
    int sound;           // 0 none
    int voiceA, voiceB;  // -1 none
  };
  const Case cases[] = {{0, 9, 0, 0},  {1, 0, 0, 0},    {7, 35, 4, 5},   {13, 0, 18, 18}, {15, 36, 8, 5},
                        {20, 0, 0, 0}, {23, 0, 20, 20}, {24, 0, -1, -1}, {30, 0, -1, -1}};
  for (const Case& c : cases) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
      FighterRecord& f = Dunmor();
      SeedRandom(seed);
      const int coin = Random() % 2;
      SeedRandom(seed);
      f.armourBuff = 1;
      f.superArmour = 12;  // keeps move 30's armour block quiet
      Step(f, c.move, 2);
      std::vector<std::string> want;
      if (c.sound > 0) want.push_back(Sound(c.sound));
      const int voice = coin == 0 ? c.voiceA : c.voiceB;
      if (voice >= 0) want.push_back(Voice(voice));
      if (c.move == 23) want.insert(want.end(), {Sound(64), Sound(63)});  // the top super's own, after
      EXPECT_EQ(TakeSoundLog(), want) << "move " << c.move << " seed " << seed;
    }
  }
}

// A step plays sound 30 and sets shakeAmountY to 5. That happens only at frame 0, on the ground,
// not crouching, walking in either direction, and with clock 1 or 33; clock 2 gives none. A
// nonzero frame uses move 3.
TEST(DunmorScript, FootstepsOnlyWhileWalking) {
  struct Case {
    int moveFrame, airborne, crouching, walk, clock;
    bool step;
  };
  const Case cases[] = {{0, 0, 0, 1, 1, true},  {0, 0, 0, -1, 33, true}, {0, 0, 0, 1, 2, false},
                        {0, 0, 0, 0, 1, false}, {0, 0, 1, 1, 1, false},  {0, 1, 0, 1, 33, false},
                        {3, 0, 0, 1, 1, false}};
  for (const Case& c : cases) {
    FighterRecord& f = Dunmor();
    f.airborne = c.airborne;
    f.crouching = c.crouching;
    f.walkDirection = c.walk;
    f.animClock = c.clock;
    Step(f, c.moveFrame > 0 ? 3 : 0, c.moveFrame);
    EXPECT_EQ(TakeSoundLog(), c.step ? std::vector<std::string>{Sound(30)} : std::vector<std::string>{})
        << "walk " << c.walk << " clock " << c.clock << " air " << c.airborne << " crouch " << c.crouching;
    EXPECT_FLOAT_EQ(shakeAmountY, c.step ? 5.0f : 0.0f);
  }
}

TEST(DunmorScript, ArmourAndItsBuff) {
  struct Case {
    int move, frame, armed;
    int armour, buff;          // before
    int wantArmour, wantBuff;  // after
  };
  // Unbuffed, move 23 at frame 2 gives armour 12 and buff 1, while 13 (frame 19), 30 and 14 give
  // 1, 3 and 3. The armour is taken once the attack is no longer armed, or after frame 78 for move
  // 14. A buff of 1 blocks both the giving and the taking.
  const Case cases[] = {
      {23, 2, 1, 0, 0, 12, 1},  // the top super gives both
      {13, 19, 1, 0, 0, 1, 0},   {30, 2, 1, 0, 0, 3, 0},    {14, 2, 1, 0, 0, 3, 0},
      {13, 19, 1, 12, 1, 12, 1}, {30, 2, 1, 12, 1, 12, 1},  {14, 2, 1, 12, 1, 12, 1},   // buffed: not given
      {13, 25, 0, 1, 0, 0, 0},   {30, 25, 0, 3, 0, 0, 0},   {14, 79, 1, 3, 0, 0, 0},    // spent, or past 78
      {13, 25, 0, 12, 1, 12, 1}, {30, 25, 0, 12, 1, 12, 1}, {14, 79, 1, 12, 1, 12, 1},  // buffed: not taken
      {13, 25, 1, 1, 0, 1, 0},   {14, 78, 1, 3, 0, 3, 0},  // still armed, not yet
      {0, 0, 0, 0, 1, 0, 0},     {3, 5, 1, 0, 1, 0, 0},    // armour gone: buff cleared
  };
  for (const Case& c : cases) {
    FighterRecord& f = Dunmor();
    f.attackArmed = c.armed;
    f.superArmour = c.armour;
    f.armourBuff = c.buff;
    Step(f, c.move, c.frame);
    EXPECT_EQ(f.superArmour, c.wantArmour) << "move " << c.move << " frame " << c.frame << " buff " << c.buff;
    EXPECT_EQ(f.armourBuff, c.wantBuff) << "move " << c.move << " frame " << c.frame << " buff " << c.buff;
  }
  // The top super's start: the freeze, the music silenced, its two sounds, its own effect entry.
  FighterRecord& f = Dunmor();
  Step(f, 23, 2);
  EXPECT_EQ(superFreeze, 60);
  EXPECT_EQ(f.noGuts, 1);
  EXPECT_EQ(f.topSuperUsed, 1);
  EXPECT_EQ(effectPools[kPoolMoveEffectG][0].x, 300 + kWidth / 2);
}

// Move 20 is stepped over frames 1-181 for both variants and both facings, with placement row base
// 20.
TEST(DunmorScript, TheRunningThrowCarriesSlamsAndTosses) {
  for (int variant : {0, 1}) {
    for (int facing : {0, 1}) {
      FighterRecord& f = Dunmor(facing);
      FighterRecord& o = fighters[1];
      f.controlVariant = variant;
      o.life = 500;
      o.knockdownTimer = 40;
      FillPlacementRow(20);
      std::vector<float> steps;
      float damage = 0;
      int shockPuffs = 0;
      for (int n = 1; n <= 181; ++n) {
        const float before = f.posX;
        // Frame 67 is the slam. Its expected damage uses factor 3.2 in variant 0 and 3.8 in
        // variant 1, and comboDamage is zeroed before and after computing it, so the script's hit
        // starts from the same combo state.
        if (n == 67) {
          o.comboDamage = 0;
          damage = static_cast<float>(ComputeMeleeDamage(0, variant == 0 ? 3.2f : 3.8f));
          o.comboDamage = 0;
          Step(f, 20, n);
          EXPECT_FLOAT_EQ(o.life, 500 - damage) << "variant " << variant;
          shockPuffs = LivePool(kPoolShockPuff);
          EXPECT_GT(shockPuffs, 0) << "the landing shock";
        } else {
          Step(f, 20, n);
        }
        // The sign flip makes forward movement positive for both facings.
        steps.push_back((f.posX - before) * (facing == 0 ? 1.0f : -1.0f));
        EXPECT_FLOAT_EQ(f.cancelRank, 6.0f);
        EXPECT_LE(o.knockdownTimer, 20);
        // Up to frame 133 the opponent follows the placement column of the current frame and is
        // held at hitStun 10.
        if (n < 134) {
          EXPECT_FLOAT_EQ(o.posX, Placed(f, n)) << "frame " << n;
          EXPECT_EQ(o.hitStun, 10);
        }
        if (n == 19) {
          EXPECT_FLOAT_EQ(f.speedY, 31.0f);
        }
        if (n == 134) {
          EXPECT_FLOAT_EQ(o.posX, Placed(f, 134));
          EXPECT_EQ(o.noTech, 1);
          EXPECT_EQ(o.knockdownTimer, 20);
          EXPECT_EQ(o.facing, facing == 0 ? 1 : 0);
        }
        if (n == 140) {
          EXPECT_FLOAT_EQ(f.speedY, 26.0f);
        }
      }
      // steps[i] is frame i + 1. The movement is 0 at frame 19 and 6 from frame 20 to 100. It then
      // falls by 0.2 a frame (5.8 at 101, down to 0.2 at 129), is 0 at frame 130, is -6 at frame
      // 141 and 0 at frame 181.
      EXPECT_FLOAT_EQ(steps[18], 0.0f);
      EXPECT_FLOAT_EQ(steps[19], 6.0f) << "frame 20";
      EXPECT_FLOAT_EQ(steps[99], 6.0f) << "frame 100";
      EXPECT_NEAR(steps[100], 5.8f, 1e-4) << "frame 101";
      EXPECT_NEAR(steps[128], 0.2f, 1e-4) << "frame 129";
      EXPECT_FLOAT_EQ(steps[129], 0.0f) << "frame 130";
      EXPECT_FLOAT_EQ(steps[140], -6.0f) << "frame 141";
      EXPECT_FLOAT_EQ(steps[180], 0.0f) << "frame 181";
      // Two puffs at each of 77, 84, 91 and 98, a ground's width ahead, direction 0.
      EXPECT_EQ(LivePool(kPoolShockPuff), shockPuffs + 8);
      const EffectEntry& puff = effectPools[kPoolShockPuff][shockPuffs];
      EXPECT_EQ(puff.direction, 0);
      EXPECT_EQ(puff.y, kGroundY);
      EXPECT_EQ(effectPools[kPoolShockPuff][shockPuffs + 1].y, kGroundY - 60);
      // Over the whole run only voice 0, then a play and a stop of sound 66, are logged.
      EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Voice(0), Sound(66), Stop(66)}));
    }
  }
}

// Move 22 is tested facing left. Its air sound is loaded into the headless kit so the script can
// ask whether it is still playing.
TEST(DunmorScript, TheDiveCarriesWithItsAirSoundThenDrops) {
  FighterRecord& f = Dunmor(1);
  FighterRecord& o = fighters[1];
  // The air sound is a real one, so the kit can tell whether it still sounds.
  KitInitHeadless();
  const std::vector<uint8_t> wav = MakeWav(500);
  const int air = LoadSoundFromMemory(wav.data(), static_cast<int>(wav.size()));
  ASSERT_GE(air, 0);
  sceneSounds[33] = air;
  const std::string playAir = "play " + std::to_string(air) + " 1 1";
  FillPlacementRow(60);
  o.knockdownTimer = 50;
  // At frame 10 on the ground only sound 31 is stopped. The opponent gets hitStun 10, and its
  // knockdown timer is cut from 50 to 20.
  Step(f, 22, 10);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Stop(31)}) << "on the ground: no air sound";
  EXPECT_EQ(o.hitStun, 10);
  EXPECT_EQ(o.knockdownTimer, 20);
  Step(f, 22, 20);
  EXPECT_FLOAT_EQ(f.speedY, 60.0f);
  EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Voice(24), Stop(31), playAir}));
  Step(f, 22, 119);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Stop(31)}) << "still sounding: not started again";
  // Advancing the kit clock by 501 lets the loaded sound finish, so the next air frame plays it
  // again.
  KitAdvanceClock(501);
  Step(f, 22, 120);
  EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Stop(31), playAir})) << "ended while in the air";
  // With no handle in slot 33, the frame only stops sound 31 and starts nothing.
  sceneSounds[33] = -1;
  Step(f, 22, 120);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Stop(31)}) << "no sound to ask after: none started";
  Step(f, 22, 121);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{});
  Step(f, 22, 122);
  EXPECT_FLOAT_EQ(f.speedY, 30.0f);
  EXPECT_FLOAT_EQ(o.posX, Placed(f, 122));
  EXPECT_EQ(o.airborne, 1);
  // Facing left, a positive change in posX is a move backward.
  const float before = f.posX;
  Step(f, 22, 127);
  EXPECT_FLOAT_EQ(f.posX - before, 6.0f) << "back, facing left";
}

// Move 18 uses placement row 40. At frame 19 the opponent is carried; at frame 20 it is left where
// it was and takes factor-2.0 damage, knockback of ±30 and the opposite facing. The spark lands at
// 620 ± 70, on the side dunmor faces.
TEST(DunmorScript, TheTwoButtonThrowCarriesThenFlings) {
  for (int facing : {0, 1}) {
    FighterRecord& f = Dunmor(facing);
    FighterRecord& o = fighters[1];
    FillPlacementRow(40);
    o.life = 500;
    Step(f, 18, 19);
    EXPECT_FLOAT_EQ(o.posX, Placed(f, 19));
    const float placed = o.posX;
    const float damage = static_cast<float>(ComputeMeleeDamage(0, 2.0f));
    o.comboDamage = 0;
    Step(f, 18, 20);
    EXPECT_FLOAT_EQ(o.posX, placed) << "released where it was";
    EXPECT_FLOAT_EQ(o.life, 500 - damage);
    EXPECT_EQ(o.knockback, facing == 0 ? 30 : -30);
    EXPECT_EQ(o.facing, 1 - facing);
    EXPECT_EQ(o.knockdownTimer, 1);
    EXPECT_EQ(o.noTech, 1);
    EXPECT_EQ(effectPools[kPoolLargeHitSpark][0].x, 300 + kWidth / 2 + (facing == 0 ? 70 : -70));
    EXPECT_EQ(effectPools[kPoolLargeHitSpark][0].direction, facing);
    EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(18)});
  }
}

// The opponent at 1400 with a body box of -4000 to 4000 overlaps for the whole charge. Each
// frame's step adds dunmor's own motion to the push. For n from 21 to 43 the total is 84 - 2n and
// the push is (94 - 2n) / 2. For example, at n = 21 the total is 42 and the push is 26.
TEST(DunmorScript, TheShoulderChargeSlowsFromFortyTwoWithItsPushes) {
  FighterRecord& f = Dunmor();
  FighterRecord& o = fighters[1];
  f.armourBuff = 1;
  f.superArmour = 12;
  o.posX = 1400;
  o.bodyBox = {-4000, 4000, 0, kHeight};  // overlapping all the way, its centre ahead of dunmor's
  for (int n = 20; n <= 44; ++n) {
    const float before = f.posX;
    const float opponent = o.posX;
    Step(f, 30, n);
    const float push = o.posX - opponent;
    const float step = f.posX - before + push;
    if (n > 20 && n < 44) {
      EXPECT_FLOAT_EQ(step, static_cast<float>(84 - 2 * n)) << "frame " << n;
      EXPECT_FLOAT_EQ(push, static_cast<float>((94 - 2 * n) / 2)) << "frame " << n;
    } else {
      EXPECT_FLOAT_EQ(step, 0.0f);
      EXPECT_FLOAT_EQ(push, 0.0f);
    }
  }
  // The floor trail behind it on the even frames 20 to 38: ten entries.
  EXPECT_EQ(LivePool(kPoolMoveEffectE), 10);
  // The trail entries are placed at y 810.
  EXPECT_EQ(effectPools[kPoolMoveEffectE][0].y, 810);
}
