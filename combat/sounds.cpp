// The contact rules' sounds: battle sounds by number and the fighters' voices by slot.
#include "combat/contact.h"
#include "common/battle_sounds.h"
#include "kit/kit.h"
#include "shell/scene.h"

void PlayBattleSound(int number) {
  if (number < 0 || number >= kSceneSoundCount) return;
  PlaySoundHandle(sceneSounds[number], kPlayBackground, 1);
}

void PlayFighterVoice(int player, int slot) { PlaySoundHandle(VoiceHandle(player, slot), kPlayBackground, 1); }
