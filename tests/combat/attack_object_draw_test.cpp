// The pictures of the rows and of their vanish and impact effects, checked on the framebuffer with small
// solid pictures and the camera at the stage's top left (stage pixels are screen pixels).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/camera.h"
#include "combat/attack_objects.h"
#include "common/battle_images.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "tests/support/fighter_fixture.h"
#include "tests/support/pictures.h"

namespace {

constexpr int kSize = 16;  // every test picture

class AttackObjectDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingKit();
    testsupport::SetUpTwoFighters();
    ResetAttackObjectEffects();
    cameraX = 0;
    cameraY = 0;
    for (int& h : objectImages) h = -1;
    for (int& h : sceneImages) h = -1;
  }

  // A picture of one colour (0x00RRGGBB) in an object picture slot.
  static void Picture(int slot, uint32_t rgb) {
    objectImages[slot] = CreateTestImage(SolidPicture(kSize, kSize, 0xFF000000u | rgb));
  }

  static AttackObject& Row(int kind, int age, int x, int y, int direction = 0) {
    AttackObject& row = attackObjects[0];
    row = {};
    const AttackObjectSpawn spawn = AttackObjectSpawnOf(kind);
    row.kind = kind;
    row.age = age;
    row.width = spawn.width;
    row.height = spawn.height;
    row.x = static_cast<float>(x);
    row.y = static_cast<float>(y);
    row.direction = direction;
    return row;
  }

  static void Draw() {
    ClearScreen();
    DrawAttackObjects();
  }
};

// A distinct colour per picture slot.
uint32_t Colour(int slot) { return static_cast<uint32_t>(((slot * 37) % 200 + 40) << 16 | ((slot * 11) % 200 + 40)); }

bool Near(uint32_t a, uint32_t b) {
  for (int shift = 0; shift <= 16; shift += 8) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 2) return false;
  }
  return true;
}

TEST_F(AttackObjectDrawing, PictureSlotByAge) {
  const struct { int kind, age, slot; } cases[] = {
    {2, 3, 0},   {2, 4, 1},    {2, 8, 0},     {3, 6, 12},   {8, 8, 51},    {8, 12, 49},
    {19, 4, 82}, {20, 2, 85},  {24, 2, 101},  {29, 9, 106}, {30, 40, 108}, {31, 4, 117},
    {22, 5, 25}, {23, 2, 100},
  };
  for (const auto& c : cases) {
    SetUp();
    Picture(c.slot, Colour(c.slot));
    Row(c.kind, c.age, 100, 100);
    Draw();
    EXPECT_TRUE(Near(ScreenPixel(104, 104), Colour(c.slot)))
        << "kind " << c.kind << " at age " << c.age << " shows slot " << c.slot;
  }
}

// The pillar: a body and its glow by age (growing, standing, shrinking), over the object rectangle.
TEST_F(AttackObjectDrawing, PillarBodyAndGlowByAge) {
  const struct { int age, body, glow; } cases[] = {{2, 53, 61}, {15, 59, 67}, {20, 59, 68}, {32, 60, 68}, {47, 52, 60}};
  for (const auto& c : cases) {
    SetUp();
    Picture(c.body, 0x400000);
    Picture(c.glow, 0x000040);
    Row(17, c.age, 100, 0);
    Draw();
    EXPECT_TRUE(Near(ScreenPixel(140, 300), 0x400040)) << "age " << c.age;
  }
}

TEST_F(AttackObjectDrawing, MirroredByTheWayTheRowMoves) {
  objectImages[0] = CreateTestImage(SplitPicture(kSize, kSize, 0xFFFF0000u, 0xFF0000FFu));
  Row(2, 2, 100, 100, 0);
  Draw();
  EXPECT_EQ(ScreenPixel(110, 110), 0xFF0000u);
  EXPECT_EQ(ScreenPixel(218, 110), 0x0000FFu);
  Row(2, 2, 100, 100, 1);
  Draw();
  EXPECT_EQ(ScreenPixel(110, 110), 0x0000FFu);
  EXPECT_EQ(ScreenPixel(218, 110), 0xFF0000u);
}

