// The game's random-number generator written out again for tests to compare the game with: the
// linear congruential step modulo 2^32, the float in [0, 1) taken from bits 8 to 31 of the seed,
// and RandomInt built on it in single precision.
#pragma once

#include <cmath>
#include <cstdint>

struct ReferenceGenerator {
  std::uint32_t seed;

  void Step() { seed = seed * 1664525u + 1013904223u; }
  float Unit() {
    Step();
    return static_cast<float>((seed >> 8) & 0xFFFFFFu) / 16777216.0f;
  }
  int Int(float low, float high) {
    const float u = Unit();
    const float top = high + 0.99f;
    const float span = top - low;
    return static_cast<int>(std::floor(low + span * u));
  }
};

// How many steps of the generator lead from one seed to the other (up to a limit); -1 when
// none does.
inline int GeneratorSteps(std::uint32_t from, std::uint32_t to) {
  ReferenceGenerator generator{from};
  for (int steps = 0; steps < 100000; ++steps) {
    if (generator.seed == to) return steps;
    generator.Step();
  }
  return -1;
}
