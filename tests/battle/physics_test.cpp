// The fighter physics: gravity and landings, knock-downs and knock-outs, walking, walls and the gauges.
#include <gtest/gtest.h>

#include "battle/camera.h"
#include "battle/effects.h"
#include "battle/match_flow.h"
#include "battle/physics.h"
#include "battle/player_control.h"
#include "combat/contact.h"
#include "kit/kit.h"
#include "tests/support/test_fighter.h"

using namespace testsupport;

namespace {

// posY of a fighter standing on the floor. posY is the top of the body and y grows downward, so a
// fighter in the air has a smaller posY.
constexpr float kStandY = kGroundY - kTestHeight;

// Life taken down to `life` as a hit leaves it: nothing to regrow for a while.
void TakeLife(FighterRecord& f, float life) {
  f.life = life;
  // recoverableLife is matched to life, so no regrowable part is left above it.
  f.recoverableLife = life;
  f.lifeRegenDelay = 120;
}

// One update of player p as the fighter pass makes it, without the role functions.
void Step(int p) {
  // Pre-move checks, then movement and gravity, then clamping to walls and camera, so the clamp
  // sees the position physics just produced.
  UpdateFighterBeforeMove(p);
  UpdateFighterPhysics(p);
  ApplyWallsAndCameraEdges(p);
}

void PutInAir(FighterRecord& f, float height, float speedY) {
  f.airborne = 1;
  // speedY is positive upward: physics subtracts it from posY.
  f.posY = kStandY - height;
  f.speedY = speedY;
}

int LiveEntries(const EffectEntry* pool, int n) {
  int live = 0;
  // An entry counts as live while its age is above zero.
  for (int i = 0; i < n; ++i) live += pool[i].age > 0 ? 1 : 0;
  return live;
}

}  // namespace

TEST(FighterPhysics, JumpRisesFallsAndLandsOnTheFloor) {
  StartTestFight();
  FighterRecord& f = fighters[0];
  PutInAir(f, 0, 22);
  f.posY = kStandY - 1;  // just left the floor
  Step(0);
  // The position moves by the speed before gravity takes effect: kStandY-1-22 = kStandY-23, then
  // the speed becomes 22-1.1 = 20.9.
  EXPECT_FLOAT_EQ(f.posY, kStandY - 23);
  EXPECT_NEAR(f.speedY, 20.9f, 1e-5) << "gravity 1.1 per frame";
  int frames = 1;
  while (f.airborne == 1 && frames < 100) {
    Step(0);
    ++frames;
  }
  EXPECT_NEAR(frames, 41, 1) << "22 up at 1.1 per frame comes down after about 40 frames";
  EXPECT_FLOAT_EQ(f.posY, kStandY) << "the feet end on the floor";
  EXPECT_EQ(f.airJumpUsed, 0);
  // A plain landing leaves three landing dust puffs and plays sound 17.
  EXPECT_EQ(LiveEntries(effectPools[kPoolLandingDust], kEffectPoolSize), 3);
  EXPECT_TRUE(BattleSoundPlayed(17));
}

TEST(FighterPhysics, LaunchedOpponentHalvesEveryoneElsesGravity) {
  StartTestFight();
  FighterRecord& f = fighters[0];
  PutInAir(f, 300, 10);
  f.gravityReduction = 0.5f;
  fighters[1].launched = 1;
  fighters[1].hitStun = 20;
  Step(0);
  // With the opponent launched and in hit stun, y rises by 5 rather than 10, and the speed drops
  // by 0.55, half of 1.1. The move's gravityReduction of 0.5 has no effect on either.
  EXPECT_FLOAT_EQ(f.posY, kStandY - 300 - 5);
  EXPECT_NEAR(f.speedY, 10 - 0.55f, 1e-5) << "half rate, without the move's gravity reduction";
  f.moveNumber = 23;
  const float y = f.posY;
  const float speed = f.speedY;
  Step(0);
  // Move 23 ignores the halving, so the whole speed is applied.
  EXPECT_FLOAT_EQ(f.posY, y - speed) << "move 23 always falls at the full rate";
}

