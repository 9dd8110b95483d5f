// Rounding of the animations' fractional steps: to the nearest integer, halves to even (the
// current rounding mode), clamped into int so that no skin value or window size can make the
// conversion undefined. Portable.
#pragma once

#include <cmath>
#include <limits>

inline int RoundToInt(double Value) {
  constexpr double Lowest = std::numeric_limits<int>::min();
  constexpr double Highest = std::numeric_limits<int>::max();
  if (!(Value >= Lowest)) return std::numeric_limits<int>::min();
  if (Value > Highest) return std::numeric_limits<int>::max();
  return static_cast<int>(std::nearbyint(Value));
}
