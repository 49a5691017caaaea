// What an input method composes and commits, in the orders engines send it: the text goes in
// once, a commit of the composition ends it, and the copy a reset commits is held back.
#include "platform/CompositionTracker.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace platform {
namespace {

// One thing the input method or the screen does, in order. A commit says whether it is typed or
// held back as the copy of the text taken in, and what composition shows after it when the
// commit changed that.
struct Step {
    enum Kind { Compose, Discard, Commit } kind;
    std::u32string text = {};
    // A commit is typed unless the case marks it as the held-back copy.
    bool typed = true;
    // Empty means the commit must leave the composition as it was; a value is the composition
    // expected right after the commit.
    std::optional<std::u32string> compositionNow = {};
};

Step compose(std::u32string text) {
    return {Step::Compose, std::move(text)};
}
Step discard() {
    return {Step::Discard};
}
Step typed(std::u32string text, std::optional<std::u32string> compositionNow = std::nullopt) {
    return {Step::Commit, std::move(text), true, std::move(compositionNow)};
}
// A held-back copy must report no change to the composition.
Step echoed(std::u32string text) {
    return {Step::Commit, std::move(text), false};
}

struct TrackerCase {
    const char* what;
    std::vector<Step> steps;
};

// Feeds each step in order to a fresh tracker and checks every commit's meaning. When a commit
// reports a new composition, the tracker's own composing() must show the same text.
void play(const TrackerCase& c) {
    SCOPED_TRACE(c.what);
    CompositionTracker tracker;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        switch (step.kind) {
        case Step::Compose:
            tracker.composing(step.text);
            break;
        case Step::Discard:
            tracker.discarded();
            break;
        case Step::Commit: {
            const CommitMeaning meaning = tracker.committed(step.text);
            EXPECT_EQ(meaning.typed, step.typed) << "step " << i;
            EXPECT_EQ(meaning.compositionNow, step.compositionNow) << "step " << i;
            if (meaning.compositionNow) {
                EXPECT_EQ(tracker.composing(), *meaning.compositionNow) << "step " << i;
            }
            break;
        }
        }
    }
}

TEST(CompositionTrackerTest, ACommitOfTheCompositionEndsItAndLeavesOnlyWhatItDidNotCover) {
    // A commit matching the start of the composition removes that part: committing 今日 over 今日は
    // leaves は, and committing あい。 over あい leaves it empty. Committing か leaves あい untouched.
    const TrackerCase cases[] = {
        {"an engine switched off commits and sends no empty composition",
         {compose(U"あ"), compose(U"あい"), typed(U"あい", U"")}},
        {"and its empty composition later changes nothing",
         {compose(U"あい"), typed(U"あい", U""), compose(U""), typed(U"か")}},
        {"an engine that clears the composition around its commit",
         {compose(U"あい"), compose(U""), typed(U"あい"), compose(U"")}},
        {"a converted text, committed as shown", {compose(U"愛"), typed(U"愛", U"")}},
        {"a first part committed leaves the rest until the engine reports it",
         {compose(U"今日は"), typed(U"今日", U"は"), compose(U"は"), typed(U"は", U"")}},
        {"the engine reports the rest before the commit",
         {compose(U"今日は"), compose(U"は"), typed(U"今日"), typed(U"は", U"")}},
        {"a commit that goes on past the composition ends it",
         {compose(U"あい"), typed(U"あい。", U"")}},
        {"a commit of other text leaves the composition as reported",
         {compose(U"あい"), typed(U"か"), typed(U"あい", U"")}},
        {"a long commit comes in pieces",
         {compose(U"あいうえおかきくけこさし"), typed(U"あいうえおかきくけこ", U"さし"),
          typed(U"さし", U"")}},
        {"a commit with nothing composed", {typed(U"か"), compose(U""), typed(U"か")}},
    };
    // Each case runs on its own tracker, so no state passes between cases.
    for (const TrackerCase& c : cases) {
        play(c);
    }
}

TEST(CompositionTrackerTest, HoldsBackOnlyTheCopyThatAResetCommits) {
    // After a reset, commits repeating the discarded text are held back and change no composition.
    // Holding back ends once the copy is complete, once a commit does not follow it, or once
    // non-empty text is composed again; an empty composition does not end it.
    const TrackerCase cases[] = {
        {"an engine that commits on a reset",
         {compose(U"あい"), discard(), echoed(U"あい"), typed(U"か")}},
        {"an engine that clears its text and then commits it",
         {compose(U"アイ"), discard(), compose(U""), echoed(U"アイ"), compose(U"")}},
        {"the copy comes once only",
         {compose(U"あい"), discard(), echoed(U"あい"), typed(U"あい")}},
        {"an engine that drops the text, and the user types it again",
         {compose(U"あい"), discard(), compose(U""), compose(U"あ"), compose(U"あい"),
          typed(U"あい", U"")}},
        {"an engine that drops the text, and the user commits other text at once",
         {compose(U"あい"), discard(), typed(U"か"), typed(U"あい")}},
        {"a commit ends the composition, so a reset after it holds nothing back",
         {compose(U"あい"), typed(U"あい", U""), discard(), typed(U"あい")}},
        {"a reset with nothing composed holds nothing back",
         {compose(U"あ"), compose(U""), discard(), typed(U"あ")}},
        {"a long copy comes in pieces",
         {compose(U"あいうえおかきくけこさし"), discard(), echoed(U"あいうえおかきくけこ"),
          echoed(U"さし"), typed(U"さし")}},
        {"a piece that does not follow the copy ends it",
         {compose(U"あいうえ"), discard(), echoed(U"あい"), typed(U"か"), typed(U"うえ")}},
    };
    for (const TrackerCase& c : cases) {
        play(c);
    }
}

} // namespace
} // namespace platform