TEST(FighterPhysics, LandingEndsMovesBelowSpecialRankAndPlaysTheSpecialLandings) {
  struct Case {
    int character;
    int move;
    float rank;
    int moveAfter;
    int frameAfter;
  };
  // At rank 2 the move ends on landing: frame 0, with the number kept. At rank 5 or 6 the listed
  // moves switch to their landing move at frame 1, sennit's 33 and 34 jump to frame 98, and
  // tolvar's 77 keeps running at frame 6.
  const Case cases[] = {
      {kCharacterTolvar, kTestHeavy, 2, kTestHeavy, 0},  // a normal move ends (frame 0)
      {kCharacterTolvar, 77, 5, 77, 6},                  // a special without a landing keeps running
      {kCharacterOstrel, 34, 5, 35, 1},
      {kCharacterTolvar, 39, 5, 40, 1},
      {kCharacterMirrak, 31, 5, 32, 1},
      {kCharacterMirrak, 38, 6, 32, 1},
      {kCharacterPellow, 27, 5, 28, 1},
      {kCharacterSennit, 33, 5, 33, 98},
      {kCharacterSennit, 34, 5, 34, 98},
      {kCharacterPair, 36, 5, 37, 1},
  };
  for (const Case& c : cases) {
    StartTestFight(c.character, 0);
    FighterRecord& f = fighters[0];
    PutInAir(f, 1, -2);
    f.moveNumber = c.move;
    f.moveFrame = 6;
    f.cancelRank = c.rank;
    // The request is planted so the test can show that the landing clears it.
    moveRequestQueue[0][5] = kTestJab;
    Step(0);
    EXPECT_EQ(f.airborne, 0) << "character " << c.character << " move " << c.move;
    EXPECT_EQ(f.moveNumber, c.moveAfter) << "character " << c.character << " move " << c.move;
    EXPECT_EQ(f.moveFrame, c.frameAfter) << "character " << c.character << " move " << c.move;
    EXPECT_EQ(moveRequestQueue[0][5], kNoRequest) << "every landing drops the queued requests";
  }
}

TEST(FighterPhysics, DunmorDiveLandsOnTheOpponentWhereverItStands) {
  StartTestFight(kCharacterDunmor, 0);
  FighterRecord& f = fighters[0];
  PutInAir(f, 1, -2);
  f.moveNumber = 22;
  f.moveFrame = 30;
  f.cancelRank = 5;
  // The opponent stands far away, yet the dive's landing still takes its life.
  fighters[1].posX = 1000;
  const float life = fighters[1].life;
  Step(0);
  EXPECT_LT(fighters[1].life, life);
  EXPECT_TRUE(BattleSoundPlayed(34));
  EXPECT_TRUE(BattleSoundPlayed(31)) << "dunmor's own landing sound";
  EXPECT_EQ(LiveEntries(effectPools[kPoolDiveImpact], kEffectPoolSize), 1);
  EXPECT_FLOAT_EQ(shakeAmountY, 15) << "every dunmor landing shakes the stage";
}

TEST(FighterPhysics, KnockDownLandsCountsAndGetsUpFacingTheOpponent) {
  StartTestFight();
  FighterRecord& f = fighters[0];
  f.posX = 900;  // right of the opponent
  f.facing = 0;
  PutInAir(f, 1, -3);
  f.knockdownTimer = 1;
  f.hitStun = 5;
  Step(0);
  // The landing frame itself moves the timer from 1 to 3, and hit stun is cleared.
  EXPECT_EQ(f.knockdownTimer, 3) << "the landing frame counts 1, 2, 3";
  EXPECT_EQ(f.hitStun, 0);
  EXPECT_TRUE(BattleSoundPlayed(4));
  EXPECT_FLOAT_EQ(shakeAmountY, 10);
  EXPECT_EQ(LiveEntries(knockdownDust, 10), 1);
  // A knock-down landing makes one knockdownDust entry instead of the landing dust puffs.
  EXPECT_EQ(LiveEntries(effectPools[kPoolLandingDust], kEffectPoolSize), 0) << "no dust puffs";
  TakeLife(f, 0);  // a bar spent earlier: refilled at 60
  f.previousLife = 0;
  while (f.knockdownTimer < 59) Step(0);
  EXPECT_FLOAT_EQ(f.life, 0);
  Step(0);
  EXPECT_EQ(f.knockdownTimer, 60);
  EXPECT_FLOAT_EQ(f.life, f.maxLife);
  while (f.knockdownTimer != 0) Step(0);
  EXPECT_EQ(f.graceTimer, 9) << "10 at getting up, counted once in the same update";
  EXPECT_EQ(f.facing, 1) << "it gets up facing the opponent";
}

