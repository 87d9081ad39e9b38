// Palette PNGs, read a row of indices at a time, against their palettes; pictures made in
// batches, side by side or decoded ahead, against one call per picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/picture_store.h"
#include "tests/support/allocations.h"
#include "tests/support/pictures.h"

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

class KitPictureBatches : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingKit();
    SetTransparentColor(0, 255, 0);
  }
};

}  // namespace

namespace {

// A palette picture's pixels as its palette gives them: an index past the palette opaque black.
std::vector<uint32_t> PaletteColours(const PalettePicture& p) {
  std::vector<uint32_t> pixels;
  for (uint8_t i : p.indices) pixels.push_back(i < p.colours.size() ? p.colours[i] : kOpaque);
  return pixels;
}

std::vector<uint32_t> PixelsOf(int handle) {
  const kit::Picture* p = kit::FindPicture(handle);
  return p ? std::vector<uint32_t>(p->pixels.begin(), p->pixels.end()) : std::vector<uint32_t>{};
}

// Five colours, one see-through and one half, and indices running past them where the depth allows.
PalettePicture Indexed(int depth, int w = 7, int h = 5) {
  PalettePicture p;
  p.w = w;
  p.h = h;
  p.depth = depth;
  p.colours = {0xFF102030, 0x00FF0000, 0xFF00FF00, 0x80123456, 0xFFFFFFFF};
  p.colours.resize(std::min<size_t>(p.colours.size(), size_t{1} << depth));
  const int values = 1 << std::min(depth, 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.indices.push_back(static_cast<uint8_t>((x * 3 + y * 5) % values));
  return p;
}

}  // namespace

TEST_F(KitPictureBatches, PalettePngsDecodeToTheirPaletteColours) {
  struct Case {
    const char* name;
    PalettePicture picture;
  };
  PalettePicture opaque = Indexed(8);
  opaque.colours = {0xFF102030, 0xFF00FF00, 0xFF336699};
  PalettePicture interlaced = Indexed(8, 9, 9);
  interlaced.interlaced = true;
  PalettePicture linear = Indexed(8);
  linear.gamma = 1.0;  // read as stored all the same
  PalettePicture linearInterlaced = interlaced;
  linearInterlaced.gamma = 0.55;
  const Case cases[] = {
      {"8-bit, indices past the palette and its transparency", Indexed(8)},
      {"8-bit, no transparency table", opaque},
      {"4-bit, odd width", Indexed(4)},
      {"2-bit", Indexed(2, 13, 3)},
      {"1-bit", Indexed(1, 9, 2)},
      {"interlaced", interlaced},
      {"with a gamma chunk", linear},
      {"interlaced, with a gamma chunk", linearInterlaced},
  };
  const std::vector<uint8_t> flat = EncodePng(SolidPicture(7, 5, kOpaque | 0x405060));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = EncodePalettePng(c.picture);
    const std::vector<uint32_t> expected = PaletteColours(c.picture);
    const int plain = CreateImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, 0, 0, 0);
    EXPECT_EQ(PixelsOf(plain), expected) << "the same pixels, alpha and all";
    if (c.picture.w != 7 || c.picture.h != 5) continue;
    // As another picture's mask, each pixel's blue becomes that picture's alpha.
    const int masked = CreateImageFromMemory(flat.data(), static_cast<int>(flat.size()), bytes.data(),
                                             static_cast<int>(bytes.size()), 0, 0);
    std::vector<uint32_t> alphaFromBlue;
    for (uint32_t p : expected) alphaFromBlue.push_back((p & 0xFF) << 24 | 0x405060);
    EXPECT_EQ(PixelsOf(masked), alphaFromBlue);
  }
  const std::vector<uint8_t> bytes = EncodePalettePng(Indexed(8));
  const std::vector<uint8_t> otherSize = EncodePalettePng(Indexed(8, 6, 5));
  EXPECT_EQ(CreateImageFromMemory(flat.data(), static_cast<int>(flat.size()), otherSize.data(),
                                  static_cast<int>(otherSize.size()), 0, 0),
            -1)
      << "a palette mask of another size";
  for (size_t length = 0; length + 12 < bytes.size(); ++length) {
    const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + static_cast<long>(length));
    ASSERT_EQ(CreateImageFromMemory(prefix.data(), static_cast<int>(length), nullptr, 0, 1, 0), -1)
        << length << " of " << bytes.size() << " bytes";
    if (length == 0) continue;  // no bytes at all is no mask
    ASSERT_EQ(CreateImageFromMemory(flat.data(), static_cast<int>(flat.size()), prefix.data(),
                                    static_cast<int>(length), 1, 0),
              -1)
        << "a mask cut to " << length << " of " << bytes.size() << " bytes";
  }
}

