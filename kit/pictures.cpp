// The picture store: decoded pictures behind int handles.
//
// A handle is generation << 16 | slot. Deleting a picture bumps its slot's generation, so every copy of the
// old handle the game still holds (sprite tables, tiles of a failed load) names nothing and draws nothing,
// even after the slot has been given to a newer picture. Freed slots are reused oldest first, which keeps a
// generation from coming round again for as long as possible.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/picture_store.h"
#include "kit/side_by_side.h"

namespace {

constexpr int kMaxSlots = 1 << 16;
constexpr int kMaxGeneration = 0x7FFF;  // keeps handles positive

struct Slot {
  int generation = 1;
  bool used = false;
  kit::Picture picture;
};

std::vector<Slot> slots;
bool decodeThreads = true;
std::deque<int> freeSlots;
int newImageBitDepth = 16;
int newBlankImageAlpha = 0;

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

// Takes a finished picture into a free slot.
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

// Decodes a picture with its mask and the colour key (-1 for none) applied, finished for the store. A mask
// is present when maskBytes is given; a mask of another size, or either set of bytes not decoding, fails.
// Reads nothing but its arguments, so pictures can be decoded side by side.
bool DecodeWithMask(const void* bytes, int size, const void* maskBytes, int maskSize, int key, kit::Picture* out) {
  if (bytes == nullptr || size <= 0) return false;
  kit::Picture picture;
  if (!kit::DecodePicture(static_cast<const uint8_t*>(bytes), static_cast<size_t>(size), &picture)) return false;
  if (maskBytes != nullptr) {
    if (maskSize <= 0) return false;
    if (maskBytes == bytes && maskSize == size) {
      for (uint32_t& p : picture.pixels) p = (p & 0xFFFFFF) | (p & 0xFF) << 24;
    } else if (!kit::DecodeMaskInto(static_cast<const uint8_t*>(maskBytes), static_cast<size_t>(maskSize),
                                    &picture)) {
      return false;
    }
  }
  FinishPicture(&picture, key);
  *out = std::move(picture);
  return true;
}

int KeyFor(int useTransparency) { return useTransparency ? kit::TransparentColourKey() : -1; }

// A batch decoded ahead of the CreateImagesFromMemory call that will ask for it, on a thread of its own and
// from copies of its bytes. The call that comes with the very same bytes, the same masks and the same colour
// key takes its pictures instead of decoding them; they go into the store only then, in the batch's order,
// so the handles and pictures are the ones decoding there and then would have made.
struct Ahead {
  struct Part {
    size_t at = 0;  // of the picture bytes, then of the mask bytes, in `bytes`
    size_t maskAt = 0;
    int size = 0;
    int maskSize = 0;
    int key = -1;
    bool hasMask = false;
    bool ownMask = false;  // the picture given as its own mask
  };
  std::vector<uint8_t> bytes;
  std::vector<Part> parts;
  std::vector<kit::Picture> pictures;
  std::unique_ptr<bool[]> decoded;
  std::atomic<bool> dropped{false};
  std::promise<void> done;
  std::thread thread;

  ~Ahead() {
    dropped = true;
    if (thread.joinable()) thread.join();
  }
};

// A fight asks for at most eight batches ahead: four sheets (two fighters, two partners), both fighters'
// effect pictures and two blocks of throw pictures.
constexpr size_t kMostAhead = 8;
std::vector<std::unique_ptr<Ahead>> ahead;
std::shared_future<void> lastAhead;  // done once every batch asked for so far is

Ahead::Part PartOf(const ImageSource& s) {
  Ahead::Part part;
  part.size = s.bytes != nullptr ? s.size : 0;
  part.hasMask = s.maskBytes != nullptr;
  part.ownMask = part.hasMask && s.maskBytes == s.bytes && s.maskSize == s.size;
  part.maskSize = part.hasMask && !part.ownMask ? s.maskSize : 0;
  part.key = KeyFor(s.useTransparency);
  return part;
}

bool SameBytes(const uint8_t* kept, const void* given, int size) {
  return size <= 0 || std::memcmp(kept, given, static_cast<size_t>(size)) == 0;
}

bool Matches(const Ahead& batch, const ImageSource* sources, int count) {
  if (static_cast<size_t>(count) != batch.parts.size()) return false;
  for (int i = 0; i < count; ++i) {
    const Ahead::Part& kept = batch.parts[i];
    const Ahead::Part given = PartOf(sources[i]);
    if (kept.size != given.size || kept.maskSize != given.maskSize || kept.key != given.key ||
        kept.hasMask != given.hasMask || kept.ownMask != given.ownMask) {
      return false;
    }
    if (!SameBytes(batch.bytes.data() + kept.at, sources[i].bytes, kept.size) ||
        !SameBytes(batch.bytes.data() + kept.maskAt, sources[i].maskBytes, kept.maskSize)) {
      return false;
    }
  }
  return true;
}

void DecodePart(const Ahead& batch, int i, kit::Picture* out, bool* decoded) {
  const Ahead::Part& part = batch.parts[i];
  // What DecodeWithMask refuses before decoding anything: no bytes, or a mask with no bytes.
  if (part.size <= 0 || (part.hasMask && !part.ownMask && part.maskSize <= 0)) {
    *decoded = false;
    return;
  }
  const uint8_t* bytes = batch.bytes.data() + part.at;
  const uint8_t* mask = !part.hasMask ? nullptr : part.ownMask ? bytes : batch.bytes.data() + part.maskAt;
  *decoded = DecodeWithMask(bytes, part.size, mask, part.ownMask ? part.size : part.maskSize, part.key, out);
}

void DropAhead() {
  ahead.clear();
  lastAhead = {};
}

}  // namespace

