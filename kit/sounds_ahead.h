// Sounds decoded ahead of the LoadSoundFromMemory calls that will ask for them. For the kit's sound files
// only.
#pragma once

#include <cstdint>

#include "kit/sound_decoding.h"

namespace kit {

// The sound decoded ahead from these very bytes for the mixer's format now, moved out; false, and nothing
// taken, when there is none (LoadSoundFromMemory).
bool TakeSoundAhead(const void* bytes, int size, Pcm* pcm, int64_t* lengthMs);

// Drops every sound decoded ahead, and counts none taken (EndSound).
void ResetSoundsAhead();

}  // namespace kit
