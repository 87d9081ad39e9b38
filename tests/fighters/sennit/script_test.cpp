// Sennit's move script on synthetic rows: the frame-2 cues and the random numbers they take, the moves that
// act on the picture they show next, the charged blows, the flip, the super and the top super with its
// held opponent and last blow, and the throw's blow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/draw_state.h"
#include "common/effects.h"
#include "common/input.h"
#include "common/match_state.h"
#include "fighters/sennit/sennit.h"
#include "fighters/sennit/tables.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"
#include "tests/support/row_fighters.h"
#include "tests/support/script_checks.h"

using namespace testsupport;

namespace {

// Expected sound-log lines: a sound number or voice slot offset by the fixture's base, in the form
// the kit logs a play.
std::string Sound(int n) { return "play " + std::to_string(kFixtureSoundBase + n) + " 1 1"; }
std::string Voice(int slot) { return "play " + std::to_string(kFixtureVoiceBase + slot) + " 1 1"; }

// Sennit (player 0) on the floor facing right at posX 300, the other fighter beside it; an empty frame
// table; attack power 10, so a base damage of n takes 10 n.
FighterRecord& Sennit() {
  // Both records are set up as sennit with their feet on the floor (kGroundY - 448), so
  // body-centre heights below work out to kGroundY - 448 + 224.
  SetUpTwoFighters();
  for (int p = 0; p < kPlayerCount; ++p) {
    FighterRecord& f = fighters[p];
    f.characterId = kCharacterSennit;
    f.spriteWidth = 480;
    f.spriteHeight = 448;
    f.posY = static_cast<float>(kGroundY - f.spriteHeight);
    ClearFrameTable(&frameTables[p]);
  }
  FighterRecord& f = fighters[0];
  f.posX = 300;
  f.attackPower = 10;
  // The opponent stands 400 to the right, its left edge at 700, so its centre is at 940.
  fighters[1].posX = 700;
  // Clears the freeze, the flashes, every effect pool, the sparks, the trail, the input and the
  // sound log, so each check of age, position or sound sees only this call's output.
  superFreeze = 0;
  // Set loud, so the top super cutting the music to 0 is visible.
  musicVolume = 10000;
  for (EffectEntry& e : superFlash) e = {};
  for (auto& pool : effectPools) {
    for (EffectEntry& e : pool) e = {};
  }
  for (auto& block : hitSparks) {
    for (EffectEntry& e : block) e = {};
  }
  for (AfterImageEntry& e : afterImageTrail[0]) e = {};
  inputStates[0] = {};
  KitClearSoundLog();
  return f;
}

// Armed at 1, so the cases that clear it beforehand can tell a rearm from a value left over.
FighterRecord& InMove(int move, int frame) {
  FighterRecord& f = fighters[0];
  f.moveNumber = move;
  f.moveFrame = frame;
  f.attackArmed = 1;
  return f;
}

// Whether one call of the script takes exactly `count` numbers from the generator.
bool Draws(int move, int frame, int count) {
  SeedRandom(9);
  std::vector<int> stream;
  for (int i = 0; i <= count; ++i) stream.push_back(Random());
  SeedRandom(9);
  InMove(move, frame);
  SennitMoveScript(0);
  return Random() == stream[static_cast<size_t>(count)];
}

}  // namespace

