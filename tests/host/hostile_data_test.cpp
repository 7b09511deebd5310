// The real game on hostile data, started as a player would under a fresh X server: a picture
// too small for its frames ends the game with the runtime error report at once even when a
// terminal is on standard input, and a huge picture is refused without its memory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <stb_image.h>
#include <stb_image_write.h>

#include "support/process.h"
#include "support/x_display.h"

namespace {

namespace fs = std::filesystem;

// Deflate's bits, first bit in the lowest place of each byte.
class BitWriter {
 public:
  void Put(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) PutBit((value >> i) & 1);
  }
  // A Huffman code goes in from its highest bit.
  void PutCode(std::uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) PutBit((code >> i) & 1);
  }
  std::string Bytes() const { return bytes; }

 private:
  void PutBit(std::uint32_t bit) {
    if (used == 0) bytes.push_back('\0');
    const std::uint32_t byte = static_cast<unsigned char>(bytes.back());
    bytes.back() = static_cast<char>(byte | bit << used);
    used = (used + 1) % 8;
  }
  std::string bytes;
  int used = 0;
};

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

std::string BigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
  return BigEndian(static_cast<std::uint32_t>(data.size())) + type + data +
         BigEndian(Crc32(type + data));
}

// A PNG of width x height black grey-scale pixels in little space (about 1.6 MB for 16000 x
// 16000): its one block of fixed codes is a 0 and then copies of the byte before, 258 at a time.
std::string BlackPng(std::uint32_t width, std::uint32_t height) {
  const std::uint64_t rawBytes = std::uint64_t{height} * (width + 1);  // a filter byte per row
  BitWriter deflate;
  deflate.Put(1, 1);  // the last block
  deflate.Put(1, 2);  // fixed codes
  const auto literalZero = [&] { deflate.PutCode(0x30, 8); };
  literalZero();
  std::uint64_t left = rawBytes - 1;
  for (; left >= 258; left -= 258) {
    deflate.PutCode(0xC5, 8);  // length 258
    deflate.PutCode(0, 5);     // distance 1
  }
  for (; left > 0; --left) literalZero();
  deflate.PutCode(0, 7);  // end of block
  // Adler-32 of zeros: the first sum stays 1, the second adds 1 per byte.
  const auto adler = static_cast<std::uint32_t>((rawBytes % 65521) << 16 | 1);
  const std::string zlib = std::string("\x78\x01", 2) + deflate.Bytes() + BigEndian(adler);
  const std::string header = BigEndian(width) + BigEndian(height) + std::string("\x08\0\0\0\0", 5);
  return std::string("\x89PNG\r\n\x1A\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", zlib) +
         Chunk("IEND", "");
}

// A working folder whose data folder is the generated one with some files replaced.
class DataFolder {
 public:
  DataFolder() {
    char pattern[] = "/tmp/parvolt-hostile-XXXXXX";
    path = mkdtemp(pattern);
    fs::create_directory(path / "data");
    for (const auto& entry : fs::directory_iterator(fs::path(PARVOLT_BINARY_DIR) / "data")) {
      fs::create_symlink(entry.path(), path / "data" / entry.path().filename());
    }
  }
  ~DataFolder() { fs::remove_all(path); }

  fs::path Replace(const std::string& name) const {
    fs::remove(path / "data" / name);
    return path / "data" / name;
  }
  // The game started in this folder, with `launcher` in front of it when given.
  std::unique_ptr<ChildProgram> Start(const VirtualDisplay& display,
                                      std::vector<std::string> command = {PARVOLT_GAME}) const {
    const fs::path previous = fs::current_path();
    fs::current_path(path);
    auto game = std::make_unique<ChildProgram>(
        command, std::vector<std::string>{display.Environment(), "ALSOFT_DRIVERS=null"});
    fs::current_path(previous);
    return game;
  }

  fs::path path;
};

// The peak memory of a running process in kilobytes, or -1.
long PeakKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

TEST(HostileData, APictureTooSmallForItsFramesEndsAtOnceWithATerminalOnStandardInput) {
  VirtualDisplay display;
  ASSERT_TRUE(display.Ready());
  DataFolder folder;
  const unsigned char pixel[4] = {255, 255, 255, 255};
  ASSERT_TRUE(stbi_write_png(folder.Replace("baddies-hd.png").c_str(), 1, 1, 4, pixel, 4));
  // A terminal, as when the game is started from a shell.
  const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(grantpt(terminal), 0);
  ASSERT_EQ(unlockpt(terminal), 0);
  const auto started = std::chrono::steady_clock::now();
  auto game = folder.Start(
      display, {"/bin/sh", "-c", "exec \"$0\" < \"$1\"", PARVOLT_GAME, ptsname(terminal)});
  const std::optional<int> status = game->WaitExit(10.0);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  close(terminal);
  EXPECT_EQ(status, 255) << "still waiting on the terminal";
  EXPECT_LT(seconds, 5.0);
  EXPECT_EQ(game->Out(), "Vindle Runtime Error : Image frame outside surface\n\n");
  EXPECT_EQ(game->Err(), "{{~~(null)~~}}\n\n");
  std::printf("[ MEASURED ] the game ended %.2f s after its start\n", seconds);
}

TEST(HostileData, AHugeBackdropIsRefusedWithoutItsMemory) {
  VirtualDisplay display;
  ASSERT_TRUE(display.Ready());
  // Past the backdrop's loading step and a few frames, on the title screen.
  const auto peakAfterLoading = [&](const DataFolder& folder) {
    auto game = folder.Start(display);
    const std::string window = display.WaitForWindow(game->Pid());
    EXPECT_FALSE(window.empty());
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    EXPECT_TRUE(game->Running());
    return PeakKilobytes(game->Pid());
  };
  DataFolder normal;
  const long normalPeak = peakAfterLoading(normal);
  DataFolder hostile;
  { std::ofstream(hostile.Replace("bg-hd.png"), std::ios::binary) << BlackPng(16000, 16000); }
  const long hostilePeak = peakAfterLoading(hostile);
  ASSERT_GT(normalPeak, 0);
  EXPECT_LT(hostilePeak - normalPeak, 100 * 1024)
      << "peak " << hostilePeak << " kB against " << normalPeak << " kB";
  std::printf("[ MEASURED ] peak memory %ld kB normally, %ld kB with the huge backdrop\n",
              normalPeak, hostilePeak);
}

TEST(HostileData, TheBlackPictureDecodesWhole) {
  const std::string png = BlackPng(1000, 300);
  int width = 0, height = 0, depth = 0;
  unsigned char* pixels =
      stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                            static_cast<int>(png.size()), &width, &height, &depth, 0);
  ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
  EXPECT_EQ(width, 1000);
  EXPECT_EQ(height, 300);
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(std::count(pixels, pixels + 1000 * 300, 0), 1000 * 300);
  stbi_image_free(pixels);
}

}  // namespace
