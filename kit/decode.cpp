// Picture decoders: PNG and JPEG through their libraries, BMP, TGA and DDS read here. Every decoder checks each
// size and offset against the bytes it was given, since asset files may be short or damaged.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "kit/picture_store.h"

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>
#include <jerror.h>

namespace kit {
namespace {

bool SizeAcceptable(int64_t w, int64_t h) {
  return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide && w * h <= kMaxPicturePixels;
}

// The most pixels the given bytes can describe, so a header claiming more is refused before the picture is
// allocated. Deflate packs at most 1032 bytes into one (a PNG row holds at least one bit per pixel and its
// filter byte); a Huffman-coded JPEG spends at least one bit on every 8 x 8 block; a packed TGA run of one
// header byte and one pixel gives at most 128 pixels.
constexpr int64_t kDeflateMostExpansion = 1032;
constexpr int64_t kJpegMostPixelsPerByte = 8 * 64;
constexpr int64_t kTgaMostPixelsPerByte = 128;

bool PngClaimFits(int64_t w, int64_t h, size_t size) {
  const int64_t leastRawBytes = h * (1 + (w + 7) / 8);
  return leastRawBytes <= kDeflateMostExpansion * static_cast<int64_t>(size);
}

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

uint32_t Le16(const uint8_t* p) { return p[0] | p[1] << 8; }
uint32_t Le32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// ---------------------------------------------------------------------------------------------------------
// PNG of palette indices, a row at a time
// ---------------------------------------------------------------------------------------------------------
// The game's sprite sheets and most of its pictures are palette PNGs, tens of millions of pixels for a
// fight. Here libpng hands over each row's raw indices and one table of 256 entries gives the pixels, laid
// out as libpng's own palette expansion lays them out (an index past the palette black, past the
// transparency table opaque), so the pixels are those of the general reader below, only sooner.
// Interlaced files go the general way, as does every other kind of PNG.
struct PngMemory {
  const uint8_t* bytes;
  size_t size;
  size_t pos;
};

void PngReadMemory(png_structp png, png_bytep out, size_t n) {
  PngMemory* memory = static_cast<PngMemory*>(png_get_io_ptr(png));
  if (n > memory->size - memory->pos) png_error(png, "the file ends early");
  std::memcpy(out, memory->bytes + memory->pos, n);
  memory->pos += n;
}

// A PNG that does not decode is refused without a word, as every other picture is.
[[noreturn]] void PngFail(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarn(png_structp, png_const_charp) {}

enum class Indexed { kDecoded, kRefused, kNotIndexed };

// What the rows of indices go into: a new picture's pixels, or (mask set) the alpha of an existing
// picture's pixels, from the blue of each mask pixel.
struct IndexedTarget {
  Picture* picture;
  bool mask;
  png_bytep row = nullptr;  // one row of indices, freed by the caller
};

// Holds no object with a destructor, so libpng's error jump out of it skips none.
Indexed ReadIndexedPng(png_structp png, png_infop info, PngMemory* memory, IndexedTarget* target) {
  if (setjmp(png_jmpbuf(png))) return Indexed::kRefused;
  png_set_read_fn(png, memory, PngReadMemory);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colourType = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colourType, &interlace, nullptr, nullptr);
  if (colourType != PNG_COLOR_TYPE_PALETTE || interlace != PNG_INTERLACE_NONE) return Indexed::kNotIndexed;
  if (!SizeAcceptable(w, h) || !PngClaimFits(w, h, memory->size)) return Indexed::kRefused;
  Picture* picture = target->picture;
  if (target->mask && (static_cast<int64_t>(w) != picture->w || static_cast<int64_t>(h) != picture->h)) {
    return Indexed::kRefused;
  }
  png_colorp palette = nullptr;
  int colours = 0;
  png_get_PLTE(png, info, &palette, &colours);
  png_bytep alphas = nullptr;
  int alphaCount = 0;
  if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
  uint32_t table[256];
  for (int i = 0; i < 256; ++i) {
    const bool listed = palette != nullptr && i < colours;
    const uint32_t r = listed ? palette[i].red : 0, g = listed ? palette[i].green : 0;
    const uint32_t b = listed ? palette[i].blue : 0;
    table[i] = target->mask ? b << 24 : Argb(alphas != nullptr && i < alphaCount ? alphas[i] : 255, r, g, b);
  }
  if (depth < 8) png_set_packing(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != w) return Indexed::kNotIndexed;
  target->row = static_cast<png_bytep>(png_malloc(png, w));
  if (!target->mask) {
    picture->w = static_cast<int>(w);
    picture->h = static_cast<int>(h);
    picture->pixels.resize(static_cast<size_t>(w) * h);
  }
  const png_bytep row = target->row;
  for (png_uint_32 y = 0; y < h; ++y) {
    png_read_row(png, row, nullptr);
    uint32_t* dst = picture->pixels.data() + static_cast<size_t>(y) * w;
    if (target->mask) {
      for (png_uint_32 x = 0; x < w; ++x) dst[x] = (dst[x] & 0xFFFFFF) | table[row[x]];
    } else {
      for (png_uint_32 x = 0; x < w; ++x) dst[x] = table[row[x]];
    }
  }
  return Indexed::kDecoded;
}

uint32_t Be32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// Whether every chunk before the picture's data lies within the bytes. libpng takes each of those chunks
// whole into a buffer of the length it claims, up to 2 GB, before it reads a byte of it; a file whose
// chunk claims more than the file holds is cut short, and refused here before that buffer is made.
bool PngChunksFit(const uint8_t* bytes, size_t size) {
  for (size_t at = 8; at + 8 <= size;) {
    if (std::memcmp(bytes + at + 4, "IDAT", 4) == 0) return true;
    const uint64_t length = Be32(bytes + at);
    if (length + 12 > size - at) return false;  // the length and type, the data and its checksum
    at += 12 + length;
  }
  return true;
}

Indexed DecodeIndexedPng(const uint8_t* bytes, size_t size, IndexedTarget* target) {
  if (!PngChunksFit(bytes, size)) return Indexed::kRefused;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngWarn);
  if (png == nullptr) return Indexed::kNotIndexed;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return Indexed::kNotIndexed;
  }
  PngMemory memory{bytes, size, 0};
  const Indexed result = ReadIndexedPng(png, info, &memory, target);
  if (target->row != nullptr) png_free(png, target->row);
  target->row = nullptr;
  png_destroy_read_struct(&png, &info, nullptr);
  return result;
}

