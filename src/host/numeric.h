// Number conversions, angles and clock differences shared by the drawing state and the game.
// Floats are truncated to whole numbers in many places; these conversions are defined for every
// float (NaN reads as 0, values beyond the int range as the nearest int), so odd window sizes
// and stray values never reach an undefined conversion.
#pragma once

#include <climits>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdlib>

// pi / 180 in single precision: degrees to radians.
constexpr float kDegreesToRadians = 0.017453292f;

// Truncation toward zero, saturating at the int range.
inline int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0) return INT_MAX;
  if (value <= -2147483649.0) return INT_MIN;
  return static_cast<int>(value);
}

// Rounding down, saturating at the int range.
inline int FloorToInt(double value) {
  return TruncToInt(std::floor(value));
}

// A count or index held in a signed integer, as the size type of the standard containers. A
// negative one is a fault in the caller: it stops the program here rather than wrapping round to
// an index far out of range.
template <std::signed_integral Integer>
constexpr std::size_t ToSize(Integer value) {
  if (value < 0) std::abort();
  return static_cast<std::size_t>(value);
}

// Milliseconds from `earlier` to `later` on the host's clock, which wraps round after 2^31
// of them: the difference is taken modulo 2^32, so it stays right across the wrap.
inline int MillisBetween(int earlier, int later) {
  return static_cast<int>(static_cast<unsigned>(later) - static_cast<unsigned>(earlier));
}

inline float SinDegrees(float degrees) {
  return std::sin(degrees * kDegreesToRadians);
}

inline float CosDegrees(float degrees) {
  return std::cos(degrees * kDegreesToRadians);
}
