// The name entry fed what real input methods were seen to send, in the order they sent it:
// whatever the order, the text composed goes into the name exactly once.
#include "tests/screens/NameEntryFixture.h"

#include "platform/Label.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;

namespace {

// One step, in order: a message of the input method, or a click of the child's.
struct Step {
    enum Kind { Compose, Commit, ClickKa, ClickOk } kind;
    std::u32string text = {};
};

Step compose(std::u32string text) {
    return {Step::Compose, std::move(text)};
}
Step commit(std::u32string text) {
    return {Step::Commit, std::move(text)};
}
// A click on the on-screen key か while composing; the name entry takes the composition in and
// resets the input method, which answers with the steps that follow.
const Step clickKa{Step::ClickKa};
// "OK（おわり）", which takes any composition in and writes the name.
const Step clickOk{Step::ClickOk};

struct EngineCase {
    const char* name; // as a test name: letters only
    const char* engine;
    const char* action;
    std::vector<Step> steps;
    // The name box at the end, its underlined part, and the name written after "OK（おわり）".
    std::string shown;
    int underlined;
    std::string written;
};

void PrintTo(const EngineCase& c, std::ostream* out) {
    *out << c.engine << ", " << c.action;
}

class NameEntryInputMethodTest : public NameEntryTest,
                                 public ::testing::WithParamInterface<EngineCase> {
protected:
    void play(const Step& step) {
        switch (step.kind) {
        case Step::Compose:
            h.harness().compose(step.text);
            break;
        case Step::Commit:
            h.harness().commit(step.text);
            break;
        case Step::ClickKa:
            h.harness().click(entry->cmdKey[5]);
            break;
        case Step::ClickOk:
            h.harness().click(entry->cmdOk);
            break;
        }
    }
};

TEST_P(NameEntryInputMethodTest, TheComposedTextGoesInExactlyOnce) {
    const EngineCase& c = GetParam();
    open();
    for (const Step& step : c.steps) {
        ASSERT_FALSE(closed) << "the name entry closed before the last step";
        play(step);
    }
    if (!closed) {
        EXPECT_EQ(entry->lblName.caption(), c.shown);
        EXPECT_EQ(entry->lblName.underlined().count, c.underlined);
        h.harness().click(entry->cmdOk);
    }
    ASSERT_TRUE(closed);
    EXPECT_EQ(h.state().gHiName, c.written);
    const ScoreRecord stored = readScoreFile(h.folder() / kScoreFileName);
    EXPECT_EQ(stored.hiName, c.written);
    EXPECT_EQ(stored.hiScore, 850);
}

// Each row is what one engine was seen to send, as the events SDL made of its D-Bus messages,
// when the child had typed "a i" (あい composed) and then did what the row says. A click on a
// key or on OK resets the input method; the steps after it are the engine's answer.
const std::vector<Step> kTypedAi = {compose(U"あ"), compose(U"あい")};

std::vector<Step> afterAi(std::initializer_list<Step> steps) {
    std::vector<Step> all = kTypedAi;
    all.insert(all.end(), steps);
    return all;
}

const EngineCase kEngineCases[] = {
    // Return commits, then the composition ends; every engine alike.
    {"ReturnCommits", "any of the four", "Return", afterAi({commit(U"あい"), compose(U"")}), "あい",
     0, "あい"},
    {"ConvertedTextCommits", "any of the four", "Space, then Return",
     afterAi({compose(U"愛"), commit(U"愛"), compose(U"")}), "愛", 0, "愛"},
    // A first part committed; the engine composes the rest on.
    {"PartialCommit",
     "fcitx5 with Anthy or Mozc, IBus with Mozc",
     "a first part committed",
     {compose(U"わたしはあい"), compose(U"私は愛"), commit(U"私は"), compose(U"愛")},
     "私は愛",
     1,
     "私は愛"},
    // The switch key while composing.
    {"Fcitx5AnthySwitchKey", "fcitx5 with Anthy", "its switch key, or a switch by fcitx5-remote",
     afterAi({commit(U"あい")}), "あい", 0, "あい"},
    {"Fcitx5AnthySwitchKeyThenOk", "fcitx5 with Anthy", "its switch key, then OK at once",
     afterAi({commit(U"あい"), clickOk}), "", 0, "あい"},
    {"Fcitx5AnthySwitchedBack", "fcitx5 with Anthy", "its switch key, and back",
     afterAi({commit(U"あい"), compose(U"")}), "あい", 0, "あい"},
    {"Fcitx5MozcSwitchKey", "fcitx5 with Mozc", "its switch key", afterAi({compose(U"")}), "", 0,
     ""},
    {"IbusAnthySwitch", "IBus with Anthy", "its own switch key, or a switch of engine",
     afterAi({compose(U""), compose(U"")}), "", 0, ""},
    {"IbusMozcOffKey", "IBus with Mozc", "its own off key",
     afterAi({commit(U"あい"), compose(U"")}), "あい", 0, "あい"},
    {"IbusMozcSwitch", "IBus with Mozc", "a switch of engine",
     afterAi({compose(U""), commit(U"あい"), compose(U"")}), "あい", 0, "あい"},
    // A click on an on-screen key while composing: the composition goes in before か.
    {"Fcitx5AnthyClickOnAKey", "fcitx5 with Anthy", "a click on a key; it answers nothing",
     afterAi({clickKa}), "あいか", 0, "あいか"},
    {"DroppedOnAClickOnAKey", "fcitx5 with Mozc, IBus with Anthy",
     "a click on a key; the composition dropped", afterAi({clickKa, compose(U""), compose(U"")}),
     "あいか", 0, "あいか"},
    {"IbusMozcClickOnAKey", "IBus with Mozc", "a click on a key; the composition committed",
     afterAi({clickKa, compose(U""), commit(U"あい"), compose(U""), compose(U"")}), "あいか", 0,
     "あいか"},
    // OK while composing.
    {"OkWhileComposing", "any of the four", "OK", afterAi({clickOk}), "", 0, "あい"},
    // The keyboard goes to another program and comes back, then OK.
    {"Fcitx5AnthyFocusChange", "fcitx5 with Anthy",
     "the keyboard away and back; it answers nothing", kTypedAi, "あい", 2, "あい"},
    {"DroppedOnAFocusChange", "fcitx5 with Mozc, IBus with Anthy",
     "the keyboard away and back; the composition dropped",
     afterAi({compose(U""), compose(U""), compose(U"")}), "", 0, ""},
    {"IbusMozcFocusChange", "IBus with Mozc",
     "the keyboard away and back; the composition committed",
     afterAi({compose(U""), commit(U"あい"), compose(U""), compose(U"")}), "あい", 0, "あい"},
};

INSTANTIATE_TEST_SUITE_P(SeenEngines, NameEntryInputMethodTest, ::testing::ValuesIn(kEngineCases),
                         [](const ::testing::TestParamInfo<EngineCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