bool IsPng(const uint8_t* bytes, size_t size) {
  return size >= 4 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
}

// libpng takes the size from the first chunk, which must be the header chunk. A palette picture that is not
// interlaced is read a row of indices at a time, so as a mask it goes straight into the picture's alpha.
bool ReadPngHeader(const uint8_t* bytes, size_t size, PictureHeader* out) {
  constexpr size_t kHeaderChunkEnd = 33;  // the signature, then length, type, 13 bytes and checksum
  if (size < kHeaderChunkEnd || std::memcmp(bytes + 12, "IHDR", 4) != 0) return false;
  const int64_t w = Be32(bytes + 16), h = Be32(bytes + 20);
  if (!SizeAcceptable(w, h) || !PngClaimFits(w, h, size)) return false;
  out->w = static_cast<int>(w);
  out->h = static_cast<int>(h);
  out->decoderBytes = 0;  // libpng holds a row or two besides the picture
  out->intoAlpha = bytes[25] == PNG_COLOR_TYPE_PALETTE && bytes[28] == PNG_INTERLACE_NONE;
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// PNG, any other kind
// ---------------------------------------------------------------------------------------------------------
// Every PNG gives the values it stores, as other programs and game libraries show it: 16-bit samples are
// rounded to 8 bits, and a gamma, colour-profile or chromaticity chunk changes nothing, since a mask's blue
// read through it would change how opaque its picture is. libpng converts nothing unless asked, so only the
// layout is asked for: every kind expanded to 8-bit BGRA (0xAARRGGBB words on the little-endian machines we
// build for), opaque where the file has no alpha.
// Holds no object with a destructor, so libpng's error jump out of it skips none.
bool ReadStoredPng(png_structp png, png_infop info, PngMemory* memory, Picture* picture) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, memory, PngReadMemory);
  png_read_info(png, info);
  png_uint_32 w = 0, h = 0;
  int depth = 0, colourType = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colourType, nullptr, nullptr, nullptr);
  if (!SizeAcceptable(w, h) || !PngClaimFits(w, h, memory->size)) return false;
  png_set_expand(png);  // palette to colours, grey below 8 bits to 8, a transparency chunk to alpha
  png_set_scale_16(png);
  if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t{w} * 4) return false;
  picture->w = static_cast<int>(w);
  picture->h = static_cast<int>(h);
  picture->pixels.resize(static_cast<size_t>(w) * h);
  // Each pass of an interlaced file fills in more of the same rows.
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < h; ++y) {
      uint32_t* row = picture->pixels.data() + static_cast<size_t>(y) * w;
      png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
    }
  }
  return true;
}

