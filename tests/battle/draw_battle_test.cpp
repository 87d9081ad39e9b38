#include <gtest/gtest.h>

#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

constexpr uint32_t kStageGrey = 0x404040;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlue = 0x0000FF;

// Grey stage, camera low enough that the floor (stage 905) is at screen 425, two fighters standing on it:
// player one red at x 100..200, player two blue at 150..250 (they overlap at 150..200).
void StandTwoFighters() {
  ResetBattleView();
  cameraY = 480;
  sceneImages[kPicStage] = Solid(1280, 960, kStageGrey);
  fighterPictures[0] = Solid(kFighterW, kFighterH, kRed);
  fighterPictures[1] = Solid(kFighterW, kFighterH, kBlue);
  fighters[0].posX = 100;
  fighters[1].posX = 150;
  fighters[0].posY = fighters[1].posY = 905 - kFighterH;
}

}  // namespace

TEST(DrawBattle, StageShadowsFightersAndEffectsInOrder) {
  StandTwoFighters();
  // A hit effect (additive) over the overlap of the two fighters: 20 x 20 around screen (175, 300).
  sceneImages[kPicBurst] = Solid(10, 10, 0x202020);
  EffectEntry& e = effectPools[kPoolHitEffect][0];
  e = {175, 780, 1, 0, 0};
  DrawBattle();
  SaveFrame("draw_battle_order.png");

  EXPECT_EQ(ScreenPixel(50, 100), kStageGrey) << "the stage is behind everything";
  EXPECT_EQ(ScreenPixel(120, 300), kRed);
  EXPECT_EQ(ScreenPixel(230, 300), kBlue);
  EXPECT_EQ(ScreenPixel(175, 250), kBlue) << "player two is drawn second, in front, while drawOnTop is 0";
  EXPECT_EQ(ScreenPixel(120, 450), 0x202020u) << "the shadow darkens the stage below the floor line by half";
  EXPECT_EQ(ScreenPixel(175, 300), 0x2020FFu) << "the effect is added over the fighter, clamped at 255";

  fighters[0].drawOnTop = 1;
  ClearScreen();
  DrawBattle();
  EXPECT_EQ(ScreenPixel(175, 250), kRed) << "player one's drawOnTop draws player one last";
  fighters[0].drawOnTop = 0;
  fighters[1].drawOnTop = 1;
  ClearScreen();
  DrawBattle();
  EXPECT_EQ(ScreenPixel(175, 250), kBlue) << "player two's drawOnTop is not read";
}

TEST(DrawBattle, GhostsFromTheTrailAtHalfOpacityWithPositionsRestored) {
  StandTwoFighters();
  FighterRecord& f = fighters[0];
  f.posX = 450.25f;
  f.posY = 705.5f;
  f.moveFrame = 7;
  f.afterImageTimer = 5;
  const int entries[4] = {3, 6, 9, 12};
  for (int k = 0; k < 4; ++k) afterImageTrail[0][entries[k]] = {20 + k, 110.0f * k + 0.75f, 705, };
  afterImageTrail[0][4] = {99, 600, 705};  // not a ghost entry
  fighters[1].afterImageTimer = 0;
  DrawBattle();
  SaveFrame("draw_battle_ghosts.png");

  ASSERT_EQ(drawCalls.size(), 6u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(drawCalls[k].player, 0);
    EXPECT_EQ(drawCalls[k].ghost, 1);
    EXPECT_EQ(drawCalls[k].posX, 110.0f * k + 0.75f);
    EXPECT_EQ(drawCalls[k].moveFrame, 20 + k) << "ghost " << k << " shows trail entry " << entries[k];
  }
  EXPECT_EQ(drawCalls[4].ghost, 0);
  EXPECT_EQ(drawCalls[4].posX, 450.25f) << "the fighter list draws the fighter where it is";
  EXPECT_EQ(f.posX, 450.25f);
  EXPECT_EQ(f.posY, 705.5f);
  EXPECT_EQ(f.moveFrame, 7) << "the ghosts leave position and move frame exactly as they were";
  EXPECT_EQ(afterImagePass, 0);

  // Red at alpha 128 over the grey stage; no shadow under a ghost.
  EXPECT_EQ(ScreenPixel(50, 300), 0xA02020u);
  EXPECT_EQ(ScreenPixel(380, 300), 0xA02020u);
  EXPECT_EQ(ScreenPixel(380, 450), kStageGrey);
  EXPECT_EQ(ScreenPixel(700, 300 - 300), kStageGrey) << "entry 4 is not a ghost";
  EXPECT_TRUE(DrawingStateAtRest());
}

