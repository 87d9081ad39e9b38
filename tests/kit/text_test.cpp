/*
 * Checks the kit's text path in two layers: `DecodeShiftJis` turns Shift_JIS bytes into UTF-8 and
 * stops at a byte limit, and the headless drawing tests render strings and measure the lit pixels
 * of the 640 x 480 framebuffer. The `KitTextDrawing` fixture starts the headless kit and sets the
 * default font before each test. Each `Draw` call clears the screen first, so every box it returns
 * reflects that one string alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/kit.h"
#include "kit/platform.h"

namespace {

TEST(KitText, ShiftJisDecoding) {
  struct Case {
    std::string in;
    std::string out;
    const char* what;
  };
  const Case cases[] = {
      {"Round 1 Fight!", "Round 1 Fight!", "ASCII"},
      {"\x81\x77", "\u300E", "white corner bracket opens"},
      {"\x81\x78", "\u300F", "white corner bracket closes"},
      {"\x81\x40", "\u3000", "ideographic space"},
      {"\x82\xA0\x88\xA4", "\u3042\u611B", "hiragana and kanji"},
      {"\xB1", "\uFF71", "half-width katakana is one byte"},
      {"AB\x82", "AB", "a dangling lead byte is dropped"},
      {"\x81\x77\x81", "\u300E", "a dangling lead byte after a whole character"},
      {"", "", "empty"},
  };
  // Each case prints its description on failure, so one broken case does not hide the others.
  for (const Case& c : cases) EXPECT_EQ(kit::DecodeShiftJis(c.in.c_str()), c.out) << c.what;
  EXPECT_EQ(kit::DecodeShiftJis(nullptr), "");
}

TEST(KitText, StopsAtTheByteLimit) {
  // 300 bytes in, 256 out: the decoder reads at most 256 bytes.
  EXPECT_EQ(kit::DecodeShiftJis(std::string(300, 'a').c_str()), std::string(256, 'a'));
  // The 256th byte is a lead byte: its second byte lies past the limit, so the character is dropped.
  const std::string cut = std::string(255, 'a') + "\x82\xA0";
  EXPECT_EQ(kit::DecodeShiftJis(cut.c_str()), std::string(255, 'a'));
}

// Starts as an inverted box (left 640, right -1), so the first lit pixel sets all four edges
// through min and max; with nothing lit, lit stays 0 and right stays -1.
struct Box {
  int left = 640, top = 480, right = -1, bottom = -1, lit = 0;
};

Box LitPixels() {
  Box b;
  const uint32_t* p = KitFramebuffer();
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // The top byte is ignored, so only a nonzero RGB counts as lit.
      if ((p[y * 640 + x] & 0xFFFFFF) == 0) continue;
      b.left = std::min(b.left, x);
      b.right = std::max(b.right, x);
      b.top = std::min(b.top, y);
      b.bottom = std::max(b.bottom, y);
      ++b.lit;
    }
  }
  return b;
}

class KitTextDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(KitInitHeadless(), 0);
    // The drawing expectations assume the Mincho face, so the test stops here if no font file is
    // found.
    ASSERT_FALSE(kit::FontFilePath().empty()) << "the Mincho face is installed";
    SetDefaultFontSize(20);
    SetDefaultFontThickness(8);
    SetDefaultFontFace("MS Mincho", 1);
    SetDefaultFontType(2);
  }
  Box Draw(const char* s, int x = 176, int y = 105) {
    ClearScreen();
    DrawTextAt(x, y, s, MakeColor(255, 255, 255), 0);
    return LitPixels();
  }
};

TEST_F(KitTextDrawing, TextCoversPixelsWhereItIsDrawn) {
  const Box b = Draw("\x81\x77\x82\xA0\x81\x78");  // three full-width characters
  ASSERT_GT(b.lit, 60);
  EXPECT_GE(b.left, 176);
  // Three 20-pixel cells from x 176 reach at most 236, plus 2 pixels of slack for the glyph edge.
  EXPECT_LE(b.right, 176 + 3 * 20 + 2);
  EXPECT_GE(b.right, 176 + 2 * 20) << "the closing bracket stands in the third cell";
  EXPECT_GE(b.top, 105);
  EXPECT_LE(b.bottom, 105 + 26);
  const Box ascii = Draw("A", 0, 0);
  EXPECT_LE(ascii.right, 14) << "an ASCII letter is half a cell wide";
  EXPECT_LE(ascii.bottom, 26);
}

TEST_F(KitTextDrawing, IdeographicSpaceAdvancesAFullCellAndDrawsNothing) {
  EXPECT_EQ(Draw("\x81\x40").lit, 0);
  const Box plain = Draw("A");
  const Box spaced = Draw("\x81\x40" "A");
  // The space should move the letter right by one 20-pixel cell, give or take a pixel.
  EXPECT_NEAR(spaced.left - plain.left, 20, 1);
  EXPECT_EQ(spaced.lit, plain.lit);
}

TEST_F(KitTextDrawing, DanglingLeadByteAndLimitsDrawLikeTheWholeText) {
  Draw("AB");
  // A framebuffer hash compares the two drawings pixel for pixel, not just their boxes.
  const uint32_t whole = KitFramebufferHash();
  Draw("AB\x82");
  EXPECT_EQ(KitFramebufferHash(), whole);
  EXPECT_EQ(Draw("").lit, 0);
  EXPECT_EQ(Draw(nullptr).lit, 0);
}

TEST_F(KitTextDrawing, ThicknessEmboldensAndTypeTwoSmooths) {
  SetDefaultFontThickness(4);
  const Box thin = Draw("\x88\xA4\x88\xA4");
  SetDefaultFontThickness(8);
  const Box bold = Draw("\x88\xA4\x88\xA4");
  EXPECT_GT(bold.lit, thin.lit);

  auto greys = [] {
    int n = 0;
    const uint32_t* p = KitFramebuffer();
    // Text is drawn in white on black, so any pixel that is neither black nor 0xFFFFFF is a
    // blended edge pixel.
    for (int i = 0; i < 640 * 480; ++i) n += (p[i] & 0xFFFFFF) != 0 && (p[i] & 0xFFFFFF) != 0xFFFFFF;
    return n;
  };
  EXPECT_GT(greys(), 0) << "antialiased edges";
  // With type 0 the same glyphs are drawn again, and no grey pixel may remain.
  SetDefaultFontType(0);
  Draw("\x88\xA4\x88\xA4");
  EXPECT_EQ(greys(), 0) << "plain text is full colour or nothing";
  SetDefaultFontSize(40);
  const Box large = Draw("\x88\xA4", 0, 0);
  EXPECT_GT(large.right, 30);
}

}  // namespace
