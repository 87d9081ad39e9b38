/*
 * Checks Ostrel's per-frame move script by putting player 0 in a chosen move and frame, calling
 * OstrelMoveScript once, and reading back positions, speeds, the move queue, spawned attack
 * objects, effect entries, the super flash and the sound log. Ostrel rebuilds a grounded fighter
 * before each case, Step sets the move and frame and runs the script, and LiveObjects finds the
 * attack-object rows with a positive age. One test instead runs whole battle frames through the
 * fight fixture, to see how the super freeze shifts the frames the script sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/roles.h"
#include "common/attack_objects.h"
#include "common/data_tables.h"
#include "common/draw_state.h"
#include "common/effects.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "common/move_queue.h"
#include "fighters/ostrel/ostrel.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"
#include "tests/support/script_checks.h"
#include "tests/support/row_fighters.h"
#include "tests/support/test_fighter.h"

using namespace testsupport;

namespace {

std::string Sound(int n) { return SoundPlayed(n); }
std::string Voice(int slot) { return VoicePlayed(slot); }

// Ostrel (player 0) on the floor at posX 300 (centre 540), the other fighter far off; an empty frame table.
FighterRecord& Ostrel(int facing = 0) {
  // Later cases call this again to start over: the air case in the dash test expects 295 from a
  // fresh 300, even after the dash has moved the first record.
  FighterRecord& f = SetUpScriptFighter(kCharacterOstrel, 480, 448, facing);
  f.posX = 300;
  f.walkSpeed = 4.5f;
  return f;
}

// The script may rewrite moveNumber and moveFrame itself (33 becomes 34, and 42 steps its frame
// back), so both are set before every call rather than kept from the last one.
void Step(FighterRecord& f, int move, int frame) {
  f.moveNumber = move;
  f.moveFrame = frame;
  OstrelMoveScript(0);
}

// Pointers come back in table order, so front() is the lowest live row.
std::vector<const AttackObject*> LiveObjects() {
  std::vector<const AttackObject*> live;
  for (const AttackObject& row : attackObjects) {
    if (row.age > 0) live.push_back(&row);
  }
  return live;
}

}  // namespace

TEST(OstrelScript, OneCoinThenTheVoiceThenTheSwingAtFrameTwo) {
  // Move 45 lies past the tables: silent, like the forward throw 18.
  const FrameTwoCueCase cases[] = {{13, 4, 4, {12}},  {14, -1, -1, {}}, {17, 6, 7, {36}},  {23, 8, 8, {}},
                                   {45, -1, -1, {}},  {18, -1, -1, {}}, {36, 18, 19, {}}, {41, 18, 18, {}},
                                   {44, 26, 26, {}}};
  ExpectVoiceThenSoundsAtFrameTwo(cases, [](int move) { Step(Ostrel(), move, 2); });
}

TEST(OstrelScript, TheDashCarriesOneEightyTwoInFourteenCallsEachWithAPush) {
  FighterRecord& f = Ostrel();
  FighterRecord& o = fighters[1];
  // The opponent stays to the right, and both fighters have wide body boxes, so every call in the
  // loop overlaps and may push.
  o.posX = 340;
  o.spriteWidth = 480;                // its centre right of ostrel's all the way
  o.bodyBox = {-2000, 2000, 0, 448};  // overlapping all the way
  f.bodyBox = {-2000, 2000, 0, 448};
  std::vector<float> steps;
  int pushes = 0;
  // Calls 4 to 19 run the dash (move 20) frame by frame. After that, move 0 at frame 0 keeps
  // running so the counter can run down while idle. A step is counted only while the counter is
  // positive or a push happened.
  for (int n = 4; n < 30; ++n) {
    const float before = f.posX;
    const float opponent = o.posX;
    Step(f, n < 20 ? 20 : 0, n < 20 ? n : 0);
    const bool pushed = o.posX != opponent;
    if (pushed) {
      EXPECT_FLOAT_EQ(o.posX - opponent, 11.0f) << "22 (4.5 x 5) split both ways";
      pushes += 1;
    }
    // A push moves the opponent 11 and takes 11 back from Ostrel, so adding 11 recovers the dash's
    // own step.
    if (f.dashCounter > 0 || pushed) steps.push_back(f.posX - before + (pushed ? 11.0f : 0.0f));
  }
  EXPECT_EQ(pushes, 14) << "the last call moves 0 and still pushes";
  ASSERT_EQ(steps.size(), 14u);
  EXPECT_FLOAT_EQ(steps.front(), 26.0f) << "the counter of 14 is already 13 in the call that sets it";
  EXPECT_FLOAT_EQ(steps.back(), 0.0f);
  float moved = 0;
  for (float s : steps) moved += s;
  // 182 = 2 × (13 + 12 + … + 0): each call moves twice the counter after lowering it, which gives
  // 26 first and 0 last over 14 calls.
  EXPECT_FLOAT_EQ(moved, 182.0f);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(7)});
  EXPECT_EQ(effectPools[kPoolMoveEffectA][0].x, 300 + 240);
  EXPECT_EQ(effectPools[kPoolMoveEffectA][0].y, kGroundY);
  // In the air the counter carries 5 a call whatever its size.
  FighterRecord& g = Ostrel(1);
  g.airborne = 1;
  g.dashCounter = 1000;
  Step(g, 0, 0);
  EXPECT_FLOAT_EQ(g.posX, 295.0f);
  EXPECT_EQ(g.dashCounter, 999);
}

TEST(OstrelScript, HopsLeapsAndTheAirSpecialFallingOnAsThirtyFour) {
  struct Case {
    int move, frame;
    float speedY;   // 0: no leap
    float forward;  // this call's move
    int sound;      // 0 none
    bool clears;    // the queue is emptied
  };
  const Case cases[] = {{19, 16, 10, 0, 0, true},     {21, 4, 8, -10, 16, false}, {21, 18, 0, -10, 0, false},
                        {21, 19, 0, 0, 0, false},     {23, 16, 10, 0, 0, true},   {30, 15, 17.6f, 0, 35, true},
                        {31, 19, 24, 0, 35, true},    {32, 3, 0, 60, 0, false},   {33, 2, 18, 0, 35, true}};
  for (const Case& c : cases) {
    for (int facing : {0, 1}) {
      FighterRecord& f = Ostrel(facing);
      // Gives move 33's row 164 enough columns that frame 2 does not reach the row's end. With
      // nine columns it chains into 34, as the last block shows.
      FillRow(164, 1, 20, 5);
      // A queued request of 7 in slot 5; the cases marked clears expect it replaced by -1.
      moveRequestQueue[0][5] = 7;
      f.walkInput = 1;
      f.dashCounter = 3;
      const bool planted = c.move >= 30;
      Step(f, c.move, c.frame);
      EXPECT_FLOAT_EQ(f.speedY, c.speedY) << "move " << c.move << " frame " << c.frame;
      EXPECT_EQ(f.airborne, c.speedY > 0 ? 1 : 0) << "move " << c.move;
      const float carried = planted ? 0.0f : 4.0f;  // the momentum of 3 moves 2 x 2 on the ground
      const float moved = facing == 0 ? f.posX - 300 : 300 - f.posX;
      // A leap by a move below 30 expects 5 plus the case's forward, with no momentum; move 21 at
      // frame 4 gives 5 - 10 = -5. Every other case expects its forward plus 4, or plus 0 when
      // planted.
      EXPECT_FLOAT_EQ(moved, c.speedY > 0 && !planted ? 5.0f + c.forward : c.forward + carried)
          << "move " << c.move << " frame " << c.frame;
      EXPECT_EQ(moveRequestQueue[0][5], c.clears ? -1 : 7) << "move " << c.move;
      std::vector<std::string> sounds;
      if (c.frame == 2) sounds.push_back(Voice(20));  // 33's frame-2 voice, on either coin
      if (c.sound > 0) sounds.push_back(Sound(c.sound));
      EXPECT_EQ(TakeSoundLog(), sounds) << "move " << c.move;
      if (planted) {
        EXPECT_EQ(f.walkInput, 0);
        EXPECT_EQ(f.dashCounter, 0);
      }
    }
  }
  // 19 re-arms at frame 3 with rank 4, 31 at 25; 32's slash lands 130 behind the centre on the floor.
  FighterRecord& f = Ostrel();
  Step(f, 19, 3);
  EXPECT_EQ(f.attackArmed, 1);
  EXPECT_FLOAT_EQ(f.cancelRank, 4.0f);
  // Cleared so that the check after move 31 cannot pass on 19's leftover arm.
  f.attackArmed = 0;
  Step(f, 31, 25);
  EXPECT_EQ(f.attackArmed, 1);
  for (int facing : {0, 1}) {
    FighterRecord& g = Ostrel(facing);
    // The .7 is dropped: 300 + 240 = 540, then 540 - 130 = 410 facing right and 540 + 130 = 670
    // facing left.
    g.posX = 300.7f;
    Step(g, 32, 14);
    const EffectEntry& e = effectPools[kPoolMoveEffectE][0];
    EXPECT_EQ(e.age, 1);
    EXPECT_EQ(e.x, facing == 0 ? 410 : 670);
    EXPECT_EQ(e.y, 810);
    EXPECT_EQ(e.direction, facing);
  }
  // 33's row ends at column 10: at frame 9 it goes on as 34 from frame 1, armed, its rank kept.
  FighterRecord& h = Ostrel();
  FillRow(164, 1, 9, 5);
  h.cancelRank = 5.0f;
  h.attackArmed = 0;
  Step(h, 33, 8);
  EXPECT_EQ(h.moveNumber, 33);
  Step(h, 33, 9);
  EXPECT_EQ(h.moveNumber, 34);
  EXPECT_EQ(h.moveFrame, 1);
  EXPECT_EQ(h.attackArmed, 1);
  EXPECT_FLOAT_EQ(h.cancelRank, 5.0f);
}

TEST(OstrelScript, WeaponsBeamsAndRainWhereTheyBelong) {
  struct Case {
    int move, frame, facing;
    int kind;
    float x, y, vx, vy;
    int muzzleX;  // -1: no muzzle flash
  };
  // Ostrel at (300, 462): centre 540.
  const float top = 462;
  const Case cases[] = {
      {38, 11, 0, 13, 360, top + 320, 0, 0, 448},       {38, 11, 1, 13, 600, top + 320, 0, 0, 632},
      {36, 11, 0, 12, 372, top + 160, 0, 0, 372 + 176 - 32}, {37, 11, 1, 11, 570, top + 240, 0, 0, 602},
      {39, 11, 0, 14, 337, top + 400, 0, 0, 337 + 136 - 32}, {41, 60, 0, 21, 390, 570, 50, 0, -1},
      {41, 60, 1, 21, 330, 570, -50, 0, -1},            {44, 81, 0, 29, -510, -200, 30, 30, -1},
      {44, 81, 1, 29, 1390, -200, -30, 30, -1},
  };
  // Each case starts a fresh Ostrel and checks the first live object. When a muzzle flash is
  // expected, it sits in slot 0 of pool C at the object's y plus half its height, and sounds 49
  // then 51 go with it.
  for (const Case& c : cases) {
    FighterRecord& f = Ostrel(c.facing);
    Step(f, c.move, c.frame);
    const std::vector<const AttackObject*> live = LiveObjects();
    ASSERT_FALSE(live.empty()) << "move " << c.move;
    const AttackObject& o = *live.front();
    EXPECT_EQ(o.kind, c.kind) << "move " << c.move;
    EXPECT_EQ(o.owner, 0);
    EXPECT_EQ(o.direction, c.facing);
    EXPECT_EQ(o.hitsLeft, 1);
    EXPECT_FLOAT_EQ(o.x, c.x) << "move " << c.move << " facing " << c.facing;
    EXPECT_FLOAT_EQ(o.y, c.y) << "move " << c.move;
    EXPECT_FLOAT_EQ(o.velocityX, c.vx) << "move " << c.move;
    EXPECT_FLOAT_EQ(o.velocityY, c.vy) << "move " << c.move;
    const EffectEntry& muzzle = effectPools[kPoolMoveEffectC][0];
    EXPECT_EQ(muzzle.age, c.muzzleX < 0 ? 0 : 1) << "move " << c.move;
    if (c.muzzleX >= 0) {
      EXPECT_EQ(muzzle.x, c.muzzleX) << "move " << c.move;
      EXPECT_EQ(muzzle.y, static_cast<int>(c.y) + o.height / 2);
      EXPECT_EQ(muzzle.direction, c.facing);
      EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Sound(49), Sound(51)}));
    }
  }
  // Move 40 with two free rows: the flash at frame 10, then kinds 12 and 11 only, 12 four lower than 36's.
  FighterRecord& f = Ostrel();
  // Ages every row from 2 on, leaving exactly rows 0 and 1 free.
  for (int i = 2; i < kAttackObjectCount; ++i) attackObjects[i].age = 5;
  Step(f, 40, 10);
  // Frame 10 only flashes: a freeze of 32, the flash at posX 300 + 205 = 505, and sound 6. The
  // weapons come at frame 11.
  EXPECT_EQ(superFreeze, 32);
  EXPECT_EQ(superFlash[0].age, 1);
  EXPECT_EQ(superFlash[0].x, 505);
  EXPECT_EQ(superFlash[0].y, 666);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(6)});
  Step(f, 40, 11);
  EXPECT_EQ(attackObjects[0].kind, 12);
  EXPECT_FLOAT_EQ(attackObjects[0].y, 462 + 164);
  EXPECT_EQ(attackObjects[1].kind, 11);
  EXPECT_EQ(effectPools[kPoolMoveEffectC][1].age, 1);
  EXPECT_EQ(effectPools[kPoolMoveEffectC][2].age, 0) << "no flash for a weapon without a row";
  // The super flash facing left, and near the wall: posX is truncated before the sum.
  FighterRecord& g = Ostrel(1);
  Step(g, 44, 8);
  EXPECT_EQ(superFlash[0].x, 575);
  FighterRecord& h = Ostrel();
  h.posX = -10.5f;
  Step(h, 44, 8);
  // posX -10.5 truncates toward zero to -10, and -10 + 205 = 195; flooring first would give 194.
  // The left-facing case before it lands at 300 + 275.
  EXPECT_EQ(superFlash[0].x, 195);
}

TEST(OstrelScript, TheBeamsComeEveryThirdFrameAndTheRainInThreeWaves) {
  FighterRecord& f = Ostrel();
  std::vector<int> beamFrames;
  // Beams at 60, 63, …, 120 give (120 - 60) / 3 + 1 = 21 spawns, with sound 52 and voice 25 logged
  // once over the whole run.
  for (int n = 4; n < 130; ++n) {
    const size_t before = LiveObjects().size();
    Step(f, 41, n);
    if (LiveObjects().size() > before) beamFrames.push_back(n);
  }
  ASSERT_EQ(beamFrames.size(), 21u);
  EXPECT_EQ(beamFrames.front(), 60);
  EXPECT_EQ(beamFrames.back(), 120);
  EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Sound(52), Voice(25)}));
  EXPECT_EQ(effectPools[kPoolOstrelLarge][0].age, 1);
  EXPECT_EQ(effectPools[kPoolOstrelLarge][0].x, 540);
  EXPECT_EQ(effectPools[kPoolOstrelLarge][0].y, kGroundY);
  EXPECT_EQ(superFlash[0].age, 0) << "the top super has no flash of its own";

  FighterRecord& g = Ostrel(1);
  std::vector<size_t> waves;
  // Facing left, move 44 run from frame 9 to 99 adds objects in three waves, and the log holds 51
  // followed by 50 three times.
  for (int n = 9; n < 100; ++n) {
    const size_t before = LiveObjects().size();
    Step(g, 44, n);
    if (LiveObjects().size() > before) waves.push_back(LiveObjects().size() - before);
  }
  EXPECT_EQ(waves, (std::vector<size_t>{3, 6, 10}));
  EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Sound(51), Sound(50), Sound(50), Sound(50)}));
}

TEST(OstrelScript, TheTopSuperFreezesAtThreeAndFiresFromSixtyUntilItIsHit) {
  // A real fight, so that the battle loop and not Step advances moveFrame and applies the freeze.
  StartTestFight(kCharacterOstrel, kCharacterOstrel);
  InstallFighter(kOstrelRoles);
  ASSERT_TRUE(RunUntilFightStarts());
  FighterRecord& f = fighters[0];
  FillRow(170, 1, 99, 5);
  FillRow(171, 0, 40, 5);  // the row reads on past column 99 to column 140
  f.moveNumber = 41;
  f.moveFrame = 1;
  f.posX = 300;
  // Frames 1-3 run, then 54 frozen steps carry the move from 4 to 57, and the script sees 57 next.
  std::vector<int> after;  // moveFrame after each step, from step 1
  int voiceStep = -1, beamStep = -1;
  for (int step = 1; step <= 62; ++step) {
    KitClearSoundLog();
    RunBattleFrames(1);
    after.push_back(f.moveFrame);
    if (step == 3) {
      EXPECT_EQ(f.topSuperUsed, 1);
      EXPECT_EQ(superFreeze, 54);
      EXPECT_EQ(musicVolume, 0);
      EXPECT_TRUE(BattleSoundPlayed(64));
      EXPECT_TRUE(BattleSoundPlayed(63));
    }
    if (VoicePlayed(0, 25)) voiceStep = step;
    for (const AttackObject& row : attackObjects) {
      if (row.age > 0 && row.kind == 21 && beamStep < 0) beamStep = step;
    }
  }
  // after[i] is the frame after step i + 1. Step 3 leaves 4, steps 4 to 56 carry it to 57, step 57
  // holds it, and step 58 runs the script at 57.
  EXPECT_EQ(after[2], 4);
  EXPECT_EQ(after[55], 57) << "the 53rd frozen step reaches 57";
  EXPECT_EQ(after[56], 57) << "and the 54th holds it";
  EXPECT_EQ(after[57], 58) << "then the script runs at 57";
  EXPECT_EQ(voiceStep, 59) << "frame 58";
  EXPECT_EQ(beamStep, 61) << "frame 60";
  // A hit: the beams out go and no more come.
  RunBattleFrames(4);
  // Hit stun with the move reset to 0 at frame 0; two battle frames later, no kind-21 object may
  // still be live.
  f.hitStun = 20;
  f.moveFrame = 0;
  f.moveNumber = 0;
  RunBattleFrames(2);
  for (const AttackObject& row : attackObjects) EXPECT_FALSE(row.age > 0 && row.kind == 21);
}

TEST(OstrelScript, TheHeldSpecialWaitsForItsOwnObject) {
  // While player 0 owns a live kind-22 object, the script lowers frame 21 to 20 and leaves 20 as
  // it is. With no object, frame 25 runs on unchanged.
  FighterRecord& f = Ostrel();
  Step(f, 42, 25);
  EXPECT_EQ(f.moveFrame, 25) << "nothing out: it runs on";
  // Owner 1's object comes first, to show that another player's row does not hold the move.
  SpawnAttackObject(1, 22, 0, 0, 0);
  Step(f, 42, 25);
  EXPECT_EQ(f.moveFrame, 25) << "the other player's object does not hold it";
  SpawnAttackObject(0, 22, 0, 0, 0);
  Step(f, 42, 21);
  EXPECT_EQ(f.moveFrame, 20);
  Step(f, 42, 20);
  EXPECT_EQ(f.moveFrame, 20) << "not at frame 20 or before";
}