namespace {

// A batch of every kind of source: palette pictures with palette masks (enough of them that several
// threads share the work), an own mask, no mask, undecodable bytes, a mask of another size, no bytes.
struct Batch {
  std::vector<std::vector<uint8_t>> files;
  std::vector<ImageSource> sources;

  Batch() {
    files.push_back(EncodePng(SplitPicture(3, 2, kOpaque | 0xFFFFFF, kOpaque | 0x123456)));
    files.push_back({1, 2, 3, 4, 5, 6, 7, 8});
    files.push_back(EncodePalettePng(Indexed(8, 5, 5)));
    for (int i = 0; i < 40; ++i) {
      PalettePicture p = Indexed(8, 16 + i % 5, 12);
      p.colours[0] = 0xFF000000u | static_cast<uint32_t>(i * 0x030507);
      files.push_back(EncodePalettePng(p));
      std::reverse(p.indices.begin(), p.indices.end());
      files.push_back(EncodePalettePng(p));
    }
    auto add = [&](size_t file, size_t mask, bool noMask = false) {
      sources.push_back({files[file].data(), static_cast<int>(files[file].size()),
                         noMask ? nullptr : files[mask].data(), noMask ? 0 : static_cast<int>(files[mask].size()), 1});
    };
    add(0, 0);        // its own mask
    add(0, 0, true);  // no mask
    add(1, 0);        // not a picture
    add(3, 2);        // a mask of another size
    sources.push_back({nullptr, 0, nullptr, 0, 1});
    for (size_t i = 3; i + 1 < files.size(); i += 2) add(i, i + 1);
    auto addTiles = [&](int tiles, int across, int down, int w, int h) {
      add(3, 4);
      ImageSource& s = sources.back();
      s.tiles = tiles;
      s.across = across;
      s.down = down;
      s.tileW = w;
      s.tileH = h;
    };
    addTiles(3, 2, 2, 8, 6);  // three tiles of a 16 x 12 sheet, its green seen through
    addTiles(2, 2, 1, 9, 6);  // tiles wider than the sheet: none of them
  }

  // A handle for each picture and for each tile.
  size_t Handles() const {
    size_t n = 0;
    for (const ImageSource& s : sources) n += s.tiles > 0 ? static_cast<size_t>(s.tiles) : 1;
    return n;
  }
};

// Each source made by a call of its own: its pixels, or nothing where it gives -1.
std::vector<std::vector<uint32_t>> OneByOne(const Batch& batch) {
  std::vector<std::vector<uint32_t>> pictures;
  for (const ImageSource& s : batch.sources) {
    std::vector<int> made(1, -1);
    if (s.tiles > 0) {
      made.resize(static_cast<size_t>(s.tiles));
      CreateImageTilesFromMemory(s.bytes, s.size, s.tiles, s.across, s.down, s.tileW, s.tileH, made.data(),
                                 s.useTransparency, s.maskBytes, s.maskSize);
    } else {
      made[0] = CreateImageFromMemory(s.bytes, s.size, s.maskBytes, s.maskSize, s.useTransparency, 0);
    }
    for (int h : made) {
      pictures.push_back(PixelsOf(h));
      DeleteImage(h);
    }
  }
  return pictures;
}

// The batch's pictures, checked to have gone into the store in the batch's order.
std::vector<std::vector<uint32_t>> Made(const std::vector<int>& handles) {
  std::vector<std::vector<uint32_t>> pictures;
  uint64_t serial = 0;
  for (int h : handles) {
    pictures.push_back(PixelsOf(h));
    if (const kit::Picture* p = kit::FindPicture(h)) {
      EXPECT_GT(p->serial, serial) << "stored in the batch's order";
      serial = p->serial;
    } else {
      EXPECT_EQ(h, -1);
    }
  }
  return pictures;
}

// Stores one picture and gives its serial, which counts every picture stored before it.
uint64_t NextSerial() {
  const int h = CreateTestImage(SolidPicture(1, 1, kOpaque));
  const uint64_t serial = kit::FindPicture(h)->serial;
  DeleteImage(h);
  return serial;
}

}  // namespace

