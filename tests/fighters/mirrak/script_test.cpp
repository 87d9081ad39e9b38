/*
 * Runs the Mirrak move script one frame at a time for player 0 and checks what each chosen move
 * and frame produces: sounds and voices, after-image trail entries, effect pools, attack objects,
 * physics fields and changes to the opponent's record. Each case starts from a fresh record from
 * Mirrak(). FillRow then writes sprite cells so the script can find where a move's row ends. Step
 * sets the move and frame and calls the script once, so any field a case depends on has to be set
 * before Step. TakeSoundLog drains the log, so each check sees only the sounds made since the
 * previous drain.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat.h"
#include "common/attack_objects.h"
#include "common/data_tables.h"
#include "common/draw_state.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "common/move_queue.h"
#include "common/numeric.h"
#include "fighters/mirrak/mirrak.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"
#include "tests/support/script_checks.h"

using namespace testsupport;

namespace {

// Wrappers that build the entries TakeSoundLog returns, so an expected sequence can be written as
// a plain vector.
std::string Sound(int n) { return SoundPlayed(n); }
std::string Voice(int slot) { return VoicePlayed(slot); }

// Mirrak (player 0) on the floor facing right, the other fighter far off; an empty frame table.
FighterRecord& Mirrak(int facing = 0) { return SetUpScriptFighter(kCharacterMirrak, 480, 448, facing); }

// Columns 1..last of the row show `sprite`; the end mark follows.
void FillRow(int row, int last, int sprite = 5) {
  // Each row holds 100 cells of the sprite plane, so row 163 with last 94 fills cells 16301 to
  // 16394; column 0 is not touched.
  for (int c = 1; c <= last; ++c) frameTables[0].plane[kFramePlaneSprite][100 * row + c] = sprite;
}

// The script reads moveNumber and moveFrame straight from the record and nothing advances them
// here, so each call stands for exactly one frame at the chosen point.
void Step(FighterRecord& f, int move, int frame) {
  f.moveNumber = move;
  f.moveFrame = frame;
  MirrakMoveScript(0);
}

// Returns null when no live object of that kind exists, which is why the callers assert before
// dereferencing.
const AttackObject* Object(int kind) { return LiveAttackObject(kind); }

}  // namespace

TEST(MirrakScript, OneCoinThenTheVoiceThenTheSwingAtFrameTwo) {
  const FrameTwoCueCase cases[] = {{0, 0, 1, {9}},    {13, 18, 18, {39}}, {15, -1, -1, {}}, {18, -1, -1, {32}},
                                {42, 0, 0, {}},    {34, 26, 26, {44}}, {43, -1, -1, {}}};
  // The lambda gives the helper a fresh record for each move and runs it at frame 2; the helper
  // decides how each table entry is checked.
  ExpectVoiceThenSoundsAtFrameTwo(cases, [](int move) { Step(Mirrak(), move, 2); });
  // The trail starts over at every frame 2 while the after-image timer runs, entry 0 kept.
  FighterRecord& f = Mirrak();
  f.afterImageTimer = 5;
  f.posX = 321.5f;
  // Entry 0 is seeded with frame 7 to show that the restart writes entries from 1 upward and
  // leaves entry 0 alone.
  afterImageTrail[0][0] = {7, 1, 1};
  Step(f, 3, 2);
  EXPECT_EQ(afterImageTrail[0][0].frame, 7);
  // Entry 99 takes the current frame, so the restart reaches at least the 100th entry; entry 1
  // takes posX.
  EXPECT_EQ(afterImageTrail[0][99].frame, 2);
  EXPECT_FLOAT_EQ(afterImageTrail[0][1].x, 321.5f);
}

TEST(MirrakScript, ChainsAtTheRowsEnd) {
  struct Case {
    int move, row, last;  // the row's last picture column
    int next;
  };
  // Each case sits on its own row, and the chain fires only when the frame reaches the row's last
  // filled column; for example, move 40 on row 163 passes to 41 at frame 94.
  const Case cases[] = {{40, 163, 94, 41}, {35, 157, 20, 38}, {30, 152, 17, 31}};
  for (const Case& c : cases) {
    FighterRecord& f = Mirrak();
    FillRow(c.row, c.last);
    f.cancelRank = 5.0f;
    f.attackArmed = 0;
    // One frame short of the last column, the move must not change.
    Step(f, c.move, c.last - 1);
    EXPECT_EQ(f.moveNumber, c.move) << "not before the last frame";
    Step(f, c.move, c.last);
    EXPECT_EQ(f.moveNumber, c.next) << "move " << c.move;
    EXPECT_EQ(f.moveFrame, 1);
    EXPECT_EQ(f.attackArmed, 1);
    EXPECT_FLOAT_EQ(f.cancelRank, 5.0f) << "the rank is kept";
  }
  // Move 41 re-arms every second frame from 30 to 78; voice 28 at 11, sound 43 at 20.
  FighterRecord& f = Mirrak();
  std::vector<int> armed;
  // The expected 25 arms are the even frames 30, 32, …, 78, which is (78 − 30) / 2 + 1 calls.
  for (int n = 3; n < 90; ++n) {
    f.attackArmed = 0;
    Step(f, 41, n);
    if (f.attackArmed == 1) armed.push_back(n);
  }
  EXPECT_EQ(armed.size(), 25u);
  EXPECT_EQ(armed.front(), 30);
  EXPECT_EQ(armed.back(), 78);
  // This one drain covers the whole loop, so the voice and the sound must each fire once, in this
  // order.
  EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Voice(28), Sound(43)}));
}

TEST(MirrakScript, TheTopSuperFreezesAndSparks) {
  FighterRecord& f = Mirrak();
  f.posX = 100.5f;
  FillRow(163, 94);
  Step(f, 40, 2);
  // Frame 2 of move 40 starts a freeze of 96, mutes the music and sets topSuperUsed.
  EXPECT_EQ(superFreeze, 96);
  EXPECT_EQ(musicVolume, 0);
  EXPECT_EQ(f.topSuperUsed, 1);
  EXPECT_EQ(afterImageTrail[0][50].frame, 2) << "the trail starts over whatever the timer";
  EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Voice(27), Sound(64), Sound(63)}));
  EXPECT_EQ(effectPools[kPoolMoveEffectG][0].age, 1);
  // x 340 is posX 100.5 plus 240, truncated to an int; y is 462 + 224.
  EXPECT_EQ(effectPools[kPoolMoveEffectG][0].x, 340);
  EXPECT_EQ(effectPools[kPoolMoveEffectG][0].y, 462 + 224);
  EXPECT_EQ(effectPools[kPoolSpiralSpark][0].age, 0) << "no spark at frame 2";
  // Seeding twice makes the test's own draw equal the script's first draw after the same seed, so
  // the spark's direction can be predicted.
  SeedRandom(3);
  const int angle = Random() % 360;
  SeedRandom(3);
  Step(f, 40, 5);
  const EffectEntry& spark = effectPools[kPoolSpiralSpark][0];
  EXPECT_EQ(spark.age, 1);
  EXPECT_EQ(spark.direction, angle);
  // 100 + 240 + 50 = 390: the truncated posX plus 240, then 50 more.
  EXPECT_EQ(spark.x, 100 + 240 + 50);
  EXPECT_EQ(spark.y, 462 + 224 + 100);
  effectPools[kPoolSpiralSpark][0] = {};
  // Frame 5 makes a spark and frame 40 does not; the pool slot is cleared first so that a stale
  // spark cannot pass the check.
  Step(f, 40, 40);
  EXPECT_EQ(effectPools[kPoolSpiralSpark][0].age, 0) << "none from frame 40";
}

TEST(MirrakScript, TheTurningSuperTurnsFourTimesAndStrides) {
  for (int facing : {0, 1}) {
    FighterRecord& f = Mirrak(facing);
    f.posX = 400;
    FighterRecord& o = fighters[1];
    // The stride sprites of row 159: far at column 5, near at 6.
    FillRow(159, 80, 290);
    frameTables[0].plane[kFramePlaneSprite][100 * 159 + 5] = 293;
    frameTables[0].plane[kFramePlaneSprite][100 * 159 + 6] = 298;
    Step(f, 37, 2);
    EXPECT_EQ(superFreeze, 45);
    // With posX 400 the flash sits at 400 + 240 = 640, and its y is 462 + 448 − 50 = 860.
    EXPECT_EQ(superFlash[0].x, 640);
    EXPECT_EQ(superFlash[0].y, 462 + 448 - 50);
    EXPECT_EQ(effectPools[kPoolFreezeBackground][29].age, 1) << "the background burst";
    // Drops the frame-2 sounds so the final check counts only the slash sounds.
    TakeSoundLog();
    std::vector<int> facings;
    int slashes = 0;
    for (int n = 3; n < 80; ++n) {
      const float before = f.posX;
      f.attackArmed = 0;
      Step(f, 37, n);
      // Movement is measured along the facing, so one set of expectations serves both facings.
      const float moved = f.facing == 0 ? f.posX - before : before - f.posX;
      // Column 5 shows a far stride, column 6 a near one.
      EXPECT_FLOAT_EQ(moved, n == 4 ? 80.0f : n == 5 ? 40.0f : 0.0f) << "frame " << n;
      // Frame 3 and each later re-arm counts as one slash; slashes walks the entries of pool E in
      // the order they are filled.
      if (n == 3 || f.attackArmed == 1) {
        facings.push_back(f.facing);
        const EffectEntry& e = effectPools[kPoolMoveEffectE][slashes++];
        EXPECT_EQ(e.direction, f.facing);
        // The slash sits 160 behind the body centre: for facing 0 and posX 400 that is 400 + 240 −
        // 160 = 480.
        EXPECT_EQ(e.x, TruncateToInt(f.posX) + 240 + (f.facing == 0 ? -160 : 160)) << "behind the body";
        EXPECT_EQ(e.y, 810);
      }
    }
    // Five slashes with a turn between each pair gives four turns, ending back at the starting
    // facing.
    EXPECT_EQ(facings, (std::vector<int>{facing, 1 - facing, facing, 1 - facing, facing}));
    EXPECT_EQ(TakeSoundLog(), std::vector<std::string>(5, Sound(40)));
    // An opponent at hit-stun 22 is pulled in towards mirrak.
    o.hitStun = 22;
    Step(f, 37, 90);
    // Frame 90 with the opponent at hit-stun 22 sets knockback −10 when Mirrak faces 0 and +10
    // when facing 1.
    EXPECT_EQ(o.knockback, f.facing == 0 ? -10 : 10);
  }
}

TEST(MirrakScript, ObjectsOfTheThreeMoves) {
  struct Case {
    int move, frame, facing;
    int kind;
    float x, y, vx, vy;
    int hits;
  };
  // Mirrak at (100.5, 462): centre x 340.5.
  const Case cases[] = {
      {34, 14, 0, 18, 340.5f - 64, 462 + 448 - 168, 40, 0, 1},
      {34, 14, 1, 18, 340.5f - 64, 462 + 448 - 168, -40, 0, 1},
      {35, 13, 0, 19, 340.5f - 225, 462 + 224 - 220, 20, 20, 1},
      {35, 13, 1, 19, 340.5f - 225, 462 + 224 - 220, -20, 20, 1},
      {39, 20, 0, 20, 340.5f - 400 - 50, 462 + 224 - 170, 5, 0, 5},
      {39, 20, 1, 20, 340.5f - 400 + 50, 462 + 224 - 170, -5, 0, 5},
  };
  for (const Case& c : cases) {
    FighterRecord& f = Mirrak(c.facing);
    f.posX = 100.5f;
    // Row 157 is move 35's row; with 20 columns filled, frame 13 cannot be its end, so it does not
    // chain away before the object is checked.
    FillRow(157, 20);  // move 35 runs on past frame 13
    Step(f, c.move, c.frame);
    const AttackObject* o = Object(c.kind);
    ASSERT_NE(o, nullptr) << "kind " << c.kind;
    EXPECT_EQ(o->owner, 0);
    EXPECT_EQ(o->direction, c.facing);
    EXPECT_FLOAT_EQ(o->x, c.x) << "kind " << c.kind << " facing " << c.facing;
    EXPECT_FLOAT_EQ(o->y, c.y) << "kind " << c.kind;
    EXPECT_FLOAT_EQ(o->velocityX, c.vx) << "kind " << c.kind;
    EXPECT_FLOAT_EQ(o->velocityY, c.vy) << "kind " << c.kind;
    EXPECT_EQ(o->hitsLeft, c.hits);
    if (c.move == 34) {
      EXPECT_EQ(f.comboDamageCut, 1);
    }
    if (c.move == 35) {
      EXPECT_FLOAT_EQ(f.speedY, 12.0f);
      // walkInput is set to the opposite of the facing: −1 when facing 0 and +1 when facing 1.
      EXPECT_EQ(f.walkInput, c.facing == 0 ? -1 : 1) << "a drift backward in either facing";
    }
  }
  // A full table takes no object.
  FighterRecord& f = Mirrak();
  // Giving every slot a nonzero age fills the table, and kind 18 must then not be spawned.
  for (AttackObject& row : attackObjects) row.age = 5;
  Step(f, 34, 14);
  EXPECT_EQ(Object(18), nullptr);
}

TEST(MirrakScript, HangsAndHopsInTheAir) {
  // Move 35 hangs for frames 1-12 at one height.
  FighterRecord& f = Mirrak();
  f.posY = 300;
  // Each of frames 1 to 12 resets speedY, dashCounter and cancelRank even though they are preset
  // every time, so the hang holds on every frame rather than only once.
  for (int n = 1; n < 13; ++n) {
    f.speedY = -7.0f;
    f.dashCounter = 4;
    Step(f, 35, n);
    EXPECT_FLOAT_EQ(f.speedY, 0.0f);
    EXPECT_EQ(f.airborne, 1);
    EXPECT_EQ(f.dashCounter, 0);
    EXPECT_FLOAT_EQ(f.cancelRank, 4.9f);
  }
  struct Case {
    int move, frame;
    float speedY;   // 0: no jump
    float forward;  // this call's move
  };
  // Examples from the table: move 36 at frame 3 steps forward 20 without leaving the ground, and
  // move 21 at frame 4 hops back 10 at speedY 9.
  const Case cases[] = {{24, 6, 10, 10}, {33, 2, 22, 5}, {36, 6, 22, 5},  {36, 3, 0, 20},
                        {30, 2, 22, 0},  {14, 13, 16, 0}, {13, 16, 22, 0}, {21, 4, 9, -10}};
  for (const Case& c : cases) {
    for (int facing : {0, 1}) {
      FighterRecord& g = Mirrak(facing);
      g.posX = 400;
      // Slot 5 is preset to 7 so that moves 13 and 14 can be seen clearing it to −1.
      moveRequestQueue[0][5] = 7;
      Step(g, c.move, c.frame);
      EXPECT_FLOAT_EQ(g.speedY, c.speedY) << "move " << c.move;
      EXPECT_EQ(g.airborne, c.speedY > 0 ? 1 : 0) << "move " << c.move;
      EXPECT_FLOAT_EQ(facing == 0 ? g.posX - 400 : 400 - g.posX, c.forward) << "move " << c.move;
      if (c.move == 13 || c.move == 14) {
        EXPECT_EQ(moveRequestQueue[0][5], -1) << "the queue is cleared";
      }
    }
  }
}

TEST(MirrakScript, TheDashCarriesTwoFortyWithSixteenPushes) {
  FighterRecord& f = Mirrak();
  FighterRecord& o = fighters[1];
  f.posX = 300;
  f.walkSpeed = 5.25f;
  o.posX = 340;
  // The wide sprite and huge body box keep the two fighters overlapping with the opponent on the
  // right for the whole dash, so every dash frame pushes.
  o.spriteWidth = 480;  // its centre right of mirrak's all the way
  o.bodyBox = {-2000, 2000, 0, 448};  // overlapping all the way
  float moved = 0;
  std::vector<float> steps;
  int pushes = 0;
  // Frames 4 to 19 run move 20, which is 16 calls; from frame 20 on, move 0 at frame 0 runs to
  // show that nothing moves after the counter ends.
  for (int n = 4; n < 30; ++n) {
    const float before = f.posX;
    const float opponent = o.posX;
    Step(f, n < 20 ? 20 : 0, n < 20 ? n : 0);
    const bool pushed = o.posX != opponent;
    if (pushed) {
      // Each push moves Mirrak back 13 and the opponent forward 13, which is why 13 is added back
      // to get Mirrak's own step.
      EXPECT_FLOAT_EQ(o.posX - opponent, 13.0f) << "26 split both ways";
      pushes += 1;
    }
    const float step = f.posX - before + (pushed ? 13.0f : 0.0f);  // less the push back
    steps.push_back(step);
    moved += step;
  }
  EXPECT_EQ(pushes, 16);
  EXPECT_FLOAT_EQ(steps[0], 30.0f) << "the counter of 16 moves 30 in the call that sets it";
  EXPECT_FLOAT_EQ(steps[1], 28.0f);
  EXPECT_FLOAT_EQ(steps[15], 0.0f);
  // The figures fit a step that shrinks by 2 on each call: 30 + 28 + … + 2 + 0 over 16 calls is
  // 240.
  EXPECT_FLOAT_EQ(moved, 240.0f);
  EXPECT_EQ(f.dashCounter, 0);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(7)});
  // The dash effect is placed at the starting posX 300 plus 240, on the ground.
  EXPECT_EQ(effectPools[kPoolMoveEffectA][0].x, 300 + 240);
  EXPECT_EQ(effectPools[kPoolMoveEffectA][0].y, kGroundY);
}

TEST(MirrakScript, TheThrowsBlowKnocksTheOpponentAway) {
  for (int facing : {0, 1}) {
    FighterRecord& f = Mirrak(facing);
    FighterRecord& o = fighters[1];
    f.posX = 300;
    o.life = 500;
    Step(f, 19, 3);
    EXPECT_FLOAT_EQ(f.speedY, 12.0f);
    EXPECT_FLOAT_EQ(f.cancelRank, 5.0f);
    // The expected damage is computed before the blow, with the same arguments for both facings.
    const float expectDamage = static_cast<float>(ComputeMeleeDamage(0, 2.0f));
    o.comboDamage = 0;
    Step(f, 19, 29);
    EXPECT_FLOAT_EQ(o.life, 500 - expectDamage) << "the same damage whichever way mirrak faces";
    EXPECT_EQ(o.facing, 1 - facing);
    // The opponent is turned to face Mirrak and knocked away by 30 in Mirrak's facing direction.
    EXPECT_EQ(o.knockback, facing == 0 ? 30 : -30);
    EXPECT_EQ(o.knockdownTimer, 1);
    EXPECT_FLOAT_EQ(o.speedY, 15.0f);
    EXPECT_EQ(o.noTech, 1);
    // The spark lands 70 in front of Mirrak's centre 540: at 610 for facing 0 and 470 for facing
    // 1.
    EXPECT_EQ(hitSparks[0][0].x, 300 + 240 + (facing == 0 ? 70 : -70));
    EXPECT_EQ(hitSparks[0][0].variant, 1);
    EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(3)});
  }
}
