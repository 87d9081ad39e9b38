// The dialogue engine: typing and page turns by call, the page step against the kit's sound log, and the
// bands, portraits and darkening on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "battle/draw.h"
#include "battle/match_flow.h"
#include "common/battle_images.h"
#include "common/fighter_record.h"
#include "common/input.h"
#include "kit/kit.h"
#include "shell/scene.h"
#include "shell/stage_draw.h"
#include "story/dialogue.h"
#include "tests/support/pictures.h"

namespace {

// One counter per typed line, gathered into a vector so a whole page compares in one expectation.
std::vector<int> Reveals() { return {dialogueReveal[0], dialogueReveal[1], dialogueReveal[2], dialogueReveal[3]}; }

// Button 0 of player one is the confirm.
void HoldConfirm(bool held) { inputStates[0].buttons[0] = held ? 1 : 0; }

// The talk open at its hold, on page 0 with nothing typed and the confirm latch clear.
void OpenAtHold() {
  battlePhaseTimer = kPhaseDialogue;
  koTimer = 0;
  dialoguePage = 0;
  dialoguePageStarted = 0;
  for (int& n : dialogueReveal) n = 0;
  HoldConfirm(false);
  // With the latch clear, the next held confirm counts as a new press.
  buttonHeld[0][0] = 0;
}

std::string Row(int row, int side) { return std::string(dialogueText[row][side]); }

int Count(const std::string& line) {
  const std::vector<std::string>& log = KitSoundLog();
  return static_cast<int>(std::count(log.begin(), log.end(), line));
}

}  // namespace

TEST(DialogueTick, TypesTwoBytesACallLineAfterLine) {
  struct Case {
    int call;
    std::vector<int> reveals;
  };
  const Case cases[] = {
      {1, {2, 0, 0, 0}},      {20, {40, 4, 0, 0}},  // the next line starts and steps in the same call
      {21, {40, 6, 0, 0}},    {38, {40, 40, 4, 0}},  {56, {40, 40, 40, 4}},
      {74, {40, 40, 40, 40}}, {75, {40, 40, 40, 40}},
  };
  OpenAtHold();
  int call = 0;
  for (const Case& c : cases) {
    while (call < c.call) {
      TickDialogue();
      ++call;
    }
    EXPECT_EQ(Reveals(), c.reveals) << "after call " << c.call;
  }
}

TEST(DialogueTick, APressShowsThePageWholeUntilItIsTypedThenTurnsIt) {
  // Calls 1 and 74 fall while the page is still typing, and call 75 comes after it is complete.
  for (int pressAt : {1, 74, 75}) {
    OpenAtHold();
    for (int call = 1; call < pressAt; ++call) TickDialogue();
    HoldConfirm(true);
    TickDialogue();
    if (pressAt <= 74) {
      EXPECT_EQ(Reveals(), std::vector<int>(4, kRevealAll)) << "a press at call " << pressAt << " shows all";
      EXPECT_EQ(dialoguePage, 0);
    } else {
      EXPECT_EQ(dialoguePage, 1) << "a press at call 75 turns the page";
      EXPECT_EQ(dialoguePageStarted, 0);
      // The turn resets the reveals and the same call types 2 bytes of the new page.
      EXPECT_EQ(Reveals(), (std::vector<int>{2, 0, 0, 0})) << "the new page types in the call that turned it";
    }
  }
}

TEST(DialogueTick, AHeldButtonActsOnceAndOnlyPlayerOnesConfirmCounts) {
  OpenAtHold();
  // Player two's confirm and every other player-one button are held; after 100 calls the page has
  // only typed to 40 on its own.
  inputStates[1].buttons[0] = 1;
  for (int b = 1; b < kInputButtons; ++b) inputStates[0].buttons[b] = 1;
  for (int call = 0; call < 100; ++call) TickDialogue();
  EXPECT_EQ(Reveals(), std::vector<int>(4, 40)) << "no other button skips or turns";
  EXPECT_EQ(dialoguePage, 0);

  OpenAtHold();
  HoldConfirm(true);
  // A press held for 200 calls gives one skip and never a turn, because the held latch blocks
  // repeats.
  for (int call = 0; call < 200; ++call) TickDialogue();
  EXPECT_EQ(Reveals(), std::vector<int>(4, kRevealAll)) << "held from call 1: one skip, no turn";
  EXPECT_EQ(dialoguePage, 0);
  HoldConfirm(false);
  // The release call clears the latch, so the next press acts.
  TickDialogue();
  EXPECT_EQ(buttonHeld[0][0], 0);
  HoldConfirm(true);
  TickDialogue();
  EXPECT_EQ(dialoguePage, 1) << "released and pressed again: the page turns";
}

