// A fresh folder as the working directory of a fuzz target that works on real files, in memory
// where the system has a memory file system. Removed when the target ends normally; a finding
// ends it at once and leaves the folder behind for a look.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

inline void EnterScratchFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path base =
      fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
  static std::string folder;
  folder = (base / "parvolt-fuzz-XXXXXX").string();
  if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) std::abort();
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  });
}

// Writes a fuzz input to `name` in the scratch folder; a failure to write ends the target, as
// the input never reached the code under test.
inline void WriteScratchFile(const char* name, const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(name, "wb");
  if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
}
