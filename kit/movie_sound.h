// The movie's sound on the mixer's own clock, for the movie player and its tests (movie_sound.cpp).
//
// Before the movie starts the stream is filled and held (the mixer takes nothing from it); from the mixer's
// first buffer after PlayMovieSound it is taken in order, and every buffer the mixer asks for counts on the
// stream's clock, played sound and silence alike, so a sample queued for movie time t is placed at t on the
// mixer's clock: the player pads a gap in the sound's stamps and trims what comes too late. Held again (the
// movie waits for its file), the mixer takes nothing and its buffers do not count, so the sound goes on
// from where it was.
#pragma once

#include <cstdint>

namespace kit {

// Frames, each a sample of every channel in the mixer's format, counted from the movie's first.
struct MovieSoundClock {
  bool playing = false;         // PlayMovieSound was called and the mixer has taken its first buffer since
                                // (false again while held)
  int64_t requested = 0;        // frames the mixer asked for since then, played or silent
  int64_t handed = 0;           // frames of queued sound it was given
  int64_t queued = 0;           // frames queued and not yet taken
  int64_t lastBufferMs = 0;     // the kit's clock when the mixer asked for its latest buffer
  int64_t lastBufferStart = 0;  // the stream's frame that buffer began at
  // Where a frame queued now will be played: the mixer's next buffer starts at the head of the queue.
  int64_t End() const { return requested + queued; }
};

// The movie's sound: one stream mixed beside the sounds, fed with samples in the mixer's format. Started
// held, and stopped with what it still holds (EndSound stops it too).
void StartMovieSound();
void QueueMovieSound(const void* bytes, int size);
void StopMovieSound();
// Pads the stream with frames of silence, which play and count as its sound.
void QueueMovieSilence(int64_t frames);
// Lets the mixer take the stream from its next buffer on; holds it again, where it is.
void PlayMovieSound();
void HoldMovieSound();
MovieSoundClock GetMovieSoundClock();

}  // namespace kit
