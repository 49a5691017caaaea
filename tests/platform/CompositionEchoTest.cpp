// What an input method gives after the screen took its composed text in and reset it: the copy
// that an engine committing on a reset sends is held back, and nothing the user types after it.
#include "platform/CompositionEcho.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// One thing the input method or the screen does, in order; a commit says whether it must be
// held back as the copy of the text taken in.
struct Step {
    enum Kind { Compose, Discard, Commit } kind;
    std::u32string text = {};
    bool heldBack = false;
};

Step compose(std::u32string text) {
    return {Step::Compose, std::move(text)};
}
Step discard() {
    return {Step::Discard};
}
Step typed(std::u32string text) {
    return {Step::Commit, std::move(text), false};
}
Step echoed(std::u32string text) {
    return {Step::Commit, std::move(text), true};
}

struct EchoCase {
    const char* what;
    std::vector<Step> steps;
};

TEST(CompositionEchoTest, HoldsBackOnlyTheCopyThatAResetCommits) {
    const EchoCase cases[] = {
        {"an engine that commits on a reset",
         {compose(U"あい"), discard(), echoed(U"あい"), typed(U"か")}},
        {"an engine that clears its text and then commits it",
         {compose(U"アイ"), discard(), compose(U""), echoed(U"アイ")}},
        {"the copy comes once only",
         {compose(U"あい"), discard(), echoed(U"あい"), typed(U"あい")}},
        {"an engine that drops the text, and the user types it again",
         {compose(U"あい"), discard(), compose(U""), compose(U"あ"), compose(U"あい"),
          typed(U"あい")}},
        {"an engine that drops the text, and the user commits other text at once",
         {compose(U"あい"), discard(), typed(U"か"), typed(U"あい")}},
        {"a commit without a reset is typed", {compose(U"あい"), typed(U"あい")}},
        {"a reset with nothing composed holds nothing back",
         {compose(U"あ"), compose(U""), discard(), typed(U"あ")}},
        {"a long copy comes in pieces",
         {compose(U"あいうえおかきくけこさし"), discard(), echoed(U"あいうえおかきくけこ"),
          echoed(U"さし"), typed(U"さし")}},
        {"a piece that does not follow the copy ends it",
         {compose(U"あいうえ"), discard(), echoed(U"あい"), typed(U"か"), typed(U"うえ")}},
    };
    for (const EchoCase& c : cases) {
        SCOPED_TRACE(c.what);
        CompositionEcho echo;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            switch (step.kind) {
            case Step::Compose:
                echo.composing(step.text);
                break;
            case Step::Discard:
                echo.discarded();
                break;
            case Step::Commit:
                EXPECT_EQ(echo.isEcho(step.text), step.heldBack) << "step " << i;
                break;
            }
        }
    }
}

} // namespace
} // namespace platform
