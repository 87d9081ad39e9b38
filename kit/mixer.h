// The mixer and what the kit's sound files share around it: the sound store, the sounds decoded ahead, the
// movie's stream and the track slot. For the kit's sound files only.
#pragma once

#include <SDL.h>

#include <string>

#include "kit/platform.h"

namespace kit {

// The mixer as StartSound left it (mixer.cpp); open only while it plays to a device.
struct Mixer {
  bool audioSubsystem = false;
  bool open = false;
  MixerFormat format;
  SDL_AudioFormat sdlFormat = AUDIO_S16SYS;
  int channels = 0;
};
extern Mixer mixer;

// Kept back from the sounds for the movie player's stream (movie_sound.cpp).
constexpr int kMovieChannel = 0;

// Adds a line to the log of sound calls, kept only while there is no device (mixer.cpp).
void RecordSound(std::string line);

// Releases every sound (sound_store.cpp), and the track slot's track (track_slot.cpp); EndTrackSlot also
// ends the slot's own thread, as EndSound does. TrackHeld tells whether the slot holds a track, played or not.
void ReleaseSounds();
void ReleaseTrack();
void EndTrackSlot();
bool TrackHeld();

}  // namespace kit
