// Each key types exactly one character, whether it comes from the key or from an input method.
#include "platform/sdl/EventTranslation.h"

#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace platform {
namespace {

// Only window 7 maps to a form. Any other window ID, 99 in the tests below, maps to none, and its
// events are dropped.
constexpr Uint32 kOurWindow = 7;
constexpr FormId kOurForm = 42;

std::optional<FormId> ourWindowOnly(Uint32 windowId) {
    return windowId == kOurWindow ? std::optional<FormId>(kOurForm) : std::nullopt;
}

// The event is zeroed first, so every field the caller does not set reads as zero.
SDL_Event keyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat;
    return event;
}

SDL_Event text(const std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // strncpy stops one byte short of the buffer, and the zeroed event supplies the terminator,
    // even when the text is cut off.
    std::strncpy(event.text.text, utf8.c_str(), sizeof(event.text.text) - 1);
    return event;
}

SDL_Event editing(const std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    std::strncpy(event.edit.text, utf8.c_str(), sizeof(event.edit.text) - 1);
    return event;
}

// A long composition comes in an event that points at the text instead of holding it.
SDL_Event editingExtended(std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING_EXT;
    // The event points into the caller's string without copying it, so that string must outlive
    // every use of the event. The parameter is non-const because this field is a plain char
    // pointer.
    event.editExt.text = utf8.data();
    return event;
}

SDL_Event mouse(Uint32 type, Uint8 button, Uint32 window, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.windowID = window;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event windowEvent(Uint8 what, Uint32 window) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = window;
    return event;
}

// The characters typed over a sequence of SDL events, as a text of code points.
std::u32string typed(const std::vector<SDL_Event>& events, bool composedText) {
    std::u32string characters;
    for (const SDL_Event& event : events) {
        for (const InputEvent& translated : translateEvent(event, composedText, ourWindowOnly)) {
            if (const auto* press = std::get_if<KeyPressEvent>(&translated)) {
                characters.push_back(press->character);
            }
        }
    }
    return characters;
}

struct TypingCase {
    const char* what;
    std::vector<SDL_Event> events;
    std::u32string plain;
    std::u32string composed;
};

// With plain keys, characters come from key downs and text events are ignored. With composed text,
// printable keys type nothing and text events type instead. Return, Backspace and Escape type from
// the key in both modes, so no key types twice or is lost.
TEST(SdlEventTranslation, EveryKeyTypesOnceWhetherFromKeyOrInputMethod) {
    const TypingCase cases[] = {
        {"a digit and its text", {keyDown(SDLK_5), text("5")}, U"5", U"5"},
        {"a keypad digit with Num Lock", {keyDown(SDLK_KP_3, KMOD_NUM), text("3")}, U"3", U"3"},
        {"space and its text", {keyDown(SDLK_SPACE), text(" ")}, U" ", U" "},
        {"return", {keyDown(SDLK_RETURN)}, U"\r", U"\r"},
        {"backspace", {keyDown(SDLK_BACKSPACE)}, U"\b", U"\b"},
        {"escape", {keyDown(SDLK_ESCAPE)}, U"\x1b", U"\x1b"},
        {"a held digit repeats", {keyDown(SDLK_7), keyDown(SDLK_7, KMOD_NONE, 1)}, U"77", U""},
        {"a digit swallowed by an input method", {keyDown(SDLK_8)}, U"8", U""},
        {"kana composed from several keys",
         {keyDown(SDLK_k), keyDown(SDLK_a), text("か")},
         U"ka",
         U"か"},
        {"a composed word", {keyDown(SDLK_RETURN), text("たろう")}, U"\r", U"\rたろう"},
    };
    for (const TypingCase& c : cases) {
        EXPECT_EQ(typed(c.events, false), c.plain) << c.what << ", plain keys";
        EXPECT_EQ(typed(c.events, true), c.composed) << c.what << ", composed text";
    }
}

// What each event says is being composed, one entry per composition event it gives.
std::vector<std::u32string> compositions(const SDL_Event& event, bool composedText) {
    std::vector<std::u32string> texts;
    for (const InputEvent& translated : translateEvent(event, composedText, ourWindowOnly)) {
        if (const auto* composing = std::get_if<CompositionEvent>(&translated)) {
            texts.push_back(composing->text);
        }
    }
    return texts;
}

