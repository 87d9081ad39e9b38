// Sounds decoded ahead, on threads of their own and from copies of their bytes, for LoadSoundFromMemory calls
// to come: a call with the very same bytes, while the mixer has the format they were made for, takes the
// sound instead of decoding it (of a long one, its first part and what reads the rest). The handle is given
// only then, as decoding there would give it.
#include "kit/sounds_ahead.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "kit/internal.h"
#include "kit/kit.h"
#include "kit/side_by_side.h"

namespace {

using kit::Pcm;
using kit::Target;

struct AheadSounds {
  struct Made {
    std::vector<uint8_t> bytes;  // the copy it is decoded from; let go once it is taken or cannot be
    bool made = false;
    Pcm pcm;
    int64_t lengthMs = 0;
    std::unique_ptr<kit::SoundRest> rest;  // of a long sound
  };
  Target target;
  std::vector<Made> sounds;
  std::atomic<bool> dropped{false};
  std::thread thread;

  ~AheadSounds() {
    dropped = true;
    if (thread.joinable()) thread.join();
  }
};

std::unique_ptr<AheadSounds> aheadSounds;  // the last batch asked for; a new one replaces it
int soundsTakenAhead = 0;                  // since the kit started

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Kit-internal
// ---------------------------------------------------------------------------------------------------------
namespace kit {

// A sound taken keeps nothing behind, nor does one that did not decode, and the batch goes once it has
// nothing left to give.
bool TakeSoundAhead(const void* bytes, int size, Pcm* pcm, int64_t* lengthMs,
                    std::unique_ptr<SoundRest>* rest) {
  if (!aheadSounds || !(aheadSounds->target == MixerTarget())) return false;
  if (aheadSounds->thread.joinable()) aheadSounds->thread.join();
  bool took = false;
  bool left = false;
  for (AheadSounds::Made& m : aheadSounds->sounds) {
    if (!took && m.made && m.bytes.size() == static_cast<size_t>(size) &&
        std::memcmp(m.bytes.data(), bytes, m.bytes.size()) == 0) {
      *pcm = std::move(m.pcm);
      *lengthMs = m.lengthMs;
      *rest = std::move(m.rest);
      m = AheadSounds::Made{};
      took = true;
      ++soundsTakenAhead;
    } else if (!m.made) {
      m.bytes = std::vector<uint8_t>();  // taken already, or never to be
    }
    left = left || m.made;
  }
  if (!left) aheadSounds.reset();
  return took;
}

void ResetSoundsAhead() {
  aheadSounds.reset();
  soundsTakenAhead = 0;
}

AheadCounts SoundsAhead() {
  AheadCounts counts;
  counts.taken = soundsTakenAhead;
  if (!aheadSounds) return counts;
  for (const AheadSounds::Made& m : aheadSounds->sounds) {
    if (m.bytes.empty()) continue;
    counts.held += 1;
    counts.bytes += m.bytes.size();
  }
  return counts;
}

}  // namespace kit

// ---------------------------------------------------------------------------------------------------------
// Sound
// ---------------------------------------------------------------------------------------------------------
int DecodeSoundsAhead(const SoundSource* sources, int count) {
  aheadSounds.reset();
  if (!kit::DecodeThreadsOn() || sources == nullptr || count <= 0) return -1;
  auto batch = std::make_unique<AheadSounds>();
  batch->target = kit::MixerTarget();
  batch->sounds.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (sources[i].bytes == nullptr || sources[i].size <= 0) continue;
    const uint8_t* b = static_cast<const uint8_t*>(sources[i].bytes);
    batch->sounds[i].bytes.assign(b, b + sources[i].size);
  }
  AheadSounds* a = batch.get();
  const int threads = kit::DecodeThreads(true);
  try {
    a->thread = std::thread([a, count, threads] {
      kit::DecodeSideBySide(count, threads, [a](int i) {
        AheadSounds::Made& m = a->sounds[i];
        if (a->dropped || m.bytes.empty()) return;
        m.made = kit::MakeLongOrWholeSound(m.bytes.data(), static_cast<int>(m.bytes.size()), a->target, &m.pcm,
                                           &m.lengthMs, &m.rest);
      });
    });
  } catch (const std::system_error&) {
    return -1;  // decoded when asked for, then
  }
  aheadSounds = std::move(batch);
  return 0;
}
