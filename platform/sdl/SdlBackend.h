// The back end of the real game: SDL windows, keyboard and mouse, the steady clock, SDL_mixer.
#pragma once

#include "platform/Backend.h"
#include "platform/CompositionTracker.h"
#include "platform/sdl/CursorCache.h"
#include "platform/sdl/FormWindow.h"
#include "platform/sdl/InputMethodWatch.h"
#include "platform/sdl/KeyboardHandOver.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SteadyClock.h"

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class SdlBackend : public Backend {
public:
    // Starts SDL on the display; nullptr with a one-line reason when there is none.
    static std::unique_ptr<SdlBackend> open(std::string& error);

    const Clock& clock() const override { return clock_; }
    ScreenSize screen() const override { return screen_; }
    SoundDevice& sound() override { return sound_; }
    std::optional<InputEvent> pollEvent() override;
    void waitForEvent(std::optional<Micros> deadline) override;
    void present(App& app) override;
    void discardComposition() override;

private:
    explicit SdlBackend(std::unique_ptr<SdlSession> session);

    // Where the mouse pointer was last seen: which window, and where in it.
    struct PointerPlace {
        Uint32 window = 0;
        int x = 0;
        int y = 0;
    };

    void notice(const SDL_Event& event);
    CommitMeaning followComposedText(const SDL_Event& event);
    std::optional<FormId> formOfWindow(Uint32 windowId) const;
    FormWindow* windowWithId(Uint32 windowId) const;
    void showForms(App& app);
    void focusInputForm(const App& app);
    void askForKeyboard(FormWindow& window);
    bool requestKeyboard(FormWindow& window);
    void followKeyboard(const SDL_WindowEvent& event);
    void followWaitingKeyboardChanges(const std::vector<SDL_Window*>& gameWindows);
    bool mayTakeKeyboard();
    std::vector<SDL_Window*> sdlWindows() const;
    void followKeyboardHandOver();
    KeyboardSeen keyboardSeen() const;
    void updateTextInput(const App& app);
    void updateCursor(App& app);

    // Declared first so that SDL stops only after every window, cursor and sound is gone.
    std::unique_ptr<SdlSession> session_;
    SteadyClock clock_;
    ScreenSize screen_;
    SdlSound sound_;
    CursorCache cursors_;
    std::map<FormId, std::unique_ptr<FormWindow>> windows_;
    std::deque<InputEvent> pending_;
    Uint32 focusedWindow_ = 0;
    // The keyboard left a window of the game that is still open, and no window of the game has
    // had it since: the child may have gone to another program.
    bool keyboardLeftGame_ = false;
    // Watched while the window asked for the keyboard has not had it yet: a window that is not
    // yet on screen cannot take it, so it asks again once the window shows, and a window manager
    // may ignore the request, so it asks again once that window manager can act on it.
    KeyboardHandOver handOver_;
    bool textInput_ = false;
    // The area last handed to the input method, while text input runs.
    std::optional<Rect> textInputArea_;
    // What the input method composes and commits while text input runs, followed so that its
    // text goes in exactly once.
    CompositionTracker composition_;
    // When an answer of the input method may be due, while text input runs.
    InputMethodWatch inputMethod_;
    std::optional<PointerPlace> pointer_;
    SDL_Cursor* cursor_ = nullptr;
};

} // namespace platform
