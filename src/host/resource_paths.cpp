// Resource addresses and whole-file reads: the "vindle://" mapping onto folders under the
// working directory, the data-folder rule for bare asset names, opening, and reading a whole
// file as bytes or as text.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/resource_paths.h"

#include "host/diagnostics.h"
#include "host/host_loop.h"
#include "host/text_codec.h"

namespace {

struct AddressPrefix {
  const char* scheme;
  const char* folder;
};

// Where the game's data lives, and where bare asset names are placed.
constexpr const char* kDataAddress = "vindle://data/";

// Prefixes are case-sensitive.
constexpr AddressPrefix kAddressPrefixes[] = {
    {kDataAddress, "./data/"},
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

// A text file's bytes by their byte-order mark; bytes that are not UTF-8 are reported and kept
// one per code unit.
String DecodeTextFile(const unsigned char* bytes, int length) {
  DecodedText decoded = DecodeTextBytes(bytes, static_cast<std::size_t>(length));
  if (!decoded.validUtf8) PrintLine("Invalid UTF-8!");
  return decoded.text;
}

}  // namespace

String ResolveDataPath(const String& path) {
  // A ":/" whose slash is the first slash belongs to a scheme or a drive prefix.
  const int schemeEnd = path.Find(":/");
  if (schemeEnd >= 0 && path.Find("/") == schemeEnd + 1) return path;
  if (path.StartsWith("./") || path.StartsWith("/")) return path;
  return kDataAddress + path;
}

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
  auto* buffer = static_cast<unsigned char*>(std::malloc(contents.empty() ? 1 : contents.size()));
  if (!buffer) return nullptr;
  std::copy(contents.begin(), contents.end(), buffer);
  *length = static_cast<int>(contents.size());
  return buffer;
}

String QorGame::ReadTextFile(const String& path) {
  int length = 0;
  unsigned char* bytes = ReadResourceBytes(path, &length);
  if (!bytes) return String();
  String text = DecodeTextFile(bytes, length);
  std::free(bytes);
  return text;
}
