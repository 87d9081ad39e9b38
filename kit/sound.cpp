// Sounds from memory and the one track slot, mixed by SDL2_mixer.
//
// Every sound is decoded whole to PCM when it is loaded (WAV by SDL, Ogg Vorbis by libvorbisfile), so a
// play starts at once. Each handle plays on at most one channel at a time: playing a sound that already
// plays carries on, unless the caller asks for a restart. Without an audio device (headless, or a machine
// with no sound card) nothing is heard, but every call is still recorded and the playing state is kept
// from each sound's length against the kit's clock, so the game behaves the same.
#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/platform.h"
#include "kit/side_by_side.h"

namespace {

constexpr int kSlotLimit = 4096;       // handles are slot + generation * kSlotLimit
constexpr int kGenerationLimit = 1 << 18;
constexpr int kFirstChannels = 64;     // a frame's burst of hit sounds fits in these
constexpr int kChannelLimit = 512;
constexpr int kMovieChannel = 0;       // kept back from the sounds for the movie player's stream
constexpr size_t kLogLimit = 100000;   // a long run without a device drops the oldest half of its log
// Sample rates a sound file may claim. Real sounds sit far inside; a damaged header claiming a rate of a
// few hertz would make a short sound hours long, and its conversion to the mixer's rate gigabytes large.
constexpr int kMinSampleRate = 4000;
constexpr int kMaxSampleRate = 384000;

struct Sound {
  bool used = false;
  int generation = 0;
  std::vector<uint8_t> pcm;  // in the mixer's format when there is a device
  Mix_Chunk* chunk = nullptr;
  int64_t lengthMs = 0;
  int volume = 10000;
  int channel = -1;          // with a device: the channel it last started on
  bool playing = false;      // without a device: the modelled state
  bool looping = false;
  int64_t startedAt = 0;
};

struct Track {
  bool active = false;
  Mix_Music* music = nullptr;
  bool looping = false;
  int64_t lengthMs = 0;
  int64_t startedAt = 0;
};

struct MovieStream {
  std::mutex lock;
  std::deque<uint8_t> bytes;
  size_t limit = 0;
  std::vector<uint8_t> silence;
  Mix_Chunk* carrier = nullptr;  // a silent looping chunk whose channel the movie's samples replace
};

struct Mixer {
  bool audioSubsystem = false;
  bool open = false;
  kit::MixerFormat format;
  SDL_AudioFormat sdlFormat = AUDIO_S16SYS;
  int channels = 0;
};

std::vector<Sound> sounds;
Track track;
Mixer mixer;
MovieStream movie;
std::vector<std::string> soundLog;

void Record(std::string line) {
  if (mixer.open) return;
  if (soundLog.size() >= kLogLimit) soundLog.erase(soundLog.begin(), soundLog.begin() + kLogLimit / 2);
  soundLog.push_back(std::move(line));
}

Sound* Find(int h) {
  if (h < 0) return nullptr;
  const int slot = h % kSlotLimit;
  if (slot >= static_cast<int>(sounds.size())) return nullptr;
  Sound& s = sounds[slot];
  if (!s.used || s.generation != h / kSlotLimit) return nullptr;
  return &s;
}

int ChannelVolume(int volume) {
  return static_cast<int>(std::lround(kit::VolumeToGain(volume) * MIX_MAX_VOLUME));
}

bool OnItsChannel(const Sound& s) {
  return mixer.open && s.channel >= 0 && Mix_Playing(s.channel) && Mix_GetChunk(s.channel) == s.chunk;
}

bool IsPlaying(const Sound& s) {
  if (mixer.open) return OnItsChannel(s);
  return s.playing && (s.looping || kit::NowMs() - s.startedAt < s.lengthMs);
}

int FreeChannel() {
  // Only the game's thread starts channels, so a channel found free stays free until it is used.
  for (int channel = kMovieChannel + 1; channel < mixer.channels; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  return -1;
}

void Release(Sound& s) {
  if (OnItsChannel(s)) Mix_HaltChannel(s.channel);
  if (s.chunk) Mix_FreeChunk(s.chunk);
  const int generation = (s.generation + 1) % kGenerationLimit;
  s = Sound{};
  s.generation = generation;
}

// ---- decoding ----------------------------------------------------------------------------------------------

bool PlausibleRate(long rate) { return rate >= kMinSampleRate && rate <= kMaxSampleRate; }

struct Pcm {
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 0;
  int rate = 0;
  std::vector<uint8_t> bytes;
};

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
  return ok && out->channels > 0 && PlausibleRate(out->rate) && !out->bytes.empty();
}

int64_t LengthMs(const Pcm& pcm) {
  const int64_t frameBytes = int64_t(SDL_AUDIO_BITSIZE(pcm.format) / 8) * pcm.channels;
  if (frameBytes <= 0) return 0;
  return int64_t(pcm.bytes.size()) / frameBytes * 1000 / pcm.rate;
}

// The format sounds are converted to: the mixer's while there is a device, none without one.
struct Target {
  bool device = false;
  SDL_AudioFormat format = AUDIO_S16SYS;
  int channels = 0;
  int rate = 0;

