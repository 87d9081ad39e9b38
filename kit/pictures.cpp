// The picture store: decoded pictures behind int handles.
//
// A handle is generation << 16 | slot. Deleting a picture bumps its slot's generation, so every copy of the
// old handle the game still holds (sprite tables, tiles of a failed load) names nothing and draws nothing,
// even after the slot has been given to a newer picture. Freed slots are reused oldest first, which keeps a
// generation from coming round again for as long as possible.
#include <algorithm>
#include <cstring>
#include <deque>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/picture_store.h"

namespace {

constexpr int kMaxSlots = 1 << 16;
constexpr int kMaxGeneration = 0x7FFF;  // keeps handles positive

struct Slot {
  int generation = 1;
  bool used = false;
  kit::Picture picture;
};

std::vector<Slot> slots;
std::deque<int> freeSlots;
int newImageBitDepth = 16;
int newBlankImageAlpha = 0;

// Where each row lets what is under it show through, and where the picture shows anything at all.
void FindClearColumns(kit::Picture* picture) {
  picture->clearFrom.assign(static_cast<size_t>(picture->h), -1);
  picture->clearTo.assign(static_cast<size_t>(picture->h), -1);
  picture->liveX0 = picture->w;
  picture->liveY0 = picture->h;
  picture->liveX1 = picture->liveY1 = -1;
  picture->opaque = true;
  for (int y = 0; y < picture->h; ++y) {
    const uint32_t* row = picture->pixels.data() + static_cast<size_t>(y) * picture->w;
    int first = -1, last = -1, shownFirst = -1, shownLast = -1;
    for (int x = 0; x < picture->w; ++x) {
      const uint32_t alpha = row[x] >> 24;
      if (alpha != 0xFF) {
        if (first < 0) first = x;
        last = x;
      }
      if (alpha != 0) {
        if (shownFirst < 0) shownFirst = x;
        shownLast = x;
      }
    }
    picture->clearFrom[y] = first;
    picture->clearTo[y] = last;
    if (first >= 0) picture->opaque = false;
    if (shownFirst >= 0) {
      picture->liveX0 = std::min(picture->liveX0, shownFirst);
      picture->liveX1 = std::max(picture->liveX1, shownLast);
      picture->liveY0 = std::min(picture->liveY0, y);
      picture->liveY1 = y;
    }
  }
}

int Store(kit::Picture&& picture) {
  static uint64_t nextSerial = 0;
  int index;
  if (!freeSlots.empty()) {
    index = freeSlots.front();
    freeSlots.pop_front();
  } else if (static_cast<int>(slots.size()) < kMaxSlots) {
    index = static_cast<int>(slots.size());
    slots.emplace_back();
  } else {
    return -1;
  }
  Slot& slot = slots[index];
  slot.used = true;
  slot.picture = std::move(picture);
  slot.picture.serial = ++nextSerial;
  FindClearColumns(&slot.picture);
  return slot.generation << 16 | index;
}

void Release(int index) {
  Slot& slot = slots[index];
  slot.used = false;
  slot.picture = kit::Picture{};
  slot.generation = slot.generation >= kMaxGeneration ? 1 : slot.generation + 1;
  freeSlots.push_back(index);
}

int SlotOf(int handle) {
  if (handle < 0) return -1;
  const int index = handle & 0xFFFF;
  if (index >= static_cast<int>(slots.size())) return -1;
  const Slot& slot = slots[index];
  return slot.used && slot.generation == handle >> 16 ? index : -1;
}

// Decodes a picture with its mask and colour key applied. A mask is present when maskBytes is given; a
// mask of another size, or either set of bytes not decoding, fails.
bool DecodeWithMask(const void* bytes, int size, const void* maskBytes, int maskSize, int useTransparency,
                    kit::Picture* out) {
  if (bytes == nullptr || size <= 0) return false;
  kit::Picture picture;
  if (!kit::DecodePicture(static_cast<const uint8_t*>(bytes), static_cast<size_t>(size), &picture)) return false;
  if (maskBytes != nullptr) {
    if (maskSize <= 0) return false;
    kit::Picture mask;
    const bool ownMask = maskBytes == bytes && maskSize == size;
    if (ownMask) {
      mask.w = picture.w;
      mask.h = picture.h;
    } else if (!kit::DecodePicture(static_cast<const uint8_t*>(maskBytes), static_cast<size_t>(maskSize), &mask)) {
      return false;
    }
    if (mask.w != picture.w || mask.h != picture.h) return false;
    const std::vector<uint32_t>& maskPixels = ownMask ? picture.pixels : mask.pixels;
    for (size_t i = 0; i < picture.pixels.size(); ++i)
      picture.pixels[i] = (picture.pixels[i] & 0xFFFFFF) | (maskPixels[i] & 0xFF) << 24;
  }
  const int key = kit::TransparentColourKey();
  if (useTransparency && key >= 0) {
    for (uint32_t& p : picture.pixels)
      if ((p & 0xFFFFFF) == static_cast<uint32_t>(key)) p &= 0xFFFFFF;
  }
  *out = std::move(picture);
  return true;
}

}  // namespace

