// The game's sound effects, synthesized from oscillators, noise, envelopes and sweeps: one
// recipe per sound id of the asset table.
#pragma once

#include <span>
#include <vector>

#include "synth.h"

// Samples per second of every effect.
inline constexpr int kSoundRate = static_cast<int>(synth::kRate);

using SoundMaker = void (*)(std::vector<float>& out);

struct SoundRecipe {
  int id;
  int lengthMs;          // the length the effect is meant to have
  SoundMaker make;       // fills a silent buffer of that length
  float peakDb = -3.0f;  // the peak level the finished effect is brought to
};

// The recipes for every sound of assets::kSounds.
std::span<const SoundRecipe> SoundRecipes();
const SoundRecipe* FindSoundRecipe(int id);

// The samples (mono, -1..1, at kSoundRate) of one effect, exactly as long as its recipe says.
std::vector<float> SynthesiseSound(const SoundRecipe& recipe);
