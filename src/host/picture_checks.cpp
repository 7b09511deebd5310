// The PNG chunks are walked the way the decoder walks them, so that what it would read is
// checked and nothing it skips is.
#include "host/picture_checks.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr unsigned char kPngSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
// A JPEG file starts with the marker "start of image".
constexpr unsigned char kJpegStart[2] = {0xFF, 0xD8};

std::uint32_t BigEndian32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// A PNG chunk: its length, its type, the content, a 4-byte checksum. The decoder stops at the
// end chunk "IEND" and fails on a file that ends before it.
bool PngChunksInsideFile(std::FILE* file, long start) {
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const std::int64_t end = std::ftell(file);
  std::int64_t chunk = start + sizeof kPngSignature;
  for (;;) {
    unsigned char header[8];
    if (std::fseek(file, static_cast<long>(chunk), SEEK_SET) != 0 ||
        std::fread(header, 1, sizeof header, file) != sizeof header) {
      return false;
    }
    if (std::memcmp(header + 4, "IEND", 4) == 0) return true;
    const std::int64_t contentEnd = chunk + 8 + BigEndian32(header);
    if (contentEnd > end) return false;
    chunk = contentEnd + 4;
  }
}

}  // namespace

bool IsSafeToDecode(std::FILE* file) {
  const long start = std::ftell(file);
  if (start < 0) return false;
  unsigned char signature[sizeof kPngSignature];
  const std::size_t count = std::fread(signature, 1, sizeof signature, file);
  bool safe = true;
  if (count >= sizeof kJpegStart && std::memcmp(signature, kJpegStart, sizeof kJpegStart) == 0) {
    safe = false;
  } else if (count == sizeof kPngSignature &&
             std::memcmp(signature, kPngSignature, sizeof kPngSignature) == 0) {
    safe = PngChunksInsideFile(file, start);
  }
  std::fseek(file, start, SEEK_SET);
  return safe;
}
