/*
 * Drives TolvarMoveScript for player 0 by hand: each test sets moveNumber and moveFrame on the
 * fixture's fighter and calls the script once per simulated frame. It then checks what that call
 * left behind: the fixture's sound log, positions, effect pools and the opponent's record. Apart
 * resets both fighters through the fixture and moves player 1 away, so a move neither touches nor
 * pushes it. Expected sounds are compared as the exact command strings the log records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/effects.h"
#include "combat/combat.h"
#include "common/fighter_record.h"
#include "fighters/tolvar/tolvar.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"

using namespace testsupport;

namespace {

// Builds the log line expected for a sound or voice slot; Sound(9) is "play " followed by
// kFixtureSoundBase + 9 and " 1 1".
std::string Sound(int n) { return "play " + std::to_string(kFixtureSoundBase + n) + " 1 1"; }
std::string Voice(int slot) { return "play " + std::to_string(kFixtureVoiceBase + slot) + " 1 1"; }

// Tolvar (player 0) far from player 1, at rest.
FighterRecord& Apart() {
  SetUpTwoFighters();
  // Keeps player 1 beyond reach; at 40 apart the dash test below shows bodies being pushed.
  fighters[1].posX = 1100;
  // The dash distances asserted in DashCoversItsDistance are measured with this walk speed.
  fighters[0].walkSpeed = 4.5f;
  return fighters[0];
}

}  // namespace

TEST(TolvarScript, SoundsAndVoiceAtFrameTwo) {
  struct Case {
    int move;
    std::vector<int> sounds;
    int voiceA, voiceB;  // -1 none
  };
  // A voice of -1 means that branch plays no voice; voiceA is taken when the script's coin flip is
  // 0, voiceB when it is 1.
  const Case cases[] = {
      {0, {9}, 0, 1},    {1, {}, 0, 1},     {7, {12}, 4, 5},   {13, {13}, 19, 7}, {14, {11}, -1, -1},
      {18, {9}, -1, -1}, {19, {}, -1, -1},  {20, {}, -1, -1},  {21, {}, -1, -1},  {22, {7}, -1, -1},
      {23, {13}, 8, 8},  {27, {14}, 20, 20}, {35, {}, 2, 2},   {38, {}, 32, 32},  {28, {11}, -1, -1},
      // Past the tables' ends: nothing from them.
      {46, {}, -1, -1},  {47, {}, -1, -1},  {50, {}, -1, -1},
  };
  for (const Case& c : cases) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
      FighterRecord& f = Apart();
      SeedRandom(seed);
      // Draws the same first value the script will draw, then reseeds so the script starts from
      // that seed again; for move 7 a 0 expects voice slot 4, a 1 slot 5.
      const int bit = Random() % 2;
      SeedRandom(seed);
      f.moveNumber = c.move;
      f.moveFrame = 2;
      TolvarMoveScript(0);
      std::vector<std::string> want;
      for (int s : c.sounds) want.push_back(Sound(s));
      const int voice = bit == 0 ? c.voiceA : c.voiceB;
      // The voice is expected after all of the move's sounds in the log.
      if (voice >= 0) want.push_back(Voice(voice));
      EXPECT_EQ(TakeSoundLog(), want) << "move " << c.move << " seed " << seed;
    }
  }
  // Other frames are silent.
  FighterRecord& f = Apart();
  f.moveNumber = 0;
  // Frame 3 of move 0 must add nothing to the log.
  f.moveFrame = 3;
  TolvarMoveScript(0);
  EXPECT_TRUE(TakeSoundLog().empty());
}

TEST(TolvarScript, DashCoversItsDistance) {
  for (int facing : {0, 1}) {
    FighterRecord& f = Apart();
    // Puts the opponent on the side tolvar faces, so facing 0 dashes toward +x and facing 1 toward
    // -x.
    fighters[1].posX = facing == 0 ? 1100 : 0;
    f.facing = facing;
    const float start = f.posX;
    f.moveNumber = 20;
    // Frame 4 of move 20 starts the dash: it plays sound 7 and spawns dust at the truncated start
    // x plus 100, whichever way tolvar faces.
    f.moveFrame = 4;
    TolvarMoveScript(0);
    EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(7)});
    EXPECT_EQ(effectPools[1][0].age, 1) << "dash dust";
    EXPECT_EQ(effectPools[1][0].x, static_cast<int>(start) + 100);
    // Frame 0 triggers no frame event, so these 13 calls only spend dashCounter, 182 in total.
    f.moveFrame = 0;
    for (int call = 0; call < 13; ++call) TolvarMoveScript(0);
    EXPECT_EQ(f.dashCounter, 0);
    EXPECT_FLOAT_EQ(f.posX - start, facing == 0 ? 182.0f : -182.0f) << "facing " << facing;
    // A fourteenth call with the counter at 0 must not move tolvar.
    TolvarMoveScript(0);
    EXPECT_FLOAT_EQ(f.posX - start, facing == 0 ? 182.0f : -182.0f) << "the counter has run out";
  }
  // In the air the counter carries 5 per call; overlapping bodies are pushed 11 each.
  FighterRecord& f = Apart();
  f.dashCounter = 1000;
  f.airborne = 1;
  const float start = f.posX;
  TolvarMoveScript(0);
  EXPECT_FLOAT_EQ(f.posX - start, 5.0f);
  SetUpTwoFighters();
  fighters[0].walkSpeed = 4.5f;
  fighters[0].dashCounter = 2;
  // Bodies 40 apart overlap; one call with a counter still running pushes the opponent 11.
  fighters[1].posX = fighters[0].posX + 40;
  const float other = fighters[1].posX;
  TolvarMoveScript(0);
  EXPECT_FLOAT_EQ(fighters[1].posX - other, 11.0f);
}

TEST(TolvarScript, ThrowPlacesAndDamagesAlikeInBothFacings) {
  for (int facing : {0, 1}) {
    SetUpTwoFighters();
    FighterRecord& f = fighters[0];
    FighterRecord& o = fighters[1];
    f.attackPower = 10;
    f.facing = facing;
    o.facing = 1 - facing;
    // The throw must clear this hit stun on the victim.
    o.hitStun = 30;
    const float start = f.posX;
    f.moveNumber = 19;
    for (int frame = 1; frame <= 15; ++frame) {
      f.moveFrame = frame;
      TolvarMoveScript(0);
    }
    EXPECT_EQ(f.cancelRank, 6.0f);
    EXPECT_EQ(f.airborne, 1);
    EXPECT_FLOAT_EQ(f.posX - start, facing == 0 ? -24.0f : 24.0f) << "carried back 2 per frame";
    // Centres are posX plus half of spriteWidth; the victim lands 50 behind tolvar's centre, on
    // the side opposite its facing.
    const float tolvarCentre = f.posX + f.spriteWidth / 2, victimCentre = o.posX + o.spriteWidth / 2;
    EXPECT_FLOAT_EQ(victimCentre - tolvarCentre, facing == 0 ? -50.0f : 50.0f) << "facing " << facing;
    EXPECT_EQ(o.facing, facing == 0 ? 1 : 0) << "the victim faces away";
    EXPECT_EQ(o.knockdownTimer, 12);
    EXPECT_EQ(o.hitStun, 0);
    // Damage is the move's base 4.0 times attackPower 10, 40 off the fixture's life in either
    // facing.
    EXPECT_FLOAT_EQ(o.life, kFixtureLife - 40) << "base 4.0 x attack power 10, facing " << facing;
    EXPECT_FLOAT_EQ(f.powerGauge, 10);
    EXPECT_FLOAT_EQ(o.powerGauge, 4);
    EXPECT_EQ(knockdownDust[0].age, 1);
    // The knockdown dust sits 120 behind tolvar's truncated centre.
    EXPECT_EQ(knockdownDust[0].x, static_cast<int>(tolvarCentre) + (facing == 0 ? -120 : 120));
    EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(4)});
    // Clears the dust so the second facing's checks see only its own spawn.
    knockdownDust[0] = {};
  }
}

TEST(TolvarScript, RisingMovesAndDrift) {
  FighterRecord& f = Apart();
  const float start = f.posX;
  f.moveNumber = 13;
  for (int frame = 1; frame <= 48; ++frame) {
    f.moveFrame = frame;
    // Cleared before each call, so a 1 afterwards proves that frame re-armed the attack.
    f.attackArmed = 0;
    TolvarMoveScript(0);
    if (frame == 8 || frame == 22 || frame == 27) {
      EXPECT_EQ(f.attackArmed, 1) << frame;
    }
    if (frame == 27) {
      EXPECT_FLOAT_EQ(f.speedY, 24.2f);
      EXPECT_EQ(f.cancelRank, 6.0f);
    }
  }
  // 48 frames split as 26 on the ground and 22 in the air, each moving 2: 52 + 44 = 96.
  EXPECT_FLOAT_EQ(f.posX - start, 2.0f * 26 + 2.0f * 22) << "2 a frame before the jump, 2 while airborne";
  // The gauge drip once a counted special has reached its eighth use, up to 300.
  FighterRecord& g = Apart();
  // The count is set on player 1, while the gauge checked is tolvar's.
  fighters[1].specialUseCount = 8;
  g.powerGauge = 299.5f;
  TolvarMoveScript(0);
  TolvarMoveScript(0);
  // Two calls from 299.5 end at 300.5, so the gauge can end a little above 300.
  EXPECT_FLOAT_EQ(g.powerGauge, 300.5f);
}