TEST_F(KitPictureBatches, ABatchMakesWhatOneCallPerPictureMakes) {
  const Batch batch;
  const std::vector<std::vector<uint32_t>> expected = OneByOne(batch);
  const int count = static_cast<int>(batch.sources.size());
  for (bool threads : {true, false}) {
    SCOPED_TRACE(threads ? "side by side" : "on one thread");
    kit::UseDecodeThreads(threads);
    std::vector<int> handles(batch.Handles(), 0);
    ASSERT_EQ(CreateImagesFromMemory(batch.sources.data(), count, handles.data()), 0);
    EXPECT_EQ(Made(handles), expected);
  }
  kit::UseDecodeThreads(true);
  EXPECT_EQ(CreateImagesFromMemory(batch.sources.data(), 0, nullptr), -1);
}

TEST_F(KitPictureBatches, PicturesDecodedAheadAreTakenOnlyByTheSameBytesUnderTheSameKey) {
  const Batch batch;
  const std::vector<std::vector<uint32_t>> expected = OneByOne(batch);
  const int count = static_cast<int>(batch.sources.size());
  std::vector<int> handles(batch.Handles(), 0);

  uint64_t before = NextSerial();
  ASSERT_EQ(DecodeImagesAhead(batch.sources.data(), count), 0);
  EXPECT_EQ(NextSerial(), before + 1) << "nothing goes into the store until the batch is asked for";
  EXPECT_EQ(kit::PictureBatchesAhead().held, 1);
  const Batch copy;  // the same bytes at other addresses
  ASSERT_EQ(CreateImagesFromMemory(copy.sources.data(), count, handles.data()), 0);
  EXPECT_EQ(Made(handles), expected);
  EXPECT_EQ(kit::PictureBatchesAhead().taken, 1) << "the same bytes take the batch";
  EXPECT_EQ(kit::PictureBatchesAhead().held, 0);

  // Asked for with other bytes, or after the colour key changed, or once dropped: decoded there and then,
  // and the batch decoded ahead is not taken.
  Batch other;
  other.sources[3] = other.sources[5];
  const std::vector<std::vector<uint32_t>> otherExpected = OneByOne(other);
  ASSERT_EQ(DecodeImagesAhead(batch.sources.data(), count), 0);
  ASSERT_EQ(CreateImagesFromMemory(other.sources.data(), count, handles.data()), 0);
  EXPECT_EQ(Made(handles), otherExpected);
  EXPECT_EQ(kit::PictureBatchesAhead().taken, 1) << "other bytes";
  EXPECT_EQ(kit::PictureBatchesAhead().held, 1) << "kept for a call with its own bytes";

  ASSERT_EQ(DecodeImagesAhead(batch.sources.data(), count), 0);
  SetTransparentColor(0xFF, 0xFF, 0xFF);  // the palettes' last colour, seen through now
  const std::vector<std::vector<uint32_t>> keyedExpected = OneByOne(batch);
  ASSERT_NE(keyedExpected, expected);
  ASSERT_EQ(CreateImagesFromMemory(batch.sources.data(), count, handles.data()), 0);
  EXPECT_EQ(Made(handles), keyedExpected);
  EXPECT_EQ(kit::PictureBatchesAhead().taken, 1) << "another colour key";

  ASSERT_EQ(DecodeImagesAhead(batch.sources.data(), count), 0);
  DeleteAllImages();
  EXPECT_EQ(kit::PictureBatchesAhead().held, 0) << "deleting every picture drops the batches";
  EXPECT_EQ(kit::PictureBatchesAhead().bytes, 0u);
  ASSERT_EQ(CreateImagesFromMemory(batch.sources.data(), count, handles.data()), 0);
  EXPECT_EQ(Made(handles), keyedExpected);
  EXPECT_EQ(kit::PictureBatchesAhead().taken, 1) << "once dropped";

  kit::UseDecodeThreads(false);
  EXPECT_EQ(DecodeImagesAhead(batch.sources.data(), count), -1) << "on one thread nothing is decoded ahead";
  kit::UseDecodeThreads(true);
}

namespace {

// A palette picture of one colour and its palette mask, as the game's trees store their pictures: a few
// kilobytes of file for megabytes of pixels.
struct BigPicture {
  std::vector<uint8_t> picture, mask;

