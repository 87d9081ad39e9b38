// Picture decoders: PNG and JPEG through their libraries, BMP and TGA read here. Every decoder checks each
// size and offset against the bytes it was given, since asset files may be short or damaged.
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "kit/picture_store.h"

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace kit {
namespace {

bool SizeAcceptable(int64_t w, int64_t h) {
  return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide && w * h <= kMaxPicturePixels;
}

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

uint32_t Le16(const uint8_t* p) { return p[0] | p[1] << 8; }
uint32_t Le32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// ---------------------------------------------------------------------------------------------------------
// PNG
// ---------------------------------------------------------------------------------------------------------
bool DecodePng(const uint8_t* bytes, size_t size, Picture* out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes, size)) return false;
  if (!SizeAcceptable(image.width, image.height)) {
    png_image_free(&image);
    return false;
  }
  // BGRA bytes in memory are 0xAARRGGBB words on the little-endian machines we build for.
  image.format = PNG_FORMAT_BGRA;
  Picture pic;
  pic.w = static_cast<int>(image.width);
  pic.h = static_cast<int>(image.height);
  pic.pixels.resize(static_cast<size_t>(pic.w) * pic.h);
  if (!png_image_finish_read(&image, nullptr, pic.pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  *out = std::move(pic);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// JPEG
// ---------------------------------------------------------------------------------------------------------
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
void JpegQuiet(j_common_ptr, int) {}

// Decodes into pic; kept apart from any object with a destructor so the error jump skips none.
bool DecodeJpegInto(const uint8_t* bytes, size_t size, Picture* pic, std::vector<uint8_t>* row) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.mgr);
  error.mgr.error_exit = JpegFail;
  error.mgr.emit_message = JpegQuiet;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK ||
      !SizeAcceptable(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  pic->w = static_cast<int>(info.output_width);
  pic->h = static_cast<int>(info.output_height);
  pic->pixels.assign(static_cast<size_t>(pic->w) * pic->h, 0);
  row->assign(static_cast<size_t>(pic->w) * 3, 0);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row->data()};
    const unsigned y = info.output_scanline;
    if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
    uint32_t* dst = pic->pixels.data() + static_cast<size_t>(y) * pic->w;
    const uint8_t* src = row->data();
    for (int x = 0; x < pic->w; ++x, src += 3) dst[x] = Argb(255, src[0], src[1], src[2]);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool DecodeJpeg(const uint8_t* bytes, size_t size, Picture* out) {
  Picture pic;
  std::vector<uint8_t> row;
  if (!DecodeJpegInto(bytes, size, &pic, &row)) return false;
  *out = std::move(pic);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// BMP: 1/4/8-bit palettes, 16/24/32-bit, plain or bit-field pixels, bottom-up or top-down rows.
// ---------------------------------------------------------------------------------------------------------
int LowestBit(uint32_t mask) {
  int shift = 0;
  while (shift < 32 && !(mask >> shift & 1)) ++shift;
  return shift;
}

// Scales a masked field to 0..255.
uint32_t Field(uint32_t value, uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = LowestBit(mask);
  const uint32_t max = mask >> shift;
  return static_cast<uint32_t>((uint64_t{(value & mask) >> shift} * 255 + max / 2) / max);
}

bool DecodeBmp(const uint8_t* bytes, size_t size, Picture* out) {
  if (size < 26 || bytes[0] != 'B' || bytes[1] != 'M') return false;
  const uint32_t dataOffset = Le32(bytes + 10);
  const uint32_t headerSize = Le32(bytes + 14);
  if (headerSize < 12 || 14 + uint64_t{headerSize} > size) return false;
  const uint8_t* h = bytes + 14;
  int64_t width, height;
  uint32_t bits, compression = 0, coloursUsed = 0;
  size_t paletteEntry = 4;
  if (headerSize == 12) {
    width = Le16(h + 4);
    height = static_cast<int16_t>(Le16(h + 6));
    bits = Le16(h + 10);
    paletteEntry = 3;
  } else {
    if (headerSize < 40) return false;
    width = static_cast<int32_t>(Le32(h + 4));
    height = static_cast<int32_t>(Le32(h + 8));
    bits = Le16(h + 14);
    compression = Le32(h + 16);
    coloursUsed = Le32(h + 32);
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (!SizeAcceptable(width, height)) return false;

  uint32_t rMask = 0, gMask = 0, bMask = 0, aMask = 0;
  if (compression == 3 || compression == 6) {  // bit fields, stored after a 40-byte header or inside it
    if (bits != 16 && bits != 32) return false;
    if (14 + uint64_t{40} + (compression == 6 ? 16 : 12) > size) return false;
    rMask = Le32(h + 40);
    gMask = Le32(h + 44);
    bMask = Le32(h + 48);
    if (compression == 6 || headerSize >= 56) aMask = Le32(h + 52);
  } else if (compression != 0) {
    return false;  // run-length packed bitmaps are not used by the game's files
  } else if (bits == 16) {
    rMask = 0x7C00, gMask = 0x03E0, bMask = 0x001F;
  }

  std::vector<uint32_t> palette;
  if (bits == 1 || bits == 4 || bits == 8) {
    uint64_t count = coloursUsed ? coloursUsed : 1u << bits;
    if (count > 256) return false;
    const uint64_t start = 14 + uint64_t{headerSize};
    if (start + count * paletteEntry > size) return false;
    for (uint64_t i = 0; i < count; ++i) {
      const uint8_t* e = bytes + start + i * paletteEntry;
      palette.push_back(Argb(255, e[2], e[1], e[0]));
    }
  } else if (bits != 16 && bits != 24 && bits != 32) {
    return false;
  }

  const uint64_t stride = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
  if (dataOffset > size || stride * height > size - dataOffset) return false;

  Picture pic;
  pic.w = static_cast<int>(width);
  pic.h = static_cast<int>(height);
  pic.pixels.resize(static_cast<size_t>(pic.w) * pic.h);
  for (int y = 0; y < pic.h; ++y) {
    const uint8_t* row = bytes + dataOffset + stride * (topDown ? y : pic.h - 1 - y);
    uint32_t* dst = pic.pixels.data() + static_cast<size_t>(y) * pic.w;
    for (int x = 0; x < pic.w; ++x) {
      uint32_t p;
      switch (bits) {
        case 1:
        case 4:
        case 8: {
          const uint32_t bitPos = static_cast<uint32_t>(x) * bits;
          const uint32_t index = row[bitPos / 8] >> (8 - bits - bitPos % 8) & ((1u << bits) - 1);
          p = index < palette.size() ? palette[index] : Argb(255, 0, 0, 0);
          break;
        }
        case 16: {
          const uint32_t v = Le16(row + 2 * x);
          p = Argb(aMask ? Field(v, aMask) : 255, Field(v, rMask), Field(v, gMask), Field(v, bMask));
          break;
        }
        case 24:
          p = Argb(255, row[3 * x + 2], row[3 * x + 1], row[3 * x]);
          break;
        default: {
          const uint32_t v = Le32(row + 4 * x);
          // Plain 32-bit bitmaps leave the fourth byte unused; only bit fields give it a meaning.
          p = rMask ? Argb(aMask ? Field(v, aMask) : 255, Field(v, rMask), Field(v, gMask), Field(v, bMask))
                    : (v & 0xFFFFFF) | 0xFF000000u;
          break;
        }
      }
      dst[x] = p;
    }
  }
  *out = std::move(pic);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// TGA: colour-mapped, true-colour and grey, plain or run-length packed.
// ---------------------------------------------------------------------------------------------------------
uint32_t TgaPixel(const uint8_t* p, int bytesPerPixel, bool grey, bool useAlpha) {
  if (grey) return Argb(255, p[0], p[0], p[0]);
  switch (bytesPerPixel) {
    case 2: {
      const uint32_t v = Le16(p);
      return Argb(255, ((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
    }
    case 3:
      return Argb(255, p[2], p[1], p[0]);
    default:
      return Argb(useAlpha ? p[3] : 255, p[2], p[1], p[0]);
  }
}

bool DecodeTga(const uint8_t* bytes, size_t size, Picture* out) {
  if (size < 18) return false;
  const uint32_t idLength = bytes[0], mapType = bytes[1], type = bytes[2];
  const uint32_t mapFirst = Le16(bytes + 3), mapLength = Le16(bytes + 5), mapBits = bytes[7];
  const int64_t width = Le16(bytes + 12), height = Le16(bytes + 14);
  const uint32_t bits = bytes[16], descriptor = bytes[17];
  const uint32_t baseType = type & ~8u;
  if (mapType > 1 || (baseType != 1 && baseType != 2 && baseType != 3)) return false;
  if (!SizeAcceptable(width, height)) return false;
  const bool packed = type & 8;
  const bool grey = baseType == 3;
  const bool useAlpha = (descriptor & 15) != 0;
  if (baseType == 1 && (mapType != 1 || bits != 8)) return false;
  if (baseType == 2 && bits != 15 && bits != 16 && bits != 24 && bits != 32) return false;
  if (grey && bits != 8) return false;

  uint64_t pos = 18 + uint64_t{idLength};
  std::vector<uint32_t> palette;
  if (mapType == 1) {
    if (mapBits != 15 && mapBits != 16 && mapBits != 24 && mapBits != 32) return false;
    const int entryBytes = static_cast<int>((mapBits + 7) / 8);
    if (pos + uint64_t{mapLength} * entryBytes > size) return false;
    for (uint32_t i = 0; i < mapLength; ++i) palette.push_back(TgaPixel(bytes + pos + i * entryBytes, entryBytes, false, useAlpha));
    pos += uint64_t{mapLength} * entryBytes;
  }
  const int bytesPerPixel = static_cast<int>((bits + 7) / 8);

  auto decodeOne = [&](const uint8_t* p) -> uint32_t {
    if (baseType != 1) return TgaPixel(p, bytesPerPixel, grey, useAlpha);
    const uint32_t index = p[0];
    if (index < mapFirst || index - mapFirst >= palette.size()) return Argb(255, 0, 0, 0);
    return palette[index - mapFirst];
  };

  const size_t count = static_cast<size_t>(width * height);
  std::vector<uint32_t> linear(count);
  size_t done = 0;
  while (done < count) {
    if (!packed) {
      if (pos + static_cast<uint64_t>(bytesPerPixel) * count > size) return false;
      for (; done < count; ++done, pos += bytesPerPixel) linear[done] = decodeOne(bytes + pos);
      break;
    }
    if (pos >= size) return false;
    const uint8_t header = bytes[pos++];
    const size_t run = (header & 127) + 1;
    if (run > count - done) return false;
    if (header & 128) {
      if (pos + bytesPerPixel > size) return false;
      const uint32_t p = decodeOne(bytes + pos);
      pos += bytesPerPixel;
      for (size_t i = 0; i < run; ++i) linear[done++] = p;
    } else {
      if (pos + static_cast<uint64_t>(bytesPerPixel) * run > size) return false;
      for (size_t i = 0; i < run; ++i, pos += bytesPerPixel) linear[done++] = decodeOne(bytes + pos);
    }
  }

  Picture pic;
  pic.w = static_cast<int>(width);
  pic.h = static_cast<int>(height);
  pic.pixels.resize(count);
  const bool topDown = descriptor & 0x20;
  const bool rightToLeft = descriptor & 0x10;
  for (int y = 0; y < pic.h; ++y) {
    const uint32_t* src = linear.data() + static_cast<size_t>(topDown ? y : pic.h - 1 - y) * pic.w;
    uint32_t* dst = pic.pixels.data() + static_cast<size_t>(y) * pic.w;
    for (int x = 0; x < pic.w; ++x) dst[x] = src[rightToLeft ? pic.w - 1 - x : x];
  }
  *out = std::move(pic);
  return true;
}

}  // namespace

bool DecodePicture(const uint8_t* bytes, size_t size, Picture* out) {
  if (bytes == nullptr || size < 4) return false;
  if (bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') return DecodePng(bytes, size, out);
  if (bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return DecodeJpeg(bytes, size, out);
  if (bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes, size, out);
  // TGA has no signature: its header is checked field by field instead.
  return DecodeTga(bytes, size, out);
}

}  // namespace kit
