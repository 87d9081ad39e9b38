// WAV files read front to back: their chunks found as SDL_LoadWAV finds them, their PCM given out as it is
// read, in the formats SDL_LoadWAV gives it.
#include "kit/wav_reading.h"

#include <algorithm>
#include <cstring>

#include "kit/sound_decoding.h"

namespace {

using kit::ByteSource;
using kit::WavHeader;

constexpr uint16_t kPcmCode = 0x0001;
constexpr uint16_t kFloatCode = 0x0003;
constexpr uint16_t kExtensibleCode = 0xFFFE;
// The encodings SDL decodes whole: MS ADPCM, A-law, mu-law, IMA ADPCM.
constexpr uint16_t kOtherCodes[] = {0x0002, 0x0006, 0x0007, 0x0011};
constexpr int kChunkLimit = 10000;  // as SDL, so that a file of tiny chunks takes no time to give up on
constexpr int kMostChannels = 8;

uint32_t Le32(const uint8_t* b) {
  return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
}
uint16_t Le16(const uint8_t* b) { return static_cast<uint16_t>(b[0] | b[1] << 8); }

bool Tag(const uint8_t* b, const char* tag) { return std::memcmp(b, tag, 4) == 0; }

struct Chunk {
  size_t at = 0;      // of its data
  uint64_t length = 0;  // as claimed
};

// The encoding an extensible header's sub-format names: the old tag within the standard GUID, or 0.
uint16_t SubFormat(const uint8_t* guid) {
  static const uint8_t kTail[14] = {0, 0, 0, 0, 16, 0, 128, 0, 0, 170, 0, 56, 155, 113};
  return std::memcmp(guid + 2, kTail, sizeof kTail) == 0 ? Le16(guid) : 0;
}

}  // namespace

