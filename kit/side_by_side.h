// Decoding spread over a few threads of the decoder's own, for the kit's picture and sound files only.
#pragma once

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace kit {

// Whether decoding may use threads at all (UseDecodeThreads, side_by_side.cpp).
bool DecodeThreadsOn();

// How many threads decode a batch, the calling one among them: while the game waits for the batch, as many
// as there are cores (up to 8); for pictures or sounds decoded ahead while the frames go on, a quarter of
// them each, so that with both under way the frame loop keeps cores of its own. One when threads are off.
inline int DecodeThreads(bool ahead) {
  constexpr int kMostThreads = 8;
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return DecodeThreadsOn() ? std::max(1, std::min(kMostThreads, ahead ? cores / 4 : cores)) : 1;
}

// The pictures decoded ahead take twice that: the sprite sheets among them are most of a fight's pictures and
// must be done by the time the first player stage asks for them. With sounds decoded ahead beside them the
// frame loop still keeps a core of its own.
inline int PictureThreadsAhead() { return std::max(1, DecodeThreads(false) / 2); }

// Runs decode(i) for every i below count that `next` still hands out: on the calling thread and up to
// threads - 1 of its own, each taking the next item not yet taken, all joined before it returns. Threads that
// share one `next` share its items, so a thread that joins a batch under way takes only what is left. With
// few items left the calling thread decodes them all; a thread that cannot be started leaves its share to
// the others.
template <typename Decode>
void DecodeSideBySide(std::atomic<int>& next, int count, int threads, Decode&& decode) {
  constexpr int kItemsPerThread = 4;  // below this a thread costs more to start than it saves
  threads = std::min(threads, (count - std::min(count, next.load())) / kItemsPerThread);
  auto work = [&] {
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) decode(i);
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;
    }
  }
  work();
  for (std::thread& helper : helpers) helper.join();
}

// The same for a batch of its own: every i below count.
template <typename Decode>
void DecodeSideBySide(int count, int threads, Decode&& decode) {
  std::atomic<int> next{0};
  DecodeSideBySide(next, count, threads, decode);
}

}  // namespace kit