namespace kit {

const Picture* FindPicture(int handle) {
  const int index = SlotOf(handle);
  return index < 0 ? nullptr : &slots[index].picture;
}

void ResetPictureStore() {
  DeleteAllImages();
  newImageBitDepth = 16;
  newBlankImageAlpha = 0;
}

}  // namespace kit

// `reserved` is the kit's old "give me a drawable picture" flag; every picture here can be drawn.
int CreateImageFromMemory(const void* bytes, int size, const void* maskBytes, int maskSize, int useTransparency,
                          int /*reserved*/) {
  kit::Picture picture;
  if (!DecodeWithMask(bytes, size, maskBytes, maskSize, useTransparency, &picture)) return -1;
  return Store(std::move(picture));
}

int CreateImageTilesFromMemory(const void* bytes, int size, int count, int across, int down, int w, int h,
                               int* handles, int useTransparency, const void* maskBytes, int maskSize) {
  if (handles == nullptr || count <= 0) return -1;
  auto fail = [&] {
    for (int i = 0; i < count; ++i) handles[i] = -1;
    return -1;
  };
  if (across <= 0 || down <= 0 || w <= 0 || h <= 0 || count > int64_t{across} * down) return fail();
  kit::Picture sheet;
  if (!DecodeWithMask(bytes, size, maskBytes, maskSize, useTransparency, &sheet)) return fail();
  // Every tile must lie inside the sheet; a sheet too small for its tiles gives none of them.
  const int64_t rowsUsed = (count + across - 1) / across;
  const int64_t columnsUsed = count < across ? count : across;
  if (columnsUsed * w > sheet.w || rowsUsed * h > sheet.h) return fail();
  for (int i = 0; i < count; ++i) {
    kit::Picture tile;
    tile.w = w;
    tile.h = h;
    tile.pixels.resize(static_cast<size_t>(w) * h);
    const int left = i % across * w, top = i / across * h;
    for (int y = 0; y < h; ++y)
      std::memcpy(tile.pixels.data() + static_cast<size_t>(y) * w,
                  sheet.pixels.data() + static_cast<size_t>(top + y) * sheet.w + left, sizeof(uint32_t) * w);
    handles[i] = Store(std::move(tile));
    if (handles[i] < 0) {
      for (int j = 0; j < i; ++j) DeleteImage(handles[j]);
      return fail();
    }
  }
  return 0;
}

// The bit depth and blank-alpha settings are kept for the loaders that save and restore them; every
// picture is stored at full colour with its alpha whatever they say.
int SetNewImageBitDepth(int bits) {
  newImageBitDepth = bits;
  return 0;
}

int GetNewImageBitDepth() { return newImageBitDepth; }

int SetNewBlankImageAlpha(int flag) {
  newBlankImageAlpha = flag;
  return 0;
}

int GetNewBlankImageAlpha() { return newBlankImageAlpha; }

int DeleteImage(int pic) {
  const int index = SlotOf(pic);
  if (index < 0) return -1;
  Release(index);
  return 0;
}

int DeleteAllImages() {
  for (int i = 0; i < static_cast<int>(slots.size()); ++i)
    if (slots[i].used) Release(i);
  return 0;
}

int GetImageSize(int pic, int* w, int* h) {
  const kit::Picture* picture = kit::FindPicture(pic);
  if (w) *w = picture ? picture->w : 0;
  if (h) *h = picture ? picture->h : 0;
  return picture ? 0 : -1;
}
