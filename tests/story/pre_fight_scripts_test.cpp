// Every pre-fight script walked page by page: its pages, bands, portraits, names, lines and voices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "common/fighter_record.h"
#include "kit/kit.h"
#include "story/dialogue.h"
#include "story/figures.h"
#include "tests/story/script_walk.h"

using namespace scriptwalk;

namespace {

// clang-format off
// Pages of each pairing's talk: rows by player one's id, columns by player two's; 0 where there is none.
constexpr int kPageCounts[kCharacterCount][kCharacterCount] = {
  {0, 5, 4, 4, 6, 6, 3,  7},
  {6, 0, 5, 4, 3, 8, 6,  6},
  {7, 4, 0, 5, 4, 9, 4,  7},
  {4, 2, 5, 0, 4, 9, 4,  3},
  {8, 3, 5, 6, 0, 4, 7,  9},
  {0, 0, 0, 0, 0, 0, 0,  0},
  {9, 7, 5, 5, 5, 10, 0, 12},
  {4, 5, 6, 3, 4, 7, 5,  0},
};
// clang-format on

// The lines typed only to their 40th byte, shown whole by a press: (player one, player two, page, line).
const std::map<std::tuple<int, int, int, int>, int> kLongLines = {
    {{1, 0, 3, 1}, 42}, {{1, 5, 2, 1}, 42}, {{2, 5, 5, 3}, 42}, {{4, 6, 6, 1}, 42},
    {{6, 7, 9, 1}, 46}, {{6, 7, 10, 1}, 44}, {{6, 5, 2, 3}, 42}, {{7, 5, 6, 1}, 44},
};

}  // namespace

// Walks all kCharacterCount x kCharacterCount pairings; kPageCounts has seven non-zero entries in
// each row but the all-zero row 5, which makes the 49 scripts counted at the end.
TEST(PreFightScripts, EveryPairingOfTheLaddersHasItsPagesAndNoOtherHasAny) {
  const std::string tree = std::string(CORVANE_BINARY_DIR) + "/assets/";
  int scripts = 0, longLinesSeen = 0;
  for (int one = 0; one < kCharacterCount; ++one) {
    for (int two = 0; two < kCharacterCount; ++two) {
      const DialogueScript* script = PreFightScript(one, two);
      const std::string pairing = std::to_string(one) + " against " + std::to_string(two);
      if (kPageCounts[one][two] == 0) {
        EXPECT_EQ(script, nullptr) << pairing;
        continue;
      }
      ASSERT_NE(script, nullptr) << pairing;
      ++scripts;
      // Asserted, so a wrong count stops the walk before pages past the real ones are read.
      ASSERT_EQ(script->pageCount, kPageCounts[one][two]) << pairing;
      for (int p = 0; p < script->pageCount; ++p) {
        const DialoguePage& page = script->pages[p];
        const std::string where = pairing + ", page " + std::to_string(p);
        // The portrait must index kFigures below Harrov, the last figure and the only one with no
        // character, so the lookup below is in range.
        ASSERT_GE(page.portrait, 0) << where;
        ASSERT_LT(page.portrait, kPortraitHarrov) << where;
        const Figure& figure = kFigures[page.portrait];
        EXPECT_TRUE(figure.character == one || figure.character == two) << where << ": a portrait the fight loads";
        // The band follows whose figure speaks: player one's on the upper band, player two's on
        // the lower.
        EXPECT_EQ(page.side, figure.character == one ? kUpperBand : kLowerBand) << where;
        EXPECT_STREQ(page.speaker, figure.name) << where << ": the name of the figure shown";
        // Shorter than kDialogueLineBytes, so the name fits its row with its terminator.
        EXPECT_LT(std::strlen(page.speaker), static_cast<size_t>(kDialogueLineBytes));

        // Lines typed only to their 40th byte keep their length; the others fit the typing.
        unsigned exempt = 0;
        for (int k = 0; k < RowsWritten(page); ++k) {
          const auto longLine = kLongLines.find({one, two, p, k});
          if (longLine == kLongLines.end()) continue;
          // Counted here and compared with the map's size at the end, so every listed long line
          // must actually be met.
          ++longLinesSeen;
          EXPECT_EQ(std::strlen(page.lines[k]), static_cast<size_t>(longLine->second)) << where << " line " << k;
          exempt |= 1u << k;
        }
        ExpectPageText(page, kRevealMax, where, exempt);
        EXPECT_EQ(RowsWritten(page), RowsWithWords(page)) << where << ": no blank rows before a fight";

        // Silent pages skip the voice checks; the next test pins down which pages they are.
        if (page.voice == nullptr) continue;
        const std::string voice = page.voice;
        EXPECT_EQ(voice.rfind(std::string("wave\\") + figure.voiceFolder + "\\scenario\\s_", 0), 0u)
            << where << ": " << voice << " is in its speaker's folder";
        // The literal is the voice path with an empty folder, 24 bytes, so with "tolvar" the path
        // must be 30 bytes, which pins a three-digit number after s_.
        EXPECT_EQ(voice.size(), std::string("wave\\\\scenario\\s_000.ogg").size() + std::strlen(figure.voiceFolder));
        EXPECT_FALSE(ResolveGamePath((tree + voice).c_str()).empty()) << voice << " is in the placeholder tree";
      }
    }
  }
  EXPECT_EQ(scripts, 49);
  EXPECT_EQ(longLinesSeen, static_cast<int>(kLongLines.size()));
}

TEST(PreFightScripts, PagesWithoutAVoiceAreTheOnesThatLetTheLastPlayOn) {
  // (player one, player two, page) of every page that starts no voice of its own.
  const std::tuple<int, int, int> silent[] = {
      {0, 5, 4}, {2, 0, 5}, {2, 3, 1}, {2, 7, 0}, {2, 7, 1}, {4, 6, 5},
      {4, 7, 3}, {4, 7, 6}, {6, 0, 0}, {6, 0, 1}, {6, 1, 1}, {6, 1, 5},
  };
  int seen = 0;
  for (int one = 0; one < kCharacterCount; ++one) {
    for (int two = 0; two < kCharacterCount; ++two) {
      const DialogueScript* script = PreFightScript(one, two);
      if (script == nullptr) continue;
      for (int p = 0; p < script->pageCount; ++p) {
        if (script->pages[p].voice != nullptr) continue;
        // Each silent page must be in the list and, with the count checked after, the twelve
        // entries must all be met.
        ++seen;
        EXPECT_NE(std::find(std::begin(silent), std::end(silent), std::make_tuple(one, two, p)), std::end(silent))
            << one << " against " << two << ", page " << p << " has no voice";
      }
    }
  }
  EXPECT_EQ(seen, static_cast<int>(std::size(silent)));
}

TEST(PreFightScripts, OutOfRangeIdsHaveNoScript) {
  // Ids just below 0 and at 8, one past the last column, on either side.
  for (auto [one, two] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{8, 0}, std::pair{0, 8}}) {
    EXPECT_EQ(PreFightScript(one, two), nullptr);
  }
}
