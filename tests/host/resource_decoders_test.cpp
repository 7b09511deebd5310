// The host's image decoding on real files in a temporary folder: the file's own channel count,
// and the pictures refused before decoding (no area, larger than a texture, hostile PNG chunks,
// JPEG files).
#include <cstdlib>
#include <fstream>
#include <string>

#include "host/file_test_support.h"
#include "support/child_process.h"

#include <stb_image_write.h>

namespace {

TEST_F(ResourceFiles, LoadsImagePixelsWithTheFilesOwnChannelCount) {
  // A binary greyscale and a colour image, two pixels wide and one high.
  WriteFileBytes("data/grey.pgm", std::string("P5 2 1 255\n\x10\xF0", 13));
  WriteFileBytes("data/colour.ppm", std::string("P6 2 1 255\n\x01\x02\x03\xFA\xFB\xFC", 17));
  struct Case {
    const char* address;
    int depth;
    std::string pixels;
  };
  const Case cases[] = {
      {"vindle://data/grey.pgm", 1, std::string("\x10\xF0", 2)},
      {"vindle://data/colour.ppm", 3, std::string("\x01\x02\x03\xFA\xFB\xFC", 6)},
  };
  for (const Case& c : cases) {
    int width = 0, height = 0, depth = 0;
    unsigned char* pixels = host.LoadImagePixels(c.address, &width, &height, &depth);
    ASSERT_NE(pixels, nullptr) << c.address;
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    EXPECT_EQ(depth, c.depth);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(pixels), c.pixels.size()), c.pixels);
    std::free(pixels);
  }
  WriteFileBytes("data/broken.png", "not an image");
  int width = 0, height = 0, depth = 0;
  EXPECT_EQ(host.LoadImagePixels("vindle://data/broken.png", &width, &height, &depth), nullptr);
  EXPECT_EQ(host.LoadImagePixels("vindle://data/none.png", &width, &height, &depth), nullptr);
}

// A GIF whose screen and only image are 0 x 0 pixels: it decodes, to nothing.
std::string EmptyGif() {
  return std::string(
      "GIF89a\0\0\0\0\x80\0\0"
      "\0\0\0\xFF\xFF\xFF"
      ",\0\0\0\0\0\0\0\0\0"
      "\x02\x01\x2C\0;",
      34);
}

void WriteGreyPng(const std::string& path, int width, int height) {
  const std::string pixels(static_cast<size_t>(width) * static_cast<size_t>(height), '\x80');
  ASSERT_TRUE(stbi_write_png(path.c_str(), width, height, 1, pixels.data(), width));
}

TEST_F(ResourceFiles, RefusesPicturesWithoutAreaOrLargerThanATextureBeforeDecoding) {
  std::filesystem::create_directories("data");
  WriteFileBytes("data/empty.png", EmptyGif());
  WriteGreyPng("data/wide.png", 8193, 1);
  WriteGreyPng("data/high.png", 1, 8193);
  WriteGreyPng("data/largest.png", 8192, 2);
  WriteGreyPng("data/65.png", 65, 3);
  WriteGreyPng("data/64.png", 64, 64);
  struct Case {
    const char* name;
    int limit;  // handed to the host as the renderer's largest texture side
    bool loads;
  };
  const Case cases[] = {
      {"empty.png", 0, false},    {"wide.png", 0, false},   {"high.png", 0, false},
      {"wide.png", 20000, false}, {"largest.png", 0, true}, {"65.png", 64, false},
      {"64.png", 64, true},       {"65.png", 0, true},
  };
  for (const Case& c : cases) {
    host.LimitImageSide(c.limit);
    int width = -1, height = -1, depth = -1;
    unsigned char* pixels =
        host.LoadImagePixels(String("vindle://data/") + c.name, &width, &height, &depth);
    EXPECT_EQ(pixels != nullptr, c.loads) << c.name << " with the limit " << c.limit;
    std::free(pixels);
  }
  host.LimitImageSide(0);
  EXPECT_EQ(host.ImageSideLimit(), QorGame::kLargestImageSide);
  host.LimitImageSide(100);
  EXPECT_EQ(host.ImageSideLimit(), 100);
}

long StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
  }
  return -1;
}

TEST_F(ResourceFiles, RefusesAPngWhoseChunkClaimsMoreThanTheFileWithoutTakingItsMemory) {
  std::filesystem::create_directories("data");
  WriteGreyPng("data/grey.png", 5, 3);
  const std::string png = ReadFileBytes("data/grey.png");
  const size_t data = png.find("IDAT") - 4;  // the data chunk's length field
  const size_t end = png.find("IEND") - 4;
  const std::string gibibyte("\x40\0\0\0", 4);
  struct Case {
    const char* name;
    std::string bytes;
    bool loads;
  };
  const Case cases[] = {
      {"a data chunk claiming 1 GiB", std::string(png).replace(data, 4, gibibyte), false},
      {"cut inside the data chunk", png.substr(0, data + 10), false},
      {"cut before the end chunk", png.substr(0, end), false},
      {"bytes after the end chunk", png + "trailing", true},
      {"a chunk after the end chunk claiming 1 GiB", png + gibibyte + "tEXt", true},
  };
  for (const Case& c : cases) {
    WriteFileBytes("data/hostile.png", c.bytes);
    // The address space of a child of its own shows what the load reserved at its peak.
    const ChildResult result = RunInChild([&] {
      const long before = StatusKilobytes("VmSize:");
      int width = 0, height = 0, depth = 0;
      unsigned char* pixels =
          host.LoadImagePixels("vindle://data/hostile.png", &width, &height, &depth);
      std::printf("%d %ld", pixels != nullptr, StatusKilobytes("VmPeak:") - before);
      std::free(pixels);
    });
    int loaded = -1;
    long growth = -1;
    ASSERT_EQ(std::sscanf(result.out.c_str(), "%d %ld", &loaded, &growth), 2) << c.name;
    EXPECT_EQ(loaded, c.loads) << c.name;
    EXPECT_LT(growth, 64 * 1024) << c.name << ": kilobytes reserved";
  }
}

TEST_F(ResourceFiles, RefusesJpegFilesWhoseDecoderFailsOnHostileOnes) {
  std::filesystem::create_directories("data");
  const unsigned char pixels[3 * 2 * 3] = {};
  ASSERT_TRUE(stbi_write_jpg("data/plain.png", 3, 2, 3, pixels, 90));
  // A Huffman table of 16 x 255 codes where 256 fit: the decoder writes them past its tables.
  std::string hostile = ReadFileBytes("data/plain.png");
  const size_t counts = hostile.find("\xFF\xC4") + 5;  // after the length and the table slot
  hostile.replace(counts, 16, 16, '\xFF');
  WriteFileBytes("data/hostile.png", hostile);
  // The decoder takes a file for JPEG after any number of 0xFF bytes in front.
  WriteFileBytes("data/filled.png", "\xFF\xFF" + hostile);
  for (const char* name : {"plain.png", "hostile.png", "filled.png"}) {
    int width = 0, height = 0, depth = 0;
    unsigned char* decoded =
        host.LoadImagePixels(String("vindle://data/") + name, &width, &height, &depth);
    EXPECT_EQ(decoded, nullptr) << name;
    std::free(decoded);
  }
}

}  // namespace
