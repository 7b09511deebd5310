// Resource addresses and the files they name: the "vindle://" mapping onto folders under the
// working directory, the data-folder rule for bare asset names, and opening files without ever
// blocking on something that is not a regular file. The host's own operations on them
// (MapResourcePath, OpenResourceFile, ReadResourceBytes, ReadTextFile) belong to QorGame and
// QorGlfwGame.
#pragma once

#include <string>

#include "host/text.h"

// A bare asset name goes under "vindle://data/"; schemes, drive prefixes, "./" and "/" stay.
String ResolveDataPath(const String& path);

// A descriptor for `path` opened with the open(2) `flags` (created with mode 0666 where the
// flags say so), in blocking mode again; -1 when it cannot be opened or is no regular file (a
// folder, a named pipe, a device), which is then neither waited for nor truncated.
int OpenRegularFile(const std::string& path, int flags);
