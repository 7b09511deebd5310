// GraphicsDevice: what the renderer and its surfaces ask of the graphics hardware, one operation
// per group of OpenGL 1.1 calls they make. The renderer keeps all of its logic and all of its
// counters on its own side and calls these unconditionally, so the same frame reaches every
// device: OpenGL (gl_device.h) draws it, a recording (recording_device.h) writes it down.
#pragma once

#include <cstdint>

#include "host/object.h"

class GraphicsDevice : public Object {
 public:
  // The layout the client arrays point into: position, texture coordinate, colour bytes R, G,
  // B, A in memory order.
  struct Vertex {
    float x, y;
    float u, v;
    std::uint32_t color;
  };

  enum BlendFunction { kPremultipliedBlend = 0, kAdditiveBlend = 1 };
  enum Primitive { kPointList, kLineList, kTriangleFan };

  // The 2D set-up of a frame: the viewport and a projection of one unit per pixel, origin
  // top-left, y down, for a `width` x `height` framebuffer (the identity when it has no
  // pixels); the vertex, texture-coordinate and colour arrays enabled; blending on with the
  // premultiplied function; no scissor test; no texturing.
  virtual void SetUpFrame(int width, int height) = 0;
  // The client arrays read from `first` on, one Vertex apart.
  virtual void PointArraysAt(const Vertex* first) = 0;
  // kPremultipliedBlend: src + dst·(1 − src alpha); kAdditiveBlend: src + dst.
  virtual void SetBlendFunction(BlendFunction function) = 0;
  virtual void EnableBlending(bool on) = 0;
  virtual void EnableScissorTest(bool on) = 0;
  // In framebuffer pixels, origin bottom-left.
  virtual void SetScissorBox(int x, int y, int width, int height) = 0;
  virtual void EnableTexturing(bool on) = 0;
  virtual void BindTexture(std::uint32_t texture) = 0;
  // The colour buffer (inside the scissor box while the test is on) to r, g, b (0 to 1),
  // alpha 1.
  virtual void Clear(float r, float g, float b) = 0;
  virtual void DrawArrays(Primitive primitive, int vertexCount) = 0;
  // Triangles through the arrays by `indices`, three to a triangle.
  virtual void DrawIndexedTriangles(int indexCount, const std::uint16_t* indices) = 0;
  // The block with bottom-left corner (x, y), rows bottom-up, each pixel 0xAARRGGBB.
  virtual void ReadPixels(int x, int y, int width, int height, std::uint32_t* pixels) = 0;

  // A new texture name, bound, sampled nearest and clamped to its edges.
  virtual std::uint32_t CreateTexture() = 0;
  // Storage for the bound texture with `channels` bytes a texel (1 grey, 2 grey and alpha,
  // 3 RGB, 4 RGBA); false when the device refuses the size.
  virtual bool AllocateTexture(int channels, int width, int height) = 0;
  // Tightly packed rows in the texture's own format into its top-left corner.
  virtual void UploadTexture(int channels, int width, int height, const unsigned char* pixels) = 0;
  // 0xAARRGGBB texels into the bound texture, rows top-down.
  virtual void WriteTexture(int x, int y, int width, int height, const std::uint32_t* texels) = 0;
  // The framebuffer's bottom-left `width` x `height` into the bound texture's corner.
  virtual void CopyFramebufferToTexture(int width, int height) = 0;
  virtual void DeleteTexture(std::uint32_t texture) = 0;
  // The largest texture side the device accepts; 0 when it cannot tell.
  virtual int LargestTextureSide() = 0;
};
