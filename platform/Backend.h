// The seam between our window system and the machine: time, input, windows on screen, sound.
#pragma once

#include "platform/Clock.h"
#include "platform/InputEvent.h"

#include <optional>

namespace platform {

class App;
class SoundDevice;

struct ScreenSize {
    int width = 0;
    int height = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual const Clock& clock() const = 0;
    virtual ScreenSize screen() const = 0;
    virtual SoundDevice& sound() = 0;

    // The next input event, if one is waiting; never blocks.
    virtual std::optional<InputEvent> pollEvent() = 0;

    // Blocks until an input event arrives or the clock reaches the deadline (no deadline: until
    // an event). The real back end sleeps here, so an idle game uses no processor time.
    virtual void waitForEvent(std::optional<Micros> deadline) = 0;

    // Brings what is on screen up to date with the visible forms.
    virtual void present(App& app) = 0;

    // Makes the input method drop the text it is composing, without typing it, and put away
    // its conversion list: the form has taken that text in already. A back end without an
    // input method has nothing to drop.
    virtual void discardComposition() {}
};

} // namespace platform
