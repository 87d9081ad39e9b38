// The picture store: decoded pictures behind int handles.
//
// A handle is generation << 16 | slot. Deleting a picture bumps its slot's generation, so every copy of the
// old handle the game still holds (sprite tables, tiles of a failed load) names nothing and draws nothing,
// even after the slot has been given to a newer picture. Freed slots are reused oldest first, which keeps a
// generation from coming round again for as long as possible.
#include "kit/picture_store.h"

#include <deque>
#include <utility>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/picture_budget.h"
#include "kit/pictures_ahead.h"

namespace {

constexpr int kMaxSlots = 1 << 16;
constexpr int kMaxGeneration = 0x7FFF;  // keeps handles positive

struct Slot {
  int generation = 1;
  bool used = false;
  kit::Picture picture;
  kit::PictureShare share;  // the picture's share of the budget
};

std::vector<Slot> slots;
std::deque<int> freeSlots;
int newImageBitDepth = 16;
int newBlankImageAlpha = 0;

void Release(int index) {
  Slot& slot = slots[index];
  slot.used = false;
  slot.picture = kit::Picture{};
  slot.share = kit::PictureShare{};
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

}  // namespace

namespace kit {

int StorePicture(Picture&& picture, PictureShare* share) {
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
  slot.share = share->Split(PictureBytes(slot.picture.w, slot.picture.h));
  return slot.generation << 16 | index;
}

const Picture* FindPicture(int handle) {
  const int index = SlotOf(handle);
  return index < 0 ? nullptr : &slots[index].picture;
}

void ResetPictureStore() {
  ResetPicturesAhead();
  DeleteAllImages();
  newImageBitDepth = 16;
  newBlankImageAlpha = 0;
}

}  // namespace kit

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
  // What was decoded ahead for pictures never asked for goes too, but for what was asked to be kept.
  kit::DropPicturesAhead(true);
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
