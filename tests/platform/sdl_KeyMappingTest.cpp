// Key codes, shift states and typed characters as a Windows keyboard would give them.
#include "platform/sdl/KeyMapping.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Holds one expected Windows virtual-key code for a key and modifier set; the modifiers matter
// only where the code changes with them, as it does for keypad keys and NumLock.
struct KeyCodeCase {
    SDL_Keycode key;
    Uint16 modifiers;
    int code;
};

TEST(SdlKeyMapping, KeysGetTheirWindowsCodes) {
    // Letters give their upper-case code whatever the shift. Keypad digits give 96–105 with
    // NumLock and the arrow codes without it, so keypad 4 gives 37 like Left. Keypad period gives
    // 110, or 46 like Delete without NumLock. Shift, Ctrl and Alt give 16, 17 and 18 from either
    // side, Alt+F4 still gives F4's 115, and a key with no Windows code gives 0.
    const KeyCodeCase cases[] = {
        {SDLK_a, KMOD_NONE, 65},         {SDLK_z, KMOD_SHIFT, 90},
        {SDLK_0, KMOD_NONE, 48},         {SDLK_9, KMOD_NONE, 57},
        {SDLK_KP_0, KMOD_NUM, 96},       {SDLK_KP_9, KMOD_NUM, 105},
        {SDLK_KP_4, KMOD_NONE, 37},      {SDLK_KP_8, KMOD_NONE, 38},
        {SDLK_KP_PERIOD, KMOD_NUM, 110}, {SDLK_KP_PERIOD, KMOD_NONE, 46},
        {SDLK_KP_ENTER, KMOD_NONE, 13},  {SDLK_F1, KMOD_NONE, 112},
        {SDLK_F4, KMOD_ALT, 115},        {SDLK_F10, KMOD_NONE, 121},
        {SDLK_F12, KMOD_NONE, 123},      {SDLK_RETURN, KMOD_NONE, 13},
        {SDLK_SPACE, KMOD_NONE, 32},     {SDLK_BACKSPACE, KMOD_NONE, 8},
        {SDLK_TAB, KMOD_NONE, 9},        {SDLK_ESCAPE, KMOD_NONE, 27},
        {SDLK_LEFT, KMOD_NONE, 37},      {SDLK_UP, KMOD_NONE, 38},
        {SDLK_RIGHT, KMOD_NONE, 39},     {SDLK_DOWN, KMOD_NONE, 40},
        {SDLK_LSHIFT, KMOD_LSHIFT, 16},  {SDLK_RCTRL, KMOD_RCTRL, 17},
        {SDLK_LALT, KMOD_LALT, 18},      {SDLK_DELETE, KMOD_NONE, 46},
        {SDLK_MINUS, KMOD_NONE, 189},    {SDLK_VOLUMEUP, KMOD_NONE, 0},
    };
    for (const KeyCodeCase& c : cases) {
        // The key's name is printed on failure, so a failing case in the table shows which key it
        // was.
        EXPECT_EQ(windowsKeyCode(c.key, c.modifiers), c.code) << SDL_GetKeyName(c.key);
    }
}

// Shift, Ctrl and Alt weigh 1, 2 and 4 from either side, so all three together give 7; NumLock and
// CapsLock add nothing.
TEST(SdlKeyMapping, ShiftStateSumsShiftCtrlAndAlt) {
    EXPECT_EQ(shiftState(KMOD_NONE), 0);
    EXPECT_EQ(shiftState(KMOD_RSHIFT), 1);
    EXPECT_EQ(shiftState(KMOD_LCTRL), 2);
    EXPECT_EQ(shiftState(KMOD_RALT), 4);
    EXPECT_EQ(shiftState(KMOD_LSHIFT | KMOD_RCTRL | KMOD_LALT), 7);
    EXPECT_EQ(shiftState(KMOD_NUM | KMOD_CAPS), 0);
}

// Holds the character the key types with these modifiers, and the control character the key gives
// on its own, with 0 for none.
struct CharacterCase {
    SDL_Keycode key;
    Uint16 modifiers;
    char32_t plain;
    char32_t control;
};

TEST(SdlKeyMapping, KeysTypeTheirCharacters) {
    // Letters follow Shift exclusive-or CapsLock. A shifted digit, a Ctrl or Alt combination, a
    // function key, Tab and a keypad digit without NumLock type nothing. Return still gives 13
    // under Alt. controlCharacter takes only the key: Return, keypad Enter, Backspace and Escape
    // give 13, 8 and 27, and every other key here gives 0.
    const CharacterCase cases[] = {
        {SDLK_5, KMOD_NONE, U'5', 0},
        {SDLK_5, KMOD_NUM, U'5', 0},
        {SDLK_KP_7, KMOD_NUM, U'7', 0},
        {SDLK_KP_0, KMOD_NUM, U'0', 0},
        {SDLK_KP_7, KMOD_NONE, 0, 0},
        {SDLK_a, KMOD_NONE, U'a', 0},
        {SDLK_a, KMOD_LSHIFT, U'A', 0},
        {SDLK_a, KMOD_CAPS, U'A', 0},
        {SDLK_a, KMOD_CAPS | KMOD_RSHIFT, U'a', 0},
        {SDLK_SPACE, KMOD_NONE, U' ', 0},
        {SDLK_SPACE, KMOD_SHIFT, U' ', 0},
        {SDLK_RETURN, KMOD_NONE, 13, 13},
        {SDLK_KP_ENTER, KMOD_NONE, 13, 13},
        {SDLK_RETURN, KMOD_LALT, 13, 13},
        {SDLK_BACKSPACE, KMOD_NONE, 8, 8},
        {SDLK_ESCAPE, KMOD_NONE, 27, 27},
        {SDLK_MINUS, KMOD_NONE, U'-', 0},
        {SDLK_KP_PLUS, KMOD_NONE, U'+', 0},
        {SDLK_1, KMOD_SHIFT, 0, 0},
        {SDLK_c, KMOD_CTRL, 0, 0},
        {SDLK_4, KMOD_ALT, 0, 0},
        {SDLK_F1, KMOD_NONE, 0, 0},
        {SDLK_TAB, KMOD_NONE, 0, 0},
        {SDLK_LSHIFT, KMOD_LSHIFT, 0, 0},
    };
    for (const CharacterCase& c : cases) {
        EXPECT_EQ(plainKeyCharacter(c.key, c.modifiers), c.plain) << SDL_GetKeyName(c.key);
        EXPECT_EQ(controlCharacter(c.key), c.control) << SDL_GetKeyName(c.key);
    }
}

} // namespace
} // namespace platform
