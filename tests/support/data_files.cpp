// Writes test pictures with the PNG encoder and test sounds as canonical WAV files.
#include "support/data_files.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include <stb_image_write.h>

#include "host/numeric.h"
#include "support/file_contents.h"
#include "support/wav_bytes.h"

namespace {

// Paths are relative to the working directory under "data". Parent directories are created, so
// "sprites/a.png" first creates data/sprites.
std::string DataPath(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path("data") / name;
  std::filesystem::create_directories(path.parent_path());
  return path.string();
}

}  // namespace

// The colour is read as 0xRRGGBB, and every pixel is opaque RGBA with a row stride of width * 4.
// Failing to write throws, naming the file.
void WritePicture(const std::string& name, int width, int height, unsigned colour) {
  std::vector<unsigned char> pixels(ToSize(width) * ToSize(height) * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = (colour >> 16) & 0xFF;
    pixels[i + 1] = (colour >> 8) & 0xFF;
    pixels[i + 2] = colour & 0xFF;
    pixels[i + 3] = 0xFF;
  }
  if (!stbi_write_png(DataPath(name).c_str(), width, height, 4, pixels.data(), width * 4)) {
    throw std::runtime_error("cannot write " + name);
  }
}

// Silence with two zero bytes per sample at 22050 samples a second. Half a second gives 11025
// samples, or 22050 bytes. Fractions of a sample are truncated.
void WriteSound(const std::string& name, double seconds) {
  constexpr int kHertz = 22050;
  const std::string silence(static_cast<size_t>(seconds * kHertz) * 2, '\0');
  WriteFileBytes(DataPath(name), CanonicalWav(1, 16, kHertz, silence));
}
