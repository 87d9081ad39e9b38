/*
 * Checks the kit's picture decoding through its public calls: each case encodes a known picture
 * with the support encoders, decodes it with CreateImageFromMemory, and compares either the screen
 * after DrawImageStretched or the stored pixels that kit::FindPicture exposes. A mask passed
 * beside the picture supplies alpha from its blue channel, and several tests decode the same bytes
 * both as picture and as mask. Failure cases corrupt, truncate or rewrite header sizes and expect
 * -1. The size-claim cases also wrap the call in testsupport::LargestAllocationDuring and require
 * that no block of 1 MiB or more is allocated.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "kit/kit.h"
#include "kit/picture_store.h"
#include "tests/support/allocations.h"
#include "tests/support/pictures.h"

namespace {

// Alpha byte of a fully opaque 0xAARRGGBB pixel, ORed onto the 24-bit colours the tests choose.
constexpr uint32_t kOpaque = 0xFF000000u;

// Each test starts from ResetDrawingKit with pure green (0, 255, 0) as the transparent colour,
// which is why the test colours avoid 0x00FF00.
class KitDecode : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDrawingKit();
    SetTransparentColor(0, 255, 0);
  }
};

// Returns the new handle, or -1 when the kit refuses the bytes or the mask; with no mask it passes
// a null pointer and zero length.
int Create(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>* mask = nullptr) {
  return CreateImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), mask ? mask->data() : nullptr,
                               mask ? static_cast<int>(mask->size()) : 0, 1, 0);
}

// Three distinct colours over three more, none of them the colour key.
TestPicture SixColours() {
  // Starts from a 3 x 2 picture and overwrites all six pixels in row order from the top left, so
  // each pixel differs from the others and a shifted or mirrored decode shows.
  TestPicture p = SolidPicture(3, 2, 0);
  const uint32_t colours[6] = {0xFF0000, 0x0000FF, 0xFFFFFF, 0x123456, 0xFEDCBA, 0x808000};
  for (int i = 0; i < 6; ++i) p.pixels[i] = kOpaque | colours[i];
  return p;
}

// Compares each drawn pixel with the picture's colour one 8-bit channel at a time, allowing the
// given tolerance per channel; the alpha byte is masked off because the screen is read as
// 0xRRGGBB.
void ExpectDrawnAsIs(const TestPicture& p, int tolerance) {
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      const uint32_t want = p.pixels[static_cast<size_t>(y) * p.w + x] & 0xFFFFFF, got = ScreenPixel(x, y);
      for (int shift = 0; shift < 24; shift += 8)
        EXPECT_LE(std::abs(int(want >> shift & 0xFF) - int(got >> shift & 0xFF)), tolerance)
            << "pixel " << x << "," << y << " want " << std::hex << want << " got " << got;
    }
  }
}

// Each encoder's output must report the source's size and draw back the same colours at 1:1 scale;
// JPEG is lossy, so it uses a flat 16 x 16 picture with a tolerance of 3 per channel instead of
// the six sharp colours.
TEST_F(KitDecode, DecodesEveryFormat) {
  const TestPicture six = SixColours();
  TestPicture flat = SolidPicture(16, 16, kOpaque | 0x4080C0);
  struct Case {
    const char* name;
    const TestPicture* picture;
    std::vector<uint8_t> bytes;
    int tolerance;
  };
  const Case cases[] = {
      {"png", &six, EncodePng(six), 0},
      {"png with alpha", &six, EncodePng(six, true), 0},
      {"bmp", &six, EncodeBmp(six), 0},
      {"tga", &six, EncodeTga(six), 0},
      {"tga with alpha", &six, EncodeTga(six, true), 0},
      {"jpeg", &flat, EncodeJpeg(flat), 3},
      {"dds", &six, EncodeDds(six), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared per case so pixels left by the previous format cannot satisfy this one's comparison.
    ClearScreen();
    const int pic = Create(c.bytes);
    ASSERT_GE(pic, 0);
    int w = 0, h = 0;
    EXPECT_EQ(GetImageSize(pic, &w, &h), 0);
    EXPECT_EQ(w, c.picture->w);
    EXPECT_EQ(h, c.picture->h);
    DrawImageStretched(0, 0, w, h, pic, 1);
    ExpectDrawnAsIs(*c.picture, c.tolerance);
  }
}

TEST_F(KitDecode, DecodesCompressedDds) {
  // One block, red and blue end colours; the first row picks each of the four colours in turn, the last
  // three rows the second end colour.
  const std::vector<uint8_t> fourColours = {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x55, 0x55, 0x55};
  const std::vector<uint8_t> withTransparent = {0x1F, 0x00, 0x00, 0xF8, 0xE4, 0x55, 0x55, 0x55};
  struct Case {
    const char* name;
    std::vector<uint8_t> block;
    uint32_t row[4];
  };
  const Case cases[] = {
      {"four colours", fourColours, {0xFF0000, 0x0000FF, 0xAA0055, 0x5500AA}},
      {"three colours and see-through", withTransparent, {0x0000FF, 0xFF0000, 0x7F007F, 0xFFFFFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // White is painted first so that the see-through pixel of the second block shows as white
    // (0xFFFFFF) once the picture is drawn over it.
    DrawRect(0, 0, 4, 4, 0xFFFFFF, 1);
    const int pic = Create(EncodeDxt1(4, 4, c.block));
    ASSERT_GE(pic, 0);
    DrawImageStretched(0, 0, 4, 4, pic, 1);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(ScreenPixel(x, 0), c.row[x]) << "x " << x;
    // The last three rows use the second end colour, which each case lists at row[1].
    EXPECT_EQ(ScreenPixel(0, 3), c.row[1]);
  }
  int w = 0, h = 0;
  // A 3 x 2 picture still decodes from one whole block and reports its own size, not the block's.
  EXPECT_EQ(GetImageSize(Create(EncodeDxt1(3, 2, fourColours)), &w, &h), 0) << "a picture smaller than its block";
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  const std::vector<uint8_t> shortBlocks = EncodeDxt1(8, 8, fourColours);
  // 8 x 8 pixels take 2 x 2 blocks; with only one block supplied the decode must fail rather than
  // read past the data.
  EXPECT_EQ(Create(shortBlocks), -1) << "four blocks needed, one given";
}

// The mask's blue becomes alpha and the drawing blends over the cleared black screen. A mask blue
// of 128 turns red 200 into 200 x 128 / 255 ≈ 100 (0x64), green 100 into 50 (0x32) and blue 50
// into 25 (0x19); the picture as its own mask gives alpha 50, so 200, 100, 50 become 39 (0x27), 20
// (0x14) and 10 (0x0A).
TEST_F(KitDecode, MaskBlueChannelBecomesAlpha) {
  const TestPicture picture = SolidPicture(2, 2, kOpaque | 0xC86432);  // 200, 100, 50
  struct Case {
    const char* name;
    std::function<int()> create;
    uint32_t expected;
  };
  const std::vector<uint8_t> bytes = EncodePng(picture);
  // Red and green at 255 but blue at 128, so taking alpha from the wrong channel would give full
  // opacity.
  const std::vector<uint8_t> blueMask = EncodeBmp(SolidPicture(2, 2, kOpaque | 0xFFFF80));  // blue 128
  const Case cases[] = {
      {"blue of the mask, not its red or green", [&] { return Create(bytes, &blueMask); }, 0x643219},
      {"the picture as its own mask", [&] { return Create(bytes, &bytes); }, 0x27140A},
      {"own mask from a separate copy", [&] {
         // Equal contents at another address, so the result cannot depend on the mask pointer
         // equalling the picture pointer.
         const std::vector<uint8_t> copy = bytes;
         return Create(bytes, &copy);
       }, 0x27140A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearScreen();
    const int pic = c.create();
    ASSERT_GE(pic, 0);
    DrawImageStretched(0, 0, 2, 2, pic, 1);
    EXPECT_EQ(ScreenPixel(0, 0), c.expected) << "drawn over black at the mask's alpha";
  }
}

// Reads the stored pixels straight from the kit's store; an unknown handle such as -1 gives an
// empty vector, so the comparison fails instead of dereferencing null.
std::vector<uint32_t> PixelsOf(int handle) {
  const kit::Picture* p = kit::FindPicture(handle);
  return p ? std::vector<uint32_t>(p->pixels.begin(), p->pixels.end()) : std::vector<uint32_t>{};
}

// A sample picture's pixels as 0xAARRGGBB, 16-bit samples rounded to the nearest of 8 bits.
std::vector<uint32_t> StoredPixels(const SamplePicture& p) {
  // PNG colour type bit 2 marks colour samples and bit 4 an alpha sample, so types 0, 2, 4 and 6
  // have 1, 3, 2 and 4 channels.
  const bool colour = p.colourType & 2, alpha = p.colourType & 4;
  const size_t channels = (colour ? 3 : 1) + (alpha ? 1 : 0);
  // Rounds 16-bit samples to the nearest 8-bit value: 0x5912 (22802) gives (22802 x 255 + 32767) /
  // 65535 = 89, that is 0x59; 8-bit samples pass through unchanged.
  auto eight = [&](uint32_t v) { return p.depth == 16 ? (v * 255 + 32767) / 65535 : v; };
  std::vector<uint32_t> pixels;
  for (size_t i = 0; i < p.samples.size(); i += channels) {
    const uint16_t* s = &p.samples[i];
    // Grey pictures repeat their single sample into red, green and blue; alpha is always the last
    // channel, and 255 when there is none.
    const uint32_t r = eight(s[0]), g = eight(s[colour ? 1 : 0]), b = eight(s[colour ? 2 : 0]);
    pixels.push_back((alpha ? eight(s[channels - 1]) : 255) << 24 | r << 16 | g << 8 | b);
  }
  return pixels;
}

TEST_F(KitDecode, PngsGiveTheirStoredValues) {
  // Colours that a reader taking them for linear light, or converting them by the file's gamma, would
  // move far; alphas from clear to opaque.
  const std::vector<uint16_t> rgba16 = {0x5912, 0x0000, 0x2080, 0xFFFF, 0xFFFF, 0x8080, 0x0101, 0x4000,
                                        0x1234, 0xABCD, 0xFEDC, 0x0000, 0x0F0F, 0x7A7A, 0x3C00, 0xC0C0,
                                        0x0000, 0x0000, 0x0000, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x2345};
  const std::vector<uint16_t> rgba8 = {0x59, 0x00, 0x20, 0xFF, 0xFF, 0x80, 0x01, 0x40,
                                       0x12, 0xAB, 0xFE, 0x00, 0x0F, 0x7A, 0x3C, 0xC0,
                                       0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x23};
  const std::vector<uint16_t> rgb8 = {0x59, 0x00, 0x20, 0x80, 0x40, 0xC0, 0x12, 0xAB, 0xFE,
                                      0x0F, 0x7A, 0x3C, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF};
  const std::vector<uint16_t> grey16 = {0x5912, 0x2080, 0xABCD, 0x0101, 0xFEDC, 0x7A7A};
  const std::vector<uint16_t> greyAlpha16 = {0x5912, 0xFFFF, 0x2080, 0x4000, 0xABCD, 0x0000,
                                             0x0101, 0xC0C0, 0xFEDC, 0x2345, 0x7A7A, 0xFFFF};
  SamplePicture deep{3, 2, 6, 16, rgba16};
  deep.srgb = true;
  SamplePicture dim{3, 2, 6, 8, rgba8};
  dim.gamma = 0.55;
  SamplePicture linearGrey{3, 2, 0, 16, grey16};
  linearGrey.gamma = 1.0;
  SamplePicture wideInterlaced{3, 2, 2, 8, rgb8};
  wideInterlaced.chromaticities = true;
  wideInterlaced.interlaced = true;
  SamplePicture greyAlpha{3, 2, 4, 16, greyAlpha16};
  greyAlpha.srgb = true;
  struct Case {
    const char* name;
    const SamplePicture* picture;
  };
  const Case cases[] = {
      {"16-bit RGBA, sRGB chunk", &deep},
      {"8-bit RGBA, gamma 0.55", &dim},
      {"16-bit grey, gamma 1.0", &linearGrey},
      {"8-bit RGB, wide primaries, interlaced", &wideInterlaced},
      {"16-bit grey and alpha, sRGB chunk", &greyAlpha},
  };
  const std::vector<uint8_t> flat = EncodePng(SolidPicture(3, 2, kOpaque | 0x405060));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> bytes = EncodeSamplePng(*c.picture);
    const std::vector<uint32_t> stored = StoredPixels(*c.picture);
    // Decoded without a mask, the stored pixels must equal the file's samples exactly, so no
    // gamma, sRGB or chromaticity chunk may change them.
    const int plain = CreateImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, 0, 0, 0);
    EXPECT_EQ(PixelsOf(plain), stored) << "as a picture";
    // The same file as the mask of a flat 0x405060 picture: only its blue becomes alpha, so the
    // first 16-bit pixel, blue 0x2080, rounds to 0x20 and is expected as 0x20405060.
    const int masked = CreateImageFromMemory(flat.data(), static_cast<int>(flat.size()), bytes.data(),
                                             static_cast<int>(bytes.size()), 0, 0);
    std::vector<uint32_t> alphaFromBlue;
    for (uint32_t p : stored) alphaFromBlue.push_back((p & 0xFF) << 24 | 0x405060);
    EXPECT_EQ(PixelsOf(masked), alphaFromBlue) << "as a mask";
  }
}

TEST_F(KitDecode, BadBytesAndWrongMasksGiveMinusOne) {
  const std::vector<uint8_t> png = EncodePng(SolidPicture(4, 4, kOpaque | 0xFF0000));
  std::vector<uint8_t> corrupted = png;
  // Scrambles everything from byte 40 up to the last 12, leaving the signature, the header chunk
  // and the final 12 bytes intact so the damage lies inside the file.
  for (size_t i = 40; i < corrupted.size() - 12; ++i) corrupted[i] ^= 0x5A;
  const std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
  // 4 x 3 against the 4 x 4 picture, so its size alone makes it wrong.
  const std::vector<uint8_t> wrongSizeMask = EncodePng(GreyPicture(4, 3, 255));
  const std::vector<uint8_t> garbage(64, 0x41);
  std::vector<uint8_t> bmp = EncodeBmp(SolidPicture(8, 8, kOpaque));
  // Cut by 10 bytes, so the pixel data ends before the header says it does.
  bmp.resize(bmp.size() - 10);
  struct Case {
    const char* name;
    const std::vector<uint8_t>* bytes;
    const std::vector<uint8_t>* mask;
  };
  const std::vector<uint8_t> complemented = Complemented(png);
  const Case cases[] = {
      {"corrupted png", &corrupted, nullptr},
      {"truncated png", &truncated, nullptr},
      {"still complemented", &complemented, nullptr},
      {"not a picture", &garbage, nullptr},
      {"short bmp", &bmp, nullptr},
      {"mask of another size", &png, &wrongSizeMask},
      {"mask that does not decode", &png, &garbage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Create(*c.bytes, c.mask), -1);
  }
  // No bytes at all must be refused rather than read.
  EXPECT_EQ(CreateImageFromMemory(nullptr, 0, nullptr, 0, 1, 0), -1);
  EXPECT_EQ(CreateImageFromMemory(png.data(), static_cast<int>(png.size()), garbage.data(), 0, 1, 0), -1)
      << "a mask given with no bytes is a mask that does not decode";
}

// Every strict prefix of each encoding, starting from zero bytes, must give -1; the whole file is
// decoded first so each refusal comes from the cut alone.
TEST_F(KitDecode, EveryTruncationIsRefusedSafely) {
  const TestPicture six = SixColours();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"png", EncodePng(six)},
      {"bmp", EncodeBmp(six)},
      {"tga", EncodeTga(six, true)},
      {"dds", EncodeDds(six)},
      {"dxt1", EncodeDxt1(8, 4, std::vector<uint8_t>(16, 0x5A))},
      {"jpeg", EncodeJpeg(six)},  // libjpeg would make up the missing part in grey
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GE(Create(c.bytes), 0);
    // A PNG cut only in its 12-byte end marker still holds the whole picture.
    const size_t whole = c.bytes.size() - (std::string(c.name) == "png" ? 12 : 0);
    for (size_t length = 0; length < whole; ++length) {
      // Copied so that the sanitizer sees a read past the given length as one past the buffer.
      const std::vector<uint8_t> prefix(c.bytes.begin(), c.bytes.begin() + static_cast<long>(length));
      ASSERT_EQ(CreateImageFromMemory(prefix.data(), static_cast<int>(length), nullptr, 0, 1, 0), -1)
          << length << " of " << c.bytes.size() << " bytes";
    }
  }
}

// Header fields rewritten as a damaged file would carry them.
void PutBe16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  // Writes the low 16 bits of v most significant byte first, as JPEG frame headers store them.
  b[at] = static_cast<uint8_t>(v >> 8);
  b[at + 1] = static_cast<uint8_t>(v);
}
// Writes the low bytes of v least significant first, as the BMP, DDS and TGA headers store their
// sizes.
void PutLe(std::vector<uint8_t>& b, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
// The bit-by-bit reflected CRC-32 that PNG chunk checksums use, starting from all ones and
// inverting the result.
uint32_t Crc32(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return ~c;
}

// The same file claiming w x h pixels; its checksums made good again so only the claim is wrong.
std::vector<uint8_t> WithClaimedSize(std::vector<uint8_t> b, uint32_t w, uint32_t h) {
  // IHDR width and height are big-endian at 16 and 20; the checksum covers the 4-byte type and the
  // 13 data bytes from 12, 17 bytes in all, and is stored right after them at 29.
  if (b[0] == 0x89 && b[1] == 'P') {  // IHDR data at 16, its checksum over type and data at 29
    for (int i = 0; i < 4; ++i) b[16 + i] = static_cast<uint8_t>(w >> (24 - 8 * i));
    for (int i = 0; i < 4; ++i) b[20 + i] = static_cast<uint8_t>(h >> (24 - 8 * i));
    const uint32_t crc = Crc32(b.data() + 12, 17);
    for (int i = 0; i < 4; ++i) b[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  } else if (b[0] == 0xFF && b[1] == 0xD8) {  // the frame header: length, precision, height, width
    // Finds the first baseline or progressive frame marker; after its two marker bytes come a
    // 2-byte length and a 1-byte precision, so height sits at marker + 5 and width at + 7, and i +
    // 8 < size keeps both writes in range.
    for (size_t i = 2; i + 8 < b.size(); ++i) {
      if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
        PutBe16(b, i + 5, h);
        PutBe16(b, i + 7, w);
        break;
      }
    }
  } else if (b[0] == 'B' && b[1] == 'M') {
    // The info header's width and height, 32-bit little-endian at 18 and 22.
    PutLe(b, 18, w, 4);
    PutLe(b, 22, h, 4);
  } else if (b[0] == 'D' && b[1] == 'D') {
    // Height before width, after the 4-byte magic and the header's size and flags fields.
    PutLe(b, 12, h, 4);
    PutLe(b, 16, w, 4);
  } else {  // TGA
    // Width and height as 16-bit little-endian values at 12 and 14.
    PutLe(b, 12, w, 2);
    PutLe(b, 14, h, 2);
  }
  return b;
}

// Each file claims 16384 x 4096 = 67,108,864 pixels, 256 MB at four bytes each, while holding only
// a small picture's bytes; the decode must fail and, when the tracker reports a largest block,
// that block must stay under 1 MiB.
TEST_F(KitDecode, HugeClaimsAreRefusedBeforeAllocating) {
  const TestPicture six = SixColours();
  std::vector<uint8_t> packedTga = EncodeTga(six);
  // Only the image type byte changes; the pixel bytes after the header stay as written for the
  // unpacked file.
  packedTga[2] = 10;  // run-length packed: each run may stand for 128 pixels, never more
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"png", EncodePng(six)},         {"jpeg", EncodeJpeg(SolidPicture(16, 16, kOpaque | 0x336699))},
      {"bmp", EncodeBmp(six)},         {"tga", EncodeTga(six, true)},
      {"packed tga", packedTga},       {"dds", EncodeDds(six)},
      {"dxt1", EncodeDxt1(8, 4, std::vector<uint8_t>(16, 0x5A))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> claim = WithClaimedSize(c.bytes, 16384, 4096);  // 256 MB of pixels
    int handle = 0;
    const auto largest = testsupport::LargestAllocationDuring([&] { handle = Create(claim); });
    EXPECT_EQ(handle, -1) << claim.size() << " bytes cannot hold 16384 x 4096 pixels";
    if (largest) {
      EXPECT_LT(*largest, size_t{1} << 20) << "refused before the claimed picture is allocated";
    }
  }
}

TEST_F(KitDecode, APngChunkClaimingMoreThanTheFileIsRefusedBeforeAllocating) {
  const std::vector<uint8_t> png = EncodePng(SixColours());
  // The 8-byte signature plus the 25-byte header chunk: length, type, 13 data bytes and checksum.
  std::vector<uint8_t> claim(png.begin(), png.begin() + 33);  // the signature and the header chunk
  const std::vector<uint8_t> text = {0x79, 0x00, 0x00, 0x19, 't', 'E',
                                     'X',  't',  'a',  0,    'b'};  // 2 GB of text
  // The text chunk goes between the header and the original remaining chunks; only three bytes of
  // its data are present, so its claimed length runs far past the file's end.
  claim.insert(claim.end(), text.begin(), text.end());
  claim.insert(claim.end(), png.begin() + 33, png.end());
  int handle = 0;
  const auto largest = testsupport::LargestAllocationDuring([&] { handle = Create(claim); });
  EXPECT_EQ(handle, -1);
  if (largest) {
    EXPECT_LT(*largest, size_t{1} << 20) << "refused before the claimed chunk is allocated";
  }
}

// Decoded, 4096 x 2048 pixels take 4096 x 2048 x 4 = 32 MiB, yet a single palette colour keeps the
// file small. Against a 4 x 4 mask, each path into the kit must compare the two sizes and give -1
// without allocating 1 MiB or more.
TEST_F(KitDecode, AMaskOfAnotherSizeIsRefusedBeforeEitherIsDecoded) {
  PalettePicture big;  // 32 MB decoded, a few kilobytes stored
  big.w = 4096;
  big.h = 2048;
  big.indices.assign(static_cast<size_t>(big.w) * big.h, 0);
  big.colours = {kOpaque | 0x336699};
  const std::vector<uint8_t> picture = EncodePalettePng(big);
  const std::vector<uint8_t> mask = EncodePng(GreyPicture(4, 4, 255));
  const int size = static_cast<int>(picture.size()), maskSize = static_cast<int>(mask.size());
  const ImageSource source{picture.data(), size, mask.data(), maskSize, 1};
  const ImageSource sheet{picture.data(), size, mask.data(), maskSize, 1, 2, 2, 1, 16, 16};
  struct Case {
    const char* name;
    std::function<int()> make;
  };
  const Case cases[] = {
      {"one picture", [&] { return Create(picture, &mask); }},
      {"in a batch",
       [&] {
         int handle = 0;
         CreateImagesFromMemory(&source, 1, &handle);
         return handle;
       }},
      {"decoded ahead",
       [&] {
         int handle = 0;
         EXPECT_EQ(DecodeImagesAhead(&source, 1), 0);
         CreateImagesFromMemory(&source, 1, &handle);
         return handle;
       }},
      {"a tile sheet",
       [&] {
         int handles[2] = {0, 0};
         CreateImagesFromMemory(&sheet, 1, handles);
         // The maximum is -1 only when both tiles were refused.
         return std::max(handles[0], handles[1]);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int handle = 0;
    const auto largest = testsupport::LargestAllocationDuring([&] { handle = c.make(); });
    EXPECT_EQ(handle, -1) << "a 4 x 4 mask does not fit a 4096 x 2048 picture";
    if (largest) {
      EXPECT_LT(*largest, size_t{1} << 20) << "refused before the picture is decoded";
    }
  }
  int w = 0, h = 0;
  // With the picture as its own mask the sizes agree, so the refusals above come from the mismatch
  // and not from the picture.
  EXPECT_EQ(GetImageSize(Create(picture, &picture), &w, &h), 0) << "the picture itself decodes";
  // Width and height in one expectation: 4096 x 10000 + 2048 = 40,962,048.
  EXPECT_EQ(w * 10000 + h, 4096 * 10000 + 2048);
}

// The whole file decodes; half of it must not, rather than being finished with made-up rows.
TEST_F(KitDecode, TruncatedJpegIsUndecodable) {
  TestPicture picture = SolidPicture(64, 64, kOpaque);
  // Varied pixels so the coded data is spread through the file and cutting it in half leaves much
  // of the picture missing.
  for (int i = 0; i < 64 * 64; ++i) picture.pixels[i] = kOpaque | static_cast<uint32_t>(i * 2654435761u >> 8);
  const std::vector<uint8_t> jpeg = EncodeJpeg(picture);
  ASSERT_GE(Create(jpeg), 0);
  const std::vector<uint8_t> half(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2));
  EXPECT_EQ(Create(half), -1) << "half a picture is not drawn as a whole one with a grey bottom";
}

}  // namespace
