// The picture store: decoded pictures behind int handles.
//
// A handle is generation << 16 | slot. Deleting a picture bumps its slot's generation, so every copy of the
// old handle the game still holds (sprite tables, tiles of a failed load) names nothing and draws nothing,
// even after the slot has been given to a newer picture. Freed slots are reused oldest first, which keeps a
// generation from coming round again for as long as possible.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>
#include <utility>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/picture_store.h"
#include "kit/side_by_side.h"

namespace {

constexpr int kMaxSlots = 1 << 16;
constexpr int kMaxGeneration = 0x7FFF;  // keeps handles positive

// Every byte a picture holds is counted against one budget, from before it is decoded until it is deleted:
// the store's pictures, the batches decoded ahead and the pictures being decoded, with what is decoded beside
// them. Shares are taken and given back only by the thread that asks for pictures, in the order it asks, so
// which pictures a tree past the budget loses never depends on how the decoding threads ran; the count is
// atomic all the same.
std::atomic<int64_t> budget{kit::kPictureBudget};
std::atomic<int64_t> held{0};

// A share of the budget, given back when it goes.
class Share {
 public:
  Share() = default;
  Share(Share&& other) noexcept : bytes_(std::exchange(other.bytes_, 0)) {}
  Share& operator=(Share&& other) noexcept {
    if (this != &other) {
      GiveBack();
      bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
  }
  ~Share() { GiveBack(); }

  // Takes bytes of the budget into this share: false, and nothing taken, when they would take it past its end.
  bool Take(int64_t bytes) {
    int64_t now = held.load();
    do {
      if (bytes > budget.load() - now) return false;
    } while (!held.compare_exchange_weak(now, now + bytes));
    bytes_ += bytes;
    return true;
  }

  // Moves bytes of this share (all of it at most) into a share of their own.
  Share Split(int64_t bytes) {
    Share part;
    part.bytes_ = std::min(bytes, bytes_);
    bytes_ -= part.bytes_;
    return part;
  }

 private:
  void GiveBack() {
    held -= bytes_;
    bytes_ = 0;
  }
  int64_t bytes_ = 0;
};

// What a decoded picture of w x h holds: its pixels and its two columns a row.
int64_t PictureBytes(int64_t w, int64_t h) {
  return w * h * static_cast<int64_t>(sizeof(uint32_t)) + h * 2 * static_cast<int64_t>(sizeof(int));
}

struct Slot {
  int generation = 1;
  bool used = false;
  kit::Picture picture;
  Share share;  // the picture's share of the budget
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

// Takes a finished picture into a free slot, with its part of the share it was decoded under.
int Store(kit::Picture&& picture, Share* share) {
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

void Release(int index) {
  Slot& slot = slots[index];
  slot.used = false;
  slot.picture = kit::Picture{};
  slot.share = Share{};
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

// How a tile sheet is cut: count tiles of w x h, row by row, across to a row; count 0 for a single picture.
struct Tiles {
  int count = 0, across = 0, down = 0, w = 0, h = 0;
};

Tiles TilesOf(const ImageSource& s) { return {std::max(0, s.tiles), s.across, s.down, s.tileW, s.tileH}; }

bool SameTiles(const Tiles& a, const Tiles& b) {
  return a.count == b.count && a.across == b.across && a.down == b.down && a.w == b.w && a.h == b.h;
}

// A grid that can hold its tiles, whatever the sheet turns out to be.
bool Cuttable(const Tiles& t) {
  return t.across > 0 && t.down > 0 && t.w > 0 && t.h > 0 && t.count <= int64_t{t.across} * t.down;
}

// Every tile must lie inside the sheet; a sheet too small for its tiles gives none of them. Counted in 64 bits,
// as the grid's numbers are the caller's: a row of INT_MAX tiles must not wrap round and seem to fit.
bool TilesFit(int w, int h, const Tiles& t) {
  const int64_t count = t.count, across = t.across;
  const int64_t rowsUsed = (count + across - 1) / across;
  const int64_t columnsUsed = std::min(count, across);
  return columnsUsed * t.w <= w && rowsUsed * t.h <= h;
}

void CutTiles(const kit::Picture& sheet, const Tiles& t, std::vector<kit::Picture>* tiles) {
  tiles->resize(static_cast<size_t>(t.count));
  for (int i = 0; i < t.count; ++i) {
    kit::Picture& tile = (*tiles)[i];
    tile.w = t.w;
    tile.h = t.h;
    tile.pixels.resize(static_cast<size_t>(t.w) * t.h);
    const int64_t left = int64_t{i % t.across} * t.w, top = int64_t{i / t.across} * t.h;
    for (int y = 0; y < t.h; ++y)
      std::memcpy(tile.pixels.data() + static_cast<size_t>(y) * t.w,
                  sheet.pixels.data() + static_cast<size_t>((top + y) * sheet.w + left), sizeof(uint32_t) * t.w);
    FinishPicture(&tile, -1);  // the sheet's colour key is out already
  }
}

// A source's headers read and its share of the budget taken, before any of it is decoded: all that decoding
// it holds at once (the picture; a mask decoded beside it; what the decoders hold; a sheet beside its tiles).
// Not ok when the headers refuse it, its mask is of another size, its tiles cannot be cut from it or the
// budget has no room for it: refused as a picture that does not decode is.
struct Planned {
  bool ok = false;
  int w = 0, h = 0;  // the picture's size by its header
  Share share;
};

bool ReadHeader(const void* bytes, int size, kit::PictureHeader* header) {
  return kit::ReadPictureHeader(static_cast<const uint8_t*>(bytes), static_cast<size_t>(size), header);
}

Planned Plan(const void* bytes, int size, const void* maskBytes, int maskSize, const Tiles& tiles) {
  Planned plan;
  kit::PictureHeader picture;
  if (bytes == nullptr || size <= 0 || !ReadHeader(bytes, size, &picture)) return plan;
  int64_t holds = PictureBytes(picture.w, picture.h) + picture.decoderBytes;
  if (maskBytes != nullptr && !(maskBytes == bytes && maskSize == size)) {
    kit::PictureHeader mask;
    if (maskSize <= 0 || !ReadHeader(maskBytes, maskSize, &mask) || mask.w != picture.w || mask.h != picture.h) {
      return plan;
    }
    holds += mask.decoderBytes + (mask.intoAlpha ? 0 : PictureBytes(mask.w, mask.h));
  }
  if (tiles.count > 0) {
    if (!Cuttable(tiles) || !TilesFit(picture.w, picture.h, tiles)) return plan;
    holds += int64_t{tiles.count} * PictureBytes(tiles.w, tiles.h);
  }
  plan.w = picture.w;
  plan.h = picture.h;
  plan.ok = plan.share.Take(holds);
  return plan;
}

// What one source of a batch makes: its picture or its tiles, or nothing when it does not decode (or its tiles
// do not fit). Reads nothing but its arguments, so sources can be made side by side.
struct Made {
  bool ok = false;
  std::vector<kit::Picture> pictures;
};

// Reads nothing of plan but whether it is ok and the size it read.
void Make(const void* bytes, int size, const void* maskBytes, int maskSize, int key, const Tiles& tiles,
          const Planned& plan, Made* out) {
  out->ok = false;
  out->pictures.clear();
  if (!plan.ok) return;
  kit::Picture picture;
  if (!DecodeWithMask(bytes, size, maskBytes, maskSize, key, &picture)) return;
  if (picture.w != plan.w || picture.h != plan.h) return;  // never, as the decoders read their headers
  if (tiles.count > 0) {
    CutTiles(picture, tiles, &out->pictures);
  } else {
    out->pictures.push_back(std::move(picture));
  }
  out->ok = true;
}

// Takes what a source made into the store, each picture with its part of the source's share: its handle, or
// its tiles' handles (-1 in every one when any is missing).
void StoreMade(Made&& made, const Tiles& tiles, Share* share, int* handles) {
  if (tiles.count == 0) {
    handles[0] = made.ok ? Store(std::move(made.pictures[0]), share) : -1;
    return;
  }
  for (int i = 0; i < tiles.count; ++i) {
    handles[i] = made.ok ? Store(std::move(made.pictures[i]), share) : -1;
    if (handles[i] < 0) {
      for (int j = 0; j < i; ++j) DeleteImage(handles[j]);
      for (int j = 0; j < tiles.count; ++j) handles[j] = -1;
      return;
    }
  }
}

// One source made and taken into the store there and then.
void MakeAndStore(const void* bytes, int size, const void* maskBytes, int maskSize, int useTransparency,
                  const Tiles& tiles, int* handles) {
  Planned plan = Plan(bytes, size, maskBytes, maskSize, tiles);
  Made made;
  Make(bytes, size, maskBytes, maskSize, KeyFor(useTransparency), tiles, plan, &made);
  StoreMade(std::move(made), tiles, &plan.share, handles);
}

size_t HandlesOf(const Tiles& tiles) { return tiles.count > 0 ? static_cast<size_t>(tiles.count) : 1; }

// The order a batch the game waits for is decoded in: the most bytes first. One large sheet taken last
// would keep the batch waiting on a single thread after the others have finished.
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

// A batch decoded ahead of the CreateImagesFromMemory call that will ask for it, on a thread of its own and
// from copies of its bytes, largest first. The call that comes with the very same bytes, the same masks and
// the same colour key takes its pictures instead of decoding them; they go into the store only then, in the
// batch's order, so the handles and pictures are the ones decoding there and then would have made. A call
// that comes before the batch is done decodes what is left itself, with as many threads as a batch the game
// waits for has: it never waits idle for threads that may get no core, nor for the batches asked for before.
struct Ahead {
  struct Part {
    size_t at = 0;  // of the picture bytes, then of the mask bytes, in `bytes`
    size_t maskAt = 0;
    int size = 0;
    int maskSize = 0;
    int key = -1;
    bool hasMask = false;
    bool ownMask = false;  // the picture given as its own mask
    Tiles tiles;
  };
  std::vector<uint8_t> bytes;
  std::vector<Part> parts;
  std::vector<Planned> planned;  // planned when the batch was asked for, in its order
  std::vector<Made> made;
  std::vector<int> order;     // of the parts, largest first
  std::atomic<int> next{0};   // the next place in `order` not yet taken, by any thread
  std::atomic<int> finished{0};
  std::mutex finishing;
  std::condition_variable allFinished;
  std::atomic<bool> dropped{false};
  bool keptOnce = false;  // the next DeleteAllImages keeps it: for the scene a change is about to bring
  std::promise<void> done;
  std::shared_future<void> threadDone;  // of `done`
  std::thread thread;

  int Count() const { return static_cast<int>(parts.size()); }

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
int batchesTaken = 0;                // batches decoded ahead that their call took, since the store was reset
// Batches taken before their own thread was done with them (it may still wait for the batches before it):
// kept until that thread has ended, which is never waited for while the game goes on.
std::vector<std::unique_ptr<Ahead>> retired;

// While held (tests), the threads decoding ahead start no batch: the game may then find its batch untouched.
std::mutex holdAhead;
std::condition_variable aheadLetGo;
bool aheadHeld = false;

void WaitWhileHeld(const std::atomic<bool>& dropped) {
  std::unique_lock<std::mutex> lock(holdAhead);
  while (aheadHeld && !dropped) aheadLetGo.wait_for(lock, std::chrono::milliseconds(2));
}

Ahead::Part PartOf(const ImageSource& s) {
  Ahead::Part part;
  part.size = s.bytes != nullptr ? s.size : 0;
  part.hasMask = s.maskBytes != nullptr;
  part.ownMask = part.hasMask && s.maskBytes == s.bytes && s.maskSize == s.size;
  part.maskSize = part.hasMask && !part.ownMask ? s.maskSize : 0;
  part.key = KeyFor(s.useTransparency);
  part.tiles = TilesOf(s);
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
        kept.hasMask != given.hasMask || kept.ownMask != given.ownMask || !SameTiles(kept.tiles, given.tiles)) {
      return false;
    }
    if (!SameBytes(batch.bytes.data() + kept.at, sources[i].bytes, kept.size) ||
        !SameBytes(batch.bytes.data() + kept.maskAt, sources[i].maskBytes, kept.maskSize)) {
      return false;
    }
  }
  return true;
}

void DecodePart(const Ahead& batch, int i, Made* out) {
  const Ahead::Part& part = batch.parts[i];
  const uint8_t* bytes = batch.bytes.data() + part.at;
  const uint8_t* mask = !part.hasMask ? nullptr : part.ownMask ? bytes : batch.bytes.data() + part.maskAt;
  Make(bytes, part.size, mask, part.ownMask ? part.size : part.maskSize, part.key, part.tiles, batch.planned[i], out);
}

// Plans a batch's sources in its order, so the budget refuses the same pictures of it however they are decoded.
std::vector<Planned> PlanAll(const ImageSource* sources, int count) {
  std::vector<Planned> planned(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const ImageSource& s = sources[i];
    planned[i] = Plan(s.bytes, s.size, s.maskBytes, s.maskSize, TilesOf(s));
  }
  return planned;
}

// Decodes the parts of a batch ahead that no thread has taken yet, on this thread and up to threads - 1 more.
void DecodeWhatIsLeft(Ahead& batch, int threads) {
  const int count = batch.Count();
  kit::DecodeSideBySide(batch.next, count, threads, [&batch, count](int k) {
    const int i = batch.order[k];
    if (!batch.dropped) DecodePart(batch, i, &batch.made[i]);
    if (batch.finished.fetch_add(1) + 1 == count) {
      const std::lock_guard<std::mutex> lock(batch.finishing);
      batch.allFinished.notify_all();
    }
  });
}

// Makes the sources at `which` side by side, each under its plan, on this thread and as many more as a batch
// the game waits for has.
void MakeSources(const ImageSource* sources, const std::vector<int>& which, const std::vector<Planned>& planned,
                 std::vector<Made>* made) {
  kit::DecodeSideBySide(static_cast<int>(which.size()), kit::DecodeThreads(false), [&](int k) {
    const int i = which[k];
    const ImageSource& s = sources[i];
    Make(s.bytes, s.size, s.maskBytes, s.maskSize, KeyFor(s.useTransparency), TilesOf(s), planned[i], &(*made)[i]);
  });
}

// What a batch decoded ahead made, once every part is, and its plans, for the sources it matched: what no
// thread has taken yet is decoded here, and only the parts other threads are in the middle of are waited for.
// The batch was planned beside what the scene before held, which may be gone now, so it is planned again in
// its order as the call would plan it: what found no room then is made now if it finds room, and what was
// made but finds none now is dropped.
void Take(std::unique_ptr<Ahead> batch, const ImageSource* sources, std::vector<Planned>* planned,
          std::vector<Made>* made) {
  const int count = batch->Count();
  DecodeWhatIsLeft(*batch, kit::DecodeThreads(false));
  {
    std::unique_lock<std::mutex> lock(batch->finishing);
    batch->allFinished.wait(lock, [&] { return batch->finished.load() == count; });
  }
  std::vector<bool> tried(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) tried[i] = batch->planned[i].ok;
  batch->planned.clear();  // its shares given back before the same bytes are planned again
  *planned = PlanAll(sources, count);
  *made = std::move(batch->made);
  std::vector<int> untried;
  for (int i : LargestFirst(sources, count)) {
    if (!(*planned)[i].ok) {
      (*made)[i] = Made{};
    } else if (!tried[i]) {
      untried.push_back(i);
    }
  }
  MakeSources(sources, untried, *planned, made);
  retired.erase(std::remove_if(retired.begin(), retired.end(),
                               [](const std::unique_ptr<Ahead>& b) {
                                 return b->threadDone.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                               }),
                retired.end());
  retired.push_back(std::move(batch));
}

// Drops every batch decoded ahead but those kept through this delete-all (which then go with the next).
void DropAhead(bool keepThoseKept) {
  for (auto& batch : ahead) {
    if (keepThoseKept && batch->keptOnce) {
      batch->keptOnce = false;
    } else {
      batch->dropped = true;
    }
  }
  for (auto& batch : retired) batch->dropped = true;
  retired.clear();
  ahead.erase(std::remove_if(ahead.begin(), ahead.end(), [](const std::unique_ptr<Ahead>& b) { return b->dropped.load(); }),
              ahead.end());
  if (ahead.empty()) lastAhead = {};
}

}  // namespace

namespace kit {

const Picture* FindPicture(int handle) {
  const int index = SlotOf(handle);
  return index < 0 ? nullptr : &slots[index].picture;
}

void SetPictureBudget(int64_t bytes) { budget = bytes; }
int64_t PictureBytesHeld() { return held.load(); }

void UseDecodeThreads(bool on) { decodeThreads = on; }

void HoldDecodingAhead(bool hold) {
  {
    const std::lock_guard<std::mutex> lock(holdAhead);
    aheadHeld = hold;
  }
  aheadLetGo.notify_all();
}
bool DecodeThreadsOn() { return decodeThreads; }

void ResetPictureStore() {
  DropAhead(false);
  DeleteAllImages();
  batchesTaken = 0;
  newImageBitDepth = 16;
  newBlankImageAlpha = 0;
}

AheadCounts PictureBatchesAhead() {
  AheadCounts counts;
  counts.taken = batchesTaken;
  counts.held = static_cast<int>(ahead.size());
  for (const std::unique_ptr<Ahead>& batch : ahead) counts.bytes += batch->bytes.size();
  return counts;
}

}  // namespace kit

// `reserved` is the kit's old "give me a drawable picture" flag; every picture here can be drawn.
int CreateImageFromMemory(const void* bytes, int size, const void* maskBytes, int maskSize, int useTransparency,
                          int /*reserved*/) {
  int handle = -1;
  MakeAndStore(bytes, size, maskBytes, maskSize, useTransparency, Tiles{}, &handle);
  return handle;
}

int CreateImagesFromMemory(const ImageSource* sources, int count, int* handles) {
  if (sources == nullptr || handles == nullptr || count <= 0) return -1;
  std::vector<Planned> planned;
  std::vector<Made> made;
  const auto found = std::find_if(ahead.begin(), ahead.end(),
                                  [&](const std::unique_ptr<Ahead>& batch) { return Matches(*batch, sources, count); });
  if (found != ahead.end()) {
    std::unique_ptr<Ahead> batch = std::move(*found);
    ahead.erase(found);
    ++batchesTaken;
    Take(std::move(batch), sources, &planned, &made);
  } else {
    planned = PlanAll(sources, count);
    made.resize(static_cast<size_t>(count));
    MakeSources(sources, LargestFirst(sources, count), planned, &made);
  }
  // Into the store in the batch's order, so every handle is the one a call per source would have given.
  size_t at = 0;
  for (int i = 0; i < count; ++i) {
    const Tiles tiles = TilesOf(sources[i]);
    StoreMade(std::move(made[i]), tiles, &planned[i].share, handles + at);
    at += HandlesOf(tiles);
  }
  return 0;
}

int DecodeImagesAhead(const ImageSource* sources, int count, int keepThroughDeleteAll) {
  if (!decodeThreads || sources == nullptr || count <= 0) return -1;
  auto batch = std::make_unique<Ahead>();
  batch->keptOnce = keepThroughDeleteAll != 0;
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
  batch->planned = PlanAll(sources, count);
  batch->made.resize(static_cast<size_t>(count));
  batch->order = LargestFirst(sources, count);
  Ahead* b = batch.get();
  const int threads = kit::PictureThreadsAhead();
  // One batch after the other, in the order they were asked for: the first one is asked for first.
  std::shared_future<void> before = lastAhead;
  b->threadDone = b->done.get_future().share();
  try {
    b->thread = std::thread([b, threads, before] {
      // A batch dropped while it waits its turn goes at once, so that dropping it never waits for the
      // batches before it.
      while (before.valid() && !b->dropped &&
             before.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
      }
      WaitWhileHeld(b->dropped);
      DecodeWhatIsLeft(*b, threads);
      b->done.set_value();
    });
  } catch (const std::system_error&) {
    return -1;  // decoded when asked for, then
  }
  lastAhead = b->threadDone;
  if (ahead.size() >= kMostAhead) ahead.erase(ahead.begin());
  ahead.push_back(std::move(batch));
  return 0;
}

int CreateImageTilesFromMemory(const void* bytes, int size, int count, int across, int down, int w, int h,
                               int* handles, int useTransparency, const void* maskBytes, int maskSize) {
  if (handles == nullptr || count <= 0) return -1;
  const Tiles tiles{count, across, down, w, h};
  MakeAndStore(bytes, size, maskBytes, maskSize, useTransparency, tiles, handles);
  return handles[0] < 0 ? -1 : 0;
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
  // What was decoded ahead for pictures never asked for goes too, but for what was asked to be kept.
  DropAhead(true);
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