TEST(DrawBattle, BothFightersGhostsComeFirstAndSeeLastFramesTint) {
  StandTwoFighters();
  fighters[0].afterImageTimer = fighters[1].afterImageTimer = 1;
  fighters[1].redFlash = 1;  // player two's list is tinted red
  DrawBattle();
  std::string order;
  for (const DrawCall& c : drawCalls) order += std::to_string(c.player) + (c.ghost ? "g " : " ");
  EXPECT_EQ(order, "0g 0g 0g 0g 1g 1g 1g 1g 0 1 ");
  EXPECT_EQ(drawCalls[0].tintRed, 0);
  EXPECT_EQ(drawCalls[9].tintRed, 1);

  drawCalls.clear();
  DrawBattle();
  EXPECT_EQ(drawCalls[0].tintRed, 1) << "the ghosts see the flags left by the last list of the frame before";
  EXPECT_EQ(drawCalls[8].tintRed, 0) << "player one's own list sets its flags";
}

// Overlays drawn right after the stage whiten or darken the stage, never the fighters drawn later.
TEST(DrawBattle, StageOverlaysCoverOnlyTheStage) {
  struct Case {
    const char* what;
    void (*set)();
    uint32_t stage;
  };
  const Case cases[] = {
      {"knock-out flash on a multiple of 3", [] { koFlashTimer = 3; }, 0xFFFFFF},
      {"no knock-out flash between", [] { koFlashTimer = 4; }, kStageGrey},
      {"sennit's finale blacks out the stage", [] {
         fighters[1].characterId = 2;
         fighters[1].moveNumber = 43;
         fighters[1].moveFrame = 36;  // a frame without finale pictures
       }, 0x000000},
      {"the launch overlay is added (255 / 4 is odd: the second picture)", [] { launchOverlayAlpha = 255; },
       0x707070},
  };
  for (const Case& c : cases) {
    StandTwoFighters();
    sceneImages[kPicWhite] = Solid(8, 8, 0xFFFFFF);
    sceneImages[kPicLaunchOverlay] = Solid(8, 8, 0x101010);
    sceneImages[kPicLaunchOverlay2] = Solid(8, 8, 0x303030);
    c.set();
    DrawBattle();
    EXPECT_EQ(ScreenPixel(400, 100), c.stage) << c.what;
    EXPECT_EQ(ScreenPixel(120, 300), kRed) << c.what;
    EXPECT_TRUE(DrawingStateAtRest()) << c.what;
  }
}

TEST(DrawBattle, SennitFinalePicturesByMoveFrame) {
  // Six full-screen pictures, left half / right half in two shades, so a mirrored draw shows.
  const uint32_t shades[6] = {0x100000, 0x200000, 0x300000, 0x001000, 0x002000, 0x003000};
  struct Case {
    int moveFrame;
    int x, y;
    uint32_t expected;
  };
  const Case cases[] = {
      {1, 10, 240, shades[0]},            // (mf - 1) / 4 of the six
      {23, 10, 240, shades[5]},
      {24, 10, 240, shades[0] + 0x0F},    // skiffa1 tile 0 mirrored: the right half's shade on the left
      {35, 10, 240, shades[2] + 0x0F},
      {36, 10, 240, 0x000000},            // nothing at 36: the stage is black
      {37, 560, 100, 0x00F0F0},           // word 0 shrinking: (455, -19)-(659, 163)
      {37, 450, 100, 0x000000},
      {56, 470, 100, 0x000000},           // fixed at (474, 0)-(640, 144)
      {56, 480, 100, 0x00F0F0},
      {56, 480, 200, 0x000000},           // word 1 starts at 57
  };
  for (const Case& c : cases) {
    ResetBattleView();
    for (int k = 0; k < 6; ++k) {
      sceneImages[kPicFinale + k] =
          CreateTestImage(SplitPicture(64, 48, 0xFF000000u | shades[k], 0xFF000000u | (shades[k] + 0x0F)));
    }
    for (int k = 0; k < 5; ++k) sceneImages[kPicFinaleWords + k] = Solid(16, 16, 0x00F0F0);
    fighters[0].characterId = 2;
    fighters[0].moveNumber = 43;
    fighters[0].moveFrame = c.moveFrame;
    sceneImages[kPicWhite] = Solid(8, 8, 0xFFFFFF);
    DrawBattle();
    EXPECT_EQ(ScreenPixel(c.x, c.y), c.expected) << "move frame " << c.moveFrame << " at " << c.x << ", " << c.y;
  }
}

