// The Ogg Vorbis reader against files encoded by sox and oggenc, compared with sox's own
// decoding of the same files, and on hostile files: cut, garbage, and header fields that claim
// more than the file holds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "audio/sox_files.h"

namespace {

// The reader and sox may round a float sample to 16 bits each their own way, so a sample may
// come out a step or so apart. A wrong decode is thousands apart.
constexpr int kSampleTolerance = 2;

int LargestDifference(const short* decoded, const std::string& reference, size_t count) {
  int largest = 0;
  for (size_t i = 0; i < count; ++i) {
    const auto low = static_cast<unsigned char>(reference[2 * i]);
    const auto high = static_cast<unsigned char>(reference[2 * i + 1]);
    const auto expected = static_cast<short>(low | (high << 8));
    largest = std::max(largest, std::abs(decoded[i] - expected));
  }
  return largest;
}

// Ogg's page checksum: CRC-32 with the polynomial 0x04C11DB7, highest bit first, over the page
// with its own checksum field zeroed.
std::uint32_t OggChecksum(const std::string& page) {
  std::uint32_t crc = 0;
  for (const char byte : page) {
    crc ^= static_cast<std::uint32_t>(static_cast<unsigned char>(byte)) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (0x04C11DB7 & (0 - (crc >> 31)));
  }
  return crc;
}

// The file with the checksum of every whole page redone, so that the reader takes in the
// edited bytes instead of skipping their pages.
std::string WithPageChecksums(std::string ogg) {
  constexpr size_t kHeaderBytes = 27, kChecksumOffset = 22, kSegmentCountOffset = 26;
  for (size_t at = ogg.find("OggS"); at != std::string::npos; at = ogg.find("OggS", at + 1)) {
    if (at + kHeaderBytes > ogg.size()) break;
    const size_t segments = static_cast<unsigned char>(ogg[at + kSegmentCountOffset]);
    size_t length = kHeaderBytes + segments;
    if (at + length > ogg.size()) break;
    for (size_t i = 0; i < segments; ++i) {
      length += static_cast<unsigned char>(ogg[at + kHeaderBytes + i]);
    }
    if (at + length > ogg.size()) break;
    std::string page = ogg.substr(at, length);
    page.replace(kChecksumOffset, 4, 4, '\0');
    ogg.replace(at + kChecksumOffset, 4, Le32(OggChecksum(page)));
  }
  return ogg;
}

long StatusKilobytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
  }
  return -1;
}

// How far this process's peak resident memory rose above its size while `body` ran.
long PeakGrowthKilobytes(const std::function<void()>& body) {
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from the current size
  const long before = StatusKilobytes("VmRSS:");
  body();
  return StatusKilobytes("VmHWM:") - before;
}

// 289 bytes found by fuzzing: headers whose codebooks claim millions of entries, in pages with
// wrong checksums. A decoder that skips the checksums took 5 s and 1.3 GB to refuse it.
const std::string kClaimsHugeCodebooks(
    "\x4f\x67\x67\x53\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x15\x24\xfa\x20\x00\x00\x00\x00\x12"
    "\x4d"
    "\x9e\xc6\x01\x1e\x01\x76\x6f\x72\x62\x69\x73\x00\x00\x00\x00\x02\x11\x2b\x00\x00\x00\x00\x00"
    "\x00"
    "\x38\xae\x00\x00\x00\x00\x00\x00\x99\x01\x4f\x67\x67\x53\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00"
    "\x15\x24\xfa\x20\x01\x00\x00\x00\x16\x1c\x24\xa0\x0c\x60\xff\xff\xff\xff\xff\xff\xff\xff\xff"
    "\xff"
    "\x5d\x03\x76\x6f\x72\x62\x69\x73\x34\x00\x00\x00\x58\x69\x70\x68\x2e\x4f\x72\x67\x20\x6c\x69"
    "\x62"
    "\x56\x6f\x72\x62\x69\x73\x20\x49\x20\x32\x30\x32\x30\x30\x37\x30\x34\x20\x28\x52\x65\x64\x75"
    "\x63"
    "\x69\x6e\x67\x20\x45\x6e\x76\x69\x72\x6f\x6e\x6d\x65\x6e\x74\x29\x01\x00\x00\x00\x4f\x67\x67"
    "\x53"
    "\x00\x02\x00\x00\x00\x00\x00\x00\x00\x00\x15\x24\xfa\x20\x00\x00\x00\x00\x12\x4d\x9e\xc6\x01"
    "\x1e"
    "\x01\x76\x6f\x72\x62\x69\x73\x00\x00\x00\x00\x02\x11\x2b\x00\x00\x00\x00\x00\x00\x38\xae\x00"
    "\x00"
    "\x00\x00\x00\x00\x99\x18\x00\x00\x00\x43\x6f\x6d\x6d\x65\x6e\x74\x3d\x50\x72\x6f\x01\x4f\x67"
    "\x67"
    "\x53\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x15\x24\xfa\x20\x01\x00\x00\x00\x16\x1c\x24\xa0"
    "\x0c"
    "\x60\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x5d\x03\x76\x6f\x72\x62\x69\x63\x65\x73\x34\x00"
    "\x00"
    "\x73",
    289);

