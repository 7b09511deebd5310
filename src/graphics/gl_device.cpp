// Every OpenGL call of the renderer and its surfaces. Most are cheap state changes that the
// driver only notes down; the cost is paid in a few places, named where they are:
// - the draw calls, where the driver takes the vertices out of the client arrays (and a
//   software renderer rasterises later, when the frame is presented or read);
// - ReadPixels, which waits for every draw before it and copies the block back;
// - CopyFramebufferToTexture, a copy of the framebuffer inside the driver;
// - UploadTexture and WriteTexture, which copy the texels into the driver.
// In debug builds the calls that can fail are followed by a check of the errors OpenGL recorded.
#include "graphics/gl_device.h"

#include <GL/gl.h>

#include <cstdio>

GlDevice::TextureStorageFunction GlDevice::allocateStorage = &glTexImage2D;

namespace {

#ifdef NDEBUG
void CheckGlError(const char*) {}
#else
void CheckGlError(const char* call) {
  // OpenGL keeps few error flags; the bound only guards against a context that keeps failing.
  for (int i = 0; i < 8; ++i) {
    const GLenum error = glGetError();
    if (error == GL_NO_ERROR) return;
    std::fprintf(stderr, "OpenGL error 0x%04X after %s\n", error, call);
  }
}
#endif

// Errors left behind by earlier calls must not read as a refusal of the next allocation.
void ClearGlErrors() {
  for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

GLenum FormatForChannels(int channels) {
  switch (channels) {
    case 1:
      return GL_LUMINANCE;
    case 2:
      return GL_LUMINANCE_ALPHA;
    case 3:
      return GL_RGB;
    default:
      return GL_RGBA;
  }
}

GLenum ModeOf(GraphicsDevice::Primitive primitive) {
  switch (primitive) {
    case GraphicsDevice::kPointList:
      return GL_POINTS;
    case GraphicsDevice::kLineList:
      return GL_LINES;
    default:
      return GL_TRIANGLE_FAN;
  }
}

void Enable(GLenum capability, bool on) {
  if (on) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

}  // namespace

void GlDevice::SetUpFrame(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  if (width > 0 && height > 0) glOrtho(0, width, height, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_TEXTURE_2D);
  CheckGlError("the frame set-up (glViewport, glOrtho, client arrays, glBlendFunc)");
}

void GlDevice::PointArraysAt(const Vertex* first) {
  glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &first->x);
  glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &first->u);
  glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &first->color);
}

void GlDevice::SetBlendFunction(BlendFunction function) {
  if (function == kAdditiveBlend) {
    glBlendFunc(GL_ONE, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void GlDevice::EnableBlending(bool on) {
  Enable(GL_BLEND, on);
}

void GlDevice::EnableScissorTest(bool on) {
  Enable(GL_SCISSOR_TEST, on);
}

void GlDevice::SetScissorBox(int x, int y, int width, int height) {
  glScissor(x, y, width, height);
}

void GlDevice::EnableTexturing(bool on) {
  Enable(GL_TEXTURE_2D, on);
}

void GlDevice::BindTexture(std::uint32_t texture) {
  glBindTexture(GL_TEXTURE_2D, texture);
}

void GlDevice::Clear(float r, float g, float b) {
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  CheckGlError("glClear");
}

void GlDevice::DrawArrays(Primitive primitive, int vertexCount) {
  glDrawArrays(ModeOf(primitive), 0, vertexCount);
  CheckGlError("glDrawArrays");
}

void GlDevice::DrawIndexedTriangles(int indexCount, const std::uint16_t* indices) {
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, indices);
  CheckGlError("glDrawElements");
}

void GlDevice::ReadPixels(int x, int y, int width, int height, std::uint32_t* pixels) {
  // The cost: the driver finishes every draw before it, then copies the block out.
  glReadPixels(x, y, width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
  CheckGlError("glReadPixels");
}

std::uint32_t GlDevice::CreateTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

bool GlDevice::AllocateTexture(int channels, int width, int height) {
  const GLenum format = FormatForChannels(channels);
  ClearGlErrors();
  allocateStorage(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
                  GL_UNSIGNED_BYTE, nullptr);
  return glGetError() == GL_NO_ERROR;
}

void GlDevice::UploadTexture(int channels, int width, int height, const unsigned char* pixels) {
  // The cost: every texel is copied into the driver.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, FormatForChannels(channels),
                  GL_UNSIGNED_BYTE, pixels);
  CheckGlError("glTexSubImage2D (upload)");
}

void GlDevice::WriteTexture(int x, int y, int width, int height, const std::uint32_t* texels) {
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_BGRA, GL_UNSIGNED_BYTE, texels);
  CheckGlError("glTexSubImage2D (texel write)");
}

void GlDevice::CopyFramebufferToTexture(int width, int height) {
  // The cost: a copy of the whole block inside the driver, after every draw before it.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
  CheckGlError("glCopyTexSubImage2D");
}

void GlDevice::DeleteTexture(std::uint32_t texture) {
  glDeleteTextures(1, &texture);
}

int GlDevice::LargestTextureSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}