// ---------------------------------------------------------------------------------------------------------
// A training fight between two test fighters on the placeholder asset tree, drawn by the battle step.
// ---------------------------------------------------------------------------------------------------------

#include "battle/loading.h"
#include "common/input.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_fighter.h"

namespace {

// The fighters as plain blocks: their sprite sheets are the loaders' business and slow to load here.
void DrawTreeFighter(int p) {
  const FighterRecord& f = fighters[p];
  const int x = static_cast<int>(f.posX), y = static_cast<int>(f.posY);
  DrawFighterSprite(x, y, x + f.spriteWidth, y + f.spriteHeight, fighterPictures[p], 1, f.facing);
}

// Pixels that differ between two frames inside a rectangle.
int Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) n += a[y * kScreenWidth + x] != b[y * kScreenWidth + x];
  return n;
}

std::vector<uint32_t> Frame() { return {KitFramebuffer(), KitFramebuffer() + kScreenWidth * kScreenHeight}; }

}  // namespace

TEST(DrawBattleTree, TrainingFightDrawsEveryLayerWithTheRealPictures) {
  ScopedWorkingDir cwd{std::string(CORVANE_BINARY_DIR) + "/assets"};
  testsupport::StartTestFight(0, 3);
  trainingMode = 1;
  backgroundDetail = 1;
  stageIndex = 2;
  fighters[1].cpuControlled = 1;
  LoadBattleImages();
  fighterPictures[0] = Solid(kFighterW, kFighterH, 0xC04040);
  fighterPictures[1] = Solid(kFighterW, kFighterH, 0x4040C0);
  const RoleFunction draw[] = {DrawTreeFighter};
  SetRoleList(kRoleDraw, draw, 1);

  testsupport::RunBattleFrames(100);  // the intro's banners
  SaveFrame("tree_intro.png");
  ASSERT_TRUE(testsupport::RunUntilFightStarts());
  ClearScreen();
  testsupport::RunBattleFrames(1);
  const std::vector<uint32_t> plain = Frame();
  SaveFrame("tree_fight.png");

  // Effects, a combo and a counter hit, a super freeze.
  fighters[1].comboCount = 12;
  fighters[1].comboDamage = 4321;
  counterDisplay[0] = 1;
  EffectEntry* spark = FirstFreeEffectInPool(kPoolLargeHitSpark);
  *spark = {800, 700, 1, 0, 0};
  SpawnLandingShock(500, 900);
  hitSparks[0][0] = {700, 650, 1, 1, 1};
  superFreeze = 20;
  ClearScreen();
  testsupport::RunBattleFrames(12);
  const std::vector<uint32_t> busy = Frame();
  SaveFrame("tree_effects.png");
  EXPECT_GT(Changed(plain, busy, 0, 80, 300, 240), 1000) << "the hit count and the counter display";
  EXPECT_GT(Changed(plain, busy, 0, 240, 640, 430), 1000) << "the negative stage and the effects";

  // The pause shows the training menu.
  superFreeze = 0;
  testsupport::RunBattleFrames(30);
  const std::vector<uint32_t> before = Frame();
  testsupport::SetInput(0, 0, 0, 1 << 5);
  ClearScreen();
  testsupport::RunBattleFrames(1);
  ASSERT_EQ(pauseMenuOpen, 1);
  SaveFrame("tree_menu.png");
  EXPECT_GT(Changed(before, Frame(), 130, 100, 510, 380), 10000) << "the menu panel";
}
