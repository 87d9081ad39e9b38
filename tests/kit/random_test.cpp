/*
 * Checks the seeded generator: seed 1 gives four known values, and seeding again with one value
 * replays what it gave.
 */
#include <gtest/gtest.h>

#include "kit/kit.h"

TEST(KitRandom, SeedOneGivesTheKnownSequence) {
  SeedRandom(1);
  const int expected[] = {41, 18467, 6334, 26500};
  for (int e : expected) EXPECT_EQ(Random(), e) << "the generator must match the game's own sequence";
}

TEST(KitRandom, ReseedingReplays) {
  SeedRandom(12345);
  int a = Random(), b = Random();
  SeedRandom(12345);
  EXPECT_EQ(Random(), a);
  EXPECT_EQ(Random(), b);
}