TEST(SennitScript, VoiceOfARandomBitThenTheSoundAtFrameTwo) {
  struct Case {
    int move;
    int voice0, voice1;  // -1 none
    int sound;           // 0 none
  };
  // voice0 and voice1 are picked by the low bit of the first random number. 44 and 45 play nothing
  // at frame 2.
  const Case cases[] = {
      {0, 0, 1, 9}, {5, 2, 3, 10}, {17, 6, 7, 13}, {16, -1, -1, 13}, {23, 8, 8, 0}, {33, 18, 18, 47},
      {38, 27, 27, 12}, {44, -1, -1, 0}, {45, -1, -1, 0},  // 45 lies past the sound table
  };
  for (const Case& c : cases) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
      Sennit();
      // Draws the first number ahead of time to learn the bit, then reseeds so the script draws
      // the same number.
      SeedRandom(seed);
      const int bit = Random() & 1;
      SeedRandom(seed);
      InMove(c.move, 2);
      SennitMoveScript(0);
      std::vector<std::string> want;
      const int voice = bit == 0 ? c.voice0 : c.voice1;
      if (voice >= 0) want.push_back(Voice(voice));
      if (c.sound > 0) want.push_back(Sound(c.sound));
      EXPECT_EQ(TakeSoundLog(), want) << "move " << c.move << " seed " << seed;
    }
  }
  // One number at frame 2 of every move, none on the other frames, and the super's burst 90 at frame 8.
  Sennit();
  EXPECT_TRUE(Draws(45, 2, 1));
  EXPECT_TRUE(Draws(13, 2, 1)) << "a move no handler starts";
  EXPECT_TRUE(Draws(7, 3, 0));
  // A fresh setup before the super's 90 draws, so nothing from earlier calls carries over.
  Sennit();
  EXPECT_TRUE(Draws(kSennitSuper, 8, 90));
}

TEST(SennitScript, MovesStepAndRaiseDustByTheirNextPicture) {
  struct Case {
    int move, row, nextSprite;
    float forward;  // the step, + ahead
    bool dust;
  };
  // Column 10 holds the picture after frame 9's. The last two rows give each move a cue sprite
  // that belongs to another move, and they must do nothing.
  const Case cases[] = {
      {17, 116, 161, 6, false},  {36, 157, 215, 30, false}, {37, 158, 219, 30, false},
      {39, 165, 186, 5, false},  {44, 165, 187, 5, false},   {39, 165, 301, 50, false},
      {40, 166, 245, -5, false}, {40, 166, 246, -5, false},  {40, 166, 301, -20, false},
      {39, 165, 183, 0, true},   {44, 165, 183, 0, true},    {40, 166, 242, 0, true},
      {17, 116, 215, 0, false},  {40, 166, 186, 0, false},   // another move's cue sprite
  };
  for (const Case& c : cases) {
    for (int facing : {0, 1}) {
      FighterRecord& f = Sennit();
      f.facing = facing;
      // posX has a fraction: the step is added to the float, but the dust's x (300 + 240 ± 30)
      // uses the whole part only.
      f.posX = 300.7f;
      SetCell(c.row, 10, c.nextSprite);
      InMove(c.move, 9);
      SennitMoveScript(0);
      const float sign = facing == 0 ? 1.0f : -1.0f;
      EXPECT_FLOAT_EQ(f.posX, 300.7f + sign * c.forward) << "move " << c.move << " sprite " << c.nextSprite;
      const EffectEntry& e = effectPools[kPoolMoveEffectD][0];
      EXPECT_EQ(e.age, c.dust ? 1 : 0) << "move " << c.move << " sprite " << c.nextSprite;
      if (!c.dust) continue;
      // 30 behind the body centre facing the fighter's way; move 40 30 ahead, facing away.
      const int ahead = c.move == 40 ? 30 : -30;
      EXPECT_EQ(e.x, 300 + 240 + (facing == 0 ? ahead : -ahead)) << "move " << c.move << " facing " << facing;
      // Dust is raised 100 above the floor.
      EXPECT_EQ(e.y, kGroundY - 100);
      EXPECT_EQ(e.direction, c.move == 40 ? 1 - facing : facing) << "move " << c.move;
    }
  }
  // Moves 36 and 37 raise theirs at frame 2; 39, 40 and 44 sound at frame 20; 11 slides after frame 8.
  for (int move : {36, 37}) {
    Sennit();
    InMove(move, 2);
    SennitMoveScript(0);
    EXPECT_EQ(effectPools[kPoolMoveEffectD][0].age, 1) << "move " << move;
  }
  for (int move : {39, 40, 44}) {
    Sennit();
    InMove(move, 20);
    SennitMoveScript(0);
    EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(45)}) << "move " << move;
  }
  // The sweep stays put at frame 8 and moves 3 forward at frame 9.
  FighterRecord& f = Sennit();
  InMove(kSennitSweep, 8);
  SennitMoveScript(0);
  EXPECT_FLOAT_EQ(f.posX, 300);
  f.moveFrame = 9;
  SennitMoveScript(0);
  EXPECT_FLOAT_EQ(f.posX, 303);
}

