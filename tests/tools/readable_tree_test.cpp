// The placeholder tree's menus read as a player reads them: the words fit their places and say what they
// stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battle/match_flow.h"
#include "battle/training.h"
#include "common/fighter_record.h"
#include "frontend/frontend.h"
#include "shell/scene.h"
#include "tests/support/harness.h"
#include "tests/support/pictures.h"
#include "tests/support/whole_fight.h"
#include "tools/make_assets/canvas.h"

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
bool Reads(int x1, int y1, int x2, int y2, uint32_t background, const std::string& word, int sx, int sy) {
  const std::set<std::pair<int, int>> ink = ScreenInk(x1, y1, x2, y2, background);
  if (ink.empty()) return false;
  int left = x2, top = y2;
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

// The game on a copy of the tree, started and shown its title.
void StartOnTheTree(GameHarness& game) {
  namespace fs = std::filesystem;
  fs::copy(fs::path(CORVANE_BINARY_DIR) / "assets", game.Dir().Path(), fs::copy_options::recursive);
  game.WriteFile("op.dat", Ints({1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
  sceneIndex = kSceneOpeningMovie;
  ASSERT_EQ(game.Start(), 0);
  for (int i = 0; i < 10 && sceneIndex != kSceneTitle; ++i) game.Frame();
  ASSERT_EQ(sceneIndex, kSceneTitle);
  game.Frame();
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
  for (int i = 0; i < 8; ++i) {
    trainingMenuCursor = (i + 4) % 8;
    game.Frame();
    EXPECT_TRUE(Reads(141, items[i].barY - 5, 500, items[i].barY + 13, plate, items[i].label, 2, 2))
        << "item " << i << " is labelled " << items[i].label;
  }
  trainingMenuCursor = 0;
  // The setting words where the menu draws them, each up to the next one or the panel's edge, the one
  // naming the setting's value lit.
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
      EXPECT_TRUE(Reads(w.x, w.y, w.end, w.y + 20, plate, w.word, 2, 2)) << w.word << " at x " << w.x;
      const bool lit = *w.setting == w.value;
      const uint32_t brightest = [&] {
        uint32_t most = 0;
        for (const auto& [x, y] : ScreenInk(w.x, w.y, w.end, w.y + 20, plate)) most = std::max(most, ScreenPixel(x, y) & 0xFF);
        return most;
      }();
      EXPECT_EQ(brightest > 200, lit) << w.word << " at x " << w.x << " with the setting at " << *w.setting;
    }
  }
}

}  // namespace
