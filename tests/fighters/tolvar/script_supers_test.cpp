#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/effects.h"
#include "battle/match_flow.h"
#include "combat/attack_objects.h"
#include "common/data_tables.h"
#include "common/fighter_record.h"
#include "fighters/tolvar/tolvar.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"

using namespace testsupport;

namespace {

std::string Sound(int n) { return "play " + std::to_string(kFixtureSoundBase + n) + " 1 1"; }
std::string Voice(int slot) { return "play " + std::to_string(kFixtureVoiceBase + slot) + " 1 1"; }

FighterRecord& Ready(int move, int frame) {
  SetUpTwoFighters();
  ClearFrameTable(&frameTables[0]);
  superFreeze = 0;
  for (EffectEntry& e : tolvarEffect) e = {};
  for (EffectEntry& e : superFlash) e = {};
  FighterRecord& f = fighters[0];
  f.moveNumber = move;
  f.moveFrame = frame;
  f.attackArmed = 1;
  return f;
}

int LiveObjects() {
  int n = 0;
  for (const AttackObject& row : attackObjects) n += row.age > 0 ? 1 : 0;
  return n;
}

}  // namespace

TEST(TolvarScriptObjects, BladesHoverAndOnlyTheOwnersLaunch) {
  Ready(14, 23);
  TolvarMoveScript(0);
  const AttackObject& blade = attackObjects[0];
  EXPECT_EQ(blade.kind, 1);
  EXPECT_EQ(blade.age, 1);
  EXPECT_FLOAT_EQ(blade.x, fighters[0].posX + 168);
  EXPECT_FLOAT_EQ(blade.y, fighters[0].posY + 145);
  EXPECT_EQ(blade.width, 60);
  EXPECT_FLOAT_EQ(blade.velocityX, 0);
  // Three of the player's blades, one of the opponent's and one already flying.
  attackObjects[1] = attackObjects[0];
  attackObjects[1].kind = 9;
  attackObjects[2] = attackObjects[0];
  attackObjects[2].kind = 10;
  attackObjects[3] = attackObjects[0];
  attackObjects[3].owner = 1;
  attackObjects[4] = attackObjects[0];
  attackObjects[4].age = 640;
  attackObjects[5] = attackObjects[0];
  attackObjects[5].kind = 2;  // an arrow is no blade
  fighters[0].moveNumber = 34;
  fighters[0].moveFrame = 1;
  TolvarMoveScript(0);
  const int want[] = {600, 600, 600, 1, 640, 1};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(attackObjects[r].age, want[r]) << "row " << r;
}

TEST(TolvarScriptObjects, ShotsArrowsBlastAndSwords) {
  struct Shot {
    int move;
    std::vector<int> frames;
    int kind;
    float dx, dy, vx, vy;  // facing right, from posX / posY
  };
  const Shot shots[] = {{24, {18, 26, 34}, 2, 128, 115, 20, 0},
                        {25, {18, 24, 30}, 2, 128, 149, 20, 0},
                        {26, {18, 24, 30}, 3, 196, 164, 10, 10}};
  for (const Shot& s : shots) {
    FighterRecord& f = Ready(s.move, 1);
    for (int frame = 3; frame <= 40; ++frame) {  // past the frame-2 sounds
      f.moveFrame = frame;
      TolvarMoveScript(0);
    }
    EXPECT_EQ(LiveObjects(), 3) << "move " << s.move;
    EXPECT_EQ(TakeSoundLog(), (std::vector<std::string>{Sound(15), Sound(15), Sound(15)})) << s.move;
    EXPECT_EQ(attackObjects[0].kind, s.kind);
    EXPECT_FLOAT_EQ(attackObjects[0].x, f.posX + s.dx) << s.move;
    EXPECT_FLOAT_EQ(attackObjects[0].y, f.posY + s.dy) << s.move;
    EXPECT_FLOAT_EQ(attackObjects[0].velocityX, s.vx) << s.move;
    EXPECT_FLOAT_EQ(attackObjects[0].velocityY, s.vy) << s.move;
    EXPECT_EQ(tolvarEffect[2].age, 1) << "a shot flash per shot";
  }
  // The blast: the divider raised before the spawn, its centre 2 ahead of the body centre both ways.
  for (int facing : {0, 1}) {
    FighterRecord& f = Ready(27, 16);
    f.facing = facing;
    f.damageDivider = 1;
    TolvarMoveScript(0);
    EXPECT_EQ(f.damageDivider, 2);
    const AttackObject& blast = attackObjects[0];
    EXPECT_EQ(blast.kind, 4);
    EXPECT_FLOAT_EQ(blast.x + 150 - (f.posX + 144), facing == 0 ? 2.0f : -2.0f);
    EXPECT_FLOAT_EQ(blast.velocityY, -19.0f);
    EXPECT_EQ(blast.direction, facing);
  }
  // The sword volley: six swords behind tolvar, each with its point flash.
  FighterRecord& f = Ready(42, 36);
  f.posX = 400.5f;
  TolvarMoveScript(0);
  EXPECT_EQ(LiveObjects(), 6);
  for (int r = 0; r < 6; ++r) EXPECT_EQ(attackObjects[r].kind, 11 + r);
  EXPECT_FLOAT_EQ(attackObjects[0].x, f.posX - 168);
  EXPECT_FLOAT_EQ(attackObjects[0].x + attackObjects[0].width, f.posX + 40);
  EXPECT_EQ(effectPools[5][0].x, 408);
  EXPECT_EQ(effectPools[5][0].age, 1);
  EXPECT_EQ(effectPools[5][0].y, static_cast<int>(f.posY + 164 + 4));
  // A table with two free rows spawns the first two swords and their flashes only.
  Ready(42, 36);
  for (AttackObject& row : attackObjects) row.age = 5;
  attackObjects[40].age = attackObjects[90].age = 0;
  TolvarMoveScript(0);
  EXPECT_EQ(attackObjects[40].kind, 11);
  EXPECT_EQ(attackObjects[90].kind, 12);
  EXPECT_EQ(effectPools[5][1].age, 1);
  EXPECT_EQ(effectPools[5][2].age, 0);
}

