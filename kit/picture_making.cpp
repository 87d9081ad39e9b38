// Pictures made from their files' bytes: one at a time, as a tile sheet, or a batch side by side.
#include "kit/picture_making.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "kit/internal.h"
#include "kit/picture_faults.h"
#include "kit/pictures_ahead.h"
#include "kit/side_by_side.h"

namespace {

// Takes the colour key out (alpha 0 where the colour matched; key -1 for none) and finds where each row
// lets what is under it show through and where the picture shows anything at all: one pass over pixels a
// decoder has just written, while they are still in the cache.
void FinishPicture(kit::Picture* picture, int key) {
  picture->clearFrom.assign(static_cast<size_t>(picture->h), -1);
  picture->clearTo.assign(static_cast<size_t>(picture->h), -1);
  picture->liveX0 = picture->w;
  picture->liveY0 = picture->h;
  picture->liveX1 = picture->liveY1 = -1;
  picture->opaque = true;
  const uint32_t keyed = static_cast<uint32_t>(key);
  const int w = picture->w;
  for (int y = 0; y < picture->h; ++y) {
    uint32_t* row = picture->pixels.data() + static_cast<size_t>(y) * w;
    if (key >= 0) {
      for (int x = 0; x < w; ++x) row[x] &= (row[x] & 0xFFFFFF) == keyed ? 0xFFFFFFu : 0xFFFFFFFFu;
    }
    // Each end found from its own side: a sprite's clear margins are all that is looked at of most rows.
    int first = 0;
    while (first < w && row[first] >> 24 == 0xFF) ++first;
    if (first < w) {
      int last = w - 1;
      while (row[last] >> 24 == 0xFF) --last;
      picture->clearFrom[y] = first;
      picture->clearTo[y] = last;
      picture->opaque = false;
    }
    int shownFirst = 0;
    while (shownFirst < w && row[shownFirst] >> 24 == 0) ++shownFirst;
    if (shownFirst < w) {
      int shownLast = w - 1;
      while (row[shownLast] >> 24 == 0) --shownLast;
      picture->liveX0 = std::min(picture->liveX0, shownFirst);
      picture->liveX1 = std::max(picture->liveX1, shownLast);
      picture->liveY0 = std::min(picture->liveY0, y);
      picture->liveY1 = y;
    }
  }
}

// Decodes a picture with its mask and the colour key (-1 for none) applied, finished for the store. A mask
// is present when maskBytes is given; a mask of another size, or either set of bytes not decoding, fails,
// saying which. Reads nothing but its arguments, so pictures can be decoded side by side.
kit::Refusal DecodeWithMask(const void* bytes, int size, const void* maskBytes, int maskSize, int key,
                            kit::Picture* out) {
  if (bytes == nullptr || size <= 0) return kit::Refusal::kPictureDoesNotDecode;
  kit::Picture picture;
  if (!kit::DecodePicture(static_cast<const uint8_t*>(bytes), static_cast<size_t>(size), &picture))
    return kit::Refusal::kPictureDoesNotDecode;
  if (maskBytes != nullptr) {
    if (maskSize <= 0) return kit::Refusal::kMaskDoesNotDecode;
    if (maskBytes == bytes && maskSize == size) {
      for (uint32_t& p : picture.pixels) p = (p & 0xFFFFFF) | (p & 0xFF) << 24;
    } else if (!kit::DecodeMaskInto(static_cast<const uint8_t*>(maskBytes), static_cast<size_t>(maskSize),
                                    &picture)) {
      return kit::Refusal::kMaskDoesNotDecode;
    }
  }
  FinishPicture(&picture, key);
  *out = std::move(picture);
  return kit::Refusal::kNone;
}

bool ReadHeader(const void* bytes, int size, kit::PictureHeader* header) {
  return kit::ReadPictureHeader(static_cast<const uint8_t*>(bytes), static_cast<size_t>(size), header);
}

kit::Planned Plan(const void* bytes, int size, const void* maskBytes, int maskSize, const kit::Tiles& tiles) {
  kit::Planned plan;
  kit::PictureHeader picture;
  if (bytes == nullptr || size <= 0 || !ReadHeader(bytes, size, &picture)) return plan;
  plan.w = picture.w;
  plan.h = picture.h;
  int64_t holds = kit::PictureBytes(picture.w, picture.h) + picture.decoderBytes;
  if (maskBytes != nullptr && !(maskBytes == bytes && maskSize == size)) {
    kit::PictureHeader mask;
    if (maskSize <= 0 || !ReadHeader(maskBytes, maskSize, &mask)) {
      plan.refusal = kit::Refusal::kMaskDoesNotDecode;
      return plan;
    }
    plan.maskW = mask.w;
    plan.maskH = mask.h;
    if (mask.w != picture.w || mask.h != picture.h) {
      plan.refusal = kit::Refusal::kMaskDoesNotFit;
      return plan;
    }
    holds += mask.decoderBytes + (mask.intoAlpha ? 0 : kit::PictureBytes(mask.w, mask.h));
  }
  if (tiles.count > 0) {
    if (!kit::Cuttable(tiles) || !kit::TilesFit(picture.w, picture.h, tiles)) {
      plan.refusal = kit::Refusal::kTilesDoNotFit;
      return plan;
    }
    holds += int64_t{tiles.count} * kit::PictureBytes(tiles.w, tiles.h);
  }
  plan.ok = plan.share.Claim(holds);
  plan.refusal = plan.ok ? kit::Refusal::kNone : kit::Refusal::kNoRoom;
  return plan;
}

// Takes what a source made into the store, each picture with its part of the source's share: its handle, or
// its tiles' handles (-1 in every one when any is missing). Keeps why the source was not made when it was
// not: a store with no slot left is as full as a budget with no room.
void StoreMade(const ImageSource& source, kit::Made&& made, const kit::Tiles& tiles, kit::Planned* plan,
               int* handles) {
  const size_t count = kit::HandlesOf(tiles);
  for (size_t i = 0; i < count; ++i) {
    handles[i] = made.ok ? kit::StorePicture(std::move(made.pictures[i]), &plan->share) : -1;
    if (handles[i] < 0) {
      for (size_t j = 0; j < i; ++j) DeleteImage(handles[j]);
      for (size_t j = 0; j < count; ++j) handles[j] = -1;
      const kit::Refusal why = !plan->ok ? plan->refusal : made.ok ? kit::Refusal::kNoRoom : made.refusal;
      kit::KeepRefusal(source, why, *plan);
      return;
    }
  }
}

// One source made and taken into the store there and then.
void MakeAndStore(const void* bytes, int size, const void* maskBytes, int maskSize, int useTransparency,
                  const kit::Tiles& tiles, int* handles) {
  kit::ForgetRefusals();
  const ImageSource source{bytes,       size,         maskBytes,  maskSize, useTransparency,
                           tiles.count, tiles.across, tiles.down, tiles.w,  tiles.h};
  kit::Planned plan = Plan(bytes, size, maskBytes, maskSize, tiles);
  kit::Made made;
  kit::Make(bytes, size, maskBytes, maskSize, kit::KeyFor(useTransparency), tiles, plan, &made);
  StoreMade(source, std::move(made), tiles, &plan, handles);
}

}  // namespace

