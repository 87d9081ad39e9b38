/*
 * Tests of the shell's loaders for pictures, masked pictures, tile sheets, fighter and partner
 * sprite sheets and sounds, run in a started GameHarness whose working folder receives the files
 * under the game's backslash paths. Handles are checked by drawing them with Shown and reading
 * back a pixel. Batches and ahead decoding are checked against one-by-one loads by comparing their
 * results and the kit's log of files read. Faults are checked by capturing stderr, where each path
 * appears with forward slashes and at most once per run, so a test that needs a path named again
 * first calls kit::ForgetNamedGameFiles.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/battle_images.h"
#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/picture_store.h"
#include "shell/loaders.h"
#include "shell/scene.h"
#include "tests/shell/ordinary_user.h"
#include "tests/support/harness.h"
#include "tests/support/pictures.h"
#include "tests/support/sounds.h"

namespace {

// Colours are 0xAARRGGBB; Shown returns only the RGB part, so kRed shows as 0xFF0000 and kBlue as
// 0x0000FF.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

// A PNG padded with zero bytes to exactly size bytes, as one sprite of a sheet (decoders stop at its end).
std::vector<uint8_t> PngOfSize(const TestPicture& picture, size_t size) {
  // EXPECT_LE fails the test if the encoded picture is larger than its slot, because the resize
  // would then cut it; the zero padding makes each sprite take exactly its size-table entry, so
  // sprite n starts at the sum of the sizes before it.
  std::vector<uint8_t> bytes = EncodePng(picture);
  EXPECT_LE(bytes.size(), size);
  bytes.resize(size, 0);
  return bytes;
}

// Joins the parts end to end: with slots of 1000 and 500 bytes, the second sprite starts at byte
// 1000 and the blob is 1500 bytes long.
std::vector<uint8_t> Concat(const std::vector<std::vector<uint8_t>>& parts) {
  std::vector<uint8_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The colour the picture shows when drawn over black at the top-left corner, or -1 when nothing is drawn.
int64_t Shown(const GameHarness& game, int pic) {
  // Clearing first means the pixel comes from this draw alone; the picture is stretched to 4 x 4
  // at the origin, so pixel (1, 1) lies inside it whatever its own size.
  ClearScreen();
  DrawImageStretched(0, 0, 4, 4, pic, 1);
  int w = 0, h = 0;
  // A handle that names no picture, whether -1 or the planted -7, makes GetImageSize fail, so
  // every failed or untouched handle compares as -1 here; tests that must tell -1 from -7 compare
  // the handle itself.
  if (GetImageSize(pic, &w, &h) != 0) return -1;
  return game.Pixel(1, 1);
}

// Loaders may change these kit settings while they work and must put them back to 16-bit depth and
// zero blank alpha, after a failure as after a success, so the tests call this in both cases.
void ExpectPlainPictureSettings(const char* when) {
  EXPECT_EQ(GetNewImageBitDepth(), 16) << when;
  EXPECT_EQ(GetNewBlankImageAlpha(), 0) << when;
}

}  // namespace

TEST(Loaders, ComplementedPicturesWithAndWithoutMask) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  game.WriteFile("awp\\a.awp", Complemented(EncodePng(SolidPicture(6, 5, kRed))));
  game.WriteFile("awp\\a_.awp", Complemented(EncodePng(GreyPicture(6, 5, 128))));
  game.WriteFile("awp\\plain.awp", EncodePng(SolidPicture(6, 5, kRed)));

  // The file is complemented on disk, and LoadImageFile undoes that before decoding, which is why
  // the uncomplemented plain.awp below fails.
  const int plain = LoadImageFile("awp\\a.awp");
  ExpectPlainPictureSettings("after LoadImageFile");
  int w = 0, h = 0;
  ASSERT_EQ(GetImageSize(plain, &w, &h), 0);
  EXPECT_EQ(w, 6);
  EXPECT_EQ(h, 5);
  EXPECT_EQ(Shown(game, plain), 0xFF0000);

  // The upper-case path still finds the file written in lower case. Red over black at mask grey
  // 128 gives a red channel near 128, hence the >> 16 and the tolerance of 2.
  const int masked = LoadMaskedImage("AWP\\A.awp", "awp\\a_.awp");
  ExpectPlainPictureSettings("after LoadMaskedImage");
  EXPECT_NEAR(Shown(game, masked) >> 16, 128, 2) << "the mask's grey is the opacity";

  EXPECT_EQ(LoadImageFile("awp\\plain.awp"), -1) << "an uncomplemented file does not decode";
  EXPECT_EQ(LoadImageFile("awp\\none.awp"), -1);
  EXPECT_EQ(LoadMaskedImage("awp\\a.awp", "awp\\none_.awp"), -1) << "a missing mask fails the picture";
  ExpectPlainPictureSettings("after a failed load");
  // A missing picture with a present mask fails too, and the settings check after it shows that an
  // early return still restores them.
  EXPECT_EQ(LoadMaskedImage("awp\\none.awp", "awp\\a_.awp"), -1);
  ExpectPlainPictureSettings("after a failed load");
}

TEST(Loaders, TileSheetsAreCutRowByRow) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  // 2 across, 2 down, tiles of 3 x 2: red, blue / white, black.
  TestPicture sheet = SolidPicture(6, 4, 0xFFFF0000);
  // Tile i sits at column i % 2 and row i / 2; the loop picks each pixel's colour by (y / 2) * 2 +
  // x / 3, so pixel (4, 1) belongs to tile 1, blue, and pixel (1, 3) to tile 2, white.
  const uint32_t tiles[4] = {0xFFFF0000, 0xFF0000FF, 0xFFFFFFFF, 0xFF000000};
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < 6; x++) sheet.At(x, y) = tiles[(y / 2) * 2 + x / 3];
  game.WriteFile("awp\\t.awp", Complemented(EncodePng(sheet)));
  game.WriteFile("awp\\t_.awp", Complemented(EncodePng(GreyPicture(6, 4, 255))));
  int32_t handles[4] = {-7, -7, -7, -7};
  // After the two files come the tile count, tiles per row, rows, and tile width and height; 1
  // means both files were read, and the handles are filled in row order, so handles[i] shows
  // tiles[i].
  EXPECT_EQ(LoadMaskedImageTiles("awp\\t.awp", "awp\\t_.awp", 4, 2, 2, 3, 2, handles), 1);
  ExpectPlainPictureSettings("after LoadMaskedImageTiles");
  for (int i = 0; i < 4; i++) EXPECT_EQ(Shown(game, handles[i]), tiles[i] & 0xFFFFFF) << "tile " << i;

  int32_t untouched[2] = {-7, -7};
  // With the mask missing, the call returns -1 before writing any handle, so the planted -7
  // survives.
  EXPECT_EQ(LoadMaskedImageTiles("awp\\t.awp", "awp\\none.awp", 2, 2, 1, 3, 2, untouched), -1);
  EXPECT_EQ(untouched[0], -7) << "a missing mask leaves the handles as they were";
  ExpectPlainPictureSettings("after a failed tile load");
  // Nine 3 x 2 tiles at three to a row need a 9 x 6 sheet, but this one is 6 x 4; the result is
  // still 1 because it reports on the files, not on the tiles.
  int32_t tooMany[9];
  EXPECT_EQ(LoadMaskedImageTiles("awp\\t.awp", "awp\\t_.awp", 9, 3, 3, 3, 2, tooMany), 1)
      << "the files were read; what the kit made of them is its own business";
}

// One sprite-sheet case: the size table written as 01.dat and, for each sprite, what its entry in
// row 1 of fighterSprites must hold afterwards.
struct SheetCase {
  const char* name;
  std::vector<int32_t> sizes;
  std::vector<int64_t> shown;  // per sprite: the colour drawn, -1 = -1 stored, -2 = entry not written
};

// Lets gtest print a case by its name in failure output instead of its raw bytes.
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

class SpriteSheets : public testing::TestWithParam<SheetCase> {};

TEST_P(SpriteSheets, AreSplitByTheSizeTableWithinBothBlobs) {
  const SheetCase& c = GetParam();
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  // Picture blob: a red sprite of 1000 bytes, then a blue one of 500; the mask blob matches byte for byte.
  game.WriteFile("awp\\f\\00.awp", Concat({PngOfSize(SolidPicture(4, 4, kRed), 1000),
                                           PngOfSize(SolidPicture(4, 4, kBlue), 500)}));
  game.WriteFile("awp\\f\\11.awp", Concat({PngOfSize(GreyPicture(4, 4, 255), 1000),
                                           PngOfSize(GreyPicture(4, 4, 255), 500)}));
  game.WriteFile("awp\\f\\01.dat", Ints(c.sizes));
  // -99 is a value no loader writes here, so an entry still holding it after the load shows that
  // the sprite was skipped rather than failed.
  constexpr int kNotWritten = -99;
  // Each case runs twice, straight from the files and after DecodeSpriteSheetAhead, and both
  // passes must give the same entries; DeleteSceneImages and the refill of row 1 start each pass
  // from the same state.
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "decoded ahead" : "decoded on the spot");
    DeleteSceneImages();
    for (int i = 0; i < kFighterSpriteCount; i++) fighterSprites[1][i] = kNotWritten;
    if (ahead) DecodeSpriteSheetAhead("awp\\f\\01.dat", "awp\\f\\00.awp", "awp\\f\\11.awp");
    EXPECT_EQ(LoadFighterSpriteSheet("awp\\f\\01.dat", "awp\\f\\00.awp", "awp\\f\\11.awp", 1), 0);
    for (size_t i = 0; i < c.shown.size(); i++) {
      const int pic = fighterSprites[1][i];
      if (c.shown[i] == -2) {
        EXPECT_EQ(pic, kNotWritten) << "sprite " << i;
      } else if (c.shown[i] == -1) {
        EXPECT_EQ(pic, -1) << "sprite " << i;
      } else {
        EXPECT_EQ(Shown(game, pic), c.shown[i]) << "sprite " << i;
      }
    }
    for (size_t i = c.shown.size(); i < kFighterSpriteCount; i++) EXPECT_EQ(fighterSprites[1][i], kNotWritten);
    // The last argument, 1, confines the load to row 1, so row 0 keeps -1 in every entry.
    for (int i = 0; i < kFighterSpriteCount; i++) EXPECT_EQ(fighterSprites[0][i], -1) << "only the player's row";
  }
}

TEST(Loaders, ASheetDecodedAheadIsLoadedAsItsFilesAreWhenLoaded) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  auto write = [&](uint32_t colour) {
    game.WriteFile("awp\\f\\00.awp", PngOfSize(SolidPicture(4, 4, colour), 1000));
    game.WriteFile("awp\\f\\11.awp", PngOfSize(GreyPicture(4, 4, 255), 1000));
  };
  game.WriteFile("awp\\f\\01.dat", Ints({1000}));
  write(kRed);
  DecodeSpriteSheetAhead("awp\\f\\01.dat", "awp\\f\\00.awp", "awp\\f\\11.awp");
  // The ahead decode keeps its sizes to itself, and only LoadFighterSpriteSheet fills
  // spriteSizeTable.
  EXPECT_EQ(spriteSizeTable[0], 0) << "decoding ahead reads no table the game sees";
  // The blob is rewritten in blue after the ahead decode, and the load must show blue, so a result
  // decoded from files that have since changed is not used.
  write(kBlue);
  ASSERT_EQ(LoadFighterSpriteSheet("awp\\f\\01.dat", "awp\\f\\00.awp", "awp\\f\\11.awp", 0), 0);
  EXPECT_EQ(Shown(game, fighterSprites[0][0]), 0x0000FF) << "the sheet as it is now, not as it was";
  // Blue is the colour key during the ahead decode and green at the load; the sprite still shows
  // blue, so keying follows the key in force at load time.
  SetTransparentColor(0, 0, 255);
  DecodeSpriteSheetAhead("awp\\f\\01.dat", "awp\\f\\00.awp", "awp\\f\\11.awp");
  SetTransparentColor(0, 255, 0);
  ASSERT_EQ(LoadFighterSpriteSheet("awp\\f\\01.dat", "awp\\f\\00.awp", "awp\\f\\11.awp", 0), 0);
  EXPECT_EQ(Shown(game, fighterSprites[0][0]), 0x0000FF) << "under the colour key set when it is loaded";
}

TEST(Loaders, MaskedPicturesInOneGoAsOneByOne) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  game.WriteFile("awp\\a.awp", Complemented(EncodePng(SolidPicture(6, 5, kRed))));
  game.WriteFile("awp\\a_.awp", Complemented(EncodePng(GreyPicture(6, 5, 128))));
  game.WriteFile("awp\\b.awp", Complemented(EncodePng(SolidPicture(3, 2, kBlue))));
  game.WriteFile("awp\\b_.awp", Complemented(EncodePng(GreyPicture(3, 2, 255))));
  // A missing picture, a missing mask, a mask of another size, a picture twice.
  const char* files[] = {"awp\\a.awp", "awp\\none.awp", "awp\\b.awp", "awp\\a.awp", "awp\\B.awp", "awp\\a.awp"};
  // Pair 3 puts a's 6 x 5 picture with b's 3 x 2 mask, pair 4 reaches b through an upper-case
  // name, and pairs 0 and 5 both load a.
  const char* masks[] = {"awp\\a_.awp", "awp\\a_.awp", "awp\\none_.awp", "awp\\b_.awp", "awp\\b_.awp",
                         "awp\\a_.awp"};
  constexpr int kCount = 6;
  std::vector<std::string> oneByOneLog, inOneGoLog;
  std::vector<int64_t> oneByOne, inOneGo;
  // Each file the kit reads is logged into the given vector until the log is reset with nullptr,
  // so the two runs can be compared read for read.
  KitSetFileLog(&oneByOneLog);
  for (int i = 0; i < kCount; i++) {
    const int pic = LoadMaskedImage(files[i], masks[i]);
    oneByOne.push_back(Shown(game, pic));
  }
  KitSetFileLog(&inOneGoLog);
  int32_t handles[kCount];
  LoadMaskedImages(kCount, files, masks, handles);
  KitSetFileLog(nullptr);
  ExpectPlainPictureSettings("after LoadMaskedImages");
  for (int pic : handles) inOneGo.push_back(Shown(game, pic));
  EXPECT_EQ(inOneGo, oneByOne);
  // Pair 1 lacks its picture and pair 2 its mask; every other pair only has to match its
  // one-by-one result.
  EXPECT_EQ(inOneGo[1], -1);
  EXPECT_EQ(inOneGo[2], -1);
  EXPECT_EQ(inOneGoLog, oneByOneLog) << "the same files read in the same order";

  // After the ahead decode, the next LoadMaskedImages takes the prepared batch, counted once in
  // PictureBatchesAhead().taken, and the log shows that it still reads every file.
  DecodeMaskedImagesAhead(kCount, files, masks);
  std::vector<std::string> aheadLog;
  KitSetFileLog(&aheadLog);
  LoadMaskedImages(kCount, files, masks, handles);
  KitSetFileLog(nullptr);
  std::vector<int64_t> ahead;
  for (int pic : handles) ahead.push_back(Shown(game, pic));
  EXPECT_EQ(ahead, oneByOne) << "decoded ahead";
  EXPECT_EQ(kit::PictureBatchesAhead().taken, 1) << "the pictures decoded ahead are the ones taken";
  EXPECT_EQ(aheadLog, oneByOneLog) << "decoded ahead, the files are still read when loaded";
}

TEST(Loaders, APictureBatchLoadsWhatTheLoadersOneAfterTheOtherLoad) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  game.WriteFile("awp\\a.awp", Complemented(EncodePng(SolidPicture(6, 5, kRed))));
  game.WriteFile("awp\\b.awp", Complemented(EncodePng(SolidPicture(3, 2, kBlue))));
  game.WriteFile("awp\\b_.awp", Complemented(EncodePng(GreyPicture(3, 2, 128))));
  TestPicture sheet = SolidPicture(6, 2, kRed);
  for (int x = 3; x < 6; x++) sheet.At(x, 0) = sheet.At(x, 1) = kBlue;
  game.WriteFile("awp\\t.awp", Complemented(EncodePng(sheet)));
  game.WriteFile("awp\\t_.awp", Complemented(EncodePng(GreyPicture(6, 2, 255))));

  // A plain picture, a masked one without its mask, a tile sheet, tiles without their mask (left as they
  // were), and a picture loaded into an entry a tile already took.
  constexpr int kEntries = 6;
  // The reference run calls the loaders one at a time. Tiles fill two entries each, entries[1]
  // gets -1 from its missing mask, entries[4] and [5] keep -7, and entries[3] is set by the tile
  // sheet and then overwritten.
  auto oneAfterTheOther = [](int32_t* entries) {
    entries[0] = LoadImageFile("awp\\a.awp");
    entries[1] = LoadMaskedImage("awp\\b.awp", "awp\\none_.awp");
    // The 6 x 2 sheet cut into two 3 x 2 tiles puts red into entries[2] and blue into entries[3].
    LoadMaskedImageTiles("awp\\t.awp", "awp\\t_.awp", 2, 2, 1, 3, 2, &entries[2]);
    LoadMaskedImageTiles("awp\\t.awp", "awp\\none_.awp", 2, 2, 1, 3, 2, &entries[4]);
    entries[3] = LoadMaskedImage("awp\\b.awp", "awp\\b_.awp");
  };
  auto inOneGo = [](int32_t* entries) {
    PictureBatch batch;
    batch.AddImage("awp\\a.awp", &entries[0]);
    batch.AddMaskedImage("awp\\b.awp", "awp\\none_.awp", &entries[1]);
    // AddMaskedImageTiles answers at once: true with both files present and false with the mask
    // missing, where LoadMaskedImageTiles returns 1 and -1. The log comparison shows that the
    // batch still reads the files in the same order.
    EXPECT_TRUE(batch.AddMaskedImageTiles("awp\\t.awp", "awp\\t_.awp", 2, 2, 1, 3, 2, &entries[2]));
    EXPECT_FALSE(batch.AddMaskedImageTiles("awp\\t.awp", "awp\\none_.awp", 2, 2, 1, 3, 2, &entries[4]));
    batch.AddMaskedImage("awp\\b.awp", "awp\\b_.awp", &entries[3]);
    batch.Load();
  };
  std::vector<std::string> oneLog, batchLog;
  int32_t one[kEntries] = {-7, -7, -7, -7, -7, -7}, batched[kEntries] = {-7, -7, -7, -7, -7, -7};
  KitSetFileLog(&oneLog);
  oneAfterTheOther(one);
  KitSetFileLog(&batchLog);
  inOneGo(batched);
  KitSetFileLog(nullptr);
  ExpectPlainPictureSettings("after a batch");
  EXPECT_EQ(batchLog, oneLog) << "the same files read in the same order";
  for (int i = 0; i < kEntries; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shown(game, batched[i]), Shown(game, one[i]));
    // Negative results are compared as values too, so the batch must store -1 where the loaders
    // store -1 and leave -7 where they leave an entry alone.
    if (one[i] < 0) {
      EXPECT_EQ(batched[i], one[i]);
    }
  }
  EXPECT_EQ(Shown(game, batched[2]), 0xFF0000);
  // entries[3] first holds the blue tile and then b under its grey 128 mask; a blue channel near
  // 128 rather than 255 shows that the later picture took the entry.
  EXPECT_NEAR(Shown(game, batched[3]) & 0xFF, 128, 2) << "the later picture wins the entry";
  EXPECT_EQ(batched[4], -7) << "tiles without their mask leave the handles as they were";
  // Into the store in the order added, as one after the other.
  EXPECT_LT(kit::FindPicture(batched[0])->serial, kit::FindPicture(batched[2])->serial);
  EXPECT_LT(kit::FindPicture(batched[2])->serial, kit::FindPicture(batched[3])->serial);
}

// The blobs hold red in bytes 0 to 999 and blue in bytes 1000 to 1499. Zero and negative sizes
// leave their entry unwritten and move no offset, so {-40, 1000, 500} still finds red at 0. With
// {1000, 501, 500}, sprite 1 would need bytes up to 1500 of a 1500-byte blob, so it gets -1. 1000
// + 0x7FFFFFFF passes the largest 32-bit int, and that sum must not wrap into a small offset.
INSTANTIATE_TEST_SUITE_P(
    Loaders, SpriteSheets,
    testing::Values(
        SheetCase{"SizesWithAGap", {1000, 0, 500}, {0xFF0000, -2, 0x0000FF}},
        SheetCase{"NegativeCountsAsNone", {-40, 1000, 500}, {-2, 0xFF0000, 0x0000FF}},
        // More than the blobs hold: that sprite gets -1 and nothing after it is read.
        SheetCase{"OversizedStopsTheSplit", {1000, 501, 500}, {0xFF0000, -1, -2}},
        SheetCase{"HugeSizesDoNotWrap", {1000, 0x7FFFFFFF, 0x7FFFFFFF}, {0xFF0000, -1, -2}}),
    [](const testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

TEST(Loaders, TheSizeTableIsClearedBeforeEachSheet) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  game.WriteFile("awp\\f\\00.awp", PngOfSize(SolidPicture(4, 4, kRed), 1000));
  game.WriteFile("awp\\f\\11.awp", PngOfSize(GreyPicture(4, 4, 255), 1000));
  game.WriteFile("awp\\f\\01.dat", Ints({1000}));
  ASSERT_EQ(LoadFighterSpriteSheet("awp\\f\\01.dat", "awp\\f\\00.awp", "awp\\f\\11.awp", 0), 0);
  EXPECT_EQ(spriteSizeTable[0], 1000);

  DeleteSceneImages();
  // The partner's size table is missing, yet the load returns 0; it clears spriteSizeTable instead
  // of keeping the fighter's 1000, so it makes no sprite and leaves partnerSprites[0][0] at -1.
  EXPECT_EQ(LoadPartnerSpriteSheet("awp\\g\\01.dat", "awp\\f\\00.awp", "awp\\f\\11.awp", 0), 0);
  EXPECT_EQ(spriteSizeTable[0], 0) << "a missing size table splits nothing, not the last sheet's sizes";
  EXPECT_EQ(partnerSprites[0][0], -1);

  game.WriteFile("awp\\g\\01.dat", Ints({1000}));
  EXPECT_EQ(LoadPartnerSpriteSheet("awp\\g\\01.dat", "awp\\f\\00.awp", "awp\\f\\11.awp", 0), 0);
  EXPECT_EQ(Shown(game, partnerSprites[0][0]), 0xFF0000) << "the second figure's sheet goes to its own table";
  // A missing picture blob or mask blob fails the whole sheet with -1, while a missing size table
  // gives 0.
  EXPECT_EQ(LoadFighterSpriteSheet("awp\\g\\01.dat", "awp\\f\\none.awp", "awp\\f\\11.awp", 0), -1);
  EXPECT_EQ(LoadFighterSpriteSheet("awp\\g\\01.dat", "awp\\f\\00.awp", "awp\\f\\none.awp", 0), -1);
}

// Loaded there and then or decoded ahead, each file gives the same sound and the same words for what is
// wrong with it; those decoded ahead are taken, so not read again.
TEST(Loaders, MusicIsComplementedAndSoundEffectsArePlain) {
  // Each entry pairs a file with whether it is read complemented: music is stored complemented and
  // sound effects plain, so entries 3 and 4 read their files the other way round and do not
  // decode. "1.wav" loads although the file is written as "1.WAV".
  const SoundFile sounds[] = {
      {"wave\\music\\01.ogg", true}, {"wave\\se\\1.ogg", false},    {"wave\\se\\1.wav", false},
      {"wave\\music\\01.ogg", false},  // complemented music read plain does not decode
      {"wave\\se\\1.ogg", true},       // a plain file read complemented does not decode
      {"wave\\se\\none.wav", false},   {"wave\\music\\none.ogg", true},
  };
  constexpr int kCount = static_cast<int>(std::size(sounds));
  // loads[i] says whether LoadStoredSound gives a handle of 0 or more for sounds[i]: the three
  // matching reads succeed, and the two reversed reads and the two missing files fail.
  const bool loads[kCount] = {true, true, true, false, false, false, false};
  // One line for each failing entry, in call order, with slashes for backslashes; loading
  // music/01.ogg successfully earlier names nothing.
  const std::string named =
      "corvane: wave/music/01.ogg: does not decode\ncorvane: wave/se/1.ogg: does not decode\n"
      "corvane: wave/se/none.wav: missing\ncorvane: wave/music/none.ogg: missing\n";
  for (const bool ahead : {false, true}) {
    GameHarness game;
    ASSERT_EQ(game.Start(), 0);
    game.WriteFile("wave\\music\\01.ogg", Complemented(testsupport::MakeOgg(200)));
    game.WriteFile("wave\\se\\1.ogg", testsupport::MakeOgg(200));
    game.WriteFile("wave\\se\\1.WAV", testsupport::MakeWav(100));
    // Without this, the second pass of the loop would print nothing, because the first pass
    // already named these paths.
    kit::ForgetNamedGameFiles();  // named again, as in a new run
    // taken keeps counting across the run, so only its growth in this pass is checked: three
    // sounds come from the ahead decode when it ran and none otherwise, and held at 0 shows that
    // none is left waiting.
    const int takenBefore = kit::SoundsAhead().taken;
    if (ahead) DecodeSoundFilesAhead(kCount, sounds);
    testing::internal::CaptureStderr();
    for (int i = 0; i < kCount; ++i) {
      EXPECT_EQ(LoadStoredSound(sounds[i]) >= 0, loads[i]) << sounds[i].file << (ahead ? ", decoded ahead" : "");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), named) << (ahead ? "decoded ahead" : "");
    EXPECT_EQ(kit::SoundsAhead().taken - takenBefore, ahead ? 3 : 0);
    EXPECT_EQ(kit::SoundsAhead().held, 0);
  }
}

namespace {

// A file the loaders cannot use, made in the working folder, and the load that meets it.
struct FaultCase {
  const char* name;
  // make prepares the working folder before the load; load is called twice by the test and must
  // give the same result both times.
  std::function<void(GameHarness&)> make;
  std::function<int()> load;
  int result;        // what the load gives, as it did before it named anything
  const char* line;  // what it says on stderr
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// A complemented solid red picture and a complemented, fully opaque mask of the given size, the
// form the loaders accept.
std::vector<uint8_t> Picture(int w, int h) { return Complemented(EncodePng(SolidPicture(w, h, kRed))); }
std::vector<uint8_t> Mask(int w, int h) { return Complemented(EncodePng(GreyPicture(w, h, 255))); }

// A 64 x 64 picture and its mask, one of them cut to half its bytes.
void WriteMaskedCut(GameHarness& game, const std::string& name, bool cutPicture) {
  TestPicture noisy = SolidPicture(64, 64, kRed);
  // Each pixel gets an opaque colour worked out from its index, so neighbouring pixels differ.
  for (int i = 0; i < 64 * 64; i++) noisy.At(i % 64, i / 64) = 0xFF000000u | (i * 2654435761u >> 8);
  std::vector<uint8_t> picture = EncodePng(noisy), mask = EncodePng(GreyPicture(64, 64, 255));
  std::vector<uint8_t>& cut = cutPicture ? picture : mask;
  // The encoded bytes are halved before complementing, so the file is a complemented PNG that ends
  // early.
  cut.resize(cut.size() / 2);
  game.WriteFile("awp\\k\\" + name + ".awp", Complemented(picture));
  game.WriteFile("awp\\k\\" + name + "_.awp", Complemented(mask));
}

int LoadSheet(const char* folder) {
  const std::string f = std::string("awp\\") + folder + "\\";
  return LoadFighterSpriteSheet((f + "01.dat").c_str(), (f + "00.awp").c_str(), (f + "11.awp").c_str(), 0);
}

void WriteSheet(GameHarness& game, const char* folder, const std::vector<int32_t>& sizes,
                const std::vector<uint8_t>& pictures, const std::vector<uint8_t>& masks) {
  const std::string f = std::string("awp\\") + folder + "\\";
  game.WriteFile(f + "01.dat", Ints(sizes));
  game.WriteFile(f + "00.awp", pictures);
  game.WriteFile(f + "11.awp", masks);
}

// A table with fewer than kSpriteCount entries is named as short (see
// SizeTableShorterThanItsSizes), so cases about other faults pad theirs with zeros, which split
// nothing.
std::vector<int32_t> FullSizeTable(std::vector<int32_t> sizes) {
  sizes.resize(kSpriteCount, 0);
  return sizes;
}

// Results of 1 and 0 among these show that some loads still succeed while naming a fault.
const FaultCase kFaults[] = {
    {"MissingPicture", [](GameHarness&) {}, [] { return LoadImageFile("awp\\k\\gone.awp"); }, -1,
     "corvane: awp/k/gone.awp: missing\n"},
    {"FolderInAPicturesPlace",
     [](GameHarness& game) { std::filesystem::create_directories(game.Dir().Join("awp/k/folder.awp")); },
     [] { return LoadImageFile("awp\\k\\folder.awp"); }, -1, "corvane: awp/k/folder.awp: unreadable\n"},
    {"PictureThatDoesNotDecode",
     [](GameHarness& game) { game.WriteFile("awp\\k\\plain.awp", EncodePng(SolidPicture(6, 5, kRed))); },
     [] { return LoadImageFile("awp\\k\\plain.awp"); }, -1, "corvane: awp/k/plain.awp: does not decode\n"},
    {"EmptyPicture", [](GameHarness& game) { game.WriteFile("awp\\k\\empty.awp", {}); },
     [] { return LoadImageFile("awp\\k\\EMPTY.awp"); }, -1, "corvane: awp/k/EMPTY.awp: does not decode\n"},
    {"MissingMask", [](GameHarness& game) { game.WriteFile("awp\\k\\a.awp", Picture(6, 5)); },
     [] { return LoadMaskedImage("awp\\k\\a.awp", "awp\\k\\gone_.awp"); }, -1,
     "corvane: awp/k/gone_.awp: missing\n"},
    {"MaskThatDoesNotDecode",
     [](GameHarness& game) {
       game.WriteFile("awp\\k\\a.awp", Picture(6, 5));
       // The mask file is present, but its 300 bytes of one repeated value are not a picture.
       game.WriteFile("awp\\k\\noise_.awp", std::vector<uint8_t>(300, 0x5A));
     },
     [] { return LoadMaskedImage("awp\\k\\a.awp", "awp\\k\\noise_.awp"); }, -1,
     "corvane: awp/k/noise_.awp: does not decode\n"},
    {"MaskThatDoesNotFitItsPicture",
     [](GameHarness& game) {
       game.WriteFile("awp\\k\\a.awp", Picture(6, 5));
       game.WriteFile("awp\\k\\small_.awp", Mask(3, 2));
     },
     [] { return LoadMaskedImage("awp\\k\\a.awp", "awp\\k\\small_.awp"); }, -1,
     "corvane: awp/k/small_.awp: does not fit its picture awp/k/a.awp: 3 x 2, the picture 6 x 5\n"},
    // Sound headers over a body cut short: the file named is the one the load found not decoding.
    {"PictureCutShort", [](GameHarness& game) { WriteMaskedCut(game, "cut", true); },
     [] { return LoadMaskedImage("awp\\k\\cut.awp", "awp\\k\\cut_.awp"); }, -1,
     "corvane: awp/k/cut.awp: does not decode\n"},
    {"MaskCutShort", [](GameHarness& game) { WriteMaskedCut(game, "cutmask", false); },
     [] { return LoadMaskedImage("awp\\k\\cutmask.awp", "awp\\k\\cutmask_.awp"); }, -1,
     "corvane: awp/k/cutmask_.awp: does not decode\n"},
    {"PicturePastThePictureBudget",
     [](GameHarness& game) {
       game.WriteFile("awp\\k\\big.awp", Picture(64, 64));
       // The budget is set after the file is written, so only the load meets it.
       kit::SetPictureBudget(1000);
     },
     [] { return LoadImageFile("awp\\k\\big.awp"); }, -1,
     "corvane: awp/k/big.awp: not made: too big to hold beside the pictures already held\n"},
    {"TileSheetTooSmallForItsTiles",
     [](GameHarness& game) {
       // A 6 x 4 sheet, where nine 3 x 2 tiles at three to a row need 9 x 6; the load still
       // returns 1 and the message gives the sheet's size.
       game.WriteFile("awp\\k\\t.awp", Picture(6, 4));
       game.WriteFile("awp\\k\\t_.awp", Mask(6, 4));
     },
     [] {
       int32_t handles[9];
       return LoadMaskedImageTiles("awp\\k\\t.awp", "awp\\k\\t_.awp", 9, 3, 3, 3, 2, handles);
     },
     1, "corvane: awp/k/t.awp: too small for its 9 tiles of 3 x 2, 3 to a row: 6 x 4\n"},
    // Three rows of tiles from a grid two rows down: the sheet would hold them, the grid cannot.
    {"TileGridThatCannotHoldItsTiles",
     [](GameHarness& game) {
       game.WriteFile("awp\\k\\g.awp", Picture(9, 6));
       game.WriteFile("awp\\k\\g_.awp", Mask(9, 6));
     },
     [] {
       int32_t handles[9];
       // This 9 x 6 sheet is big enough, but 3 to a row over 2 rows leaves only 6 places for 9
       // tiles; the message is the same as for a sheet that is too small.
       return LoadMaskedImageTiles("awp\\k\\g.awp", "awp\\k\\g_.awp", 9, 3, 2, 3, 2, handles);
     },
     1, "corvane: awp/k/g.awp: too small for its 9 tiles of 3 x 2, 3 to a row: 9 x 6\n"},
    {"SoundThatDoesNotDecode",
     [](GameHarness& game) { game.WriteFile("wave\\k\\1.ogg", Complemented(testsupport::MakeOgg(200))); },
     [] { return LoadSoundFile("wave\\k\\1.ogg"); }, -1, "corvane: wave/k/1.ogg: does not decode\n"},
    {"SoundCutShort",
     [](GameHarness& game) {
       // Only the first four pages of a longer stereo Ogg stream are written. The sound still
       // loads, so the case maps any handle to 1.
       game.WriteFile("wave\\k\\cut.ogg", testsupport::FirstOggPages(testsupport::MakeOgg(8000, 44100, 2), 4));
     },
     [] { return LoadSoundFile("wave\\k\\cut.ogg") >= 0 ? 1 : -1; }, 1,
     "corvane: wave/k/cut.ogg: damaged: plays what it holds\n"},
    {"WavClaimingMoreThanItHolds",
     [](GameHarness& game) {
       std::vector<uint8_t> wav = testsupport::MakeWav(400);
       // The header still claims the full length while the body is halved, and the sound plays
       // what it holds.
       wav.resize(wav.size() / 2);
       game.WriteFile("wave\\k\\cut.wav", wav);
     },
     [] { return LoadSoundFile("wave\\k\\cut.wav") >= 0 ? 1 : -1; }, 1,
     "corvane: wave/k/cut.wav: damaged: plays what it holds\n"},
    {"MissingMusic", [](GameHarness&) {}, [] { return LoadComplementedSound("wave\\k\\gone.ogg"); }, -1,
     "corvane: wave/k/gone.ogg: missing\n"},
    {"SizeTableShorterThanItsSizes",
     [](GameHarness& game) {
       // The table holds one entry of 4 bytes where the loader wants 2000; the load returns 0 and
       // names the table with both counts.
       WriteSheet(game, "t", {1000}, PngOfSize(SolidPicture(4, 4, kRed), 1000),
                  PngOfSize(GreyPicture(4, 4, 255), 1000));
     },
     [] { return LoadSheet("t"); }, 0, "corvane: awp/t/01.dat: short: 4 of 2000 bytes\n"},
    {"SpriteBlobShorterThanTheSizeTable",
     [](GameHarness& game) {
       // Sizes 1000 and 501 need 1501 bytes; the picture blob has 1500 and the mask blob 1501, so
       // only 00.awp is named.
       WriteSheet(game, "s", FullSizeTable({1000, 501}),
                  Concat({PngOfSize(SolidPicture(4, 4, kRed), 1000), PngOfSize(SolidPicture(4, 4, kBlue), 500)}),
                  Concat({PngOfSize(GreyPicture(4, 4, 255), 1000), PngOfSize(GreyPicture(4, 4, 255), 501)}));
     },
     [] { return LoadSheet("s"); }, 0, "corvane: awp/s/00.awp: short: 1500 of 1501 bytes\n"},
    {"SpriteBlobZeroed",
     [](GameHarness& game) {
       // Both sprites of the zeroed blob fail, yet only one line is expected, because a path is
       // named once.
       WriteSheet(game, "z", FullSizeTable({1000, 500}), std::vector<uint8_t>(1500, 0),
                  Concat({PngOfSize(GreyPicture(4, 4, 255), 1000), PngOfSize(GreyPicture(4, 4, 255), 500)}));
     },
     [] { return LoadSheet("z"); }, 0, "corvane: awp/z/00.awp: does not decode\n"},
    {"SpriteMaskOfAnotherSize",
     [](GameHarness& game) {
       WriteSheet(game, "m", FullSizeTable({1000}), PngOfSize(SolidPicture(4, 4, kRed), 1000),
                  PngOfSize(GreyPicture(2, 2, 255), 1000));
     },
     [] { return LoadSheet("m"); }, 0,
     "corvane: awp/m/11.awp: does not fit its picture awp/m/00.awp: 2 x 2, the picture 4 x 4\n"},
    {"MissingSpriteMasks",
     [](GameHarness& game) {
       // No 11.awp is written; a missing mask blob fails the sheet with -1, while the other sheet
       // faults give 0.
       game.WriteFile("awp\\n\\01.dat", Ints(FullSizeTable({1000})));
       game.WriteFile("awp\\n\\00.awp", PngOfSize(SolidPicture(4, 4, kRed), 1000));
     },
     [] { return LoadSheet("n"); }, -1, "corvane: awp/n/11.awp: missing\n"},
};

class LoaderFaults : public testing::TestWithParam<FaultCase> {};

// Each kind of fault is named once, with the game's path, and the load gives what it gave before.
TEST_P(LoaderFaults, NameTheFileOnceAndLoadAsBefore) {
  const FaultCase& c = GetParam();
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  c.make(game);
  testing::internal::CaptureStderr();
  const int result = c.load();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
  EXPECT_EQ(result, c.result);
  // The second load repeats the first with stderr captured again: it must give the same result and
  // print nothing.
  testing::internal::CaptureStderr();
  EXPECT_EQ(c.load(), c.result);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a path is named once for the whole run";
}

INSTANTIATE_TEST_SUITE_P(Loaders, LoaderFaults, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST(Loaders, APictureWithoutReadPermissionIsNamedUnreadable) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  game.WriteFile("awp\\locked.awp", Picture(6, 5));
  ASSERT_EQ(chmod(game.Dir().Join("awp/locked.awp").c_str(), 0), 0);
  // The load runs through RunAsOrdinaryUser because a process with root rights can read the file
  // whatever its mode bits.
  RunAsOrdinaryUser(game, "awp/locked.awp", [] {
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadImageFile("awp\\locked.awp"), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "corvane: awp/locked.awp: unreadable\n");
  });
}

// Effect pictures by number: most numbers have no file, and only one that is there and cannot be used is
// named, decoded ahead or not.
TEST(Loaders, ANumberedPictureIsNamedOnlyWhenItIsThere) {
  GameHarness game;
  ASSERT_EQ(game.Start(), 0);
  // Picture 0 has neither file, 1 is present but not complemented, 2 lacks its mask, and 3 is
  // complete.
  game.WriteFile("awp\\e\\1.awp", EncodePng(SolidPicture(6, 5, kRed)));  // not complemented
  game.WriteFile("awp\\e\\1_.awp", Mask(6, 5));
  game.WriteFile("awp\\e\\2.awp", Picture(6, 5));                        // without its mask
  game.WriteFile("awp\\e\\3.awp", Picture(6, 5));
  game.WriteFile("awp\\e\\3_.awp", Mask(6, 5));
  const char* files[] = {"awp\\e\\0.awp", "awp\\e\\1.awp", "awp\\e\\2.awp", "awp\\e\\3.awp"};
  const char* masks[] = {"awp\\e\\0_.awp", "awp\\e\\1_.awp", "awp\\e\\2_.awp", "awp\\e\\3_.awp"};
  // The ahead pass runs first and prints both lines; the on-the-spot pass prints nothing because
  // those paths were already named in this run. Picture 0, with no file at all, is never named.
  for (bool ahead : {true, false}) {
    SCOPED_TRACE(ahead ? "decoded ahead" : "decoded on the spot");
    DeleteSceneImages();
    int32_t handles[4] = {-7, -7, -7, -7};
    testing::internal::CaptureStderr();
    if (ahead) DecodeMaskedImagesAhead(4, files, masks);
    LoadMaskedImages(4, files, masks, handles);
    // In the ahead pass, the missing mask of 2 is named before the undecodable picture 1, though 1
    // comes first in the list.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              ahead ? "corvane: awp/e/2_.awp: missing\ncorvane: awp/e/1.awp: does not decode\n" : "");
    // In both passes, handles 0 to 2 end as -1, replacing the planted -7.
    EXPECT_EQ(handles[0], -1);
    EXPECT_EQ(handles[1], -1);
    EXPECT_EQ(handles[2], -1);
    EXPECT_EQ(Shown(game, handles[3]), 0xFF0000);
  }
}

}  // namespace
