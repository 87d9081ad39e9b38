// What every story script's walk checks of a page: who the portrait shows, and lines that read as one
// quotation in plain printable text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "story/dialogue.h"

namespace scriptwalk {

// Each figure by portrait id: its character (whose fight loads the portrait; -1 none), its name and its
// voice folder.
struct Figure {
  int character;
  const char* name;
  const char* voiceFolder;
};
inline constexpr Figure kFigures[] = {
    {0, "Tolvar", "tolvar"}, {0, "Pova", "pova"},     {1, "Dorran", "dorran"}, {1, "Pellow", "pellow"},
    {2, "Sennit", "sennit"}, {3, "Kestle", "kestle"}, {3, "Dunmor", "gravak"}, {4, "Mirrak", "mirrak"},
    {4, "Wendo", "wendo"},   {5, "Mallek", "mallek"}, {5, "Tissel", "tissel"}, {6, "Ostrel", "ostrel"},
    {7, "Garvin", "garvin"}, {-1, "Harrov", "harrov"},
};

// The rows a page writes, and of them the ones with words (they come first; the others are blank).
inline int RowsWritten(const DialoguePage& page) {
  int n = 0;
  while (n < kDialogueLines && page.lines[n] != nullptr) ++n;
  return n;
}
inline int RowsWithWords(const DialoguePage& page) {
  int n = 0;
  while (n < RowsWritten(page) && page.lines[n][0] != '\0') ++n;
  return n;
}

// Rows written without a gap, words first, each line printable ASCII at most maxBytes long, and the lines
// with words one quotation: opened on the first, indented on the others, closed on the last. The lines of
// the mask's bits are left to the caller's own length check.
inline void ExpectPageText(const DialoguePage& page, size_t maxBytes, const std::string& where,
                           unsigned lengthExempt = 0) {
  const int written = RowsWritten(page), words = RowsWithWords(page);
  for (int k = written; k < kDialogueLines; ++k) EXPECT_EQ(page.lines[k], nullptr) << where << ": no gap";
  EXPECT_GE(words, 1) << where;
  for (int k = words; k < written; ++k) EXPECT_STREQ(page.lines[k], "") << where << ": blank rows last";
  for (int k = 0; k < words; ++k) {
    const std::string line = page.lines[k];
    if ((lengthExempt >> k & 1u) == 0) {
      EXPECT_LE(line.size(), maxBytes) << where << " line " << k << ": " << line;
    }
    for (char c : line) EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << where << " line " << k;
    EXPECT_EQ(line.front(), k == 0 ? '"' : ' ') << where << " line " << k;
    EXPECT_EQ(line.back() == '"', k == words - 1) << where << " line " << k;
  }
  EXPECT_GT(std::string(page.speaker).size(), 0u) << where;
}

}  // namespace scriptwalk
