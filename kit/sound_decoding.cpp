// Sounds decoded whole to PCM when they are loaded (WAV by SDL, Ogg Vorbis by libvorbisfile through the
// kit's front-to-back reader), so that a play starts at once, and converted to the mixer's format.
#include "kit/sound_decoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "kit/long_sound.h"
#include "kit/mixer.h"
#include "kit/sample_source.h"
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

int64_t LengthMs(const Pcm& pcm) {
  const int64_t frameBytes = int64_t(SDL_AUDIO_BITSIZE(pcm.format) / 8) * pcm.channels;
  if (frameBytes <= 0) return 0;
  return int64_t(pcm.bytes.size()) / frameBytes * 1000 / pcm.rate;
}

// Decoded in one pass, link after link of a chained file, each at its own rate and channel count, and each
// converted once, straight to the mixer's format; without a device to the first link's rate, which is all
// the sound's length needs. Whole, or, when a rest is asked for and the sound is longer than that, its first
// kWholeSoundSeconds with the rest to follow.
bool DecodeConverted(std::unique_ptr<kit::SampleSource> source, const void* bytes, int size,
                     const Target& target, Pcm* out, int64_t* lengthMs, std::unique_ptr<kit::SoundRest>* rest) {
  auto reader = std::make_unique<kit::ConvertedReader>(std::move(source), target);
  if (!reader->Open()) return false;
  const Target format = reader->Format();
  out->format = format.format;
  out->channels = format.channels;
  out->rate = format.rate;
  const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels);
  const size_t headBytes =
      rest ? static_cast<size_t>(kit::kWholeSoundSeconds) * format.rate * frameBytes : SIZE_MAX;
  uint8_t converted[16384];
  const size_t most = sizeof converted / frameBytes * frameBytes;
  while (out->bytes.size() < headBytes) {
    const int given = reader->Get(converted, static_cast<int>(std::min(most, headBytes - out->bytes.size())));
    if (given < 0) return false;
    if (given == 0) {
      out->damaged = out->damaged || reader->Reader().Damaged();
      *lengthMs = LengthMs(*out);
      return true;
    }
    out->bytes.insert(out->bytes.end(), converted, converted + given);
  }
  std::vector<uint8_t> kept(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + size);
  reader->Reader().MovedTo(kept.data());
  out->damaged = out->damaged || reader->Reader().Damaged();
  *rest = std::make_unique<kit::SoundRest>(std::move(kept), std::move(reader), format, std::move(out->bytes),
                                           out->damaged);
  out->bytes.clear();
  *lengthMs = (*rest)->HeadMs();
  return true;
}

// A long WAV file of PCM, read with the kit's reader: with a device through the converter as an Ogg Vorbis
// file is; without one its first part as it is, and its length from its header. False, and nothing done,
// for any other.
bool DecodeLongWav(const void* bytes, int size, const Target& target, Pcm* out, int64_t* lengthMs,
                   std::unique_ptr<kit::SoundRest>* rest, bool* decoded) {
  auto wav = std::make_unique<kit::WavReader>();
  if (!wav->OpenMemory(bytes, static_cast<size_t>(size))) return false;
  const kit::SampleLayout layout = wav->Header().layout;
  const int64_t frames = wav->Frames();
  if (frames <= int64_t{kit::kWholeSoundSeconds} * layout.rate) return false;
  if (target.device) {
    *decoded = DecodeConverted(std::move(wav), bytes, size, target, out, lengthMs, rest);
    return true;
  }
  out->format = layout.format;
  out->channels = layout.channels;
  out->rate = layout.rate;
  out->damaged = wav->Damaged();
  out->bytes.resize(static_cast<size_t>(kit::kWholeSoundSeconds) * layout.rate * layout.FrameBytes());
  size_t at = 0;
  while (at < out->bytes.size()) {
    kit::SampleLayout given;
    const long got = wav->Next(reinterpret_cast<char*>(out->bytes.data() + at),
                               static_cast<int>(std::min<size_t>(out->bytes.size() - at, 1 << 20)), &given);
    if (got <= 0) break;
    at += static_cast<size_t>(got);
  }
  out->bytes.resize(at);
  *lengthMs = frames * 1000 / layout.rate;
  *decoded = at > 0;
  return true;
}

// The sound in the target's format: false when it does not decode or convert.
bool Decode(const void* bytes, int size, const Target& target, Pcm* out, int64_t* lengthMs,
            std::unique_ptr<kit::SoundRest>* rest) {
  if (!bytes || size < 12) return false;
  const char* b = static_cast<const char*>(bytes);
  bool ok = false;
  if (kit::LooksLikeWav(bytes, static_cast<size_t>(size))) {
    if (!rest || !DecodeLongWav(bytes, size, target, out, lengthMs, rest, &ok)) {
      ok = DecodeWav(bytes, size, out) && kit::PlausibleRate(out->rate) &&
           (!target.device || ToFormat(out, target));
      *lengthMs = LengthMs(*out);
    }
  }
  if (std::memcmp(b, "OggS", 4) == 0) {
    auto vorbis = std::make_unique<kit::VorbisReader>();
    ok = vorbis->OpenMemory(bytes, static_cast<size_t>(size)) &&
         DecodeConverted(std::move(vorbis), bytes, size, target, out, lengthMs, rest);
  }
  const bool held = rest && *rest ? !(*rest)->Head().empty() : !out->bytes.empty();
  if (!(ok && out->channels > 0 && kit::PlausibleRate(out->rate) && held)) {
    if (rest) rest->reset();
    return false;
  }
  return true;
}

}  // namespace

namespace kit {

Target MixerTarget() {
  return mixer.open ? Target{true, mixer.sdlFormat, mixer.format.channels, mixer.format.rate} : Target{};
}

bool DecodeWholeWav(const void* bytes, int size, Pcm* pcm) { return DecodeWav(bytes, size, pcm); }

bool MakeSound(const void* bytes, int size, const Target& target, Pcm* pcm, int64_t* lengthMs) {
  return Decode(bytes, size, target, pcm, lengthMs, nullptr);
}

bool MakeLongOrWholeSound(const void* bytes, int size, const Target& target, Pcm* pcm, int64_t* lengthMs,
                          std::unique_ptr<SoundRest>* rest) {
  return Decode(bytes, size, target, pcm, lengthMs, rest);
}

}  // namespace kit
