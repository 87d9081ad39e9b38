/*
 * Holds each player's voice handles and plays battle sounds and voices by number. A static object
 * sets every voice handle to -1 at startup. Lookups return -1 for a player or slot outside the
 * table, and PlayBattleSound returns early for a number outside sceneSounds.
 */
#include "common/battle_sounds.h"

#include "common/scene_handles.h"
#include "kit/kit.h"

int voiceHandles[kPlayerCount][kVoiceSlotCount];

namespace {

struct StartEmpty {
  StartEmpty() { ClearVoiceHandles(); }
} startEmpty;

// Entry 5 is nullptr, so that id gets no voice folder.
constexpr const char* kVoiceFolders[kCharacterCount] = {
  "tolvar", "pellow", "sennit", "gravak", "mirrak", nullptr, "ostrel", "garvin",
};

}  // namespace

void ClearVoiceHandles() {
  for (auto& row : voiceHandles) {
    for (int& h : row) h = -1;
  }
}

int VoiceHandle(int player, int slot) {
  if (player != 0 && player != 1) return -1;
  if (slot < 0 || slot >= kVoiceSlotCount) return -1;
  return voiceHandles[player][slot];
}

const char* CharacterVoiceFolder(int characterId) {
  if (characterId < 0 || characterId >= kCharacterCount) return nullptr;
  return kVoiceFolders[characterId];
}

void PlayBattleSound(int number) {
  if (number < 0 || number >= kSceneSoundCount) return;
  PlaySoundHandle(sceneSounds[number], kPlayBackground, 1);
}

void PlayFighterVoice(int player, int slot) { PlaySoundHandle(VoiceHandle(player, slot), kPlayBackground, 1); }
