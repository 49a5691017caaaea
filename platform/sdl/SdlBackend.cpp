// Windows for the visible forms, SDL events turned into ours, and sleeping until the next timer.
#include "platform/sdl/SdlBackend.h"

#include "platform/App.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Utf8.h"
#include "platform/sdl/EventTranslation.h"
#include "platform/sdl/WaitTimeout.h"
#include "platform/sdl/X11Focus.h"
#include "platform/sdl/X11InputMethodFocus.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

namespace platform {

namespace {

std::optional<Micros> earliest(std::optional<Micros> a, std::optional<Micros> b) {
    if (!a || !b) {
        return a ? a : b;
    }
    return std::min(*a, *b);
}

} // namespace

std::unique_ptr<SdlBackend> SdlBackend::open(std::string& error) {
    std::unique_ptr<SdlSession> session = SdlSession::start(error);
    if (!session) {
        return nullptr;
    }
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(session)));
}

SdlBackend::SdlBackend(std::unique_ptr<SdlSession> session) : session_(std::move(session)) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        screen_ = ScreenSize{mode.w, mode.h};
    }
    // Text from an input method is wanted only while a screen asks for it.
    SDL_StopTextInput();
    cursor_ = SDL_GetDefaultCursor();
}

// Keys are read the way the input form wanted them when the loop last went idle: a screen that
// takes composed text only comes up through input that was handled before that.
std::optional<InputEvent> SdlBackend::pollEvent() {
    const FormOfWindow formOf = [this](Uint32 id) {
        return formOfWindow(id);
    };
    SDL_Event event;
    while (pending_.empty() && SDL_PollEvent(&event)) {
        notice(event);
        CommitMeaning meaning = followComposedText(event);
        if (meaning.typed) {
            for (InputEvent& translated : translateEvent(event, textInput_, formOf)) {
                pending_.push_back(translated);
            }
        }
        if (meaning.compositionNow) {
            pending_.emplace_back(std::in_place_type<CompositionEvent>,
                                  std::move(*meaning.compositionNow));
        }
        if (event.type == SDL_TEXTEDITING_EXT) {
            // SDL hands a long composition's text over to us, to free once it is read.
            SDL_free(event.editExt.text);
        }
    }
    if (pending_.empty()) {
        return std::nullopt;
    }
    InputEvent next = pending_.front();
    pending_.pop_front();
    return next;
}

void SdlBackend::waitForEvent(std::optional<Micros> deadline) {
    if (!pending_.empty()) {
        return;
    }
    // The loop wakes for the next look at a watched hand-over of the keyboard, and for the next
    // look at what the input method sent while an answer of it may be due or a composition shows.
    std::optional<Micros> wake = earliest(deadline, handOver_.nextLook());
    wake = earliest(wake, inputMethod_.nextLook(clock_.now(), !composition_.composing().empty()));
    const WaitPlan plan = planWait(clock_.now(), wake);
    if (plan.eventMilliseconds != 0 && SDL_WaitEventTimeout(nullptr, plan.eventMilliseconds)) {
        return;
    }
    // No event came: sleep what is left of the last millisecond, never more than that.
    const Micros rest = wake ? *wake - clock_.now() : 0;
    if (rest > 0 && rest <= 1000) {
        std::this_thread::sleep_for(std::chrono::microseconds(rest));
    }
}

// What SDL events mean to the windows themselves, beside any input they carry.
void SdlBackend::notice(const SDL_Event& event) {
    if (textInput_ && inputMethodMayAnswer(event)) {
        inputMethod_.answerMayCome(clock_.now());
    }
    if (event.type == SDL_MOUSEMOTION) {
        pointer_ = PointerPlace{event.motion.windowID, event.motion.x, event.motion.y};
        return;
    }
    if (event.type != SDL_WINDOWEVENT) {
        return;
    }
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
        if (FormWindow* window = windowWithId(event.window.windowID)) {
            window->markExposed();
            if (handOver_.watching() && window->id() == focusedWindow_) {
                requestKeyboard(*window);
            }
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        followKeyboard(event.window);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        followKeyboard(event.window);
        if (event.window.windowID == focusedWindow_) {
            handOver_.end();
        } else if (FormWindow* wanted = windowWithId(focusedWindow_);
                   wanted && windowWithId(event.window.windowID)) {
            // A click or a task switch chose a window that a modal screen blocks: the screen
            // that takes input comes forward again and takes the keyboard back.
            askForKeyboard(*wanted);
        }
        break;
    case SDL_WINDOWEVENT_LEAVE:
        pointer_.reset();
        break;
    default:
        break;
    }
}

