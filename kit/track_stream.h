// A track's samples, read from its file front to back and converted to the mixer's format as the mixer asks
// for them, looped or once. For the kit's track slot only.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/sample_source.h"
#include "kit/vorbis_reading.h"

namespace kit {

// Made and dropped on the game's thread, read on the mixer's while it plays. A file that turns out not to
// play as it is read (a link that does not decode or convert, a read error, no sound at all) is named on
// standard error there and then, and the track ends where it stopped; one found damaged (cut short, a gap in
// its pages) is named as well, and plays all it holds.
class TrackStream {
 public:
  TrackStream(SDL_AudioFormat format, int channels, int rate, bool loop);
  TrackStream(const TrackStream&) = delete;
  TrackStream& operator=(const TrackStream&) = delete;

  // Opens the file at its first link, reading only its headers; false when it is no WAV or Ogg Vorbis file
  // (named here only when it cannot be read). The game's own path is what a failure later names.
  bool Open(const std::string& file, const std::string& gamePath);
  // Adds up to `bytes` of the track's next samples into out; the rest is left as it was once the track ends.
  void MixInto(uint8_t* out, int bytes);
  bool Ended() const { return ended_; }

 private:
  enum class Fed { kSamples, kNoneThisBuffer, kEnd };
  Fed Feed(bool* rewound);  // puts the file's next samples into the converter
  void Fail();              // names the file and lets what the converter holds come out
  void NoteDamage();        // names the file once the reader finds it damaged

  std::unique_ptr<SampleSource> reader_;
  LinkConverter converter_;
  SDL_AudioFormat format_;
  bool loop_;
  std::string gamePath_;
  bool heard_ = false;  // the file gave samples since it was last opened at its front
  bool everHeard_ = false;
  bool namedDamage_ = false;
  bool finished_ = false;  // the file is done with: the converter gives what it holds, then the track ends
  std::vector<uint8_t> mixed_;
  std::atomic<bool> ended_{false};  // written on the mixer's thread, read on the game's
};

}  // namespace kit