TEST_F(AttackObjectDrawing, BlendsGrowAndFadeWithAgeWithinTheirRange) {
  const struct { const char* name; int kind, age, slot; uint32_t expected; } cases[] = {
    {"blade fading in", 11, 5, 21, 0x320000},     // alpha 50
    {"blade fully opaque", 11, 40, 21, 0xFF0000}, // 400 kept at 255
    {"dash fading", 18, 2, 80, 0xD70000},         // additive 215
    {"dash faded out", 18, 13, 80, 0x000000},     // -5 kept at 0
  };
  for (const auto& c : cases) {
    SetUp();
    Picture(c.slot, 0xFF0000);
    Row(c.kind, c.age, 100, 100);
    Draw();
    EXPECT_TRUE(Near(ScreenPixel(104, 104), c.expected)) << c.name << ": " << std::hex << ScreenPixel(104, 104);
  }
  // The blend is put back: a plain draw afterwards is at full strength.
  DrawImageStretched(0, 0, 16, 16, objectImages[80], 1);
  EXPECT_EQ(ScreenPixel(4, 4), 0xFF0000u);
}

TEST_F(AttackObjectDrawing, FadingVanishAndImpactEffectsEndAtNothing) {
  const struct { const char* name; bool impact; int variant, age, slot; uint32_t expected; } cases[] = {
    {"vanish at age 1", false, 23, 1, 100, 0xFA0000},
    {"vanish at age 52", false, 23, 52, 100, 0x000000},
    {"impact at age 2", true, 24, 2, 101, 0xE60000},
    {"impact at age 25", true, 24, 25, 101, 0x000000},
  };
  for (const auto& c : cases) {
    SetUp();
    Picture(c.slot, 0xFF0000);
    EffectEntry& e = c.impact ? impactEffects[0] : vanishEffects[0];
    e = {100, 100, c.age, 0, c.variant};
    Draw();
    EXPECT_TRUE(Near(ScreenPixel(104, 104), c.expected)) << c.name << ": " << std::hex << ScreenPixel(104, 104);
  }
}

// The spinning vanish narrows by 40 a frame: at age 15 nothing is left of it.
TEST_F(AttackObjectDrawing, ZeroWidthCardsDrawNothing) {
  Picture(84, 0xFFFFFF);
  const struct { int age; bool lit; } cases[] = {{14, true}, {15, false}};
  for (const auto& c : cases) {
    vanishEffects[0] = {370, -300, c.age, 0, 20};
    impactEffects[0] = {320, 0, c.age, 0, 19};
    Draw();
    EXPECT_EQ(CountLitPixels() > 0, c.lit) << "age " << c.age;
  }
}

TEST_F(AttackObjectDrawing, SecondLayerOfTheFallingBlastReachesLessFarMovingLeft) {
  Picture(119, 0xFF0000);  // the flare, drawn at additive 128
  Row(31, 2, 100, 0, 0);   // centre (300, 200)
  Draw();
  EXPECT_NE(ScreenPixel(310, 200), 0u);
  EXPECT_EQ(ScreenPixel(400, 200), 0u);
  Row(31, 2, 100, 0, 1);   // from cx - 16 to x + 400 + 8
  Draw();
  EXPECT_NE(ScreenPixel(500, 200), 0u);
  EXPECT_EQ(ScreenPixel(510, 200), 0u);
  EXPECT_EQ(ScreenPixel(280, 200), 0u);
}

TEST_F(AttackObjectDrawing, FreedRowsAndUnknownKindsAreNotDrawn) {
  for (int slot = 0; slot < kObjectImageCount; ++slot) Picture(slot, 0xFFFFFF);
  Row(2, 0, 100, 100);
  Draw();
  EXPECT_EQ(CountLitPixels(), 0) << "age 0";
  Row(6, 5, 100, 100);
  Draw();
  EXPECT_EQ(CountLitPixels(), 0) << "kind 6";
}

// With every picture in place, every kind with behaviour draws something, and so does the vanish effect of
// every kind that has a picture for it.
TEST_F(AttackObjectDrawing, EveryKindIsDrawn) {
  for (int slot = 0; slot < kObjectImageCount; ++slot) Picture(slot, 0xFFFFFF);
  sceneImages[73] = objectImages[0];
  sceneImages[110] = objectImages[0];
  for (int s = 51; s <= 53; ++s) fighterEffectSprites[0][s] = objectImages[0];
  for (int kind = 1; kind < kAttackObjectKindCount; ++kind) {
    const bool drawn = kind < 5 || kind > 7;
    Row(kind, 2, 100, 100).owner = 0;
    Draw();
    EXPECT_EQ(CountLitPixels() > 0, drawn) << "kind " << kind;
  }
  attackObjects[0].age = 0;
  for (int variant = 1; variant < kAttackObjectKindCount; ++variant) {
    const bool drawn = variant <= 4 || (variant >= 9 && variant <= 16) || variant == 19 || variant == 20 ||
                       (variant >= 22 && variant <= 29);
    vanishEffects[0] = {300, 200, 2, 0, variant};
    Draw();
    EXPECT_EQ(CountLitPixels() > 0, drawn) << "vanish of kind " << variant;
  }
}

}  // namespace
