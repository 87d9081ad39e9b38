// Every post-fight script walked page by page: its pages, bands, portraits, names, lines and voices.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/fighter_record.h"
#include "kit/kit.h"
#include "story/dialogue.h"
#include "story/figures.h"
#include "tests/story/script_walk.h"

using namespace scriptwalk;

// clang-format off
// Pages of each pairing's lines: rows by the winner, player one, columns by the beaten; 0 where there is none.
constexpr int kPostFightPages[kCharacterCount][kCharacterCount] = {
  {0, 1, 1, 1, 1, 1, 1, 2},
  {2, 0, 2, 2, 1, 3, 1, 1},
  {1, 1, 0, 1, 1, 4, 1, 1},
  {1, 1, 1, 0, 1, 1, 1, 1},
  {1, 2, 1, 2, 0, 3, 2, 1},
  {0, 0, 0, 0, 0, 0, 0, 0},
  {1, 1, 1, 1, 1, 1, 0, 2},
  {1, 1, 1, 1, 1, 1, 1, 0},
};
// clang-format on

TEST(PostFightScripts, EveryWinOfTheLaddersHasItsLinesAndNoOtherPairingHasAny) {
  const std::string tree = std::string(CORVANE_BINARY_DIR) + "/assets/";
  int scripts = 0;
  for (int one = 0; one < kCharacterCount; ++one) {
    for (int two = 0; two < kCharacterCount; ++two) {
      const DialogueScript* script = PostFightScript(one, two);
      const std::string pairing = std::to_string(one) + " beat " + std::to_string(two);
      if (kPostFightPages[one][two] == 0) {
        EXPECT_EQ(script, nullptr) << pairing;
        continue;
      }
      ASSERT_NE(script, nullptr) << pairing;
      ++scripts;
      ASSERT_EQ(script->pageCount, kPostFightPages[one][two]) << pairing;
      // Kept as the game had them: against the pair, sennit's first page shows tissel's portrait over
      // kestle's name and voice, and mirrak's pages play voices from tolvar's folder.
      const bool kestleWithTissel = one == kCharacterSennit && two == kCharacterPair;
      const bool tolvarsVoices = one == kCharacterMirrak && two == kCharacterPair;
      for (int p = 0; p < script->pageCount; ++p) {
        const DialoguePage& page = script->pages[p];
        const std::string where = pairing + ", page " + std::to_string(p);
        ASSERT_GE(page.portrait, 0) << where;
        ASSERT_LT(page.portrait, kPortraitHarrov) << where;
        const Figure& shown = kFigures[page.portrait];
        const Figure& speaker = kestleWithTissel && p == 0 ? kFigures[kPortraitKestle] : shown;
        EXPECT_TRUE(shown.character == one || shown.character == two) << where << ": a portrait the fight loads";
        if (!(kestleWithTissel && p == 0)) {
          EXPECT_EQ(page.side, shown.character == one ? kUpperBand : kLowerBand) << where;
        }
        EXPECT_STREQ(page.speaker, speaker.name) << where;
        ExpectPageText(page, 38, where);
        if (page.voice == nullptr) {
          EXPECT_TRUE(one == kCharacterPellow && two == kCharacterDunmor && p == 1) << where << " has no voice";
          continue;
        }
        const std::string folder = tolvarsVoices ? "tolvar" : speaker.voiceFolder;
        EXPECT_EQ(std::string(page.voice).rfind("wave\\" + folder + "\\scenario\\s_", 0), 0u) << where;
        EXPECT_FALSE(ResolveGamePath((tree + page.voice).c_str()).empty()) << page.voice << " is in the tree";
      }
    }
  }
  EXPECT_EQ(scripts, 49);
}
