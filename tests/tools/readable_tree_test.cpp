// The placeholder tree's words read as a player reads them: the menus' words fit their places and say what
// they stand for, the banners over the fight read whole on their own plates, a backdrop's words keep out of
// the rows where its scene types or scrolls text over it, and no fighter on the ground reaches up into the
// top bar's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/camera.h"
#include "battle/match_flow.h"
#include "battle/training.h"
#include "common/fighter_record.h"
#include "common/match_state.h"
#include "common/top_bar.h"
#include "fighters/common/sprite_draw.h"
#include "frontend/frontend.h"
#include "kit/kit.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "tests/support/harness.h"
#include "tests/support/pictures.h"
#include "tests/support/whole_fight.h"
#include "tests/tools/on_the_tree.h"
#include "tools/make_assets/canvas.h"
#include "tools/make_assets/fighters.h"

namespace {

// The ink of words in a band, as runs of columns: letters are a pixel apart, words further.
std::vector<std::pair<int, int>> Words(int x1, int y1, int x2, int y2, uint32_t background, int gap) {
  std::vector<std::pair<int, int>> words;
  int last = -1000;
  for (int x = x1; x < x2; ++x) {
    bool any = false;
    for (int y = y1; y < y2 && !any; ++y) any = ScreenPixel(x, y) != background;
    if (!any) continue;
    if (x - last > gap) words.push_back({x, x});
    words.back().second = x;
    last = x;
  }
  return words;
}

// The pattern of a word as the tree's font writes it at the given scale, one pixel per cell.
std::vector<std::vector<bool>> Written(const std::string& word, int sx, int sy) {
  assets::Canvas c(assets::TextWidth(word, sx) + 2, 7 * sy + 2);
  assets::DrawTextStretched(&c, 1, 1, word, sx, sy, c.Colour(255, 255, 255));
  std::vector<std::vector<bool>> rows(c.h, std::vector<bool>(c.w));
  for (int y = 0; y < c.h; ++y) {
    for (int x = 0; x < c.w; ++x) rows[y][x] = c.pixels[static_cast<size_t>(y) * c.w + x] != 0;
  }
  return rows;
}

// True when the screen's ink in the rectangle is exactly the word, written at its left edge.
bool Reads(int x1, int y1, int x2, int y2, uint32_t background, const std::string& word, int sx, int sy);

// True when the pixels are exactly the word, written from their top left.
bool Spells(const std::set<std::pair<int, int>>& ink, const std::string& word, int sx, int sy) {
  if (ink.empty()) return false;
  int left = kScreenWidth, top = kScreenHeight;
  for (const auto& [x, y] : ink) {
    left = std::min(left, x);
    top = std::min(top, y);
  }
  const std::vector<std::vector<bool>> w = Written(word, sx, sy);
  std::set<std::pair<int, int>> expected;
  int wl = 1000, wt = 1000;
  for (int y = 0; y < static_cast<int>(w.size()); ++y) {
    for (int x = 0; x < static_cast<int>(w[y].size()); ++x) {
      if (w[y][x]) {
        wl = std::min(wl, x);
        wt = std::min(wt, y);
      }
    }
  }
  for (int y = 0; y < static_cast<int>(w.size()); ++y) {
    for (int x = 0; x < static_cast<int>(w[y].size()); ++x) {
      if (w[y][x]) expected.insert({left + x - wl, top + y - wt});
    }
  }
  return ink == expected;
}

bool Reads(int x1, int y1, int x2, int y2, uint32_t background, const std::string& word, int sx, int sy) {
  return Spells(ScreenInk(x1, y1, x2, y2, background), word, sx, sy);
}

// The game on a copy of the tree, started and shown its title; prepare, when given, may replace files of
// the copy first.
void StartOnTheTree(GameHarness& game, const std::function<void(GameHarness&)>& prepare = {}) {
  namespace fs = std::filesystem;
  fs::copy(fs::path(CORVANE_BINARY_DIR) / "assets", game.Dir().Path(), fs::copy_options::recursive);
  game.WriteFile("op.dat", Ints({1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  if (prepare) prepare(game);
  sceneIndex = kSceneOpeningMovie;
  ASSERT_EQ(game.Start(), 0);
  for (int i = 0; i < 10 && sceneIndex != kSceneTitle; ++i) game.Frame();
  ASSERT_EQ(sceneIndex, kSceneTitle);
  game.Frame();
}

// The extent of a set of screen pixels: x1, y1, x2, y2, the ends included.
std::array<int, 4> Extent(const std::set<std::pair<int, int>>& ink) {
  std::array<int, 4> e = {kScreenWidth, kScreenHeight, -1, -1};
  for (const auto& [x, y] : ink) e = {std::min(e[0], x), std::min(e[1], y), std::max(e[2], x), std::max(e[3], y)};
  return e;
}

TEST(ReadableMenus, TitleItemsReadWholeInsideTheScreen) {
  GameHarness game;
  // A black backdrop, so every pixel the items leave lit is theirs.
  StartOnTheTree(game, [](GameHarness& g) {
    g.WriteFile("awp\\taitoru\\moto.awp", assets::Complement(assets::EncodePng(assets::Canvas(320, 240))));
  });
  const char* items[kTitleItemCount] = {"STORY", "ARCADE", "VS CPU", "VS PLAYER", "TRAINING", "OPTIONS", "EXIT"};
  for (int i = 0; i < kTitleItemCount; ++i) {
    titleCursor = (i + 3) % kTitleItemCount;  // the highlight bar elsewhere
    game.Frame();
    // The item's card is centred on y 56 + 38 i; the next ones stand 38 apart.
    const int y1 = 56 + 38 * i - 19, y2 = 56 + 38 * i + 19;
    const std::set<std::pair<int, int>> ink = ScreenInk(0, y1, kScreenWidth, y2, 0);
    ASSERT_FALSE(ink.empty()) << items[i];
    EXPECT_LE(Extent(ink)[2], kScreenWidth - 8) << items[i] << " keeps clear of the screen's right edge";
    EXPECT_TRUE(Reads(0, y1, kScreenWidth, y2, 0, items[i], 2, 3)) << items[i] << " reads whole";
    // Chosen, the item is highlighted below its words, which read as whole as before.
    titleCursor = i;
    game.Frame();
    const int wordsEnd = 56 + 38 * i + 11;
    EXPECT_TRUE(Reads(0, y1, kScreenWidth, wordsEnd, 0, items[i], 2, 3)) << items[i] << " reads whole, chosen";
    EXPECT_FALSE(ScreenInk(0, wordsEnd, kScreenWidth, y2, 0).empty()) << items[i] << " is highlighted below";
  }
}

TEST(ReadableMenus, OptionValuesStandApartAndReadInTheirPlaces) {
  GameHarness game;
  StartOnTheTree(game);
  for (int i = 0; i < kTitleItemCount && titleCursor < kTitleOptions; ++i) {
    game.Frame(kPadDown);
    game.Frame();
  }
  game.Frame(kPadButton1);
  game.Frame();
  ASSERT_EQ(optionsOpen, 1);
  // Rows of the panel: the band, the value words left to right and where each one's tile starts.
  struct Row {
    int y1, y2;
    std::vector<std::pair<int, const char*>> values;
  };
  const Row rows[] = {
      {355, 387, {{268, "EASY"}, {312, "NORMAL"}, {374, "HARD"}, {422, "MAX"}}},
      {391, 423, {{268, "LONG"}, {312, "NORMAL"}, {374, "SHORT"}}},
      {429, 456, {{268, "LOW"}, {374, "HIGH"}}},  // the panel's bottom edge lies below
  };
  // The rows' labels, each read with the highlight on its row: the highlight underlines it.
  const char* labels[3] = {"CPU", "LIFE", "DETAIL"};
  for (int r = 0; r < 3; ++r) {
    optionsRow = r;
    game.Frame();
    const int top = 362 + 36 * r;  // the labels stand at x 144, 14 rows high
    const uint32_t background = ScreenPixel(140, top - 1);
    EXPECT_TRUE(Reads(140, top - 3, 262, top + 14, background, labels[r], 2, 2)) << labels[r];
    EXPECT_FALSE(ScreenInk(140, top + 14, 262, top + 19, background).empty()) << labels[r] << " is underlined";
  }
  optionsRow = 0;
  game.Frame();
  for (const Row& row : rows) {
    const uint32_t background = ScreenPixel(266, (row.y1 + row.y2) / 2);
    const std::vector<std::pair<int, int>> words = Words(266, row.y1, 500, row.y2, background, 3);
    std::string runs;
    for (const auto& [a, b] : words) runs += " " + std::to_string(a) + "-" + std::to_string(b);
    ASSERT_EQ(words.size(), row.values.size()) << "the words of the row at y " << row.y1 << ":" << runs;
    for (size_t i = 0; i < row.values.size(); ++i) {
      const int end = i + 1 < row.values.size() ? row.values[i + 1].first : 500;
      EXPECT_TRUE(Reads(row.values[i].first, row.y1, end, row.y2, background, row.values[i].second, 1, 2))
          << row.values[i].second << " at x " << row.values[i].first;
    }
  }
}

TEST(ReadableMenus, TrainingMenuLabelsTheItemsAndTheDummyModesTheyStandFor) {
  GameHarness game;
  ASSERT_TRUE(EnterFight(game, kTitleTraining, kCharacterTolvar, kCharacterTolvar, 7, false));
  game.Frames(300);  // the intro
  game.Frame(kPadButton1 << 5);
  game.Frame();
  ASSERT_EQ(pauseMenuOpen, 1);
  const uint32_t plate = ScreenPixel(150, 230);
  // Each item's label on its cursor bar's line, read while the cursor stands elsewhere.
  const struct {
    int barY;
    const char* label;
  } items[8] = {{136, "RESTART"},        {156, "DUMMY"},            {196, "AUTO GUARD"}, {236, "AUTO RECOVERY"},
                {276, "INFINITE GAUGE"}, {316, "CHARACTER SELECT"}, {336, "HIDE MENU"},  {356, "TITLE"}};
  // Each item's label in the eight rows above its cursor's line and the six below, read with the cursor on
  // it (its underline right below the label, its mark at the left end) and elsewhere.
  for (int i = 0; i < 8; ++i) {
    for (const int cursor : {i, (i + 4) % 8}) {
      trainingMenuCursor = cursor;
      game.Frame();
      EXPECT_TRUE(Reads(144, items[i].barY - 8, 500, items[i].barY + 6, plate, items[i].label, 2, 2))
          << "item " << i << " is labelled " << items[i].label << " with the cursor on item " << cursor;
      EXPECT_EQ(ScreenInk(144, items[i].barY + 6, 500, items[i].barY + 8, plate).empty(), cursor != i)
          << "the cursor underlines item " << i << " while it is on it, and only then";
    }
  }
  trainingMenuCursor = 0;
  // The setting words where the menu draws them, each up to the next one or the panel's edge and above the
  // label below, the one naming the setting's value lit.
  const struct {
    int x, y, end;
    const char* word;
    int32_t* setting;
    int value;
  } words[11] = {
      {164, 170, 234, "STAND", &dummyMode, 0},     {234, 170, 324, "CROUCH", &dummyMode, 1},
      {324, 170, 384, "JUMP", &dummyMode, 2},      {384, 170, 464, "2P PAD", &dummyMode, 3},
      {464, 170, 500, "CPU", &dummyMode, 4},       {164, 210, 274, "OFF", &autoGuard, 0},
      {274, 210, 500, "ON", &autoGuard, 1},        {164, 250, 204, "ON", &autoTechOff, 0},
      {204, 250, 500, "OFF", &autoTechOff, 1},     {164, 290, 244, "OFF", &infiniteGauge, 0},
      {244, 290, 500, "ON", &infiniteGauge, 1},
  };
  for (int mode = 0; mode <= 4; ++mode) {
    dummyMode = mode;
    autoGuard = mode % 2;
    autoTechOff = mode % 2;
    infiniteGauge = mode % 2;
    game.Frame();
    for (const auto& w : words) {
      EXPECT_TRUE(Reads(w.x, w.y, w.end, w.y + 16, plate, w.word, 2, 2)) << w.word << " at x " << w.x;
      const bool lit = *w.setting == w.value;
      const uint32_t brightest = [&] {
        uint32_t most = 0;
        for (const auto& [x, y] : ScreenInk(w.x, w.y, w.end, w.y + 16, plate)) {
          most = std::max(most, ScreenPixel(x, y) & 0xFF);
        }
        return most;
      }();
      EXPECT_EQ(brightest > 200, lit) << w.word << " at x " << w.x << " with the setting at " << *w.setting;
    }
  }
}

// The select screen's cursors, where it draws them over the grid's cards: each player's frame and mark read
// on every card, alone and with the other player's cursor on the same card (drawn after player one's), and
// each mark stands out from what lies under it.
TEST(ReadableMenus, SelectCursorsReadOnEveryCardAloneAndTogether) {
  GameHarness game;
  StartOnTheTree(game, [](GameHarness& g) { g.WriteFile("dat\\se\\vek.dat", Ints({1, 1, 1, 1, 1, 1, 0, 0, 0, 0})); });
  titleCursor = 3;  // versus player: both cursors are drawn
  game.Frame(kPadButton1);
  for (int i = 0; i < 100 && sceneIndex != kSceneSelect; ++i) game.Frame();
  ASSERT_EQ(sceneIndex, kSceneSelect);
  game.Frames(40);  // the fade-in
  // Luminance, to tell a mark's ink from its ground.
  auto light = [](uint32_t c) { return ((c >> 16 & 0xFF) * 3 + (c >> 8 & 0xFF) * 6 + (c & 0xFF)) / 10; };
  const struct {
    int player;
    int x, y;  // the mark's place on the cursor's tile
    const char* mark;
    int ring;  // the column of the tile where its frame runs down the left side
    uint32_t colour;
  } cursors[2] = {{0, 6, 6, "1P", 0, 0xF03C32}, {1, 31, 6, "2P", 3, 0x3C78FA}};
  const int cells[7][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}};
  for (const auto& [row, column] : cells) {
    const int x = column == 0 ? 259 : 321, y = 44 + 80 * row + 41 * column;
    for (const int together : {0, 1}) {
      for (const auto& on : cursors) {
        // The cursor on the card, the other one on it too or on another card.
        const int other = 1 - on.player;
        selectRow[on.player] = row;
        selectColumn[on.player] = column;
        selectRow[other] = together ? row : (row + 1) % 3;
        selectColumn[other] = column;
        game.Frame();
        for (const auto& c : cursors) {
          if (c.player != on.player && !together) continue;
          const std::string at = std::string(c.mark) + " on the card at " + std::to_string(x) + ", " +
                                 std::to_string(y) + (together ? " with both cursors" : "");
          const uint32_t ground = ScreenPixel(x + c.x, y + c.y);
          EXPECT_TRUE(Reads(x + c.x, y + c.y, x + c.x + 23, y + c.y + 18, ground, c.mark, 2, 2)) << at;
          const std::set<std::pair<int, int>> ink = ScreenInk(x + c.x, y + c.y, x + c.x + 23, y + c.y + 18, ground);
          ASSERT_FALSE(ink.empty()) << at;
          const uint32_t inkColour = ScreenPixel(ink.begin()->first, ink.begin()->second);
          EXPECT_GE(std::abs(static_cast<int>(light(inkColour)) - static_cast<int>(light(ground))), 100) << at;
          EXPECT_EQ(ScreenPixel(x + c.ring, y + 36), c.colour) << at << ": its frame";
        }
      }
    }
  }
}

// Where a scene types or scrolls its own text over a backdrop, each row of the backdrop is of one colour
// there: no word of the picture lies under the text. The intermission types its talk in two bands across
// the screen; the ending scrolls its roll up the whole screen, in the columns its words take.
TEST(ReadableBackdrops, NoWordOfABackdropLiesUnderTheTextItsSceneDrawsOverIt) {
  GameHarness game;
  StartOnTheTree(game);
  ClearScreen();
  DrawImageStretched(0, 0, kScreenWidth, kScreenHeight, LoadMaskedImage("awp\\ed\\2.awp", "awp\\ed\\2.awp"), 1);
  const std::array<int, 4> roll = Extent(ScreenInk(0, 0, kScreenWidth, kScreenHeight, 0));
  ASSERT_GE(roll[2], roll[0]) << "the roll has words";
  const struct {
    const char* picture;
    int x1, y1, x2, y2;
    const char* text;
  } cases[] = {
      {"awp\\tyuukan\\1.awp", 0, 74, kScreenWidth, 206, "the talk's upper band"},
      {"awp\\tyuukan\\1.awp", 0, 274, kScreenWidth, 406, "the talk's lower band"},
      {"awp\\ed\\1.awp", roll[0], 0, roll[2] + 1, kScreenHeight, "the roll's columns"},
  };
  for (const auto& c : cases) {
    ClearScreen();
    DrawImageStretched(0, 0, kScreenWidth, kScreenHeight, LoadImageFile(c.picture), 1);
    int worded = 0;  // rows of the whole picture with more than one colour: it does carry words
    for (int y = 0; y < kScreenHeight; ++y) worded += !ScreenInk(0, y, kScreenWidth, y + 1, ScreenPixel(0, y)).empty();
    EXPECT_GT(worded, 0) << c.picture;
    for (int y = c.y1; y < c.y2; ++y) {
      if (!ScreenInk(c.x1, y, c.x2, y + 1, ScreenPixel(c.x1, y)).empty()) {
        ADD_FAILURE() << c.picture << " has a word in row " << y << " of " << c.text;
        break;
      }
    }
  }
}

// Words under the places of the continue prompt and its countdown: the ending's roll on black, its column
// moved over them.
void DrawWordsUnderThePrompt(int roll) {
  ClearScreen();
  DrawImageStretched(-100, 0, 540, 480, roll, 1);
}

TEST(ReadableBanners, ContinuePromptAndCountdownReadWholeOnTheirPlatesOverWhatLiesBelow) {
  GameHarness game;
  StartOnTheTree(game);
  const int roll = LoadMaskedImage("awp\\ed\\2.awp", "awp\\ed\\2.awp");
  const int prompt = LoadMaskedImage("awp\\konte\\konte.awp", "awp\\konte\\konte_.awp");
  int32_t digits[10];
  ASSERT_EQ(LoadMaskedImageTiles("awp\\konte\\kazu.awp", "awp\\konte\\kazu_.awp", 10, 5, 2, 128, 128, digits), 1);
  // Where the battle draws them: the prompt twice its size, the digits as they are.
  DrawWordsUnderThePrompt(roll);
  ASSERT_FALSE(ScreenInk(0, 100, kScreenWidth, 180, 0).empty());
  ASSERT_FALSE(ScreenInk(282, 192, 358, 288, 0).empty());
  DrawImageStretched(0, 100, 640, 180, prompt, 1);
  EXPECT_TRUE(Reads(4, 104, 636, 176, ScreenPixel(20, 140), "CONTINUE?", 8, 8));
  for (int d = 0; d < 10; ++d) {
    DrawWordsUnderThePrompt(roll);
    DrawImageStretched(256, 176, 384, 304, digits[d], 1);
    EXPECT_TRUE(Reads(282, 192, 358, 288, ScreenPixel(284, 194), std::to_string(d), 11, 11)) << "digit " << d;
  }
}

// The talks' portraits, drawn where the bands draw them: the upper band's as it is at its left end, the lower
// band's mirrored at its right end. Either way the name reads forwards in the card's left half.
TEST(ReadablePortraits, TalkPortraitsNameTheSpeakerForwardsInEitherBand) {
  GameHarness game;
  StartOnTheTree(game);
  const char* names[14] = {"TOLVAR", "POVA",   "DORRAN", "PELLOW", "SENNIT", "KESTLE", "DUNMOR",
                           "MIRRAK", "WENDO",  "MALLEK", "TISSEL", "OSTREL", "GARVIN", "HARROV"};
  for (int k = 0; k < 14; ++k) {
    const std::string file = "awp\\kaiwa\\" + std::to_string(k);
    const int portrait = LoadMaskedImage((file + ".awp").c_str(), (file + "_.awp").c_str());
    ClearScreen();
    DrawImageStretched(0, 74, 132, 206, portrait, 1);    // the upper band's
    DrawImageStretched(640, 274, 508, 406, portrait, 1);  // the lower band's, mirrored
    for (const int left : {0, 508}) {
      const int top = left == 0 ? 74 : 274;
      // The name band: the card's bottom quarter less its edge; its left half holds the name in white.
      std::set<std::pair<int, int>> ink;
      for (int y = top + 99; y < top + 128; ++y) {
        for (int x = left + 3; x < left + 65; ++x) {
          if (ScreenPixel(x, y) == 0xFAFAFAu) ink.insert({x, y});
        }
      }
      // Three rows high a font pixel; as wide as the half leaves room for.
      const bool reads = Spells(ink, names[k], 1, 3) || Spells(ink, names[k], 2, 3) || Spells(ink, names[k], 3, 3);
      EXPECT_TRUE(reads) << names[k] << " in the band at x " << left;
    }
  }
}

// The round's calls in a real fight, read while both fighters stand at their starting places: every fighter
// on either side (ostrel unlocked by six story clears), the pair on player one's.
struct Pairing {
  int one, two;
  int oneAs = -1;  // as EnterComputerFight's playerOneAs
};

class ReadableCalls : public ::testing::TestWithParam<Pairing> {};

TEST_P(ReadableCalls, ReadyAndFightReadWholeBetweenTheFighters) {
  GameHarness game;
  const auto unlockOstrel = [](GameHarness& g) { g.WriteFile("dat\\se\\vek.dat", Ints({1, 1, 1, 1, 1, 1, 0, 0, 0, 0})); };
  ASSERT_TRUE(EnterComputerFight(game, GetParam().one, GetParam().two, 7, true, 2, unlockOstrel, GetParam().oneAs));
  const struct {
    int phase;  // the round-start timer while the call is shown fully
    const char* word;
  } calls[] = {{140, "READY"}, {50, "FIGHT"}};
  for (const auto& call : calls) {
    for (int i = 0; i < 3000 && battlePhaseTimer != call.phase; ++i) game.Frame();
    ASSERT_EQ(battlePhaseTimer, call.phase);
    // The plate stands over (234, 214)-(406, 266) with a frame two pixels wide.
    EXPECT_TRUE(Reads(236, 216, 404, 264, ScreenPixel(237, 217), call.word, 5, 5)) << call.word;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFighterOnEitherSide, ReadableCalls,
                         ::testing::Values(Pairing{kCharacterTolvar, kCharacterPellow},
                                           Pairing{kCharacterPellow, kCharacterSennit},
                                           Pairing{kCharacterSennit, kCharacterDunmor},
                                           Pairing{kCharacterDunmor, kCharacterMirrak},
                                           Pairing{kCharacterMirrak, kCharacterOstrel},
                                           Pairing{kCharacterOstrel, kCharacterGarvin},
                                           Pairing{kCharacterGarvin, kCharacterTolvar},
                                           Pairing{kCharacterTolvar, kCharacterDunmor, kCharacterPair}));

// The top bar's words over the fighters on the ground. Every picture the tree draws of a fighter there
// (standing, walking, crouching, guarding, hit, knocked down, getting up, its win pose, its intro and its
// moves on the ground), placed as the battle places a fighter's picture, with the camera framing two
// fighters on the floor as it does: wherever along the floor the fighter stands, none of it comes into the
// rows of a word.
class ReadableTopBar : public FighterOnTheTree, public ::testing::WithParamInterface<int> {};

// The first row of the screen with a pixel that is not black; the screen's height when there is none.
int TopInkRow() {
  const uint32_t* pixels = KitFramebuffer();
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    if (pixels[i] != 0) return i / kScreenWidth;
  }
  return kScreenHeight;
}

TEST_P(ReadableTopBar, NoFighterOnTheGroundReachesIntoTheNamesOrTheFrameCounter) {
  const assets::FighterArt& art = assets::FighterById(GetParam());
  LoadMirrorMatch(art.id);
  FighterRecord& f = fighters[0];
  ASSERT_EQ(f.posY + static_cast<float>(f.spriteHeight), static_cast<float>(kGroundY)) << art.name;
  // Close enough that the view does not open; the camera's own framing of the two.
  fighters[1].posX = f.posX + 200;
  UpdateZoomAndShake();
  ASSERT_EQ(cameraZoom, 0.0f);
  cameraX = 320;  // a scroll that keeps the stage's edges out of the view
  f.facing = 0;
  f.posX = cameraX + static_cast<float>(kScreenWidth / 2 - f.spriteWidth / 2);  // the middle of the screen

  const struct {
    ScreenArea area;
    const char* what;
  } words[] = {{kNamePlateAreas[0], "player one's name"},
               {kNamePlateAreas[1], "player two's name"},
               {kFpsUnitsArea, "the frame rate's units"},
               {kFpsTensArea, "the frame rate's tens"},
               {kFpsLabelArea, "the frame rate's label"}};
  const std::vector<assets::SpritePose> poses = assets::PosesOf(art);
  int grounded = 0;
  for (int sprite = 0; sprite < static_cast<int>(poses.size()); ++sprite) {
    if (poses[sprite].stance == assets::Stance::kAir) continue;
    grounded += 1;
    ClearScreen();
    // The tree's frame cells move no picture: the cell's offsets are 0.
    DrawFighterSpriteNumber(0, sprite, 0, 0, OffsetFacing::kMirrored);
    const int top = TopInkRow();
    ASSERT_LT(top, kScreenHeight) << art.name << " sprite " << sprite << " is drawn";
    for (const auto& word : words) {
      // A fighter walks under every word: the word's rows across the whole screen.
      EXPECT_GE(top, word.area.y2) << art.name << " sprite " << sprite << " reaches up to y " << top
                                   << ", into the rows of " << word.what;
    }
  }
  EXPECT_GT(grounded, 100) << art.name;
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, ReadableTopBar,
                         ::testing::Values(kCharacterTolvar, kCharacterPellow, kCharacterSennit,
                                           kCharacterDunmor, kCharacterMirrak, kCharacterPair,
                                           kCharacterOstrel, kCharacterGarvin),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(assets::FighterById(info.param).folder);
                         });

}  // namespace
