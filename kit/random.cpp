// The game's one random generator, the classic linear congruential one, so that a seed replays a fight.
#include "kit/kit.h"

namespace {
unsigned randomState = 1;
}

void SeedRandom(unsigned seed) { randomState = seed; }

int Random() {
  randomState = randomState * 214013u + 2531011u;
  return static_cast<int>((randomState >> 16) & 0x7FFF);
}
