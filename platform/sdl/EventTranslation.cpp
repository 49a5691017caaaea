// Keys, text, mouse buttons and close requests, from SDL's shape into ours.
#include "platform/sdl/EventTranslation.h"

#include "platform/Utf8.h"
#include "platform/sdl/KeyMapping.h"

namespace platform {

namespace {

// Every key gives its key-down first, then at most one typed character. While composed text is
// wanted, only Return, Backspace and Escape type here, since every other character comes later as
// text input; otherwise the key itself types: Shift with a gives a KeyDown of 65 with shift state
// 1, then 'A'.
std::vector<InputEvent> keyDown(const SDL_KeyboardEvent& key, bool composedText) {
    const SDL_Keycode symbol = key.keysym.sym;
    const Uint16 modifiers = key.keysym.mod;
    std::vector<InputEvent> events{
        KeyDownEvent{windowsKeyCode(symbol, modifiers), shiftState(modifiers)}};
    const char32_t typed =
        composedText ? controlCharacter(symbol) : plainKeyCharacter(symbol, modifiers);
    if (typed != 0) {
        events.emplace_back(KeyPressEvent{typed});
    }
    return events;
}

std::vector<InputEvent> textInput(const SDL_TextInputEvent& text) {
    std::vector<InputEvent> events;
    // A commit of several characters becomes one key press for each decoded character, in the
    // order they were committed.
    for (char32_t c : decodeUtf8(text.text)) {
        events.emplace_back(KeyPressEvent{c});
    }
    return events;
}

// SDL gives the whole text being composed each time; a null text counts as empty.
std::vector<InputEvent> composition(const char* utf8) {
    return {CompositionEvent{decodeUtf8(utf8 ? utf8 : "")}};
}

std::vector<InputEvent> mouseButton(const SDL_MouseButtonEvent& button,
                                    const FormOfWindow& formOfWindow) {
    // Only the left button counts; a click with any other button gives no event.
    if (button.button != SDL_BUTTON_LEFT) {
        return {};
    }
    // Clicks on a window the lookup does not know are dropped before any event is built.
    const std::optional<FormId> form = formOfWindow(button.windowID);
    if (!form) {
        return {};
    }
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        return {MouseDownEvent{*form, button.x, button.y}};
    }
    return {MouseUpEvent{*form, button.x, button.y}};
}

std::vector<InputEvent> windowEvent(const SDL_WindowEvent& window,
                                    const FormOfWindow& formOfWindow) {
    const std::optional<FormId> form = formOfWindow(window.windowID);
    if (!form) {
        return {};
    }
    switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        return {CloseRequestEvent{*form}};
    case SDL_WINDOWEVENT_MOVED:
        // For a move, SDL gives the window's new position in data1 and data2.
        return {WindowMovedEvent{*form, window.data1, window.data2}};
    default:
        return {};
    }
}

} // namespace

std::vector<InputEvent> translateEvent(const SDL_Event& event, bool composedText,
                                       const FormOfWindow& formOfWindow) {
    switch (event.type) {
    case SDL_KEYDOWN:
        return keyDown(event.key, composedText);
    case SDL_TEXTINPUT:
        // Without composedText the characters already came with the key-down, so text input and
        // compositions are dropped here; letting them through would type each character twice.
        return composedText ? textInput(event.text) : std::vector<InputEvent>{};
    case SDL_TEXTEDITING:
        return composedText ? composition(event.edit.text) : std::vector<InputEvent>{};
    case SDL_TEXTEDITING_EXT:
        return composedText ? composition(event.editExt.text) : std::vector<InputEvent>{};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return mouseButton(event.button, formOfWindow);
    case SDL_WINDOWEVENT:
        return windowEvent(event.window, formOfWindow);
    default:
        return {};
    }
}

} // namespace platform