TEST(FighterPhysics, KnockOutHitLaunchesAndStartsTheSequenceOrSpendsABar) {
  // With no bars left, a knock-out starts: koTimer 1, sound 71 and player two's voice 22. With one
  // bar, the bar is spent instead: koTimer stays 0, banner 40 and sound 70. Both cases launch with
  // knockback 40, shake 40, flash 30 and invulnerability.
  for (int bars : {0, 1}) {
    StartTestFight();
    FighterRecord& f = fighters[1];
    f.extraLifeBars = bars;
    f.facing = 0;
    TakeLife(f, -5);
    Step(1);
    EXPECT_EQ(f.facing, 1) << "a fighter out of life faces left";
    EXPECT_EQ(f.airborne, 1);
    EXPECT_EQ(f.knockdownTimer, 1);
    EXPECT_EQ(f.knockback, 40) << "launched to the right";
    EXPECT_FLOAT_EQ(shakeAmountX, 40);
    EXPECT_EQ(koFlashTimer, 30);
    EXPECT_EQ(f.invulnerable, 1);
    if (bars == 0) {
      EXPECT_EQ(koTimer, 1);
      EXPECT_TRUE(BattleSoundPlayed(71));
      EXPECT_TRUE(VoicePlayed(1, 22));
    } else {
      EXPECT_EQ(koTimer, 0);
      EXPECT_EQ(f.extraLifeBars, 0);
      EXPECT_EQ(barLostBanner, 40);
      EXPECT_TRUE(BattleSoundPlayed(70));
    }
  }
}

TEST(FighterPhysics, BarLostWithoutALaunchStillEndsInAKnockDownRefill) {
  struct Case {
    const char* how;
    int knockdownTimer;  // when the life runs out
    int hitReaction;
  };
  // A knock-down past the refill frame and a throw both lose the bar without a launch.
  const Case cases[] = {
      {"on the floor before the refill frame", 20, 0},
      {"on the floor after the refill frame", 62, 0},
      {"thrown (special reaction)", 0, 50},
  };
  for (const Case& c : cases) {
    StartTestFight();
    FighterRecord& f = fighters[1];
    f.knockdownTimer = c.knockdownTimer;
    f.hitReaction = c.hitReaction;
    f.hitStun = c.hitReaction != 0 ? 30 : 0;
    f.throwHoldTimer = c.hitReaction != 0 ? 10 : 0;
    TakeLife(f, 0);
    Step(1);
    EXPECT_EQ(f.extraLifeBars, 0) << c.how;
    EXPECT_EQ(barLostBanner, 40) << c.how;
    EXPECT_EQ(f.airborne, 0) << c.how << ": no launch";
    // The loop is capped at 300 steps, so a refill that never comes fails the test instead of
    // hanging it.
    for (int i = 0; i < 300 && f.life <= 0; ++i) Step(1);
    EXPECT_FLOAT_EQ(f.life, f.maxLife) << c.how << ": the bar is refilled";
    EXPECT_EQ(koTimer, 0) << c.how;
  }
}

TEST(FighterPhysics, KnockOutSequenceHoldsTheLoserDown) {
  StartTestFight();
  FighterRecord& f = fighters[1];
  TakeLife(f, 0);
  f.previousLife = 0;
  // While koTimer runs, a loser on the floor has its knockdown timer held at kKnockdownHeldDown.
  f.knockdownTimer = 40;
  koTimer = 50;
  Step(1);
  EXPECT_EQ(f.knockdownTimer, kKnockdownHeldDown);
}

