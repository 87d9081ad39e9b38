// The sound store: sounds from memory behind int handles, each played by SDL2_mixer on a channel of its own.
//
// Each handle plays on at most one channel at a time: playing a sound that already plays carries on, unless
// the caller asks for a restart. A long sound keeps its first seconds decoded and the rest as its file's
// bytes: its channel plays silence looped, which an effect of its own replaces with the sound, read on as it
// plays, before the channel's volume is put on it. Without an audio device the playing state is kept from
// each sound's length against the kit's clock, a long one's found on a thread of its own: until it is, the
// sound is taken to play on past its first part.
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/long_sound.h"
#include "kit/mixer.h"
#include "kit/platform.h"
#include "kit/sound_decoding.h"
#include "kit/sounds_ahead.h"

namespace {

using kit::mixer;
using kit::RecordSound;

constexpr int kSlotLimit = 4096;  // handles are slot + generation * kSlotLimit
constexpr int kGenerationLimit = 1 << 18;
constexpr int kChannelLimit = 512;

struct Sound {
  bool used = false;
  int generation = 0;
  std::vector<uint8_t> pcm;  // in the mixer's format when there is a device
  std::unique_ptr<kit::SoundRest> rest;  // a long sound's first part and the rest of it
  Mix_Chunk* chunk = nullptr;  // a long sound's: silence, looped, that its effect writes over
  int64_t lengthMs = 0;        // a long sound's first part's, until the rest is found
  bool damaged = false;      // its file was damaged, and it plays what the file holds
  int volume = 10000;
  int channel = -1;          // with a device: the channel it last started on
  bool playing = false;      // without a device: the modelled state
  bool looping = false;
  int64_t startedAt = 0;
};

std::vector<Sound> sounds;
int longSounds = 0;  // of them, with a rest

// What a long sound's channel plays: silence, which no one writes to (SDL_mixer copies it for the effect).
const Uint8 kSilence[32768] = {};

Mix_Chunk* Carrier() {
  const Uint32 frameBytes = SDL_AUDIO_BITSIZE(mixer.sdlFormat) / 8 * static_cast<Uint32>(mixer.format.channels);
  return Mix_QuickLoad_RAW(const_cast<Uint8*>(kSilence), sizeof kSilence / frameBytes * frameBytes);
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
  if (mixer.open) return OnItsChannel(s) && !(s.rest && s.rest->Ended());
  if (!s.playing) return false;
  const int64_t played = kit::NowMs() - s.startedAt;
  if (s.looping || played < s.lengthMs) return true;
  if (!s.rest) return false;
  // The tests' kit waits for the length, so that its clock alone says when a long sound ends.
  const int64_t lengthMs = s.rest->LengthMs(kit::IsHeadless());
  return lengthMs < 0 || played < lengthMs;
}

int FreeChannel() {
  // A long sound played to its end still holds its channel, playing silence: it lets it go now.
  if (longSounds > 0) {
    for (Sound& s : sounds) {
      if (s.rest && OnItsChannel(s) && s.rest->Ended()) Mix_HaltChannel(s.channel);
    }
  }
  // Only the game's thread starts channels, so a channel found free stays free until it is used.
  for (int channel = kit::kMovieChannel + 1; channel < mixer.channels; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  return -1;
}

void Release(Sound& s) {
  // Once halted, its channel's effect is gone, and the mixer's thread reads nothing of the sound.
  if (OnItsChannel(s)) Mix_HaltChannel(s.channel);
  if (s.chunk) Mix_FreeChunk(s.chunk);
  if (s.rest) --longSounds;
  const int generation = (s.generation + 1) % kGenerationLimit;
  s = Sound{};
  s.generation = generation;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

void ReleaseSounds() {
  for (Sound& s : sounds) {
    if (s.used) Release(s);
  }
  sounds.clear();
}

int StoreSound(Pcm pcm, int64_t lengthMs, std::unique_ptr<SoundRest> rest) {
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
  s.damaged = pcm.damaged;
  if (rest) {
    s.rest = std::move(rest);
    ++longSounds;
  }
  if (mixer.open) {
    s.chunk = s.rest ? Carrier() : Mix_QuickLoad_RAW(s.pcm.data(), static_cast<Uint32>(s.pcm.size()));
    if (!s.chunk) {
      Release(s);
      return -1;
    }
  }
  return static_cast<int>(slot) + s.generation * kSlotLimit;
}

const std::vector<uint8_t>* SoundSamples(int h) {
  const Sound* s = Find(h);
  if (!s) return nullptr;
  return s->rest ? &s->rest->Head() : &s->pcm;
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------------------------------------
int LoadSoundFromMemory(const void* bytes, int size) {
  kit::Pcm pcm;
  int64_t lengthMs = 0;
  std::unique_ptr<kit::SoundRest> rest;
  if (!bytes || size <= 0) return -1;
  if (!kit::MakeLongOrWholeSound(bytes, size, kit::MixerTarget(), &pcm, &lengthMs, &rest)) return -1;
  return kit::StoreSound(std::move(pcm), lengthMs, std::move(rest));
}

int PlaySoundHandle(int h, int type, int restart) {
  RecordSound("play " + std::to_string(h) + " " + std::to_string(type) + " " + std::to_string(restart));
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
  if (channel >= 0 && s->rest) {
    // The effect is on the channel before it starts, so its first buffer is the sound's. The channel's
    // silence loops whether the sound does or not; the sound ends itself.
    Mix_Volume(channel, ChannelVolume(s->volume));
    s->rest->Start(loop);
    const int on = channel;
    channel = Mix_RegisterEffect(on, kit::SoundRest::Effect, nullptr, s->rest.get()) != 0
                  ? Mix_PlayChannel(on, s->chunk, -1)
                  : -1;
    if (channel < 0) Mix_UnregisterEffect(on, kit::SoundRest::Effect);
  } else if (channel >= 0) {
    Mix_Volume(channel, ChannelVolume(s->volume));
    channel = Mix_PlayChannel(channel, s->chunk, loop ? -1 : 0);
  }
  s->channel = channel;
  return channel >= 0 ? 0 : -1;
}

int StopSoundHandle(int h) {
  RecordSound("stop " + std::to_string(h));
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

int IsSoundDamaged(int h) {
  const Sound* s = Find(h);
  if (!s) return -1;
  return s->damaged || (s->rest && s->rest->Damaged()) ? 1 : 0;
}

int SetSoundFileName(int h, const char* path) {
  Sound* s = Find(h);
  if (!s) return -1;
  if (s->rest && path) s->rest->Name(path);
  return 0;
}

int SetSoundVolume(int volume, int h) {
  RecordSound("volume " + std::to_string(h) + " " + std::to_string(volume));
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
  if (kit::TrackHeld()) {
    RecordSound("trackstop");
    kit::ReleaseTrack();
  }
  return 0;
}
