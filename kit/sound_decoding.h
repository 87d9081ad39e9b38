// Sounds decoded whole to PCM and converted to the mixer's format. For the kit's sound files only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace kit {

// Sample rates a sound file may claim. Real sounds sit far inside; a damaged header claiming a rate of a
// few hertz would make a short sound hours long, and its conversion to the mixer's rate gigabytes large.
constexpr int kMinSampleRate = 4000;
constexpr int kMaxSampleRate = 384000;

inline bool PlausibleRate(long rate) { return rate >= kMinSampleRate && rate <= kMaxSampleRate; }

struct Pcm {
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 0;
  int rate = 0;
  std::vector<uint8_t> bytes;
  bool damaged = false;  // the file was damaged (cut short, a gap in its pages): these are what it holds
};

// The format sounds are converted to: the mixer's while there is a device, none without one.
struct Target {
  bool device = false;
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 0;
  int rate = 0;

  bool operator==(const Target&) const = default;
};

Target MixerTarget();

// A sound's PCM in the target's format and its length, as LoadSoundFromMemory keeps them; false when the
// bytes do not decode or convert. Without a device an Ogg Vorbis sound keeps its first link's rate and its
// channels in SDL's layout of them (SpeakersFor). Reads nothing but its arguments, so sounds can be made
// side by side.
bool MakeSound(const void* bytes, int size, const Target& target, Pcm* pcm, int64_t* lengthMs);

// A WAV file decoded whole by SDL, in the format SDL gives; false when SDL does not take it. One whose header
// claims more than the file holds is damaged, and gives what it holds.
bool DecodeWholeWav(const void* bytes, int size, Pcm* pcm);

}  // namespace kit
