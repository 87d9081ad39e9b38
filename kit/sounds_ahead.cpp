// Sound files read and decoded ahead, on threads of their own, for the loads to come: a take of the same path
// and unpack, while the mixer has the format they were made for, gets the sound instead of the caller reading
// and decoding the file (of a long one, its first part and what reads the rest). A ten-minute track is some
// 6 MB; read, unpacked and copied on the game's thread, its pages alone held the frame that asked for it for
// tens of milliseconds. The handle is given only at the take, as a load there would give it.
//
// The paths are resolved when the sounds are asked for, on the caller's thread, as the file layer's folder
// listings and file log are that thread's; the threads only open and read what was resolved. A file that
// cannot be read or does not decode is not held: its load reads it, and names what is wrong, as without.
#include "kit/sounds_ahead.h"

#include <atomic>
#include <climits>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/side_by_side.h"

namespace {

using kit::Pcm;
using kit::Target;

using Unpack = void (*)(uint8_t* bytes, size_t size);

struct AheadSounds {
  struct Made {
    std::string path;      // as the caller gave it, for knowing the take again
    std::string resolved;  // what is opened
    Unpack unpack = nullptr;
    // Under the lock: the thread has finished with it, it has a sound, and a take has had that.
    bool done = false;
    bool made = false;
    bool taken = false;
    Pcm pcm;
    int64_t lengthMs = 0;
    std::unique_ptr<kit::SoundRest> rest;  // of a long sound
  };
  Target target;
  std::vector<Made> sounds;
  std::mutex lock;
  std::condition_variable doneOne;
  std::atomic<bool> dropped{false};
  std::thread thread;

  ~AheadSounds() {
    dropped = true;
    if (thread.joinable()) thread.join();
  }

  // Its sound, into m's pcm, length and rest, which no take reads before m is done.
  bool Make(Made& m) {
    if (dropped) return false;
    std::vector<uint8_t> bytes;
    const bool read = kit::ReadResolvedWhole(m.resolved, &bytes, false).read;
    if (!read || bytes.empty() || bytes.size() > INT_MAX) return false;
    if (m.unpack != nullptr) m.unpack(bytes.data(), bytes.size());
    return kit::MakeLongOrWholeSound(bytes.data(), static_cast<int>(bytes.size()), target, &m.pcm,
                                     &m.lengthMs, &m.rest);
  }

  // Held: not taken, and made or still to be.
  static bool Held(const Made& m) { return !m.taken && (m.made || !m.done); }
};

std::unique_ptr<AheadSounds> aheadSounds;  // the last batch asked for; a new one replaces it
int soundsTakenAhead = 0;                  // since the kit started

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

void ResetSoundsAhead() {
  aheadSounds.reset();
  soundsTakenAhead = 0;
}

AheadCounts SoundsAhead() {
  AheadCounts counts;
  counts.taken = soundsTakenAhead;
  if (!aheadSounds) return counts;
  const std::lock_guard<std::mutex> hold(aheadSounds->lock);
  for (const AheadSounds::Made& m : aheadSounds->sounds) {
    if (!AheadSounds::Held(m)) continue;
    counts.held += 1;
    if (m.done) counts.bytes += m.pcm.bytes.size();
  }
  return counts;
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------------------------------------
int DecodeGameSoundFilesAhead(const SoundFileAhead* files, int count) {
  aheadSounds.reset();
  if (!kit::DecodeThreadsOn() || files == nullptr || count <= 0) return -1;
  auto batch = std::make_unique<AheadSounds>();
  batch->target = kit::MixerTarget();
  batch->sounds.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    AheadSounds::Made& m = batch->sounds[static_cast<size_t>(i)];
    if (files[i].path == nullptr) {
      m.done = true;  // nothing to read: never held
      continue;
    }
    m.path = files[i].path;
    m.resolved = kit::ResolveGameFileForReading(files[i].path);
    m.unpack = files[i].unpack;
  }
  AheadSounds* a = batch.get();
  const int threads = kit::DecodeThreads(true);
  try {
    a->thread = std::thread([a, count, threads] {
      // In the order asked, so the first sound a scene loads (its music) is the first done.
      kit::DecodeSideBySide(count, threads, [a](int i) {
        AheadSounds::Made& m = a->sounds[static_cast<size_t>(i)];
        if (m.done) return;  // no file: done before the thread started
        const bool made = a->Make(m);
        const std::lock_guard<std::mutex> hold(a->lock);
        m.made = made;
        m.done = true;
        a->doneOne.notify_all();
      });
    });
  } catch (const std::system_error&) {
    return -1;  // loaded when asked for, then
  }
  aheadSounds = std::move(batch);
  return 0;
}

// A sound taken keeps nothing behind, and the batch goes once it has nothing left to give.
int TakeGameSoundFileAhead(const char* path, void (*unpack)(uint8_t* bytes, size_t size)) {
  if (path == nullptr || !aheadSounds || !(aheadSounds->target == kit::MixerTarget())) return -1;
  AheadSounds& a = *aheadSounds;
  bool took = false;
  bool left = false;
  Pcm pcm;
  int64_t lengthMs = 0;
  std::unique_ptr<kit::SoundRest> rest;
  {
    std::unique_lock<std::mutex> hold(a.lock);
    AheadSounds::Made* found = nullptr;
    for (AheadSounds::Made& m : a.sounds) {
      if (AheadSounds::Held(m) && m.path == path && m.unpack == unpack) {
        found = &m;
        break;
      }
    }
    if (found != nullptr) {
      a.doneOne.wait(hold, [found] { return found->done; });
      took = found->made;
      if (took) {
        found->taken = true;
        pcm = std::move(found->pcm);
        lengthMs = found->lengthMs;
        rest = std::move(found->rest);
      }
    }
    for (const AheadSounds::Made& m : a.sounds) left = left || AheadSounds::Held(m);
  }
  const int handle = took ? kit::StoreSound(std::move(pcm), lengthMs, std::move(rest)) : -1;
  if (handle >= 0) ++soundsTakenAhead;
  if (!left) aheadSounds.reset();
  return handle;
}
