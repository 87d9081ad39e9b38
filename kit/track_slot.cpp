// The one track slot: a music track or a voice streamed from its WAV or Ogg Vorbis file, looped or once.
//
// With a device the file is decoded front to back as the mixer asks for its samples, and looped by starting
// again at its front: a play reads only the file's headers on the game's thread, however long the track, and
// a file found not to play as it goes is named then. Without a device (a machine with no sound card, or a
// window over ssh) nothing is heard, but the playing state is kept from the track's length against the
// kit's clock: a play again reads only the headers on the game's thread, and a thread of its own decodes the
// file to its end for that length, naming a file that does not play as it finds it; until it is found the
// track counts as playing. The headless kit of the tests waits for that length at the play, so that there a
// file that would not play is refused.
#include <SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/mixer.h"
#include "kit/platform.h"
#include "kit/sample_source.h"
#include "kit/track_stream.h"

namespace {

using kit::mixer;

struct Track {
  bool active = false;
  std::unique_ptr<kit::TrackStream> stream;  // with a device: what the mixer plays
  uint64_t lengthJob = 0;                    // without one: the length being found, until it is taken
  bool looping = false;
  int64_t lengthMs = 0;  // -1 once found not to play
  int64_t startedAt = 0;
};

Track track;

// Called on the mixer's thread, with the mixer's lock held, for every buffer it mixes.
void MixTrack(void* stream, Uint8* out, int bytes) {
  static_cast<kit::TrackStream*>(stream)->MixInto(out, bytes);
}

// Names a file whose read failed as unreadable; the others the caller names.
void ReportReadFailure(const kit::SampleSource& reader, const char* path) {
  if (reader.ReadFailed()) ReportGameFile(path, "unreadable");
}

// How long the file of an opened reader plays, decoded front to back to its end: in ms, or -1 when it does
// not decode or cannot be read to its end, holds no sound, or `stop` says so first. Each run of one rate is
// counted in frames and added in seconds, as libvorbisfile adds its links' times. A file that cannot be read
// to its end, or a damaged one, which plays what it holds, is named here.
template <typename Stop>
int64_t TrackLengthMs(kit::SampleSource& reader, const char* path, Stop stop) {
  double seconds = 0.0;
  int64_t frames = 0;
  kit::SampleLayout run;
  char buffer[16384];
  for (;;) {
    if (stop()) return -1;
    kit::SampleLayout layout;
    const long got = reader.Next(buffer, sizeof buffer, &layout);
    if (got < 0) {
      ReportReadFailure(reader, path);
      return -1;
    }
    if (got == 0 || layout.rate != run.rate) {
      if (run.rate > 0) seconds += static_cast<double>(frames) / run.rate;
      frames = 0;
    }
    if (got == 0) break;
    run = layout;
    frames += got / layout.FrameBytes();
  }
  if (reader.Damaged() && seconds > 0.0) ReportGameFile(path, kFileDamaged);
  return seconds > 0.0 ? static_cast<int64_t>(seconds * 1000.0) : -1;
}

// Without a device, the tracks' lengths are found on a thread of the slot's own, one track at a time: a new
// play hands it its file and the track before is given up, so the game's thread never waits for a decode.
// A file found not to play is named there.
class LengthFinder {
 public:
  ~LengthFinder() { End(); }

  // Starts finding the length of the file `reader` has opened, in place of the one before: its job number.
  uint64_t Find(std::unique_ptr<kit::SampleSource> reader, std::string gamePath) {
    std::unique_ptr<kit::SampleSource> dropped;  // a file not yet started on is closed out of the lock
    const std::lock_guard<std::mutex> hold(lock_);
    if (!thread_.joinable()) thread_ = std::thread(&LengthFinder::Run, this);
    dropped = std::move(reader_);
    reader_ = std::move(reader);
    gamePath_ = std::move(gamePath);
    newest_ = newest_ + 1;
    wake_.notify_all();
    return newest_;
  }

  // Whether job `job` is done, without waiting; its length then: in ms, or -1 when its file does not play
  // or it was given up.
  bool Done(uint64_t job, int64_t* ms) {
    const std::lock_guard<std::mutex> hold(lock_);
    if (done_ < job) return false;
    *ms = done_ == job ? doneMs_ : -1;
    return true;
  }

  // Gives up the job under way, if any.
  void GiveUp() {
    std::unique_ptr<kit::SampleSource> dropped;
    const std::lock_guard<std::mutex> hold(lock_);
    dropped = std::move(reader_);
    newest_ = newest_ + 1;
    done_ = newest_;
    doneMs_ = -1;
    wake_.notify_all();
  }

  // Ends the thread, giving up what it does.
  void End() {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      ending_ = true;
      newest_ = newest_ + 1;
      done_ = newest_;
      doneMs_ = -1;
      wake_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
    const std::lock_guard<std::mutex> hold(lock_);
    reader_.reset();
    ending_ = false;
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
      wake_.wait(hold, [&] { return ending_ || reader_; });
      if (ending_) return;
      const std::unique_ptr<kit::SampleSource> reader = std::move(reader_);
      const std::string gamePath = gamePath_;
      const uint64_t job = newest_;
      hold.unlock();
      const int64_t ms = TrackLengthMs(*reader, gamePath.c_str(), [&] { return newest_ != job; });
      // A file is named once: one found unreadable already is not named again here.
      if (ms < 0 && newest_ == job) ReportGameFile(gamePath.c_str(), "does not decode");
      hold.lock();
      if (newest_ == job) {
        done_ = job;
        doneMs_ = ms;
        wake_.notify_all();
      }
    }
  }

  std::mutex lock_;
  std::condition_variable wake_;
  std::thread thread_;
  std::unique_ptr<kit::SampleSource> reader_;  // the file of the newest job, until the thread takes it
  std::string gamePath_;
  std::atomic<uint64_t> newest_{0};  // the job to work on; the one under way stops once it is another
  uint64_t done_ = 0;                // the newest job finished or given up, and its length
  int64_t doneMs_ = -1;
  bool ending_ = false;
};

LengthFinder lengths;

bool TrackPlaying() {
  if (!track.active) return false;
  if (track.stream) return !track.stream->Ended();
  // Until its length is found the track counts as playing, as it would on a device: the answer never waits
  // for the decode.
  if (track.lengthJob != 0) {
    if (!lengths.Done(track.lengthJob, &track.lengthMs)) return true;
    track.lengthJob = 0;
  }
  if (track.lengthMs < 0) return false;  // found not to play: it ends there, as it would on a device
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
  if (track.lengthJob != 0) lengths.GiveUp();
  track = Track{};
}

void EndTrackSlot() {
  ReleaseTrack();
  lengths.End();
}

bool TrackHeld() { return track.active; }

bool IsTrackPlaying() { return TrackPlaying(); }

bool TrackLengthFound() {
  if (track.lengthJob == 0) return true;
  int64_t ms = -1;
  return lengths.Done(track.lengthJob, &ms);
}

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
    bool readFailed = false;
    std::unique_ptr<kit::SampleSource> reader = kit::OpenSoundFile(file, &readFailed);
    if (!reader) {
      if (readFailed) ReportGameFile(path, "unreadable");
      return unusable();
    }
    if (kit::IsHeadless()) {
      // The tests' kit: the length is found at the play, so a file that would not play is refused there.
      const int64_t lengthMs = TrackLengthMs(*reader, path, [] { return false; });
      if (lengthMs < 0) return unusable();
      track.lengthMs = lengthMs;
    } else {
      track.lengthJob = lengths.Find(std::move(reader), path);
    }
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
