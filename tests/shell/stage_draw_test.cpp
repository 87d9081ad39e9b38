#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>

#include "common/draw_state.h"
#include "battle/camera.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/stage_draw.h"
#include "tests/support/harness.h"
#include "tests/support/pictures.h"

namespace {

constexpr uint32_t kMagenta = 0xFF00FF;
constexpr uint32_t kWhite = 0xFFFFFF;

struct Camera {
  float x = 0, y = 0, zoom = 0;
  int shakeX = 0, shakeY = 0, focusX = 0, focusY = 0;
};

void Place(const Camera& c) {
  cameraX = c.x;
  cameraY = c.y;
  cameraZoom = c.zoom;
  shakeOffsetX = c.shakeX;
  shakeOffsetY = c.shakeY;
  zoomFocusX = c.focusX;
  zoomFocusY = c.focusY;
}

struct Rect {
  int x1, y1, x2, y2;
};

struct ProjectionCase {
  const char* what;
  Camera camera;
  Rect stage;
  Rect screen;
};

}  // namespace

TEST(StageDraw, ProjectionThroughScrollShakeZoomAndTheStageEdges) {
  const ProjectionCase cases[] = {
      {"at rest", {}, {0, 0, 640, 480}, {0, 0, 640, 480}},
      {"at rest, small", {}, {100, 50, 200, 150}, {100, 50, 200, 150}},
      {"scrolled to the right edge", {640, 480}, {700, 500, 800, 600}, {60, 20, 160, 120}},
      {"fraction of the scroll is dropped", {100.75f, 20.5f}, {200, 100, 300, 200}, {100, 80, 200, 180}},
      {"shake", {0, 0, 0, 5, -3}, {100, 100, 200, 200}, {105, 97, 205, 197}},
      // s = 0.85: x 48..592 before the edges; the left edge at 48 pulls it back to 0; the bottom stays.
      {"zoom out at the left edge", {0, 0, 30}, {0, 0, 640, 480}, {0, 72, 544, 480}},
      {"zoom out at the right edge", {640, 480, 30}, {640, 480, 1280, 960}, {96, 72, 640, 480}},
      // s = 1.1 about x 320 - 20; vertically about 240 - 45, then 28.5 up, so screen row 480 stays.
      {"zoom in about the focus", {320, 0, -20, 0, 0, 20, 45}, {415, 150, 525, 250}, {74, 116, 195, 226}},
  };
  GameHarness game;
  const int pic = CreateTestImage(SolidPicture(8, 8, 0xFF000000 | kMagenta));
  for (const ProjectionCase& c : cases) {
    Place(c.camera);
    ClearScreen();
    DrawStageImage(c.stage.x1, c.stage.y1, c.stage.x2, c.stage.y2, pic, 1, 0);
    const auto b = game.BoundsOf(kMagenta);
    EXPECT_EQ(b.x1, c.screen.x1) << c.what;
    EXPECT_EQ(b.y1, c.screen.y1) << c.what;
    EXPECT_EQ(b.x2, c.screen.x2) << c.what;
    EXPECT_EQ(b.y2, c.screen.y2) << c.what;
    ClearScreen();
    DrawStageImageAlt(c.stage.x1, c.stage.y1, c.stage.x2, c.stage.y2, pic, 1, 0);
    const auto alt = game.BoundsOf(kMagenta);
    EXPECT_TRUE(alt.x1 == b.x1 && alt.y1 == b.y1 && alt.x2 == b.x2 && alt.y2 == b.y2) << c.what;
  }
}

TEST(StageDraw, MirrorFlagSwapsLeftAndRightOnStageAndScreen) {
  GameHarness game;
  const int pic = CreateTestImage(SplitPicture(2, 2, 0xFFFF0000, 0xFF0000FF));
  for (int mirror = 0; mirror < 2; mirror++) {
    ClearScreen();
    Place({});
    DrawStageImage(0, 0, 100, 10, pic, 1, mirror);
    DrawScreenImage(0, 20, 100, 30, pic, 1, mirror);
    Place({50, 50, 0, 9, 9});
    DrawScreenImage(0, 40, 100, 50, pic, 1, mirror);  // no camera, no shake
    const uint32_t left = mirror ? 0x0000FF : 0xFF0000;
    const uint32_t right = mirror ? 0xFF0000 : 0x0000FF;
    for (int y : {5, 25, 45}) {
      EXPECT_EQ(game.Pixel(10, y), left) << "mirror " << mirror << " row " << y;
      EXPECT_EQ(game.Pixel(90, y), right) << "mirror " << mirror << " row " << y;
    }
  }
}