  explicit BigPicture(int side) {
    PalettePicture p;
    p.w = p.h = side;
    p.indices.assign(static_cast<size_t>(side) * side, 0);
    p.colours = {kOpaque | 0x336699};
    picture = EncodePalettePng(p);
    p.colours = {kOpaque | 0xFFFFFF};
    mask = EncodePalettePng(p);
  }
  ImageSource Source() const {
    return {picture.data(), static_cast<int>(picture.size()), mask.data(), static_cast<int>(mask.size()), 1};
  }
  int Create() const {
    return CreateImageFromMemory(picture.data(), static_cast<int>(picture.size()), mask.data(),
                                 static_cast<int>(mask.size()), 1, 0);
  }
};

// What a square picture holds decoded: its pixels and two columns a row.
constexpr int64_t HeldBy(int64_t side) { return side * side * 4 + side * 8; }

constexpr int kBigSide = 1024;
constexpr int64_t kBigBytes = HeldBy(kBigSide);

}  // namespace

TEST_F(KitPictureBatches, TheBudgetsPeakKeepsWhatWasHeldAtOnce) {
  const BigPicture first(64), second(32), third(16);
  kit::SetPictureBudget(kit::kPictureBudget);
  ASSERT_EQ(kit::PictureBytesHeld(), 0);
  const int a = first.Create();
  ASSERT_GE(a, 0);
  ASSERT_GE(second.Create(), 0);
  const int64_t both = HeldBy(64) + HeldBy(32);
  EXPECT_EQ(kit::MostPictureBytesHeld(), both);
  DeleteImage(a);
  EXPECT_EQ(kit::PictureBytesHeld(), HeldBy(32));
  EXPECT_EQ(kit::MostPictureBytesHeld(), both) << "both pictures counted after one is given back";
  ASSERT_GE(third.Create(), 0);
  EXPECT_EQ(kit::MostPictureBytesHeld(), both) << "less held than at the peak leaves it";
  kit::SetPictureBudget(kit::kPictureBudget);
  EXPECT_EQ(kit::MostPictureBytesHeld(), HeldBy(32) + HeldBy(16)) << "counted again from what is held";
}

TEST_F(KitPictureBatches, PicturesPastTheBudgetAreRefusedInTheBatchsOrderAndTheRestHeldUnderIt) {
  const BigPicture big(kBigSide);
  constexpr int64_t kBudget = kBigBytes * 9 / 2;  // room for four and a half
  kit::SetPictureBudget(kBudget);
  constexpr int kCount = 12;  // 48 MB without the budget
  const std::vector<ImageSource> sources(kCount, big.Source());
  struct Way {
    const char* name;
    bool threads;
    bool ahead;
  };
  for (const Way& way : {Way{"side by side", true, false}, Way{"on one thread", false, false},
                         Way{"decoded ahead", true, true}}) {
    SCOPED_TRACE(way.name);
    kit::UseDecodeThreads(way.threads);
    kit::SetPictureBudget(kBudget);  // the peak counts from here
    int handles[kCount];
    // Blocks of a quarter of a picture's size and more are the pictures and what their decoding holds beside
    // them: what the other threads hold meanwhile in ordinary blocks cannot move the count.
    const auto mostInBigBlocks = testsupport::MostHeldInBlocksDuring(kBigBytes / 4, [&] {
      if (way.ahead) {
        EXPECT_EQ(DecodeImagesAhead(sources.data(), kCount), 0);
      }
      CreateImagesFromMemory(sources.data(), kCount, handles);
    });
    for (int i = 0; i < kCount; ++i) {
      EXPECT_EQ(handles[i] >= 0, i < 4) << "picture " << i << " of the batch";
    }
    EXPECT_EQ(kit::PictureBytesHeld(), 4 * kBigBytes);
    EXPECT_LE(kit::MostPictureBytesHeld(), kBudget) << "the pictures never held more than the budget at once";
    EXPECT_GE(kit::MostPictureBytesHeld(), 4 * kBigBytes) << "and the four made were held at once";
    if (mostInBigBlocks) {
      EXPECT_LT(*mostInBigBlocks, static_cast<size_t>(kBudget))
          << "no more in memory than the budget at any time, with what decoding holds beside the pictures";
    }
    EXPECT_EQ(big.Create(), -1) << "no room left";
    DeleteImage(handles[1]);
    EXPECT_GE(big.Create(), 0) << "a deleted picture gives its share back";
    DeleteAllImages();
    EXPECT_EQ(kit::PictureBytesHeld(), 0);
    EXPECT_GE(kit::MostPictureBytesHeld(), 4 * kBigBytes) << "the peak outlasts the pictures";
  }
  kit::UseDecodeThreads(true);
}

