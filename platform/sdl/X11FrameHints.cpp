// The Motif hints, the window gravity, WM_TRANSIENT_FOR and the modal state, written through Xlib.
#include "platform/sdl/X11FrameHints.h"

#include "platform/sdl/X11Handle.h"

#include <X11/Xutil.h>

#include <array>

namespace platform {

namespace {

// The layout of the _MOTIF_WM_HINTS property and the bits of it we use.
constexpr long kMotifFunctions = 1L << 0;
constexpr long kMotifDecorations = 1L << 1;
constexpr long kFunctionMove = 1L << 2;
constexpr long kFunctionClose = 1L << 5;
constexpr long kDecorationBorder = 1L << 1;
constexpr long kDecorationTitle = 1L << 3;

void writeMotifHints(const X11Handle& x, bool titleBar, bool closable) {
    const long functions = kFunctionMove | (closable ? kFunctionClose : 0);
    const long decorations = titleBar ? kDecorationBorder | kDecorationTitle : 0;
    const std::array<long, 5> hints{kMotifFunctions | kMotifDecorations, functions, decorations, 0,
                                    0};
    const Atom motif = atom(x.display, "_MOTIF_WM_HINTS");
    XChangeProperty(x.display, x.window, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints.data()),
                    static_cast<int>(hints.size()));
}

// With static gravity a window manager puts the inner area where the program says and draws
// its frame around it, rather than putting the frame there and the inner area lower down.
void useStaticGravity(const X11Handle& x) {
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) {
        return;
    }
    long supplied = 0;
    XGetWMNormalHints(x.display, x.window, hints, &supplied);
    hints->flags |= PWinGravity;
    hints->win_gravity = StaticGravity;
    XSetWMNormalHints(x.display, x.window, hints);
    XFree(hints);
}

} // namespace

void setFrameHints(SDL_Window* window, bool titleBar, bool closable) {
    const std::optional<X11Handle> x = x11HandleOf(window);
    if (!x) {
        return;
    }
    writeMotifHints(*x, titleBar, closable);
    useStaticGravity(*x);
    XFlush(x->display);
}

void setOwner(SDL_Window* window, SDL_Window* owner) {
    const std::optional<X11Handle> x = x11HandleOf(window);
    const std::optional<X11Handle> ownerX = x11HandleOf(owner);
    if (!x || !ownerX) {
        return;
    }
    XSetTransientForHint(x->display, x->window, ownerX->window);
    const Atom dialog = atom(x->display, "_NET_WM_WINDOW_TYPE_DIALOG");
    XChangeProperty(x->display, x->window, atom(x->display, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dialog), 1);
    XFlush(x->display);
}

void makeModal(SDL_Window* window) {
    if (const std::optional<X11Handle> x = x11HandleOf(window)) {
        addWindowState(*x, atom(x->display, "_NET_WM_STATE_MODAL"),
                       (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0);
    }
}

void moveInnerArea(SDL_Window* window, int x, int y) {
    const std::optional<X11Handle> handle = x11HandleOf(window);
    if (!handle) {
        SDL_SetWindowPosition(window, x, y);
        return;
    }
    XMoveWindow(handle->display, handle->window, x, y);
    XFlush(handle->display);
}

} // namespace platform
