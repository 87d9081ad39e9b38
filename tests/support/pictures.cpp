/*
 * Builds test pictures in memory and encodes them into PNG, JPEG, BMP, TGA and DDS bytes. Plain
 * PNGs go through libpng's simplified API, while palette and raw-sample PNGs go through its row
 * writer, appending to a vector. On a libpng failure the PNG encoders throw std::runtime_error.
 * The rest wraps the drawing kit: a picture is made from PNG bytes, the kit is reset, and the
 * framebuffer is read back as pixels, ink sets or counts.
 */
#include "tests/support/pictures.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>

#include "kit/internal.h"
#include "kit/kit.h"

TestPicture SolidPicture(int w, int h, uint32_t argb) {
  // The size_t cast keeps w * h from overflowing int.
  return TestPicture{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, argb)};
}

TestPicture SplitPicture(int w, int h, uint32_t left, uint32_t right) {
  TestPicture p = SolidPicture(w, h, left);
  // The right colour starts at column w / 2: for w = 5 that is columns 2 to 4, leaving two columns
  // on the left.
  for (int y = 0; y < h; ++y)
    for (int x = w / 2; x < w; ++x) p.At(x, y) = right;
  return p;
}

TestPicture GreyPicture(int w, int h, uint8_t level) {
  // Multiplying by 0x010101 copies level into red, green and blue, with alpha opaque: 0x80 gives
  // 0xFF808080.
  return SolidPicture(w, h, 0xFF000000u | uint32_t{level} * 0x010101u);
}

std::vector<uint8_t> EncodePng(const TestPicture& picture, bool withAlpha) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.w);
  image.height = static_cast<png_uint_32>(picture.h);
  // The bytes packed below are blue, green and red, then alpha, taken from the low bits up, which
  // is the order these formats name.
  image.format = withAlpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
  std::vector<uint8_t> packed;
  for (uint32_t p : picture.pixels) {
    packed.push_back(p & 0xFF);
    packed.push_back(p >> 8 & 0xFF);
    packed.push_back(p >> 16 & 0xFF);
    if (withAlpha) packed.push_back(p >> 24);
  }
  png_alloc_size_t size = 0;
  // The first call only works out the size; a row stride of 0 means rows packed at width times
  // channels.
  if (!png_image_write_get_memory_size(image, size, 0, packed.data(), 0, nullptr))
    throw std::runtime_error("png size");
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, packed.data(), 0, nullptr))
    throw std::runtime_error("png write");
  // The written size may be less than the estimate, so the vector is trimmed to it.
  out.resize(size);
  return out;
}