TEST_F(KitPictureBatches, ABatchDecodedAheadHoldsItsShareUntilTakenOrDropped) {
  const BigPicture big(kBigSide);
  kit::SetPictureBudget(kBigBytes * 9 / 2);
  const std::vector<ImageSource> four(4, big.Source());
  ASSERT_EQ(DecodeImagesAhead(four.data(), 4), 0);
  EXPECT_EQ(kit::PictureBytesHeld(), 4 * kBigBytes) << "taken when the batch is asked for, before decoding";
  EXPECT_EQ(big.Create(), -1) << "the pictures decoded ahead hold their room";
  DeleteAllImages();
  EXPECT_EQ(kit::PictureBytesHeld(), 0) << "a batch dropped gives its share back";

  ASSERT_EQ(DecodeImagesAhead(four.data(), 4), 0);
  const BigPicture small(8);
  for (int i = 0; i < 8; ++i) {  // as many more batches as are kept: the first is dropped
    const ImageSource one = small.Source();
    ASSERT_EQ(DecodeImagesAhead(&one, 1), 0);
  }
  EXPECT_EQ(kit::PictureBytesHeld(), 8 * HeldBy(8));
}

TEST_F(KitPictureBatches, WhatIsDecodedBesideAPictureCountsWhileItIsDecoded) {
  const BigPicture big(kBigSide);
  const std::vector<uint8_t> rgbMask = EncodePng(GreyPicture(kBigSide, kBigSide, 255));
  const TestPicture flat = SolidPicture(kBigSide, kBigSide, kOpaque | 0x336699);
  const std::vector<uint8_t> baseline = EncodeJpeg(flat), progressive = EncodeJpeg(flat, 95, true);
  auto jpeg = [](const std::vector<uint8_t>& bytes) {
    return ImageSource{bytes.data(), static_cast<int>(bytes.size()), nullptr, 0, 0};
  };
  kit::SetPictureBudget(kBigBytes * 3 / 2);
  auto withTiles = [&](int tiles) {
    ImageSource s = big.Source();
    s.tiles = tiles;
    s.across = s.down = 2;
    s.tileW = s.tileH = kBigSide / 2;
    return s;
  };
  ImageSource ownMask = big.Source();
  ownMask.maskBytes = ownMask.bytes;
  ownMask.maskSize = ownMask.size;
  ImageSource rgb = big.Source();
  rgb.maskBytes = rgbMask.data();
  rgb.maskSize = static_cast<int>(rgbMask.size());
  struct Case {
    const char* name;
    ImageSource source;
    int64_t held;  // once made; 0 when refused
  };
  const Case cases[] = {
      {"a palette mask, read into the alpha", big.Source(), kBigBytes},
      {"its own mask", ownMask, kBigBytes},
      {"a mask decoded as a picture of its own beside it", rgb, 0},
      {"four quarters cut from the sheet, the sheet beside them", withTiles(4), 0},
      {"one quarter cut from it", withTiles(1), HeldBy(kBigSide / 2)},
      {"a JPEG of one scan", jpeg(baseline), kBigBytes},
      {"a progressive JPEG, its coefficients kept for the whole picture", jpeg(progressive), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int handles[4] = {-1, -1, -1, -1};
    CreateImagesFromMemory(&c.source, 1, handles);
    EXPECT_EQ(handles[0] >= 0, c.held > 0);
    EXPECT_EQ(kit::PictureBytesHeld(), c.held) << "the sheet and the mask given back once made";
    DeleteAllImages();
  }
}

// A batch asked for before any of it was decoded ahead (its threads held back, as threads that get no core
// would be) is decoded by the call that asks for it, which does not wait for them: the same pictures, and the
// batch taken (nothing of it left holding its share of the budget).
TEST_F(KitPictureBatches, ABatchAskedForBeforeItsThreadsDecodedAnyOfItIsDecodedByTheCall) {
  const Batch batch;
  const std::vector<std::vector<uint32_t>> expected = OneByOne(batch);
  const int count = static_cast<int>(batch.sources.size());
  std::vector<int> handles(batch.Handles(), 0);
  ASSERT_EQ(CreateImagesFromMemory(batch.sources.data(), count, handles.data()), 0);
  const int64_t heldByTheBatch = kit::PictureBytesHeld();
  DeleteAllImages();

  kit::HoldDecodingAhead(true);
  ASSERT_EQ(DecodeImagesAhead(batch.sources.data(), count), 0);
  std::future<int> asked = std::async(std::launch::async, [&] {
    return CreateImagesFromMemory(batch.sources.data(), count, handles.data());
  });
  const bool returned = asked.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  kit::HoldDecodingAhead(false);
  ASSERT_TRUE(returned) << "the call decodes what no thread has taken instead of waiting for the threads";
  EXPECT_EQ(asked.get(), 0);
  EXPECT_EQ(Made(handles), expected);
  EXPECT_EQ(kit::PictureBytesHeld(), heldByTheBatch) << "the batch decoded ahead was taken, not left aside";
  DeleteAllImages();
}

// A batch decoded ahead for the scene a change brings lives through that change's delete of every picture,
// still holding its share of the budget, and no further.
TEST_F(KitPictureBatches, ABatchKeptThroughADeleteOfEveryPictureGoesWithTheNextOne) {
  const Batch batch;
  const std::vector<std::vector<uint32_t>> expected = OneByOne(batch);
  const int count = static_cast<int>(batch.sources.size());
  std::vector<int> handles(batch.Handles(), 0);
  ASSERT_EQ(CreateImagesFromMemory(batch.sources.data(), count, handles.data()), 0);
  const int64_t stored = kit::PictureBytesHeld();
  DeleteAllImages();

  ASSERT_EQ(DecodeImagesAhead(batch.sources.data(), count, 1), 0);
  const int64_t heldAhead = kit::PictureBytesHeld();
  ASSERT_GT(heldAhead, 0);
  DeleteAllImages();
  EXPECT_EQ(kit::PictureBytesHeld(), heldAhead) << "kept through the first delete";
  ASSERT_EQ(CreateImagesFromMemory(batch.sources.data(), count, handles.data()), 0);
  EXPECT_EQ(Made(handles), expected);
  EXPECT_EQ(kit::PictureBytesHeld(), stored) << "taken: what it holds is the store's pictures now";

  DeleteAllImages();
  ASSERT_EQ(DecodeImagesAhead(batch.sources.data(), count, 1), 0);
  DeleteAllImages();
  DeleteAllImages();
  EXPECT_EQ(kit::PictureBytesHeld(), 0) << "dropped by the second";
  ASSERT_EQ(DecodeImagesAhead(batch.sources.data(), count), 0);
  DeleteAllImages();
  EXPECT_EQ(kit::PictureBytesHeld(), 0) << "a batch not kept goes with the first";
}

// A batch decoded ahead while the scene before still holds its pictures, and kept through the delete that
// frees their room, makes what the call makes when nothing was decoded ahead: the budget as it is when the
// batch is taken decides, in the batch's order, not the one it met when it was asked for.
TEST_F(KitPictureBatches, ABatchKeptThroughADeleteIsPlannedAgainWhenTaken) {
  struct Case {
    const char* name;
    int64_t budget;
    std::vector<int> before, batch;  // the sides of the scene before's pictures and of the batch's
    std::vector<bool> made;
  };
  const Case cases[] = {
      {"room for both once the scene before is gone", 3 * kBigBytes, {kBigSide, kBigSide}, {kBigSide, kBigSide},
       {true, true}},
      {"the first takes the room the second had beside the scene before", kBigBytes * 9 / 2, {kBigSide},
       {2 * kBigSide, kBigSide}, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kit::SetPictureBudget(c.budget);
    std::vector<BigPicture> before, batch;
    for (int side : c.before) before.emplace_back(side);
    for (int side : c.batch) batch.emplace_back(side);
    std::vector<ImageSource> sources;
    for (const BigPicture& b : batch) sources.push_back(b.Source());
    const int count = static_cast<int>(sources.size());
    for (bool ahead : {false, true}) {
      SCOPED_TRACE(ahead ? "decoded ahead" : "decoded when asked");
      for (const BigPicture& b : before) ASSERT_GE(b.Create(), 0);
      const int taken = kit::PictureBatchesAhead().taken;
      if (ahead) {
        ASSERT_EQ(DecodeImagesAhead(sources.data(), count, 1), 0);
      }
      DeleteAllImages();
      std::vector<int> handles(sources.size(), 0);
      ASSERT_EQ(CreateImagesFromMemory(sources.data(), count, handles.data()), 0);
      EXPECT_EQ(kit::PictureBatchesAhead().taken, taken + (ahead ? 1 : 0));
      int64_t held = 0;
      for (int i = 0; i < count; ++i) {
        EXPECT_EQ(handles[i] >= 0, c.made[i]) << "picture " << i << " of the batch";
        if (c.made[i]) held += HeldBy(c.batch[i]);
      }
      EXPECT_EQ(kit::PictureBytesHeld(), held) << "what the pictures made hold, and nothing more";
      DeleteAllImages();
    }
  }
}
