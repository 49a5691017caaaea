// Turns one SDL event into the input events the window system understands.
#pragma once

#include "platform/InputEvent.h"

#include <SDL_events.h>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// Which form a window shows, by SDL window id; nothing for a window that is not ours.
using FormOfWindow = std::function<std::optional<FormId>(Uint32 windowId)>;

// The input events one SDL event gives: none, one, or a key going down followed by the
// character it types. composedText tells whether the form that takes input wants the text of
// an input method, both what it commits and what it is still composing; if not, characters
// come from the keys themselves and text input is ignored, so digits reach the play field even
// while a Japanese input method runs. Either way each key types at most one character.
std::vector<InputEvent> translateEvent(const SDL_Event& event, bool composedText,
                                       const FormOfWindow& formOfWindow);

} // namespace platform
