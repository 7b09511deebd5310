// Fuzz target: the saved-state file as the host reads it, whatever it holds, and the round trip
// of what was read: stored and read again it comes back unchanged, except that a leading U+FEFF
// is then taken for a byte-order mark.
#include <cstdint>
#include <cstdlib>

#include "scratch_host.h"

namespace {

QorGlfwGame* host = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  host = &ScratchHost();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteScratchFile(".vindlestate", data, size);
  const String loaded = host->FetchState();
  if (host->StoreState(loaded) != 0) std::abort();
  const String again = host->FetchState();
  const bool leadingMark = !loaded.IsEmpty() && loaded[0] == 0xFEFF;
  if (!leadingMark && again != loaded) std::abort();
  return 0;
}
