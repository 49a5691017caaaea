// Key codes and characters of a Windows keyboard, worked out from SDL's key symbols.
#include "platform/sdl/KeyMapping.h"

namespace platform {

namespace {

// Windows key codes of the arrows, shared by the arrow keys themselves and by the keypad with Num
// Lock off.
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;

// The keypad's digits and operators: with Num Lock on they type, with it off the digit keys
// act as the navigation keys printed below them.
int keypadKeyCode(SDL_Keycode key, bool numLock) {
    // Keypad 1 to 9 have codes that follow one another, so the digit comes from the difference
    // from keypad 1.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        const int digit = static_cast<int>(key - SDLK_KP_1) + 1;
        if (numLock) {
            // With Num Lock on, the keypad digits take 97 to 105 and keypad 0 takes 96; keypad 7
            // gives 103.
            return 96 + digit;
        }
        // Indexed by digit minus one: keypad 7 with Num Lock off gives 36, the code namedKeyCode
        // gives Home, and keypad 2 gives kDown.
        constexpr int navigation[] = {35, kDown, 34, kLeft, 12, kRight, 36, kUp, 33};
        return navigation[digit - 1];
    }
    switch (key) {
    case SDLK_KP_0:
        // With Num Lock off, keypad 0 and the period give 45 and 46, the codes namedKeyCode gives
        // Insert and Delete.
        return numLock ? 96 : 45;
    case SDLK_KP_PERIOD:
        return numLock ? 110 : 46;
    case SDLK_KP_MULTIPLY:
        return 106;
    case SDLK_KP_PLUS:
        return 107;
    case SDLK_KP_MINUS:
        return 109;
    case SDLK_KP_DIVIDE:
        return 111;
    case SDLK_KP_ENTER:
        return 13;
    default:
        // 0 tells windowsKeyCode that the key is no keypad key, so the named keys are tried next.
        return 0;
    }
}

int namedKeyCode(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_RETURN:
        return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return 17;
    case SDLK_LALT:
    case SDLK_RALT:
        return 18;
    case SDLK_PAUSE:
        return 19;
    case SDLK_CAPSLOCK:
        return 20;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_SPACE:
        return 32;
    case SDLK_PAGEUP:
        return 33;
    case SDLK_PAGEDOWN:
        return 34;
    case SDLK_END:
        return 35;
    case SDLK_HOME:
        return 36;
    case SDLK_LEFT:
        return kLeft;
    case SDLK_UP:
        return kUp;
    case SDLK_RIGHT:
        return kRight;
    case SDLK_DOWN:
        return kDown;
    case SDLK_PRINTSCREEN:
        return 44;
    case SDLK_INSERT:
        return 45;
    case SDLK_DELETE:
        return 46;
    case SDLK_LGUI:
        return 91;
    case SDLK_RGUI:
        return 92;
    case SDLK_APPLICATION:
        return 93;
    case SDLK_NUMLOCKCLEAR:
        return 144;
    case SDLK_SCROLLLOCK:
        return 145;
    case SDLK_SEMICOLON:
        return 186;
    case SDLK_EQUALS:
        return 187;
    case SDLK_COMMA:
        return 188;
    case SDLK_MINUS:
        return 189;
    case SDLK_PERIOD:
        return 190;
    case SDLK_SLASH:
        return 191;
    case SDLK_BACKQUOTE:
        return 192;
    case SDLK_LEFTBRACKET:
        return 219;
    case SDLK_BACKSLASH:
        return 220;
    case SDLK_RIGHTBRACKET:
        return 221;
    case SDLK_QUOTE:
        return 222;
    default:
        return 0;
    }
}

bool isPrintableAscii(SDL_Keycode key) {
    // Space (32) and everything below it, and 127 and above, fall out; keypad keys, whose SDL
    // codes lie far above 127, go on to keypadCharacter.
    return key > ' ' && key < 127;
}

char32_t keypadCharacter(SDL_Keycode key, bool numLock) {
    // With Num Lock off, keypad 1 to 9 fall into the switch and type nothing, like keypad 0 and
    // the period.
    if (numLock && key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return U'1' + static_cast<char32_t>(key - SDLK_KP_1);
    }
    switch (key) {
    case SDLK_KP_0:
        return numLock ? U'0' : 0;
    case SDLK_KP_PERIOD:
        return numLock ? U'.' : 0;
    case SDLK_KP_MULTIPLY:
        return U'*';
    case SDLK_KP_PLUS:
        return U'+';
    case SDLK_KP_MINUS:
        return U'-';
    case SDLK_KP_DIVIDE:
        return U'/';
    default:
        return 0;
    }
}

} // namespace

int windowsKeyCode(SDL_Keycode key, Uint16 modifiers) {
    if (key >= SDLK_a && key <= SDLK_z) {
        // Letters map to capitals whatever their case: SDLK_c gives 67, the code of 'C'.
        return 'A' + static_cast<int>(key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        // SDL's top-row digits are their ASCII codes, which are also the Windows codes, so 7 gives
        // 55.
        return static_cast<int>(key);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        // F1 to F12 lie in order from 112, so F5 gives 116.
        return 112 + static_cast<int>(key - SDLK_F1);
    }
    // The keypad is tried before the named keys; it returns 0 for any other key, which then falls
    // through to namedKeyCode, where an unknown key also ends as 0.
    if (const int code = keypadKeyCode(key, (modifiers & KMOD_NUM) != 0)) {
        return code;
    }
    return namedKeyCode(key);
}

int shiftState(Uint16 modifiers) {
    // The flags add up, so Ctrl with Shift gives 3 and all three give 7; the left and right
    // modifier keys count alike.
    int state = 0;
    if (modifiers & KMOD_SHIFT) {
        state += 1;
    }
    if (modifiers & KMOD_CTRL) {
        state += 2;
    }
    if (modifiers & KMOD_ALT) {
        state += 4;
    }
    return state;
}

char32_t controlCharacter(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_ESCAPE:
        return 27;
    default:
        return 0;
    }
}

char32_t plainKeyCharacter(SDL_Keycode key, Uint16 modifiers) {
    // Control characters come first, so that Return, Backspace and Escape type even with Ctrl or
    // Alt held.
    if (const char32_t control = controlCharacter(key)) {
        return control;
    }
    if (modifiers & (KMOD_CTRL | KMOD_ALT)) {
        return 0;
    }
    // Space is checked before Shift, so that Shift with Space still types a space.
    if (key == SDLK_SPACE) {
        return U' ';
    }
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    if (key >= SDLK_a && key <= SDLK_z) {
        // Caps Lock turns Shift around: a with Shift alone or with Caps Lock alone types 'A', and
        // with both or neither it types 'a'.
        const bool capital = shift != ((modifiers & KMOD_CAPS) != 0);
        return static_cast<char32_t>(key - SDLK_a) + (capital ? U'A' : U'a');
    }
    // A shifted key that is not a letter types nothing, keypad keys included.
    if (shift) {
        return 0;
    }
    if (isPrintableAscii(key)) {
        return static_cast<char32_t>(key);
    }
    return keypadCharacter(key, (modifiers & KMOD_NUM) != 0);
}

} // namespace platform