namespace kit {

int KeyFor(int useTransparency) { return useTransparency ? TransparentColourKey() : -1; }

std::vector<Planned> PlanAll(const ImageSource* sources, int count) {
  std::vector<Planned> planned(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const ImageSource& s = sources[i];
    planned[i] = Plan(s.bytes, s.size, s.maskBytes, s.maskSize, TilesOf(s));
  }
  return planned;
}

void Make(const void* bytes, int size, const void* maskBytes, int maskSize, int key, const Tiles& tiles,
          const Planned& plan, Made* out) {
  out->ok = false;
  out->pictures.clear();
  out->refusal = Refusal::kNone;
  if (!plan.ok) return;
  Picture picture;
  out->refusal = DecodeWithMask(bytes, size, maskBytes, maskSize, key, &picture);
  if (out->refusal != Refusal::kNone) return;
  // Never, as the decoders read their headers.
  if (picture.w != plan.w || picture.h != plan.h) {
    out->refusal = Refusal::kPictureDoesNotDecode;
    return;
  }
  if (tiles.count > 0) {
    CutTiles(picture, tiles, &out->pictures);
    for (Picture& tile : out->pictures) FinishPicture(&tile, -1);  // the sheet's colour key is out already
  } else {
    out->pictures.push_back(std::move(picture));
  }
  out->ok = true;
}

// One large sheet taken last would keep the batch waiting on a single thread after the others have finished.
std::vector<int> LargestFirst(const ImageSource* sources, int count) {
  auto bytes = [&](int i) {
    const ImageSource& s = sources[i];
    return int64_t{std::max(0, s.size)} + (s.maskBytes != s.bytes ? std::max(0, s.maskSize) : 0);
  };
  std::vector<int> order(static_cast<size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return bytes(a) > bytes(b); });
  return order;
}

void MakeSources(const ImageSource* sources, const std::vector<int>& which,
                 const std::vector<Planned>& planned, std::vector<Made>* made) {
  DecodeSideBySide(static_cast<int>(which.size()), DecodeThreads(false), [&](int k) {
    const int i = which[k];
    const ImageSource& s = sources[i];
    Make(s.bytes, s.size, s.maskBytes, s.maskSize, KeyFor(s.useTransparency), TilesOf(s), planned[i],
         &(*made)[i]);
  });
}

}  // namespace kit

// `reserved` is the kit's old "give me a drawable picture" flag; every picture here can be drawn.
int CreateImageFromMemory(const void* bytes, int size, const void* maskBytes, int maskSize,
                          int useTransparency, int /*reserved*/) {
  int handle = -1;
  MakeAndStore(bytes, size, maskBytes, maskSize, useTransparency, kit::Tiles{}, &handle);
  return handle;
}

int CreateImagesFromMemory(const ImageSource* sources, int count, int* handles) {
  if (sources == nullptr || handles == nullptr || count <= 0) return -1;
  kit::ForgetRefusals();
  std::vector<kit::Planned> planned;
  std::vector<kit::Made> made;
  if (!kit::TakeBatchAhead(sources, count, &planned, &made)) {
    planned = kit::PlanAll(sources, count);
    made.resize(static_cast<size_t>(count));
    kit::MakeSources(sources, kit::LargestFirst(sources, count), planned, &made);
  }
  // Into the store in the batch's order, so every handle is the one a call per source would have given.
  size_t at = 0;
  for (int i = 0; i < count; ++i) {
    const kit::Tiles tiles = kit::TilesOf(sources[i]);
    StoreMade(sources[i], std::move(made[i]), tiles, &planned[i], handles + at);
    at += kit::HandlesOf(tiles);
  }
  return 0;
}

int CreateImageTilesFromMemory(const void* bytes, int size, int count, int across, int down, int w, int h,
                               int* handles, int useTransparency, const void* maskBytes, int maskSize) {
  if (handles == nullptr || count <= 0) return -1;
  const kit::Tiles tiles{count, across, down, w, h};
  MakeAndStore(bytes, size, maskBytes, maskSize, useTransparency, tiles, handles);
  return handles[0] < 0 ? -1 : 0;
}
