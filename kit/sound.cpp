// Sounds and the track slot.
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/platform.h"

namespace {
std::vector<std::string> soundLog;
}

namespace kit {
void StartSound(bool) { soundLog.clear(); }
void EndSound() {}
bool HasAudioDevice() { return false; }
}  // namespace kit

const std::vector<std::string>& KitSoundLog() { return soundLog; }
void KitClearSoundLog() { soundLog.clear(); }