namespace {

// A fighter sprite of 20 x 20 stored pixels drawn at 40 x 40: its top half colour-keyed, its bottom half
// white, so the shadow's shape shows which way up it is.
int HalfKeyedSprite() {
  TestPicture p = SolidPicture(20, 20, 0xFFFFFFFF);
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 20; x++) p.At(x, y) = 0xFF00FF00;
  return CreateTestImage(p);
}

void Background() { DrawRect(0, 0, kScreenWidth, kScreenHeight, MakeColor(200, 200, 200), 1); }

constexpr uint32_t kGrey = 0xC8C8C8;
constexpr uint32_t kShadow = 0x646464;  // the background at half opacity of black (200 * 127 / 255)

bool Near(uint32_t a, uint32_t b) {
  for (int s = 0; s < 24; s += 8)
    if (std::abs(static_cast<int>(a >> s & 0xFF) - static_cast<int>(b >> s & 0xFF)) > 2) return false;
  return true;
}

}  // namespace

TEST(FighterSprite, ShadowHangsUpsideDownBelowTheFloorAndFollowsAJump) {
  struct Case {
    int feet;       // stage y of the sprite's bottom
    int darkFrom;   // screen rows of the shadow's dark part (the sprite's white bottom half, upside down)
    int darkTo;
    int spriteTop;  // screen row where the sprite's white half starts
  };
  // Camera y 480: the shadow's floor line 905 is screen row 425. The shadow is half the sprite's 40 rows,
  // and its lower half is the keyed top of the sprite.
  const Case cases[] = {{905, 425, 435, 405}, {865, 465, 475, 365}};
  GameHarness game;
  SetTransparentColor(0, 255, 0);
  const int pic = HalfKeyedSprite();
  for (const Case& c : cases) {
    Place({0, 480});
    Background();
    DrawFighterSprite(100, c.feet - 40, 140, c.feet, pic, 1, 0);
    EXPECT_TRUE(Near(game.Pixel(120, c.spriteTop + 2), kWhite)) << "feet " << c.feet;
    EXPECT_TRUE(Near(game.Pixel(120, c.spriteTop - 2), kGrey)) << "the keyed half is not drawn";
    EXPECT_TRUE(Near(game.Pixel(120, c.darkFrom + 1), kShadow)) << "feet " << c.feet;
    EXPECT_TRUE(Near(game.Pixel(120, c.darkTo - 2), kShadow)) << "feet " << c.feet;
    EXPECT_TRUE(Near(game.Pixel(120, c.darkTo + 2), kGrey)) << "feet " << c.feet << ": upside down";
    EXPECT_TRUE(Near(game.Pixel(120, c.darkFrom - 1), c.feet == 905 ? kWhite : kGrey)) << "feet " << c.feet;
  }
}

TEST(FighterSprite, NoShadowInTheAfterImagePass) {
  GameHarness game;
  SetTransparentColor(0, 255, 0);
  const int pic = HalfKeyedSprite();
  Place({0, 480});
  afterImagePass = 1;
  Background();
  DrawFighterSprite(100, 865, 140, 905, pic, 1, 0);
  EXPECT_TRUE(Near(game.Pixel(120, 430), kGrey));
  EXPECT_TRUE(Near(game.Pixel(120, 420), kWhite));
}

TEST(FighterSprite, TintsAndFades) {
  struct Case {
    const char* what;
    int red, blue, fadeOut, fadeIn, frameOne, frameTwo;
    uint32_t shown;  // a white sprite over black
  };
  const Case cases[] = {
      {"plain", 0, 0, 0, 0, 0, 0, 0xFFFFFF},
      {"red", 1, 0, 0, 0, 0, 0, 0xFF0000},
      {"blue", 0, 1, 0, 0, 0, 0, 0x0000FF},
      {"blue wins", 1, 1, 0, 0, 0, 0, 0x0000FF},
      {"fade out by player one at frame 10", 0, 0, 1, 0, 10, 0, 0x9B9B9B},
      {"fade out by player one at frame 30: clamped to invisible", 0, 0, 1, 0, 30, 0, 0x000000},
      {"fade out by player two", 0, 0, 2, 0, 30, 0, 0xFFFFFF},
      {"fade in by player two at frame 10", 0, 0, 0, 2, 0, 10, 0x646464},
      {"fade in past 255: clamped to opaque", 0, 0, 0, 1, 40, 0, 0xFFFFFF},
  };
  GameHarness game;
  const int pic = CreateTestImage(SolidPicture(4, 4, 0xFFFFFFFF));
  for (const Case& c : cases) {
    Place({0, 480});
    tintRed = c.red;
    tintBlue = c.blue;
    fadeOutFighter = c.fadeOut;
    fadeInFighter = c.fadeIn;
    fighters[0].moveFrame = c.frameOne;
    fighters[1].moveFrame = c.frameTwo;
    ClearScreen();
    DrawFighterSprite(100, 800, 140, 840, pic, 1, 0);
    EXPECT_TRUE(Near(game.Pixel(120, 340), c.shown)) << c.what << ": " << std::hex << game.Pixel(120, 340);
    DrawRect(0, 0, 10, 10, MakeColor(255, 255, 255), 1);
    EXPECT_EQ(game.Pixel(5, 5), kWhite) << c.what << ": brightness and blend are restored";
  }
}

