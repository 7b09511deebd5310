// Helpers for the data tests: running a command and collecting its output, temporary folders,
// reading files and decoding pictures.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "frame_grid.h"
#include "host/numeric.h"
#include "support/temp_folder.h"

struct CommandResult {
  int status = -1;     // the exit status, -1 when the command did not exit normally
  std::string output;  // standard output and standard error together
};

CommandResult RunCommand(const std::string& command);
std::string Quoted(const std::filesystem::path& path);

// A decoded picture as 8-bit RGBA, empty when it cannot be decoded.
struct Rgba {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;
  const unsigned char* At(int x, int y) const { return &pixels[ToSize((y * width + x) * 4)]; }
};
Rgba LoadRgba(const std::filesystem::path& path);

// Frame k of a grid of w × h frames as the grid loader finds it: the top-left pixel.
inline std::pair<int, int> FrameOrigin(const Rgba& picture, int w, int h, int k) {
  return FrameGrid{w, h, k + 1}.Origin(picture.width, k);
}
