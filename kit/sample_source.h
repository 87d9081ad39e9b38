// Sound files read front to back as samples, whatever their kind: the one way the sound store and the track
// slot read WAV and Ogg Vorbis files as they play them. For the kit's sound files only.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace kit {

// The layout of a run of samples: interleaved, in `format`, with the channels either in SDL's order (a WAV
// file's) or in Vorbis's (16-bit only), which the converter places on SDL's speakers.
struct SampleLayout {
  int channels = 0;
  int rate = 0;
  SDL_AudioFormat format = AUDIO_S16SYS;
  bool sdlOrder = false;

  bool operator==(const SampleLayout&) const = default;
  int FrameBytes() const { return static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels; }
};

// A file's samples, given out front to back.
class SampleSource {
 public:
  virtual ~SampleSource() = default;
  // Gives the next samples into `to`, whole frames: the bytes given, with their layout; 0 at the end of the
  // file, -1 where it cannot go on (what would not decode, or a read of the file that failed).
  virtual long Next(char* to, int bytes, SampleLayout* layout) = 0;
  // Goes back to the front of the file; false when it no longer opens.
  virtual bool Rewind() = 0;
  // Whether the file's bytes could not be read (where the others say it does not decode).
  virtual bool ReadFailed() const = 0;
  // Whether the file was found damaged so far (cut short, a gap in its pages, a header claiming more than
  // the file holds): what it holds plays all the same.
  virtual bool Damaged() const = 0;
  // The bytes read from memory are now these, the very same ones at another address.
  virtual void MovedTo(const void* bytes) = 0;
};

// What a read of a file, on disk or in memory, needs.
struct ByteSource {
  FILE* file = nullptr;
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  size_t at = 0;        // bytes read so far, of a file too
  bool failed = false;  // a read of the file failed as a failing disk's would (FailFileReadsFrom)

  // Reads up to `count` items of `item` bytes: how many were read.
  size_t Read(void* to, size_t item, size_t count);
  // Goes to `offset` from the front; false when the file cannot be positioned there.
  bool Seek(size_t offset);
  bool Failed() const { return failed || (file && std::ferror(file) != 0); }
};

// Makes every read of a file by the readers fail from this byte on, as a disk that fails as the game runs
// does (EIO), or none with -1, as at the start. For tests: a fault no real disk can be made to show.
void FailFileReadsFrom(long long offset);
// Makes every read of a file by the readers that reaches past this byte wait until it is called again with
// -1, as a slow disk does. For tests: a wait no real disk can be made to show at will.
void HoldFileReadsFrom(long long offset);

// Whether bytes begin as a WAV file does.
bool LooksLikeWav(const void* bytes, size_t size);

// The file at `path` opened as samples: a WAV file (its PCM read as it goes; one of another encoding, which
// SDL decodes whole, only while it is small) or else an Ogg Vorbis file. Null when it does not open; then
// `readFailed` tells whether that was for a read of it failing.
std::unique_ptr<SampleSource> OpenSoundFile(const std::string& path, bool* readFailed);

}  // namespace kit
