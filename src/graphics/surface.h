// gxtkSurface: one texture of the graphics device and the size of the picture in it. Pixels are
// premultiplied by alpha once, at upload, and the CPU copy is freed right after.
#pragma once

#include <cstdint>

#include "graphics/graphics_device.h"
#include "host/object.h"

class gxtkSurface : public Object {
 public:
  // A surface of `device`, which holds its texture.
  explicit gxtkSurface(Ref<GraphicsDevice> device);
  ~gxtkSurface() override;

  virtual int Discard();
  virtual int PixelWidth() { return width; }
  virtual int PixelHeight() { return height; }
  virtual bool IsLoaded() { return true; }
  // Creates the texture from `pixels`; false when the device refuses every size.
  virtual bool UploadTexture();

  // Runs before a texture is deleted: the renderer draws what it has recorded, which may
  // sample it.
  static inline void (*beforeTextureDeleted)() = nullptr;

  unsigned char* pixels = nullptr;  // from malloc; null after UploadTexture
  int width = 0;
  int height = 0;
  int channels = 0;  // 1 grey, 2 grey + alpha, 3 RGB, 4 RGBA
  std::uint32_t texture = 0;
  float texScaleU = 0;
  float texScaleV = 0;
  // Every texel the picture's texture coordinates reach has alpha 255: a picture with no alpha
  // channel or with an alpha of 255 everywhere, in a texture of exactly its size. Known at
  // upload; the renderer draws such a picture at full alpha without blending.
  bool opaque = false;
  // Tells one texture content from every other the process ever had: new for each upload and
  // renewed by every change of the texels, so a draw that names the same serial in two frames
  // samples the same texels.
  std::uint64_t contentSerial = 0;
  void ContentChanged() { contentSerial = ++lastContentSerial; }

 private:
  bool CreateTexture();

  Ref<GraphicsDevice> device;

  static inline std::uint64_t lastContentSerial = 0;
};
