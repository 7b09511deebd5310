// The GLFW host's decoders: pictures through stb_image after the checks of what it would get
// wrong, sounds through the WAV and Ogg Vorbis readers.
#include "host/resource_decoders.h"

#include "host/host_loop.h"
#include "host/picture_checks.h"

#include <stb_image.h>

namespace {

// A picture with some area and neither side above `limit`.
bool FitsImageLimit(int width, int height, int limit) {
  return width > 0 && height > 0 && width <= limit && height <= limit;
}

}  // namespace

unsigned char* DecodeImageFile(std::FILE* file, int sideLimit, int* width, int* height,
                               int* depth) {
  // What the decoder would take on trust first, then the header: a picture too large for any
  // texture is refused before its decoding takes the memory of its whole size.
  int headerWidth = 0, headerHeight = 0, headerDepth = 0;
  if (!IsSafeToDecode(file) ||
      !stbi_info_from_file(file, &headerWidth, &headerHeight, &headerDepth) ||
      !FitsImageLimit(headerWidth, headerHeight, sideLimit)) {
    return nullptr;
  }
  // 0 components requested: the file's own channel count, 8 bits each.
  unsigned char* pixels = stbi_load_from_file(file, width, height, depth, 0);
  // A decode without area (a GIF of no size does that) is no picture either.
  if (pixels && !FitsImageLimit(*width, *height, sideLimit)) {
    stbi_image_free(pixels);
    return nullptr;
  }
  return pixels;
}

DecodedSound DecodeSoundFile(std::FILE* file, const String& path) {
  const String lowered = path.ToLower();
  if (lowered.EndsWith(".wav")) return ReadWavFile(file);
  if (lowered.EndsWith(".ogg")) return ReadOggFile(file);
  return DecodedSound();
}

unsigned char* QorGlfwGame::LoadImagePixels(const String& path, int* width, int* height,
                                            int* depth) {
  std::FILE* file = OpenResourceFile(path, "rb");
  if (!file) return nullptr;
  unsigned char* pixels = DecodeImageFile(file, imageSideLimit, width, height, depth);
  std::fclose(file);
  return pixels;
}

void* QorGlfwGame::LoadSoundSamples(const String& path, int* length, int* channels, int* format,
                                    int* hertz) {
  std::FILE* file = OpenResourceFile(path, "rb");
  if (!file) return nullptr;
  const DecodedSound sound = DecodeSoundFile(file, path);
  std::fclose(file);
  if (sound.samples) {
    *length = sound.length;
    *channels = sound.channels;
    *format = sound.format;
    *hertz = sound.hertz;
  }
  return sound.samples;
}