TEST(SennitScript, ChargedBlowsWaitAtFrameSixWhileTheButtonIsHeld) {
  for (const SennitChargedMove& m : kSennitChargedMoves) {
    FighterRecord& f = Sennit();
    // Fills 21 columns of the move's row, so the end-of-move check never ends it while the button
    // is held.
    FillRow(SennitMoveOf(m.move)->row, 0, 20, 3);
    InMove(m.move, 1);
    std::vector<int> frames;
    for (int step = 0; step < 14; ++step) {
      // Held for steps 0 to 11 and released for the last two steps.
      inputStates[0].buttons[m.button] = step < 12 ? 1 : 0;
      // The script and then the end check make one frame, and the frame number is read after both.
      SennitMoveScript(0);
      SennitEndMoveCheck(0);
      frames.push_back(f.moveFrame);
    }
    // Frames 2-6, held at 6 while the button is down, then on; no cue before frame 11.
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 6, 6, 6, 6, 6, 6, 6, 7, 8})) << "move " << m.move;
    EXPECT_TRUE(TakeSoundLog().empty()) << "move " << m.move;
    // Three more frames bring the move from 8 to 11 with still no sound; the next call at frame 11
    // plays the cue.
    for (int step = 0; step < 3; ++step) {
      SennitMoveScript(0);
      SennitEndMoveCheck(0);
    }
    EXPECT_EQ(f.moveFrame, 11);
    EXPECT_TRUE(TakeSoundLog().empty());
    SennitMoveScript(0);
    EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Voice(m.voice), Sound(46)})) << "move " << m.move;
  }
  // Another move's button holds nothing.
  FighterRecord& f = Sennit();
  inputStates[0].buttons[0] = 1;
  InMove(32, 6);
  SennitMoveScript(0);
  EXPECT_EQ(f.moveFrame, 6);
}

TEST(SennitScript, FlipLeavesTheGroundAndGoesOnAsItsContinuationAtItsRowsEnd) {
  FighterRecord& f = Sennit();
  // Columns 0 to 5 of row 153 hold pictures, and column 6 is empty.
  FillRow(153, 0, 5, 3);
  InMove(kSennitFlip, 2);
  SennitMoveScript(0);
  EXPECT_EQ(f.airborne, 1);
  EXPECT_FLOAT_EQ(f.speedY, 16.0f);
  // With contact already used (attackArmed 0), only a missing next picture turns the flip into its
  // continuation.
  f.moveFrame = 4;
  f.attackArmed = 0;
  SennitMoveScript(0);
  EXPECT_EQ(f.moveNumber, kSennitFlip) << "column 5 still shows a picture";
  // Column 6 is empty, so the move becomes the continuation at frame 1 and is armed again.
  f.moveFrame = 5;
  SennitMoveScript(0);
  EXPECT_EQ(f.moveNumber, kSennitFlipContinuation);
  EXPECT_EQ(f.moveFrame, 1);
  EXPECT_EQ(f.attackArmed, 1);
}

