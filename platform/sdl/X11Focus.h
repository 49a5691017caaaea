// Giving a window the keyboard the way a window manager that guards against focus stealing
// accepts it: with an X server time later than any input the window manager has seen. And
// where the keyboard is, so that a window can open without it, calling for attention instead.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

namespace platform {

// Where the window manager says the keyboard is, as the game sees it.
enum class KeyboardPlace {
    // No window manager says: a bare X server, or no window to ask through.
    Unknown,
    Nobody,
    InGame,
    WithAnotherProgram,
};

// Asks the window manager which window is active, through any of the game's windows.
KeyboardPlace keyboardPlace(const std::vector<SDL_Window*>& gameWindows);

// What the X server has already said about the keyboard and the game's windows, in news that
// SDL has not read yet: true when the latest is that it left one of them, false when it came to
// one, nothing when no such news waits. The news stays queued for SDL.
std::optional<bool> waitingKeyboardNews(const std::vector<SDL_Window*>& gameWindows);

// Tells the window manager, before the window shows, whether it should take the keyboard as it
// appears. To take it, the window comes after everything the user has done so far; otherwise it
// carries the time 0, which asks the window manager to show it without the keyboard.
void markWindowTakesKeyboard(SDL_Window* window, bool takes);

// Asks the window manager to show that the shown window wants the user's attention, until the
// user comes to it.
void askForAttention(SDL_Window* window);

// Brings the window forward with the keyboard. Under a window manager this asks it to activate
// the window; on a bare X server the window is raised and focused directly.
void activateWindow(SDL_Window* window);

} // namespace platform