TEST(DialogueTick, ActsOnlyAtTheHoldAndWhileThePostFightLinesWait) {
  struct Case {
    int phase, ko;
    bool types;
  };
  // Typing happens at phase 200 exactly, or with koTimer from 780 to 799. Phases 201 and 180 and
  // koTimer values 778 and 800 leave it idle.
  const Case cases[] = {{201, 0, false}, {200, 0, true}, {180, 0, false}, {0, 778, false},
                        {0, 780, true},  {0, 799, true}, {0, 800, false}};
  for (const Case& c : cases) {
    OpenAtHold();
    battlePhaseTimer = c.phase;
    koTimer = c.ko;
    // After the fight, a typing call sets volume on scene sound 0, logged with this handle 77.
    sceneSounds[0] = 77;
    KitClearSoundLog();
    TickDialogue();
    EXPECT_EQ(dialogueReveal[0], c.types ? 2 : 0) << c.phase << " " << c.ko;
    EXPECT_EQ(Count("volume 77 8500"), c.ko >= 780 && c.types ? 1 : 0) << "the stage music under the lines";
  }
}

namespace {

// Counts calls of the end action passed to RunDialogueScript.
int endActions = 0;
void CountEnd() { ++endActions; }

// clang-format off
constexpr DialoguePage kFixturePages[] = {
  {kUpperBand, 1,           "wave\\a.ogg", "Up",   {"\"abcdef\""}},
  {kLowerBand, 9,           "wave\\b.ogg", "Low",  {"\"x", " y\""}},
  {kLowerBand, 10,          nullptr,       "Low2", {"\"z\""}},
  {kLowerBand, kNoPortrait, "wave\\c.ogg", "Low3", {"\"w\""}},
};
// clang-format on
constexpr DialogueScript kFixture = Script(kFixturePages);

// Makes the same three changes a turning press makes: page up by one, start latch cleared, reveals
// zeroed.
void Turn() {
  dialoguePage += 1;
  dialoguePageStarted = 0;
  for (int& n : dialogueReveal) n = 0;
}

}  // namespace

TEST(DialoguePageStep, StartsEachPageOnceAndCopiesWhatIsTyped) {
  KitInitHeadless();
  OpenAtHold();
  endActions = 0;
  // Text and a portrait set in advance show which band a page start clears and which it leaves.
  std::strcpy(dialogueText[0][kUpperBand], "left over");
  std::strcpy(dialogueText[0][kLowerBand], "lower");
  dialoguePortrait[kLowerBand] = 4;
  KitClearSoundLog();
  RunDialogueScript(kFixture, CountEnd);
  // A second call on the same page must not restart its voice, because dialoguePageStarted latches
  // the start.
  RunDialogueScript(kFixture, CountEnd);
  EXPECT_EQ(Count("track wave\\a.ogg"), 1) << "the voice starts once";
  EXPECT_EQ(dialogueSide, kUpperBand);
  EXPECT_EQ(dialoguePortrait[kUpperBand], 1);
  EXPECT_EQ(Row(0, kUpperBand), "") << "the band's lines are cleared, nothing typed yet";
  EXPECT_EQ(Row(kDialogueNameRow, kUpperBand), "Up") << "the name shows at once";
  EXPECT_EQ(Row(0, kLowerBand), "lower") << "the other band is left alone";
  EXPECT_EQ(dialoguePortrait[kLowerBand], 4);

  // A reveal of 4 copies the first four bytes of the line.
  dialogueReveal[0] = 4;
  RunDialogueScript(kFixture, CountEnd);
  EXPECT_EQ(Row(0, kUpperBand), "\"abc");
  dialogueReveal[0] = kRevealAll;
  RunDialogueScript(kFixture, CountEnd);
  EXPECT_EQ(Row(0, kUpperBand), "\"abcdef\"") << "shown whole, the zeros behind the text copied too";

  Turn();  // to the lower band, both lines typed
  dialogueReveal[0] = dialogueReveal[1] = kRevealAll;
  RunDialogueScript(kFixture, CountEnd);
  EXPECT_EQ(Row(1, kLowerBand), " y\"");
  EXPECT_EQ(Row(0, kUpperBand), "\"abcdef\"") << "the silent band keeps its last page";

  Turn();  // the same band again, without a voice
  KitClearSoundLog();
  RunDialogueScript(kFixture, CountEnd);
  EXPECT_EQ(Count("trackstop"), 0);
  EXPECT_TRUE(KitSoundLog().empty()) << "a page without a voice lets the last one play on";
  EXPECT_EQ(dialoguePortrait[kLowerBand], 10) << "the same band's next speaker replaces the portrait";
  EXPECT_EQ(Row(1, kLowerBand), "") << "and the lines of the page before";
  EXPECT_EQ(Row(kDialogueNameRow, kLowerBand), "Low2");

  Turn();  // no portrait of its own: the band keeps the one it shows
  RunDialogueScript(kFixture, CountEnd);
  EXPECT_EQ(dialoguePortrait[kLowerBand], 10);
  EXPECT_EQ(endActions, 0);

  // Page 4 of a four-page script is past the end: the voice stops and the end action runs once.
  Turn();
  KitClearSoundLog();
  RunDialogueScript(kFixture, CountEnd);
  EXPECT_EQ(Count("trackstop"), 1) << "past the last page the voice stops";
  EXPECT_EQ(endActions, 1);
}

