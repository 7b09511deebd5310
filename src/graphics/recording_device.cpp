// The recording graphics device: each call becomes one entry of the list, and nothing else
// happens.
#include "graphics/recording_device.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// Indexed by the Operation value, so the names must stay in the same order as the enumerators in
// recording_device.h.
constexpr const char* kOperationNames[] = {
    "SetUpFrame",
    "PointArraysAt",
    "SetBlendFunction",
    "EnableBlending",
    "EnableScissorTest",
    "SetScissorBox",
    "EnableTexturing",
    "BindTexture",
    "Clear",
    "DrawArrays",
    "DrawIndexedTriangles",
    "ReadPixels",
    "CreateTexture",
    "AllocateTexture",
    "UploadTexture",
    "WriteTexture",
    "CopyFramebufferToTexture",
    "DeleteTexture",
    "LargestTextureSide",
};
// Adding an operation without adding its name here stops the build, but a name put in the wrong
// place is not caught.
static_assert(std::size(kOperationNames) == RecordingDevice::kLargestTextureSide + 1,
              "one name for each operation");

// Indexed by the Primitive value (kPointList 0, kLineList 1, kTriangleFan 2), and kBlendNames
// below by the BlendFunction value.
constexpr const char* kPrimitiveNames[] = {"points", "lines", "fan"};
constexpr const char* kBlendNames[] = {"premultiplied", "additive"};

// Nine significant digits tell every float apart, and whole numbers print without a decimal point,
// so 24.0f gives "24" and 0.5f gives "0.5".
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// The name of an enumerator recorded as a number.
std::string NameOf(float value, const char* const* names) {
  // Truncates to an index; the recorded value came from an enumerator cast to float, so it is a
  // whole number in the table's range.
  return names[static_cast<int>(value)];
}

}  // namespace

std::string RecordingDevice::Call::Text() const {
  std::string text = kOperationNames[operation];
  for (int i = 0; i < argumentCount; ++i) {
    const float value = arguments[i];
    text += ' ';
    if (i == 0 && operation == kDrawArrays) {
      text += NameOf(value, kPrimitiveNames);
    } else if (operation == kSetBlendFunction) {
      text += NameOf(value, kBlendNames);
    } else if (operation == kEnableBlending || operation == kEnableScissorTest ||
               operation == kEnableTexturing) {
      // The switches are recorded as 1 or 0 by their Enable methods.
      text += value != 0 ? "on" : "off";
    } else {
      text += Number(value);
    }
  }
  return text;
}

// The room is reserved once here; SetUpFrame's clear empties the list but leaves this capacity in
// place.
RecordingDevice::RecordingDevice() {
  calls.reserve(kReservedCalls);
}

std::vector<std::string> RecordingDevice::CallTexts() const {
  std::vector<std::string> texts;
  for (const Call& call : calls) texts.push_back(call.Text());
  return texts;
}

std::vector<std::string> RecordingDevice::CallTexts(Operation operation) const {
  std::vector<std::string> texts;
  for (const Call& call : calls) {
    if (call.operation == operation) texts.push_back(call.Text());
  }
  return texts;
}

// Each caller in this file passes at most kMaxArguments values; any slots after argumentCount stay
// zero from the {} initialiser.
void RecordingDevice::Record(Operation operation, std::initializer_list<float> arguments) {
  Call call = {operation, static_cast<int>(arguments.size()), {}};
  std::copy(arguments.begin(), arguments.end(), call.arguments);
  calls.push_back(call);
}

// Clearing before recording makes this set-up the first entry of the new list.
void RecordingDevice::SetUpFrame(int width, int height) {
  calls.clear();
  Record(kSetUpFrame, {static_cast<float>(width), static_cast<float>(height)});
}

// Only the first vertex's position is written down, so `first` must point at a real vertex.
void RecordingDevice::PointArraysAt(const Vertex* first) {
  Record(kPointArraysAt, {first->x, first->y});
}

void RecordingDevice::SetBlendFunction(BlendFunction function) {
  Record(kSetBlendFunction, {static_cast<float>(function)});
}

void RecordingDevice::EnableBlending(bool on) {
  Record(kEnableBlending, {on ? 1.0f : 0.0f});
}

void RecordingDevice::EnableScissorTest(bool on) {
  Record(kEnableScissorTest, {on ? 1.0f : 0.0f});
}

void RecordingDevice::SetScissorBox(int x, int y, int width, int height) {
  Record(kSetScissorBox, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                          static_cast<float>(height)});
}

void RecordingDevice::EnableTexturing(bool on) {
  Record(kEnableTexturing, {on ? 1.0f : 0.0f});
}

void RecordingDevice::BindTexture(std::uint32_t texture) {
  Record(kBindTexture, {static_cast<float>(texture)});
}

void RecordingDevice::Clear(float r, float g, float b) {
  Record(kClear, {r, g, b});
}

void RecordingDevice::DrawArrays(Primitive primitive, int vertexCount) {
  Record(kDrawArrays, {static_cast<float>(primitive), static_cast<float>(vertexCount)});
}

// The index array is not read; only the count is kept.
void RecordingDevice::DrawIndexedTriangles(int indexCount, const std::uint16_t*) {
  Record(kDrawIndexedTriangles, {static_cast<float>(indexCount)});
}

void RecordingDevice::ReadPixels(int x, int y, int width, int height, std::uint32_t* pixels) {
  Record(kReadPixels, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                       static_cast<float>(height)});
  // The count is multiplied in size_t so that a large block does not overflow int, and `pixels`
  // must hold width·height words.
  std::fill_n(pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
}

std::uint32_t RecordingDevice::CreateTexture() {
  // Incremented before use, so names start at 1 and 0 is never handed out.
  ++lastTexture;
  Record(kCreateTexture, {static_cast<float>(lastTexture)});
  return lastTexture;
}

bool RecordingDevice::AllocateTexture(int channels, int width, int height) {
  Record(kAllocateTexture,
         {static_cast<float>(channels), static_cast<float>(width), static_cast<float>(height)});
  // Every size is accepted, because nothing is allocated.
  return true;
}

void RecordingDevice::UploadTexture(int channels, int width, int height, const unsigned char*) {
  Record(kUploadTexture,
         {static_cast<float>(channels), static_cast<float>(width), static_cast<float>(height)});
}

void RecordingDevice::WriteTexture(int x, int y, int width, int height, const std::uint32_t*) {
  Record(kWriteTexture, {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                         static_cast<float>(height)});
}

void RecordingDevice::CopyFramebufferToTexture(int width, int height) {
  Record(kCopyFramebufferToTexture, {static_cast<float>(width), static_cast<float>(height)});
}

void RecordingDevice::DeleteTexture(std::uint32_t texture) {
  Record(kDeleteTexture, {static_cast<float>(texture)});
}

int RecordingDevice::LargestTextureSide() {
  // With no arguments, the text is just the operation's name.
  Record(kLargestTextureSide);
  return 0;
}
