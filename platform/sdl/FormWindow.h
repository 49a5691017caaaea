// The SDL window that shows one form: its place, title and icon, and the form's pixels.
#pragma once

#include "platform/draw/Canvas.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/WindowLook.h"

namespace platform {

class FormWindow {
public:
    // Creates the window hidden, already at its final place so that it never shows up
    // elsewhere first, with the frame its form asks for, and above the owner's window when it
    // has one. Throws std::runtime_error when SDL cannot make it.
    FormWindow(const WindowLook& look, const FormWindow* owner);

    Uint32 id() const { return SDL_GetWindowID(window_.get()); }
    SDL_Window* sdlWindow() const { return window_.get(); }

    // Moves, resizes, re-titles and re-decorates the window where the form has changed.
    void update(const WindowLook& look);

    // Shows the window, taking the keyboard as it appears, or else leaving the keyboard where
    // it is and calling for the user's attention.
    void show(bool withKeyboard);

    // Puts the form's pixels on screen.
    void draw(const Canvas& canvas);

    // The window system wiped part of the window: put the last pixels back at the next chance.
    void markExposed() { exposed_ = true; }
    void repaintIfExposed();

    // Brings the window to the front and gives it the keyboard.
    void activate();

private:
    void setIcon(const PictureRef& icon);
    void present();

    WindowHandle window_;
    RendererHandle renderer_;
    TextureHandle texture_;
    WindowLook look_;
    // A modal dialog of its owner's window.
    bool dialog_ = false;
    bool exposed_ = false;
};

} // namespace platform
