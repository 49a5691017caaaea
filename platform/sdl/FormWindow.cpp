// One SDL window per form, drawn by the software renderer from a streaming texture.
#include "platform/sdl/FormWindow.h"

#include "platform/sdl/PictureSurface.h"
#include "platform/sdl/X11Focus.h"
#include "platform/sdl/X11FrameHints.h"
#include "platform/sdl/X11WindowName.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

Uint32 creationFlags(const WindowLook& look) {
    // Always created hidden: nothing shows until show() decides whether the window takes the
    // keyboard.
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (!look.bordered) {
        flags |= SDL_WINDOW_BORDERLESS;
    }
    if (!look.inTaskbar) {
        flags |= SDL_WINDOW_SKIP_TASKBAR;
    }
    return flags;
}

[[noreturn]] void fail(const std::string& what) {
    // The message ends with SDL's own reason, after the caller's words.
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace

FormWindow::FormWindow(const WindowLook& look, const FormWindow* owner) : look_(look) {
    // A zero or negative width or height from the form is raised to 1, so SDL always gets a real
    // size; update keeps the same floor.
    window_.reset(SDL_CreateWindow(look.title.c_str(), look.inner.x, look.inner.y,
                                   std::max(look.inner.width, 1), std::max(look.inner.height, 1),
                                   creationFlags(look)));
    if (!window_) {
        fail("cannot create a window");
    }
    setX11WindowName(window_.get(), look.title);
    // Our own renderer draws every pixel; SDL's software renderer only copies them out, and
    // unlike an accelerated one it never re-creates the window.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        fail("cannot draw into a window");
    }
    setIcon(look.icon);
    setFrameHints(window_.get(), look.bordered, look.closable);
    // Only a window with an owner becomes a dialog, which show() later makes modal.
    if (owner) {
        setOwner(window_.get(), owner->window_.get());
        dialog_ = true;
    }
}

// xfwm4 gives the keyboard to every window that shows modal, whatever it is told, so a dialog
// that must open without the keyboard becomes modal only once it shows.
void FormWindow::show(bool withKeyboard) {
    // The keyboard hint is set before the window shows, so it is in place when the window manager
    // first sees the window.
    markWindowTakesKeyboard(window_.get(), withKeyboard);
    if (dialog_ && withKeyboard) {
        makeModal(window_.get());
    }
    SDL_ShowWindow(window_.get());
    if (!withKeyboard) {
        if (dialog_) {
            makeModal(window_.get());
        }
        askForAttention(window_.get());
    }
}

void FormWindow::update(const WindowLook& look) {
    // Each property is compared with the look last applied and sent on only when it changed, so an
    // update with an unchanged form touches nothing.
    if (look.inner.x != look_.inner.x || look.inner.y != look_.inner.y) {
        moveInnerArea(window_.get(), look.inner.x, look.inner.y);
    }
    if (look.inner.width != look_.inner.width || look.inner.height != look_.inner.height) {
        SDL_SetWindowSize(window_.get(), std::max(look.inner.width, 1),
                          std::max(look.inner.height, 1));
    }
    if (look.title != look_.title) {
        SDL_SetWindowTitle(window_.get(), look.title.c_str());
        setX11WindowName(window_.get(), look.title);
    }
    if (look.bordered != look_.bordered) {
        SDL_SetWindowBordered(window_.get(), look.bordered ? SDL_TRUE : SDL_FALSE);
    }
    // The frame hints depend on both bordered and closable, so a change to either one sends both
    // again.
    if (look.bordered != look_.bordered || look.closable != look_.closable) {
        setFrameHints(window_.get(), look.bordered, look.closable);
    }
    if (look.icon != look_.icon) {
        setIcon(look.icon);
    }
    // Stored last, so that the next update compares against what was just applied.
    look_ = look;
}

void FormWindow::setIcon(const PictureRef& icon) {
    // A form without an icon keeps whatever icon the window has; so does one whose picture cannot
    // be turned into a surface.
    if (!icon) {
        return;
    }
    if (SurfaceHandle surface = surfaceOf(*icon)) {
        SDL_SetWindowIcon(window_.get(), surface.get());
    }
}

void FormWindow::draw(const Canvas& canvas) {
    // An empty canvas draws nothing and keeps the last texture and pixels on screen.
    if (canvas.width() <= 0 || canvas.height() <= 0) {
        return;
    }
    int width = 0;
    int height = 0;
    if (texture_) {
        SDL_QueryTexture(texture_.get(), nullptr, nullptr, &width, &height);
    }
    // The texture is made again only when the canvas size differs from it, e.g. after a resize
    // from 300x200 to 320x200; a failed creation leaves no texture and nothing is presented, and
    // the next draw tries again.
    if (!texture_ || width != canvas.width() || height != canvas.height()) {
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STREAMING, canvas.width(),
                                         canvas.height()));
        if (!texture_) {
            return;
        }
        // With blending off, the copy puts the canvas's pixels on screen as they are, alpha
        // included, instead of mixing them with the cleared background.
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) {
        return;
    }
    // pitch is the length of one texture row in bytes, which may exceed the width times four, so
    // the copy steps by it rather than by the canvas width.
    copyPixels(canvas.picture(), static_cast<Uint8*>(pixels), pitch);
    SDL_UnlockTexture(texture_.get());
    present();
}

void FormWindow::repaintIfExposed() {
    if (exposed_) {
        present();
    }
}

void FormWindow::present() {
    // Any present repaints the whole window, so it also settles a pending exposure.
    exposed_ = false;
    SDL_RenderClear(renderer_.get());
    if (texture_) {
        // The null rectangles copy the whole texture onto the whole window; with no texture yet,
        // the window shows only the cleared background.
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_.get());
}

void FormWindow::activate() {
    activateWindow(window_.get());
}

} // namespace platform
