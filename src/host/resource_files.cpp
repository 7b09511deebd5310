// Resource addresses and file reading: the "vindle://" mapping onto folders under the working
// directory, opening, whole-file reads, and the decoder entries of the GLFW host.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/resource_files.h"

#include "host/host_loop.h"

#include "audio/sound_formats.h"
#include "host/picture_checks.h"
#include "host/text_codec.h"

#include <stb_image.h>

namespace {

struct AddressPrefix {
  const char* scheme;
  const char* folder;
};

// Prefixes are case-sensitive.
constexpr AddressPrefix kAddressPrefixes[] = {
    {"vindle://data/", "./data/"},
    {"vindle://internal/", "./internal/"},
    {"vindle://external/", "./external/"},
};

// A C library open mode ("rb", "wb", "a+", ...) as flags for open(2) and the mode for fdopen.
struct OpenMode {
  int flags;
  bool truncate;
  const char* stdioMode;
};

std::optional<OpenMode> ParseOpenMode(const std::string& mode) {
  if (mode.empty()) return std::nullopt;
  const bool update = mode.find('+') != std::string::npos;
  const int writeAccess = update ? O_RDWR : O_WRONLY;
  switch (mode[0]) {
    case 'r':
      return OpenMode{update ? O_RDWR : O_RDONLY, false, update ? "r+" : "r"};
    case 'w':
      return OpenMode{writeAccess | O_CREAT, true, update ? "w+" : "w"};
    case 'a':
      return OpenMode{writeAccess | O_CREAT | O_APPEND, false, update ? "a+" : "a"};
    default:
      return std::nullopt;
  }
}

// A picture with some area and neither side above `limit`.
bool FitsImageLimit(int width, int height, int limit) {
  return width > 0 && height > 0 && width <= limit && height <= limit;
}

}  // namespace

int OpenRegularFile(const std::string& path, int flags) {
  // Without O_NONBLOCK, opening a named pipe waits for the other end for ever; anything but a
  // regular file (a folder, a pipe, a device) is no file to read or write here.
  const int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
      fcntl(fd, F_SETFL, flags & O_APPEND) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

String QorGlfwGame::MapResourcePath(const String& path) {
  for (const AddressPrefix& prefix : kAddressPrefixes) {
    const String scheme(prefix.scheme);
    if (path.StartsWith(scheme)) return String(prefix.folder) + path.Slice(scheme.Length());
  }
  if (path.StartsWith("vindle:")) return String();
  return path;
}

std::FILE* QorGame::OpenResourceFile(const String& path, const String& mode) {
  const String mapped = MapResourcePath(path);
  if (mapped.IsEmpty()) return nullptr;
  const std::optional<OpenMode> open = ParseOpenMode(EncodeUtf8(mode));
  if (!open) return nullptr;
  // The mapped path goes to the system as UTF-8, in place of a wide-character open.
  const int fd = OpenRegularFile(EncodeUtf8(mapped), open->flags);
  if (fd < 0) return nullptr;
  if (open->truncate && ftruncate(fd, 0) != 0) {
    close(fd);
    return nullptr;
  }
  std::FILE* file = fdopen(fd, open->stdioMode);
  if (!file) close(fd);
  return file;
}

unsigned char* QorGame::ReadResourceBytes(const String& path, int* length) {
  std::FILE* file = OpenResourceFile(path, "rb");
  if (!file) return nullptr;
  std::string contents;
  char block[4096];
  for (;;) {
    const size_t count = std::fread(block, 1, sizeof(block), file);
    contents.append(block, count);
    if (count < sizeof(block)) break;
  }
  std::fclose(file);
  // The length is reported as an int.
  if (contents.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  auto* buffer = static_cast<unsigned char*>(std::malloc(contents.size() ? contents.size() : 1));
  if (!buffer) return nullptr;
  std::memcpy(buffer, contents.data(), contents.size());
  *length = static_cast<int>(contents.size());
  return buffer;
}

unsigned char* QorGlfwGame::LoadImagePixels(const String& path, int* width, int* height,
                                            int* depth) {
  std::FILE* file = OpenResourceFile(path, "rb");
  if (!file) return nullptr;
  // What the decoder would take on trust first, then the header: a picture too large for any
  // texture is refused before its decoding takes the memory of its whole size.
  int headerWidth = 0, headerHeight = 0, headerDepth = 0;
  unsigned char* pixels = nullptr;
  if (IsSafeToDecode(file) &&
      stbi_info_from_file(file, &headerWidth, &headerHeight, &headerDepth) &&
      FitsImageLimit(headerWidth, headerHeight, imageSideLimit)) {
    // 0 components requested: the file's own channel count, 8 bits each.
    pixels = stbi_load_from_file(file, width, height, depth, 0);
  }
  std::fclose(file);
  // A decode without area (a GIF of no size does that) is no picture either.
  if (pixels && !FitsImageLimit(*width, *height, imageSideLimit)) {
    stbi_image_free(pixels);
    return nullptr;
  }
  return pixels;
}

// The decoder is chosen by the path's ending, whatever the case of its letters.
void* QorGlfwGame::LoadSoundSamples(const String& path, int* length, int* channels, int* format,
                                    int* hertz) {
  std::FILE* file = OpenResourceFile(path, "rb");
  if (!file) return nullptr;
  const String lowered = path.ToLower();
  DecodedSound sound;
  if (lowered.EndsWith(".wav")) {
    sound = ReadWavFile(file);
  } else if (lowered.EndsWith(".ogg")) {
    sound = ReadOggFile(file);
  }
  std::fclose(file);
  if (sound.samples) {
    *length = sound.length;
    *channels = sound.channels;
    *format = sound.format;
    *hertz = sound.hertz;
  }
  return sound.samples;
}
