// The saved-state file "./.vindlestate". A save writes the whole text to a temporary file
// beside the state file, flushes it to the disk and renames it over the state file, so the file
// holds either the previous state or the new one, whole, whatever stops the program or the
// machine during a save. Temporary files of saves cut off that way are removed by the next
// save. A load reads it as any text file.
//
// The replacement stands for the file the player has: a symbolic link is followed and the file
// it leads to is replaced (the link stays), and the new file gets the old one's mode and owner.
// Where a replacement would lose something, the file is rewritten in place instead, as a plain
// write does: when no temporary file can be created beside it (a folder the player may not
// write), when other hard links share it, or when its owner cannot be kept. Anything but a
// regular file (a folder, a named pipe, a device) is never opened for a save.
#include "host/saved_state.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/qor_game.h"
#include "host/resource_paths.h"
#include "host/text_codec.h"

namespace {

const char* const kStateFilePath = "./.vindlestate";
// Temporary names left by a process that was killed are skipped, up to this many.
constexpr int kTemporaryNameAttempts = 100;

// Symbolic links followed through this many steps at most; a longer chain is a loop.
constexpr int kMaxLinkSteps = 40;

// The folder part of `path`, ending in "/", or "./" for a bare name.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// The name part of `path`, after its last "/", or the whole of a bare name.
std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a chain of symbolic links ends at, which need not exist yet (a save creates it).
std::string FollowLinks(std::string path) {
  for (int step = 0; step < kMaxLinkSteps; ++step) {
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof(target));
    if (length < 0 || length == static_cast<ssize_t>(sizeof(target))) return path;
    const std::string link(target, static_cast<std::size_t>(length));
    // A relative link leads from the folder the link is in.
    if (link[0] == '/') {
      path = link;
    } else {
      path = FolderOf(path);
      path += link;
    }
  }
  return path;
}

std::string TemporaryPrefix(const std::string& target) {
  return target + ".tmp-";
}

// The process id in a temporary name's "<pid>-<attempt>" ending, or 0 for any other ending.
pid_t TemporaryOwner(std::string_view ending) {
  const char* const end = ending.data() + ending.size();
  pid_t owner = 0;
  int attempt = 0;
  const auto [afterOwner, ownerError] = std::from_chars(ending.data(), end, owner);
  if (ownerError != std::errc() || afterOwner == end || *afterOwner != '-') return 0;
  const auto [afterAttempt, attemptError] = std::from_chars(afterOwner + 1, end, attempt);
  if (attemptError != std::errc() || afterAttempt != end || attempt < 0) return 0;
  return owner > 0 ? owner : 0;
}

// Temporary files left by saves that never finished: those of processes that no longer run,
// and this process's own from an earlier process that had the same id (no save of this one
// is under way). Those of other running processes may still be renamed into place.
void RemoveAbandonedTemporaries(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string prefix = TemporaryPrefix(NameOf(target));
  DIR* entries = opendir(folder.c_str());
  if (!entries) return;
  while (const dirent* entry = readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const pid_t owner = TemporaryOwner(name.substr(prefix.size()));
    if (owner == 0) continue;
    if (owner == getpid() || (kill(owner, 0) != 0 && errno == ESRCH)) {
      unlinkat(dirfd(entries), entry->d_name, 0);
    }
  }
  closedir(entries);
}

// A new file beside `target`, named after it and this process; -1 when none can be created.
int CreateTemporaryFile(const std::string& target, std::string& name) {
  for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
    name = TemporaryPrefix(target) + std::to_string(getpid()) + "-" + std::to_string(attempt);
    const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool WriteWhole(int fd, const std::string& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<std::size_t>(count);
  }
  return true;
}

// Makes the rename itself survive a power loss. The new state is already in place, so a
// failure here changes nothing for the caller.
void SyncFolderOf(const std::string& path) {
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// What is known of the state file before a save.
struct StateFile {
  bool exists = false;
  struct stat status = {};
};

// Rewrites the file itself, as a plain write does: the fallback where no replacement can be
// made without losing something. No crash safety: a cut-off write leaves a shorter file.
int StoreInPlace(const std::string& target, const std::string& bytes) {
  const int fd = OpenRegularFile(target, O_WRONLY | O_CREAT);
  if (fd < 0) return -1;
  bool stored = ftruncate(fd, 0) == 0 && WriteWhole(fd, bytes);
  stored = fsync(fd) == 0 && stored;
  stored = close(fd) == 0 && stored;
  return stored ? 0 : -2;
}

// Gives the new file the old one's mode and owner. False when the owner cannot be kept.
bool TakeOverIdentity(int fd, const StateFile& file) {
  if (!file.exists) return true;
  const struct stat& old = file.status;
  if ((old.st_uid != geteuid() || old.st_gid != getegid()) &&
      fchown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  // After the owner: a change of owner may clear the set-id bits.
  return fchmod(fd, old.st_mode & 07777) == 0;
}

}  // namespace

int QorGame::StoreState(const String& text) {
  const String mapped = MapResourcePath(kStateFilePath);
  if (mapped.IsEmpty()) return -1;
  const std::string target = FollowLinks(EncodeUtf8(mapped));
  const std::string bytes = EncodeUtf8(text);
  StateFile file;
  if (stat(target.c_str(), &file.status) == 0) {
    file.exists = true;
    if (!S_ISREG(file.status.st_mode)) return -1;
    // A file the player may not write is not replaced either.
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return -1;
    if (file.status.st_nlink > 1) return StoreInPlace(target, bytes);
  } else if (errno != ENOENT) {
    return -1;
  }
  RemoveAbandonedTemporaries(target);
  std::string temporary;
  const int fd = CreateTemporaryFile(target, temporary);
  if (fd < 0) return StoreInPlace(target, bytes);
  if (!TakeOverIdentity(fd, file)) {
    close(fd);
    unlink(temporary.c_str());
    return StoreInPlace(target, bytes);
  }
  bool stored = WriteWhole(fd, bytes) && fsync(fd) == 0;
  stored = close(fd) == 0 && stored;
  stored = stored && std::rename(temporary.c_str(), target.c_str()) == 0;
  if (!stored) {
    unlink(temporary.c_str());
    return -2;
  }
  SyncFolderOf(target);
  return 0;
}

String QorGame::FetchState() {
  return ReadTextFile(kStateFilePath);
}

int SaveAppState(const String& text) {
  return g_hostGame->StoreState(text);
}

String LoadAppState() {
  return g_hostGame->FetchState();
}
