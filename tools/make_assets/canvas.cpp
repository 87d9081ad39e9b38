/*
 * Draws into a Canvas of palette indices and turns the result into stored bytes. Colour grows the
 * palette on demand, and until it is called only index 0 has a palette entry. Frame, Disc and
 * FillAll reduce to clipped rectangles through Fill, and MaskOf builds a two-colour copy.
 * EncodePng writes each canvas row as one row of a paletted 8-bit PNG held in memory. PadPng then
 * grows that file to an exact byte count with a text chunk placed before IEND, and Complement
 * inverts every byte.
 */
#include "tools/make_assets/canvas.h"

#include <png.h>
#include <zlib.h>  // for Z_RLE only

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace assets {

// Every pixel starts at index 0, which the single starting palette entry makes black.
Canvas::Canvas(int width, int height) : w(width), h(height), pixels(static_cast<size_t>(width) * height, 0) {
  palette.push_back({0, 0, 0});
}

uint8_t Canvas::Colour(uint8_t r, uint8_t g, uint8_t b) {
  for (size_t i = 0; i < palette.size(); ++i) {
    if (palette[i].r == r && palette[i].g == g && palette[i].b == b) return static_cast<uint8_t>(i);
  }
  // The lookup is linear, and a 257th distinct colour throws because a uint8_t index cannot go
  // past 255.
  if (palette.size() >= 256) throw std::runtime_error("palette full");
  palette.push_back({r, g, b});
  return static_cast<uint8_t>(palette.size() - 1);
}

void Canvas::Fill(int x, int y, int width, int height, uint8_t index) {
  const int x1 = std::max(x, 0), y1 = std::max(y, 0);
  // Clips the rectangle to the canvas: with x = -3, width = 10 and w = 5, columns 0 to 4 are
  // filled. A rectangle entirely above or below the canvas runs no rows.
  const int x2 = std::min(x + width, w), y2 = std::min(y + height, h);
  for (int yy = y1; yy < y2; ++yy) {
    std::memset(&pixels[static_cast<size_t>(yy) * w + x1], index, x2 > x1 ? x2 - x1 : 0);
  }
}

// The four strips lie inside the rectangle, each t pixels thick, and they overlap at the corners.
void Canvas::Frame(int x, int y, int width, int height, int t, uint8_t index) {
  Fill(x, y, width, t, index);
  Fill(x, y + height - t, width, t, index);
  Fill(x, y, t, height, index);
  Fill(x + width - t, y, t, height, index);
}

void Canvas::Disc(int cx, int cy, int radius, uint8_t index) {
  for (int dy = -radius; dy <= radius; ++dy) {
    int dx = 0;
    while ((dx + 1) * (dx + 1) + dy * dy <= radius * radius) ++dx;
    Fill(cx - dx, cy + dy, 2 * dx + 1, 1, index);
  }
}

void Canvas::MirrorRows(int y, int height) {
  for (int yy = std::max(y, 0); yy < std::min(y + height, h); ++yy) {
    std::reverse(pixels.begin() + static_cast<std::ptrdiff_t>(yy) * w, pixels.begin() + static_cast<std::ptrdiff_t>(yy + 1) * w);
  }
}

void Canvas::MirrorLeftHalf(int y, int height) {
  for (int yy = std::max(y, 0); yy < std::min(y + height, h); ++yy) {
    uint8_t* row = pixels.data() + static_cast<std::ptrdiff_t>(yy) * w;
    // Only columns below w / 2 are read, so an odd width leaves its middle column as it was.
    for (int x = 0; x < w / 2; ++x) row[w - 1 - x] = row[x];
  }
}

Canvas MaskOf(const Canvas& picture, uint8_t transparentIndex) {
  Canvas mask(picture.w, picture.h);
  const uint8_t white = mask.Colour(255, 255, 255);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    // Index 0 of the mask is black, so transparent pixels come out black and every other index
    // comes out white.
    mask.pixels[i] = picture.pixels[i] == transparentIndex ? 0 : white;
  }
  return mask;
}

namespace {

void WriteToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

uint32_t Be32(const uint8_t* p) { return uint32_t{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

uint32_t Crc32(const uint8_t* p, size_t n) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    // 0u - (crc & 1u) is all ones only when the low bit is set, so the polynomial is XORed in only
    // then.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBe32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

}  // namespace

std::vector<uint8_t> EncodePng(const Canvas& canvas, bool fast) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, and the structs are freed before the throw.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("png encoding failed");
  }
  png_set_write_fn(png, &out, WriteToVector, NoFlush);
  png_set_IHDR(png, info, canvas.w, canvas.h, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (const Rgb& c : canvas.palette) palette.push_back({c.r, c.g, c.b});
  png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_set_filter(png, 0, PNG_FILTER_NONE);
  // With fast, compression level 1 and run-length matching suit the long runs of equal indices
  // left by unfiltered rows.
  png_set_compression_level(png, fast ? 1 : 6);
  if (fast) png_set_compression_strategy(png, Z_RLE);
  png_write_info(png, info);
  for (int y = 0; y < canvas.h; ++y) {
    png_write_row(png, const_cast<png_bytep>(&canvas.pixels[static_cast<size_t>(y) * canvas.w]));
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> PadPng(std::vector<uint8_t> png, size_t size) {
  // The padding is a tEXt chunk just before IEND, which every decoder skips.
  if (png.size() < 12 || size < png.size() + 21) throw std::runtime_error("cannot pad");
  // IEND is taken to be the last 12 bytes: a length, a type and a CRC with no data.
  const size_t iend = png.size() - 12;
  if (Be32(&png[iend + 4]) != 0x49454E44) throw std::runtime_error("cannot pad: no IEND");
  // A chunk adds 12 bytes around its data. Padding a 1000-byte file to 1050 gives 38 data bytes:
  // the 7-byte keyword, its zero byte and 30 spaces.
  const size_t dataLength = size - png.size() - 12;
  std::vector<uint8_t> chunk(12 + dataLength, ' ');
  PutBe32(chunk.data(), static_cast<uint32_t>(dataLength));
  std::memcpy(chunk.data() + 4, "tEXtComment", 11);
  chunk[15] = 0;
  // The CRC covers the type and the data but not the length field.
  PutBe32(chunk.data() + 8 + dataLength, Crc32(chunk.data() + 4, 4 + dataLength));
  png.insert(png.begin() + static_cast<std::ptrdiff_t>(iend), chunk.begin(), chunk.end());
  return png;
}

std::vector<uint8_t> Complement(std::vector<uint8_t> bytes) {
  // Applying this twice gives back the original bytes.
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(~b);
  return bytes;
}

}  // namespace assets
