// WAV files read front to back as SDL_LoadWAV reads them: the same chunks found, the same encodings taken,
// the same formats given. For the kit's sound files only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/sample_source.h"

namespace kit {

// What a WAV file's header says, read as SDL reads it (the fmt chunk before the first data chunk, the search
// kept within the length the RIFF header gives), and where its samples are.
struct WavHeader {
  bool pcm = false;    // PCM of 8, 16, 24 or 32 bits, or 32-bit float: read as it goes, 1 to 8 channels
  bool other = false;  // an encoding SDL decodes whole (ADPCM, A-law, mu-law), or PCM of more channels
  SampleLayout layout;  // of the samples as they are given: 24-bit PCM widened to 32, as SDL does
  int blockAlign = 0;   // bytes of a frame in the file
  size_t dataAt = 0;    // where the samples begin
  size_t dataBytes = 0;  // the whole frames the file holds of what its data chunk claims
  bool damaged = false;  // a chunk claims more bytes than follow it: the file is cut short
};

// Reads the header of the WAV file `size` bytes long that `source` reads; false when it is no WAV file SDL
// would take (a layout or rate no mixer could follow is refused here too).
bool ReadWavHeader(ByteSource* source, size_t size, WavHeader* header);

// The first chunk of a RIFF file `size` bytes long that claims more bytes than follow it: where its length
// is written, 0 when every chunk fits, and how many bytes do follow.
size_t OverlongChunk(const uint8_t* bytes, size_t size, uint32_t* present);

// The PCM of a WAV file, given out as it is read, from disk or memory.
class WavReader : public SampleSource {
 public:
  WavReader() = default;
  ~WavReader() override;
  WavReader(const WavReader&) = delete;
  WavReader& operator=(const WavReader&) = delete;

  // Opens the file at its first sample; false when it is no WAV file of PCM this reader reads (or cannot be
  // opened). The bytes in memory stay the caller's while the reader reads them.
  bool OpenFile(const std::string& path);
  bool OpenMemory(const void* bytes, size_t size);
  const WavHeader& Header() const { return header_; }
  int64_t Frames() const { return static_cast<int64_t>(header_.dataBytes / header_.blockAlign); }

  long Next(char* to, int bytes, SampleLayout* layout) override;
  bool Rewind() override;
  bool ReadFailed() const override { return source_.Failed(); }
  bool Damaged() const override { return header_.damaged; }
  void MovedTo(const void* bytes) override;

 private:
  bool Open(size_t size);
  void Close();

  ByteSource source_;
  WavHeader header_;
  size_t read_ = 0;  // of the data's bytes
  bool opened_ = false;
  std::vector<uint8_t> packed_;  // 24-bit samples as the file holds them
};

}  // namespace kit
