// Batches of pictures decoded ahead of the CreateImagesFromMemory call that will ask for them.
//
// A batch is decoded on a thread of its own and from copies of its bytes, largest first. The call that comes
// with the very same bytes, the same masks and the same colour key takes its pictures instead of decoding
// them; they go into the store only then, in the batch's order, so the handles and pictures are the ones
// decoding there and then would have made. A call that comes before the batch is done decodes what is left
// itself, with as many threads as a batch the game waits for has: it never waits idle for threads that may
// get no core, nor for the batches asked for before.
#include "kit/pictures_ahead.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "kit/internal.h"
#include "kit/side_by_side.h"

namespace {

struct Ahead {
  struct Part {
    size_t at = 0;  // of the picture bytes, then of the mask bytes, in `bytes`
    size_t maskAt = 0;
    int size = 0;
    int maskSize = 0;
    int key = -1;
    bool hasMask = false;
    bool ownMask = false;  // the picture given as its own mask
    kit::Tiles tiles;
  };
  std::vector<uint8_t> bytes;
  std::vector<Part> parts;
  std::vector<kit::Planned> planned;  // planned when the batch was asked for, in its order
  std::vector<kit::Made> made;
  std::vector<int> order;    // of the parts, largest first
  std::atomic<int> next{0};  // the next place in `order` not yet taken, by any thread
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
  part.key = kit::KeyFor(s.useTransparency);
  part.tiles = kit::TilesOf(s);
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
        kept.hasMask != given.hasMask || kept.ownMask != given.ownMask ||
        !kit::SameTiles(kept.tiles, given.tiles)) {
      return false;
    }
    if (!SameBytes(batch.bytes.data() + kept.at, sources[i].bytes, kept.size) ||
        !SameBytes(batch.bytes.data() + kept.maskAt, sources[i].maskBytes, kept.maskSize)) {
      return false;
    }
  }
  return true;
}

void DecodePart(const Ahead& batch, int i, kit::Made* out) {
  const Ahead::Part& part = batch.parts[i];
  const uint8_t* bytes = batch.bytes.data() + part.at;
  const uint8_t* mask = !part.hasMask ? nullptr : part.ownMask ? bytes : batch.bytes.data() + part.maskAt;
  kit::Make(bytes, part.size, mask, part.ownMask ? part.size : part.maskSize, part.key, part.tiles,
            batch.planned[i], out);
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

// Decodes what no thread has taken yet of a batch asked for, on this thread and as many more as a batch the
// game waits for has, and waits only for the parts other threads are in the middle of.
void FinishDecoding(Ahead& batch) {
  DecodeWhatIsLeft(batch, kit::DecodeThreads(false));
  std::unique_lock<std::mutex> lock(batch.finishing);
  batch.allFinished.wait(lock, [&] { return batch.finished.load() == batch.Count(); });
}

// Keeps a batch taken until its own thread has ended, and lets go of those whose thread has.
void Retire(std::unique_ptr<Ahead> batch) {
  retired.erase(std::remove_if(retired.begin(), retired.end(),
                               [](const std::unique_ptr<Ahead>& b) {
                                 return b->threadDone.wait_for(std::chrono::seconds(0)) ==
                                        std::future_status::ready;
                               }),
                retired.end());
  retired.push_back(std::move(batch));
}

}  // namespace

namespace kit {

// The batch was planned beside what the scene before held, which may be gone now, so it is planned again in
// its order as the call would plan it: what found no room then is made now if it finds room, and what was
// made but finds none now is dropped.
bool TakeBatchAhead(const ImageSource* sources, int count, std::vector<Planned>* planned,
                    std::vector<Made>* made) {
  const auto found = std::find_if(ahead.begin(), ahead.end(), [&](const std::unique_ptr<Ahead>& batch) {
    return Matches(*batch, sources, count);
  });
  if (found == ahead.end()) return false;
  std::unique_ptr<Ahead> batch = std::move(*found);
  ahead.erase(found);
  ++batchesTaken;
  FinishDecoding(*batch);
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
  Retire(std::move(batch));
  return true;
}

void DropPicturesAhead(bool keepThoseKept) {
  for (auto& batch : ahead) {
    if (keepThoseKept && batch->keptOnce) {
      batch->keptOnce = false;
    } else {
      batch->dropped = true;
    }
  }
  for (auto& batch : retired) batch->dropped = true;
  retired.clear();
  ahead.erase(std::remove_if(ahead.begin(), ahead.end(),
                             [](const std::unique_ptr<Ahead>& b) { return b->dropped.load(); }),
              ahead.end());
  if (ahead.empty()) lastAhead = {};
}

void ResetPicturesAhead() {
  DropPicturesAhead(false);
  batchesTaken = 0;
}

void HoldDecodingAhead(bool hold) {
  {
    const std::lock_guard<std::mutex> lock(holdAhead);
    aheadHeld = hold;
  }
  aheadLetGo.notify_all();
}

AheadCounts PictureBatchesAhead() {
  AheadCounts counts;
  counts.taken = batchesTaken;
  counts.held = static_cast<int>(ahead.size());
  for (const std::unique_ptr<Ahead>& batch : ahead) counts.bytes += batch->bytes.size();
  return counts;
}

}  // namespace kit

int DecodeImagesAhead(const ImageSource* sources, int count, int keepThroughDeleteAll) {
  if (!kit::DecodeThreadsOn() || sources == nullptr || count <= 0) return -1;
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
    if (part.size > 0)
      std::memcpy(batch->bytes.data() + at, sources[i].bytes, static_cast<size_t>(part.size));
    at += static_cast<size_t>(std::max(0, part.size));
    part.maskAt = at;
    if (part.maskSize > 0) {
      std::memcpy(batch->bytes.data() + at, sources[i].maskBytes, static_cast<size_t>(part.maskSize));
    }
    at += static_cast<size_t>(std::max(0, part.maskSize));
    batch->parts.push_back(part);
  }
  batch->planned = kit::PlanAll(sources, count);
  batch->made.resize(static_cast<size_t>(count));
  batch->order = kit::LargestFirst(sources, count);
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