TEST(FighterPhysics, WalkingSpeedsByDirectionOnTheGroundAndInTheAir) {
  struct Case {
    int facing;
    int walkInput;
    int airborne;
    float dx;
    int direction;
  };
  const float ws = kTestWalkSpeed;
  const float air = kTestAirSpeed;
  // Forward moves ws on the ground and ws+air in the air. Backward moves 0.8ws on the ground and
  // 1.2ws in the air. facing 1 reverses the world direction of forward, and walkDirection is 1 for
  // forward and -1 for backward.
  const Case cases[] = {
      {0, +1, 0, ws, 1},
      {0, -1, 0, -0.8f * ws, -1},
      {1, -1, 0, -ws, 1},
      {1, +1, 0, 0.8f * ws, -1},
      {0, +1, 1, ws + air, 1},
      {0, -1, 1, -1.2f * ws, -1},
      {1, -1, 1, -(ws + air), 1},
      {1, +1, 1, 1.2f * ws, -1},
  };
  for (const Case& c : cases) {
    StartTestFight();
    FighterRecord& f = fighters[0];
    fighters[1].posX = 1000;  // far away: nothing to push
    f.facing = c.facing;
    f.walkInput = c.walkInput;
    f.crouchFrame = 2;
    if (c.airborne) PutInAir(f, 300, 0);
    const float x = f.posX;
    // Only physics runs here, so walls and camera edges do not alter dx.
    UpdateFighterPhysics(0);
    EXPECT_NEAR(f.posX - x, c.dx, 1e-4) << "facing " << c.facing << " input " << c.walkInput
                                        << " air " << c.airborne;
    EXPECT_EQ(f.walkDirection, c.direction);
    EXPECT_EQ(f.walkCounter, 1);
    EXPECT_EQ(f.crouchFrame, 0);
  }
}

TEST(FighterPhysics, WallsAndCameraEdgesHoldTheBodyCentre) {
  struct Case {
    float centre;
    float opponentCentre;
    float camera;
    float expected;
  };
  // The walls hold the centre at 30 and 1250, or at 31 and 1249 when the opponent is already
  // there. A camera at 100 limits the right side to 770, and a camera at 200 limits the left side
  // to 170.
  const Case cases[] = {
      {20, 600, 0, 30},      // left wall
      {20, 25, 0, 31},       // left wall with the opponent already there
      {1270, 600, 640, 1250},
      {1270, 1255, 640, 1249},
      {800, 400, 100, 770},  // right camera edge
      {50, 400, 200, 170},   // left camera edge
      {500, 400, 200, 500},  // inside: untouched
  };
  for (const Case& c : cases) {
    StartTestFight();
    cameraX = c.camera;
    fighters[0].posX = c.centre - kTestWidth / 2;
    fighters[1].posX = c.opponentCentre - kTestWidth / 2;
    ApplyWallsAndCameraEdges(0);
    EXPECT_FLOAT_EQ(BodyCentre(fighters[0]), c.expected) << "centre " << c.centre << " camera " << c.camera;
  }
}

TEST(FighterPhysics, WallFlightBouncesOnceAndSplatsFlip) {
  for (int splat : {0, 1}) {
    StartTestFight();
    cameraX = 0;
    FighterRecord& f = fighters[0];
    f.posX = 40 - kTestWidth / 2;
    f.facing = 0;  // flies backwards, to the left
    f.wallBounce = 10;
    f.wallSplat = splat;
    PutInAir(f, 300, 3);
    Step(0);
    // Hitting the left wall puts the centre at 30, with a freeze of 4 and a shake of 20. A bounce
    // then clears wallBounce and sets knockback 100 and speedY 10. A splat sets wallBounce to 40,
    // clears wallSplat, sets knockback 500 and speedY 15, and flips the facing.
    EXPECT_FLOAT_EQ(BodyCentre(f), 30);
    EXPECT_EQ(globalFreeze, 4);
    EXPECT_FLOAT_EQ(shakeAmountX, 20);
    if (splat == 0) {
      EXPECT_EQ(f.wallBounce, 0);
      EXPECT_EQ(f.knockback, 100);
      EXPECT_FLOAT_EQ(f.speedY, 10);
      EXPECT_EQ(f.facing, 0);
    } else {
      EXPECT_EQ(f.wallBounce, 40);
      EXPECT_EQ(f.wallSplat, 0);
      EXPECT_EQ(f.knockback, 500);
      EXPECT_FLOAT_EQ(f.speedY, 15);
      EXPECT_EQ(f.facing, 1);
    }
  }
}

