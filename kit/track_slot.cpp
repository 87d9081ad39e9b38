// The one track slot: a music track or a voice streamed from its Ogg Vorbis file, looped or once.
//
// With a device the file is decoded front to back as the mixer asks for its samples, and looped by starting
// again at its front: a play reads only the file's headers on the game's thread, however long the track, and
// a file found not to play as it goes is named then. Without a device the file is decoded once to its end at
// the play, so that a file that would not play is refused there, and its playing state is kept from that
// length against the kit's clock.
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/mixer.h"
#include "kit/platform.h"
#include "kit/track_stream.h"
#include "kit/vorbis_reading.h"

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

// How long the file plays, decoded front to back to its end: in ms, or -1 when it does not decode to its end
// or holds no sound. Each run of one rate is counted in frames and added in seconds, as libvorbisfile adds
// its links' times.
int64_t TrackLengthMs(const std::string& file) {
  kit::VorbisReader reader;
  if (!reader.OpenFile(file)) return -1;
  double seconds = 0.0;
  int64_t frames = 0;
  kit::SampleLayout run;
  char buffer[16384];
  for (;;) {
    kit::SampleLayout layout;
    const long got = reader.Next(buffer, sizeof buffer, &layout);
    if (got < 0) return -1;
    if (got == 0 || layout.rate != run.rate) {
      if (run.rate > 0) seconds += static_cast<double>(frames) / run.rate;
      frames = 0;
    }
    if (got == 0) break;
    run = layout;
    frames += got / (2 * layout.channels);
  }
  return seconds > 0.0 ? static_cast<int64_t>(seconds * 1000.0) : -1;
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
  if (mixer.open) {
    auto stream =
        std::make_unique<kit::TrackStream>(mixer.sdlFormat, mixer.format.channels, mixer.format.rate, loop);
    if (!stream->Open(file, path)) return unusable();
    track.stream = std::move(stream);
    Mix_HookMusic(MixTrack, track.stream.get());
  } else {
    const int64_t lengthMs = TrackLengthMs(file);
    if (lengthMs < 0) return unusable();
    track.lengthMs = lengthMs;
    track.startedAt = kit::NowMs();
  }
  track.active = true;
  track.looping = loop;
  return 0;
}

int StopTrackFile() {
  kit::RecordSound("trackstop");
  kit::ReleaseTrack();
  return 0;
}
