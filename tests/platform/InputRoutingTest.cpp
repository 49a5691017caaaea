// Keys and clicks: key preview, the focused button, Tab, Alt+F4 and close requests.
#include "platform/PictureBox.h"
#include "platform/headless/Harness.h"
#include "tests/platform/TestForms.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

using Journal = std::vector<std::string>;

// Each test builds its harness and journal afresh, and `form` points at the FirstForm that the
// harness loaded. Tests add their input through the harness and then compare the journal, where
// every entry starts with the form's name "first".
class InputRoutingTest : public ::testing::Test {
protected:
    // keyPreview decides whether the form's own key handlers see keys at all. controlBox decides
    // whether the window has a close button, which the Alt+F4 tests depend on.
    void start(bool keyPreview, bool controlBox) {
        // keyPreview and controlBox are captured by value, and `this` is captured so the lambda
        // can set `form` and reach `journal`.
        harness.start([=, this](App& app) {
            form = &app.load<FirstForm>(app, journal);
            form->setKeyPreview(keyPreview);
            form->setControlBox(controlBox);
            form->show();
            app.run();
        });
        // Clearing after the start drops what the form noted while it was loaded and shown. Each
        // expected journal then holds only the test's own input.
        journal.clear();
    }

    Harness harness;
    Journal journal;
    FirstForm* form = nullptr;
};

// The button comes first in the tab order, so it holds the focus. With key preview on, the form
// notes the key down first, as code 13 with shift 0. The button then takes Return as a click, so
// no "press" entry follows.
TEST_F(InputRoutingTest, ReturnOnTheFocusedButtonClicksItAndTheFormSeesTheKeyFirst) {
    start(true, false);
    harness.pressKey(keys::Return, U'\r');
    EXPECT_EQ(journal, (Journal{"first down 13/0", "first click"}));
}

// Key preview is off, so the form notes no key down and only the click is left.
TEST_F(InputRoutingTest, SpaceAlsoPressesTheFocusedButton) {
    start(false, false);
    harness.pressKey(keys::Space, U' ');
    EXPECT_EQ(journal, (Journal{"first click"}));
}

// No button takes '7' and key preview is off, so neither a key down nor a press is noted.
TEST_F(InputRoutingTest, CharactersReachTheFormOnlyWithKeyPreview) {
    start(false, false);
    harness.pressKey('7', U'7');
    EXPECT_TRUE(journal.empty());
}

TEST_F(InputRoutingTest, WithFocusOffTheButtonsReturnIsACharacterForTheForm) {
    start(true, false);
    // The box lies clear of both buttons. Once it holds the focus, no button takes Return, so the
    // form gets both the key down and the character 13.
    PictureBox box(*form, {3000, 150, 600, 600});
    form->setFocus(box);
    harness.pressKey(keys::Return, U'\r');
    EXPECT_EQ(journal, (Journal{"first down 13/0", "first press 13"}));
}

// Tab moves the focus from `button` to `other`, so the first Return notes "other". Shift+Tab moves
// it back, so the second Return notes "click". Key preview is off, so no key downs are noted.
TEST_F(InputRoutingTest, TabMovesTheFocusAlongTheTabOrder) {
    start(false, false);
    harness.keyDown(keys::Tab);
    harness.pressKey(keys::Return, U'\r');
    harness.keyDown(keys::Tab, keys::ShiftMask);
    harness.pressKey(keys::Return, U'\r');
    EXPECT_EQ(journal, (Journal{"first other", "first click"}));
}

// F4 is key code 115 and Alt is shift bit 4, so Alt+Shift gives 5. Without a close button the form
// only notes the key. With a close button, Alt+Shift+F4 still leaves it open, and only plain
// Alt+F4 unloads it.
TEST_F(InputRoutingTest, AltF4ClosesOnlyAWindowWithACloseButton) {
    start(true, false);
    harness.keyDown(keys::F4, keys::AltMask);
    EXPECT_NE(harness.app().find<FirstForm>(), nullptr);
    form->setControlBox(true);
    harness.keyDown(keys::F4, keys::AltMask | keys::ShiftMask);
    EXPECT_NE(harness.app().find<FirstForm>(), nullptr);
    harness.keyDown(keys::F4, keys::AltMask);
    EXPECT_EQ(harness.app().find<FirstForm>(), nullptr);
    EXPECT_EQ(journal, (Journal{"first down 115/4", "first down 115/5", "first down 115/4",
                                "first unload"}));
}

