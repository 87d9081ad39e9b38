// The picture budget and the shares taken of it.
#include "kit/picture_budget.h"

#include <algorithm>
#include <atomic>

#include "kit/internal.h"
#include "kit/picture_store.h"

namespace {

// Shared counts: the budget's size, the bytes every share holds, and the peak of held.
std::atomic<int64_t> budget{kit::kPictureBudget};
std::atomic<int64_t> held{0};
std::atomic<int64_t> mostHeld{0};  // since the budget was last set

}  // namespace

namespace kit {

bool PictureShare::Claim(int64_t bytes) {
  int64_t now = held.load();
  do {
    // On failure, compare_exchange_weak reloads now, so the room check is redone against the fresh
    // count. With a budget of 100 and 70 held, Claim(40) fails.
    if (bytes > budget.load() - now) return false;
  } while (!held.compare_exchange_weak(now, now + bytes));
  int64_t most = mostHeld.load();
  // Raises the peak to the new total unless another claim has already pushed it higher.
  while (now + bytes > most && !mostHeld.compare_exchange_weak(most, now + bytes)) {
  }
  bytes_ += bytes;
  return true;
}

PictureShare PictureShare::Split(int64_t bytes) {
  PictureShare part;
  // Moves bytes between shares only, so held is unchanged.
  part.bytes_ = std::min(bytes, bytes_);
  bytes_ -= part.bytes_;
  return part;
}

void PictureShare::GiveBack() {
  held -= bytes_;
  // Zeroed so that a later GiveBack, such as the destructor after a move, gives nothing back
  // twice.
  bytes_ = 0;
}

void SetPictureBudget(int64_t bytes) {
  budget = bytes;
  // The peak restarts from what is held now.
  mostHeld = held.load();
}
int64_t PictureBytesHeld() { return held.load(); }
int64_t MostPictureBytesHeld() { return mostHeld.load(); }

}  // namespace kit
