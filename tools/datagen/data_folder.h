// The generator's output folders: the whole data folder (every picture of the asset table at the
// detail levels asked for, the default font picture and every sound effect, each written by its
// painter or recipe) and the desktop icons.
#pragma once

#include <span>
#include <string>

// Writes the files into `folder` (making missing folders); false, with a message on standard
// error, at the first picture or sound that has no painter or recipe or cannot be written.
bool WriteDataFolder(const std::string& folder, std::span<const int> levels);

// Writes the desktop icon at every size into `folder`, in the hicolor theme's layout.
bool WriteIconFolder(const std::string& folder);
