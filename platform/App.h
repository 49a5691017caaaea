// Our window system: loads and shows forms, runs the one event loop, timers and modal screens.
#pragma once

#include "platform/Backend.h"
#include "platform/TimerQueue.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Button;
class Control;
class Form;

// Thrown to end the program at once, from any depth of modal loops; nothing further runs.
struct ProgramEnd {};

class App {
public:
    explicit App(Backend& backend);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Backend& backend() const { return backend_; }
    Micros now() const { return backend_.clock().now(); }
    ScreenSize screen() const { return backend_.screen(); }

    // Loads a form of type F when none is loaded (its Load handler runs at once, before this
    // returns) and gives the loaded one; loading a loaded form does nothing more.
    template <class F, class... Args> F& load(Args&&... args) {
        if (F* existing = find<F>()) {
            return *existing;
        }
        auto form = std::make_unique<F>(std::forward<Args>(args)...);
        F& ref = *form;
        adopt(std::move(form));
        return ref;
    }

    template <class F> F* find() const {
        for (const auto& form : loaded_) {
            if (auto* match = dynamic_cast<F*>(form.get())) {
                return match;
            }
        }
        return nullptr;
    }

    Form* findById(FormId id) const;
    const std::vector<std::unique_ptr<Form>>& loadedForms() const { return loaded_; }

    // Runs the event loop until no form is loaded any more.
    void run();
    [[noreturn]] void end();

    // The form that takes keys and clicks now: the topmost modal form, else the active one.
    Form* inputForm() const;

    // Called by forms and controls.
    void showForm(Form& form);
    void showModal(Form& form);
    void hideForm(Form& form);
    void unloadForm(Form& form);
    TimerQueue& timers() { return timers_; }
    void invalidate() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    void markPresented() { dirty_ = false; }

    // Which control lies under a point of a form's inner area (for clicks and mouse pointers).
    Control* controlAt(Form& form, int x, int y) const;

private:
    void adopt(std::unique_ptr<Form> form);
    void runUntil(const std::function<bool()>& done);
    void dispatch(const InputEvent& event);
    void keyDown(Form& form, int keyCode, int shift);
    void keyPress(Form& form, char32_t character);
    void mouseDown(Form& form, int x, int y);
    void mouseUp(Form& form, int x, int y);
    void closeRequest(Form& form);
    void destroyUnloadedForms();
    void chooseActiveForm();
    std::optional<FormId> ownerForModal(const Form& modal) const;

    Backend& backend_;
    TimerQueue timers_;
    std::vector<std::unique_ptr<Form>> loaded_;
    std::vector<std::unique_ptr<Form>> unloaded_;
    std::vector<Form*> modalStack_;
    Form* active_ = nullptr;
    Button* pressed_ = nullptr;
    bool swallowKeyPress_ = false;
    int loopDepth_ = 0;
    bool dirty_ = true;
};

} // namespace platform
