// The one track slot: a music track or a voice streamed from its Ogg Vorbis file, looped or once.
//
// The file is decoded front to back as the mixer asks for its samples, and looped by starting again at its
// front. Before it plays it is decoded once to its end, with a device or without, so that both refuse the
// same files, and without a device its playing state is kept from that length against the kit's clock.
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/mixer.h"
#include "kit/platform.h"
#include "kit/track_reading.h"

namespace {

using kit::mixer;

struct Track {
  bool active = false;
  std::unique_ptr<kit::TrackStream> stream;  // with a device: what the mixer plays
  bool looping = false;
  int64_t lengthMs = 0;
  int64_t startedAt = 0;
};

Track track;

// Called on the mixer's thread, with the mixer's lock held, for every buffer it mixes.
void MixTrack(void* stream, Uint8* out, int bytes) {
  static_cast<kit::TrackStream*>(stream)->MixInto(out, bytes);
}

bool TrackPlaying() {
  if (!track.active) return false;
  if (track.stream) return !track.stream->Ended();
  return track.looping || kit::NowMs() - track.startedAt < track.lengthMs;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

void ReleaseTrack() {
  // Once unhooked, the mixer's thread no longer reads the stream: it can go.
  if (track.stream) Mix_HookMusic(nullptr, nullptr);
  track = Track{};
}

bool TrackHeld() { return track.active; }

bool IsTrackPlaying() { return TrackPlaying(); }

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------------------------------------
int PlayTrackFile(const char* path, int type) {
  kit::RecordSound(std::string("track ") + (path ? path : ""));
  kit::ReleaseTrack();  // the new track replaces the old one even when it fails to load
  const std::string file = ResolveGamePath(path ? path : "");
  // Every refusal of the file names it on stderr.
  const auto unusable = [path] {
    kit::ReportUnusableGameFile(path);
    return -1;
  };
  if (file.empty()) return unusable();
  const bool loop = type == kPlayLoop;
  const int64_t lengthMs = kit::TrackLengthMs(file);
  if (lengthMs < 0) return unusable();
  if (mixer.open) {
    auto stream =
        std::make_unique<kit::TrackStream>(mixer.sdlFormat, mixer.format.channels, mixer.format.rate, loop);
    if (!stream->Open(file)) return unusable();
    track.stream = std::move(stream);
    Mix_HookMusic(MixTrack, track.stream.get());
  } else {
    track.startedAt = kit::NowMs();
  }
  track.lengthMs = lengthMs;
  track.active = true;
  track.looping = loop;
  return 0;
}

int StopTrackFile() {
  kit::RecordSound("trackstop");
  kit::ReleaseTrack();
  return 0;
}
