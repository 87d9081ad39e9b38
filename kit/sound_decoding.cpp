// Sounds decoded whole to PCM when they are loaded (WAV by SDL, Ogg Vorbis by libvorbisfile), so that a play
// starts at once, and converted to the mixer's format.
#include "kit/sound_decoding.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kit/mixer.h"

namespace {

using kit::Pcm;
using kit::Target;

// The first chunk of a RIFF file that claims more bytes than follow it: where its length is written (0 when
// every chunk fits), and how many bytes do follow.
size_t OverlongChunk(const uint8_t* b, size_t size, uint32_t* present) {
  size_t at = 12;  // past "RIFF", the file's length and "WAVE"
  while (at + 8 <= size) {
    const uint64_t length = uint64_t{b[at + 4]} | uint64_t{b[at + 5]} << 8 | uint64_t{b[at + 6]} << 16 |
                            uint64_t{b[at + 7]} << 24;
    const uint64_t left = size - at - 8;
    if (length > left) {
      *present = static_cast<uint32_t>(left);
      return at + 4;
    }
    at += 8 + static_cast<size_t>(length + (length & 1));  // chunks are padded to an even length
  }
  return 0;
}

bool DecodeWav(const void* bytes, int size, Pcm* out) {
  // SDL allocates a chunk's claimed length before it reads what is there, so a damaged length of 4 GB
  // would be allocated for a file of a few kilobytes. A chunk that claims more than the file holds is cut
  // to what it holds; SDL then takes it as it takes any file cut short.
  std::vector<uint8_t> cut;
  uint32_t present = 0;
  if (const size_t at = OverlongChunk(static_cast<const uint8_t*>(bytes), static_cast<size_t>(size), &present)) {
    cut.assign(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
    for (int i = 0; i < 4; ++i) cut[at + i] = static_cast<uint8_t>(present >> (8 * i));
    bytes = cut.data();
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes, size);
  if (!rw) return false;
  SDL_AudioSpec wavFormat;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(rw, 1, &wavFormat, &data, &length)) return false;
  out->format = wavFormat.format;
  out->channels = wavFormat.channels;
  out->rate = wavFormat.freq;
  out->bytes.assign(data, data + length);
  SDL_FreeWAV(data);
  return true;
}

struct MemoryFile {
  const uint8_t* bytes;
  size_t size;
  size_t at;
};

size_t MemoryRead(void* to, size_t item, size_t count, void* source) {
  MemoryFile* f = static_cast<MemoryFile*>(source);
  if (item == 0) return 0;
  const size_t items = std::min(count, (f->size - f->at) / item);
  std::memcpy(to, f->bytes + f->at, items * item);
  f->at += items * item;
  return items;
}

bool DecodeOgg(const void* bytes, int size, Pcm* out) {
  MemoryFile file{static_cast<const uint8_t*>(bytes), static_cast<size_t>(size), 0};
  // Read front to back, as a stream that cannot seek: the sound is decoded whole in one pass, link after
  // link of a chained file. Given a seek, libvorbisfile (1.3.7) first finds the links by bisection, which
  // loses the headers of a link it has read when a later link fails to open, and then, when the first link
  // is short (under some 8 KB), starts reading at the second.
  const ov_callbacks callbacks{MemoryRead, nullptr, nullptr, nullptr};
  OggVorbis_File vf;
  if (ov_open_callbacks(&file, &vf, nullptr, 0, callbacks) != 0) return false;
  const vorbis_info* info = ov_info(&vf, -1);
  bool ok = info && info->channels >= 1 && info->channels <= 8;
  if (ok) {
    out->format = AUDIO_S16SYS;
    out->channels = info->channels;
    out->rate = static_cast<int>(info->rate);
    const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    char buffer[16384];
    int section = 0;
    for (;;) {
      const long got = ov_read(&vf, buffer, sizeof buffer, bigEndian, 2, 1, &section);
      if (got == 0) break;
      if (got == OV_HOLE) continue;  // a gap in the stream: carry on after it
      if (got < 0) {
        ok = false;
        break;
      }
      // A chained stream may change its layout; the sound keeps the first one's, as the mixer could not
      // follow anyway.
      const vorbis_info* now = ov_info(&vf, section);
      if (!now || now->channels != out->channels) {
        ok = false;
        break;
      }
      out->bytes.insert(out->bytes.end(), buffer, buffer + got);
    }
  }
  ov_clear(&vf);
  return ok;
}

bool Decode(const void* bytes, int size, Pcm* out) {
  if (!bytes || size < 12) return false;
  const char* b = static_cast<const char*>(bytes);
  bool ok = false;
  if (std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WAVE", 4) == 0) ok = DecodeWav(bytes, size, out);
  if (std::memcmp(b, "OggS", 4) == 0) ok = DecodeOgg(bytes, size, out);
  return ok && out->channels > 0 && kit::PlausibleRate(out->rate) && !out->bytes.empty();
}

int64_t LengthMs(const Pcm& pcm) {
  const int64_t frameBytes = int64_t(SDL_AUDIO_BITSIZE(pcm.format) / 8) * pcm.channels;
  if (frameBytes <= 0) return 0;
  return int64_t(pcm.bytes.size()) / frameBytes * 1000 / pcm.rate;
}

bool ToFormat(Pcm* pcm, const Target& target) {
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, pcm->format, static_cast<Uint8>(pcm->channels), pcm->rate,
                                      target.format, static_cast<Uint8>(target.channels), target.rate);
  if (built < 0) return false;
  if (built == 0) return true;
  // SDL converts in place in a buffer of len x len_mult bytes and counts in int: a sound whose buffer
  // would not fit is refused rather than cut short or overrun.
  const int64_t length = static_cast<int64_t>(pcm->bytes.size());
  if (cvt.len_mult <= 0 || length > INT32_MAX / cvt.len_mult) return false;
  pcm->bytes.resize(static_cast<size_t>(length * cvt.len_mult));
  cvt.buf = pcm->bytes.data();
  cvt.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  pcm->bytes.resize(static_cast<size_t>(cvt.len_cvt));
  return true;
}

}  // namespace

namespace kit {

Target MixerTarget() {
  return mixer.open ? Target{true, mixer.sdlFormat, mixer.format.channels, mixer.format.rate} : Target{};
}

bool MakeSound(const void* bytes, int size, const Target& target, Pcm* pcm, int64_t* lengthMs) {
  if (!Decode(bytes, size, pcm)) return false;
  *lengthMs = LengthMs(*pcm);
  return !target.device || ToFormat(pcm, target);
}

}  // namespace kit
