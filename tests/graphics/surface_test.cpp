// Surfaces on a real OpenGL context: what the uploaded texture holds for each channel count,
// premultiplied pixel writes, the power-of-two fallback when OpenGL refuses the exact size,
// which surfaces count as opaque, unreadable files, and the texture's lifetime.
#include <cstring>
#include <fstream>
#include <iterator>

#include <GLFW/glfw3.h>

#include "graphics/gl_device.h"
#include "graphics_test_support.h"

namespace {

// A single set bit is the only pattern that n & (n - 1) turns into zero: 64 & 63 is 0, but 100 &
// 99 is 96. The n > 0 test keeps 0 and negatives out, since 0 & -1 is also 0.
bool IsPowerOfTwo(int n) {
  return n > 0 && (n & (n - 1)) == 0;
}

// Stands in for an OpenGL without non-power-of-two textures: the refusal is a real OpenGL
// error, raised by asking for an invalid size.
void RefuseOtherThanPowersOfTwo(unsigned target, int level, int internalFormat, int w, int h,
                                int border, unsigned format, unsigned type, const void* data) {
  // Only the width is spoiled, which is enough: a width of -1 makes glTexImage2D record
  // GL_INVALID_VALUE and allocate nothing. So 100×50 is refused while 128×64 is accepted.
  const bool accepted = IsPowerOfTwo(w) && IsPowerOfTwo(h);
  glTexImage2D(target, level, internalFormat, accepted ? w : -1, h, border, format, type, data);
}

// The width is always -1, so every size fails, including any power-of-two fallback the renderer
// tries next.
void RefuseEverySize(unsigned target, int level, int internalFormat, int, int h, int border,
                     unsigned format, unsigned type, const void* data) {
  glTexImage2D(target, level, internalFormat, -1, h, border, format, type, data);
}

class Surfaces : public WindowTest {
 protected:
  // allocateStorage is a static that all tests share. It is reset here so that a test failing with
  // a refusing function still installed cannot change the sizes later tests get.
  void TearDown() override {
    GlDevice::allocateStorage = &glTexImage2D;
    WindowTest::TearDown();
  }

  // The texture's level 0 as `format` bytes.
  static std::vector<unsigned char> TextureBytes(const gxtkSurface& surface, GLenum format,
                                                 int bytesPerTexel) {
    int w = 0, h = 0;
    glBindTexture(GL_TEXTURE_2D, surface.texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<unsigned char> bytes(ToSize(w) * ToSize(h) * ToSize(bytesPerTexel));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, bytes.data());
    return bytes;
  }

