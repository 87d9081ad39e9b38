// Float-to-int conversions that stay defined whatever the value: damage, speeds, positions and gauges are
// floats that a long combo, a far-off camera or a bad data file can push past the int range, where a plain
// cast is undefined.
#pragma once

#include <climits>
#include <cmath>

// Truncates toward zero after clamping to the int range (a NaN counts as 0).
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// The same, never below 0: damage.
inline int TruncateDamage(double value) {
  const int d = TruncateToInt(value);
  return d < 0 ? 0 : d;
}

// A ratio held to 0..1 (a NaN counts as 0).
inline double ClampRatio(double value) {
  if (!(value > 0)) return 0;
  return value > 1 ? 1 : value;
}
