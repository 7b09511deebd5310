// The key-code table of the GLFW host.
#include "host/key_codes.h"

#include <cctype>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

namespace {

// Keys whose character events carry the key code with this bit set, so the application can
// tell them from typed characters.
constexpr int kSpecialKeyCharacterBit = 65536;
constexpr int kDeleteCharacter = 127;

struct KeyMapping {
  int glfwKey;
  int code;
};

// Keys whose GLFW code differs from the host code. Digits, letters and space coincide.
constexpr KeyMapping kKeyMappings[] = {
    {GLFW_KEY_APOSTROPHE, 222},
    {GLFW_KEY_COMMA, 188},
    {GLFW_KEY_MINUS, 189},
    {GLFW_KEY_PERIOD, 190},
    {GLFW_KEY_SLASH, 191},
    {GLFW_KEY_SEMICOLON, 186},
    {GLFW_KEY_EQUAL, 187},
    {GLFW_KEY_LEFT_BRACKET, 219},
    {GLFW_KEY_BACKSLASH, 220},
    {GLFW_KEY_RIGHT_BRACKET, 221},
    {GLFW_KEY_GRAVE_ACCENT, 192},
    {GLFW_KEY_ESCAPE, kKeyCodeEscape},
    {GLFW_KEY_UP, kKeyCodeUp},
    {GLFW_KEY_DOWN, kKeyCodeDown},
    {GLFW_KEY_LEFT, kKeyCodeLeft},
    {GLFW_KEY_RIGHT, kKeyCodeRight},
    {GLFW_KEY_LEFT_SHIFT, kKeyCodeShift},
    {GLFW_KEY_RIGHT_SHIFT, kKeyCodeShift},
    {GLFW_KEY_LEFT_CONTROL, kKeyCodeControl},
    {GLFW_KEY_RIGHT_CONTROL, kKeyCodeControl},
    {GLFW_KEY_TAB, kKeyCodeTab},
    {GLFW_KEY_ENTER, kKeyCodeEnter},
    {GLFW_KEY_BACKSPACE, kKeyCodeBackspace},
    {GLFW_KEY_INSERT, kKeyCodeInsert},
    {GLFW_KEY_DELETE, kKeyCodeDelete},
    {GLFW_KEY_PAGE_UP, kKeyCodePageUp},
    {GLFW_KEY_PAGE_DOWN, kKeyCodePageDown},
    {GLFW_KEY_HOME, kKeyCodeHome},
    {GLFW_KEY_END, kKeyCodeEnd},
};

constexpr unsigned char kLastAsciiCharacter = 126;

// The code of a key by its place on a US keyboard.
int PlaceKeyCode(int glfwKey) {
  if (glfwKey == GLFW_KEY_SPACE) return glfwKey;
  if (glfwKey >= GLFW_KEY_0 && glfwKey <= GLFW_KEY_9) return glfwKey;
  if (glfwKey >= GLFW_KEY_A && glfwKey <= GLFW_KEY_Z) return glfwKey;
  if (glfwKey >= GLFW_KEY_F1 && glfwKey <= GLFW_KEY_F12) {
    // F1 to F12 are consecutive in both numberings.
    return kKeyCodeF1 + (glfwKey - GLFW_KEY_F1);
  }
  for (const KeyMapping& mapping : kKeyMappings) {
    if (mapping.glfwKey == glfwKey) return mapping.code;
  }
  return 0;
}

// GLFW's printable keys carry the US label's character as their number (upper case for the
// letters), so a label of one such character names the US key that has it; 0 for any other.
int LabelKeyCode(const char* label) {
  if (!label || label[0] == '\0' || label[1] != '\0') return 0;
  const unsigned char character = static_cast<unsigned char>(label[0]);
  if (character < GLFW_KEY_SPACE || character > kLastAsciiCharacter) return 0;
  return PlaceKeyCode(std::toupper(character));
}

}  // namespace

int HostKeyCode(int glfwKey, const char* label) {
  // Labels are read on the main block only (and for keys GLFW has no name for): the keypad's
  // digits are not the digit keys.
  if (glfwKey < GLFW_KEY_ESCAPE) {
    const int code = LabelKeyCode(label);
    if (code != 0) return code;
  }
  return PlaceKeyCode(glfwKey);
}

bool IsKeypadKey(int glfwKey) {
  return glfwKey >= GLFW_KEY_KP_0 && glfwKey <= GLFW_KEY_KP_EQUAL;
}

int KeyCharacterCode(int keyCode) {
  switch (keyCode) {
    case kKeyCodeBackspace:
    case kKeyCodeTab:
    case kKeyCodeEnter:
    case kKeyCodeEscape:
      return keyCode;
    case kKeyCodeDelete:
      return kDeleteCharacter;
    default:
      break;
  }
  if ((keyCode >= kKeyCodePageUp && keyCode <= kKeyCodeDown) || keyCode == kKeyCodeInsert) {
    return keyCode + kSpecialKeyCharacterBit;
  }
  return 0;
}