namespace {

constexpr uint32_t kGrey = 0x808080;
// Grey 0x80 under black at 160 of 255: 128 × 95 / 255 ≈ 48 = 0x30.
constexpr uint32_t kBand = 0x303030;      // grey under black at opacity 160
// 0x30 × 127 / 255 ≈ 24 = 0x18.
constexpr uint32_t kDarkened = 0x181818;  // a band under black again at 128
constexpr uint32_t kLeft = 0xC00000, kRight = 0x00C000;

// Tolvar against pellow with a grey stage behind the window, a black-drawn white band picture and a
// two-coloured portrait in every entry.
void PrepareWindow(int phase) {
  ResetDrawingKit();
  OpenAtHold();
  battlePhaseTimer = phase;
  storyStage = 1;
  fighters[0].characterId = kCharacterTolvar;
  fighters[1].characterId = kCharacterPellow;
  // Only the far stage picture is loaded; every other scene image is marked absent with -1.
  for (int32_t& h : sceneImages) h = -1;
  sceneImages[kPicStageFar] = CreateTestImage(SolidPicture(16, 16, 0xFFFFFFFF));
  // Left half red, right half green, so a sampled pixel shows whether the portrait is mirrored.
  const int portrait = CreateTestImage(SplitPicture(132, 132, 0xFF000000 | kLeft, 0xFF000000 | kRight));
  for (int& h : portraitImages) h = portrait;
  SetDrawBrightness(255, 255, 255);
  // The grey fill is drawn last, so band colours are measured against a known 0x808080.
  DrawScreenImage(0, 0, 640, 480, CreateTestImage(SolidPicture(4, 4, 0xFF000000 | kGrey)), 0, 0);
}

// Pixels brighter than the band in the rectangle: the portrait's or the text's.
int BrightPixels(int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      const uint32_t p = ScreenPixel(x, y);
      // The threshold 0xA0 leaves band 0x30 and grey 0x80 out and counts the 0xC0 portrait halves
      // and the white text.
      n += (p & 0xFF) > 0xA0 || ((p >> 8) & 0xFF) > 0xA0 || (p >> 16) > 0xA0;
    }
  }
  return n;
}

}  // namespace

TEST(PreFightWindow, BandsSlideInWithThePhaseAndHoldAt200) {
  struct Case {
    int phase;
    uint32_t upper100, upper400, lower200, lower500;
  };
  // The band's distance off screen is (phase − 200) × 10: 264 → 640, 232 → 320, 216 → 160.
  const Case cases[] = {
      {264, kGrey, kGrey, kGrey, kGrey},  // 640 pixels out: both bands still off the screen
      {232, kBand, kGrey, kGrey, kBand},  // halfway: the upper from the left, the lower from the right
      {216, kBand, kBand, kBand, kBand},  // 160 pixels to go
  };
  for (const Case& c : cases) {
    PrepareWindow(c.phase);
    RunPreFightDialogue();
    EXPECT_EQ(ScreenPixel(5, 5), 0u) << "the top bar";
    EXPECT_EQ(ScreenPixel(600, 470), 0u) << "the bottom bar";
    EXPECT_EQ(ScreenPixel(5, 60), kGrey);
    EXPECT_EQ(ScreenPixel(100, 140), c.upper100) << c.phase;
    EXPECT_EQ(ScreenPixel(400, 140), c.upper400) << c.phase;
    EXPECT_EQ(ScreenPixel(200, 340), c.lower200) << c.phase;
    EXPECT_EQ(ScreenPixel(500, 340), c.lower500) << c.phase;
    // Rows 74–206 and 274–406 are the upper and lower band areas.
    EXPECT_EQ(BrightPixels(0, 74, 640, 206) + BrightPixels(0, 274, 640, 406), 0)
        << "no portrait, name or line while the bands slide, and neither band darkened: " << c.phase;
    EXPECT_EQ(dialogueSide, kLowerBand) << "page 0 already runs";
  }
  EXPECT_EQ(Count("track wave\\dorran\\scenario\\s_031.ogg"), 1) << "its voice starts during the slide";
  EXPECT_EQ(battlePhaseTimer, 216) << "the window itself leaves the phase to the battle";
}

