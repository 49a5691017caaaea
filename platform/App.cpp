// The event loop: one input event or one timer tick at a time, nested loops for modal screens.
#include "platform/App.h"

#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// Removes every copy of the pointer from the list, keeping the others in order; a pointer not in
// the list leaves it unchanged.
template <class T> void eraseValue(std::vector<T*>& list, const T* value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// A null control belongs to no form.
bool belongsTo(const Control* control, const Form& form) {
    return control && &control->form() == &form;
}

} // namespace

// The timer queue keeps the back end's clock, so the back end must outlive the App.
App::App(Backend& backend) : backend_(backend), timers_(backend.clock()) {}

App::~App() {
    // Forms hold timers that point back into the queue; let them go while it still exists.
    loaded_.clear();
    // Forms held back after unloading are destroyed here too, for the same reason as the loaded
    // ones.
    unloaded_.clear();
}

// The form is owned and marked loaded before its Load handler runs, so that handler can already
// find, show or unload its own form.
void App::adopt(std::unique_ptr<Form> form) {
    Form& ref = *form;
    loaded_.push_back(std::move(form));
    ref.loaded_ = true;
    ref.onLoad();
}

// The first loaded form with that id, or null when none is loaded.
Form* App::findById(FormId id) const {
    for (const auto& form : loaded_) {
        if (form->id() == id) {
            return form.get();
        }
    }
    return nullptr;
}

void App::run() {
    // The outermost loop ends once no form is loaded; only then can the held-back forms go, since
    // none of their handlers can still be running.
    runUntil([this] { return loaded_.empty(); });
    destroyUnloadedForms();
}

void App::end() {
    // Unwinds every nested loop; each loop's depth guard still undoes its count on the way out.
    throw ProgramEnd{};
}

Form* App::inputForm() const {
    if (!modalStack_.empty()) {
        return modalStack_.back();
    }
    return active_;
}

void App::showForm(Form& form) {
    // Showing a form that is not loaded does nothing.
    if (!form.loaded_) {
        return;
    }
    form.visible_ = true;
    // The form shown last is the one in front, and it takes the keyboard.
    auto at = std::find_if(loaded_.begin(), loaded_.end(),
                           [&form](const auto& owned) { return owned.get() == &form; });
    // Moves the form to the end of the list and keeps the others in order; the last visible form
    // in the list is the one in front.
    std::rotate(at, at + 1, loaded_.end());
    active_ = &form;
    // Focus stays where it was while that control can still take it, otherwise it goes to the
    // first control that can.
    if (!form.focused_ || !form.focused_->canTakeFocus()) {
        form.focusFirst();
    }
    invalidate();
}

void App::showModal(Form& form) {
    if (std::find(modalStack_.begin(), modalStack_.end(), &form) != modalStack_.end()) {
        // Showing a form modally while its own modal loop is already waiting is refused.
        throw std::logic_error("form " + form.name() + " is already shown modally");
    }
    form.owner_ = ownerForModal(form);
    modalStack_.push_back(&form);
    showForm(form);
    // A modal form always starts at its first control, even when it kept a focus from before.
    form.focusFirst();
    // This nested loop returns only once the form is unloaded; meanwhile input goes to the top of
    // the modal stack and timers of all forms keep firing.
    runUntil([&form] { return !form.loaded(); });
    // Does nothing when unloading the form has already taken it off the stack.
    eraseValue(modalStack_, &form);
    chooseActiveForm();
}

// A modal form stays above the window that was taking input when it opened, or else the one
// in front; when none is on screen it stands on its own.
std::optional<FormId> App::ownerForModal(const Form& modal) const {
    const Form* input = inputForm();
    // Example: a visible title screen that takes input opens a dialog; the dialog's owner is the
    // title screen's id.
    if (input && input != &modal && input->visible()) {
        return input->id();
    }
    // From the back of the list, so the visible form most in front is chosen.
    for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) {
        if (it->get() != &modal && (*it)->visible()) {
            return (*it)->id();
        }
    }
    return std::nullopt;
}

