#include "tools/make_assets/sounds.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "tools/make_assets/audio.h"
#include "tools/make_assets/roster.h"

namespace assets {
namespace {

// clang-format off
// Sound effects under wave\se\, with the case of their names as the game spells them.
const char* const kEffectNames[] = {
  "25.WAV", "26.WAV", "27.WAV", "28.WAV", "31.WAV", "32.WAV", "34.WAV", "35.WAV", "38.WAV", "00.WAV",
  "hit.wav", "kiru.wav", "kiru2.wav", "down.wav", "bl.WAV", "tyou.WAV", "dassyu.WAV", "geji.WAV", "p.WAV",
  "k.WAV", "touei.WAV", "s.WAV", "hs.WAV", "yumitouei.WAV", "yumi.WAV", "steppu.WAV", "tyakuti.WAV",
  "hit2.WAV", "kiru3.WAV", "kiru4.WAV",
};
const int kMusicNumbers[] = {1, 2, 3, 4, 8, 9, 10, 11, 13, 14, 15};

// Story voices: per speaker folder, the ranges of scenario numbers the dialogues play.
struct VoiceRanges {
  const char* speaker;
  int ranges[4][2];
};
const VoiceRanges kScenarioVoices[] = {
  {"dorran", {{1, 13}, {17, 32}, {36, 42}}},
  {"garvin", {{1, 15}, {20, 41}, {46, 52}}},
  {"gravak", {{1, 1}}},
  {"kestle", {{1, 7}, {9, 13}, {17, 36}, {39, 40}}},
  {"mallek", {{23, 23}, {25, 36}, {41, 46}}},
  {"mirrak", {{1, 20}, {23, 24}, {26, 26}}},
  {"ostrel", {{1, 14}, {19, 41}, {45, 46}}},
  {"pellow", {{1, 3}, {6, 14}, {16, 16}}},
  {"pova",   {{1, 10}, {15, 28}, {30, 32}}},
  {"sennit", {{1, 9}, {13, 28}, {31, 35}, {38, 39}}},
  {"tissel", {{22, 22}, {24, 31}, {35, 39}}},
  {"tolvar", {{1, 19}, {23, 24}}},
  {"wendo",  {{1, 10}, {14, 14}, {16, 20}, {22, 23}}},
};
const char* const kOstrelDemo[] = {"01", "02", "03", "04", "05", "06", "07", "08", "a", "b", "c", "d", "e", "f"};
// clang-format on

// Levels (1 = full scale). The battle plays these at the volumes the game gives, mostly full, and the mixer
// adds whatever plays at once: the looping music, both fighters' voices and their swings, hits and guards.
// Each is kept low enough that the music with two voices and two effects together stays below full scale.
constexpr double kEffectLevel = 0.25;
constexpr double kVoiceLevel = 0.2;
constexpr double kSystemLevel = 0.25;
constexpr double kMusicLevel = 0.4;  // of the tune's own level: a peak near 0.18

// A pitch from a name: the notes of one pentatonic octave above 220 Hz, and the octave above that.
double PitchOf(const std::string& name) {
  static const double kSteps[5] = {1.0, 9.0 / 8, 5.0 / 4, 3.0 / 2, 5.0 / 3};
  const uint32_t h = NameHash(name);
  return 220.0 * kSteps[h % 5] * ((h >> 8) % 2 + 1);
}

// A voice: two or three short syllables around the speaker's pitch.
std::vector<int16_t> Voice(const std::string& speaker, const std::string& file) {
  const double base = PitchOf(speaker) * 0.8;
  const uint32_t h = NameHash(file);
  std::vector<int16_t> out;
  const int syllables = 2 + h % 2;
  for (int k = 0; k < syllables; ++k) {
    const double sweep = ((h >> (4 + k)) & 1) ? 1.3 : 0.8;
    std::vector<int16_t> s = DecayingTone(base * (1.0 + 0.15 * ((h >> (8 + 2 * k)) % 3)), 0.12, sweep, kVoiceLevel);
    out.insert(out.end(), s.begin(), s.end());
    out.insert(out.end(), kSoundRate / 40, 0);
  }
  return out;
}

std::vector<int16_t> Music(int number) {
  // Four bars of a simple arpeggio in a key of its own.
  const double root = 196.0 * std::pow(2.0, (number % 7) / 12.0);
  const double shape[16] = {1, 1.25, 1.5, 2, 1.5, 1.25, 1, 0.75, 1.125, 1.5, 1.6875, 2.25, 1.6875, 1.5, 1.125, 1};
  std::vector<double> notes;
  for (double s : shape) notes.push_back(root * s);
  return Tune(notes, 0.25, kMusicLevel);
}

std::string TwoDigits(int n) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

}  // namespace

void AddSoundJobs(Tree* tree, std::vector<std::function<void()>>* jobs) {
  jobs->push_back([tree] {
    for (const char* name : kEffectNames) {
      const std::string path = std::string("wave\\se\\") + name;
      tree->Write(path, EncodeWav(DecayingTone(PitchOf(path) * 2, 0.15, 0.7, kEffectLevel)));
    }
    for (int n = 39; n <= 78; ++n) {
      if (n == 61) continue;
      const std::string path = "wave\\se\\" + std::to_string(n) + ".wav";
      tree->Write(path, EncodeWav(DecayingTone(PitchOf(path) * 2, 0.15, 0.7, kEffectLevel)));
    }
  });
  jobs->push_back([tree] {
    for (int n = 4; n <= 8; ++n) {
      const std::string path = "wave\\system\\" + TwoDigits(n) + ".ogg";
      tree->Write(path, EncodeOgg(DecayingTone(PitchOf(path), 0.4, 1.5, kSystemLevel), static_cast<int>(NameHash(path))));
    }
  });
  for (int number : kMusicNumbers) {
    jobs->push_back([tree, number] {
      const std::string path = "wave\\music\\" + TwoDigits(number) + ".ogg";
      // Music is stored complemented, like the pictures.
      tree->Write(path, Complement(EncodeOgg(Music(number), static_cast<int>(NameHash(path)))));
    });
  }
  // Battle voices, slots by two-digit names 00-35 (and tolvar's one-digit 7 and 8).
  for (const FighterArt& f : kRoster) {
    if (f.voiceFolder[0] == '\0') continue;
    jobs->push_back([tree, &f] {
      const std::string dir = std::string("wave\\") + f.voiceFolder + "\\";
      for (int n = 0; n <= 35; ++n) {
        const std::string path = dir + TwoDigits(n) + ".ogg";
        tree->Write(path, EncodeOgg(Voice(f.voiceFolder, path), static_cast<int>(NameHash(path))));
      }
      if (f.id == 0) {
        for (const char* name : {"7.ogg", "8.ogg"}) {
          tree->Write(dir + name, EncodeOgg(Voice(f.voiceFolder, dir + name), static_cast<int>(NameHash(dir + name))));
        }
      }
    });
  }
  for (const VoiceRanges& v : kScenarioVoices) {
    jobs->push_back([tree, &v] {
      for (const auto& range : v.ranges) {
        for (int n = range[0]; n != 0 && n <= range[1]; ++n) {
          char name[32];
          std::snprintf(name, sizeof name, "s_%03d.ogg", n);
          const std::string path = std::string("wave\\") + v.speaker + "\\scenario\\" + name;
          tree->Write(path, EncodeOgg(Voice(v.speaker, path), static_cast<int>(NameHash(path))));
        }
      }
    });
  }
  jobs->push_back([tree] {
    for (const char* n : kOstrelDemo) {
      const std::string path = std::string("wave\\ostrel\\demo\\demo_") + n + ".ogg";
      tree->Write(path, EncodeOgg(Voice("ostrel", path), static_cast<int>(NameHash(path))));
    }
    for (int n = 1; n <= 8; ++n) {
      const std::string path = "wave\\harrov\\demo\\demo_" + TwoDigits(n) + ".ogg";
      tree->Write(path, EncodeOgg(Voice("harrov", path), static_cast<int>(NameHash(path))));
    }
  });
}

}  // namespace assets
