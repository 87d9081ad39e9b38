// The movie player's sound: one stream of samples in the mixer's format, mixed beside the sounds on a channel
// kept back for it.
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

#include "kit/mixer.h"
#include "kit/platform.h"

namespace {

struct MovieStream {
  std::mutex lock;
  std::deque<uint8_t> bytes;
  size_t limit = 0;
  std::vector<uint8_t> silence;
  Mix_Chunk* carrier = nullptr;  // a silent looping chunk whose channel the movie's samples replace
};

MovieStream movie;

void MovieEffect(int, void* stream, int length, void*) {
  std::lock_guard<std::mutex> hold(movie.lock);
  uint8_t* out = static_cast<uint8_t*>(stream);
  const size_t take = std::min(movie.bytes.size(), static_cast<size_t>(length));
  std::copy(movie.bytes.begin(), movie.bytes.begin() + static_cast<std::ptrdiff_t>(take), out);
  movie.bytes.erase(movie.bytes.begin(), movie.bytes.begin() + static_cast<std::ptrdiff_t>(take));
  std::memset(out + take, 0, static_cast<size_t>(length) - take);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

void StartMovieSound() {
  if (!mixer.open) return;
  StopMovieSound();
  {
    std::lock_guard<std::mutex> hold(movie.lock);
    movie.bytes.clear();
    // Ten seconds ahead at most: a movie whose sound runs far ahead of its pictures loses the excess.
    const int frameBytes = mixer.format.channels * (mixer.format.isFloat ? 4 : 2);
    movie.limit = static_cast<size_t>(mixer.format.rate) * static_cast<size_t>(frameBytes) * 10;
  }
  movie.silence.assign(4096, 0);
  movie.carrier = Mix_QuickLoad_RAW(movie.silence.data(), static_cast<Uint32>(movie.silence.size()));
  if (!movie.carrier) return;
  Mix_RegisterEffect(kMovieChannel, MovieEffect, nullptr, nullptr);
  Mix_Volume(kMovieChannel, MIX_MAX_VOLUME);
  Mix_PlayChannel(kMovieChannel, movie.carrier, -1);
}

void QueueMovieSound(const void* bytes, int size) {
  if (!movie.carrier || size <= 0) return;
  std::lock_guard<std::mutex> hold(movie.lock);
  const uint8_t* b = static_cast<const uint8_t*>(bytes);
  movie.bytes.insert(movie.bytes.end(), b, b + size);
  if (movie.bytes.size() > movie.limit) {
    movie.bytes.erase(movie.bytes.begin(),
                      movie.bytes.begin() + static_cast<std::ptrdiff_t>(movie.bytes.size() - movie.limit));
  }
}

void StopMovieSound() {
  if (!movie.carrier) return;
  Mix_HaltChannel(kMovieChannel);
  Mix_UnregisterAllEffects(kMovieChannel);
  Mix_FreeChunk(movie.carrier);
  movie.carrier = nullptr;
  std::lock_guard<std::mutex> hold(movie.lock);
  movie.bytes.clear();
}

}  // namespace kit