class OggReader : public ::testing::Test {
 protected:
  TempFolder folder;
  const std::filesystem::path ogg = folder.path / "sound.ogg";
  const std::filesystem::path wav = folder.path / "source.wav";
};

TEST_F(OggReader, DecodesLikeSoxWithTheStreamsChannelsAndRate) {
  struct Case {
    const char* name;
    bool byOggenc;  // else sox encodes
    const char* soxOptions;
    const char* synth;
    int channels, hertz;
  };
  const Case cases[] = {
      {"sox, mono", false, "-r 22050 -c 1", "sine 300", 1, 22050},
      {"sox, stereo", false, "-r 44100 -c 2", "sine 440 sine 660", 2, 44100},
      {"oggenc, mono", true, "-r 44100 -c 1", "sine 500 vol 0.8", 1, 44100},
      {"oggenc, stereo", true, "-r 48000 -c 2", "sine 250 pinknoise vol 0.5", 2, 48000},
  };
  for (const Case& c : cases) {
    const std::filesystem::path& soxOutput = c.byOggenc ? wav : ogg;
    std::string encode = std::string("sox -n -b 16 ") + c.soxOptions + " '" + soxOutput.string() +
                         "' synth 0.4 " + c.synth;
    if (c.byOggenc) encode += " && oggenc -Q -o '" + ogg.string() + "' '" + wav.string() + "'";
    ASSERT_TRUE(RunTool(encode)) << c.name;
    const std::string reference = SoxRawSamples(ogg, "-t raw -e signed -b 16 -L");
    const DecodedSound sound = DecodeWith(ReadOggFile, ogg);
    ASSERT_NE(sound.samples, nullptr) << c.name;
    EXPECT_EQ(sound.channels, c.channels) << c.name;
    EXPECT_EQ(sound.format, 2) << c.name;
    EXPECT_EQ(sound.hertz, c.hertz) << c.name;
    const size_t samples = static_cast<size_t>(sound.length) * static_cast<size_t>(c.channels);
    ASSERT_EQ(samples * 2, reference.size()) << c.name;
    EXPECT_LE(LargestDifference(static_cast<short*>(sound.samples), reference, samples),
              kSampleTolerance)
        << c.name;
    std::free(sound.samples);
  }
}

TEST_F(OggReader, AStreamThatBreaksOffKeepsTheFramesBeforeTheBreak) {
  // Long enough for several pages: a page cut by the break is dropped whole, since its
  // checksum cannot be verified, and sox writes pages of more than a second.
  ASSERT_TRUE(RunTool("sox -n -r 44100 -c 2 '" + ogg.string() + "' synth 6 sine 440 sine 660"));
  const std::string reference = SoxRawSamples(ogg, "-t raw -e signed -b 16 -L");
  const std::string whole = ReadFileBytes(ogg);
  WriteFileBytes(ogg, whole.substr(0, whole.size() * 3 / 4));

  const DecodedSound sound = DecodeWith(ReadOggFile, ogg);
  ASSERT_NE(sound.samples, nullptr);
  const size_t frames = static_cast<size_t>(sound.length);
  const size_t wholeFrames = reference.size() / 4;
  EXPECT_GT(frames, wholeFrames / 4);
  ASSERT_LT(frames, wholeFrames);
  // The packet cut by the break decodes to whatever it holds; everything before it is intact.
  const size_t intactFrames = frames > 4096 ? frames - 4096 : 0;
  EXPECT_LE(LargestDifference(static_cast<short*>(sound.samples), reference, intactFrames * 2),
            kSampleTolerance);
  std::free(sound.samples);
}

TEST_F(OggReader, RefusesWhatIsNoVorbisStream) {
  ASSERT_TRUE(RunTool("sox -n -r 8000 -b 16 -c 1 '" + wav.string() + "' synth 0.1 sine 440"));
  const std::string wavBytes = ReadFileBytes(wav);
  for (const std::string& bytes : {wavBytes, std::string(), std::string("OggS")}) {
    WriteFileBytes(ogg, bytes);
    const DecodedSound sound = DecodeWith(ReadOggFile, ogg);
    EXPECT_EQ(sound.samples, nullptr) << bytes.size() << " bytes";
    std::free(sound.samples);
  }
}

