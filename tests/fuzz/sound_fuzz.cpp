// Sound decoding with the conversion to the mixer's format: the kit runs with a real mixer on SDL's dummy
// audio driver, so every sound that decodes is converted as on a machine with a sound card, and played.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "kit/kit.h"
#include "kit/platform.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ChangeWindowMode(1);
  if (InitLibrary() != 0 || !kit::HasAudioDevice()) std::abort();  // without the mixer this tests nothing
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
  return 0;
}
