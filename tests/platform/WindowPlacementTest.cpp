// Sizing a window and centring it on screens of several sizes.
#include "platform/WindowPlacement.h"
#include "platform/headless/Harness.h"
#include "tests/platform/TestForms.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct CentreCase {
    const char* name;
    ScreenSize screen;
    double width;
    double height;
    double left;
    double top;
};

// Left is (screen width * 15 - width) / 2 in twips. For a width of 1024 that is (15360 - 7005) / 2
// = 4177.5, and a window wider than a 640 screen gets (9600 - 10500) / 2 = -450.
TEST(WindowPlacementTest, CentresTheOuterSizeOnTheScreenWithoutRounding) {
    const CentreCase cases[] = {
        {"odd room keeps its half twip", {1024, 768}, 7005, 5655, 4177.5, 2932.5},
        {"even room", {800, 600}, 9600, 7200, 1200, 900},
        {"wider than the screen", {640, 480}, 10500, 7500, -450, -150},
    };
    for (const CentreCase& c : cases) {
        // Each case gets its own harness, built with that case's screen size.
        Harness harness(c.screen);
        std::vector<std::string> journal;
        FirstForm* form = nullptr;
        harness.start([&](App& app) {
            form = &app.load<FirstForm>(app, journal);
            sizeAndCentreOnScreen(*form, c.width, c.height);
            form->show();
            app.run();
        });
        // If the start never loaded the form, this assertion stops the case before `form` is read.
        ASSERT_NE(form, nullptr) << c.name;
        EXPECT_DOUBLE_EQ(form->width(), c.width) << c.name;
        EXPECT_DOUBLE_EQ(form->height(), c.height) << c.name;
        EXPECT_DOUBLE_EQ(form->left(), c.left) << c.name;
        EXPECT_DOUBLE_EQ(form->top(), c.top) << c.name;
    }
}

} // namespace
