// Track files read front to back by libvorbisfile, and their samples in the mixer's format as they come. For
// the kit's track slot only.
#pragma once

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kit {

// The layout of a link's samples: 16-bit, interleaved.
struct TrackLayout {
  int channels = 0;
  int rate = 0;

  bool operator==(const TrackLayout&) const = default;
};

// A track file decoded link after link as a stream that cannot seek, as the sounds are: libvorbisfile then
// never looks for the links by bisection, where (1.3.7) a link that fails to open loses the headers it read
// of the link before. To play again the file is opened again at its front.
class TrackReader {
 public:
  TrackReader() = default;
  ~TrackReader() { Close(); }
  TrackReader(const TrackReader&) = delete;
  TrackReader& operator=(const TrackReader&) = delete;

  // Opens the file at its first link; false when it is no Ogg Vorbis file.
  bool Open(const std::string& path);
  // Opens the file at its front again; false when it no longer opens.
  bool Rewind();
  // Decodes the next samples into `to`: the bytes given, with their layout; 0 at the end of the file, -1
  // where it cannot go on (a link that does not open, or claims a layout no mixer could follow).
  long Next(char* to, int bytes, TrackLayout* layout);

 private:
  void Close();

  FILE* file_ = nullptr;
  OggVorbis_File vf_{};
  bool opened_ = false;
};

// How long the file plays, decoded front to back to its end: in ms, or -1 when it does not decode to its end
// or holds no sound.
int64_t TrackLengthMs(const std::string& path);

// A track's samples converted to the mixer's format as they are asked for, looped or once. Made and dropped
// on the game's thread, read on the mixer's while it plays.
class TrackStream {
 public:
  TrackStream(SDL_AudioFormat format, int channels, int rate, bool loop);
  ~TrackStream();
  TrackStream(const TrackStream&) = delete;
  TrackStream& operator=(const TrackStream&) = delete;

  bool Open(const std::string& path) { return reader_.Open(path); }
  // Adds up to `bytes` of the track's next samples into out; the rest is left as it was once the track ends.
  void MixInto(uint8_t* out, int bytes);
  bool Ended() const { return ended_; }

 private:
  bool Feed();  // puts the file's next samples into the converter; false when there are none to put

  TrackReader reader_;
  SDL_AudioFormat format_;
  int channels_;
  int rate_;
  bool loop_;
  SDL_AudioStream* stream_ = nullptr;
  TrackLayout layout_;         // what stream_ converts from
  std::vector<char> waiting_;  // samples of a new layout, held until stream_ has given all it holds
  TrackLayout waitingLayout_;
  bool heard_ = false;     // the file gave samples since it was last opened at its front
  bool draining_ = false;  // the file is done with: stream_ gives what it holds, then the track ends
  std::vector<uint8_t> mixed_;
  std::atomic<bool> ended_{false};  // written on the mixer's thread, read on the game's
};

}  // namespace kit