// Key preview is off here, so the key downs leave no entries. Ctrl+Alt+F4 does not count, and only
// the plain Alt combination unloads the form.
TEST_F(InputRoutingTest, AltF4AlsoClosesAWindowMadeClosableByIt) {
    start(false, false);
    form->setClosableByAltF4(true);
    harness.keyDown(keys::F4, keys::AltMask | keys::CtrlMask);
    EXPECT_NE(harness.app().find<FirstForm>(), nullptr);
    harness.keyDown(keys::F4, keys::AltMask);
    EXPECT_EQ(journal, (Journal{"first unload"}));
}

// `window` labels the failure messages. `closes` is whether the request should unload the form and
// end the program.
struct CloseRequestCase {
    const char* window;
    bool controlBox;
    bool closableByAltF4;
    bool closes;
};

// Each case uses its own harness and journal, because a case that closes the only form ends that
// harness's program.
TEST_F(InputRoutingTest, AWindowManagersCloseRequestMeansAltF4WhereTheWindowCanBeClosed) {
    const CloseRequestCase cases[] = {
        {"with a close button", true, false, true},
        {"closable by Alt+F4 alone", false, true, true},
        {"that offers no way to close it", false, false, false},
    };
    for (const CloseRequestCase& c : cases) {
        Harness h;
        Journal seen;
        h.start([&](App& app) {
            auto& window = app.load<FirstForm>(app, seen);
            window.setKeyPreview(true);
            window.setControlBox(c.controlBox);
            window.setClosableByAltF4(c.closableByAltF4);
            window.show();
            app.run();
        });
        seen.clear();
        h.closeWindow(*h.app().find<FirstForm>());
        // A close request acts as Alt+F4 would: with key preview on, the form first notes the key
        // down 115/4 and then unloads. A window with no way to close notes nothing, not even the
        // key.
        const Journal expected = c.closes ? Journal{"first down 115/4", "first unload"} : Journal{};
        EXPECT_EQ(seen, expected) << c.window;
        // The form is the only one loaded, so unloading it must end the program, and keeping it
        // must not.
        EXPECT_EQ(h.programEnded(), c.closes) << c.window;
    }
}

// A click on the disabled button and a click on the hidden one both note nothing. Only the third
// click, made after both settings are restored, is noted.
TEST_F(InputRoutingTest, HiddenOrDisabledButtonsCannotBeClicked) {
    start(false, false);
    form->button.setEnabled(false);
    harness.click(form->button);
    form->button.setEnabled(true);
    form->button.setVisible(false);
    harness.click(form->button);
    form->button.setVisible(true);
    harness.click(form->button);
    EXPECT_EQ(journal, (Journal{"first click"}));
}

// The play field takes raw keys: what an input method composes must never reach it.
TEST_F(InputRoutingTest, ComposedTextReachesOnlyAFormThatTakesIt) {
    // This first composition comes before the form takes composed text, so it is dropped. After
    // that, each composition is noted, and so is the empty one that ends it.
    start(true, false);
    harness.compose(U"\u3042");
    form->setTakesComposedText(true);
    harness.compose(U"\u3042\u3044");
    harness.compose(U"");
    EXPECT_EQ(journal, (Journal{"first compose [\u3042\u3044]", "first compose []"}));
}

// The click notes "other" and moves the focus to `other`, so the Space that follows presses
// `other` rather than `button`.
TEST_F(InputRoutingTest, AClickGivesTheButtonTheFocus) {
    start(false, false);
    harness.click(form->other);
    harness.pressKey(keys::Space, U' ');
    EXPECT_EQ(journal, (Journal{"first other", "first other"}));
}

} // namespace