namespace kit {

const Picture* FindPicture(int handle) {
  const int index = SlotOf(handle);
  return index < 0 ? nullptr : &slots[index].picture;
}

void UseDecodeThreads(bool on) { decodeThreads = on; }
bool DecodeThreadsOn() { return decodeThreads; }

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
  if (!DecodeWithMask(bytes, size, maskBytes, maskSize, KeyFor(useTransparency), &picture)) return -1;
  return Store(std::move(picture));
}

int CreateImagesFromMemory(const ImageSource* sources, int count, int* handles) {
  if (sources == nullptr || handles == nullptr || count <= 0) return -1;
  std::vector<kit::Picture> pictures;
  std::unique_ptr<bool[]> decoded;
  const auto found = std::find_if(ahead.begin(), ahead.end(),
                                  [&](const std::unique_ptr<Ahead>& batch) { return Matches(*batch, sources, count); });
  if (found != ahead.end()) {
    (*found)->thread.join();
    pictures = std::move((*found)->pictures);
    decoded = std::move((*found)->decoded);
    ahead.erase(found);
  } else {
    pictures.resize(static_cast<size_t>(count));
    decoded.reset(new bool[static_cast<size_t>(count)]());
    kit::DecodeSideBySide(count, kit::DecodeThreads(false), [&](int i) {
      const ImageSource& s = sources[i];
      decoded[i] = DecodeWithMask(s.bytes, s.size, s.maskBytes, s.maskSize, KeyFor(s.useTransparency), &pictures[i]);
    });
  }
  // Into the store in the batch's order, so every handle is the one a call per picture would have given.
  for (int i = 0; i < count; ++i) handles[i] = decoded[i] ? Store(std::move(pictures[i])) : -1;
  return 0;
}

int DecodeImagesAhead(const ImageSource* sources, int count) {
  if (!decodeThreads || sources == nullptr || count <= 0) return -1;
  auto batch = std::make_unique<Ahead>();
  size_t total = 0;
  for (int i = 0; i < count; ++i) {
    const Ahead::Part part = PartOf(sources[i]);
    total += static_cast<size_t>(std::max(0, part.size)) + static_cast<size_t>(std::max(0, part.maskSize));
  }
  batch->bytes.resize(total);
  size_t at = 0;
  for (int i = 0; i < count; ++i) {
    Ahead::Part part = PartOf(sources[i]);
    part.at = at;
    if (part.size > 0) std::memcpy(batch->bytes.data() + at, sources[i].bytes, static_cast<size_t>(part.size));
    at += static_cast<size_t>(std::max(0, part.size));
    part.maskAt = at;
    if (part.maskSize > 0) {
      std::memcpy(batch->bytes.data() + at, sources[i].maskBytes, static_cast<size_t>(part.maskSize));
    }
    at += static_cast<size_t>(std::max(0, part.maskSize));
    batch->parts.push_back(part);
  }
  batch->pictures.resize(static_cast<size_t>(count));
  batch->decoded.reset(new bool[static_cast<size_t>(count)]());
  Ahead* b = batch.get();
  const int threads = kit::DecodeThreads(true);
  // One batch after the other, in the order they were asked for: the first one is asked for first.
  std::shared_future<void> before = lastAhead;
  lastAhead = b->done.get_future().share();
  try {
    b->thread = std::thread([b, count, threads, before] {
      if (before.valid()) before.wait();
      kit::DecodeSideBySide(count, threads, [b](int i) {
        if (!b->dropped) DecodePart(*b, i, &b->pictures[i], &b->decoded[i]);
      });
      b->done.set_value();
    });
  } catch (const std::system_error&) {
    return -1;  // decoded when asked for, then
  }
  if (ahead.size() >= kMostAhead) ahead.erase(ahead.begin());
  ahead.push_back(std::move(batch));
  return 0;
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
    FinishPicture(&tile, -1);  // the sheet's colour key is out already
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
  // What was decoded ahead for pictures never asked for goes too.
  DropAhead();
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