namespace {

// The corners a card is drawn with are those of the picture's coloured region: the bounds of each
// quadrant's colour tell where the picture's corners went.
int CardPicture() {
  TestPicture p = SolidPicture(4, 4, 0xFFFF0000);  // top-left red
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < 4; x++) {
      if (x >= 2 && y < 2) p.At(x, y) = 0xFF0000FF;  // top-right blue
      if (x < 2 && y >= 2) p.At(x, y) = 0xFFFFFFFF;  // bottom-left white
      if (x >= 2 && y >= 2) p.At(x, y) = 0xFFFFFF00;  // bottom-right yellow
    }
  return CreateTestImage(p);
}

constexpr uint32_t kQuadrants[4] = {0xFF0000, 0x0000FF, 0xFFFFFF, 0xFFFF00};

GameHarness::Bounds Whole(const GameHarness& game) {
  GameHarness::Bounds all{kScreenWidth, kScreenHeight, 0, 0};
  bool any = false;
  for (uint32_t q : kQuadrants) {
    const auto b = game.BoundsOf(q);
    if (b.Empty()) continue;
    any = true;
    all.x1 = std::min(all.x1, b.x1);
    all.y1 = std::min(all.y1, b.y1);
    all.x2 = std::max(all.x2, b.x2);
    all.y2 = std::max(all.y2, b.y2);
  }
  return any ? all : GameHarness::Bounds{};
}

}  // namespace

TEST(StageCard, TurnsAboutItsAxes) {
  using Draw = void (*)(int, int, int, int, int, int, int, int, int);
  struct Case {
    const char* what;
    Draw draw;
    int e, f, mirror;
    bool drawn;  // else edge-on: at most a sliver of one pixel
    int topLeftQuadrant;  // which picture quadrant shows at the card's top-left
  };
  const Case cases[] = {
      {"yaw 0", DrawStageCardYaw, 0, 0, 0, true, 0},
      {"yaw 0 mirrored", DrawStageCardYaw, 0, 0, 1, true, 1},
      {"yaw 90: edge-on", DrawStageCardYaw, 90, 0, 0, false, 0},
      {"yaw 180: the back shows the picture mirrored", DrawStageCardYaw, 180, 0, 0, true, 1},
      {"pitch 0", DrawStageCardPitch, 0, 0, 0, true, 0},
      {"pitch 90: edge-on", DrawStageCardPitch, 90, 0, 0, false, 0},
      {"pitch 180: upside down", DrawStageCardPitch, 180, 0, 0, true, 2},
      {"steady yaw 180", DrawStageCardYawSteady, 180, 0, 0, true, 1},
      {"steady pitch 180", DrawStageCardPitchSteady, 180, 0, 0, true, 2},
      // A quarter turn clockwise: the picture's bottom-left comes to the top-left, the card still
      // covers 240 x 300 because the size applies along the screen axes.
      {"f 90", DrawStageCardYaw, 0, 90, 0, true, 2},
  };
  GameHarness game;
  const int pic = CardPicture();
  Place({});
  for (const Case& c : cases) {
    ClearScreen();
    c.draw(130, 195, 240, 300, c.e, c.f, pic, 1, c.mirror);
    const auto b = Whole(game);
    if (!c.drawn) {
      EXPECT_LE(std::min(b.x2 - b.x1, b.y2 - b.y1), 1) << c.what;
      continue;
    }
    EXPECT_NEAR(b.x1, 10, 1) << c.what;
    EXPECT_NEAR(b.y1, 45, 1) << c.what;
    EXPECT_NEAR(b.x2, 250, 1) << c.what;
    EXPECT_NEAR(b.y2, 345, 1) << c.what;
    EXPECT_EQ(game.Pixel(20, 55), kQuadrants[c.topLeftQuadrant]) << c.what;
  }
}

