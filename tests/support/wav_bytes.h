// Canonical PCM WAV files built in memory for tests: the 44-byte header ("RIFF", a 16-byte
// "fmt " chunk, "data") in front of the sample bytes, every number little-endian.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

// The low `size` bytes of `value`, least significant first.
inline std::string LittleEndian(std::integral auto value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return bytes;
}

// `data` holds the samples as the file stores them, interleaved by channel.
inline std::string CanonicalWav(int channels, int bits, int hertz, const std::string& data) {
  const int blockAlign = channels * (bits / 8);
  const auto dataBytes = static_cast<std::uint32_t>(data.size());
  return "RIFF" + LittleEndian(36 + dataBytes, 4) + "WAVE" + "fmt " + LittleEndian(16, 4) +
         LittleEndian(1, 2) /* PCM */ + LittleEndian(channels, 2) + LittleEndian(hertz, 4) +
         LittleEndian(hertz * blockAlign, 4) + LittleEndian(blockAlign, 2) + LittleEndian(bits, 2) +
         "data" + LittleEndian(dataBytes, 4) + data;
}
