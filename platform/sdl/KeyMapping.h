// How SDL's keys become the key codes, shift states and typed characters the screens expect.
#pragma once

#include <SDL_keyboard.h>

namespace platform {

// The key code a Windows keyboard gives for the key (F1 112, Return 13, A 65...), or 0 for a
// key it has no code for. The keypad's digit keys follow Num Lock as they do on Windows.
int windowsKeyCode(SDL_Keycode key, Uint16 modifiers);

// The shift state the screens test: 1 Shift, 2 Ctrl, 4 Alt, summed.
int shiftState(Uint16 modifiers);

// The character a key types by itself, whatever else is running: Return (the keypad's Enter
// too) 13, Backspace 8, Escape 27; 0 for every other key.
char32_t controlCharacter(SDL_Keycode key);

// The character a key types on a screen that takes plain keys rather than composed text:
// digits from the top row and from the keypad with Num Lock on, letters, Space, printable
// punctuation and the control characters above; 0 when it types none. With Ctrl or Alt held
// only the control characters come through; with Shift held only letters (as capitals) and
// Space do, because the shifted symbol of any other key depends on the keyboard's layout.
char32_t plainKeyCharacter(SDL_Keycode key, Uint16 modifiers);

} // namespace platform
