/*
 * Checks the battle HUD: power and stock gauges, life and guard bars, hit-count and combo-damage
 * displays, counter labels, the continue prompt, banners, the letterbox and the fade. Each case
 * starts from ResetBattleView, loads solid tiles whose colours name them into the scene or digit
 * image slots, sets the fighter records and timers, calls one drawing (or updating) function, and
 * reads pixels. The digit tiles have a different bottom half, so a rolling digit can be told from
 * a still one. Several tests check that the drawing state is left at rest, since later parts are
 * drawn in the same frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/battle/draw_fixture.h"

using namespace drawtest;

namespace {

constexpr uint32_t kFill = 0x606060;
constexpr uint32_t kMark = 0x30C030;

// Tile n of a sheet as a solid colour that names it; dark enough to keep its value under alpha 254.
uint32_t TileColour(int n) { return 0x0A0000u * static_cast<uint32_t>(n + 1) + 0x10; }

// The normal and stock fill share a colour, so one set of fill checks serves both gauge kinds.
// kMark only marks a full stock gauge.
void LoadGaugePictures() {
  sceneImages[kPicGaugeFill] = Solid(8, 8, kFill);
  sceneImages[kPicGaugeFillS] = Solid(8, 8, kFill);
  sceneImages[kPicGaugeFull] = Solid(8, 8, kMark);
  for (int n = 0; n < 4; ++n) sceneImages[kPicGaugeCount + n] = Solid(4, 4, TileColour(n));
  sceneImages[kPicGaugePiece] = Solid(4, 4, 0x0000A0);
  sceneImages[kPicGaugePiece2] = Solid(4, 4, 0x00A0A0);
}

// A digit tile whose top half and bottom half differ, so a digit's vertical place shows.
int DigitTile(int d, bool bottomMark) {
  // The top half is red 8 * (d + 1). The bottom half also ORs 0x40 into blue, so DigitTop and
  // DigitBottom name the two halves.
  TestPicture p = SolidPicture(50, 80, 0xFF000000u | (0x080000u * static_cast<uint32_t>(d + 1)));
  if (bottomMark)
    for (int y = 40; y < 80; ++y)
      for (int x = 0; x < 50; ++x) p.At(x, y) |= 0x40;
  return CreateTestImage(p);
}

uint32_t DigitTop(int d) { return 0x080000u * static_cast<uint32_t>(d + 1); }
uint32_t DigitBottom(int d) { return DigitTop(d) | 0x40; }

}  // namespace

TEST(Hud, BarGaugeCountFillAndPieces) {
  struct Case {
    float gauge;
    int count;          // tile of the bar count
    bool fillNearEnd;   // fill visible at x 190 (player one fills from the right)
    bool fillFar;       // fill visible at x 60
    bool piece, piece2;
  };
  // The count is the gauge in hundreds, capped at 3, and the fill shows what lies past the last
  // hundred: 150 and 450 both show half a fill. Exactly 300 is the one case shown as full. The
  // first piece appears from 100, the second from 200.
  const Case cases[] = {
      {0, 0, false, false, false, false},
      {100, 1, false, false, true, false},   // exactly 100: the next count, an empty fill
      {150, 1, true, false, true, false},
      {200, 2, false, false, true, true},
      {299.5f, 2, true, true, true, true},   // almost full
      {300, 3, true, true, true, true},      // exactly 300: full, count 3
      {450, 3, true, false, true, true},     // past the last tile the count stays at 3
  };
  for (const Case& c : cases) {
    ResetBattleView();
    LoadGaugePictures();
    fighters[0].powerGauge = fighters[1].powerGauge = c.gauge;
    DrawPowerGauges();
    const std::string what = "gauge " + std::to_string(c.gauge);
    // The bar count's tile for player one sits at (30, 462); player two's is mirrored at (610,
    // 462).
    EXPECT_EQ(ScreenPixel(30, 462), TileColour(c.count)) << what;
    EXPECT_EQ(ScreenPixel(190, 465) == kFill, c.fillNearEnd) << what;
    EXPECT_EQ(ScreenPixel(60, 465) == kFill, c.fillFar) << what;
    EXPECT_EQ(ScreenPixel(12, 445) == 0x0000A0, c.piece) << what;
    EXPECT_EQ(ScreenPixel(40, 440) == 0x00A0A0, c.piece2) << what;
    // Player two mirrors it: the fill grows from the left end of its bar.
    EXPECT_EQ(ScreenPixel(610, 462), TileColour(c.count)) << what;
    EXPECT_EQ(ScreenPixel(450, 465) == kFill, c.fillNearEnd) << what;
    EXPECT_EQ(ScreenPixel(580, 465) == kFill, c.fillFar) << what;
    EXPECT_EQ(ScreenPixel(627, 445) == 0x0000A0, c.piece) << what;
    EXPECT_TRUE(DrawingStateAtRest()) << what;
  }
}

TEST(Hud, StockGaugeFillsToOneHundredFiftyThenBlinksItsMark) {
  struct Case {
    float gauge;
    bool fillFar;  // fill visible at x 25
    bool fillNear; // at x 195
    bool mark;
  };
  // A stock gauge fills up to 149.9. At 150 the fill disappears and the full mark shows on both
  // sides.
  const Case cases[] = {{0, false, false, false}, {75, false, true, false}, {149.9f, true, true, false},
                        {150, false, false, true}};
  for (const Case& c : cases) {
    ResetBattleView();
    LoadGaugePictures();
    fighters[0].controlVariant = fighters[1].controlVariant = 1;
    fighters[0].powerGauge = fighters[1].powerGauge = c.gauge;
    battleFrameCount = 12;  // k = 0: the mark at full strength
    DrawPowerGauges();
    const std::string what = "gauge " + std::to_string(c.gauge);
    EXPECT_EQ(ScreenPixel(25, 465) == kFill, c.fillFar) << what;
    EXPECT_EQ(ScreenPixel(195, 465) == kFill, c.fillNear) << what;
    EXPECT_EQ(ScreenPixel(100, 480 - 5) == kMark, c.mark) << what;
    EXPECT_EQ(ScreenPixel(540, 475) == kMark, c.mark) << what;
  }
  // The mark blinks: 255 - 10 k below k = 6, 128 + 10 k from 6.
  for (int k : {3, 6}) {
    ResetBattleView();
    LoadGaugePictures();
    fighters[0].controlVariant = 1;
    fighters[0].powerGauge = 150;
    battleFrameCount = k;
    DrawPowerGauges();
    // At k 3 the strength is 225, so the mark's 0xC0 green becomes (192 * 225 + 127) / 255 = 169.
    // At k 6 it is 188, giving 142.
    const int strength = k < 6 ? 255 - 10 * k : 128 + 10 * k;
    EXPECT_EQ(ScreenPixel(100, 475) >> 8 & 0xFF, static_cast<uint32_t>((0xC0 * strength + 127) / 255)) << k;
  }
}

TEST(Hud, EveryBarPutsTheClipBackForTheNextPart) {
  ResetBattleView();
  const int solid = Solid(8, 8, 0x808080);
  sceneImages[kPicHudFrame] = -1;
  for (int n = 0; n < 4; ++n) sceneImages[kPicLifeBar + n] = solid;
  sceneImages[kPicGuardGauge] = Solid(8, 8, 0x00C000);
  for (int n = 0; n < 4; ++n) sceneImages[kPicExtraBar + n] = Solid(4, 4, 0xC0C000);
  for (int n = 0; n < 8; ++n) sceneImages[kPicNamePlates + n] = Solid(4, 4, 0x0000C0);
  sceneImages[kPicGaugeFrame] = Solid(8, 8, 0x400040);
  sceneImages[kPicGaugeFill] = Solid(8, 8, kFill);
  for (FighterRecord& f : fighters) {
    // Half the life is left and the recoverable part reaches 750. Each bar therefore shows grey
    // life, then a red stretch, then nothing, on mirrored sides of the screen.
    f.maxLife = 1000;
    f.life = 500;
    f.recoverableLife = 750;
    f.guardGauge = 50;
    f.extraLifeBars = 1;
    f.characterId = 0;
    f.powerGauge = 150;
  }
  DrawTopHud();
  DrawPowerGauges();
  SaveFrame("hud_top_and_gauges.png");
  // Life: the bar empties towards the middle; red is the recoverable part beyond the life.
  EXPECT_EQ(ScreenPixel(200, 25), 0x808080u);
  EXPECT_EQ(ScreenPixel(150, 25), 0x800000u);
  EXPECT_EQ(ScreenPixel(120, 25), 0u);
  EXPECT_EQ(ScreenPixel(440, 25), 0x808080u);
  EXPECT_EQ(ScreenPixel(490, 25), 0x800000u);
  EXPECT_EQ(ScreenPixel(520, 25), 0u);
  EXPECT_EQ(ScreenPixel(270, 38), 0x00C000u);  // guard: 287 - 32 .. 287
  EXPECT_EQ(ScreenPixel(250, 38), 0u);
  // Drawn after the clipped bars, so shown only with the clip back at the whole screen.
  EXPECT_EQ(ScreenPixel(80, 25), 0xC0C000u);
  EXPECT_EQ(ScreenPixel(100, 45), 0x0000C0u);
  EXPECT_EQ(ScreenPixel(5, 450), 0x400040u) << "the gauge frame after the clipped fill";
  EXPECT_TRUE(DrawingStateAtRest());
}

TEST(Hud, LifeBarsEmptyAndWithoutRedWhenRecoverableEqualsLife) {
  ResetBattleView();
  for (int n = 0; n < 4; ++n) sceneImages[kPicLifeBar + n] = Solid(8, 8, 0x808080);
  fighters[0] = {};
  fighters[0].maxLife = 1000;
  fighters[0].life = fighters[0].recoverableLife = 600;
  fighters[1].maxLife = 0;  // an empty maximum draws no bar rather than failing
  fighters[1].life = 0;
  DrawTopHud();
  EXPECT_EQ(ScreenPixel(170, 25), 0x808080u);
  EXPECT_EQ(ScreenPixel(160, 25), 0u) << "no red part";
  // Samples player two's whole life bar region every 10 pixels; none of it is lit.
  for (int x = 353; x < 555; x += 10) EXPECT_EQ(ScreenPixel(x, 25), 0u);
}

TEST(HitCountDisplay, OpensSlidesCountsAndFades) {
  ResetBattleView();
  FighterRecord& victim = fighters[1];
  HitCountDisplay& d = hitCountDisplays[0];
  victim.comboCount = 1;
  UpdateHitCountDisplays();
  EXPECT_EQ(d.state, 0) << "a single hit opens nothing";

  // A second hit opens the display: slid out to -320, showing the count, with the damage cut to a
  // whole number (1234.9 becomes 1234).
  victim.comboCount = 2;
  victim.comboDamage = 1234.9f;
  UpdateHitCountDisplays();
  EXPECT_EQ(d.state, 1);
  EXPECT_EQ(d.slideX, -320);
  EXPECT_EQ(d.shownCount, 2);
  EXPECT_EQ(d.popTimer, 54);
  EXPECT_EQ(comboDamageShown[0], 1234);
  // Eleven more calls slide it by 30 each: -320 + 330 = 10, where it stays.
  for (int i = 0; i < 11; ++i) UpdateHitCountDisplays();
  EXPECT_EQ(d.slideX, 10) << "30 pixels per frame, settling at 10";
  EXPECT_EQ(d.popTimer, 0);
  EXPECT_EQ(hitCountDisplays[1].state, 0);

  victim.comboCount = 0;
  UpdateHitCountDisplays();
  EXPECT_EQ(d.state, 7) << "fading starts in the frame the combo ends";
  victim.comboCount = 3;
  // Counts the frame in which the fade began. The fade lasts 51 frames in all and keeps showing
  // the old count; when it ends, the shown count is 0.
  int frames = 1;
  while (d.state != 0 && frames < 100) {
    UpdateHitCountDisplays();
    ++frames;
    if (d.state != 0) {
      EXPECT_EQ(d.shownCount, 2) << "a new combo during the fade is not shown";
    }
  }
  EXPECT_EQ(frames, 51);
  EXPECT_EQ(d.shownCount, 0);
  UpdateHitCountDisplays();
  EXPECT_EQ(d.state, 1) << "then it opens again for the running combo";
}

TEST(HitCountDisplay, ChangedDigitsRollAndTheLastThreeShow) {
  struct Case {
    int count;
    bool hundredsRoll, tensRoll;
  };
  // A column rolls when its digit differs from the one in count - 1: at 10 the tens go 0 to 1, at
  // 100 both hundreds and tens change, and 1234 changes only its units. Counts above 999 keep
  // their last three digits (1000 shows 000), and the units always roll.
  const Case cases[] = {{9, false, false}, {10, false, true}, {11, false, false}, {100, true, true},
                        {110, false, true}, {1000, true, true}, {1234, false, false}};
  for (const Case& c : cases) {
    for (int p = 0; p < 2; ++p) {
      ResetBattleView();
      for (int d = 0; d < 10; ++d) sceneImages[kPicHitDigits + d] = DigitTile(d, true);
      hitCountDisplays[p] = {10, 1, c.count, 54};
      DrawHitCountDisplays();
      // Columns: hundreds, tens, units; mirrored about the middle for player two.
      const int xs[3] = {p == 0 ? 35 : 415, p == 0 ? 85 : 465, p == 0 ? 135 : 515};
      const int digits[3] = {c.count / 100 % 10, c.count / 10 % 10, c.count % 10};
      const bool shown[3] = {c.count > 99, c.count > 9, true};
      const bool rolls[3] = {c.hundredsRoll, c.tensRoll, true};
      for (int k = 0; k < 3; ++k) {
        // At y 85 a rolling digit shows the bottom of its copy coming down (26..106), a still one its top.
        const uint32_t expected = !shown[k] ? 0 : rolls[k] ? DigitBottom(digits[k]) : DigitTop(digits[k]);
        EXPECT_EQ(ScreenPixel(xs[k], 85), expected) << c.count << " player " << p << " column " << k;
        EXPECT_EQ(ScreenPixel(xs[k], 165), 0u) << "clipped to the band";
      }
      EXPECT_TRUE(DrawingStateAtRest());
    }
  }
}

TEST(HitCountDisplay, ComboDamageAsSixDigits) {
  ResetBattleView();
  for (int d = 0; d < 10; ++d) digitImages[d] = Solid(4, 4, TileColour(d));
  hitCountDisplays[0] = {10, 1, 5, 0};
  hitCountDisplays[1] = {10, 1, 5, 0};
  comboDamageShown[0] = 4321;
  comboDamageShown[1] = 987654;
  DrawHitCountDisplays();
  // Least significant digit first, 16 pixels further left each time; a short number is padded with
  // zeros (4321 becomes 1 2 3 4 0 0).
  const int one[6] = {1, 2, 3, 4, 0, 0};
  const int two[6] = {4, 5, 6, 7, 8, 9};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(ScreenPixel(10 + 134 - 16 * k + 8, 178), TileColour(one[k])) << "player one digit " << k;
    EXPECT_EQ(ScreenPixel(534 - 10 - 16 * k + 8, 178), TileColour(two[k])) << "player two digit " << k;
  }
}

TEST(Hud, CounterDisplaysSlideInAndFade) {
  struct Case {
    int t;
    int x;
    bool lit;
  };
  // The label slides in from the left: at t 24 it reaches x 200 but not 210, and from t 25 it
  // rests over x 220. At t 60 its alpha is 605 - 600 = 5, so 0xF0 fades to 0x05. Player two
  // mirrors it at 639 - x.
  const Case one[] = {{1, 0, false}, {24, 200, true}, {24, 210, false}, {25, 220, true}, {60, 220, true}};
  for (const Case& c : one) {
    ResetBattleView();
    sceneImages[kPicCounterLabel] = Solid(8, 8, 0xF0F0F0);
    counterDisplay[0] = c.t;
    counterDisplay[1] = c.t;
    DrawCounterDisplays();
    EXPECT_EQ(ScreenPixel(c.x, 195) != 0, c.lit) << "player one at " << c.t;
    EXPECT_EQ(ScreenPixel(639 - c.x, 195) != 0, c.lit) << "player two at " << c.t;
    if (c.t == 60) {
      EXPECT_EQ(ScreenPixel(c.x, 195), 0x050505u) << "alpha 605 - 10 t";
    }
  }
}

TEST(Hud, ContinueBannerAndDigits) {
  struct Case {
    int countdown;
    int tile;  // -1: no digit
  };
  // The digit is 10 - countdown / 60 once the countdown reaches 60: 60 gives 9, 120 gives 8, 540
  // gives 1 and 600 gives 0. Below 60 no digit is drawn.
  const Case cases[] = {{59, -1}, {60, 9}, {120, 8}, {540, 1}, {600, 0}};
  for (const Case& c : cases) {
    ResetBattleView();
    for (int d = 0; d < 10; ++d) sceneImages[kPicContinueDigits + d] = Solid(8, 8, TileColour(d));
    arcadeStage = 2;
    continueCountdown = c.countdown;
    DrawContinuePrompt();
    EXPECT_EQ(ScreenPixel(320, 240), c.tile < 0 ? 0 : TileColour(c.tile)) << "countdown " << c.countdown;
  }
  ResetBattleView();
  for (int d = 0; d < 10; ++d) sceneImages[kPicContinueDigits + d] = Solid(8, 8, TileColour(d));
  // 657 / 60 is 10, which gives digit 0. It is drawn only once a story or arcade stage is set.
  continueCountdown = 657;
  DrawContinuePrompt();
  EXPECT_EQ(ScreenPixel(320, 240), 0u) << "nothing outside story and arcade mode";
  storyStage = 3;
  DrawContinuePrompt();
  EXPECT_NE(ScreenPixel(320, 240), 0u) << "0 in the last frames";

  // The banner fades in from koTimer 701 when player one has lost.
  ResetBattleView();
  sceneImages[kPicContinue] = Solid(8, 8, 0xFFFFFF);
  storyStage = 1;
  // The banner fades in from koTimer 701, faint at first, and is fully white by 725.
  koTimer = 701;
  DrawContinuePrompt();
  EXPECT_EQ(ScreenPixel(320, 140), 0x0F0F0Fu);
  koTimer = 725;
  DrawContinuePrompt();
  EXPECT_EQ(ScreenPixel(320, 140), 0xFFFFFFu);
  // With player one still alive the banner is not drawn at all.
  fighters[0].life = 1;
  ClearScreen();
  DrawContinuePrompt();
  EXPECT_EQ(ScreenPixel(320, 140), 0u);
}

TEST(Hud, BannersByTheirTimers) {
  struct Case {
    const char* what;
    void (*set)();
    int x, y;
    uint32_t expected;
  };
  // Each banner tile has its own colour, so the expected colour names the banner that must appear
  // for that timer.
  const Case cases[] = {
      {"knock-out banner held", [] { koTimer = 100; }, 320, 240, TileColour(1)},
      {"knock-out banner not above the band", [] { koTimer = 100; }, 320, 170, 0},
      {"bar-lost banner held", [] { barLostBanner = 20; }, 320, 240, TileColour(0)},
      {"fight call: the halves meet at 160", [] { battlePhaseTimer = 160; }, 320, 280, TileColour(2)},
      {"fight call: the upper half still right of 440 at 170", [] { battlePhaseTimer = 170; }, 500, 200, 0},
      {"fight call: the lower half arrives from the left", [] { battlePhaseTimer = 170; }, 300, 280,
       TileColour(2)},
      {"second call held", [] { battlePhaseTimer = 50; }, 320, 240, TileColour(3)},
      {"no banner while the fight runs", [] {}, 320, 240, 0},
  };
  for (const Case& c : cases) {
    ResetBattleView();
    sceneImages[kPicDownBanner] = Solid(8, 8, TileColour(0));
    sceneImages[kPicDownBanner + 1] = Solid(8, 8, TileColour(1));
    sceneImages[kPicFightCall] = Solid(8, 8, TileColour(2));
    sceneImages[kPicFightCall + 1] = Solid(8, 8, TileColour(3));
    c.set();
    DrawKnockOutBanner();
    DrawBarLostBanner();
    DrawRoundStartBanners();
    EXPECT_EQ(ScreenPixel(c.x, c.y), c.expected) << c.what;
    EXPECT_TRUE(DrawingStateAtRest()) << c.what;
  }
}

TEST(Hud, LetterboxDarkensAboveAndBelowTheBand) {
  ResetBattleView();
  sceneImages[kPicStageFar] = Solid(8, 8, 0xFFFFFF);
  // Greys the whole screen first, so the letterbox shows as halved rows (0x404040) above 175 and
  // from 304 down, with the middle band left at 0x808080.
  DrawScreenImage(0, 0, 640, 480, Solid(1, 1, 0x808080), 1, 0);
  battlePhaseTimer = 100;
  DrawRoundStartBanners();
  EXPECT_EQ(ScreenPixel(10, 10), 0x404040u);
  EXPECT_EQ(ScreenPixel(10, 175), 0x404040u);
  EXPECT_EQ(ScreenPixel(10, 240), 0x808080u);
  EXPECT_EQ(ScreenPixel(10, 304), 0x404040u);
  EXPECT_EQ(ScreenPixel(630, 479), 0x404040u);
}

TEST(Hud, FadeUsesTheSecondBackgroundWithDetailAndIsOpaqueAbove255) {
  struct Case {
    int detail;
    int fade;
    uint32_t expected;
  };
  // With detail, a fade above 255 blacks the white screen out fully and 128 roughly halves it
  // (0xFF to 0x7F). Without detail, a fade of 300 leaves the screen white, as only the second
  // background has a picture here.
  const Case cases[] = {{1, 300, 0}, {1, 0, 0xFFFFFF}, {1, 128, 0x7F7F7F}, {0, 300, 0xFFFFFF}};
  for (const Case& c : cases) {
    ResetBattleView();
    const int white = Solid(8, 8, 0xFFFFFF);
    DrawScreenImage(0, 0, 640, 480, white, 1, 0);
    sceneImages[kPicStageFar] = white;  // only the second background exists
    backgroundDetail = c.detail;
    fadeCounter = c.fade;
    DrawBattleFade();
    EXPECT_EQ(ScreenPixel(320, 240), c.expected) << "detail " << c.detail << " fade " << c.fade;
    EXPECT_TRUE(DrawingStateAtRest());
  }
}
