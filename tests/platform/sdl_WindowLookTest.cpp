// A form's SDL window covers exactly its inner area: the outer place less the frame.
#include "platform/sdl/WindowLook.h"

#include "platform/App.h"
#include "platform/Form.h"
#include "platform/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class WindowLookTest : public ::testing::Test {
protected:
    // A 467 × 377 window at (279, 196), as the title screen sits on a 1024 × 768 screen.
    Form& placedForm() {
        Form& form = app.load<Form>(app, "form");
        form.setLeft(279 * 15);
        form.setTop(196 * 15);
        form.setWidth(467 * 15);
        form.setHeight(377 * 15);
        return form;
    }

    HeadlessBackend backend;
    App app{backend};
};

TEST_F(WindowLookTest, TitledFormHasItsInnerAreaInsideBorderAndTitleBar) {
    Form& form = placedForm();
    form.setCaption("ピコメトロン");
    form.setShowInTaskbar(false);

    const WindowLook look = windowLookOf(form);
    EXPECT_EQ(look.inner, (Rect{282, 217, 461, 353}));
    EXPECT_EQ(look.title, "ピコメトロン");
    EXPECT_TRUE(look.bordered);
    EXPECT_FALSE(look.closable);
    EXPECT_FALSE(look.inTaskbar);
}

TEST_F(WindowLookTest, FormWithoutTitleBarIsBorderlessAtItsOuterPlace) {
    Form& form = placedForm();
    form.setBorderStyle(BorderStyle::None);

    const WindowLook look = windowLookOf(form);
    EXPECT_EQ(look.inner, (Rect{279, 196, 467, 377}));
    EXPECT_FALSE(look.bordered);
}

// Alt+F4 closes such a window, so the window manager may offer to close it, though it shows
// no title bar and so no close button.
TEST_F(WindowLookTest, FormClosableByAltF4AloneMayBeClosedWithoutATitleBar) {
    Form& form = placedForm();
    form.setClosableByAltF4(true);

    const WindowLook look = windowLookOf(form);
    EXPECT_FALSE(look.bordered);
    EXPECT_TRUE(look.closable);
}

} // namespace
} // namespace platform
