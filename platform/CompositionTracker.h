// Follows what an input method composes and commits, so that its text goes in exactly once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What a commit of the input method means to the screen that takes composed text.
struct CommitMeaning {
    // False for the copy of a composition the screen took in already: it must not go in again.
    bool typed = true;
    // The composition that shows after the commit, when the commit changed it.
    std::optional<std::u32string> compositionNow;
};

// Input methods send what they compose and what they commit as separate messages, and engines
// differ in the order and in what they leave out. Two things follow from that here.
//
// A commit of the text being composed ends that composition, also when the engine sends no
// empty composition after it: fcitx5 with Anthy, switched off while composing, commits the text
// and says nothing more. A commit of the first part ends that part, and the rest shows until the
// engine reports its composition anew. A commit of other text leaves the composition as the
// engine last reported it.
//
// A screen that takes the composed text in itself (a click on an on-screen key while composing)
// then resets the input method, so that the text does not come a second time. Most engines drop
// the composition then; some (Mozc under IBus) commit it. The input method answers in order: the
// commit that a reset causes comes before anything the user types after it, and whatever the
// user types shows as a new composition first. So the first commit after the reset is the copy
// exactly when it is the dropped text; a commit of other text, or a new composition, shows that
// the engine dropped it, and nothing more is held back. SDL hands a long commit over in pieces,
// which are matched piece by piece.
class CompositionTracker {
public:
    // The input method shows this text as being composed; empty when it shows none.
    void composing(std::u32string_view text);
    // What shows as being composed now.
    const std::u32string& composing() const { return composing_; }

    // The screen took the text being composed in and told the input method to drop it.
    void discarded();

    // The input method commits text.
    CommitMeaning committed(std::u32string_view text);

private:
    std::u32string composing_;
    // What the screen took in, while a commit of it may still come.
    std::optional<std::u32string> dropped_;
};

} // namespace platform