// Follows what the input method shows and commits, and tells what a commit means: the copy of
// a composition that the screen took in already is not typed, and a commit of the text being
// composed ends that composition.
CommitMeaning SdlBackend::followComposedText(const SDL_Event& event) {
    if (!textInput_) {
        return {};
    }
    switch (event.type) {
    case SDL_TEXTEDITING:
        composition_.composing(decodeUtf8(event.edit.text));
        return {};
    case SDL_TEXTEDITING_EXT:
        composition_.composing(decodeUtf8(event.editExt.text ? event.editExt.text : ""));
        return {};
    case SDL_TEXTINPUT:
        return composition_.committed(decodeUtf8(event.text.text));
    default:
        return {};
    }
}

std::optional<FormId> SdlBackend::formOfWindow(Uint32 windowId) const {
    for (const auto& [form, window] : windows_) {
        if (window->id() == windowId) {
            return form;
        }
    }
    return std::nullopt;
}

FormWindow* SdlBackend::windowWithId(Uint32 windowId) const {
    const std::optional<FormId> form = formOfWindow(windowId);
    return form ? windows_.at(*form).get() : nullptr;
}

void SdlBackend::present(App& app) {
    showForms(app);
    focusInputForm(app);
    followKeyboardHandOver();
    updateTextInput(app);
    updateCursor(app);
}

// One window per loaded, visible form, in the order the forms were shown, so the form shown
// last lies in front; the windows of hidden and unloaded forms go.
void SdlBackend::showForms(App& app) {
    const bool redraw = app.dirty();
    std::set<FormId> shown;
    for (const auto& form : app.loadedForms()) {
        if (!form->visible()) {
            continue;
        }
        shown.insert(form->id());
        const WindowLook look = windowLookOf(*form);
        auto existing = windows_.find(form->id());
        if (existing == windows_.end()) {
            const auto owner = look.owner ? windows_.find(*look.owner) : windows_.end();
            auto window = std::make_unique<FormWindow>(
                look, owner == windows_.end() ? nullptr : owner->second.get());
            // Asked before the windows that go below close, which may send the keyboard
            // elsewhere.
            window->show(mayTakeKeyboard());
            window->draw(form->render());
            windows_.emplace(form->id(), std::move(window));
            continue;
        }
        FormWindow& window = *existing->second;
        window.update(look);
        if (redraw) {
            window.draw(form->render());
        } else {
            window.repaintIfExposed();
        }
    }
    std::erase_if(windows_, [&shown](const auto& entry) { return !shown.contains(entry.first); });
    if (redraw) {
        app.markPresented();
    }
}

void SdlBackend::focusInputForm(const App& app) {
    const Form* input = app.inputForm();
    if (!input) {
        return;
    }
    auto window = windows_.find(input->id());
    if (window == windows_.end() || window->second->id() == focusedWindow_) {
        return;
    }
    focusedWindow_ = window->second->id();
    askForKeyboard(*window->second);
}

void SdlBackend::askForKeyboard(FormWindow& window) {
    if (requestKeyboard(window)) {
        handOver_.asked(clock_.now());
    }
}

// Every request of the game for the keyboard goes through here. Once the child has gone to
// another program, none is sent and the watch of the hand-over ends.
bool SdlBackend::requestKeyboard(FormWindow& window) {
    if (!mayTakeKeyboard()) {
        handOver_.end();
        return false;
    }
    window.activate();
    return true;
}

// Only a window that stays open tells that the keyboard went elsewhere: a window the game closes
// reports its loss too, but by then its id names no window of the game.
void SdlBackend::followKeyboard(const SDL_WindowEvent& event) {
    if (!windowWithId(event.windowID)) {
        return;
    }
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        keyboardLeftGame_ = true;
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        keyboardLeftGame_ = false;
    }
}

// The child may have gone to another program a moment ago, while the game drew a new screen or
// handled the events read before the news: the focus changes waiting in SDL's queue, and then
// those the X server has sent that SDL has not read yet, count as well. All stay where they
// are, to be read in their turn, so no key is read earlier than the loop would read it.
void SdlBackend::followWaitingKeyboardChanges(const std::vector<SDL_Window*>& gameWindows) {
    const int waiting = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
    if (waiting > 0) {
        std::vector<SDL_Event> events(static_cast<std::size_t>(waiting));
        const int read =
            SDL_PeepEvents(events.data(), waiting, SDL_PEEKEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT);
        for (int index = 0; index < read; ++index) {
            followKeyboard(events[static_cast<std::size_t>(index)].window);
        }
    }
    if (const std::optional<bool> left = waitingKeyboardNews(gameWindows)) {
        keyboardLeftGame_ = *left;
    }
}

