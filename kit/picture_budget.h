// The picture budget: every byte a picture holds is counted against it, from before the picture is decoded
// until it is deleted (the store's pictures, the batches decoded ahead and the pictures being decoded, with
// what is decoded beside them). For the kit's picture files only.
#pragma once

#include <cstdint>
#include <utility>

namespace kit {

// A share of the budget, given back when it goes. Shares are taken and given back only by the thread that
// asks for pictures, in the order it asks, so which pictures a tree past the budget loses never depends on
// how the decoding threads ran; the count is atomic all the same.
class PictureShare {
 public:
  PictureShare() = default;
  PictureShare(PictureShare&& other) noexcept : bytes_(std::exchange(other.bytes_, 0)) {}
  PictureShare& operator=(PictureShare&& other) noexcept {
    if (this != &other) {
      GiveBack();
      bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
  }
  ~PictureShare() { GiveBack(); }

  // Adds bytes of the budget to this share: false, and nothing added, when they would take it past its end.
  bool Claim(int64_t bytes);

  // Moves bytes of this share (all of it at most) into a share of their own.
  PictureShare Split(int64_t bytes);

 private:
  void GiveBack();
  int64_t bytes_ = 0;
};

// What a decoded picture of w x h holds: its pixels and its two columns a row.
inline int64_t PictureBytes(int64_t w, int64_t h) {
  return w * h * static_cast<int64_t>(sizeof(uint32_t)) + h * 2 * static_cast<int64_t>(sizeof(int));
}

}  // namespace kit