TEST(FighterPhysics, GaugeLevelSoundRingsOncePerBarReached) {
  struct Case {
    int variant;
    int latch;
    float gauge;
    bool rings;
  };
  // Variant 0 rings when the gauge reaches a higher multiple of 100 than the latch: 99 to 100
  // rings, 100 to 150 does not, and 0 to 300 rings once. Variant 1 counts by 150, so 149 to 150
  // rings and 0 to 100 does not.
  const Case cases[] = {
      {0, 99, 100, true},  {0, 100, 150, false}, {0, 150, 200, true}, {0, 250, 300, true},
      {0, 0, 300, true},   {0, 300, 300, false}, {1, 149, 150, true}, {1, 0, 100, false},
  };
  for (const Case& c : cases) {
    StartTestFight();
    fighters[0].controlVariant = c.variant;
    fighters[0].powerGauge = c.gauge;
    gaugeLevelLatch[0] = c.latch;
    UpdateFighterBeforeMove(0);
    EXPECT_EQ(BattleSoundPlays(8), c.rings ? 1 : 0) << "variant " << c.variant << " from " << c.latch
                                                     << " to " << c.gauge;
    // The latch always ends at the gauge's integer value, rung or not.
    EXPECT_EQ(gaugeLevelLatch[0], static_cast<int>(c.gauge));
  }
}

TEST(FighterPhysics, HoldsReleaseTheFighterKnockedDown) {
  for (bool thrown : {true, false}) {
    StartTestFight();
    FighterRecord& f = fighters[1];
    (thrown ? f.throwHoldTimer : f.heldTimer) = 2;
    f.facing = 1;
    Step(1);
    // The first step ends the hold and marks noTech; the second starts the knock-down launch.
    EXPECT_EQ(f.noTech, 1);
    Step(1);
    EXPECT_EQ(f.knockdownTimer, 1) << (thrown ? "throw" : "hold");
    EXPECT_EQ(f.airborne, 1);
    EXPECT_EQ(f.hitStun, 10);
    EXPECT_EQ(f.knockback, 20);
  }
}

TEST(FighterPhysics, FrameEndRulesCapGaugesAndEndMovesOnHit) {
  StartTestFight();
  fighters[0].powerGauge = 400;
  fighters[1].controlVariant = 1;
  fighters[1].powerGauge = 200;
  fighters[1].hitStun = 3;
  fighters[1].moveFrame = 7;
  fighters[1].moveNumber = kTestHeavy;
  ApplyFrameEndGaugeRules();
  // Variant 0's gauge is capped at 300 and variant 1's at 150. A fighter in hit stun mid-move has
  // its move reset to 0.
  EXPECT_FLOAT_EQ(fighters[0].powerGauge, 300);
  EXPECT_FLOAT_EQ(fighters[1].powerGauge, 150);
  EXPECT_EQ(fighters[1].moveFrame, 0);
  EXPECT_EQ(fighters[1].moveNumber, 0);
}

TEST(FighterPhysics, IdleFightersFaceEachOther) {
  StartTestFight();
  fighters[0].posX = 700;
  fighters[1].posX = 300;
  FaceIdleFighters();
  // facing 1 faces left, so the fighter on the right faces 1.
  EXPECT_EQ(fighters[0].facing, 1);
  EXPECT_EQ(fighters[1].facing, 0);
  fighters[1].posX = 700;  // equal centres
  FaceIdleFighters();
  // With equal centres, player one takes 0 and player two takes 1.
  EXPECT_EQ(fighters[0].facing, 0);
  EXPECT_EQ(fighters[1].facing, 1);
  fighters[0].posX = 900;
  fighters[0].moveFrame = 3;  // busy: keeps its facing
  FaceIdleFighters();
  // A fighter with a nonzero moveFrame keeps its facing even though it now stands to the right.
  EXPECT_EQ(fighters[0].facing, 0);
}
