// RecordingDevice: a graphics device without pixels that writes down every call it gets, with
// its arguments, so that a test reads what the renderer asks of the hardware without a window.
// It keeps the calls since the latest frame set-up (SetUpFrame starts the list anew), so a long
// run keeps a short list; the list's room is set aside once, so that recording allocates
// nothing while frames stay within it. Texture names count up from 1, pixels read back are 0,
// and it cannot tell the largest texture side (0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "graphics/graphics_device.h"

class RecordingDevice : public GraphicsDevice {
 public:
  enum Operation {
    kSetUpFrame,
    kPointArraysAt,
    kSetBlendFunction,
    kEnableBlending,
    kEnableScissorTest,
    kSetScissorBox,
    kEnableTexturing,
    kBindTexture,
    kClear,
    kDrawArrays,
    kDrawIndexedTriangles,
    kReadPixels,
    kCreateTexture,
    kAllocateTexture,
    kUploadTexture,
    kWriteTexture,
    kCopyFramebufferToTexture,
    kDeleteTexture,
    kLargestTextureSide,
  };

  struct Call {
    static constexpr int kMaxArguments = 4;
    Operation operation;
    int argumentCount;
    float arguments[kMaxArguments];
    // The operation's name and its arguments, as in "DrawArrays lines 24": numbers as they
    // are, enumerations by name, switches as "on" or "off". PointArraysAt gives the position
    // of the first vertex, CreateTexture the name it returned.
    std::string Text() const;
  };

  RecordingDevice();

  const std::vector<Call>& Calls() const { return calls; }
  std::vector<std::string> CallTexts() const;
  // The calls of one operation, as text.
  std::vector<std::string> CallTexts(Operation operation) const;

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

 private:
  // Room for the calls of a busy frame of the game.
  static constexpr std::size_t kReservedCalls = 8192;

  void Record(Operation operation, std::initializer_list<float> arguments = {});

  std::vector<Call> calls;
  std::uint32_t lastTexture = 0;
};
