// Sounds decoded whole to PCM when they are loaded (WAV by SDL, Ogg Vorbis by libvorbisfile through the
// kit's front-to-back reader), so that a play starts at once, and converted to the mixer's format.
#include "kit/sound_decoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "kit/mixer.h"
#include "kit/vorbis_reading.h"
#include "kit/wav_reading.h"

namespace {

using kit::Pcm;
using kit::Target;

bool DecodeWav(const void* bytes, int size, Pcm* out) {
  // SDL allocates a chunk's claimed length before it reads what is there, so a damaged length of 4 GB
  // would be allocated for a file of a few kilobytes. A chunk that claims more than the file holds is cut
  // to what it holds; SDL then takes it as it takes any file cut short, and the file is damaged.
  std::vector<uint8_t> cut;
  uint32_t present = 0;
  if (const size_t at =
          kit::OverlongChunk(static_cast<const uint8_t*>(bytes), static_cast<size_t>(size), &present)) {
    cut.assign(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
    for (int i = 0; i < 4; ++i) cut[at + i] = static_cast<uint8_t>(present >> (8 * i));
    bytes = cut.data();
    out->damaged = true;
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
  pcm->format = target.format;
  pcm->channels = target.channels;
  pcm->rate = target.rate;
  return true;
}

// Decoded whole in one pass, link after link of a chained file, each at its own rate and channel count, and
// each converted once, straight to the mixer's format; without a device to the first link's rate, which is
// all the sound's length needs.
bool DecodeOgg(const void* bytes, int size, const Target& target, Pcm* out) {
  kit::VorbisReader reader;
  if (!reader.OpenMemory(bytes, static_cast<size_t>(size))) return false;
  char pcm[16384];
  kit::SampleLayout layout;
  long got = reader.Next(pcm, sizeof pcm, &layout);
  if (got <= 0) return false;
  out->format = target.device ? target.format : AUDIO_S16SYS;
  out->channels = target.device ? target.channels : kit::SpeakersFor(layout.channels);
  out->rate = target.device ? target.rate : layout.rate;
  kit::LinkConverter converter(out->format, out->channels, out->rate);
  uint8_t converted[16384];
  const auto take = [&] {
    for (;;) {
      const int given = converter.Get(converted, sizeof converted);
      if (given <= 0) return given == 0;
      out->bytes.insert(out->bytes.end(), converted, converted + given);
    }
  };
  for (;;) {
    if (!converter.Put(pcm, got, layout) || !take()) return false;
    got = reader.Next(pcm, sizeof pcm, &layout);
    if (got < 0) return false;
    if (got == 0) {
      out->damaged = reader.Damaged();
      return converter.Finish() && take();
    }
  }
}

// The sound in the target's format: false when it does not decode or convert.
bool Decode(const void* bytes, int size, const Target& target, Pcm* out) {
  if (!bytes || size < 12) return false;
  const char* b = static_cast<const char*>(bytes);
  bool ok = false;
  if (std::memcmp(b, "RIFF", 4) == 0 && std::memcmp(b + 8, "WAVE", 4) == 0) {
    ok = DecodeWav(bytes, size, out) && kit::PlausibleRate(out->rate) &&
         (!target.device || ToFormat(out, target));
  }
  if (std::memcmp(b, "OggS", 4) == 0) ok = DecodeOgg(bytes, size, target, out);
  return ok && out->channels > 0 && kit::PlausibleRate(out->rate) && !out->bytes.empty();
}

int64_t LengthMs(const Pcm& pcm) {
  const int64_t frameBytes = int64_t(SDL_AUDIO_BITSIZE(pcm.format) / 8) * pcm.channels;
  if (frameBytes <= 0) return 0;
  return int64_t(pcm.bytes.size()) / frameBytes * 1000 / pcm.rate;
}

}  // namespace

namespace kit {

Target MixerTarget() {
  return mixer.open ? Target{true, mixer.sdlFormat, mixer.format.channels, mixer.format.rate} : Target{};
}

bool DecodeWholeWav(const void* bytes, int size, Pcm* pcm) { return DecodeWav(bytes, size, pcm); }

bool MakeSound(const void* bytes, int size, const Target& target, Pcm* pcm, int64_t* lengthMs) {
  if (!Decode(bytes, size, target, pcm)) return false;
  *lengthMs = LengthMs(*pcm);
  return true;
}

}  // namespace kit
