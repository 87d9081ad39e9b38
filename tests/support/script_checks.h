// What fighters' move-script tests check alike: the frame-2 cues every script plays (one coin, the voice it
// picks, the swing sounds) and the attack objects a script spawns.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/attack_objects.h"
#include "common/effects.h"
#include "kit/kit.h"
#include "tests/support/fighter_fixture.h"

namespace testsupport {

// The log lines of battle sound n and of player one's voice slot s.
inline std::string SoundPlayed(int n) { return "play " + std::to_string(kFixtureSoundBase + n) + " 1 1"; }
inline std::string VoicePlayed(int slot) { return "play " + std::to_string(kFixtureVoiceBase + slot) + " 1 1"; }

struct FrameTwoCueCase {
  int move;
  int voiceA, voiceB;  // the voice on a coin of 0 and of 1; -1 none
  std::vector<int> sounds;
};

// For each case and four seeds: `runAtFrameTwo(move)` sets the fighter up and runs its script in the move
// at frame 2. The log must be the coin's voice and then the sounds, and exactly one number drawn.
inline void ExpectVoiceThenSoundsAtFrameTwo(std::span<const FrameTwoCueCase> cases,
                                            const std::function<void(int move)>& runAtFrameTwo) {
  for (const FrameTwoCueCase& c : cases) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
      SeedRandom(seed);
      const int coin = Random() % 2;
      const int next = Random();
      SeedRandom(seed);
      runAtFrameTwo(c.move);
      std::vector<std::string> want;
      const int voice = coin == 0 ? c.voiceA : c.voiceB;
      if (voice >= 0) want.push_back(VoicePlayed(voice));
      for (int s : c.sounds) want.push_back(SoundPlayed(s));
      EXPECT_EQ(TakeSoundLog(), want) << "move " << c.move << " seed " << seed;
      EXPECT_EQ(Random(), next) << "one coin drawn, move " << c.move;
    }
  }
}

// The freeze-background burst as a script leaves it after `drawnBefore` numbers of `seed`: entries 0-14
// and 15-29 each from three draws (variant, x, y), entry 30 untouched. Re-seeds the generator.
inline void ExpectBackgroundBurst(unsigned seed, int drawnBefore) {
  SeedRandom(seed);
  for (int i = 0; i < drawnBefore; ++i) Random();
  const EffectEntry* burst = effectPools[kPoolFreezeBackground];
  for (int i = 0; i < 30; ++i) {
    const int variant = Random() % 40 + 10;
    const int x = i < 15 ? Random() % 1280 - 640 : Random() % 640 - 1280;
    const int y = Random() % 380;
    EXPECT_EQ(burst[i].age, 1) << "entry " << i;
    EXPECT_EQ(burst[i].variant, variant) << "entry " << i;
    EXPECT_EQ(burst[i].x, x) << "entry " << i;
    EXPECT_EQ(burst[i].y, y) << "entry " << i;
  }
  EXPECT_EQ(burst[30].age, 0);
}

// The first live attack object of the kind, or nullptr.
inline const AttackObject* LiveAttackObject(int kind) {
  for (const AttackObject& row : attackObjects) {
    if (row.age > 0 && row.kind == kind) return &row;
  }
  return nullptr;
}

}  // namespace testsupport
