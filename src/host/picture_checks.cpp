// The PNG chunks are walked the way the decoder walks them, so that what it would read is
// checked and nothing it skips is.
#include "host/picture_checks.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr unsigned char kPngSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

std::uint32_t BigEndian32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

// A PNG chunk: its length, its type, the content, a 4-byte checksum. The decoder stops at the
// end chunk "IEND" and fails on a file that ends before it.
bool PngChunksInsideFile(std::FILE* file, long start) {
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const std::int64_t end = std::ftell(file);
  constexpr auto kSignatureSize = static_cast<std::int64_t>(sizeof kPngSignature);
  std::int64_t chunk = start + kSignatureSize;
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

// The decoder takes a file for JPEG when it starts with the marker "start of image": a 0xFF
// byte, any number of 0xFF fill bytes, then 0xD8.
bool StartsAsJpeg(std::FILE* file, long start) {
  std::fseek(file, start, SEEK_SET);
  if (std::getc(file) != 0xFF) return false;
  int byte = std::getc(file);
  while (byte == 0xFF) byte = std::getc(file);
  return byte == 0xD8;
}

}  // namespace

bool IsSafeToDecode(std::FILE* file) {
  const long start = std::ftell(file);
  if (start < 0) return false;
  unsigned char signature[sizeof kPngSignature];
  const bool png = std::fread(signature, 1, sizeof signature, file) == sizeof signature &&
                   std::memcmp(signature, kPngSignature, sizeof signature) == 0;
  const bool safe = png ? PngChunksInsideFile(file, start) : !StartsAsJpeg(file, start);
  std::fseek(file, start, SEEK_SET);
  return safe;
}
