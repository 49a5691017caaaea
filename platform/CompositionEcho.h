// Recognises the composed text that an input method gives back after it was told to drop it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A screen that takes composed text in itself (a click on an on-screen key while composing)
// then resets the input method, so that the text does not come a second time. Engines answer
// a reset in two ways: most drop the composition, but some (Mozc under IBus) commit it. This
// remembers what was dropped, so that such a commit is told from text the user types later.
//
// The input method answers in order: the commit that a reset causes comes before anything the
// user types after it, and whatever the user types shows as a new composition first. So the
// first commit after the reset is the copy exactly when it is the dropped text; a commit of
// other text, or a new composition, shows that the engine dropped it, and nothing more is held
// back. SDL hands a long commit over in pieces, which are matched piece by piece.
class CompositionEcho {
public:
    // The input method shows this text as being composed; empty when it shows none.
    void composing(std::u32string_view text);
    // What the input method shows as being composed now.
    const std::u32string& composing() const { return composing_; }

    // The screen took the text being composed in and told the input method to drop it.
    void discarded();

    // The input method commits text. True when it is (a piece of) the text taken in already,
    // given back on the reset: it must not be typed again.
    bool isEcho(std::u32string_view committed);

private:
    std::u32string composing_;
    // What the screen took in, while a commit of it may still come.
    std::optional<std::u32string> dropped_;
};

} // namespace platform
