// The mixer: SDL2_mixer opened on the audio device when the kit starts with one, and closed with everything
// that plays on it; and the log of sound calls, kept instead while there is no device.
//
// Without an audio device (headless, or a machine with no sound card) nothing is heard, but every call is
// still recorded and the playing state is kept from each sound's length against the kit's clock, so the
// game behaves the same.
#include "kit/mixer.h"

#include <SDL_mixer.h>

#include <cmath>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/movie_sound.h"
#include "kit/sounds_ahead.h"

namespace kit {

Mixer mixer;

}  // namespace kit

namespace {

constexpr int kFirstChannels = 64;    // a frame's burst of hit sounds fits in these
constexpr size_t kLogLimit = 100000;  // a long run without a device drops the oldest half of its log

std::vector<std::string> soundLog;

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

void RecordSound(std::string line) {
  if (mixer.open) return;
  if (soundLog.size() >= kLogLimit) soundLog.erase(soundLog.begin(), soundLog.begin() + kLogLimit / 2);
  soundLog.push_back(std::move(line));
}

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
  ResetSoundsAhead();
  StopMovieSound();
  ReleaseSounds();
  EndTrackSlot();
  if (mixer.open) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
  }
  if (mixer.audioSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  mixer = Mixer{};
}

bool HasAudioDevice() { return mixer.open; }

bool GetMixerFormat(MixerFormat* format) {
  if (!mixer.open) return false;
  *format = mixer.format;
  return true;
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// Headless test interface
// ---------------------------------------------------------------------------------------------------------
const std::vector<std::string>& KitSoundLog() { return soundLog; }

void KitClearSoundLog() { soundLog.clear(); }