TEST(TolvarScriptChains, SameCallOrNextAsOrdered) {
  // 44 to 45 in the same call: move 45's speeds apply at once.
  FighterRecord& f = Ready(44, 12);
  f.attackArmed = 0;
  fighters[1].hitStun = 10;
  TolvarMoveScript(0);
  EXPECT_EQ(f.moveNumber, 45);
  EXPECT_EQ(f.moveFrame, 1);
  EXPECT_FLOAT_EQ(f.speedY, 5.0f);
  EXPECT_FLOAT_EQ(fighters[1].speedY, 2.0f);

  // 47 to 38 in the same call: the finisher's hover applies at once.
  FighterRecord& g = Ready(47, 43);
  fighters[1].speedY = -4.0f;
  TolvarMoveScript(0);
  EXPECT_EQ(g.moveNumber, 38);
  EXPECT_FLOAT_EQ(g.speedY, 0.5f);
  EXPECT_FLOAT_EQ(fighters[1].speedY, 2.0f) << "an opponent held at 2.0 keeps it";

  // 35 to 46 takes effect from the next call; 46 waits for a falling opponent.
  FighterRecord& h = Ready(35, 30);
  h.attackArmed = 0;
  FighterRecord& o = fighters[1];
  o.hitStun = 10;
  o.airborne = 1;
  o.speedY = 3.0f;
  TolvarMoveScript(0);
  EXPECT_EQ(h.moveNumber, 46);
  EXPECT_EQ(h.moveFrame, 1);
  h.attackArmed = 0;
  h.moveFrame = 95;
  TolvarMoveScript(0);
  EXPECT_EQ(h.moveNumber, 46) << "the opponent still rises";
  EXPECT_EQ(h.moveFrame, 90) << "held";
  o.speedY = -1.0f;
  TolvarMoveScript(0);
  EXPECT_EQ(h.moveNumber, 44);

  // 29 to 35 at frame 78; the rush's voices.
  FighterRecord& r = Ready(29, 78);
  TolvarMoveScript(0);
  EXPECT_EQ(r.moveNumber, 35);
  r = Ready(29, 12);
  TolvarMoveScript(0);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Voice(2)});

  // 37's follow-up by the distance of the body centres when its row is about to end.
  struct FollowUp {
    float apart;
    int move;
  };
  for (const FollowUp& c : {FollowUp{19, 38}, FollowUp{20, 39}, FollowUp{-19, 38}, FollowUp{-20, 39}}) {
    FighterRecord& a = Ready(37, 5);
    frameTables[0].plane[kFramePlaneSprite][169 * kFramesPerRow + 6] = 10;  // row 169 ends after frame 6
    fighters[1].posX = a.posX + c.apart;
    TolvarMoveScript(0);
    EXPECT_EQ(a.moveNumber, c.move) << c.apart;
  }
  // 45 re-arms and calls on its marked sprites.
  FighterRecord& m = Ready(45, 7);
  m.attackArmed = 0;
  frameTables[0].plane[kFramePlaneSprite][179 * kFramesPerRow + 7] = 381;
  TolvarMoveScript(0);
  EXPECT_EQ(m.attackArmed, 1);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Voice(6)});
}

TEST(TolvarScriptSupers, CountedSpecialAndItsFinale) {
  for (int use = 0; use < 8; ++use) {
    FighterRecord& f = Ready(41, 2);
    f.specialUseCount = use;
    SeedRandom(3);
    TolvarMoveScript(0);
    EXPECT_EQ(f.specialUseCount, use + 1);
    std::vector<std::string> want{Voice(23 + use)};
    if (use == 7) {
      want.push_back(Sound(63));
      want.push_back(Sound(64));
    }
    EXPECT_EQ(TakeSoundLog(), want) << "use " << use + 1;
    EXPECT_EQ(superFreeze, use == 7 ? 90 : 0) << "use " << use + 1;
    EXPECT_EQ(superFlash[0].age, use == 7 ? 1 : 0);
  }
  // A super's flash and background burst.
  FighterRecord& f = Ready(28, 5);
  f.facing = 1;
  f.posX = 300.7f;
  TolvarMoveScript(0);
  EXPECT_EQ(superFreeze, 32);
  EXPECT_EQ(superFlash[0].x, 300 + 134);
  EXPECT_EQ(superFlash[0].y, static_cast<int>(f.posY) + 140);
  for (int i = 0; i < 30; ++i) {
    const EffectEntry& e = effectPools[17][i];
    EXPECT_EQ(e.age, 1);
    EXPECT_TRUE(e.variant >= 10 && e.variant < 50);
    EXPECT_TRUE(i < 15 ? e.x >= -640 && e.x < 640 : e.x >= -1280 && e.x < -640) << i;
  }
  EXPECT_EQ(effectPools[17][30].age, 0);
  EXPECT_EQ(TakeSoundLog(), std::vector<std::string>{Sound(6)});
}
