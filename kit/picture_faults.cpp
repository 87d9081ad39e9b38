// Which file kept a picture from being made, told from why planning or making refused it, so that the game
// can name that file to the player.
#include "kit/picture_faults.h"

#include <string>
#include <unordered_map>

#include "kit/tile_cutting.h"

namespace {

struct Kept {
  ImageSource source;
  kit::Refusal why = kit::Refusal::kNone;
  int w = 0, h = 0, maskW = 0, maskH = 0;
};

// By the source's picture bytes: a sheet of hundreds of damaged sprites finds each of its own at once.
std::unordered_multimap<const void*, Kept> refusals;

bool SameSource(const ImageSource& a, const ImageSource& b) {
  return a.bytes == b.bytes && a.size == b.size && a.maskBytes == b.maskBytes && a.maskSize == b.maskSize &&
         kit::SameTiles(kit::TilesOf(a), kit::TilesOf(b));
}

const Kept* RefusalOf(const ImageSource& s) {
  const auto [first, last] = refusals.equal_range(s.bytes);
  for (auto it = first; it != last; ++it)
    if (SameSource(it->second.source, s)) return &it->second;
  return nullptr;
}

std::string Size(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// A game path as the report names it, with `/` for `\`.
std::string Named(const char* path) {
  std::string s = path != nullptr ? path : "";
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

}  // namespace

namespace kit {

void ForgetRefusals() { refusals.clear(); }

void KeepRefusal(const ImageSource& source, Refusal why, const Planned& plan) {
  refusals.emplace(source.bytes, Kept{source, why, plan.w, plan.h, plan.maskW, plan.maskH});
}

}  // namespace kit

void ReportImageSource(const ImageSource& s, const char* file, const char* maskFile) {
  const Kept* kept = RefusalOf(s);
  if (kept == nullptr) return;  // made, or not given to the latest call: nothing known against it
  switch (kept->why) {
    case kit::Refusal::kNone: return;
    case kit::Refusal::kPictureDoesNotDecode: ReportGameFile(file, "does not decode"); return;
    case kit::Refusal::kMaskDoesNotDecode: ReportGameFile(maskFile, "does not decode"); return;
    case kit::Refusal::kMaskDoesNotFit: {
      const std::string problem = "does not fit its picture " + Named(file) + ": " +
                                  Size(kept->maskW, kept->maskH) + ", the picture " + Size(kept->w, kept->h);
      ReportGameFile(maskFile, problem.c_str());
      return;
    }
    case kit::Refusal::kTilesDoNotFit: {
      const kit::Tiles tiles = kit::TilesOf(s);
      const std::string problem = "too small for its " + std::to_string(tiles.count) + " tiles of " +
                                  Size(tiles.w, tiles.h) + ", " + std::to_string(tiles.across) +
                                  " to a row: " + Size(kept->w, kept->h);
      ReportGameFile(file, problem.c_str());
      return;
    }
    case kit::Refusal::kNoRoom:
      ReportGameFile(file, "not made: too big to hold beside the pictures already held");
      return;
  }
}