TEST(PreFightWindow, AtTheHoldPortraitsFaceInwardAndTheSilentBandIsDarkened) {
  PrepareWindow(kPhaseDialogue);
  dialoguePortrait[kUpperBand] = kPortraitImageCount - 1;  // a portrait from an earlier page of the upper band
  for (int& n : dialogueReveal) n = kRevealAll;
  RunPreFightDialogue();
  // The screen is saved as an image in the build directory for a human to inspect.
  KitSavePng(CORVANE_BINARY_DIR "/pre_fight_window.png");
  // Page 0 speaks in the lower band: its portrait mirrored at the right end, the upper band darkened.
  EXPECT_EQ(ScreenPixel(520, 340), kRight) << "the lower portrait is mirrored";
  EXPECT_EQ(ScreenPixel(630, 340), kLeft);
  // 0xC0 × 127 / 255 ≈ 0x60 for each portrait half under the darkening.
  EXPECT_EQ(ScreenPixel(10, 140), 0x600000u) << "the silent upper band's portrait, darkened, as stored";
  EXPECT_EQ(ScreenPixel(120, 140), 0x006000u);
  EXPECT_EQ(ScreenPixel(300, 200), kDarkened) << "the silent band itself is darkened too";
  EXPECT_EQ(ScreenPixel(300, 400), kBand) << "the speaking band is not";
  EXPECT_GT(BrightPixels(8, 305, 500, 405), 100) << "the lower band's lines are drawn";
  EXPECT_GT(BrightPixels(8, 280, 200, 304), 20) << "and its speaker's name";

  PrepareWindow(kPhaseDialogue);
  dialoguePage = 1;  // pova in the upper band
  RunPreFightDialogue();
  EXPECT_EQ(ScreenPixel(10, 140), kLeft) << "the upper portrait as stored, not darkened";
  EXPECT_EQ(ScreenPixel(300, 400), kDarkened) << "now the lower band is the silent one";
}

TEST(PreFightWindow, ThePressAfterTheLastPageReleasesTheFightAndLeavesBarsAndBandsOnly) {
  PrepareWindow(kPhaseDialogue);
  fighters[0].characterId = kCharacterDunmor;  // two pages
  dialoguePage = 1;
  // 74 calls finish typing the page, as the typing test shows, without a press.
  for (int call = 0; call < 74; ++call) TickDialogue();
  RunPreFightDialogue();
  ASSERT_EQ(battlePhaseTimer, kPhaseDialogue);
  ASSERT_GT(BrightPixels(176, 80, 640, 206), 0) << "the last page is on the screen";

  PrepareWindow(kPhaseDialogue);
  fighters[0].characterId = kCharacterDunmor;
  dialoguePage = 1;
  for (int call = 0; call < 74; ++call) TickDialogue();
  HoldConfirm(true);
  KitClearSoundLog();
  // The press comes after page 1, Dunmor's last, which ends the talk within this call.
  TickDialogue();
  RunPreFightDialogue();
  EXPECT_EQ(battlePhaseTimer, kPhaseCountdown) << "the talk lets the countdown start";
  EXPECT_EQ(Count("trackstop"), 1) << "and stops the voice";
  EXPECT_EQ(ScreenPixel(5, 5), 0u);
  EXPECT_EQ(ScreenPixel(300, 140), kBand);
  EXPECT_EQ(BrightPixels(0, 74, 640, 206) + BrightPixels(0, 274, 640, 406), 0) << "no portrait and no text";
}

TEST(PreFightWindow, APairingWithoutAScriptEndsAtOnce) {
  for (int one : {kCharacterTolvar, kCharacterPair}) {
    // Phase 250 is mid-slide; even there a pairing with no script moves straight to the countdown.
    PrepareWindow(250);
    fighters[0].characterId = one;
    fighters[1].characterId = kCharacterTolvar;
    RunPreFightDialogue();
    EXPECT_EQ(battlePhaseTimer, kPhaseCountdown) << "player one's id " << one;
  }
}
