// Fuzz target: the saved-state file as the host reads it, whatever it holds, and the round trip
// of what was read: stored and read again it comes back unchanged, except that a leading U+FEFF
// is then taken for a byte-order mark.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "scratch_folder.h"
#include "support/fake_platform.h"

namespace {

QorGlfwGame* host = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterScratchFolder();
  static FakePlatform platform;
  static QorVindleGame game(platform);
  host = &game;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::FILE* file = std::fopen(".vindlestate", "wb");
  if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) std::abort();
  const String loaded = host->FetchState();
  if (host->StoreState(loaded) != 0) std::abort();
  const String again = host->FetchState();
  const bool leadingMark = !loaded.IsEmpty() && loaded[0] == 0xFEFF;
  if (!leadingMark && again != loaded) std::abort();
  return 0;
}
