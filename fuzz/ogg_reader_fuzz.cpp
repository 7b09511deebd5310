// Fuzz target: the Ogg Vorbis reader on arbitrary bytes. A decoded sound has a channel count
// Vorbis allows, 16-bit samples, a rate, and no more sample bytes than its limit; libFuzzer's
// malloc limit catches any allocation sized by a header instead of by the stream.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "audio/sound_formats.h"

namespace {

// Silence decodes from a few bytes to many samples; the limit keeps such streams small here.
constexpr std::size_t kSampleLimitBytes = 8 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;  // fmemopen refuses an empty buffer
  std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
  if (!file) return 0;
  const DecodedSound sound = ReadOggFile(file, kSampleLimitBytes);
  std::fclose(file);
  if (sound.samples) {
    const auto bytes =
        static_cast<std::uint64_t>(sound.length) * static_cast<std::uint64_t>(sound.channels) * 2;
    if (sound.length < 0 || sound.channels < 1 || sound.channels > 255 || sound.format != 2 ||
        sound.hertz < 1 || bytes > kSampleLimitBytes) {
      std::abort();
    }
    // Address sanitizer reports a buffer shorter than the samples here.
    if (bytes > 0) {
      volatile char last = static_cast<const char*>(sound.samples)[bytes - 1];
      (void)last;
    }
  }
  std::free(sound.samples);
  return 0;
}
