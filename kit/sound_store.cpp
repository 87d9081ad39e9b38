// The sound store: sounds from memory behind int handles, each played by SDL2_mixer on a channel of its own.
//
// Each handle plays on at most one channel at a time: playing a sound that already plays carries on, unless
// the caller asks for a restart. Without an audio device the playing state is kept from each sound's length
// against the kit's clock.
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "kit/kit.h"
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
  Mix_Chunk* chunk = nullptr;
  int64_t lengthMs = 0;
  bool damaged = false;      // its file was damaged, and it plays what the file holds
  int volume = 10000;
  int channel = -1;          // with a device: the channel it last started on
  bool playing = false;      // without a device: the modelled state
  bool looping = false;
  int64_t startedAt = 0;
};

std::vector<Sound> sounds;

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
  for (int channel = kit::kMovieChannel + 1; channel < mixer.channels; ++channel) {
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

const std::vector<uint8_t>* SoundSamples(int h) {
  const Sound* s = Find(h);
  return s ? &s->pcm : nullptr;
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------------------------------------
int LoadSoundFromMemory(const void* bytes, int size) {
  kit::Pcm pcm;
  int64_t lengthMs = 0;
  if (!bytes || size <= 0) return -1;
  if (!kit::TakeSoundAhead(bytes, size, &pcm, &lengthMs) &&
      !kit::MakeSound(bytes, size, kit::MixerTarget(), &pcm, &lengthMs)) {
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
  s.damaged = pcm.damaged;
  if (mixer.open) {
    s.chunk = Mix_QuickLoad_RAW(s.pcm.data(), static_cast<Uint32>(s.pcm.size()));
    if (!s.chunk) {
      Release(s);
      return -1;
    }
  }
  return static_cast<int>(slot) + s.generation * kSlotLimit;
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
  if (channel >= 0) {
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
  return s->damaged ? 1 : 0;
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
