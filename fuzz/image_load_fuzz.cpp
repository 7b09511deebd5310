// Fuzz target: a picture file through the GLFW host's image loading, as the renderer asks for
// it: the header checked against the side limit, then the decoding. A picture that comes back
// has some area, neither side beyond the limit, 1 to 4 channels, and a buffer of all its pixels.
#include <cstdint>
#include <cstdlib>

#include "host/numeric.h"
#include "scratch_host.h"

#include <stb_image.h>

namespace {

// The host takes its limit from the renderer's largest texture; a small one keeps every
// decode within the fuzzer's allocation limit.
constexpr int kSideLimit = 512;

QorGlfwGame* host = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  host = &ScratchHost();
  host->LimitImageSide(kSideLimit);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WriteScratchFile("picture.png", data, size);
  int width = 0, height = 0, depth = 0;
  unsigned char* pixels = host->LoadImagePixels("picture.png", &width, &height, &depth);
  if (!pixels) return 0;
  if (width < 1 || height < 1 || width > kSideLimit || height > kSideLimit || depth < 1 ||
      depth > 4) {
    std::abort();
  }
  // Address sanitizer reports a buffer shorter than the picture here.
  volatile unsigned char last = pixels[ToSize(width) * ToSize(height) * ToSize(depth) - 1];
  (void)last;
  stbi_image_free(pixels);
  return 0;
}
