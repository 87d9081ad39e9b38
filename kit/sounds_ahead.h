// Sounds decoded ahead of the LoadSoundFromMemory calls that will ask for them. For the kit's sound files
// only.
#pragma once

#include <cstdint>
#include <memory>

#include "kit/long_sound.h"
#include "kit/sound_decoding.h"

namespace kit {

// The sound decoded ahead from these very bytes for the mixer's format now, moved out (of a long one, its
// first part and its rest); false, and nothing taken, when there is none (LoadSoundFromMemory).
bool TakeSoundAhead(const void* bytes, int size, Pcm* pcm, int64_t* lengthMs, std::unique_ptr<SoundRest>* rest);

// Drops every sound decoded ahead, and counts none taken (EndSound).
void ResetSoundsAhead();

}  // namespace kit
