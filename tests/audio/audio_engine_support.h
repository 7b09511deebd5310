// What the audio engine tests share: a GLFW host without a window (its real file services
// decode the sounds), WAV files written on the spot, and waiting for a sound to end.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <thread>

#include "host/host_loop.h"
#include "support/fake_platform.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"
#include "support/wav_bytes.h"

namespace audio_test {

struct Tone {
  double seconds = 0.1;
  int channels = 1;
  int bits = 16;
  int hertz = 22050;
};

// A canonical PCM WAV file holding a 440 Hz sine at half amplitude on every channel.
inline void WriteToneWav(const std::filesystem::path& file, const Tone& tone) {
  const int bytesPerSample = tone.bits / 8;
  const auto frames = static_cast<std::uint32_t>(tone.seconds * tone.hertz);
  std::string samples;
  const double fullScale = std::ldexp(1.0, tone.bits - 1) - 1;
  for (std::uint32_t frame = 0; frame < frames; ++frame) {
    const double wave = 0.5 * std::sin(2 * std::numbers::pi * 440 * frame / tone.hertz);
    auto value = static_cast<std::int32_t>(std::lround(wave * fullScale));
    if (tone.bits == 8) value += 128;  // 8-bit samples are unsigned
    for (int c = 0; c < tone.channels; ++c) {
      samples += LittleEndian(static_cast<std::uint32_t>(value), bytesPerSample);
    }
  }
  WriteFileBytes(file, CanonicalWav(tone.channels, tone.bits, tone.hertz, samples));
}

// Polls until `done` holds, for at most a few seconds of real time (OpenAL plays in real time).
template <class Predicate>
bool WaitFor(Predicate done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace audio_test