// A new screen takes the keyboard while it is in one of the game's windows or nobody holds it.
// Once the child has gone to another program, the keyboard stays there, as it does for any
// program in the background, and the screen calls for attention instead: keys typed for the
// other program must not land in the game. The game's request would win there, because it
// carries a time later than the child's last input anywhere. When the child comes back to any
// of the game's windows, the screen that takes input gets the keyboard.
bool SdlBackend::mayTakeKeyboard() {
    const std::vector<SDL_Window*> gameWindows = sdlWindows();
    followWaitingKeyboardChanges(gameWindows);
    if (!keyboardLeftGame_) {
        return true;
    }
    return keyboardPlace(gameWindows) != KeyboardPlace::WithAnotherProgram;
}

std::vector<SDL_Window*> SdlBackend::sdlWindows() const {
    std::vector<SDL_Window*> gameWindows;
    for (const auto& [form, window] : windows_) {
        gameWindows.push_back(window->sdlWindow());
    }
    return gameWindows;
}

// A window manager may ignore a request for the keyboard, above all while a mouse button is
// held on a frame, and the game learns of no release there. So when a look is due the game
// looks where the keyboard is and asks again for the wanted window if it should.
void SdlBackend::followKeyboardHandOver() {
    const Micros now = clock_.now();
    const std::optional<Micros> look = handOver_.nextLook();
    if (!look || now < *look) {
        return;
    }
    FormWindow* wanted = windowWithId(focusedWindow_);
    if (!wanted) {
        handOver_.end();
        return;
    }
    if (handOver_.askAgain(now, keyboardSeen())) {
        requestKeyboard(*wanted);
    }
}

// SDL reports the buttons held from the X server, also while a window manager holds the
// pointer for a press or a move on its frame, when the game's windows get no mouse events.
KeyboardSeen SdlBackend::keyboardSeen() const {
    SDL_Window* holder = SDL_GetKeyboardFocus();
    const Uint32 holderId = holder ? SDL_GetWindowID(holder) : 0;
    return KeyboardSeen{holderId == focusedWindow_, windowWithId(holderId) != nullptr,
                        SDL_GetGlobalMouseState(nullptr, nullptr) != 0};
}

// Text input runs while the input form takes composed text, and the input method opens its
// conversion list just below the area where that form's text goes. Meanwhile the X server's own
// events come too, so that the keys the input method takes are seen.
void SdlBackend::updateTextInput(const App& app) {
    const Form* input = app.inputForm();
    const bool wanted = input && input->takesComposedText();
    if (wanted != textInput_) {
        if (wanted) {
            SDL_StartTextInput();
            SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
            inputMethod_.answerMayCome(clock_.now());
        } else {
            SDL_StopTextInput();
            SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
            textInputArea_.reset();
            composition_ = {};
            inputMethod_ = {};
        }
        textInput_ = wanted;
    }
    if (wanted && textInputArea_ != input->textInputArea()) {
        const Rect& area = input->textInputArea();
        SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_SetTextInputRect(&rect);
        textInputArea_ = area;
    }
}

// SDL 2 has no call that makes the input method on X11 drop its composition:
// SDL_ClearComposition does nothing there. Starting text input afresh resets the input
// method's context instead. Most engines then drop the composition; Mozc under IBus commits
// it, and that copy is held back when it comes (see CompositionTracker). IBus closes its
// conversion list with the reset; fcitx5 with Anthy leaves the list on screen
// until the next key, over the on-screen keyboard, where it swallows the clicks meant for the
// keys below (a new place for the text only moves it). fcitx5 puts the list away when the
// window loses the keyboard, so the window is told that it lost the keyboard and took it back,
// while the keyboard stays where it is. Under IBus, whose list is gone already, nothing shows.
void SdlBackend::discardComposition() {
    if (!textInput_) {
        return;
    }
    composition_.discarded();
    SDL_StopTextInput();
    SDL_StartTextInput();
    inputMethod_.answerMayCome(clock_.now());
    if (SDL_Window* focused = SDL_GetKeyboardFocus()) {
        replayKeyboardFocus(focused);
    }
}

// The pointer shows a button's own picture while it is over that button, else the arrow.
void SdlBackend::updateCursor(App& app) {
    SDL_Cursor* wanted = SDL_GetDefaultCursor();
    if (pointer_) {
        const std::optional<FormId> id = formOfWindow(pointer_->window);
        Form* form = id ? app.findById(*id) : nullptr;
        Control* control = form ? app.controlAt(*form, pointer_->x, pointer_->y) : nullptr;
        if (const auto* button = dynamic_cast<const Button*>(control)) {
            if (SDL_Cursor* own = cursors_.cursorFor(button->mousePointer())) {
                wanted = own;
            }
        }
    }
    if (wanted != cursor_) {
        SDL_SetCursor(wanted);
        cursor_ = wanted;
    }
}

} // namespace platform