// An unturned card is the stretched draw of its rectangle, pixel for pixel: also where the two ways of
// sampling part, a picture shrunk and mirrored (its columns fall on exact halves) and one of odd size.
TEST(StageCard, UnturnedCardIsTheStretchedPictureOfItsRectangle) {
  using Draw = void (*)(int, int, int, int, int, int, int, int, int);
  struct Case {
    const char* what;
    Draw draw;
    Camera camera;
    int centreX, centreY, width, height, mirror;
    Rect screen;  // as the card's corners project
  };
  const Case cases[] = {
      {"at rest", DrawStageCardYaw, {}, 130, 195, 240, 300, 0, {10, 45, 250, 345}},
      {"mirrored", DrawStageCardPitch, {}, 130, 195, 240, 300, 1, {250, 45, 10, 345}},
      {"shrunk and mirrored", DrawStageCardYawSteady, {}, 100, 100, 8, 6, 1, {104, 97, 96, 103}},
      {"odd size", DrawStageCardPitchSteady, {}, 100, 100, 13, 7, 0, {93, 96, 106, 103}},
      {"shaken", DrawStageCardYaw, {0, 0, 0, 7, -5}, 130, 195, 240, 300, 0, {17, 40, 257, 340}},
      // 320 + 0.85 * (10 - 320) = 56.5 and 260.5; 240 + 0.85 * (45 - 240) + 240 * 0.15 = 110.25 and 365.25
      {"scrolled and zoomed", DrawStageCardYawSteady, {100, 45, 30}, 230, 240, 240, 300, 0, {56, 110, 260, 365}},
  };
  GameHarness game;
  TestPicture stripes = SolidPicture(16, 12, 0xFF000000);
  for (int y = 0; y < stripes.h; y++)
    for (int x = 0; x < stripes.w; x++) stripes.At(x, y) = 0xFF000000u | (16u * x) << 16 | (20u * y) << 8 | 0x40;
  const int pic = CreateTestImage(stripes);
  for (const Case& c : cases) {
    Place(c.camera);
    ClearScreen();
    c.draw(c.centreX, c.centreY, c.width, c.height, 0, 0, pic, 1, c.mirror);
    const uint32_t card = game.Hash();
    ClearScreen();
    DrawImageStretched(c.screen.x1, c.screen.y1, c.screen.x2, c.screen.y2, pic, 1);
    EXPECT_EQ(card, game.Hash()) << c.what;
  }
}

TEST(StageCard, ShakeOnlyMovesTheShakingForms) {
  GameHarness game;
  const int pic = CardPicture();
  Place({0, 0, 0, 7, -5});
  ClearScreen();
  DrawStageCardYaw(130, 195, 240, 300, 0, 0, pic, 1, 0);
  auto b = Whole(game);
  EXPECT_EQ(b.x1, 17);
  EXPECT_EQ(b.y1, 40);
  ClearScreen();
  DrawStageCardPitchSteady(130, 195, 240, 300, 0, 0, pic, 1, 0);
  b = Whole(game);
  EXPECT_EQ(b.x1, 10);
  EXPECT_EQ(b.y1, 45);
  // The camera still applies to the steady forms: scrolled by 100, 45 and zoomed out at the left edge.
  Place({100, 45, 30});
  ClearScreen();
  DrawStageCardYawSteady(230, 240, 240, 300, 0, 0, pic, 1, 0);
  b = Whole(game);
  EXPECT_NEAR(b.x1, 56, 1);  // 320 + 0.85 * (10 - 320) = 56.5; the stage's left edge is at -37
  EXPECT_NEAR(b.y1, 110, 1);  // 240 + 0.85 * (45 - 240) + 240 * 0.15 = 110.25
}

TEST(StageCard, PerspectiveMakesTheFarEdgeShorter) {
  GameHarness game;
  const int pic = CardPicture();
  Place({});
  ClearScreen();
  DrawStageCardYaw(320, 240, 200, 200, 45, 0, pic, 1, 0);
  // At a positive yaw the right edge turns away: the blue and yellow right half spans fewer rows.
  const auto left = game.BoundsOf(0xFF0000);
  const auto right = game.BoundsOf(0x0000FF);
  ASSERT_FALSE(left.Empty());
  ASSERT_FALSE(right.Empty());
  EXPECT_LT(right.y2 - right.y1, left.y2 - left.y1);
  EXPECT_GT(right.y2 - right.y1, (left.y2 - left.y1) * 80 / 100) << "a mild perspective";
}

TEST(StageDraw, ScreenNegativeOnlyWhenAsked) {
  GameHarness game;
  for (int on : {0, 1}) {
    Background();
    DrawScreenNegative(on, 255, 200, 0);
    // c * (255 - 200) / 255 per channel
    EXPECT_TRUE(Near(game.Pixel(300, 300), on ? 0x372B00u : kGrey)) << "flag " << on << ": " << std::hex
                                                                     << game.Pixel(300, 300);
  }
}
