// Sound files read and decoded ahead of the loads that will ask for them, and the sound store they go into.
#pragma once

#include <cstdint>
#include <memory>

#include "kit/long_sound.h"
#include "kit/sound_decoding.h"

namespace kit {

// Puts a decoded sound (of a long one, its first part and its rest) into the store: its handle, or -1 when
// the store is full or the mixer cannot take it (sound_store.cpp).
int StoreSound(Pcm pcm, int64_t lengthMs, std::unique_ptr<SoundRest> rest);

// Drops every sound decoded ahead, and counts none taken (EndSound).
void ResetSoundsAhead();

}  // namespace kit