  bool operator==(const Target&) const = default;
};

Target MixerTarget() {
  return mixer.open ? Target{true, mixer.sdlFormat, mixer.format.channels, mixer.format.rate} : Target{};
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

// A sound's PCM in the target's format and its length, as LoadSoundFromMemory keeps them; false when the
// bytes do not decode or convert. Reads nothing but its arguments, so sounds can be made side by side.
bool MakeSound(const void* bytes, int size, const Target& target, Pcm* pcm, int64_t* lengthMs) {
  if (!Decode(bytes, size, pcm)) return false;
  *lengthMs = LengthMs(*pcm);
  return !target.device || ToFormat(pcm, target);
}

// Sounds decoded ahead, on threads of their own and from copies of their bytes, for LoadSoundFromMemory
// calls to come: a call with the very same bytes, while the mixer has the format they were made for,
// takes the sound instead of decoding it. The handle is given only then, as decoding there would give it.
struct AheadSounds {
  struct Made {
    std::vector<uint8_t> bytes;  // the copy it is decoded from; let go once it is taken or cannot be
    bool made = false;
    Pcm pcm;
    int64_t lengthMs = 0;
  };
  Target target;
  std::vector<Made> sounds;
  std::atomic<bool> dropped{false};
  std::thread thread;

  ~AheadSounds() {
    dropped = true;
    if (thread.joinable()) thread.join();
  }
};

std::unique_ptr<AheadSounds> aheadSounds;  // the last batch asked for; a new one replaces it
int soundsTakenAhead = 0;                  // since the kit started

// The sound decoded ahead from these bytes, moved out; false when there is none. A sound taken keeps
// nothing behind, nor does one that did not decode, and the batch goes once it has nothing left to give.
bool TakeAhead(const void* bytes, int size, Pcm* pcm, int64_t* lengthMs) {
  if (!aheadSounds || !(aheadSounds->target == MixerTarget())) return false;
  if (aheadSounds->thread.joinable()) aheadSounds->thread.join();
  bool took = false;
  bool left = false;
  for (AheadSounds::Made& m : aheadSounds->sounds) {
    if (!took && m.made && m.bytes.size() == static_cast<size_t>(size) &&
        std::memcmp(m.bytes.data(), bytes, m.bytes.size()) == 0) {
      *pcm = std::move(m.pcm);
      *lengthMs = m.lengthMs;
      m = AheadSounds::Made{};
      took = true;
      ++soundsTakenAhead;
    } else if (!m.made) {
      m.bytes = std::vector<uint8_t>();  // taken already, or never to be
    }
    left = left || m.made;
  }
  if (!left) aheadSounds.reset();
  return took;
}

// ---- the movie player's stream -------------------------------------------------------------------------

void MovieEffect(int, void* stream, int length, void*) {
  std::lock_guard<std::mutex> hold(movie.lock);
  uint8_t* out = static_cast<uint8_t*>(stream);
  const size_t take = std::min(movie.bytes.size(), static_cast<size_t>(length));
  std::copy(movie.bytes.begin(), movie.bytes.begin() + static_cast<std::ptrdiff_t>(take), out);
  movie.bytes.erase(movie.bytes.begin(), movie.bytes.begin() + static_cast<std::ptrdiff_t>(take));
  std::memset(out + take, 0, static_cast<size_t>(length) - take);
}

// ---- the track slot ----------------------------------------------------------------------------------

// Looks an Ogg file over front to back, page by page and without decoding, for whether its chain of links
// is whole. The track slot must seek in its file to loop, so libvorbisfile opens it seekable and first finds
// the links by bisection. There (1.3.7) a link that fails to open loses the headers the library read of the
// link before, and a link with no page of sound after its headers makes the next link fail so. Only a whole
// chain is handed on: each link begins with the first pages of streams not seen before in the file, one of
// them Vorbis with its three headers whole (no byte skipped among them) and a page of sound after them, and
// every later page belongs to a stream its link began.
class OggChainCheck {
 public:
  OggChainCheck() {
    ogg_sync_init(&sync_);
    ogg_stream_init(&stream_, 0);
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
  }
  ~OggChainCheck() {
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
    ogg_stream_clear(&stream_);
    ogg_sync_clear(&sync_);
  }
  OggChainCheck(const OggChainCheck&) = delete;
  OggChainCheck& operator=(const OggChainCheck&) = delete;

  // Reads the whole file; true when its chain is whole.
  bool Whole(FILE* file) {
    constexpr long kRead = 16384;
    for (;;) {
      ogg_page page;
      const long got = ogg_sync_pageseek(&sync_, &page);
      if (got > 0) {
        if (!Page(page)) return false;
      } else if (got < 0) {
        if (headers_ < 3) return false;  // bytes that are no page, amid a link's headers
      } else {
        char* to = ogg_sync_buffer(&sync_, kRead);
        const size_t read = to ? std::fread(to, 1, kRead, file) : 0;
        if (read == 0) break;
        ogg_sync_wrote(&sync_, static_cast<long>(read));
      }
    }
    return !std::ferror(file) && LinkWhole();
  }

 private:
  bool LinkWhole() const { return headers_ == 3 && heard_; }

  bool Page(ogg_page& page) {
    const long serial = ogg_page_serialno(&page);
    auto in = [serial](const std::vector<long>& serials) {
      return std::find(serials.begin(), serials.end(), serial) != serials.end();
    };
    if (ogg_page_bos(&page)) {
      if (!opening_) {  // a new link: the one before it must be whole
        if (!seen_.empty() && !LinkWhole()) return false;
        opening_ = true;
        link_.clear();
        headers_ = 0;
        heard_ = false;
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
      }
      if (in(seen_)) return false;
      seen_.push_back(serial);
      link_.push_back(serial);
      if (headers_ > 0) return true;  // the link's Vorbis stream began on an earlier page
      ogg_stream_reset_serialno(&stream_, serial);
      ogg_stream_pagein(&stream_, &page);
      ogg_packet packet;
      if (ogg_stream_packetout(&stream_, &packet) != 1 || !vorbis_synthesis_idheader(&packet)) return true;
      if (vorbis_synthesis_headerin(&info_, &comment_, &packet) != 0) return false;
      headers_ = 1;
      return true;
    }
    opening_ = false;
    if (headers_ == 0 || !in(link_)) return false;
    if (serial != stream_.serialno) return true;
    if (headers_ == 3) {
      heard_ = heard_ || ogg_page_granulepos(&page) != -1;  // a page that ends a packet of sound
      return true;
    }
    ogg_stream_pagein(&stream_, &page);
    ogg_packet packet;
    for (int got; headers_ < 3 && (got = ogg_stream_packetout(&stream_, &packet)) != 0; ++headers_) {
      if (got < 0 || vorbis_synthesis_headerin(&info_, &comment_, &packet) != 0) return false;
    }
    return true;
  }

  ogg_sync_state sync_;
  ogg_stream_state stream_;  // the current link's Vorbis stream, once one of its first pages is Vorbis
  vorbis_info info_;
  vorbis_comment comment_;
  std::vector<long> seen_;   // every stream's serial number so far
  std::vector<long> link_;   // the current link's streams
  int headers_ = 0;          // of the current link's Vorbis stream, 0 to 3
  bool heard_ = false;       // a page of its sound has followed them
  bool opening_ = false;     // still among the current link's first pages
};

bool WholeOggChain(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  const bool whole = OggChainCheck().Whole(file);
  std::fclose(file);
  return whole;
}

bool TrackPlaying() {
  if (!track.active) return false;
  if (mixer.open) return Mix_PlayingMusic() != 0;
  return track.looping || kit::NowMs() - track.startedAt < track.lengthMs;
}

void ReleaseTrack() {
  if (track.music) {
    Mix_HaltMusic();
    Mix_FreeMusic(track.music);
  }
  track = Track{};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

double VolumeToGain(int volume) {
  if (volume <= 0) return 0.0;
  if (volume >= 10000) return 1.0;
  return std::pow(10.0, (volume - 10000) / 2000.0);
}

void StartSound(bool openDevice) {
  EndSound();
  soundLog.clear();
  if (!openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  mixer.audioSubsystem = true;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
  int rate = 0;
  int channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels) || (format != AUDIO_S16SYS && format != AUDIO_F32SYS)) {
    Mix_CloseAudio();
    return;
  }
  mixer.open = true;
  mixer.sdlFormat = format;
  mixer.format = MixerFormat{rate, channels, format == AUDIO_F32SYS};
  mixer.channels = Mix_AllocateChannels(kFirstChannels);
}

void EndSound() {
  aheadSounds.reset();
  soundsTakenAhead = 0;
  StopMovieSound();
  for (Sound& s : sounds) {
    if (s.used) Release(s);
  }
  sounds.clear();
  ReleaseTrack();
  if (mixer.open) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  if (mixer.audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixer = Mixer{};
}

bool HasAudioDevice() { return mixer.open; }

const std::vector<uint8_t>* SoundSamples(int h) {
  const Sound* s = Find(h);
  return s ? &s->pcm : nullptr;
}

bool IsTrackPlaying() { return TrackPlaying(); }

AheadCounts SoundsAhead() {
  AheadCounts counts;
  counts.taken = soundsTakenAhead;
  if (!aheadSounds) return counts;
  for (const AheadSounds::Made& m : aheadSounds->sounds) {
    if (m.bytes.empty()) continue;
    counts.held += 1;
    counts.bytes += m.bytes.size();
  }
  return counts;
}

bool GetMixerFormat(MixerFormat* format) {
  if (!mixer.open) return false;
  *format = mixer.format;
  return true;
}

void StartMovieSound() {
  if (!mixer.open) return;
  StopMovieSound();
  {
    std::lock_guard<std::mutex> hold(movie.lock);
    movie.bytes.clear();
    // Ten seconds ahead at most: a movie whose sound runs far ahead of its pictures loses the excess.
    const int frameBytes = mixer.format.channels * (mixer.format.isFloat ? 4 : 2);
    movie.limit = static_cast<size_t>(mixer.format.rate) * static_cast<size_t>(frameBytes) * 10;
  }
  movie.silence.assign(4096, 0);
  movie.carrier = Mix_QuickLoad_RAW(movie.silence.data(), static_cast<Uint32>(movie.silence.size()));
  if (!movie.carrier) return;
  Mix_RegisterEffect(kMovieChannel, MovieEffect, nullptr, nullptr);
  Mix_Volume(kMovieChannel, MIX_MAX_VOLUME);
  Mix_PlayChannel(kMovieChannel, movie.carrier, -1);
}

void QueueMovieSound(const void* bytes, int size) {
  if (!movie.carrier || size <= 0) return;
  std::lock_guard<std::mutex> hold(movie.lock);
  const uint8_t* b = static_cast<const uint8_t*>(bytes);
  movie.bytes.insert(movie.bytes.end(), b, b + size);
  if (movie.bytes.size() > movie.limit) {
    movie.bytes.erase(movie.bytes.begin(),
                      movie.bytes.begin() + static_cast<std::ptrdiff_t>(movie.bytes.size() - movie.limit));
  }
}

void StopMovieSound() {
  if (!movie.carrier) return;
  Mix_HaltChannel(kMovieChannel);
  Mix_UnregisterAllEffects(kMovieChannel);
  Mix_FreeChunk(movie.carrier);
  movie.carrier = nullptr;
  std::lock_guard<std::mutex> hold(movie.lock);
  movie.bytes.clear();
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------------------------------------
int LoadSoundFromMemory(const void* bytes, int size) {
  Pcm pcm;
  int64_t lengthMs = 0;
  if (!bytes || size <= 0) return -1;
  if (!TakeAhead(bytes, size, &pcm, &lengthMs) && !MakeSound(bytes, size, MixerTarget(), &pcm, &lengthMs)) {
    return -1;
  }

  size_t slot = 0;
  while (slot < sounds.size() && sounds[slot].used) ++slot;
  if (slot == sounds.size()) {
    if (sounds.size() >= static_cast<size_t>(kSlotLimit)) return -1;
    sounds.emplace_back();
  }
  Sound& s = sounds[slot];
  s.used = true;
  s.pcm = std::move(pcm.bytes);
  s.lengthMs = lengthMs;
  if (mixer.open) {
    s.chunk = Mix_QuickLoad_RAW(s.pcm.data(), static_cast<Uint32>(s.pcm.size()));
    if (!s.chunk) {
      Release(s);
      return -1;
    }
  }
  return static_cast<int>(slot) + s.generation * kSlotLimit;
}

int DecodeSoundsAhead(const SoundSource* sources, int count) {
  aheadSounds.reset();
  if (!kit::DecodeThreadsOn() || sources == nullptr || count <= 0) return -1;
  auto batch = std::make_unique<AheadSounds>();
  batch->target = MixerTarget();
  batch->sounds.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (sources[i].bytes == nullptr || sources[i].size <= 0) continue;
    const uint8_t* b = static_cast<const uint8_t*>(sources[i].bytes);
    batch->sounds[i].bytes.assign(b, b + sources[i].size);
  }
  AheadSounds* a = batch.get();
  const int threads = kit::DecodeThreads(true);
  try {
    a->thread = std::thread([a, count, threads] {
      kit::DecodeSideBySide(count, threads, [a](int i) {
        AheadSounds::Made& m = a->sounds[i];
        if (a->dropped || m.bytes.empty()) return;
        m.made = MakeSound(m.bytes.data(), static_cast<int>(m.bytes.size()), a->target, &m.pcm, &m.lengthMs);
      });
    });
  } catch (const std::system_error&) {
    return -1;  // decoded when asked for, then
  }
  aheadSounds = std::move(batch);
  return 0;
}

int PlaySoundHandle(int h, int type, int restart) {
  Record("play " + std::to_string(h) + " " + std::to_string(type) + " " + std::to_string(restart));
  Sound* s = Find(h);
  if (!s) return -1;
  const bool loop = type == kPlayLoop;
  if (IsPlaying(*s) && !restart) return 0;
  if (!mixer.open) {
    s->playing = true;
    s->looping = loop;
    s->startedAt = kit::NowMs();
    return 0;
  }
  if (OnItsChannel(*s)) Mix_HaltChannel(s->channel);
  // The channel gets the sound's volume before it starts, so not one buffer is mixed at another volume.
  int channel = FreeChannel();
  if (channel < 0 && mixer.channels < kChannelLimit) {
    mixer.channels = Mix_AllocateChannels(std::min(mixer.channels * 2, kChannelLimit));
    channel = FreeChannel();
  }
  if (channel >= 0) {
    Mix_Volume(channel, ChannelVolume(s->volume));
    channel = Mix_PlayChannel(channel, s->chunk, loop ? -1 : 0);
  }
  s->channel = channel;
  return channel >= 0 ? 0 : -1;
}

int StopSoundHandle(int h) {
  Record("stop " + std::to_string(h));
  Sound* s = Find(h);
  if (!s) return -1;
  if (OnItsChannel(*s)) Mix_HaltChannel(s->channel);
  s->playing = false;
  return 0;
}

int IsSoundPlaying(int h) {
  // A handle that names no sound is an error, not "not playing": the game starts a sound only on 0.
  const Sound* s = Find(h);
  if (!s) return -1;
  return IsPlaying(*s) ? 1 : 0;
}

int SetSoundVolume(int volume, int h) {
  Record("volume " + std::to_string(h) + " " + std::to_string(volume));
  Sound* s = Find(h);
  if (!s) return -1;
  s->volume = std::clamp(volume, 0, 10000);
  if (OnItsChannel(*s)) Mix_Volume(s->channel, ChannelVolume(s->volume));
  return 0;
}

int DeleteSound(int h) {
  Sound* s = Find(h);
  if (!s) return -1;
  Release(*s);
  return 0;
}

int DeleteAllSounds() {
  for (Sound& s : sounds) {
    if (s.used) Release(s);
  }
  // The track slot goes too, which silences a voice still playing in it.
  if (track.active) {
    Record("trackstop");
    ReleaseTrack();
  }
  return 0;
}

int PlayTrackFile(const char* path, int type) {
  Record(std::string("track ") + (path ? path : ""));
  ReleaseTrack();  // the new track replaces the old one even when it fails to load
  const std::string file = ResolveGamePath(path ? path : "");
  // Every refusal of the file names it on stderr.
  const auto unusable = [path] {
    kit::ReportUnusableGameFile(path);
    return -1;
  };
  if (file.empty()) return unusable();
  const bool loop = type == kPlayLoop;
  // Looked at first with or without a device, so both refuse the same tracks.
  OggVorbis_File vf;
  if (!WholeOggChain(file) || ov_fopen(file.c_str(), &vf) != 0) return unusable();
  const vorbis_info* info = ov_info(&vf, -1);
  const bool plausible = info && PlausibleRate(info->rate);
  const double seconds = ov_time_total(&vf, -1);
  ov_clear(&vf);
  if (!plausible || seconds <= 0) return unusable();
  if (mixer.open) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return unusable();
    track.music = Mix_LoadMUSType_RW(rw, MUS_OGG, 1);
    if (!track.music) return unusable();
    if (Mix_PlayMusic(track.music, loop ? -1 : 0) != 0) {
      ReleaseTrack();
      return -1;
    }
  } else {
    track.lengthMs = static_cast<int64_t>(seconds * 1000.0);
    track.startedAt = kit::NowMs();
  }
  track.active = true;
  track.looping = loop;
  return 0;
}

int StopTrackFile() {
  Record("trackstop");
  ReleaseTrack();
  return 0;
}

// ---------------------------------------------------------------------------------------------------------
// Headless test interface
// ---------------------------------------------------------------------------------------------------------
const std::vector<std::string>& KitSoundLog() { return soundLog; }

void KitClearSoundLog() { soundLog.clear(); }
