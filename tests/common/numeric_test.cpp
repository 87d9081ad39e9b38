/*
 * Checks the double-to-int helpers. TruncateToInt rounds toward zero and saturates at INT_MIN and
 * INT_MAX. TruncateDamage also floors negatives at 0. Both turn NaN into 0, and ClampRatio holds
 * its result in [0, 1], with NaN read as 0.
 */
#include "common/numeric.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

TEST(Numeric, ConversionsStayInsideTheIntRange) {
  struct Case {
    double value;
    int truncated;
    int damage;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {2.9, 2, 2},
      {-2.9, -2, 0},
      {1e12, INT_MAX, INT_MAX},
      {-1e12, INT_MIN, 0},
      {inf, INT_MAX, INT_MAX},
      {-inf, INT_MIN, 0},
      {std::nan(""), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TruncateToInt(c.value), c.truncated) << "truncation of " << c.value;
    EXPECT_EQ(TruncateDamage(c.value), c.damage) << "damage of " << c.value;
  }
}

TEST(Numeric, RatioIsHeldBetweenZeroAndOne) {
  EXPECT_EQ(ClampRatio(0.25), 0.25);
  EXPECT_EQ(ClampRatio(-3), 0);
  EXPECT_EQ(ClampRatio(7), 1);
  EXPECT_EQ(ClampRatio(std::nan("")), 0) << "a NaN life share counts as no life";
}
