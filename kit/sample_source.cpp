// Sound files read front to back: the reads themselves, from disk or memory, and the choice of reader for a
// file on disk.
#include "kit/sample_source.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <thread>
#include <vector>

#include "kit/sound_decoding.h"
#include "kit/vorbis_reading.h"
#include "kit/wav_reading.h"

namespace {

// Each hook stays off at -1; they are atomics, so a test thread can set them while a reader thread
// reads.
std::atomic<long long> readsFailFrom{-1};  // FailFileReadsFrom
std::atomic<long long> readsHeldFrom{-1};  // HoldFileReadsFrom

// A WAV file of an encoding SDL decodes whole is decoded whole at the play, while it is no bigger than this:
// a few minutes of ADPCM.
constexpr long kMostWholeWavBytes = 4 << 20;

// Samples decoded whole, given out in pieces.
class DecodedSamples : public kit::SampleSource {
 public:
  // The decoded bytes are in SDL's channel order, so the layout marks sdlOrder true.
  explicit DecodedSamples(kit::Pcm pcm) : pcm_(std::move(pcm)) {
    layout_ = kit::SampleLayout{pcm_.channels, pcm_.rate, pcm_.format, true};
  }
  long Next(char* to, int bytes, kit::SampleLayout* layout) override {
    const size_t frame = static_cast<size_t>(layout_.FrameBytes());
    // Rounds the request down to whole frames: with 16-bit stereo a frame is 4 bytes, so a request
    // of 10 bytes copies 8. Once all bytes are given out, take is 0, which callers see as the end.
    const size_t take = std::min(pcm_.bytes.size() - at_, static_cast<size_t>(bytes) / frame * frame);
    std::memcpy(to, pcm_.bytes.data() + at_, take);
    at_ += take;
    *layout = layout_;
    return static_cast<long>(take);
  }
  // The samples stay in memory, so going back to the front only resets the offset and cannot fail.
  bool Rewind() override {
    at_ = 0;
    return true;
  }
  bool ReadFailed() const override { return false; }
  bool Damaged() const override { return pcm_.damaged; }
  // The samples are owned here, not read from outside memory, so a move changes nothing.
  void MovedTo(const void*) override {}

 private:
  kit::Pcm pcm_;
  kit::SampleLayout layout_;
  size_t at_ = 0;
};

}  // namespace

namespace kit {

size_t ByteSource::Read(void* to, size_t item, size_t count) {
  if (item == 0) return 0;
  if (file) {
    // Polls every millisecond while this read would end past the held byte, and stops waiting once
    // the hold is set back to -1.
    for (long long held = readsHeldFrom.load();
         held >= 0 && static_cast<long long>(at + item * count) > held; held = readsHeldFrom.load()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const long long failFrom = readsFailFrom.load();
    if (failFrom >= 0) {
      // Reads only up to the failing byte: with at 100, the failure at 110 and 4-byte items,
      // before is 10, so at most 2 items are read. When not even one item fits, the read fails
      // with EIO.
      const size_t before = failFrom > static_cast<long long>(at) ? failFrom - at : 0;
      if (before < item) {
        failed = true;
        errno = EIO;
        return 0;
      }
      count = std::min(count, before / item);
    }
    const size_t items = std::fread(to, item, count, file);
    at += items * item;
    return items;
  }
  // Clamping at to size makes a read from past the end give 0 items.
  const size_t items = std::min(count, (size - std::min(at, size)) / item);
  std::memcpy(to, bytes + at, items * item);
  at += items * item;
  return items;
}

bool ByteSource::Seek(size_t offset) {
  if (file) {
    if (offset > static_cast<size_t>(LONG_MAX) || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0)
      return false;
    at = offset;
    return true;
  }
  if (offset > size) return false;
  at = offset;
  return true;
}

void FailFileReadsFrom(long long offset) { readsFailFrom = offset; }

void HoldFileReadsFrom(long long offset) { readsHeldFrom = offset; }

bool LooksLikeWav(const void* bytes, size_t size) {
  const char* b = static_cast<const char*>(bytes);
  return size >= 12 && std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WAVE", 4) == 0;
}

std::unique_ptr<SampleSource> OpenSoundFile(const std::string& path, bool* readFailed) {
  *readFailed = false;
  char front[12] = {};
  size_t got = 0;
  long size = -1;
  // Only peeks at the first 12 bytes and the length, then closes; the chosen reader opens the file
  // again itself.
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    got = std::fread(front, 1, sizeof front, f);
    *readFailed = std::ferror(f) != 0;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::fclose(f);
  }
  if (*readFailed) return nullptr;
  if (!LooksLikeWav(front, got)) {
    auto reader = std::make_unique<VorbisReader>();
    if (reader->OpenFile(path)) return reader;
    *readFailed = reader->ReadFailed();
    return nullptr;
  }
  auto reader = std::make_unique<WavReader>();
  if (reader->OpenFile(path)) return reader;
  *readFailed = reader->ReadFailed();
  // Whole decoding is tried only for a header of another encoding and a known size of at most 4
  // MiB.
  if (*readFailed || !reader->Header().other || size <= 0 || size > kMostWholeWavBytes) return nullptr;
  // An encoding SDL decodes: read whole, and decoded as the sound store decodes it.
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  FILE* f = std::fopen(path.c_str(), "rb");
  ByteSource source;
  source.file = f;
  // Reading through ByteSource lets the test fail and hold hooks reach this whole-file read too.
  const bool read = f && source.Read(bytes.data(), 1, bytes.size()) == bytes.size();
  *readFailed = !read && f && source.Failed();
  if (f) std::fclose(f);
  Pcm pcm;
  if (!read || !DecodeWholeWav(bytes.data(), static_cast<int>(bytes.size()), &pcm) || pcm.bytes.empty() ||
      pcm.channels > 8 || !PlausibleRate(pcm.rate))
    return nullptr;
  return std::make_unique<DecodedSamples>(std::move(pcm));
}

}  // namespace kit
