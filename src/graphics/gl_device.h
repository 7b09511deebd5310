// GlDevice: the graphics device on OpenGL 1.1 with client-side vertex arrays, drawing into the
// context that is current on the calling thread.
#pragma once

#include "graphics/graphics_device.h"

class GlDevice : public GraphicsDevice {
 public:
  // Allocates storage for the bound texture, with glTexImage2D's arguments.
  using TextureStorageFunction = void (*)(unsigned target, int level, int internalFormat, int width,
                                          int height, int border, unsigned format, unsigned type,
                                          const void* pixels);

  void SetUpFrame(int width, int height) override;
  void PointArraysAt(const Vertex* first) override;
  void SetBlendFunction(BlendFunction function) override;
  void EnableBlending(bool on) override;
  void EnableScissorTest(bool on) override;
  void SetScissorBox(int x, int y, int width, int height) override;
  void EnableTexturing(bool on) override;
  void BindTexture(std::uint32_t texture) override;
  void Clear(float r, float g, float b) override;
  void DrawArrays(Primitive primitive, int vertexCount) override;
  void DrawIndexedTriangles(int indexCount, const std::uint16_t* indices) override;
  void ReadPixels(int x, int y, int width, int height, std::uint32_t* pixels) override;
  std::uint32_t CreateTexture() override;
  bool AllocateTexture(int channels, int width, int height) override;
  void UploadTexture(int channels, int width, int height, const unsigned char* pixels) override;
  void WriteTexture(int x, int y, int width, int height, const std::uint32_t* texels) override;
  void CopyFramebufferToTexture(int width, int height) override;
  void DeleteTexture(std::uint32_t texture) override;
  int LargestTextureSide() override;

  // glTexImage2D, or a stand-in for an OpenGL that refuses some sizes (tests set one; the
  // refusal is read back through glGetError as with a real driver).
  static TextureStorageFunction allocateStorage;
};
