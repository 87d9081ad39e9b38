// The battle's sound initialiser: the battle sound table, both players' voice sets and the stage music.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

#include "battle/match_flow.h"
#include "battle/loading.h"
#include "common/battle_sounds.h"
#include "common/fighter_record.h"
#include "kit/kit.h"
#include "shell/loaders.h"
#include "shell/scene.h"

static_assert(std::size(sceneSounds) >= kBattleSoundCount, "the battle fills 75 sound entries");

namespace {

// Which characters a sound is for: loaded only when player one or player two is one of them.
constexpr unsigned kAlways = 0;
constexpr unsigned For(int a) { return 1u << a; }
constexpr unsigned For(int a, int b) { return For(a) | For(b); }
constexpr unsigned For(int a, int b, int c) { return For(a) | For(b) | For(c); }
constexpr unsigned For(int a, int b, int c, int d) { return For(a, b, c) | For(d); }

struct BattleSound {
  const char* file;
  bool complemented;  // music is stored complemented, everything else plain
  unsigned when;
};

// clang-format off
// file                       complemented  loaded when a player is
constexpr BattleSound kBattleSounds[kBattleSoundCount] = {
  {nullptr,                   true,  kAlways},        //  0 stage music, by stage (below)
  {"wave\\se\\hit.wav",       false, kAlways},        //  1
  {"wave\\se\\kiru.wav",      false, kAlways},        //  2
  {"wave\\se\\kiru2.wav",     false, kAlways},        //  3
  {"wave\\se\\down.wav",      false, kAlways},        //  4
  {"wave\\se\\bl.WAV",        false, kAlways},        //  5
  {"wave\\se\\tyou.WAV",      false, kAlways},        //  6
  {"wave\\se\\dassyu.WAV",    false, kAlways},        //  7
  {"wave\\se\\geji.WAV",      false, kAlways},        //  8
  {"wave\\se\\p.WAV",         false, kAlways},        //  9
  {"wave\\se\\k.WAV",         false, kAlways},        // 10
  {"wave\\se\\touei.WAV",     false, kAlways},        // 11
  {"wave\\se\\s.WAV",         false, kAlways},        // 12
  {"wave\\se\\hs.WAV",        false, kAlways},        // 13
  {"wave\\se\\yumitouei.WAV", false, kAlways},        // 14
  {"wave\\se\\yumi.WAV",      false, kAlways},        // 15
  {"wave\\se\\steppu.WAV",    false, kAlways},        // 16
  {"wave\\se\\tyakuti.WAV",   false, kAlways},        // 17
  {"wave\\se\\hit2.WAV",      false, kAlways},        // 18
  {"wave\\se\\kiru3.WAV",     false, kAlways},        // 19
  {"wave\\se\\kiru4.WAV",     false, kAlways},        // 20
  {"wave\\se\\31.WAV",        false, kAlways},        // 21
  {"wave\\se\\32.WAV",        false, kAlways},        // 22
  {"wave\\se\\34.WAV",        false, kAlways},        // 23
  {"wave\\se\\35.WAV",        false, kAlways},        // 24
  {"wave\\se\\38.WAV",        false, kAlways},        // 25
  {"wave\\se\\00.WAV",        false, kAlways},        // 26
  {"wave\\se\\28.WAV",        false, kAlways},        // 27
  {"wave\\music\\02.ogg",     true,  For(0)},         // 28 tolvar's finale stage
  {"wave\\se\\39.wav",        false, kAlways},        // 29
  {"wave\\se\\40.wav",        false, For(3)},         // 30
  {"wave\\se\\41.wav",        false, For(3)},         // 31
  {"wave\\se\\42.wav",        false, kAlways},        // 32
  {"wave\\se\\43.wav",        false, For(3)},         // 33
  {"wave\\se\\44.wav",        false, For(3)},         // 34
  {"wave\\se\\45.wav",        false, For(3, 6, 7)},   // 35
  {"wave\\se\\46.wav",        false, For(1, 3, 6, 7)},  // 36 also pellow's super at its frame 2
  {"wave\\se\\47.wav",        false, For(3, 6, 7)},   // 37
  {"wave\\music\\08.ogg",     true,  kAlways},        // 38 story pre-fight music
  {"wave\\se\\48.wav",        false, For(4)},         // 39
  {"wave\\se\\49.wav",        false, For(4)},         // 40
  {"wave\\se\\50.wav",        false, For(4)},         // 41
  {"wave\\se\\51.wav",        false, For(4)},         // 42
  {"wave\\se\\52.wav",        false, For(4)},         // 43
  {"wave\\se\\53.wav",        false, For(4)},         // 44
  {"wave\\se\\49.wav",        false, For(2)},         // 45 the file of sound 40
  {"wave\\se\\54.wav",        false, For(2)},         // 46
  {"wave\\se\\55.wav",        false, For(2)},         // 47
  {"wave\\se\\56.wav",        false, For(2, 7)},      // 48
  {"wave\\se\\57.wav",        false, For(0, 6)},      // 49
  {"wave\\se\\58.wav",        false, For(0, 6)},      // 50
  {"wave\\se\\59.wav",        false, For(6)},         // 51
  {"wave\\se\\60.wav",        false, For(6)},         // 52
  {"wave\\se\\69.wav",        false, kAlways},        // 53
  {"wave\\se\\62.wav",        false, For(6)},         // 54
  {"wave\\se\\63.wav",        false, For(1)},         // 55
  {"wave\\se\\64.wav",        false, For(1)},         // 56
  {"wave\\se\\65.wav",        false, For(1)},         // 57
  {"wave\\se\\66.wav",        false, For(1)},         // 58
  {"wave\\se\\67.wav",        false, For(1)},         // 59
  {"wave\\se\\68.wav",        false, kAlways},        // 60
  {"wave\\se\\70.wav",        false, kAlways},        // 61
  {"wave\\se\\71.wav",        false, For(6)},         // 62
  {"wave\\se\\72.wav",        false, kAlways},        // 63
  {"wave\\se\\73.wav",        false, kAlways},        // 64
  {"wave\\se\\74.wav",        false, For(7)},         // 65
  {"wave\\se\\75.wav",        false, For(3)},         // 66
  {"wave\\se\\76.wav",        false, For(1)},         // 67
  {"wave\\se\\77.wav",        false, For(1)},         // 68
  {"wave\\system\\04.ogg",    false, kAlways},        // 69
  {"wave\\system\\05.ogg",    false, kAlways},        // 70
  {"wave\\system\\06.ogg",    false, kAlways},        // 71
  {"wave\\system\\07.ogg",    false, kAlways},        // 72
  {"wave\\system\\08.ogg",    false, kAlways},        // 73
  {"wave\\se\\78.wav",        false, kAlways},        // 74
};

// The order the sounds after the stage music are loaded in.
constexpr int kBattleSoundLoadOrder[] = {
   1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
  28, 29, 32, 30, 31, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 54,
  55, 56, 57, 58, 59, 60, 53, 61, 62, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 63, 64,
};
static_assert(std::size(kBattleSoundLoadOrder) == kBattleSoundCount - 1);

// Stage music by stage; stage 1 is only ever reached mid-fight (sound 28), the pair's stage 8 has none.
constexpr const char* kStageMusic[] = {
  "wave\\music\\01.ogg", nullptr, "wave\\music\\10.ogg", "wave\\music\\11.ogg", "wave\\music\\09.ogg",
  "wave\\music\\14.ogg", "wave\\music\\15.ogg", "wave\\music\\13.ogg", nullptr,
};
// clang-format on

constexpr int kVoiceSlotsLoaded = 34;  // slots 0-32 and 40

struct VoiceRow {
  int slot;
  const char* name[kCharacterCount];  // NN of wave\<folder>\NN.ogg by character id; nullptr none
};

// The pair has no voice set of its own; its win and knock-out voices are mirrak's.
constexpr const char* kPairVoiceFolder = "mirrak";

// clang-format off
// slot  tolvar pellow sennit dunmor mirrak pair     ostrel garvin
constexpr VoiceRow kVoiceFiles[kVoiceSlotsLoaded] = {
  { 0, {"01", "01", "01", "01", "01", nullptr, "01", "01"}},
  { 1, {"02", "02", "02", "01", "02", nullptr, "02", "02"}},
  { 2, {"01", "01", "03", "01", "01", nullptr, "02", "01"}},
  { 3, {"02", "02", "04", "01", "02", nullptr, "01", "02"}},
  { 4, {"03", "03", "05", "00", "04", nullptr, "03", "03"}},
  { 5, {"04", "04", "06", "02", "05", nullptr, "04", "04"}},
  { 6, {"05", "05", "07", "03", "06", nullptr, "05", "05"}},
  { 7, {"06", "05", "25", "04", "07", nullptr, "06", "06"}},
  { 8, {"09", "07", "08", "05", "08", nullptr, "09", "09"}},
  { 9, {"10", "10", "10", "00", "10", nullptr, "10", "10"}},
  {10, {"11", "10", "10", "00", "11", nullptr, "10", "10"}},
  {11, {"13", "11", "13", "00", "13", nullptr, "13", "13"}},
  {12, {"14", "12", "14", "00", "14", nullptr, "14", "14"}},
  {13, {"15", "13", "15", "06", "15", nullptr, "15", "16"}},
  {14, {"16", "14", "16", "07", "16", nullptr, "16", "15"}},
  {15, {"17", "15", "17", "08", "17", nullptr, "17", "17"}},
  {16, {"18", "16", "18", "09", "18", nullptr, "18", "18"}},
  {17, {"19", "17", "19", "10", "19", nullptr, "19", "19"}},
  {18, {"25", "05", "11", "13", "21", nullptr, "07", "07"}},
  {19, {"26", "06", "09", "14", "20", nullptr, "08", "08"}},
  {20, {"27", "22", "25", "15", "22", nullptr, "25", "25"}},
  {21, {"21", "19", "22", "00", "31", "00",    "22", "22"}},
  {22, {"24", "21", "24", "00", "32", "00",    "24", "23"}},
  {23, {"28", "23", "26", "16", "23", nullptr, "26", "26"}},
  {24, {"29", "24", "27", "17", "24", nullptr, "27", "27"}},
  {25, {"30", "25", "28", "00", "25", nullptr, "28", "28"}},
  {26, {"31", "00", "29", "00", "26", nullptr, "29", "29"}},
  {27, {"32", "00", "30", "00", "27", nullptr, "00", "30"}},
  {28, {"33", "00", "31", "00", "28", nullptr, "00", "00"}},
  {29, {"34", "00", "32", "00", "00", nullptr, "00", "00"}},
  {30, {"35", "00", "00", "00", "00", nullptr, "00", "00"}},
  {31, {"7",  "00", "00", "00", "00", nullptr, "00", "00"}},
  {32, {"8",  "00", "00", "00", "00", nullptr, "00", "00"}},
  {40, {"20", "18", "20", "20", "30", nullptr, "20", "20"}},
};

// Rows of kVoiceFiles in load order: slots 0-17, 21, 22, 18, 19, 20, 23-32, 40.
constexpr int kVoiceLoadOrder[kVoiceSlotsLoaded] = {
  0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 18, 19, 20,
  23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
};
// clang-format on

unsigned CharactersPresent() {
  unsigned present = 0;
  for (const FighterRecord& r : fighters) {
    if (r.characterId >= 0 && r.characterId < kCharacterCount) present |= For(r.characterId);
  }
  return present;
}

// Every sound the battle loads, in load order, as each(file, complemented, handle entry): both voice sets,
// the stage music, then the battle sound table.
template <typename Each>
void ForEachBattleSound(Each&& each) {
  for (int player = 0; player < kPlayerCount; player++) {
    const int id = fighters[player].characterId;
    if (id < 0 || id >= kCharacterCount) continue;  // no fighter, no voices
    const char* folder = id == kCharacterPair ? kPairVoiceFolder : CharacterVoiceFolder(id);
    for (int row : kVoiceLoadOrder) {
      const VoiceRow& v = kVoiceFiles[row];
      const char* name = v.name[id];
      if (name == nullptr) continue;  // a slot without a file stays -1
      char path[64];
      std::snprintf(path, sizeof path, "wave\\%s\\%s.ogg", folder, name);
      each(path, false, &voiceHandles[player][v.slot]);
    }
  }

  if (stageIndex >= 0 && stageIndex < static_cast<int>(std::size(kStageMusic)) &&
      kStageMusic[stageIndex] != nullptr) {
    each(kStageMusic[stageIndex], true, &sceneSounds[0]);
  }

  const unsigned present = CharactersPresent();
  for (int n : kBattleSoundLoadOrder) {
    const BattleSound& s = kBattleSounds[n];
    if (s.when == kAlways || (s.when & present) != 0) each(s.file, s.complemented, &sceneSounds[n]);
  }
}

}  // namespace

void LoadBattleSounds() {
  // The previous scene's sounds are gone: nothing of theirs may be played by number or slot.
  for (int n = 0; n < kBattleSoundCount; n++) sceneSounds[n] = -1;
  ClearVoiceHandles();

  ForEachBattleSound([](const char* file, bool complemented, int32_t* handle) {
    *handle = LoadStoredSound({file, complemented});
  });

  if (storyStage > 0) {
    PlaySoundHandle(sceneSounds[38], kPlayLoop, 1);
    SetSoundVolume(9000, sceneSounds[38]);  // -10 dB under the dialogue
  }
}

void DecodeBattleSoundsAhead() {
  // Kept for as many sounds as the list yields, however long it grows; a deque keeps each name where it is
  // as names are added (the voices' paths are made on the way).
  std::deque<std::string> names;
  std::vector<SoundFile> sounds;
  ForEachBattleSound([&](const char* file, bool complemented, int32_t*) {
    names.emplace_back(file);
    sounds.push_back({names.back().c_str(), complemented});
  });
  DecodeSoundFilesAhead(static_cast<int>(sounds.size()), sounds.data());
}
