// Opening files for the host's file services without ever blocking on something that is not a
// regular file.
#pragma once

#include <string>

// A descriptor for `path` opened with the open(2) `flags` (created with mode 0666 where the
// flags say so), in blocking mode again; -1 when it cannot be opened or is no regular file (a
// folder, a named pipe, a device), which is then neither waited for nor truncated.
int OpenRegularFile(const std::string& path, int flags);