namespace {

// libpng's write callback: appends each chunk of output to the vector set as the io pointer.
void AppendToVector(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

}  // namespace

std::vector<uint8_t> EncodePalettePng(const PalettePicture& picture) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng jumps back here on any error; the write structs are freed before throwing.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("palette png write");
  }
  png_set_write_fn(png, &out, AppendToVector, nullptr);
  png_set_check_for_invalid_index(png, 0);  // indices past the palette are written as given
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.w), static_cast<png_uint_32>(picture.h), picture.depth,
               PNG_COLOR_TYPE_PALETTE, picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;
  for (size_t i = 0; i < picture.colours.size(); ++i) {
    const uint32_t c = picture.colours[i];
    colours.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    // The transparency chunk runs up to the last colour that is not opaque, with the entries
    // before it padded opaque: alphas FF, 80, FF give {FF, 80}.
    if (c >> 24 != 0xFF) alphas.resize(i + 1, 0xFF);
    if (c >> 24 != 0xFF) alphas[i] = static_cast<png_byte>(c >> 24);
  }
  png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
  if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  if (picture.gamma > 0) png_set_gAMA(png, info, picture.gamma);
  png_write_info(png, info);
  // Set after the header so that rows given one byte an index are packed into depth bits.
  if (picture.depth < 8) png_set_packing(png);
  // Seven passes when interlaced, else one; each pass is given every full row and libpng picks out
  // that pass's pixels.
  const int passes = png_set_interlace_handling(png);
  std::vector<uint8_t> row(static_cast<size_t>(picture.w));
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < picture.h; ++y) {
      std::memcpy(row.data(), picture.indices.data() + static_cast<size_t>(y) * picture.w, row.size());
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> EncodeSamplePng(const SamplePicture& picture) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("sample png write");
  }
  png_set_write_fn(png, &out, AppendToVector, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.w), static_cast<png_uint_32>(picture.h),
               picture.depth, picture.colourType,
               picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (picture.gamma > 0) png_set_gAMA(png, info, picture.gamma);
  if (picture.srgb) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
  if (picture.chromaticities)
    png_set_cHRM(png, info, 0.3457, 0.3585, 0.7347, 0.2653, 0.1596, 0.8404, 0.0366, 0.0001);
  png_write_info(png, info);
  // The channel count follows from the colour type; sampleBytes is 1 or 2.
  const int channels = png_get_channels(png, info), sampleBytes = picture.depth / 8;
  const size_t rowSamples = static_cast<size_t>(picture.w) * channels;
  std::vector<uint8_t> row(rowSamples * sampleBytes);
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < picture.h; ++y) {
      for (size_t i = 0; i < rowSamples; ++i) {
        const uint16_t v = picture.samples[static_cast<size_t>(y) * rowSamples + i];
        // A 16-bit sample is stored high byte then low; an 8-bit one keeps only the low byte of
        // its value.
        if (sampleBytes == 2) row[2 * i] = static_cast<uint8_t>(v >> 8);  // most significant byte first
        row[sampleBytes * i + sampleBytes - 1] = static_cast<uint8_t>(v);
      }
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> EncodeJpeg(const TestPicture& picture, int quality, bool progressive) {
  jpeg_compress_struct info;
  jpeg_error_mgr error;
  // The standard error manager ends the process on a libjpeg error rather than throwing.
  info.err = jpeg_std_error(&error);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates and grows the buffer; it is copied out and freed with free at the end.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(picture.w);
  info.image_height = static_cast<JDIMENSION>(picture.h);
  // Only red, green and blue are written; alpha is dropped.
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // TRUE limits the quantization tables to baseline values.
  jpeg_set_quality(&info, quality, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(picture.w) * 3);
  for (int y = 0; y < picture.h; ++y) {
    for (int x = 0; x < picture.w; ++x) {
      const uint32_t p = picture.pixels[static_cast<size_t>(y) * picture.w + x];
      row[3 * x] = p >> 16 & 0xFF;
      row[3 * x + 1] = p >> 8 & 0xFF;
      row[3 * x + 2] = p & 0xFF;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

namespace {
// Little-endian, as the BMP, TGA and DDS headers need.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x & 0xFF);
  v.push_back(x >> 8 & 0xFF);
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
}  // namespace

std::vector<uint8_t> EncodeBmp(const TestPicture& picture) {
  // Rows are padded to a multiple of four bytes: w = 5 gives 15 + 3 = 18, rounded down to 16.
  const uint32_t stride = (static_cast<uint32_t>(picture.w) * 3 + 3) / 4 * 4;
  const uint32_t dataSize = stride * static_cast<uint32_t>(picture.h);
  std::vector<uint8_t> v = {'B', 'M'};
  Put32(v, 54 + dataSize);
  Put32(v, 0);
  // 54 is the 14 bytes of file header written so far plus the 40-byte info header that follows.
  Put32(v, 54);
  Put32(v, 40);
  Put32(v, static_cast<uint32_t>(picture.w));
  // A positive height means bottom-up rows, so the loop below starts at the last row.
  Put32(v, static_cast<uint32_t>(picture.h));
  Put16(v, 1);
  Put16(v, 24);
  Put32(v, 0);
  Put32(v, dataSize);
  for (int i = 0; i < 4; ++i) Put32(v, 0);
  for (int y = picture.h - 1; y >= 0; --y) {
    const size_t rowStart = v.size();
    for (int x = 0; x < picture.w; ++x) {
      const uint32_t p = picture.pixels[static_cast<size_t>(y) * picture.w + x];
      v.push_back(p & 0xFF);
      v.push_back(p >> 8 & 0xFF);
      v.push_back(p >> 16 & 0xFF);
    }
    while (v.size() - rowStart < stride) v.push_back(0);
  }
  return v;
}

std::vector<uint8_t> EncodeTga(const TestPicture& picture, bool withAlpha) {
  // Twelve header bytes come before the width and height, making 18 with the depth and descriptor
  // bytes.
  std::vector<uint8_t> v = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Put16(v, static_cast<uint32_t>(picture.w));
  Put16(v, static_cast<uint32_t>(picture.h));
  v.push_back(withAlpha ? 32 : 24);
  // The descriptor gives 8 alpha bits a pixel for 32-bit pictures and none for 24-bit ones.
  v.push_back(withAlpha ? 8 : 0);
  // The bottom row comes first, matching a bottom-left origin.
  for (int y = picture.h - 1; y >= 0; --y) {
    for (int x = 0; x < picture.w; ++x) {
      const uint32_t p = picture.pixels[static_cast<size_t>(y) * picture.w + x];
      v.push_back(p & 0xFF);
      v.push_back(p >> 8 & 0xFF);
      v.push_back(p >> 16 & 0xFF);
      if (withAlpha) v.push_back(p >> 24);
    }
  }
  return v;
}

namespace {
std::vector<uint8_t> DdsHeader(int w, int h, uint32_t formatFlags, uint32_t fourCc, uint32_t bits) {
  std::vector<uint8_t> v = {'D', 'D', 'S', ' '};
  Put32(v, 124);
  Put32(v, 0x1007);  // caps, height, width, pixel format
  Put32(v, static_cast<uint32_t>(h));
  Put32(v, static_cast<uint32_t>(w));
  for (int i = 0; i < 3 + 11; ++i) Put32(v, 0);
  Put32(v, 32);
  Put32(v, formatFlags);
  Put32(v, fourCc);
  Put32(v, bits);
  const bool rgb = bits != 0;
  // With bits set, the masks pick red, green, blue and alpha out of 0xAARRGGBB words, which Put32
  // writes as B, G, R, A bytes.
  Put32(v, rgb ? 0x00FF0000u : 0);
  Put32(v, rgb ? 0x0000FF00u : 0);
  Put32(v, rgb ? 0x000000FFu : 0);
  Put32(v, rgb ? 0xFF000000u : 0);
  Put32(v, 0x1000);
  for (int i = 0; i < 4; ++i) Put32(v, 0);
  return v;
}
}  // namespace

std::vector<uint8_t> EncodeDds(const TestPicture& picture) {
  std::vector<uint8_t> v = DdsHeader(picture.w, picture.h, 0x41, 0, 32);
  // Pixels go out top row first, as TestPicture holds them.
  for (uint32_t p : picture.pixels) Put32(v, p);
  return v;
}

std::vector<uint8_t> EncodeDxt1(int w, int h, const std::vector<uint8_t>& blocks) {
  std::vector<uint8_t> v = DdsHeader(w, h, 0x4, 0x31545844, 0);
  // The blocks are appended unchanged; their count is not checked against w and h.
  v.insert(v.end(), blocks.begin(), blocks.end());
  return v;
}

std::vector<uint8_t> Complemented(std::vector<uint8_t> bytes) {
  // The argument is taken by value, so the caller's bytes are untouched; complementing twice gives
  // back the original.
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(~b);
  return bytes;
}

int CreateTestImage(const TestPicture& picture, const TestPicture* mask, int useTransparency) {
  // The picture, and the mask when given, are encoded without alpha.
  const std::vector<uint8_t> bytes = EncodePng(picture);
  if (mask == nullptr)
    return CreateImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, 0, useTransparency, 0);
  const std::vector<uint8_t> maskBytes = EncodePng(*mask);
  return CreateImageFromMemory(bytes.data(), static_cast<int>(bytes.size()), maskBytes.data(),
                               static_cast<int>(maskBytes.size()), useTransparency, 0);
}

void ResetDrawingKit() {
  // The kit is started first so the clear acts on the fresh state.
  KitInitHeadless();
  ClearScreen();
}

// Rows are kScreenWidth pixels apart, top row first.
uint32_t ScreenPixel(int x, int y) { return KitFramebuffer()[static_cast<size_t>(y) * kScreenWidth + x]; }

std::set<std::pair<int, int>> ScreenInk(int x1, int y1, int x2, int y2, uint32_t background) {
  std::set<std::pair<int, int>> ink;
  // The range is half-open: x2 and y2 themselves are not read.
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) {
      if (ScreenPixel(x, y) != background) ink.insert({x, y});
    }
  }
  return ink;
}

int CountLitPixels() {
  int lit = 0;
  // A pixel counts as lit when its word is anything but zero.
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) lit += KitFramebuffer()[i] != 0;
  return lit;
}
