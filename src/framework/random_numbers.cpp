// The shared random number generator and the whole random numbers built from it.
#include "framework/random_numbers.h"

#include "game/my_app.h"
#include "host/numeric.h"

std::uint32_t g_randomSeed = kInitialRandomSeed;

float RandomUnit() {
  // A linear congruential step modulo 2^32 (unsigned arithmetic wraps by definition).
  g_randomSeed = g_randomSeed * 1664525u + 1013904223u;
  return static_cast<float>((g_randomSeed >> 8) & 0xFFFFFFu) / 16777216.0f;
}

int c_MyApp::RandomInt(float low, float high) {
  // Single precision throughout: every intermediate is a float.
  const float u = RandomUnit();
  const float top = high + 0.99f;
  const float span = top - low;
  const float offset = span * u;
  return FloorToInt(low + offset);
}
