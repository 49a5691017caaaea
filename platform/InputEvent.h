// Input as the game sees it, whatever back end produced it.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// Key codes and shift states as the screens test them.
namespace keys {
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int F1 = 112;
constexpr int F4 = 115;
constexpr int F10 = 121;
constexpr int ShiftMask = 1;
constexpr int CtrlMask = 2;
constexpr int AltMask = 4;
} // namespace keys

using FormId = uint64_t;

struct KeyDownEvent {
    int keyCode = 0;
    int shift = 0;
};

// A typed character: a Unicode code point (Return 13, Backspace 8, Space 32 included).
struct KeyPressEvent {
    char32_t character = 0;
};

// The text an input method is composing: shown, but not yet typed. Empty when the composition
// ended or was cancelled. What it finally gives arrives as typed characters.
struct CompositionEvent {
    std::u32string text;
};

struct MouseDownEvent {
    FormId form = 0;
    int x = 0;
    int y = 0;
};

struct MouseUpEvent {
    FormId form = 0;
    int x = 0;
    int y = 0;
};

// The window system asks a window to close (its close button, or Alt+F4 through a window manager).
struct CloseRequestEvent {
    FormId form = 0;
};

// The window system moved a window, the user dragging it, say: x, y is where its inner area now
// lies on the screen, in pixels.
struct WindowMovedEvent {
    FormId form = 0;
    int x = 0;
    int y = 0;
};

using InputEvent = std::variant<KeyDownEvent, KeyPressEvent, CompositionEvent, MouseDownEvent,
                                MouseUpEvent, CloseRequestEvent, WindowMovedEvent>;

} // namespace platform