// Only after DecodeIndexedPng has found the chunks to fit and the picture not a plain palette one.
bool DecodeStoredPng(const uint8_t* bytes, size_t size, Picture* picture) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, PngWarn);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  PngMemory memory{bytes, size, 0};
  const bool decoded = ReadStoredPng(png, info, &memory, picture);
  png_destroy_read_struct(&png, &info, nullptr);
  return decoded;
}

bool DecodePng(const uint8_t* bytes, size_t size, Picture* out) {
  Picture pic;
  IndexedTarget target{&pic, false};
  const Indexed indexed = DecodeIndexedPng(bytes, size, &target);
  if (indexed == Indexed::kRefused) return false;
  if (indexed == Indexed::kNotIndexed && !DecodeStoredPng(bytes, size, &pic)) return false;
  *out = std::move(pic);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// JPEG
// ---------------------------------------------------------------------------------------------------------
struct JpegError {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  bool ranOut = false;  // the data ended before the picture did
};

void JpegFail(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// libjpeg only warns when the data ends early and makes up the rest of the picture in grey; a truncated
// file is broken, not a picture.
void JpegWarning(j_common_ptr info, int level) {
  const int code = info->err->msg_code;
  if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) {
    reinterpret_cast<JpegError*>(info->err)->ranOut = true;
  }
}

// Whether a header read as far as the first scan is one to decode: whole, and of a size the bytes can hold.
bool JpegHeaderAcceptable(const jpeg_decompress_struct& info, const JpegError& error, size_t size) {
  return !error.ranOut && SizeAcceptable(info.image_width, info.image_height) &&
         int64_t{info.image_width} * info.image_height <= kJpegMostPixelsPerByte * static_cast<int64_t>(size);
}

// A JPEG of more than one scan (progressive ones) is decoded from coefficients kept for the whole picture:
// 64 of two bytes for every 8 x 8 block of every component, the blocks rounded up to whole sampling units.
int64_t JpegCoefficientBytes(jpeg_decompress_struct* info) {
  if (!jpeg_has_multiple_scans(info)) return 0;
  int64_t bytes = 0;
  for (int c = 0; c < info->num_components; ++c) {
    const jpeg_component_info& component = info->comp_info[c];
    const int64_t across = component.h_samp_factor, down = component.v_samp_factor;
    bytes += (component.width_in_blocks + across - 1) / across * across *
             ((component.height_in_blocks + down - 1) / down * down) * static_cast<int64_t>(sizeof(JBLOCK));
  }
  return bytes;
}

// Reads the header as far as the first scan into header, then (pic given) decodes the picture into pic; kept
// apart from any object with a destructor so the error jump skips none.
bool ReadJpeg(const uint8_t* bytes, size_t size, PictureHeader* header, Picture* pic, std::vector<uint8_t>* row) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.mgr);
  error.mgr.error_exit = JpegFail;
  error.mgr.emit_message = JpegWarning;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !JpegHeaderAcceptable(info, error, size)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  header->w = static_cast<int>(info.image_width);
  header->h = static_cast<int>(info.image_height);
  header->decoderBytes = JpegCoefficientBytes(&info);
  header->intoAlpha = false;
  if (pic == nullptr) {
    jpeg_destroy_decompress(&info);
    return true;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3 || error.ranOut) {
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
    if (jpeg_read_scanlines(&info, rows, 1) != 1 || error.ranOut) break;
    uint32_t* dst = pic->pixels.data() + static_cast<size_t>(y) * pic->w;
    const uint8_t* src = row->data();
    for (int x = 0; x < pic->w; ++x, src += 3) dst[x] = Argb(255, src[0], src[1], src[2]);
  }
  const bool whole = info.output_scanline == info.output_height && !error.ranOut;
  if (whole) jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return whole;
}

