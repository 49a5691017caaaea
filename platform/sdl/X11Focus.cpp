// The window manager's active window, _NET_WM_USER_TIME and _NET_ACTIVE_WINDOW with a time read
// fresh from the X server, and _NET_WM_STATE's call for attention.
#include "platform/sdl/X11Focus.h"

#include "platform/sdl/X11Handle.h"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

// The source of an activation request: an application asking for one of its own windows.
constexpr long kFromApplication = 1;

// The property change that a time is read from.
struct StampedChange {
    Window window;
    Atom property;
};

Bool isStampedChange(Display*, XEvent* event, XPointer argument) {
    const auto* wanted = reinterpret_cast<const StampedChange*>(argument);
    return event->type == PropertyNotify && event->xproperty.window == wanted->window &&
                   event->xproperty.atom == wanted->property
               ? True
               : False;
}

// The X server's time now. A window manager that guards against focus stealing compares the
// time of a request with the latest user input it has seen, and it sees input that never
// reaches the game: a click or a drag on a window's frame, a task switch, a click on another
// program. The time of the game's own latest input can therefore be too old and the request
// refused; a time read from the server now is later than all of them. The server stamps a
// property change with its time, so the window gets an empty one and the notice is read back.
std::optional<Time> serverTimeNow(const X11Handle& x) {
    const Atom property = atom(x.display, "PIKOMETRON_SERVER_TIME");
    XChangeProperty(x.display, x.window, property, XA_STRING, 8, PropModeAppend,
                    reinterpret_cast<const unsigned char*>(""), 0);
    // Once the server has answered, the notice of the change has come in before the answer.
    XSync(x.display, False);
    StampedChange wanted{x.window, property};
    XEvent notice;
    if (!XCheckIfEvent(x.display, &notice, isStampedChange, reinterpret_cast<XPointer>(&wanted))) {
        return std::nullopt;
    }
    return notice.xproperty.time;
}

// The X windows behind the game's windows, on the display they share.
struct GameWindowsOnX {
    Display* display = nullptr;
    std::vector<Window> windows;

    bool contains(Window window) const {
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    }
};

// No display when none of the windows lives on an X server.
GameWindowsOnX x11WindowsOf(const std::vector<SDL_Window*>& gameWindows) {
    GameWindowsOnX game;
    for (SDL_Window* window : gameWindows) {
        if (const std::optional<X11Handle> x = x11HandleOf(window)) {
            game.display = x->display;
            game.windows.push_back(x->window);
        }
    }
    return game;
}

// The game's windows, and the latest news about the keyboard seen for them.
struct KeyboardNews {
    const GameWindowsOnX& game;
    std::optional<bool> left;
};

// Notes a change of the keyboard to or from one of the game's windows, counted as SDL counts
// them: not the passing changes of a grab, nor those within a window or under the pointer.
// Returns False for every event, so that all of them stay queued.
Bool noteKeyboardNews(Display*, XEvent* event, XPointer argument) {
    auto* news = reinterpret_cast<KeyboardNews*>(argument);
    if (event->type != FocusIn && event->type != FocusOut) {
        return False;
    }
    const XFocusChangeEvent& change = event->xfocus;
    if (change.mode == NotifyGrab || change.mode == NotifyUngrab ||
        change.detail == NotifyInferior || change.detail == NotifyPointer) {
        return False;
    }
    if (news->game.contains(change.window)) {
        news->left = event->type == FocusOut;
    }
    return False;
}

} // namespace

std::optional<bool> waitingKeyboardNews(const std::vector<SDL_Window*>& gameWindows) {
    const GameWindowsOnX game = x11WindowsOf(gameWindows);
    if (!game.display) {
        return std::nullopt;
    }
    KeyboardNews news{game, std::nullopt};
    // Xlib looks through its queue and then through what the server has sent since, each event
    // once and in order, and removes none when the test finds no match.
    XEvent unused;
    XCheckIfEvent(game.display, &unused, noteKeyboardNews, reinterpret_cast<XPointer>(&news));
    return news.left;
}

KeyboardPlace keyboardPlace(const std::vector<SDL_Window*>& gameWindows) {
    const GameWindowsOnX game = x11WindowsOf(gameWindows);
    if (!game.display || !windowManagerRuns(game.display)) {
        return KeyboardPlace::Unknown;
    }
    const std::vector<unsigned long> active =
        readProperty32(game.display, DefaultRootWindow(game.display),
                       atom(game.display, "_NET_ACTIVE_WINDOW"), XA_WINDOW);
    if (active.empty() || active.front() == None) {
        return KeyboardPlace::Nobody;
    }
    return game.contains(active.front()) ? KeyboardPlace::InGame
                                         : KeyboardPlace::WithAnotherProgram;
}

void markWindowTakesKeyboard(SDL_Window* window, bool takes) {
    const std::optional<X11Handle> x = x11HandleOf(window);
    if (!x) {
        return;
    }
    const std::optional<Time> time = takes ? serverTimeNow(*x) : Time{0};
    if (!time) {
        return;
    }
    const long value = static_cast<long>(*time);
    XChangeProperty(x->display, x->window, atom(x->display, "_NET_WM_USER_TIME"), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&value), 1);
    XFlush(x->display);
}

void askForAttention(SDL_Window* window) {
    const std::optional<X11Handle> x = x11HandleOf(window);
    if (!x || !windowManagerRuns(x->display)) {
        return;
    }
    addWindowState(*x, atom(x->display, "_NET_WM_STATE_DEMANDS_ATTENTION"), true);
}

void activateWindow(SDL_Window* window) {
    const std::optional<X11Handle> x = x11HandleOf(window);
    if (!x || !windowManagerRuns(x->display)) {
        SDL_RaiseWindow(window);
        SDL_SetWindowInputFocus(window);
        return;
    }
    const std::optional<Time> now = serverTimeNow(*x);
    if (!now) {
        return;
    }
    sendToWindowManager(*x, atom(x->display, "_NET_ACTIVE_WINDOW"),
                        {kFromApplication, static_cast<long>(*now)});
}

} // namespace platform
