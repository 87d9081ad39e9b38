/*
 * Checks SetUpFighterRecords, which fills both fighter records and the second-figure records for a
 * new fight: each character's size and constants, its starting place, life and power scaled by the
 * options, player two's colours in a mirror, and which of the last fight's fields are cleared or
 * kept. The fixture clears every record and sets life setting 1, computer level 1 and no training;
 * tests that loop call SetUp again so each row starts from that state.
 */
#include <gtest/gtest.h>

#include "battle/loading.h"
#include "battle/training.h"
#include "common/fighter_record.h"
#include "shell/settings.h"

namespace {

class FighterSetUp : public ::testing::Test {
 protected:
  void SetUp() override {
    for (FighterRecord& r : fighters) r = FighterRecord{};
    for (FighterRecord& r : partnerFighters) r = FighterRecord{};
    lifeSetting = 1;
    cpuLevel = 1;
    trainingMode = 0;
  }
  // Player two is a computer unless the third argument says otherwise, which decides whether its
  // life and power are raised.
  static void Pick(int one, int two, int twoIsCpu = 1) {
    fighters[0].characterId = one;
    fighters[1].characterId = two;
    fighters[1].cpuControlled = twoIsCpu;
  }
};

TEST_F(FighterSetUp, EachCharacterGetsItsConstantsAndStartPlace) {
  struct Row { int id, height, width; float life, power, walk, air, gravity; } rows[] = {
    {0, 320, 288, 24000, 1000, 4.5f,  1.5f,  0.0f},
    {1, 448, 480, 21000,  800, 6.0f,  1.5f,  0.1f},
    {2, 448, 480, 22000, 1100, 3.75f, 1.5f, -0.05f},
    {3, 500, 640, 26000, 1600, 3.0f,  2.0f, -0.2f},
    {4, 448, 480, 24000,  800, 5.25f, 1.5f,  0.0f},
    {5, 448, 480, 25000, 1200, 5.25f, 2.0f,  0.0f},
    {6, 448, 480, 21000, 1300, 4.5f,  1.5f,  0.05f},
    {7, 448, 480, 24000, 1000, 4.5f,  1.5f,  0.0f},
  };
  for (const Row& row : rows) {
    for (int p = 0; p < 2; p++) {
      SetUp();
      // The character is tried on each side against id + 1 mod 8 on the other, e.g. 7 against 0,
      // with no computer, so nothing is raised.
      Pick(p == 0 ? row.id : (row.id + 1) % 8, p == 1 ? row.id : (row.id + 1) % 8, 0);
      SetUpFighterRecords();
      const FighterRecord& r = fighters[p];
      SCOPED_TRACE(testing::Message() << "character " << row.id << " as player " << p + 1);
      EXPECT_EQ(r.spriteHeight, row.height);
      EXPECT_EQ(r.spriteWidth, row.width);
      EXPECT_FLOAT_EQ(r.maxLife, row.life);
      EXPECT_FLOAT_EQ(r.life, row.life);
      EXPECT_FLOAT_EQ(r.attackPower, row.power);
      EXPECT_FLOAT_EQ(r.walkSpeed, row.walk) << "walk speed is stored raised by half";
      EXPECT_FLOAT_EQ(r.airSpeed, row.air);
      EXPECT_FLOAT_EQ(r.gravityModifier, row.gravity);
      // Placement is by body centre and feet: a 480-wide, 448-high sprite as player one sits at
      // posX 240, 480 less 240, and posY 462, 910 less 448.
      EXPECT_FLOAT_EQ(r.posX + r.spriteWidth / 2, p == 0 ? 480 : 800) << "body centre";
      EXPECT_FLOAT_EQ(r.posY + r.spriteHeight, 910) << "stands on the floor";
      EXPECT_EQ(r.facing, p);
      EXPECT_EQ(r.introFrame, 1);
      EXPECT_FLOAT_EQ(r.guardGauge, 100);
      EXPECT_EQ(r.extraLifeBars, 1);
      // The body box is the same for every character.
      EXPECT_EQ(r.bodyBox.left, 97);
      EXPECT_EQ(r.bodyBox.right, 158);
      EXPECT_EQ(r.bodyBox.top, 49);
      EXPECT_EQ(r.bodyBox.bottom, 255);
    }
  }
}

TEST_F(FighterSetUp, DunmorStandsAtItsKnownPlace) {
  // Character 3 is 640 wide and 500 high, so posX 160 is 480 less 320 and posY 410 is 910 less
  // 500.
  Pick(3, 0);
  SetUpFighterRecords();
  EXPECT_FLOAT_EQ(fighters[0].posX, 160);
  EXPECT_FLOAT_EQ(fighters[0].posY, 410);
}

TEST_F(FighterSetUp, LifeSettingAndDifficultyScaleLifeAndPower) {
  // Player one is human (tolvar, 24000 / 1000), player two (pellow, 21000 / 800) as given.
  struct Row { int lifeSet, level, training, twoCpu; float oneLife, twoLife, twoPower; } rows[] = {
    {0, 1, 0, 1, 48000, 42000,  800},
    {1, 1, 0, 1, 24000, 21000,  800},
    {2, 1, 0, 1, 12000, 10500,  800},
    {1, 0, 0, 1, 24000, 21000,  800},
    {1, 2, 0, 1, 24000, 31500, 1200},
    {1, 3, 0, 1, 24000, 42000, 1600},
    {0, 3, 0, 1, 48000, 84000, 1600},   // four times the base life against a level-3 computer
    {2, 3, 0, 1, 12000, 21000, 1600},
    {1, 3, 0, 0, 24000, 21000,  800},   // a second human is never raised
    {1, 3, 1, 1, 24000, 21000,  800},   // nor is the training dummy
    {1, 2, 1, 1, 24000, 21000,  800},
  };
  for (const Row& row : rows) {
    SetUp();
    lifeSetting = row.lifeSet;
    cpuLevel = row.level;
    trainingMode = row.training;
    Pick(0, 1, row.twoCpu);
    SetUpFighterRecords();
    SCOPED_TRACE(testing::Message() << "life setting " << row.lifeSet << ", level " << row.level
                                    << ", training " << row.training << ", cpu " << row.twoCpu);
    EXPECT_FLOAT_EQ(fighters[0].maxLife, row.oneLife);
    EXPECT_FLOAT_EQ(fighters[0].life, row.oneLife);
    EXPECT_FLOAT_EQ(fighters[0].attackPower, 1000);
    EXPECT_FLOAT_EQ(fighters[1].maxLife, row.twoLife);
    EXPECT_FLOAT_EQ(fighters[1].life, row.twoLife);
    EXPECT_FLOAT_EQ(fighters[1].attackPower, row.twoPower);
    EXPECT_FLOAT_EQ(fighters[1].recoverableLife, row.twoLife) << "regrowth starts from this fight's life";
    // Only player one loses its extra bar in training; player two keeps one in every row.
    EXPECT_EQ(fighters[0].extraLifeBars, row.training ? 0 : 1);
    EXPECT_EQ(fighters[1].extraLifeBars, 1);
  }
}

TEST_F(FighterSetUp, ComputerPlayerOneIsRaisedToo) {
  // With player one the computer at level 3 and player two human, the raise goes to player one:
  // 24000 becomes 48000.
  cpuLevel = 3;
  Pick(0, 1, 0);
  fighters[0].cpuControlled = 1;
  SetUpFighterRecords();
  EXPECT_FLOAT_EQ(fighters[0].maxLife, 48000);
  EXPECT_FLOAT_EQ(fighters[1].maxLife, 21000);
}

TEST_F(FighterSetUp, MirrorMatchGivesPlayerTwoTheSecondColours) {
  struct Row { int one, two, colourTwo; } rows[] = {{3, 3, 1}, {5, 5, 1}, {0, 1, 0}, {7, 2, 0}};
  for (const Row& row : rows) {
    SetUp();
    // Starts opposite the expected colours, so a value left from an earlier fight would fail the
    // check.
    fighters[1].colourSet = 1 - row.colourTwo;  // whatever the last fight left
    Pick(row.one, row.two);
    SetUpFighterRecords();
    EXPECT_EQ(fighters[1].colourSet, row.colourTwo) << row.one << " against " << row.two;
    EXPECT_EQ(fighters[0].colourSet, 0);
  }
}

// Both second-figure records start each fight cleared: one left mid-move by the last fight, the pair's
// or another player's, neither hits nor raises a guard in this one.
TEST_F(FighterSetUp, PairsSecondFigureStandsBehindItsMainFigureAndBothStartCleared) {
  lifeSetting = 0;
  cpuLevel = 3;
  // Character 5 brings the second figure; its centre stands 150 behind the main figure's, 480 -
  // 150 = 330 as player one and 800 + 150 = 950 as player two. Life setting 0 and level 3 are set
  // so any raise of the figure's life would show.
  struct Row { int one, two, partner; float centre; } rows[] = {{5, 0, 0, 330}, {0, 5, 1, 950}};
  for (const Row& row : rows) {
    SetUp();
    lifeSetting = 0;
    cpuLevel = 3;
    Pick(row.one, row.two);
    // The other side's record is dirtied too, though no pair plays there; it must come back
    // cleared.
    FighterRecord& other = partnerFighters[1 - row.partner];
    other.posX = 1234;
    other.moveFrame = 6;
    FighterRecord& partner = partnerFighters[row.partner];
    partner.moveNumber = 9;
    partner.moveFrame = 4;
    partner.attackArmed = 1;
    partner.guardClass = 4;
    SetUpFighterRecords();
    SCOPED_TRACE(testing::Message() << "pair as player " << row.partner + 1);
    EXPECT_EQ(partner.spriteWidth, 480);
    EXPECT_EQ(partner.spriteHeight, 448);
    EXPECT_FLOAT_EQ(partner.posX + partner.spriteWidth / 2, row.centre);
    EXPECT_FLOAT_EQ(partner.posY, 910 - 448);
    EXPECT_EQ(partner.facing, 0);
    EXPECT_EQ(partner.introFrame, 1);
    // Character 5's own walk speed is 5.25, that is 3.5 raised by half; its second figure keeps
    // 3.5.
    EXPECT_FLOAT_EQ(partner.walkSpeed, 3.5f) << "the second figure's walk speed is not raised";
    EXPECT_FLOAT_EQ(partner.maxLife, 25000) << "nor do the options touch its life";
    EXPECT_FLOAT_EQ(partner.attackPower, 1200);
    EXPECT_EQ(partner.moveNumber, 0);
    EXPECT_EQ(partner.moveFrame, 0);
    EXPECT_EQ(partner.attackArmed, 0);
    EXPECT_EQ(partner.guardClass, 0);
    EXPECT_FLOAT_EQ(other.posX, 0);
    EXPECT_EQ(other.moveFrame, 0);
  }
}

TEST_F(FighterSetUp, CombatStateOfTheLastFightIsClearedAndLadderStateKept) {
  Pick(2, 4);
  // Both records get mid-fight values; recoverableLife 99999 must come back equal to the new life.
  for (FighterRecord& r : fighters) {
    r.hitStopSelf = 12; r.hitStun = 30; r.blockStun = 9; r.guardState = 2; r.parryHoldTimer = 5;
    r.parryWindow = 1; r.forwardTapTimer = 3; r.downTapTimer = 4; r.heldTimer = 40; r.holdingOpponent = 1;
    r.throwHoldTimer = 20; r.launched = 1; r.juggleDamageCut = 1; r.wallBounce = 6; r.wallSplat = 1;
    r.invulnerableTimer = 30; r.invulnerable = 1; r.lifeRegenDelay = 120; r.recoverableLife = 99999;
    r.graceTimer = 6; r.airTechLock = 8; r.noTech = 1; r.comboCount = 7; r.comboDamage = 5000;
    r.knockback = -5; r.dashCounter = 1000; r.crouching = 1; r.moveFrame = 12; r.knockdownTimer = 27;
    r.powerGauge = 250; r.superArmour = 2; r.topSuperUsed = 1; r.specialUseCount = 8;
    r.moveNumber = 33; r.controlVariant = 1; r.redFlash = 4; r.hitReaction = 5;
    r.gravityReduction = 0.5f; r.zoomGiven = 20;
  }
  fighters[0].beatenOpponents[4] = 1;
  fighters[0].beatenOpponents[6] = 1;
  SetUpFighterRecords();
  for (const FighterRecord& r : fighters) {
    EXPECT_EQ(r.hitStopSelf, 0);
    EXPECT_EQ(r.hitStun, 0);
    EXPECT_EQ(r.blockStun, 0);
    EXPECT_EQ(r.guardState, 0);
    EXPECT_EQ(r.parryHoldTimer, 0);
    EXPECT_EQ(r.parryWindow, 0);
    EXPECT_EQ(r.forwardTapTimer + r.downTapTimer, 0);
    EXPECT_EQ(r.heldTimer + r.holdingOpponent + r.throwHoldTimer, 0);
    EXPECT_EQ(r.launched + r.juggleDamageCut, 0);
    EXPECT_EQ(r.wallBounce + r.wallSplat, 0);
    EXPECT_FLOAT_EQ(r.invulnerableTimer, 0);
    EXPECT_EQ(r.invulnerable, 0);
    EXPECT_EQ(r.lifeRegenDelay, 0);
    EXPECT_FLOAT_EQ(r.gravityReduction, 0) << "a move's lighter fall does not carry into the next fight";
    EXPECT_EQ(r.zoomGiven, 0) << "nor the zoom it gives";
    EXPECT_FLOAT_EQ(r.recoverableLife, r.life);
    EXPECT_EQ(r.graceTimer + r.airTechLock + r.noTech + r.comboCount, 0);
    EXPECT_FLOAT_EQ(r.comboDamage, 0);
    EXPECT_EQ(r.knockback + r.dashCounter + r.crouching + r.moveFrame + r.knockdownTimer, 0);
    EXPECT_FLOAT_EQ(r.powerGauge, 0);
    EXPECT_EQ(r.superArmour + r.topSuperUsed + r.specialUseCount, 0);
    // Kept: the front end's choices, the move number and cosmetic state.
    EXPECT_EQ(r.moveNumber, 33);
    EXPECT_EQ(r.controlVariant, 1);
    EXPECT_EQ(r.redFlash, 4);
    EXPECT_EQ(r.hitReaction, 5);
  }
  // Pick's choices and the ladder's record of beaten opponents come through unchanged.
  EXPECT_EQ(fighters[0].characterId, 2);
  EXPECT_EQ(fighters[1].characterId, 4);
  EXPECT_EQ(fighters[1].cpuControlled, 1);
  EXPECT_EQ(fighters[0].beatenOpponents[4], 1) << "the ladder's progress outlives the fight";
  EXPECT_EQ(fighters[0].beatenOpponents[6], 1);
}

TEST_F(FighterSetUp, AnIdWithoutAFighterStillGetsABody) {
  // Neither -1 nor 8 is checked as a character here, yet both get a 288-wide body standing on the
  // floor with some life, and player two keeps the first colours.
  Pick(-1, 8);
  SetUpFighterRecords();
  for (const FighterRecord& r : fighters) {
    EXPECT_EQ(r.spriteWidth, 288);
    EXPECT_FLOAT_EQ(r.posY + r.spriteHeight, 910);
    EXPECT_GT(r.life, 0);
  }
  EXPECT_EQ(fighters[1].colourSet, 0);
}

}  // namespace
