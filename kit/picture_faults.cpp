// Which file kept a picture from being made, told from what the kit refuses it for, so that the game can name
// that file to the player.
#include <string>

#include "kit/kit.h"
#include "kit/picture_store.h"
#include "kit/tile_cutting.h"

namespace {

// A picture whose headers are sound is decoded once more to tell which of its files fails to decode, when it
// is small enough for that to cost nothing worth counting against the picture budget: every picture of a
// real tree is. A larger one is not decoded again.
constexpr int64_t kMostPixelsDecodedAgain = int64_t{2048} * 2048;

std::string Size(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// A game path as the report names it, with `/` for `\`.
std::string Named(const char* path) {
  std::string s = path != nullptr ? path : "";
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

bool ReadHeader(const void* bytes, int size, kit::PictureHeader* header) {
  return bytes != nullptr && size > 0 &&
         kit::ReadPictureHeader(static_cast<const uint8_t*>(bytes), static_cast<size_t>(size), header);
}

}  // namespace

void ReportImageSource(const ImageSource& s, const char* file, const char* maskFile) {
  kit::PictureHeader picture;
  if (!ReadHeader(s.bytes, s.size, &picture)) {
    ReportGameFile(file, "does not decode");
    return;
  }
  // A picture given as its own mask takes its own blue channel: no second file to blame.
  const bool masked = s.maskBytes != nullptr && !(s.maskBytes == s.bytes && s.maskSize == s.size);
  if (masked) {
    kit::PictureHeader mask;
    if (!ReadHeader(s.maskBytes, s.maskSize, &mask)) {
      ReportGameFile(maskFile, "does not decode");
      return;
    }
    if (mask.w != picture.w || mask.h != picture.h) {
      const std::string problem = "does not fit its picture " + Named(file) + ": " +
                                  Size(mask.w, mask.h) + ", the picture " + Size(picture.w, picture.h);
      ReportGameFile(maskFile, problem.c_str());
      return;
    }
  }
  const kit::Tiles tiles = kit::TilesOf(s);
  if (tiles.count > 0 && kit::Cuttable(tiles) && !kit::TilesFit(picture.w, picture.h, tiles)) {
    const std::string problem = "too small for its " + std::to_string(tiles.count) + " tiles of " +
                                Size(tiles.w, tiles.h) + ", " + std::to_string(tiles.across) +
                                " to a row: " + Size(picture.w, picture.h);
    ReportGameFile(file, problem.c_str());
    return;
  }
  if (int64_t{picture.w} * picture.h > kMostPixelsDecodedAgain) {
    ReportGameFile(file, masked ? "not made: it or its mask does not decode, or it is too big to hold beside "
                                  "the pictures already held"
                                : "not made: it does not decode, or is too big to hold beside the pictures "
                                  "already held");
    return;
  }
  kit::Picture decoded;
  if (!kit::DecodePicture(static_cast<const uint8_t*>(s.bytes), static_cast<size_t>(s.size), &decoded)) {
    ReportGameFile(file, "does not decode");
    return;
  }
  if (masked && !kit::DecodeMaskInto(static_cast<const uint8_t*>(s.maskBytes), static_cast<size_t>(s.maskSize),
                                     &decoded)) {
    ReportGameFile(maskFile, "does not decode");
    return;
  }
  // Both decode: it was refused for the room it takes.
  ReportGameFile(file, "not made: too big to hold beside the pictures already held");
}