namespace kit {

size_t OverlongChunk(const uint8_t* b, size_t size, uint32_t* present) {
  size_t at = 12;  // past "RIFF", the file's length and "WAVE"
  while (at + 8 <= size) {
    const uint64_t length = Le32(b + at + 4);
    const uint64_t left = size - at - 8;
    if (length > left) {
      *present = static_cast<uint32_t>(left);
      return at + 4;
    }
    at += 8 + static_cast<size_t>(length + (length & 1));  // chunks are padded to an even length
  }
  return 0;
}

bool ReadWavHeader(ByteSource* source, size_t size, WavHeader* header) {
  *header = WavHeader{};
  uint8_t riff[12];
  if (!source->Seek(0) || source->Read(riff, 1, 12) != 12 || !Tag(riff, "RIFF") || !Tag(riff + 8, "WAVE"))
    return false;
  // SDL keeps its search for chunks within the RIFF header's length, unless that is 0.
  const uint64_t riffLength = Le32(riff + 4);
  const uint64_t riffEnd = 8 + (riffLength != 0 ? riffLength : uint64_t{0xFFFFFFFF});
  Chunk fmt, data;
  bool haveFmt = false, haveData = false;
  uint64_t end = 12;  // of the chunk before
  for (int count = 0; riffEnd > end && count < kChunkLimit && !(haveFmt && haveData); ++count) {
    uint8_t head[8];
    if (end + 8 > size || !source->Seek(static_cast<size_t>(end)) || source->Read(head, 1, 8) != 8) break;
    // A chunk that claims more than the file holds is taken as cut where the file ends.
    const uint64_t claimed = Le32(head + 4);
    const uint64_t length = std::min<uint64_t>(claimed, size - end - 8);
    const Chunk chunk{static_cast<size_t>(end + 8), length};
    if (Tag(head, "fmt ") && !haveFmt) {
      if (haveData) return false;  // SDL takes no fmt chunk after the data
      fmt = chunk;
      haveFmt = true;
    } else if (Tag(head, "data") && !haveData) {
      data = chunk;
      haveData = true;
    }
    end = chunk.at + length + (length & 1);
  }
  if (!haveFmt || !haveData || fmt.length < 16) return false;
  uint8_t f[40] = {};
  const size_t fmtBytes = static_cast<size_t>(std::min<uint64_t>(fmt.length, sizeof f));
  if (!source->Seek(fmt.at) || source->Read(f, 1, fmtBytes) != fmtBytes) return false;
  uint16_t encoding = Le16(f);
  const int channels = Le16(f + 2);
  const uint32_t rate = Le32(f + 4);
  const int blockAlign = Le16(f + 12);
  const int bits = Le16(f + 14);
  if (encoding == kExtensibleCode) {
    if (fmt.length < 40 || Le16(f + 16) < 22) return false;
    encoding = SubFormat(f + 24);
  }
  if (channels == 0 || channels > 255 || !PlausibleRate(rate) || blockAlign == 0 || bits == 0) return false;
  header->dataAt = data.at;
  const bool other = std::find(std::begin(kOtherCodes), std::end(kOtherCodes), encoding) != std::end(kOtherCodes);
  if (encoding != kPcmCode && encoding != kFloatCode) {
    header->other = other;
    return other;
  }
  const bool bitsTaken =
      encoding == kPcmCode ? bits == 8 || bits == 16 || bits == 24 || bits == 32 : bits == 32;
  if (!bitsTaken || blockAlign * 8 != channels * bits) return false;
  if (channels > kMostChannels) {
    header->other = true;  // SDL takes it whole; no mixer follows it
    return true;
  }
  header->pcm = true;
  header->blockAlign = blockAlign;
  header->dataBytes = static_cast<size_t>(data.length) / blockAlign * blockAlign;
  SampleLayout& layout = header->layout;
  layout.channels = channels;
  layout.rate = static_cast<int>(rate);
  layout.sdlOrder = true;
  layout.format = encoding == kFloatCode ? AUDIO_F32LSB
                  : bits == 8          ? AUDIO_U8
                  : bits == 16         ? AUDIO_S16LSB
                                       : AUDIO_S32LSB;
  return true;
}

WavReader::~WavReader() { Close(); }

void WavReader::Close() {
  if (source_.file) std::fclose(source_.file);
  source_ = ByteSource{};
  header_ = WavHeader{};
  opened_ = false;
  read_ = 0;
}

bool WavReader::Open(size_t size) {
  opened_ = ReadWavHeader(&source_, size, &header_) && header_.pcm;
  // Damage is what the header claims beyond the file, in whichever chunk claims it, as the sound store
  // finds it.
  if (opened_) {
    uint8_t head[8];
    int count = 0;
    for (size_t at = 12; at + 8 <= size && count < kChunkLimit; at += 8, ++count) {
      if (!source_.Seek(at) || source_.Read(head, 1, 8) != 8) break;
      const uint64_t length = Le32(head + 4);
      if (length > size - at - 8) {
        header_.damaged = true;
        break;
      }
      at += static_cast<size_t>(length + (length & 1));
    }
  }
  return opened_ && Rewind();
}

bool WavReader::OpenFile(const std::string& path) {
  Close();
  source_.file = std::fopen(path.c_str(), "rb");
  if (!source_.file || std::fseek(source_.file, 0, SEEK_END) != 0) return false;
  const long size = std::ftell(source_.file);
  return size > 0 && Open(static_cast<size_t>(size));
}

bool WavReader::OpenMemory(const void* bytes, size_t size) {
  Close();
  source_.bytes = static_cast<const uint8_t*>(bytes);
  source_.size = size;
  return bytes != nullptr && Open(size);
}

void WavReader::MovedTo(const void* bytes) {
  if (!source_.file) source_.bytes = static_cast<const uint8_t*>(bytes);
}

bool WavReader::Rewind() {
  read_ = 0;
  if (source_.file) std::clearerr(source_.file);
  source_.failed = false;
  return opened_ && source_.Seek(header_.dataAt);
}

long WavReader::Next(char* to, int bytes, SampleLayout* layout) {
  if (!opened_ || source_.Failed()) return -1;
  const size_t inFrame = static_cast<size_t>(header_.blockAlign);
  const bool packed = header_.layout.format == AUDIO_S32LSB && inFrame == 3u * header_.layout.channels;
  const size_t outFrame = static_cast<size_t>(header_.layout.FrameBytes());
  const size_t frames = std::min((header_.dataBytes - read_) / inFrame, static_cast<size_t>(bytes) / outFrame);
  if (frames == 0) return header_.dataBytes - read_ < inFrame ? 0 : -1;
  size_t got = 0;
  if (packed) {
    // 24-bit samples are widened to 32 as SDL widens them: the three bytes on top, a zero below.
    packed_.resize(frames * inFrame);
    got = source_.Read(packed_.data(), inFrame, frames);
    const size_t samples = got * header_.layout.channels;
    uint8_t* out = reinterpret_cast<uint8_t*>(to);
    for (size_t i = 0; i < samples; ++i) {
      out[4 * i] = 0;
      std::memcpy(out + 4 * i + 1, packed_.data() + 3 * i, 3);
    }
  } else {
    got = source_.Read(to, inFrame, frames);
  }
  read_ += got * inFrame;
  if (got == 0) {
    // The file ended before its header said (it shrank under us) or a read failed.
    if (source_.Failed()) return -1;
    read_ = header_.dataBytes;
    return 0;
  }
  *layout = header_.layout;
  return static_cast<long>(got * outFrame);
}

}  // namespace kit