void App::hideForm(Form& form) {
    // The form stays loaded; a new active form is chosen only when the hidden one was active.
    form.visible_ = false;
    if (active_ == &form) {
        chooseActiveForm();
    }
    invalidate();
}

void App::unloadForm(Form& form) {
    if (!form.loaded_) {
        return;
    }
    form.onUnload();
    // When the Unload handler has already left the form unloaded, the steps below are skipped,
    // since the form would no longer be found among the loaded ones.
    if (!form.loaded_) {
        return;
    }
    form.loaded_ = false;
    form.visible_ = false;
    // Its timers stop, so no tick of an unloaded form fires.
    for (Timer* timer : form.timers_) {
        timer->setEnabled(false);
    }
    eraseValue(modalStack_, &form);
    // A button of this form that is held down is forgotten, so a later release clicks nothing.
    if (belongsTo(pressed_, form)) {
        pressed_ = nullptr;
    }
    auto at = std::find_if(loaded_.begin(), loaded_.end(),
                           [&form](const auto& owned) { return owned.get() == &form; });
    // The form is held back, not destroyed: one of its own handlers may be the code running now.
    unloaded_.push_back(std::move(*at));
    loaded_.erase(at);
    chooseActiveForm();
    invalidate();
}

void App::chooseActiveForm() {
    // The last visible form in load order becomes active; null when none is visible.
    active_ = nullptr;
    for (const auto& form : loaded_) {
        if (form->visible()) {
            active_ = form.get();
        }
    }
}

void App::destroyUnloadedForms() {
    unloaded_.clear();
}

void App::runUntil(const std::function<bool()>& done) {
    ++loopDepth_;
    struct LeaveLoop {
        int& depth;
        ~LeaveLoop() { --depth; }
    } leave{loopDepth_};
    while (!done()) {
        // Only the outermost loop, between two events, knows that no handler of an unloaded
        // form is still running.
        if (loopDepth_ == 1) {
            destroyUnloadedForms();
        }
        // Each turn handles at most one event and one due timer; the screen is drawn and the loop
        // sleeps only on a turn that did neither, so a steady stream of work delays redraws.
        bool worked = false;
        if (auto event = backend_.pollEvent()) {
            dispatch(*event);
            worked = true;
            // Checked straight after the event, so a handler that ended this loop's condition
            // returns before a timer of the same turn fires.
            if (done()) {
                break;
            }
        }
        if (timers_.fireOneDue()) {
            worked = true;
        }
        if (worked) {
            continue;
        }
        backend_.present(*this);
        // Sleeps until the next timer is due, or until input alone when no timer is set.
        backend_.waitForEvent(timers_.nextDue());
    }
}

void App::dispatch(const InputEvent& event) {
    // The input form is taken once, before the event is handled.
    Form* input = inputForm();
    std::visit(
        [this, input](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, KeyDownEvent>) {
                if (input) {
                    keyDown(*input, e.keyCode, e.shift);
                }
            } else if constexpr (std::is_same_v<E, KeyPressEvent>) {
                if (input) {
                    keyPress(*input, e.character);
                }
            } else if constexpr (std::is_same_v<E, CompositionEvent>) {
                // Only a form that takes composed text sees what an input method composes.
                if (input && input->takesComposedText()) {
                    input->onComposition(e.text);
                }
            } else {
                // Window events name their form by id; the target is null when that form is no
                // longer loaded.
                Form* target = findById(e.form);
                if constexpr (std::is_same_v<E, WindowMovedEvent>) {
                    if (target) {
                        target->followWindowTo(e.x, e.y);
                    }
                } else if constexpr (std::is_same_v<E, MouseUpEvent>) {
                    if (target) {
                        mouseUp(*target, e.x, e.y);
                    } else {
                        // A release over a window of no loaded form still lets go of the held
                        // button, without a click.
                        pressed_ = nullptr;
                    }
                } else if (target && target == input) {
                    if constexpr (std::is_same_v<E, MouseDownEvent>) {
                        mouseDown(*target, e.x, e.y);
                    } else {
                        closeRequest(*target);
                    }
                }
            }
        },
        event);
}

