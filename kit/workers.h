// A few threads that share a large draw's screen rows with the thread that draws. Shared by the kit's drawing
// files only.
//
// A draw big enough to pay for it is cut into bands of whole rows; the calling thread and the workers take
// bands until none is left, and the draw returns once every band is done. No row of a draw reads another
// row of the same draw, so the frame comes out pixel for pixel as drawing every row on one thread gives it.
// Workers that have just finished a band wait a few tens of microseconds for the next draw's, then sleep,
// so a frame's many draws pay no wake-up each and an idle game keeps no core busy.
#pragma once

#include <cstdint>
#include <type_traits>

namespace kit {

// The most threads a draw is shared between, the calling thread included: per-thread scratch is kept for
// this many.
constexpr int kMaxWorkers = 4;

// Draws of fewer pixels than this stay on the calling thread: waking a worker would cost more than it saves.
constexpr int64_t kBandedPixels = 16 * 1024;

// Calls draw(from, to, slot) for bands [from, to) that together make the screen rows [first, end), each
// once; slot (0 .. kMaxWorkers - 1) names the thread, so the draw can give each its own scratch, and no two
// bands run on one slot at once. A draw of fewer than kBandedPixels pixels (or any draw with the workers
// off, or on a machine with one hardware thread) is one band on the calling thread, slot 0.
//
// Bands are cut at fixed screen rows, and each thread draws the same rows of every draw where it can, so
// the rows it draws stay in its core's cache from one draw to the next.
using BandFunction = void (*)(void* context, int from, int to, int slot);
void RunInBands(int first, int end, int64_t pixels, BandFunction draw, void* context);

// As RunInBands, for work that is no draw's screen rows: items [0, count) of a list, shared out evenly,
// pixels being what all of them together write.
void RunInShares(int count, int64_t pixels, BandFunction work, void* context);

// The band function that calls a lambda given as the context.
template <typename F>
void CallBand(void* context, int from, int to, int slot) {
  (*static_cast<F*>(context))(from, to, slot);
}

template <typename Draw>
void ForEachBand(int first, int end, int64_t pixels, Draw&& draw) {
  RunInBands(first, end, pixels, CallBand<std::remove_reference_t<Draw>>, &draw);
}

template <typename Work>
void ForEachShare(int count, int64_t pixels, Work&& work) {
  RunInShares(count, pixels, CallBand<std::remove_reference_t<Work>>, &work);
}

}  // namespace kit