bool DecodeJpeg(const uint8_t* bytes, size_t size, Picture* out) {
  Picture pic;
  std::vector<uint8_t> row;
  PictureHeader header;
  if (!ReadJpeg(bytes, size, &header, &pic, &row)) return false;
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

// What a BMP's headers say of its pixels, every size in it checked against the bytes there.
struct BmpLayout {
  int64_t width = 0, height = 0;
  bool topDown = false;
  uint32_t bits = 0, dataOffset = 0;
  uint32_t rMask = 0, gMask = 0, bMask = 0, aMask = 0;
  uint64_t stride = 0;
  std::vector<uint32_t> palette;
};

bool ReadBmpLayout(const uint8_t* bytes, size_t size, BmpLayout* layout) {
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
  *layout = {width, height, topDown, bits, dataOffset, rMask, gMask, bMask, aMask, stride, std::move(palette)};
  return true;
}

bool DecodeBmp(const uint8_t* bytes, size_t size, Picture* out) {
  BmpLayout layout;
  if (!ReadBmpLayout(bytes, size, &layout)) return false;
  const uint32_t bits = layout.bits, rMask = layout.rMask, gMask = layout.gMask, bMask = layout.bMask;
  const uint32_t aMask = layout.aMask;
  const std::vector<uint32_t>& palette = layout.palette;
  Picture pic;
  pic.w = static_cast<int>(layout.width);
  pic.h = static_cast<int>(layout.height);
  pic.pixels.resize(static_cast<size_t>(pic.w) * pic.h);
  for (int y = 0; y < pic.h; ++y) {
    const uint8_t* row = bytes + layout.dataOffset + layout.stride * (layout.topDown ? y : pic.h - 1 - y);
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

// What a TGA's header says of its pixels, every size in it checked against the bytes there.
struct TgaLayout {
  int64_t width = 0, height = 0;
  uint32_t mapFirst = 0, descriptor = 0;
  int bytesPerPixel = 0;
  bool colourMapped = false, packed = false, grey = false, useAlpha = false;
  uint64_t pos = 0;  // of the first pixel
  std::vector<uint32_t> palette;
};

bool ReadTgaLayout(const uint8_t* bytes, size_t size, TgaLayout* layout) {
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
  const uint64_t count = static_cast<uint64_t>(width * height);
  const uint64_t left = pos < size ? size - pos : 0;
  if (packed ? count > kTgaMostPixelsPerByte * left : count * bytesPerPixel > left) return false;
  *layout = {width, height, mapFirst, descriptor, bytesPerPixel, baseType == 1, packed, grey, useAlpha, pos,
             std::move(palette)};
  return true;
}

bool DecodeTga(const uint8_t* bytes, size_t size, Picture* out) {
  TgaLayout layout;
  if (!ReadTgaLayout(bytes, size, &layout)) return false;
  const int bytesPerPixel = layout.bytesPerPixel;
  const std::vector<uint32_t>& palette = layout.palette;
  auto decodeOne = [&](const uint8_t* p) -> uint32_t {
    if (!layout.colourMapped) return TgaPixel(p, bytesPerPixel, layout.grey, layout.useAlpha);
    const uint32_t index = p[0];
    if (index < layout.mapFirst || index - layout.mapFirst >= palette.size()) return Argb(255, 0, 0, 0);
    return palette[index - layout.mapFirst];
  };

  // The pixels in the file's order, then put the right way round where they lie.
  Picture pic;
  pic.w = static_cast<int>(layout.width);
  pic.h = static_cast<int>(layout.height);
  const size_t count = static_cast<size_t>(layout.width * layout.height);
  pic.pixels.resize(count);
  uint32_t* linear = pic.pixels.data();
  uint64_t pos = layout.pos;
  size_t done = 0;
  while (done < count) {
    if (!layout.packed) {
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
  const bool topDown = layout.descriptor & 0x20;
  const bool rightToLeft = layout.descriptor & 0x10;
  for (int y = 0; y < pic.h; ++y) {
    uint32_t* row = linear + static_cast<size_t>(y) * pic.w;
    if (!topDown && y < pic.h - 1 - y) std::swap_ranges(row, row + pic.w, linear + static_cast<size_t>(pic.h - 1 - y) * pic.w);
    if (rightToLeft) std::reverse(row, row + pic.w);
  }
  *out = std::move(pic);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// DDS: the first level of an uncompressed (16/24/32-bit, bit fields) or DXT1/DXT3/DXT5-compressed surface.
// ---------------------------------------------------------------------------------------------------------
uint32_t Expand565(uint32_t c) {
  const uint32_t r = c >> 11 & 31, g = c >> 5 & 63, b = c & 31;
  return Argb(255, r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2);
}

// The four colours of a compressed block; with fourColours false the last is transparent black.
void BlockColours(const uint8_t* block, bool fourColours, uint32_t out[4]) {
  const uint32_t c0 = Le16(block), c1 = Le16(block + 2);
  out[0] = Expand565(c0);
  out[1] = Expand565(c1);
  auto mix = [&](int w0, int w1, int sum) {
    uint32_t p = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
      p |= ((out[0] >> shift & 0xFF) * w0 + (out[1] >> shift & 0xFF) * w1) / sum << shift;
    return p;
  };
  if (fourColours || c0 > c1) {
    out[2] = mix(2, 1, 3);
    out[3] = mix(1, 2, 3);
  } else {
    out[2] = mix(1, 1, 2);
    out[3] = 0;
  }
}

// What a DDS header says of its first level, every size in it checked against the bytes there.
struct DdsLayout {
  int64_t width = 0, height = 0;
  bool compressed = false;
  bool dxt1 = false, dxt3 = false, dxt5 = false;
  uint64_t blockBytes = 0, pixelBytes = 0;
  uint32_t rMask = 0, gMask = 0, bMask = 0, aMask = 0;
};

bool ReadDdsLayout(const uint8_t* bytes, size_t size, DdsLayout* layout) {
  if (size < 128 || Le32(bytes + 4) != 124) return false;
  const int64_t height = Le32(bytes + 12), width = Le32(bytes + 16);
  if (!SizeAcceptable(width, height)) return false;
  const uint32_t formatFlags = Le32(bytes + 80), fourCc = Le32(bytes + 84), bits = Le32(bytes + 88);
  DdsLayout l;
  l.width = width;
  l.height = height;
  l.rMask = Le32(bytes + 92), l.gMask = Le32(bytes + 96), l.bMask = Le32(bytes + 100);
  l.aMask = formatFlags & 1 ? Le32(bytes + 104) : 0;
  const uint64_t available = size - 128;
  l.compressed = formatFlags & 4;
  if (l.compressed) {
    l.dxt1 = fourCc == 0x31545844, l.dxt3 = fourCc == 0x33545844, l.dxt5 = fourCc == 0x35545844;
    if (!l.dxt1 && !l.dxt3 && !l.dxt5) return false;
    l.blockBytes = l.dxt1 ? 8 : 16;
    const int64_t across = (width + 3) / 4, down = (height + 3) / 4;
    if (static_cast<uint64_t>(across * down) * l.blockBytes > available) return false;
  } else {
    if ((bits != 16 && bits != 24 && bits != 32) || l.rMask == 0 || l.gMask == 0 || l.bMask == 0) return false;
    l.pixelBytes = bits / 8;
    if (static_cast<uint64_t>(width * height) * l.pixelBytes > available) return false;
  }
  *layout = l;
  return true;
}

bool DecodeDds(const uint8_t* bytes, size_t size, Picture* out) {
  DdsLayout layout;
  if (!ReadDdsLayout(bytes, size, &layout)) return false;
  const int64_t width = layout.width, height = layout.height;
  const bool dxt1 = layout.dxt1, dxt3 = layout.dxt3, dxt5 = layout.dxt5;
  const uint32_t rMask = layout.rMask, gMask = layout.gMask, bMask = layout.bMask, aMask = layout.aMask;
  const uint8_t* data = bytes + 128;
  Picture pic;
  pic.w = static_cast<int>(width);
  pic.h = static_cast<int>(height);
  if (layout.compressed) {
    const uint64_t blockBytes = layout.blockBytes;
    const int64_t across = (width + 3) / 4, down = (height + 3) / 4;
    pic.pixels.resize(static_cast<size_t>(pic.w) * pic.h);
    for (int64_t by = 0; by < down; ++by) {
      for (int64_t bx = 0; bx < across; ++bx) {
        const uint8_t* block = data + static_cast<uint64_t>(by * across + bx) * blockBytes;
        const uint8_t* colour = dxt1 ? block : block + 8;
        uint32_t colours[4];
        BlockColours(colour, !dxt1, colours);
        uint32_t alphas[8] = {};
        if (dxt5) {
          alphas[0] = block[0];
          alphas[1] = block[1];
          for (int i = 2; i < 8; ++i) {
            alphas[i] = alphas[0] > alphas[1] ? ((8 - i) * alphas[0] + (i - 1) * alphas[1]) / 7
                        : i < 6             ? ((6 - i) * alphas[0] + (i - 1) * alphas[1]) / 5
                                            : (i == 6 ? 0 : 255);
          }
        }
        uint64_t alphaBits = 0;
        for (int i = 0; i < 6; ++i) alphaBits |= uint64_t{block[2 + i]} << (8 * i);
        for (int py = 0; py < 4; ++py) {
          for (int px = 0; px < 4; ++px) {
            const int64_t x = bx * 4 + px, y = by * 4 + py;
            if (x >= width || y >= height) continue;
            const int k = py * 4 + px;
            uint32_t p = colours[colour[4 + py] >> (2 * px) & 3];
            if (dxt3) p = (p & 0xFFFFFF) | ((block[k / 2] >> (4 * (k % 2)) & 15) * 17) << 24;
            if (dxt5) p = (p & 0xFFFFFF) | alphas[alphaBits >> (3 * k) & 7] << 24;
            pic.pixels[static_cast<size_t>(y * width + x)] = p;
          }
        }
      }
    }
  } else {
    const uint64_t pixelBytes = layout.pixelBytes;
    pic.pixels.resize(static_cast<size_t>(pic.w) * pic.h);
    for (size_t i = 0; i < pic.pixels.size(); ++i) {
      const uint8_t* p = data + i * pixelBytes;
      const uint32_t v = pixelBytes == 2 ? Le16(p) : (pixelBytes == 3 ? Le16(p) | uint32_t{p[2]} << 16 : Le32(p));
      pic.pixels[i] = Argb(aMask ? Field(v, aMask) : 255, Field(v, rMask), Field(v, gMask), Field(v, bMask));
    }
  }
  *out = std::move(pic);
  return true;
}

enum class Format { kNone, kPng, kJpeg, kBmp, kDds, kTga };

Format FormatOf(const uint8_t* bytes, size_t size) {
  if (bytes == nullptr || size < 4) return Format::kNone;
  if (IsPng(bytes, size)) return Format::kPng;
  if (bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Format::kJpeg;
  if (bytes[0] == 'B' && bytes[1] == 'M') return Format::kBmp;
  if (bytes[0] == 'D' && bytes[1] == 'D' && bytes[2] == 'S' && bytes[3] == ' ') return Format::kDds;
  return Format::kTga;  // TGA has no signature: its header is checked field by field instead
}

}  // namespace

bool DecodePicture(const uint8_t* bytes, size_t size, Picture* out) {
  switch (FormatOf(bytes, size)) {
    case Format::kPng:
      return DecodePng(bytes, size, out);
    case Format::kJpeg:
      return DecodeJpeg(bytes, size, out);
    case Format::kBmp:
      return DecodeBmp(bytes, size, out);
    case Format::kDds:
      return DecodeDds(bytes, size, out);
    case Format::kTga:
      return DecodeTga(bytes, size, out);
    case Format::kNone:
      break;
  }
  return false;
}

bool ReadPictureHeader(const uint8_t* bytes, size_t size, PictureHeader* out) {
  PictureHeader header;
  int64_t w = 0, h = 0;
  switch (FormatOf(bytes, size)) {
    case Format::kPng:
      if (!ReadPngHeader(bytes, size, &header)) return false;
      *out = header;
      return true;
    case Format::kJpeg: {
      std::vector<uint8_t> unused;
      if (!ReadJpeg(bytes, size, &header, nullptr, &unused)) return false;
      *out = header;
      return true;
    }
    case Format::kBmp: {
      BmpLayout layout;
      if (!ReadBmpLayout(bytes, size, &layout)) return false;
      w = layout.width, h = layout.height;
      break;
    }
    case Format::kDds: {
      DdsLayout layout;
      if (!ReadDdsLayout(bytes, size, &layout)) return false;
      w = layout.width, h = layout.height;
      break;
    }
    case Format::kTga: {
      TgaLayout layout;
      if (!ReadTgaLayout(bytes, size, &layout)) return false;
      w = layout.width, h = layout.height;
      break;
    }
    case Format::kNone:
      return false;
  }
  // These are decoded straight into the picture, with nothing held beside it.
  *out = {static_cast<int>(w), static_cast<int>(h), 0, false};
  return true;
}

// A PNG mask of another kind than a plain palette one goes to the general reader straight from the palette
// reader, as a picture does in DecodePng: the palette reader has found its chunks to fit, and going through
// DecodePicture would walk them again and run the palette reader a second time.
bool DecodeMaskInto(const uint8_t* bytes, size_t size, Picture* picture) {
  if (bytes == nullptr) return false;
  Picture mask;
  if (IsPng(bytes, size)) {
    IndexedTarget target{picture, true};
    const Indexed indexed = DecodeIndexedPng(bytes, size, &target);
    if (indexed != Indexed::kNotIndexed) return indexed == Indexed::kDecoded;
    if (!DecodeStoredPng(bytes, size, &mask)) return false;
  } else if (!DecodePicture(bytes, size, &mask)) {
    return false;
  }
  if (mask.w != picture->w || mask.h != picture->h) return false;
  for (size_t i = 0; i < picture->pixels.size(); ++i)
    picture->pixels[i] = (picture->pixels[i] & 0xFFFFFF) | (mask.pixels[i] & 0xFF) << 24;
  return true;
}

}  // namespace kit