TEST(SennitScript, SuperFreezesBurstsTheBackgroundAdvancesAndRearmsOnItsPictures) {
  FighterRecord& f = Sennit();
  // The flash x is 300 + 240 = 540, with the 0.9 dropped. Its y is 30 below the body's middle.
  f.posX = 300.9f;
  SeedRandom(4);
  InMove(kSennitSuper, 8);
  SennitMoveScript(0);
  EXPECT_EQ(superFreeze, 45);
  EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Voice(19), Sound(6)}));
  EXPECT_EQ(superFlash[0].age, 1);
  EXPECT_EQ(superFlash[0].x, 540);
  EXPECT_EQ(superFlash[0].y, kGroundY - 448 + 224 + 30);
  ExpectBackgroundBurst(4, 0);

  std::vector<int> advanced;
  // posX is reset before each frame, so a change marks a frame that steps forward. Of these, only
  // 12 and 162 do.
  for (int frame : {11, 12, 162, 163}) {
    f.posX = 300;
    f.moveFrame = frame;
    SennitMoveScript(0);
    if (f.posX != 300) advanced.push_back(frame);
  }
  EXPECT_EQ(advanced, (std::vector<int>{12, 162}));
  // Drops the advance frames' sounds, so the last check hears only the rearm frames.
  TakeSoundLog();
  // Re-armed at frame 166, and with a swing before pictures 252, 276 and 264.
  SetCell(168, 31, 276);  // frame 30's next picture
  SetCell(168, 41, 251);
  for (int frame : {30, 40, 166}) {
    f.attackArmed = 0;
    f.moveFrame = frame;
    SennitMoveScript(0);
    EXPECT_EQ(f.attackArmed, frame == 40 ? 0 : 1) << "frame " << frame;
  }
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(46)});
}

TEST(SennitScript, TopSuperBecomesItsFollowUpOnContactOnly) {
  FighterRecord& f = Sennit();
  // The trail's entries 1 to 99 take this position and frame 2.
  f.posX = 300.5f;
  f.afterImageTimer = 0;
  InMove(kSennitTopSuper, 2);
  SennitMoveScript(0);
  EXPECT_EQ(f.topSuperUsed, 1);
  EXPECT_EQ(superFreeze, 60);
  EXPECT_EQ(musicVolume, 0);
  EXPECT_EQ(afterImageTrail[0][99].frame, 2);
  EXPECT_FLOAT_EQ(afterImageTrail[0][1].x, 300.5f);
  EXPECT_EQ(afterImageTrail[0][0].frame, 0) << "the newest entry is the battle's";
  EXPECT_EQ(effectPools[kPoolMoveEffectG][0].age, 1);
  EXPECT_EQ(effectPools[kPoolMoveEffectG][0].x, 540);
  EXPECT_EQ(effectPools[kPoolMoveEffectG][0].y, kGroundY - 448 + 224);
  EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Sound(64), Sound(63)}));
  EXPECT_EQ(f.moveNumber, kSennitTopSuper) << "still armed: no contact yet";
  // Frame 9 with contact used (attackArmed 0) turns the move into its follow-up. While it is still
  // armed, it stays the top super.
  f.moveFrame = 9;
  f.attackArmed = 0;
  SennitMoveScript(0);
  EXPECT_EQ(f.moveNumber, kSennitTopSuperFollowUp);
  EXPECT_EQ(f.moveFrame, 1);
  EXPECT_EQ(f.attackArmed, 1);
  EXPECT_TRUE(TakeSoundLog().empty()) << "the follow-up's own frames come from the next call";
}