  // This is the allocated width, which differs from PixelWidth once the power-of-two fallback is
  // used.
  static int TextureWidth(const gxtkSurface& surface) {
    int w = 0;
    glBindTexture(GL_TEXTURE_2D, surface.texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    return w;
  }
};

TEST_F(Surfaces, UploadPremultipliesOnlyPixelsWithAlpha) {
  struct Case {
    int channels;
    std::initializer_list<int> pixel;
    std::vector<unsigned char> texel;
    GLenum format;
  };
  // Each expected texel is repeated over the whole texture. With alpha 128, 200 becomes 100, and
  // 100, 50 become 50, 25. The grey and RGB cases have no alpha, so their values stay as they are.
  const Case cases[] = {
      {1, {77}, {77}, GL_LUMINANCE},
      {2, {200, 128}, {100, 128}, GL_LUMINANCE_ALPHA},
      {3, {200, 100, 50}, {200, 100, 50}, GL_RGB},
      {4, {200, 100, 50, 128}, {100, 50, 25, 128}, GL_RGBA},
  };
  for (const Case& c : cases) {
    const std::string channels = std::to_string(c.channels);
    const std::string name = "c" + channels + ".png";
    Ref<gxtkSurface> surface =
        renderer->LoadSurfaceFile(WritePng(name, Picture(3, 2, c.channels, c.pixel)).c_str());
    ASSERT_TRUE(surface) << name;
    EXPECT_EQ(surface->channels, c.channels);
    EXPECT_EQ(surface->pixels, nullptr) << "the CPU copy goes after upload";
    EXPECT_EQ(surface->PixelWidth(), 3);
    EXPECT_EQ(surface->PixelHeight(), 2);
    // One pixel's step in texture coordinates, because the exact-size texture is 3×2.
    EXPECT_FLOAT_EQ(surface->texScaleU, 1.0f / 3);
    EXPECT_FLOAT_EQ(surface->texScaleV, 1.0f / 2);
    int internalFormat = 0;
    glBindTexture(GL_TEXTURE_2D, surface->texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &internalFormat);
    EXPECT_EQ(static_cast<GLenum>(internalFormat), c.format) << name;
    const std::vector<unsigned char> bytes = TextureBytes(*surface, c.format, c.channels);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // i % channels picks which component of the one expected texel byte i must match.
      ASSERT_EQ(bytes[i], c.texel[i % ToSize(c.channels)]) << name << " byte " << i;
    }
  }
}

TEST_F(Surfaces, WriteSurfacePixelsPremultipliesTheBlock) {
  Ref<gxtkSurface> surface = renderer->CreateBlankSurface(4, 2);
  ASSERT_TRUE(surface);
  // p has alpha 0x80 (128): 0xFF, 0x40, 0x20 scale to 0x80, 0x20, 0x10. q is fully opaque, so it
  // is unchanged. r has alpha 0, so it becomes all zero. s has alpha 0x40: 0x80 scales to 0x20.
  const std::uint32_t p = 0x80FF4020, q = 0xFF123456, r = 0x00FFFFFF, s = 0x40808080;
  // A 2×2 block at offset 1 of an array three values wide.
  const std::vector<int> source = {0, int(p), int(q), 0, int(r), int(s)};
  const std::vector<int> clear(8, 0);
  // Zeroes all eight texels, so the ones the block leaves alone are known to be 0.
  renderer->WriteSurfacePixels(surface.Get(), clear, 0, 0, 4, 2, 0, 4);
  // Offset 1 with pitch 3 reads p, q for the first row and r, s (indices 4 and 5) for the second.
  // They land in texels 1, 2 and 5, 6 of the 4-wide texture.
  renderer->WriteSurfacePixels(surface.Get(), source, 1, 0, 2, 2, 1, 3);
  const std::vector<unsigned char> bytes = TextureBytes(*surface, GL_BGRA, 4);
  std::vector<std::uint32_t> texels(8);
  // 32 bytes are eight BGRA texels. Read as 32-bit words on a little-endian host, they compare as
  // 0xAARRGGBB.
  std::memcpy(texels.data(), bytes.data(), 32);
  EXPECT_EQ(texels,
            (std::vector<std::uint32_t>{0, 0x80802010, q, 0, 0, 0x00000000, 0x40202020, 0}));

  // A block whose last row runs past the array writes nothing.
  renderer->WriteSurfacePixels(surface.Get(), std::vector<int>(5, -1), 0, 0, 4, 2, 0, 4);
  // Compared with the bytes read before this write.
  EXPECT_EQ(TextureBytes(*surface, GL_BGRA, 4), bytes);
}

TEST_F(Surfaces, RefusedExactSizeFallsBackToPowersOfTwo) {
  // 100×50, the last column green, the rest red.
  Picture picture(100, 50, 4, {255, 0, 0, 255});
  picture.Paint(99, 0, 1, 50, {0, 255, 0, 255});
  const std::string path = WritePng("odd.png", picture);
  struct Case {
    const char* name;
    GlDevice::TextureStorageFunction storage;
    int textureWidth;
    float scaleU, scaleV;
  };
  // With 100×50 refused, the texture is 128×64. The scales are per texture texel, so the 100
  // picture pixels span 100/128 of it.
  const Case cases[] = {
      {"exact size accepted", &glTexImage2D, 100, 1.0f / 100, 1.0f / 50},
      {"exact size refused", &RefuseOtherThanPowersOfTwo, 128, 1.0f / 128, 1.0f / 64},
  };
  for (const Case& c : cases) {
    GlDevice::allocateStorage = c.storage;
    Ref<gxtkSurface> surface = renderer->LoadSurfaceFile(path.c_str());
    ASSERT_TRUE(surface) << c.name;
    EXPECT_EQ(TextureWidth(*surface), c.textureWidth) << c.name;
    EXPECT_EQ(surface->PixelWidth(), 100) << c.name;
    EXPECT_FLOAT_EQ(surface->texScaleU, c.scaleU) << c.name;
    EXPECT_FLOAT_EQ(surface->texScaleV, c.scaleV) << c.name;
    // A full blit shows the picture and nothing of the unused texture beyond it.
    StartFrame();
    renderer->BlitSurface(surface.Get(), 0, 0);
    // (98,49) and (99,0) are inside the picture. (100,0) and (0,50) lie just past it and must stay
    // black. PixelNear allows for filtering.
    EXPECT_TRUE(PixelNear(Pixel(98, 49), 0xFFFF0000)) << c.name;
    EXPECT_TRUE(PixelNear(Pixel(99, 0), 0xFF00FF00)) << c.name;
    EXPECT_TRUE(PixelNear(Pixel(100, 0), 0xFF000000)) << c.name;
    EXPECT_TRUE(PixelNear(Pixel(0, 50), 0xFF000000)) << c.name;
    // Clears the window so the next case's blit is not judged against this one.
    renderer->Clear(0, 0, 0);
  }
}

TEST_F(Surfaces, OpaqueWhenEveryTexelHasFullAlpha) {
  Picture almost(8, 4, 4, {10, 20, 30, 255});
  almost.Set(7, 3, {10, 20, 30, 254});
  struct Case {
    const char* name;
    Picture picture;
    GlDevice::TextureStorageFunction storage;
    bool opaque;
  };
  const Case cases[] = {
      {"grey", Picture(8, 4, 1, {9}), &glTexImage2D, true},
      {"grey and alpha 255", Picture(8, 4, 2, {9, 255}), &glTexImage2D, true},
      {"grey and alpha 200", Picture(8, 4, 2, {9, 200}), &glTexImage2D, false},
      {"RGB", Picture(8, 4, 3, {1, 2, 3}), &glTexImage2D, true},
      {"RGBA at alpha 255", Picture(8, 4, 4, {1, 2, 3, 255}), &glTexImage2D, true},
      {"RGBA with one texel at 254", almost, &glTexImage2D, false},
      // 6 x 3 in an 8 x 4 texture: the texels beyond the picture are undefined.
      {"RGB in a larger texture", Picture(6, 3, 3, {1, 2, 3}), &RefuseOtherThanPowersOfTwo, false},
  };
  for (const Case& c : cases) {
    GlDevice::allocateStorage = c.storage;
    // Every case overwrites the same o.png before loading it.
    Ref<gxtkSurface> surface = renderer->LoadSurfaceFile(WritePng("o.png", c.picture).c_str());
    ASSERT_TRUE(surface) << c.name;
    EXPECT_EQ(surface->opaque, c.opaque) << c.name;
  }
  // The last case left the refusing function installed. Resetting it lets the loads below get
  // their exact size.
  GlDevice::allocateStorage = &glTexImage2D;
  // A blank surface holds anything until written.
  EXPECT_FALSE(renderer->CreateBlankSurface(4, 4)->opaque);
  // A translucent write makes an opaque surface need blending; an opaque write keeps it.
  Ref<gxtkSurface> written =
      renderer->LoadSurfaceFile(WritePng("w.png", Picture(4, 4, 3, {1, 2, 3})).c_str());
  // Alpha 0xFF keeps the surface opaque. The write at 0xFE below turns it off, just as a single
  // 254 texel did in the "almost" picture.
  renderer->WriteSurfacePixels(written.Get(), std::vector<int>(4, int(0xFF102030)), 0, 0, 2, 2, 0,
                               2);
  EXPECT_TRUE(written->opaque);
  renderer->WriteSurfacePixels(written.Get(), std::vector<int>(4, int(0xFE102030)), 0, 0, 2, 2, 0,
                               2);
  EXPECT_FALSE(written->opaque);
}

// 16×16 is already a power of two, and RefuseEverySize refuses it as well, so no fallback can
// succeed.
TEST_F(Surfaces, RefusedEverySizeGivesNoSurface) {
  const std::string path = WritePng("any.png", Picture(16, 16, 3, {1, 2, 3}));
  GlDevice::allocateStorage = &RefuseEverySize;
  EXPECT_FALSE(renderer->LoadSurfaceFile(path.c_str()));
  EXPECT_FALSE(renderer->CreateBlankSurface(16, 16));
}

// The write below leaves an OpenGL error pending. If the size check took that stale error as a
// refusal, the 100×50 texture would fall back to 128 wide and texScaleU would be 1/128 instead of
// 1/100.
TEST_F(Surfaces, EarlierOpenGLErrorDoesNotCountAsARefusal) {
  Ref<gxtkSurface> small = renderer->CreateBlankSurface(4, 4);
  const std::vector<int> block(4, -1);
  // Outside the texture: OpenGL records an error and writes nothing.
  renderer->WriteSurfacePixels(small.Get(), block, 10, 10, 2, 2, 0, 2);
  Ref<gxtkSurface> surface = renderer->CreateBlankSurface(100, 50);
  ASSERT_TRUE(surface);
  EXPECT_FLOAT_EQ(surface->texScaleU, 1.0f / 100);
}

TEST_F(Surfaces, UnreadableFilesGiveNoSurface) {
  WriteFile("text.png", "not a picture");
  WriteFile("empty.png", "");
  const Picture picture(8, 8, 4, {1, 2, 3, 4});
  const std::string whole = WritePng("whole.png", picture);
  std::string bytes;
  {
    // substr(2) drops the first two characters of the path WritePng returned.
    std::ifstream in(whole.substr(2), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  WriteFile("cut.png", bytes.substr(0, bytes.size() / 2));
  // The paths cover a missing file, text, an empty file, a PNG cut in half, an address with a
  // scheme, and a folder.
  for (const char* path : {"./data/missing.png", "./data/text.png", "./data/empty.png",
                           "./data/cut.png", "vindle://nowhere/x.png", "./data"}) {
    EXPECT_FALSE(renderer->LoadSurfaceFile(path)) << path;
  }
}

TEST_F(Surfaces, TextureGoesWithItsSurface) {
  const std::string path = WritePng("t.png", Picture(4, 4, 4, {9, 9, 9, 255}));
  Ref<gxtkSurface> discarded = renderer->LoadSurfaceFile(path.c_str());
  const unsigned first = discarded->texture;
  EXPECT_TRUE(glIsTexture(first));
  // Discard deletes the texture at once and zeroes the handle, without waiting for collection.
  discarded->Discard();
  EXPECT_FALSE(glIsTexture(first));
  EXPECT_EQ(discarded->texture, 0u);

  Ref<gxtkSurface> dropped = renderer->LoadSurfaceFile(path.c_str());
  const unsigned second = dropped->texture;
  StartFrame();
  renderer->BlitSurface(dropped.Get(), 0, 0);
  FinishFrame();
  // Even after the frame that drew it has finished, the texture survives collection while the Ref
  // holds the surface. Once the Ref is cleared, collection deletes it.
  CollectGarbage();
  EXPECT_TRUE(glIsTexture(second)) << "still referenced";
  dropped = nullptr;
  CollectGarbage();
  EXPECT_FALSE(glIsTexture(second));
}

}  // namespace
