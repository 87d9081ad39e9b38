// The battle's voice tables. The battle's sound effects and music go into the shell's `sceneSounds`,
// indexed by battle sound number (kBattleSoundCount entries); the voices of each player's fighter go here,
// indexed by voice slot. Every entry is -1 (plays nothing) until loaded.
#pragma once

#include "common/fighter_record.h"

constexpr int kBattleSoundCount = 75;
constexpr int kVoiceSlotCount = 100;

// Voice slots with a fixed use; the other slots are the fighters' move voices.
constexpr int kVoiceSlotTech = 10;   // air or ground recovery
constexpr int kVoiceSlotHurt = 11;   // 11-16, by the hit's reaction strength
constexpr int kVoiceSlotWin = 21;    // the winner, when the knock-out sequence reaches its win pose
constexpr int kVoiceSlotKo = 22;     // the fighter knocked out
constexpr int kVoiceSlotIntro = 40;  // the fight intro, outside story mode

extern int voiceHandles[kPlayerCount][kVoiceSlotCount];

// Sets every voice handle to -1 (after the sounds were deleted, or before loading).
void ClearVoiceHandles();

// Bounded lookup: a player or slot outside the table gives -1, no sound.
int VoiceHandle(int player, int slot);

// Voice folder of a character under wave\, or nullptr for the pair (which has no voice set of its own)
// and for any id the game has no fighter for.
const char* CharacterVoiceFolder(int characterId);

// Plays battle sound `number` once in the background, from its start; numbers outside the table play
// nothing (they come from the attacks' own tables).
void PlayBattleSound(int number);
// Plays voice slot `slot` of the player's voice table the same way.
void PlayFighterVoice(int player, int slot);
