// The game's random numbers: one process-wide generator, stepped once by every RandomUnit, and
// c_MyApp::RandomInt, which builds whole numbers from it (defined beside RandomUnit). Every
// random choice of the game goes through them in a fixed order, so a game replays exactly from
// its seed.
#pragma once

#include <cstdint>

// The generator's state; the global initialisation sets it to kInitialRandomSeed.
constexpr std::uint32_t kInitialRandomSeed = 1234;
extern std::uint32_t g_randomSeed;

// One step of the generator: a float in [0, 1) with 24 random bits.
float RandomUnit();