TEST(SdlEventTranslation, TextBeingComposedComesWholeAndOnlyToAFormThatTakesIt) {
    // Twenty kana are 60 bytes, more than the 32 an ordinary editing event holds.
    const std::u32string longKana(20, U'\u3042');
    // This is non-const because editingExtended takes it by reference to point into it. It lives
    // on past the cases array, which holds that pointer.
    std::string longUtf8 = utf8Of(longKana);
    const struct {
        const char* what;
        SDL_Event event;
        std::u32string composed;
    } cases[] = {
        {"kana being composed", editing("\u3042\u3044"), U"\u3042\u3044"},
        {"a composition that ended", editing(""), U""},
        {"a long composition", editingExtended(longUtf8), longKana},
    };
    for (const auto& c : cases) {
        // With composed text, each editing event gives exactly one composition, and even the empty
        // one that ends it counts. With plain keys, none is given.
        EXPECT_EQ(compositions(c.event, true), std::vector<std::u32string>{c.composed}) << c.what;
        EXPECT_TRUE(compositions(c.event, false).empty()) << c.what << ", plain keys";
    }
}

TEST(SdlEventTranslation, KeyDownComesFirstWithCodeAndShiftState) {
    const std::vector<InputEvent> events =
        translateEvent(keyDown(SDLK_F4, KMOD_LALT), false, ourWindowOnly);
    ASSERT_EQ(events.size(), 1u);
    const auto* down = std::get_if<KeyDownEvent>(&events[0]);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->keyCode, 115);
    EXPECT_EQ(down->shift, 4);

    // A digit gives its key down first and then its press.
    const std::vector<InputEvent> withChar = translateEvent(keyDown(SDLK_2), false, ourWindowOnly);
    ASSERT_EQ(withChar.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<KeyDownEvent>(withChar[0]));
    EXPECT_TRUE(std::holds_alternative<KeyPressEvent>(withChar[1]));
}

// Only the left button counts. Its coordinates pass through unchanged, even a negative x on
// release, and they are tied to the form of the window it came from. A right button, or a window
// with no form, gives nothing.
TEST(SdlEventTranslation, LeftButtonClicksLandInTheirFormsInnerArea) {
    const auto down = translateEvent(
        mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, kOurWindow, 12, 34), false, ourWindowOnly);
    ASSERT_EQ(down.size(), 1u);
    const auto* pressed = std::get_if<MouseDownEvent>(&down[0]);
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(pressed->form, kOurForm);
    EXPECT_EQ(pressed->x, 12);
    EXPECT_EQ(pressed->y, 34);

    const auto up = translateEvent(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, kOurWindow, -3, 5),
                                   false, ourWindowOnly);
    ASSERT_EQ(up.size(), 1u);
    const auto* released = std::get_if<MouseUpEvent>(&up[0]);
    ASSERT_NE(released, nullptr);
    EXPECT_EQ(released->x, -3);

    EXPECT_TRUE(translateEvent(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, kOurWindow, 1, 1),
                               false, ourWindowOnly)
                    .empty());
    EXPECT_TRUE(
        translateEvent(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 99, 1, 1), false, ourWindowOnly)
            .empty());
}

// A close from the form's window becomes a CloseRequestEvent for that form. A close from another
// window, other window events, and SDL_QUIT all give nothing.
TEST(SdlEventTranslation, ClosingAWindowAsksItsFormAndQuitIsIgnored) {
    const auto close =
        translateEvent(windowEvent(SDL_WINDOWEVENT_CLOSE, kOurWindow), false, ourWindowOnly);
    ASSERT_EQ(close.size(), 1u);
    const auto* request = std::get_if<CloseRequestEvent>(&close[0]);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->form, kOurForm);

    EXPECT_TRUE(
        translateEvent(windowEvent(SDL_WINDOWEVENT_CLOSE, 99), false, ourWindowOnly).empty());
    EXPECT_TRUE(
        translateEvent(windowEvent(SDL_WINDOWEVENT_EXPOSED, kOurWindow), false, ourWindowOnly)
            .empty());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(translateEvent(quit, false, ourWindowOnly).empty());
}

TEST(SdlEventTranslation, AMovedWindowTellsItsFormWhereItsInnerAreaNowLies) {
    SDL_Event moved = windowEvent(SDL_WINDOWEVENT_MOVED, kOurWindow);
    moved.window.data1 = 120;
    moved.window.data2 = -8;
    // The moved event's data1 and data2 become the form's x and y unchanged, so -8 stays negative.
    const auto events = translateEvent(moved, false, ourWindowOnly);
    ASSERT_EQ(events.size(), 1u);
    const auto* place = std::get_if<WindowMovedEvent>(&events[0]);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->form, kOurForm);
    EXPECT_EQ(place->x, 120);
    EXPECT_EQ(place->y, -8);
}

} // namespace
} // namespace platform