TEST(SennitScript, TopSuperFollowUpHoldsTheOpponentThenLandsItsBlowAtFrame153) {
  Sennit();
  FighterRecord& o = fighters[1];
  std::vector<int> held;
  // hitStun is cleared before each frame, so 20 afterwards marks a frame that holds the opponent.
  // That is frames 1 to 151, and frame 152 does not hold.
  for (int frame = 1; frame <= 152; ++frame) {
    o.hitStun = 0;
    InMove(kSennitTopSuperFollowUp, frame);
    SennitMoveScript(0);
    if (o.hitStun == 20) held.push_back(frame);
  }
  EXPECT_EQ(held.size(), 151u);
  EXPECT_EQ(held.back(), 151);
  EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Sound(3), Sound(3), Sound(3), Voice(29)}));

  for (int facing : {0, 1}) {
    // A fresh setup for each facing. The reference o stays valid because it names fighters[1]
    // itself.
    Sennit().facing = facing;
    o.comboDamage = 5;
    o.posX = 700.8f;
    InMove(kSennitTopSuperFollowUp, 153);
    SennitMoveScript(0);
    EXPECT_FLOAT_EQ(o.life, kFixtureLife - 70) << "base 7.0";
    // 150 / 4 is 37 in whole numbers, times 3 is 111, not 112.5.
    EXPECT_FLOAT_EQ(o.recoverableLife, kFixtureLife - 150 / 4 * 3)
        << "three quarters of base 15.0, counted in whole quarters";
    EXPECT_FLOAT_EQ(o.comboDamage, 5 + 70) << "the life blow alone counts in the combo";
    EXPECT_EQ(o.airborne, 1);
    EXPECT_FLOAT_EQ(o.speedY, 20.0f);
    EXPECT_EQ(o.knockdownTimer, 1);
    EXPECT_EQ(o.noTech, 1);
    const EffectEntry& spark = hitSparks[1][0];
    EXPECT_EQ(spark.age, 1);
    // 940 is the opponent's centre, 700 + 240, with the 0.8 dropped.
    EXPECT_EQ(spark.x, 940);
    EXPECT_EQ(spark.y, kGroundY - 448 + 224);
    EXPECT_EQ(spark.direction, facing);
    EXPECT_EQ(spark.variant, 1);
    EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(48)});
  }
}

TEST(SennitScript, ThrowCatchFlingsTheOpponentAtFrame21) {
  for (int facing : {0, 1}) {
    FighterRecord& f = Sennit();
    FighterRecord& o = fighters[1];
    f.facing = facing;
    f.posX = 300.5f;
    // Frame 20 does no damage; the blow lands at frame 21.
    InMove(kSennitThrowCatch, 20);
    SennitMoveScript(0);
    EXPECT_FLOAT_EQ(o.life, kFixtureLife);
    f.moveFrame = 21;
    SennitMoveScript(0);
    EXPECT_EQ(o.noTech, 1);
    EXPECT_FLOAT_EQ(o.life, kFixtureLife - 20) << "base 2.0, whichever way";
    EXPECT_EQ(o.facing, 1 - facing);
    EXPECT_EQ(o.knockback, facing == 0 ? 30 : -30);
    EXPECT_EQ(o.knockdownTimer, 1);
    EXPECT_FLOAT_EQ(o.speedY, 15.0f);
    EXPECT_EQ(o.airborne, 1);
    const EffectEntry& spark = effectPools[kPoolLargeHitSpark][0];
    EXPECT_EQ(spark.age, 1);
    // 70 ahead of sennit's centre 540 either way: 610 facing right, 470 facing left.
    EXPECT_EQ(spark.x, facing == 0 ? 610 : 470);
    EXPECT_EQ(spark.y, kGroundY - 448 + 224 + 64);
    EXPECT_EQ(spark.direction, facing);
    EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(18)});
  }
}

TEST(SennitScript, OnlyForSennitInAMove) {
  FighterRecord& f = Sennit();
  // The trail timer is running, which the frame-2 refill below needs.
  f.afterImageTimer = 5;
  InMove(0, 2);
  f.characterId = kCharacterPellow;
  // Reseeding and drawing first shows that the script takes no number for another character.
  SeedRandom(3);
  const int first = Random();
  SeedRandom(3);
  SennitMoveScript(0);
  EXPECT_EQ(Random(), first);
  EXPECT_TRUE(TakeSoundLog().empty());
  f.characterId = kCharacterSennit;
  // Frame 0 is not in a move, so nothing plays.
  f.moveFrame = 0;
  SennitMoveScript(0);
  EXPECT_TRUE(TakeSoundLog().empty());
  // The trail is refilled at frame 2 only while it runs.
  f.moveFrame = 2;
  f.posX = 123;
  SennitMoveScript(0);
  EXPECT_EQ(afterImageTrail[0][1].frame, 2);
  EXPECT_FLOAT_EQ(afterImageTrail[0][50].x, 123);
}
