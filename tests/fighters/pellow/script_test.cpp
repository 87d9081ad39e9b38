/*
 * Checks PellowMoveScript one call at a time, each call standing for one move frame. Pellow()
 * rebuilds both fighters and resets the shared globals each test reads: the frame table, the
 * freeze, the flash, effect and after-image tables, music volume and the sound log. Each case sets
 * a move number and frame, runs the script for player 0, and reads sounds, attack objects, effect
 * entries and record fields. The tests cover frame-two cues, pillar and super attack objects, the
 * top-super dive and return, dash momentum, the throw follow-up, re-arming frames of multi-hit
 * moves, and the character check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat.h"
#include "common/attack_objects.h"
#include "common/camera.h"
#include "common/data_tables.h"
#include "common/draw_state.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "fighters/pellow/pellow.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"
#include "tests/support/script_checks.h"

using namespace testsupport;

namespace {

std::string Sound(int n) { return SoundPlayed(n); }
std::string Voice(int slot) { return VoicePlayed(slot); }

// Pellow (player 0) on the floor facing right, the other fighter far off; an empty frame table; the view
// at cameraX 320.
FighterRecord& Pellow() {
  SetUpTwoFighters();
  FighterRecord& f = fighters[0];
  f.characterId = kCharacterPellow;
  f.spriteWidth = 480;
  f.spriteHeight = 448;
  // posY is the sprite's top, so ground level minus the sprite height puts the feet on the floor.
  f.posY = static_cast<float>(kGroundY - f.spriteHeight);
  // The opponent sits far off so that contact and pushing do not move either fighter.
  fighters[1].posX = 1100;
  ClearFrameTable(&frameTables[0]);
  superFreeze = 0;
  // A known nonzero volume lets the top super's drop to 0 show.
  musicVolume = 10000;
  for (EffectEntry& e : superFlash) e = {};
  for (EffectEntry& e : pellowEffect) e = {};
  for (AfterImageEntry& e : afterImageTrail[0]) e = {};
  KitClearSoundLog();
  return f;
}

// The live attack object of a kind, or nullptr.
const AttackObject* Object(int kind) {
  for (const AttackObject& row : attackObjects) {
    // An age above 0 marks a live row. The first live row of the kind is returned.
    if (row.age > 0 && row.kind == kind) return &row;
  }
  return nullptr;
}

}  // namespace

TEST(PellowScript, VoiceThenSoundsAtFrameTwo) {
  const FrameTwoCueCase cases[] = {
      {7, 4, 5, {12, 55}},  {11, 6, 7, {13, 13}}, {17, 23, 23, {36}}, {20, -1, -1, {}},
      {29, 18, 19, {57}},   {18, -1, -1, {12, 55}}, {45, -1, -1, {}},  // past the tables' ends
  };
  ExpectVoiceThenSoundsAtFrameTwo(cases, [](int move) {
    FighterRecord& f = Pellow();
    f.moveNumber = move;
    f.moveFrame = 2;
    PellowMoveScript(0);
  });
  // On frame 3 the script plays nothing. It also draws no random number: the next Random() after
  // reseeding with 5 still returns the first value.
  FighterRecord& f = Pellow();
  SeedRandom(5);
  const int first = Random();
  SeedRandom(5);
  f.moveNumber = 7;
  f.moveFrame = 3;
  PellowMoveScript(0);
  EXPECT_TRUE(TakeSoundLog().empty());
  EXPECT_EQ(Random(), first) << "no coin on other frames";
}

TEST(PellowScript, AttackObjectsOfThePillarsAndTheSuper) {
  struct Case {
    int move, frame, facing;
    float posX, posY;
    int kind;
    float x, y;
    int direction, sound;
  };
  // Pillars (kind 17) take direction 1 − facing and a y of 254. The super's object (kind 8) takes
  // the facing as direction and posY + 60 as y. For kind 8, x = centre ± 320 − half its 870 width:
  // 840 − 320 − 435 = 85 facing left and 840 + 320 − 435 = 725 facing right.
  const Case cases[] = {
      {32, 16, 0, 100, 462, 17, 912, 254, 1, 59},  {29, 16, 1, 600, 462, 17, 600 + 240 - 48 - 150, 254, 0, 59},
      {31, 16, 0, 100, 462, 17, 100 + 240 - 48 + 462, 254, 1, 59},
      {17, 32, 1, 600, 462, 8, 85, 522, 1, 58}, {17, 32, 0, 600, 400, 8, 725, 460, 0, 58},
  };
  for (const Case& c : cases) {
    FighterRecord& f = Pellow();
    f.facing = c.facing;
    f.posX = c.posX;
    f.posY = c.posY;
    f.moveNumber = c.move;
    f.moveFrame = c.frame;
    PellowMoveScript(0);
    const AttackObject* o = Object(c.kind);
    ASSERT_NE(o, nullptr) << "move " << c.move;
    EXPECT_EQ(o->owner, 0);
    EXPECT_FLOAT_EQ(o->x, c.x) << "move " << c.move << " facing " << c.facing;
    EXPECT_FLOAT_EQ(o->y, c.y) << "move " << c.move;
    EXPECT_EQ(o->direction, c.direction) << "move " << c.move << " facing " << c.facing;
    EXPECT_EQ(o->width, c.kind == 17 ? 96 : 870);
    EXPECT_EQ(o->height, c.kind == 17 ? 656 : 480);
    EXPECT_EQ(o->hitsLeft, 1);
    EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(c.sound)});
  }
  // The super's freeze and flash at its frame 4; a full table takes no object and the move goes on.
  FighterRecord& f = Pellow();
  f.posX = 300.5f;
  f.moveNumber = 17;
  f.moveFrame = 4;
  PellowMoveScript(0);
  EXPECT_EQ(superFreeze, 32);
  EXPECT_EQ(superFlash[0].age, 1);
  // 300.5 + 240 = 540.5 is stored as 540. The y is posY + 280.
  EXPECT_EQ(superFlash[0].x, 540);
  EXPECT_EQ(superFlash[0].y, kGroundY - 448 + 280);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(6)});
  // Every row is live, so the table is full. The move still runs and its sound still plays.
  for (AttackObject& row : attackObjects) row.age = 5;
  f.moveFrame = 32;
  PellowMoveScript(0);
  EXPECT_EQ(f.moveNumber, 17);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(58)});
}

TEST(PellowScript, TopSuperDivesAcrossTheViewAndReturnsOnlyWellBeyondIt) {
  for (int facing : {0, 1}) {
    FighterRecord& f = Pellow();
    f.facing = facing;
    f.posX = 400.4f;
    f.moveNumber = 33;
    f.moveFrame = 2;
    SeedRandom(3);
    PellowMoveScript(0);
    EXPECT_EQ(f.topSuperUsed, 1);
    EXPECT_EQ(superFreeze, 60);
    EXPECT_EQ(musicVolume, 0);
    EXPECT_EQ(afterImageTrail[0][99].frame, 2);
    EXPECT_FLOAT_EQ(afterImageTrail[0][1].x, 400.4f);
    EXPECT_EQ(afterImageTrail[0][0].frame, 0) << "the newest entry is the battle's";
    EXPECT_EQ(effectPools[15][0].age, 1);
    EXPECT_EQ(effectPools[15][0].x, 640);
    EXPECT_EQ(effectPools[15][0].y, kGroundY - 448 + 224 + 60);
    EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Voice(25), Sound(64), Sound(63)}));

    f.moveFrame = 30;
    PellowMoveScript(0);
    EXPECT_EQ(f.moveNumber, 33) << "frame 30 is still the super's";
    f.moveFrame = 31;
    PellowMoveScript(0);
    EXPECT_EQ(f.moveNumber, 34);
    EXPECT_EQ(f.moveFrame, 1);
    // The dive starts 50 above the floor and just outside the view on the side behind the facing:
    // cameraX − 480 facing right and cameraX + 640 facing left.
    EXPECT_FLOAT_EQ(f.posY, kGroundY - 448 - 50.0f);
    EXPECT_FLOAT_EQ(f.posX, facing == 0 ? 320.0f - 480 : 320.0f + 640) << "just off the view behind";
    EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(67)});
  }
  // Move 34's row runs to column 9; on frame 9 the dive returns as move 35 only when more than 200 beyond
  // the view's far edge.
  struct Case {
    int facing;
    float posX;  // before frame 9 moves it 50
    bool returns;
  };
  // The return test runs after the 50 move. Facing right, 1111 + 50 = 1161 is 201 past the edge at
  // 960 and returns, while 1160 is only 200 past and does not. Facing left, −311 − 50 = −361 is
  // more than 200 beyond −160 and returns, while −360 does not.
  const Case cases[] = {{0, 320 + 640 + 151, true}, {0, 320 + 640 + 150, false},
                        {1, 320 - 480 - 200 + 49, true}, {1, 320 - 480 - 200 + 50, false}};
  for (const Case& c : cases) {
    FighterRecord& f = Pellow();
    for (int column = 0; column <= 9; ++column) {
      frameTables[0].plane[kFramePlaneSprite][161 * kFramesPerRow + column] = 7;
    }
    f.facing = c.facing;
    f.posX = c.posX;
    f.posY = 300;
    f.moveNumber = 34;
    f.moveFrame = 8;
    PellowMoveScript(0);
    EXPECT_EQ(f.moveNumber, 34) << "not the last frame";
    EXPECT_EQ(effectPools[10][0].age, 1) << "the trail on even frames";
    // The trail entry sits at the moved body centre, shifted 160 behind the facing.
    EXPECT_EQ(effectPools[10][0].x, static_cast<int>(c.posX + (c.facing == 0 ? 50 : -50)) + 240 +
                                        (c.facing == 0 ? -160 : 160));
    EXPECT_EQ(effectPools[10][0].y, 810);
    f.posX = c.posX;
    f.moveFrame = 9;
    PellowMoveScript(0);
    EXPECT_EQ(effectPools[10][1].age, 0) << "none on odd frames";
    EXPECT_EQ(f.moveNumber, c.returns ? 35 : 34) << "facing " << c.facing << " at " << c.posX;
    // Without a return, the move stays on its last frame 9.
    EXPECT_EQ(f.moveFrame, c.returns ? 1 : 9);
    EXPECT_FLOAT_EQ(f.posY, c.returns ? kGroundY - 448 : 300.0f);
  }
}

TEST(PellowScript, DashMomentumCountsDownAndIsCutByAnotherMove) {
  for (int facing : {0, 1}) {
    FighterRecord& f = Pellow();
    f.facing = facing;
    f.posX = 500;
    // The opponent is placed far ahead on each side so it cannot block the dash.
    fighters[1].posX = facing == 0 ? 1200 : -400;
    const float sign = facing == 0 ? 1.0f : -1.0f;
    f.moveNumber = 20;
    f.moveFrame = 4;
    PellowMoveScript(0);
    EXPECT_EQ(f.dashCounter, 27);
    // On the ground each call moves by the updated counter: 27 on frame 4, then 26.
    EXPECT_FLOAT_EQ(f.posX, 500 + sign * 27);
    EXPECT_EQ(effectPools[1][0].age, 1) << "dust at the feet";
    EXPECT_EQ(effectPools[1][0].x, 740);
    EXPECT_EQ(effectPools[1][0].y, kGroundY);
    EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(7)});
    f.moveFrame = 5;
    PellowMoveScript(0);
    EXPECT_FLOAT_EQ(f.posX, 500 + sign * (27 + 26));
    // A new move while the counter is above 10 cuts it to 10; after that it counts on.
    f.moveNumber = 0;
    f.moveFrame = 3;
    PellowMoveScript(0);
    EXPECT_EQ(f.dashCounter, 10);
    EXPECT_FLOAT_EQ(f.posX, 500 + sign * (27 + 26 + 10));
    PellowMoveScript(0);
    EXPECT_EQ(f.dashCounter, 9);
    // In the air it carries 5 a call while the counter runs down.
    f.airborne = 1;
    PellowMoveScript(0);
    EXPECT_EQ(f.dashCounter, 8);
    // The call before this one moved 9. Airborne, the move is a fixed 5 while the counter keeps
    // falling to 8.
    EXPECT_FLOAT_EQ(f.posX, 500 + sign * (27 + 26 + 10 + 9 + 5));
  }
  // At rest the counter is not cut: the dash ends and the carry goes on.
  FighterRecord& f = Pellow();
  // With no move running, a counter of 20 is not cut to 10. It only counts down.
  f.dashCounter = 20;
  PellowMoveScript(0);
  EXPECT_EQ(f.dashCounter, 19);
}

TEST(PellowScript, ThrowFollowUpLandsItsBlowAtFrameEleven) {
  for (int facing : {0, 1}) {
    FighterRecord& f = Pellow();
    FighterRecord& o = fighters[1];
    f.facing = facing;
    f.attackPower = 10;
    o.comboCount = 3;
    o.crouching = 1;
    f.moveNumber = 25;
    f.moveFrame = 2;
    PellowMoveScript(0);
    EXPECT_EQ(f.attackArmed, 1);
    EXPECT_EQ(o.crouching, 0) << "every frame of the follow-up";
    EXPECT_EQ(o.comboCount, 3);
    f.moveFrame = 11;
    PellowMoveScript(0);
    EXPECT_EQ(o.comboCount, 4) << "the hit counts before the damage";
    EXPECT_EQ(o.noTech, 1);
    // The damage is 2.0 × attack power 10 = 20.
    EXPECT_FLOAT_EQ(o.life, kFixtureLife - 20) << "base 2.0 x attack power 10";
    EXPECT_EQ(o.facing, 1 - facing);
    EXPECT_EQ(o.knockback, facing == 0 ? 30 : -30);
    EXPECT_EQ(o.knockdownTimer, 1);
    EXPECT_FLOAT_EQ(o.speedY, 10.0f);
    EXPECT_EQ(o.airborne, 1);
    const EffectEntry& spark = hitSparks[0][0];
    EXPECT_EQ(spark.age, 1);
    // The spark sits 70 ahead of the body centre on the facing side, at posY + 224 + 64.
    EXPECT_EQ(spark.x, static_cast<int>(f.posX) + 240 + (facing == 0 ? 70 : -70));
    EXPECT_EQ(spark.y, kGroundY - 448 + 224 + 64);
    EXPECT_EQ(spark.direction, facing);
    EXPECT_EQ(spark.variant, 1);
  }
}

TEST(PellowScript, RearmFramesOfTheMultiHitMoves) {
  struct Case {
    int move;
    std::vector<int> frames;  // frames 1-70 that re-arm
  };
  // Moves 14 and 36 re-arm every 7 frames from 18. The dive, move 27, re-arms every 3 frames.
  const Case cases[] = {
      {14, {18, 25, 32, 39, 46, 53, 60, 67}}, {36, {18, 25, 32, 39, 46, 53, 60, 67}},
      {10, {17, 30}}, {18, {31}}, {27, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 54, 57, 60, 63, 66, 69}},
  };
  for (const Case& c : cases) {
    FighterRecord& f = Pellow();
    std::vector<int> armed;
    for (int frame = 1; frame <= 70; ++frame) {
      f.moveNumber = c.move;
      f.moveFrame = frame;
      // attackArmed is cleared before each call, so only the frames that arm it are recorded.
      f.attackArmed = 0;
      f.airborne = 1;
      PellowMoveScript(0);
      if (f.attackArmed == 1) armed.push_back(frame);
    }
    EXPECT_EQ(armed, c.frames) << "move " << c.move;
  }
  // The dive hovers until frame 15, then falls forward.
  FighterRecord& f = Pellow();
  f.moveNumber = 27;
  f.moveFrame = 14;
  f.speedY = 5;
  f.walkInput = 1;
  PellowMoveScript(0);
  // Up to frame 14 the dive holds still in the air: speedY and walkInput are zeroed.
  EXPECT_FLOAT_EQ(f.speedY, 0.0f);
  EXPECT_EQ(f.walkInput, 0);
  const float x = f.posX;
  f.moveFrame = 15;
  PellowMoveScript(0);
  EXPECT_FLOAT_EQ(f.speedY, -20.0f);
  // From frame 15 it falls at −20 and moves 10 forward, shown here facing right.
  EXPECT_FLOAT_EQ(f.posX, x + 10);
}

TEST(PellowScript, OnlyForPellow) {
  FighterRecord& f = Pellow();
  f.characterId = kCharacterTolvar;
  f.moveNumber = 20;
  f.moveFrame = 4;
  // A copy of the record taken before the call gives the dash counter to compare against.
  const FighterRecord before = f;
  PellowMoveScript(0);
  EXPECT_EQ(f.dashCounter, before.dashCounter);
  EXPECT_TRUE(TakeSoundLog().empty());
}
