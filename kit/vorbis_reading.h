// Ogg Vorbis read front to back, link after link, and the links' samples converted to one format as they
// come: the one way the sounds and the track slot read it, with one rule for what a link may be. For the
// kit's sound files only.
#pragma once

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace kit {

// The layout of a link's samples: 16-bit, interleaved.
struct SampleLayout {
  int channels = 0;
  int rate = 0;

  bool operator==(const SampleLayout&) const = default;
};

// An Ogg Vorbis file, in memory or on disk, decoded link after link as a stream that cannot seek. Given a
// seek, libvorbisfile (1.3.7) first finds the links by bisection, which stops at a tag before the first page,
// at a serial number that comes back or at pages inside packets, loses the headers of a link it has read
// when a later one fails to open, and, when the first link is short (under some 8 KB), starts at the second.
// Front to back it plays every link as it comes, each with its own layout.
class VorbisReader {
 public:
  VorbisReader() = default;
  ~VorbisReader() { Close(); }
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;

  // Opens the file at its first link; false when it is no Ogg Vorbis file (or cannot be opened).
  bool OpenFile(const std::string& path);
  // The same for bytes that stay the caller's while the reader reads them.
  bool OpenMemory(const void* bytes, size_t size);
  // Opens the file at its front again; false when it no longer opens.
  bool Rewind();
  // Decodes the next samples into `to`: the bytes given, with their link's layout; 0 at the end of the file,
  // -1 where it cannot go on (a link that does not open or decode, or claims a layout no mixer could follow).
  long Next(char* to, int bytes, SampleLayout* layout);
  // Whether the file's bytes could not be read (where the others say it does not decode).
  bool ReadFailed() const;

  // What a read of the source needs; for the callback the reader gives libvorbisfile.
  struct Source {
    FILE* file = nullptr;
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    size_t at = 0;
  };

 private:
  void Close();

  Source source_;
  OggVorbis_File vf_{};
  bool opened_ = false;
};

// Samples of links of any layout converted to one format as they come. A run of links of one layout goes
// through one converter, so a loop or a chain of one layout joins without a seam; a link of another layout
// waits until the converter before it has given all it holds, then gets a converter of its own.
class LinkConverter {
 public:
  LinkConverter(SDL_AudioFormat format, int channels, int rate);
  ~LinkConverter();
  LinkConverter(const LinkConverter&) = delete;
  LinkConverter& operator=(const LinkConverter&) = delete;

  // Takes a link's samples; false when they cannot be converted. After a change of layout, Get is asked
  // until it gives 0 before the next change.
  bool Put(const char* pcm, long bytes, SampleLayout layout);
  // Marks the end of the samples: everything the converters hold comes out.
  bool Finish();
  // Gives up to `bytes` of converted samples: how many, 0 when none are ready, -1 on a failure.
  int Get(uint8_t* to, int bytes);

 private:
  bool Start(SampleLayout layout);

  SDL_AudioFormat format_;
  int channels_;
  int rate_;
  SDL_AudioStream* stream_ = nullptr;
  SampleLayout layout_;        // what stream_ converts from
  std::vector<char> waiting_;  // samples of a new layout, held until stream_ has given all it holds
  SampleLayout waitingLayout_;
  bool finished_ = false;
};

}  // namespace kit
