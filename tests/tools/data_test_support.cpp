// Test helpers: popen for commands, mkdtemp for folders, stb_image for pictures.
#include "data_test_support.h"

#include <stb_image.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "host/numeric.h"

CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  // Appending " 2>&1" sends standard error into the same pipe, so output holds both streams in the
  // order they arrive.
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  // If popen fails, the result keeps status -1 and empty output.
  if (pipe == nullptr) return result;
  char buffer[4096];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    result.output.append(buffer, count);
  const int status = pclose(pipe);
  // A command ended by a signal leaves status at -1.
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

std::string Quoted(const std::filesystem::path& path) {
  const std::string text = path.string();
  return "'" + text + "'";
}

Rgba LoadRgba(const std::filesystem::path& path) {
  Rgba picture;
  int channels = 0;
  // Asking stb_image for 4 channels converts any picture to RGBA, whatever `channels` reports.
  unsigned char* pixels =
      stbi_load(path.string().c_str(), &picture.width, &picture.height, &channels, 4);
  if (pixels == nullptr) return {};
  // Four bytes per pixel: a 256 × 128 picture copies 131072 bytes.
  picture.pixels.assign(pixels, pixels + ToSize(picture.width) * ToSize(picture.height) * 4);
  stbi_image_free(pixels);
  return picture;
}
