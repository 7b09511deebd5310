// Decoders from an open C file to whole PCM buffers: RIFF WAVE with PCM samples, and Ogg Vorbis.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdio>

// Decoded sound: samples from malloc (the caller frees them), or null when the file cannot
// be decoded. `format` is bytes per sample.
struct DecodedSound {
  void* samples = nullptr;
  int length = 0;    // sample frames
  int channels = 0;  // interleaved
  int format = 0;
  int hertz = 0;
};

// The most sample bytes one sound may hold: the size of an OpenAL buffer is an int.
constexpr std::size_t kLargestSampleBytes = INT_MAX;

DecodedSound ReadWavFile(std::FILE* file);
// The stream from the file's current position on. A stream that decodes to more than
// `limitBytes` (at most kLargestSampleBytes) gives null.
DecodedSound ReadOggFile(std::FILE* file);
DecodedSound ReadOggFile(std::FILE* file, std::size_t limitBytes);