TEST_F(OggReader, HostileFilesLoadAsNullWithBoundedMemory) {
  ASSERT_TRUE(RunTool("sox -n -r 8000 -c 1 '" + ogg.string() + "' synth 0.5 sine 440"));
  const std::string good = ReadFileBytes(ogg);
  // The identification header holds the channel count at +11 and the rate at +12; the first
  // codebook of the setup header its 2 bytes of dimensions and 3 of entries after "BCV".
  const size_t identification = good.find("\x01vorbis");
  const size_t setup = good.find("\x05vorbis");
  const size_t codebook = good.find("BCV", setup);
  const size_t secondPage = good.find("OggS", 4);
  const size_t thirdPage = good.find("OggS", secondPage + 4);
  ASSERT_NE(thirdPage, std::string::npos);
  std::mt19937 random(14);
  const auto garbage = [&](size_t length) {
    std::string bytes;
    for (size_t i = 0; i < length; ++i) bytes.push_back(static_cast<char>(random()));
    return bytes;
  };
  const auto edited = [&](size_t at, const std::string& bytes) {
    return WithPageChecksums(std::string(good).replace(at, bytes.size(), bytes));
  };
  std::string unheldPage = good.substr(0, secondPage + 27);
  unheldPage.back() = '\xff';  // 255 segments of 255 bytes each, none of them in the file
  unheldPage += std::string(255, '\xff');

  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"cut in the first page", good.substr(0, 40)},
      {"cut in the setup header", good.substr(0, setup + 100)},
      {"cut one byte before the headers end", good.substr(0, thirdPage - 1)},
      {"garbage", garbage(590)},
      {"garbage after a page mark", "OggS" + garbage(228)},
      {"garbage after the first page", good.substr(0, secondPage) + garbage(2000)},
      {"a garbage setup header in checked pages", edited(setup + 7, garbage(200))},
      {"a codebook claiming 2^24 - 1 entries", edited(codebook + 5, "\xff\xff\xff")},
      {"a sample rate of 2^32 - 1", edited(identification + 12, "\xff\xff\xff\xff")},
      {"no channels", edited(identification + 11, std::string(1, '\0'))},
      {"a page claiming 64 KiB more than the file", unheldPage},
      {"huge codebooks found by fuzzing", kClaimsHugeCodebooks},
      {"the same in checked pages", WithPageChecksums(kClaimsHugeCodebooks)},
  };
  for (const Case& c : cases) {
    WriteFileBytes(ogg, c.bytes);
    DecodedSound sound;
    const long growth = PeakGrowthKilobytes([&] { sound = DecodeWith(ReadOggFile, ogg); });
    EXPECT_EQ(sound.samples, nullptr) << c.name;
    EXPECT_LT(growth, 32 * 1024) << c.name;
    std::free(sound.samples);
  }
}

TEST_F(OggReader, AStreamThatDecodesToMoreThanItsLimitGivesNull) {
  // Silence: a few kilobytes that decode to 4 s of samples.
  ASSERT_TRUE(RunTool("sox -n -r 44100 -c 2 '" + ogg.string() + "' synth 4 sine 440 vol 0"));
  const size_t wholeBytes = SoxRawSamples(ogg, "-t raw -e signed -b 16 -L").size();
  const auto decodesWithin = [&](size_t limitBytes) {
    std::FILE* file = std::fopen(ogg.c_str(), "rb");
    const DecodedSound sound = ReadOggFile(file, limitBytes);
    std::fclose(file);
    std::free(sound.samples);
    return sound.samples != nullptr;
  };
  EXPECT_TRUE(decodesWithin(wholeBytes));
  EXPECT_FALSE(decodesWithin(wholeBytes - 1));
  EXPECT_FALSE(decodesWithin(1000));
}

TEST_F(OggReader, AChainedStreamIsReadUpToALinkOfAnotherLayout) {
  // A chain is its links' files one after the other.
  const auto link = [&](const std::string& soxOptions, const char* seconds) {
    EXPECT_TRUE(RunTool("sox -n " + soxOptions + " '" + ogg.string() + "' synth " + seconds +
                        " sine 440 sine 660"));
    return ReadFileBytes(ogg);
  };
  const std::string first = link("-r 22050 -c 1", "0.3");
  const std::string sameLayout = link("-r 22050 -c 1", "0.2");
  const std::string otherChannels = link("-r 22050 -c 2", "0.2");
  const std::string otherRate = link("-r 44100 -c 1", "0.2");
  const auto decode = [&](const std::string& bytes) {
    WriteFileBytes(ogg, bytes);
    return DecodeWith(ReadOggFile, ogg);
  };
  const DecodedSound alone = decode(first);
  const DecodedSound second = decode(sameLayout);
  ASSERT_NE(alone.samples, nullptr);
  ASSERT_NE(second.samples, nullptr);
  const auto* firstSamples = static_cast<const short*>(alone.samples);
  struct Case {
    const char* name;
    std::string bytes;
    int length;
  };
  const Case cases[] = {
      {"same layout", first + sameLayout, alone.length + second.length},
      {"two channels", first + otherChannels, alone.length},
      {"another rate", first + otherRate, alone.length},
  };
  for (const Case& c : cases) {
    const DecodedSound chain = decode(c.bytes);
    ASSERT_NE(chain.samples, nullptr) << c.name;
    EXPECT_EQ(chain.channels, 1) << c.name;
    EXPECT_EQ(chain.hertz, 22050) << c.name;
    EXPECT_EQ(chain.length, c.length) << c.name;
    const auto* chainSamples = static_cast<const short*>(chain.samples);
    EXPECT_TRUE(std::equal(firstSamples, firstSamples + alone.length, chainSamples)) << c.name;
    std::free(chain.samples);
  }
  std::free(alone.samples);
  std::free(second.samples);
}

}  // namespace
