// Sound decoding with the conversion to the mixer's format: the kit runs with a real mixer on SDL's dummy
// audio driver, so every sound that decodes is converted as on a machine with a sound card, and played.
// Every input is also the track slot's file, streamed to the mixer, and, when it is long, a long sound's rest.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/long_sound.h"
#include "kit/platform.h"
#include "kit/sound_decoding.h"
#include "kit/track_stream.h"
#include "kit/vorbis_reading.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ChangeWindowMode(1);
  if (InitLibrary() != 0 || !kit::HasAudioDevice()) std::abort();  // without the mixer this tests nothing
  // The track's file goes into a folder of the run's own, which the game's paths are read from, and which
  // goes when the run ends.
  static std::string folder = "/tmp/fuzz_sound_XXXXXX";
  if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) std::abort();
  std::atexit([] {
    std::remove((folder + "/track.ogg").c_str());
    rmdir(folder.c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0x7FFFFFFF) return 0;
  const int h = LoadSoundFromMemory(data, static_cast<int>(size));
  if (h >= 0) {
    SetSoundVolume(9000, h);
    PlaySoundHandle(h, kPlayBackground, 1);
    IsSoundPlaying(h);
    StopSoundHandle(h);
  }
  DeleteSound(h);

  FILE* track = std::fopen("track.ogg", "wb");
  if (!track) std::abort();
  std::fwrite(data, 1, size, track);
  std::fclose(track);
  if (PlayTrackFile("track.ogg", kPlayLoop) == 0) kit::IsTrackPlaying();
  StopTrackFile();
  // The conversion as the mixer's thread asks for it, here on this one: a few buffers of each format, looped
  // over a short file's end and through a change of layout between links, the second on a mixer of 5.1 at
  // another rate, with the file's reads failing half way.
  const struct {
    SDL_AudioFormat format;
    int channels;
    int rate;
    long long readsFailFrom;
  } mixers[] = {{AUDIO_S16SYS, 2, 44100, -1}, {AUDIO_F32SYS, 6, 48000, static_cast<long long>(size / 2)}};
  for (const auto& m : mixers) {
    kit::FailFileReadsFrom(m.readsFailFrom);
    kit::TrackStream stream(m.format, m.channels, m.rate, true);
    if (stream.Open("track.ogg", "track.ogg")) {
      uint8_t buffer[6144] = {};
      for (int i = 0; i < 16 && !stream.Ended(); ++i) stream.MixInto(buffer, sizeof buffer);
    }
    kit::FailFileReadsFrom(-1);
  }
  // A sound made for that mixer, straight from its links.
  kit::Pcm pcm;
  int64_t lengthMs = 0;
  kit::MakeSound(data, static_cast<int>(size), kit::Target{true, AUDIO_F32SYS, 6, 48000}, &pcm, &lengthMs);
  // A long sound's rest, as the mixer's thread reads it on past the first part: looped, restarted in the
  // rest and in the first part, and once to its end.
  kit::Pcm head;
  std::unique_ptr<kit::SoundRest> rest;
  if (kit::MakeLongOrWholeSound(data, static_cast<int>(size), kit::Target{true, AUDIO_S16SYS, 2, 44100}, &head,
                                &lengthMs, &rest) &&
      rest) {
    std::vector<uint8_t> buffer(4096);
    const int pastTheHead = kit::kWholeSoundSeconds * 44100 * 4 / 4096 + 8;
    rest->Start(true);
    for (int i = 0; i < pastTheHead; ++i) kit::SoundRest::Effect(1, buffer.data(), 4096, rest.get());
    rest->Start(false);
    for (int i = 0; i < 4; ++i) kit::SoundRest::Effect(1, buffer.data(), 4096, rest.get());
    rest->Start(false);
    for (int i = 0; i < 4 * pastTheHead && !rest->Ended(); ++i)
      kit::SoundRest::Effect(1, buffer.data(), 4096, rest.get());
  }
  return 0;
}
