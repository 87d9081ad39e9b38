// The movie player's sound: one stream of samples in the mixer's format, mixed beside the sounds on a channel
// kept back for it, and counted on the mixer's clock.
#include "kit/movie_sound.h"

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

// Shared by the mixer's callback and the player's calls: bytes, armed, frameBytes and clock are
// read and written under lock.
struct MovieStream {
  std::mutex lock;
  std::deque<uint8_t> bytes;
  // Bytes per frame, set by StartMovieSound from the mixer's format: two 16-bit channels give 4,
  // two float channels give 8.
  int frameBytes = 4;
  bool armed = false;  // PlayMovieSound was called, and HoldMovieSound not since
  kit::MovieSoundClock clock;
  // Backs the carrier chunk, which Mix_QuickLoad_RAW plays in place, so it must outlive the chunk.
  std::vector<uint8_t> silence;
  Mix_Chunk* carrier = nullptr;  // a silent looping chunk whose channel the movie's samples replace
};

MovieStream movie;

// Runs on the movie channel for every buffer the carrier plays and overwrites its silence. While
// held it writes silence and leaves the clock alone, so held buffers do not count.
void MovieEffect(int, void* stream, int length, void*) {
  const int64_t now = kit::NowMs();
  std::lock_guard<std::mutex> hold(movie.lock);
  uint8_t* out = static_cast<uint8_t*>(stream);
  if (!movie.armed) {
    std::memset(out, 0, static_cast<size_t>(length));
    return;
  }
  // With a length of 4096, frameBytes 4 and 1000 bytes queued: take is 1000, the last 3096 bytes
  // are zeroed, requested grows by 1024 and handed by 250.
  const size_t take = std::min(movie.bytes.size(), static_cast<size_t>(length));
  std::copy(movie.bytes.begin(), movie.bytes.begin() + static_cast<std::ptrdiff_t>(take), out);
  movie.bytes.erase(movie.bytes.begin(), movie.bytes.begin() + static_cast<std::ptrdiff_t>(take));
  std::memset(out + take, 0, static_cast<size_t>(length) - take);
  kit::MovieSoundClock& c = movie.clock;
  c.playing = true;
  c.lastBufferMs = now;
  // The frame this buffer starts at is taken before requested grows, so a reader can place
  // playback between buffers from lastBufferMs.
  c.lastBufferStart = c.requested;
  c.requested += length / movie.frameBytes;
  c.handed += static_cast<int64_t>(take) / movie.frameBytes;
  c.queued = static_cast<int64_t>(movie.bytes.size()) / movie.frameBytes;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

void StartMovieSound() {
  if (!mixer.open) return;
  // Tears down any earlier stream first, so a second start begins from an empty queue and a zeroed
  // clock.
  StopMovieSound();
  {
    std::lock_guard<std::mutex> hold(movie.lock);
    movie.bytes.clear();
    movie.armed = false;
    movie.clock = MovieSoundClock{};
    movie.frameBytes = mixer.format.channels * (mixer.format.isFloat ? 4 : 2);
  }
  movie.silence.assign(4096, 0);
  movie.carrier = Mix_QuickLoad_RAW(movie.silence.data(), static_cast<Uint32>(movie.silence.size()));
  // With no carrier, no effect is registered, and the queueing calls and PlayMovieSound do
  // nothing.
  if (!movie.carrier) return;
  Mix_RegisterEffect(kMovieChannel, MovieEffect, nullptr, nullptr);
  Mix_Volume(kMovieChannel, MIX_MAX_VOLUME);
  // Loops forever (-1), so the effect is called for every buffer until StopMovieSound.
  Mix_PlayChannel(kMovieChannel, movie.carrier, -1);
}

void QueueMovieSound(const void* bytes, int size) {
  if (!movie.carrier || size <= 0) return;
  std::lock_guard<std::mutex> hold(movie.lock);
  const uint8_t* b = static_cast<const uint8_t*>(bytes);
  movie.bytes.insert(movie.bytes.end(), b, b + size);
  // Integer division: a partial frame does not count in queued until the rest of its bytes arrive.
  movie.clock.queued = static_cast<int64_t>(movie.bytes.size()) / movie.frameBytes;
}

void QueueMovieSilence(int64_t frames) {
  if (!movie.carrier || frames <= 0) return;
  std::lock_guard<std::mutex> hold(movie.lock);
  movie.bytes.insert(movie.bytes.end(), static_cast<size_t>(frames) * static_cast<size_t>(movie.frameBytes),
                     uint8_t{0});
  movie.clock.queued = static_cast<int64_t>(movie.bytes.size()) / movie.frameBytes;
}

void PlayMovieSound() {
  std::lock_guard<std::mutex> hold(movie.lock);
  // Stays held when StartMovieSound did not make a carrier.
  movie.armed = movie.carrier != nullptr;
}

void HoldMovieSound() {
  std::lock_guard<std::mutex> hold(movie.lock);
  movie.armed = false;
  movie.clock.playing = false;
}

MovieSoundClock GetMovieSoundClock() {
  std::lock_guard<std::mutex> hold(movie.lock);
  return movie.clock;
}

void StopMovieSound() {
  if (!movie.carrier) return;
  // The channel is halted and its effect removed before the chunk is freed. Only queued is zeroed,
  // so requested and handed keep their counts.
  Mix_HaltChannel(kMovieChannel);
  Mix_UnregisterAllEffects(kMovieChannel);
  Mix_FreeChunk(movie.carrier);
  movie.carrier = nullptr;
  std::lock_guard<std::mutex> hold(movie.lock);
  movie.bytes.clear();
  movie.armed = false;
  movie.clock.queued = 0;
}

}  // namespace kit
