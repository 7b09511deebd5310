// Resource addresses, the data-folder rule, file opening and whole-file reads on real files in a
// temporary folder.
#include <cstdlib>
#include <string>
#include <utility>

#include "host/file_test_support.h"
#include "host/resource_paths.h"

namespace {

// Only the lower-case scheme followed by data, internal or external maps, to "./" plus the rest. A
// wrong-case folder, an unknown folder or a missing "//" maps to the empty path, and text without
// the exact scheme, including an upper-case scheme, passes through unchanged.
TEST(ResourceAddress, MapsTheSchemeOntoFoldersUnderTheWorkingDirectory) {
  IdlePlatform platform;
  QorGlfwGame host(platform);
  struct Case {
    const char* address;
    const char* path;
  };
  const Case cases[] = {
      {"vindle://data/ship.png", "./data/ship.png"},
      {"vindle://data/", "./data/"},
      {"vindle://internal/a/b.txt", "./internal/a/b.txt"},
      {"vindle://external/c", "./external/c"},
      {"vindle://Data/ship.png", ""},
      {"vindle://other/x", ""},
      {"vindle:data/x", ""},
      {"vindle:", ""},
      {"VINDLE://data/x", "VINDLE://data/x"},
      {"data/x", "data/x"},
      {"C:/x", "C:/x"},
      {"/tmp/x", "/tmp/x"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host.MapResourcePath(c.address).Narrow(), c.path) << c.address;
  }
  // A plain QorGame maps nothing, so even a bare relative name gives the empty path.
  QorGame baseHost;
  EXPECT_TRUE(baseHost.MapResourcePath("data/x").IsEmpty());
}

TEST(ResourceAddress, BareNamesGoToTheDataFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"gfx/ship.png", "vindle://data/gfx/ship.png"},
      {"/abs/x.png", "/abs/x.png"},
      {"./x.png", "./x.png"},
      {"c:/x.png", "c:/x.png"},
      {"vindle://internal/x.png", "vindle://internal/x.png"},
      {"a/b:/c", "vindle://data/a/b:/c"},
      {"x.png", "vindle://data/x.png"},
      {"", "vindle://data/"},
  };
  for (auto [path, resolved] : cases) {
    EXPECT_EQ(ResolveDataPath(path).Narrow(), resolved) << path;
  }
}

TEST_F(ResourceFiles, ReadsWholeFilesOfEverySizeAroundTheBlockSize) {
  // The sizes sit around 4096: empty, one byte, one below, exactly one block, one above, two
  // blocks, and one that is not a multiple of the block size.
  for (const int size : {0, 1, 4095, 4096, 4097, 8192, 10000}) {
    std::string bytes(static_cast<size_t>(size), '\0');
    // Byte i is i * 7 + 3 wrapped to a char, so a block read to the wrong place shows up; byte 37,
    // for example, is 262, which wraps to 6.
    for (int i = 0; i < size; ++i) bytes[static_cast<size_t>(i)] = static_cast<char>(i * 7 + 3);
    WriteFileBytes("data/blob.bin", bytes);
    int length = -1;
    unsigned char* read = host.ReadResourceBytes("vindle://data/blob.bin", &length);
    ASSERT_NE(read, nullptr) << size;
    EXPECT_EQ(length, size);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(read), static_cast<size_t>(length)), bytes);
    std::free(read);
  }
}

TEST_F(ResourceFiles, OpensNamesWithNonAsciiCodeUnitsAsUtf8) {
  // The name is written as UTF-8 bytes, C3 A9 for U+00E9 and E2 82 AC for U+20AC.
  WriteFileBytes("data/caf\xC3\xA9-\xE2\x82\xAC.txt", "menu");
  const char16_t name[] = u"vindle://data/caf\u00E9-\u20AC.txt";
  int length = 0;
  unsigned char* read = host.ReadResourceBytes(String(name), &length);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(read), static_cast<size_t>(length)), "menu");
  std::free(read);
}

TEST_F(ResourceFiles, GivesNullForWhatCannotBeRead) {
  WriteFileBytes("data/present.txt", "x");
  std::filesystem::create_directories("data/folder");
  // These cover a missing file, an unknown folder, a wrong-case folder and a folder in place of a
  // file.
  for (const char* address : {"vindle://data/missing.txt", "vindle://other/present.txt",
                              "vindle://Data/present.txt", "vindle://data/folder"}) {
    int length = -1;
    EXPECT_EQ(host.ReadResourceBytes(address, &length), nullptr) << address;
    EXPECT_EQ(host.OpenResourceFile(address, "rb"), nullptr) << address;
    EXPECT_TRUE(host.ReadTextFile(address).IsEmpty()) << address;
  }
  QorGame baseHost;
  // A plain QorGame opens nothing, even for a name that exists.
  EXPECT_EQ(baseHost.OpenResourceFile("data/present.txt", "rb"), nullptr);
}

TEST_F(ResourceFiles, OpensForWritingWithTheMappedPath) {
  // The folder has to exist first, since the test only shows the file being created at the mapped
  // path "./external/out.bin".
  std::filesystem::create_directories("external");
  std::FILE* file = host.OpenResourceFile("vindle://external/out.bin", "wb");
  ASSERT_NE(file, nullptr);
  std::fputs("written", file);
  std::fclose(file);
  EXPECT_EQ(ReadFileBytes("external/out.bin"), "written");
}

}  // namespace
