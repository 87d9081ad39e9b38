// Making pictures from their files' bytes: each source planned against the budget from its headers, then
// decoded (and cut, for a sheet) side by side with the others of its batch. For the kit's picture files only.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/kit.h"
#include "kit/picture_budget.h"
#include "kit/picture_store.h"
#include "kit/tile_cutting.h"

namespace kit {

// The colour key a source is made under: the one set, or -1 for none.
int KeyFor(int useTransparency);

// Why a source was not made: decided once, where it is planned (from its headers and the budget) or made
// (from its bytes), and kept for naming the file at fault.
enum class Refusal : uint8_t {
  kNone,
  kPictureDoesNotDecode,
  kMaskDoesNotDecode,
  kMaskDoesNotFit,  // a mask of another size than its picture
  kTilesDoNotFit,   // a grid that cannot hold its tiles, or a sheet too small for them
  kNoRoom,          // the budget, or the store, has no room for it
};

// A source's headers read and its share of the budget taken, before any of it is decoded: all that decoding
// it holds at once (the picture; a mask decoded beside it; what the decoders hold; a sheet beside its tiles).
// Not ok when the headers refuse it, its mask is of another size, its tiles cannot be cut from it or the
// budget has no room for it: refused as a picture that does not decode is.
struct Planned {
  bool ok = false;
  Refusal refusal = Refusal::kPictureDoesNotDecode;  // when not ok
  int w = 0, h = 0;                                  // the picture's size by its header
  int maskW = 0, maskH = 0;                          // its mask's, when it has one of its own
  PictureShare share;
};

// Plans a batch's sources in its order, so the budget refuses the same pictures of it however they are
// decoded.
std::vector<Planned> PlanAll(const ImageSource* sources, int count);

// What one source of a batch makes: its picture or its tiles, or nothing when its plan refused it or it does
// not decode.
struct Made {
  bool ok = false;
  Refusal refusal = Refusal::kNone;  // when not ok under a plan that was: which of its files did not decode
  std::vector<Picture> pictures;
};

// Makes one source under its plan, reading nothing of the plan but whether it is ok and the size it read, and
// nothing else but its arguments, so sources can be made side by side.
void Make(const void* bytes, int size, const void* maskBytes, int maskSize, int key, const Tiles& tiles,
          const Planned& plan, Made* out);

// The order a batch the game waits for is decoded in: the most bytes first.
std::vector<int> LargestFirst(const ImageSource* sources, int count);

// Makes the sources at `which` side by side, each under its plan, on this thread and as many more as a batch
// the game waits for has.
void MakeSources(const ImageSource* sources, const std::vector<int>& which,
                 const std::vector<Planned>& planned, std::vector<Made>* made);

}  // namespace kit
