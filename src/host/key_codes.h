// The host's key codes: the window system's keys mapped onto the Windows virtual-key numbers
// the input device and the game use, and the few keys that also type a character.
#pragma once

#include "host/key_code_numbers.h"

// The host key code of a GLFW key, or 0 for a key the game never sees (Alt, the keypad, F13
// and beyond, lock keys, ...). Both shift keys give 16, both control keys 17.
//
// GLFW names the keys of the main block by their place on a US keyboard; the codes follow
// what the key says on the player's layout instead, its `label` (as glfwGetKeyName gives it,
// UTF-8, or null): a key labelled with one of the US keyboard's letters, digits or punctuation
// characters gives that US key's code wherever it sits, so that the key labelled Z is Z on a
// German keyboard too. A key with any other label (a, 1 or the ISO key's <) keeps the code of
// its place.
int HostKeyCode(int glfwKey, const char* label = nullptr);

// The keypad's keys, whose typed characters are dropped with the keys themselves.
bool IsKeypadKey(int glfwKey);

// The character event a pressed key produces besides its key-down, or 0 for none: backspace,
// tab, enter and escape type their own code, page and arrow keys and insert their key code
// with bit 16 set, delete 127.
int KeyCharacterCode(int keyCode);
