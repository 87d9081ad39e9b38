/*
 * Cuts a PNG sheet into tiles with `CreateImageTilesFromMemory` and checks each tile by drawing it
 * and reading screen pixels back. The tests cover the order of the tiles, failures that must set
 * every requested handle to -1, a grey mask that scales colour, and the green colour key. Each
 * test starts from a reset kit with pure green set as the transparent colour.
 */
#include <gtest/gtest.h>

#include <climits>

#include "kit/kit.h"
#include "tests/support/pictures.h"

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// Tiles see through the game's colour key, pure green, as its pictures do.
class KitTileCutting : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingKit();
    SetTransparentColor(0, 255, 0);
  }
};

TEST_F(KitTileCutting, TilesAreCutRowByRow) {
  // A 3 x 2 sheet of 2 x 2 tiles, each tile one colour.
  const uint32_t colours[6] = {0x100000, 0x200000, 0x300000, 0x400000, 0x500000, 0x600000};
  TestPicture sheet = SolidPicture(6, 4, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) sheet.At(x, y) = kOpaque | colours[y / 2 * 3 + x / 2];
  const std::vector<uint8_t> bytes = EncodePng(sheet);
  // Eight slots, so even the failing case that asks for seven tiles has room for every handle.
  int handles[8];
  // Asks for 5 of the 6 cells, 3 across and 2 down, each 2 x 2.
  ASSERT_EQ(CreateImageTilesFromMemory(bytes.data(), static_cast<int>(bytes.size()), 5, 3, 2, 2, 2, handles, 1,
                                       nullptr, 0),
            0);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(handles[i], &w, &h), 0);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    DrawImageStretched(0, 0, 2, 2, handles[i], 1);
    // Screen pixels are compared without the alpha byte, so the expected values leave out
    // `kOpaque`.
    EXPECT_EQ(ScreenPixel(0, 0), colours[i]);
    EXPECT_EQ(ScreenPixel(1, 1), colours[i]);
  }

  struct Failure {
    const char* name;
    int count, across, down, w, h;
  };
  const Failure failures[] = {
      {"tiles wider than the sheet", 6, 3, 2, 3, 2},
      {"tiles taller than the sheet", 6, 3, 2, 2, 3},
      {"more tiles than the grid holds", 7, 3, 2, 2, 2},
      {"no tile size", 2, 3, 2, 0, 2},
      {"a grid whose rows overflow an int", 2, INT_MAX, 1, 1, 5000000},
  };
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.name);
    // A sentinel in every slot shows that a failed cut overwrites each requested handle with -1.
    for (int& h : handles) h = 12345;
    EXPECT_EQ(CreateImageTilesFromMemory(bytes.data(), static_cast<int>(bytes.size()), f.count, f.across,
                                         f.down, f.w, f.h, handles, 1, nullptr, 0),
              -1);
    for (int i = 0; i < f.count; ++i) EXPECT_EQ(handles[i], -1);
  }
  // A 2 x 2 mask does not match the 6 x 4 sheet, so the cut must fail.
  const std::vector<uint8_t> wrongMask = EncodePng(GreyPicture(2, 2, 255));
  EXPECT_EQ(CreateImageTilesFromMemory(bytes.data(), static_cast<int>(bytes.size()), 6, 3, 2, 2, 2, handles, 1,
                                       wrongMask.data(), static_cast<int>(wrongMask.size())),
            -1);
  // The count was 6, so the last handle requested is index 5.
  EXPECT_EQ(handles[5], -1);
}

TEST_F(KitTileCutting, TilesTakeTheSheetMask) {
  TestPicture sheet = SolidPicture(4, 2, kOpaque | 0xC86400);
  TestPicture mask = GreyPicture(4, 2, 255);
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) mask.At(x, y) = kOpaque | 0x808080;
  const std::vector<uint8_t> bytes = EncodePng(sheet), maskBytes = EncodePng(mask);
  int handles[2];
  ASSERT_EQ(CreateImageTilesFromMemory(bytes.data(), static_cast<int>(bytes.size()), 2, 2, 1, 2, 2, handles, 1,
                                       maskBytes.data(), static_cast<int>(maskBytes.size())),
            0);
  DrawImageStretched(0, 0, 2, 2, handles[0], 1);
  DrawImageStretched(2, 0, 4, 2, handles[1], 1);
  // White mask: the colour is drawn unchanged.
  EXPECT_EQ(ScreenPixel(0, 0), 0xC86400u);
  // Grey 0x80 halves each channel: C8 to 64, 64 to 32, 00 stays 00.
  EXPECT_EQ(ScreenPixel(2, 0), 0x643200u) << "the second tile is drawn at its half of the mask";
}

TEST_F(KitTileCutting, TilesSeeThroughTheColourKeyAsPicturesDo) {
  // The key colour, and the one next to black: only the first is the game's sign for "seen through".
  TestPicture sheet = SolidPicture(2, 1, kOpaque | 0x00FF00);
  sheet.At(1, 0) = kOpaque | 0x000001;
  const std::vector<uint8_t> bytes = EncodePng(sheet);
  // The same sheet is cut once with transparency on and once with it off.
  for (int useTransparency : {1, 0}) {
    SCOPED_TRACE(useTransparency);
    int handles[2];
    ASSERT_EQ(CreateImageTilesFromMemory(bytes.data(), static_cast<int>(bytes.size()), 2, 2, 1, 1, 1, handles,
                                         useTransparency, nullptr, 0),
              0);
    // Grey is painted first, so a see-through pixel shows 0xC0C0C0 instead of green.
    DrawRect(0, 0, 2, 1, 0xC0C0C0, 1);
    DrawImageStretched(0, 0, 1, 1, handles[0], 1);
    DrawImageStretched(1, 0, 2, 1, handles[1], 1);
    EXPECT_EQ(ScreenPixel(0, 0), useTransparency ? 0xC0C0C0u : 0x00FF00u);
    // A colour one step from black is not the key, so it is drawn in both runs.
    EXPECT_EQ(ScreenPixel(1, 0), 0x000001u);
  }
}

}  // namespace
