#include <gtest/gtest.h>

#include "battle/match_flow.h"
#include "combat/combat.h"
#include "tests/support/fighter_fixture.h"

namespace {

using testsupport::SetAttackBox;
using testsupport::SetUpTwoFighters;

// Both fighters swing clashable attacks whose boxes meet between them (stage x 560..640).
void SetUpClash() {
  SetUpTwoFighters();
  for (int p = 0; p < kPlayerCount; ++p) {
    fighters[p].clashable = 1;
    fighters[p].attackArmed = 1;
    fighters[p].moveFrame = 4;
  }
  SetAttackBox(fighters[0], 4, 100, 100, 240, 200);  // stage 500..640
  SetAttackBox(fighters[1], 8, -40, 150, 100, 250);  // stage 560..700
}

TEST(CombatClash, MeetingAttacksAreBothSpentAndFreezeTheFight) {
  for (int p : {0, 1}) {
    SetUpClash();
    TestAttackClash(p);
    EXPECT_EQ(fighters[0].attackArmed, 0);
    EXPECT_EQ(fighters[1].attackArmed, 0);
    EXPECT_EQ(globalFreeze, 16) << "tested from player " << p;
  }
}

TEST(CombatClash, NoClashUnlessBothAreArmedClashableAndMeetFacingEachOther) {
  const struct { const char* why; void (*change)(); } cases[] = {
    {"one attack has already connected", [] { fighters[1].attackArmed = 0; }},
    {"one attack is not clashable", [] { fighters[0].clashable = 0; }},
    {"boxes only touch", [] { fighters[1].attackLeftFacingLeft[8] = 40; }},  // stage 640
    {"boxes apart vertically", [] { fighters[1].attackTop[8] = 200; }},
    {"both face the same way", [] {
       fighters[1].facing = 0;
       testsupport::ClearAttackBoxes(fighters[1]);
       SetAttackBox(fighters[1], 8, -40, 150, 100, 250);
     }},
  };
  for (const auto& c : cases) {
    SetUpClash();
    c.change();
    TestAttackClash(0);
    EXPECT_EQ(globalFreeze, 0) << c.why;
    EXPECT_EQ(fighters[0].attackArmed, 1) << c.why;
  }
}

TEST(CombatPush, OverlappingBodiesMoveHalfTheAmountEachWay) {
  const struct { float x0, x1; int amount; float after0, after1; } cases[] = {
    {400, 450, 7, 397, 453},   // player 0 left of player 1
    {450, 400, 7, 453, 397},   // player 0 right of player 1
    {420, 420, 6, 423, 417},   // equal centres push player 0 right
    {400, 450, 1, 400, 450},   // amount / 2 truncates to nothing
    {0, 30, 10, -5, 35},       // at the wall: the battle step holds fighters inside afterwards
    {400, 480, 7, 400, 480},   // bodies only touch (140 + 400 == 60 + 480)
  };
  for (const auto& c : cases) {
    SetUpTwoFighters();
    fighters[0].posX = c.x0;
    fighters[1].posX = c.x1;
    PushFightersApart(0, c.amount);
    EXPECT_EQ(fighters[0].posX, c.after0) << c.x0 << " / " << c.x1 << " by " << c.amount;
    EXPECT_EQ(fighters[1].posX, c.after1) << c.x0 << " / " << c.x1 << " by " << c.amount;
  }
}

TEST(CombatPush, BodiesApartVerticallyDoNotPush) {
  SetUpTwoFighters();
  fighters[0].posX = fighters[1].posX = 400;
  fighters[1].posY -= testsupport::kFixtureHeight;  // its feet on the other one's head
  PushFightersApart(1, 8);
  EXPECT_EQ(fighters[0].posX, 400);
  EXPECT_EQ(fighters[1].posX, 400);
}

}  // namespace
