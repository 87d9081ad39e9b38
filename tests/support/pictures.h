// Synthetic picture files built in memory, for tests and for synthetic asset trees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

// A picture as the tests describe it: 0xAARRGGBB, row-major, top row first.
struct TestPicture {
  int w = 0;
  int h = 0;
  std::vector<uint32_t> pixels;

  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * w + x]; }
};

TestPicture SolidPicture(int w, int h, uint32_t argb);
// Left half (rounded down) one colour, right half the other.
TestPicture SplitPicture(int w, int h, uint32_t left, uint32_t right);
// A grey picture whose every pixel has red = green = blue = level; as a mask it gives alpha = level.
TestPicture GreyPicture(int w, int h, uint8_t level);

std::vector<uint8_t> EncodePng(const TestPicture& picture, bool withAlpha = false);
// A palette PNG as the game's trees store their pictures: one index a pixel, the colours as 0xAARRGGBB (the
// alphas below 255, up to the last of them, go into a transparency chunk); indices may lie past the palette.
struct PalettePicture {
  int w = 0;
  int h = 0;
  std::vector<uint8_t> indices;
  std::vector<uint32_t> colours;
  int depth = 8;            // 1, 2, 4 or 8 bits an index
  bool interlaced = false;  // Adam7
  double gamma = 0;         // a gAMA chunk with this gamma when above 0
};
std::vector<uint8_t> EncodePalettePng(const PalettePicture& picture);
// A PNG of grey, grey and alpha, RGB or RGBA samples of 8 or 16 bits, given as stored (one value a sample, in
// the file's order), with the colour-space chunks a reader could convert its colours by.
struct SamplePicture {
  int w = 0;
  int h = 0;
  int colourType = 6;  // a PNG colour type: 0 grey, 2 RGB, 4 grey and alpha, 6 RGBA
  int depth = 8;       // 8 or 16 bits a sample
  std::vector<uint16_t> samples;
  bool interlaced = false;      // Adam7
  double gamma = 0;             // a gAMA chunk with this gamma when above 0
  bool srgb = false;            // an sRGB chunk
  bool chromaticities = false;  // a cHRM chunk of primaries far wider than sRGB's
};
std::vector<uint8_t> EncodeSamplePng(const SamplePicture& picture);
// Progressive: in several scans, which a decoder keeps the whole picture's coefficients for.
std::vector<uint8_t> EncodeJpeg(const TestPicture& picture, int quality = 95, bool progressive = false);
std::vector<uint8_t> EncodeBmp(const TestPicture& picture);  // 24-bit, bottom-up rows
std::vector<uint8_t> EncodeTga(const TestPicture& picture, bool withAlpha = false);  // bottom-left origin
// A DDS surface: 32-bit with alpha, or compressed from the 8-byte (DXT1) blocks given, one per 4 x 4 pixels.
std::vector<uint8_t> EncodeDds(const TestPicture& picture);
std::vector<uint8_t> EncodeDxt1(int w, int h, const std::vector<uint8_t>& blocks);

// Every byte replaced by its bitwise NOT: how the game stores its picture and music files.
std::vector<uint8_t> Complemented(std::vector<uint8_t> bytes);

// Creates a kit picture from the PNG of picture (with mask's PNG as its mask when given); the handle or -1.
int CreateTestImage(const TestPicture& picture, const TestPicture* mask = nullptr, int useTransparency = 1);

// Starts the kit headless (drawing state and picture store at their start values) and clears the screen.
void ResetDrawingKit();

// The framebuffer pixel at (x, y), 0x00RRGGBB.
uint32_t ScreenPixel(int x, int y);
// The framebuffer pixels within (x1, y1)-(x2, y2) (exclusive) whose colour is not the background's.
std::set<std::pair<int, int>> ScreenInk(int x1, int y1, int x2, int y2, uint32_t background);

// Counts the framebuffer pixels that are not black.
int CountLitPixels();
