// Ogg Vorbis reader over libvorbisfile: the whole stream decoded into one growing buffer of
// interleaved signed 16-bit samples.
//
// The stream is read forward only, from the file's current position: without seeking, the
// library makes no scans through the file for its links and their lengths, and reads each page
// once, in order.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "audio/sound_formats.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace {

// Free room, in sample frames, kept ahead of every read: as many as one Vorbis packet gives at
// most, so that reads are never cut short for want of room.
constexpr std::size_t kFrameRoom = 4096;
constexpr int kBytesPerSample = 2;

std::size_t ReadFromFile(void* buffer, std::size_t size, std::size_t count, void* file) {
  return std::fread(buffer, size, count, static_cast<std::FILE*>(file));
}

// What the samples in the buffer are: a chained stream may change both at a link.
struct StreamLayout {
  int channels;
  long hertz;
  bool operator==(const StreamLayout&) const = default;
};

StreamLayout CurrentLayout(OggVorbis_File& stream) {
  const vorbis_info* info = ov_info(&stream, -1);
  return info ? StreamLayout{info->channels, info->rate} : StreamLayout{0, 0};
}

// Samples from malloc, grown by doubling; holding more than `maxBytes` fails the decode.
class SampleBuffer {
 public:
  SampleBuffer(std::size_t channels, std::size_t maxBytes)
      : frameBytes(channels * kBytesPerSample), limitBytes(maxBytes) {}
  ~SampleBuffer() { std::free(bytes); }
  SampleBuffer(const SampleBuffer&) = delete;
  SampleBuffer& operator=(const SampleBuffer&) = delete;

  // Room for kFrameRoom more frames; false when the memory is not there.
  bool MakeRoom() {
    const std::size_t needed = used + kFrameRoom * frameBytes;
    if (needed <= capacity) return true;
    // Past the limit a decode fails anyway, so the buffer never grows far beyond it.
    const std::size_t grown =
        std::max(needed, std::min(2 * capacity, limitBytes + kFrameRoom * frameBytes));
    auto* larger = static_cast<char*>(std::realloc(bytes, grown));
    if (!larger) return false;
    bytes = larger;
    capacity = grown;
    return true;
  }
  char* FreePart() { return bytes + used; }
  int FreeBytes() const {
    return static_cast<int>(std::min<std::size_t>(capacity - used, INT_MAX));
  }
  // False when the samples are more than the limit allows.
  bool Add(std::size_t count) {
    used += count;
    return used <= limitBytes;
  }
  std::size_t Frames() const { return used / frameBytes; }
  void* Release() {
    void* released = bytes;
    bytes = nullptr;
    return released;
  }

 private:
  const std::size_t frameBytes;
  const std::size_t limitBytes;
  char* bytes = nullptr;
  std::size_t capacity = 0;
  std::size_t used = 0;
};

// Decodes up to the end of the stream, up to a link in another layout, or up to an error
// that ends the stream; false when the memory or the buffer's limit does not allow.
bool DecodeSamples(OggVorbis_File& stream, const StreamLayout& layout, SampleBuffer& samples) {
  for (;;) {
    if (!samples.MakeRoom()) return false;
    int link = 0;
    // Little-endian, 16 bits, signed.
    const long count =
        ov_read(&stream, samples.FreePart(), samples.FreeBytes(), 0, kBytesPerSample, 1, &link);
    // A hole is a gap in the pages (a page lost or damaged); the stream goes on after it.
    if (count == OV_HOLE) continue;
    if (count <= 0 || CurrentLayout(stream) != layout) return true;
    if (!samples.Add(static_cast<std::size_t>(count))) return false;
  }
}

}  // namespace

DecodedSound ReadOggFile(std::FILE* file) {
  return ReadOggFile(file, kLargestSampleBytes);
}

DecodedSound ReadOggFile(std::FILE* file, std::size_t limitBytes) {
  // Read only: the library neither seeks in the file nor closes it.
  const ov_callbacks callbacks = {ReadFromFile, nullptr, nullptr, nullptr};
  OggVorbis_File stream;
  if (ov_open_callbacks(file, &stream, nullptr, 0, callbacks) != 0) return {};
  const StreamLayout layout = CurrentLayout(stream);
  DecodedSound sound;
  // The sample rate is an int for the audio engine.
  if (layout.channels > 0 && layout.hertz > 0 && layout.hertz <= INT_MAX) {
    SampleBuffer samples(static_cast<std::size_t>(layout.channels),
                         std::min(limitBytes, kLargestSampleBytes));
    if (DecodeSamples(stream, layout, samples)) {
      sound.length = static_cast<int>(samples.Frames());
      sound.channels = layout.channels;
      sound.format = kBytesPerSample;
      sound.hertz = static_cast<int>(layout.hertz);
      sound.samples = samples.Release();
    }
  }
  ov_clear(&stream);
  return sound;
}
