// What the file-service tests stand on: the host with an idle platform, temporary working
// folders and whole-file reads and writes, all from the shared test support.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "host/host_loop.h"
#include "support/fake_platform.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"

// The GLFW host in a temporary working folder, for the tests of its file services.
class ResourceFiles : public ::testing::Test {
 protected:
  TempWorkingFolder folder;
  IdlePlatform platform;
  QorGlfwGame host{platform};
};