void App::keyDown(Form& form, int keyCode, int shift) {
    // Each key down clears the flag, so only the key press directly after it can be swallowed.
    swallowKeyPress_ = false;
    if (form.keyPreview()) {
        form.onKeyDown(keyCode, shift);
    }
    // The form's key handler may have unloaded it.
    if (!form.loaded()) {
        return;
    }
    // Only Alt alone with F4 closes; any other modifier with Alt makes shift differ from the mask.
    if (keyCode == keys::F4 && shift == keys::AltMask) {
        if (form.closable()) {
            form.unload();
        }
        return;
    }
    if (keyCode == keys::Tab) {
        // Shift+Tab moves focus backwards, Tab forwards.
        form.moveFocus((shift & keys::ShiftMask) ? -1 : 1);
        return;
    }
    auto* button = dynamic_cast<Button*>(form.focused());
    // Return or Space clicks a focused button that can take focus, and marks the character the key
    // produces, so the form does not see it as typed.
    if (button && button->canTakeFocus() && (keyCode == keys::Return || keyCode == keys::Space)) {
        swallowKeyPress_ = true;
        button->click();
    }
}

void App::keyPress(Form& form, char32_t character) {
    // Example: Return on a focused button clicks it, and the following carriage return press is
    // dropped; a letter after it would still reach the form.
    const bool swallow =
        swallowKeyPress_ && (character == keys::Return || character == keys::Space);
    swallowKeyPress_ = false;
    if (!swallow && form.keyPreview()) {
        form.onKeyPress(character);
    }
}

void App::mouseDown(Form& form, int x, int y) {
    // Only enabled buttons react to a press; a press anywhere else does nothing.
    auto* button = dynamic_cast<Button*>(controlAt(form, x, y));
    if (!button || !button->enabled()) {
        return;
    }
    pressed_ = button;
    button->setPressed(true);
    // The pressed button also takes the focus.
    form.setFocus(*button);
}

void App::mouseUp(Form& form, int x, int y) {
    Button* button = pressed_;
    pressed_ = nullptr;
    if (!button) {
        return;
    }
    button->setPressed(false);
    // Example: press a button, drag off it and release: no click; release over it while it can
    // still take focus and its form still takes input: it clicks.
    if (controlAt(form, x, y) == button && button->canTakeFocus() && &form == inputForm()) {
        button->click();
    }
}

// The window system's request to close a window means what Alt+F4 means on it; a window that
// cannot be closed ignores it, whoever sends it.
void App::closeRequest(Form& form) {
    // Going through the Alt+F4 path gives the form's key handler the same chance to see the close.
    if (form.closable()) {
        keyDown(form, keys::F4, keys::AltMask);
    }
}

namespace {

Control* controlIn(const Surface& surface, int x, int y) {
    // Windowed children are searched first, then the others; within each pass the last child,
    // drawn on top, is tried first.
    for (bool windowed : {true, false}) {
        const auto& children = surface.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            Control* child = *it;
            if (!child->visible() || child->isWindowed() != windowed ||
                !child->bounds().contains(x, y)) {
                continue;
            }
            // Inside a picture box the search goes on among its own children, in coordinates
            // inside its border; when none is hit, the box itself is the answer.
            if (auto* box = dynamic_cast<PictureBox*>(child)) {
                const int inner = box->borderWidth();
                if (Control* deeper = controlIn(*box, x - child->bounds().x - inner,
                                                y - child->bounds().y - inner)) {
                    return deeper;
                }
            }
            return child;
        }
    }
    // Null when the point lies on no visible control.
    return nullptr;
}

} // namespace

// The point is in the coordinates of the form's inner area.
Control* App::controlAt(Form& form, int x, int y) const {
    return controlIn(form, x, y);
}

} // namespace platform
