// User scales, control places in them, and the two drawing layers.
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/headless/Harness.h"
#include "tests/platform/TestForms.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kBlue = rgb(0, 0, 255);
constexpr Color kGrey = rgb(192, 192, 192);

// Each test gets a shown FirstForm and a bordered PictureBox on it. The box's pixel (x, y) lands
// at (x + 1, y + 1) in the form's render.
class SurfaceTest : public ::testing::Test {
protected:
    SurfaceTest() {
        harness.start([this](App& app) {
            form = &app.load<FirstForm>(app, journal);
            form->show();
            app.run();
        });
        // A 200 x 100 drawing area inside a 1-pixel border.
        box = std::make_unique<PictureBox>(*form, Twips{0, 0, 202 * 15, 102 * 15}, 1);
    }

    Harness harness;
    std::vector<std::string> journal;
    FirstForm* form = nullptr;
    std::unique_ptr<PictureBox> box;
};

TEST_F(SurfaceTest, AMirroredScaleRunsXFromRightToLeft) {
    // The scale is left 48, top 50, width -50, height -100 over 200 by 100 pixels. That gives
    // pixel x = (x - 48) * 200 / -50 = (48 - x) * 4, and pixel y = 50 - y. So -2 maps to 200, 0
    // maps to 192 and y 0 maps to 50.
    box->setScale(48, 50, -50, -100);
    EXPECT_DOUBLE_EQ(box->toPixelX(48), 0);
    EXPECT_DOUBLE_EQ(box->toPixelX(-2), 200);
    EXPECT_DOUBLE_EQ(box->toPixelX(0), 192);
    EXPECT_DOUBLE_EQ(box->toPixelY(0), 50);
    EXPECT_DOUBLE_EQ(box->toUserX(192), 0);
}

TEST_F(SurfaceTest, AControlsLeftIsItsScreenLeftEdgeAndItsWidthIsPositive) {
    // Under that scale, left 10 falls at pixel (48 - 10) * 4 = 152. A width of 5 units covers 20
    // pixels, and top 20 falls at 50 - 20 = 30. The user values read back unchanged.
    box->setScale(48, 50, -50, -100);
    Label label(*box, Twips{}, "", {});
    label.setLeft(10);
    label.setWidth(5);
    label.setTop(20);
    EXPECT_EQ(label.bounds().x, 152);
    EXPECT_EQ(label.bounds().width, 20);
    EXPECT_EQ(label.bounds().y, 30);
    EXPECT_DOUBLE_EQ(label.left(), 10);
    EXPECT_DOUBLE_EQ(label.width(), 5);
}

TEST_F(SurfaceTest, ClearingRemovesOnlyWhatLiesAboveThePersistentLayer) {
    // The red line is drawn with AutoRedraw on, so it goes to the persistent layer. The blue line
    // is drawn above it, and cls removes only the blue one. Pixel 11 is box pixel 10 once the
    // border is counted.
    box->setBackColor(kGrey);
    box->setAutoRedraw(true);
    box->drawLine(10, 10, 10, 20, kRed);
    box->setAutoRedraw(false);
    box->drawLine(20, 10, 20, 20, kBlue);
    box->cls();
    const Canvas canvas = form->render();
    // The drawing area starts one pixel in, behind the border.
    EXPECT_EQ(canvas.at(11, 11), kRed);
    EXPECT_EQ(canvas.at(21, 11), kGrey);
}

// Here cls runs while AutoRedraw is still on, so the persistent red line itself is wiped to the
// grey background.
TEST_F(SurfaceTest, ClearingWhilePersistentDrawingIsOnWipesThatLayerToTheBackground) {
    box->setBackColor(kGrey);
    box->setAutoRedraw(true);
    box->drawLine(10, 10, 10, 20, kRed);
    box->cls();
    EXPECT_EQ(form->render().at(11, 11), kGrey);
}

TEST_F(SurfaceTest, AFilledBoxUsesTheFillColourAndCoversFromItsFirstToBeforeItsLastCorner) {
    // Under this scale, pixel x = (x + 2) * 4, so the box runs from pixel 0 up to, but not
    // including, pixel 8. Past the border that is canvas columns 1 to 8, and column 9 stays
    // unfilled.
    box->setScale(-2, 50, 50, -100);
    box->setFillStyle(FillStyle::Solid);
    box->setFillColor(kRed);
    box->drawBox(-2, 50, 0, -50, kRed);
    const Canvas canvas = form->render();
    EXPECT_EQ(canvas.at(1, 50), kRed);
    EXPECT_EQ(canvas.at(8, 50), kRed);
    EXPECT_NE(canvas.at(9, 50), kRed);
}

TEST_F(SurfaceTest, ANewPictureWipesThePersistentDrawing) {
    // The blue line is on the persistent layer. Setting a null picture wipes it back to the red
    // background, even with AutoRedraw off.
    box->setBackColor(kRed);
    box->setAutoRedraw(true);
    box->drawLine(10, 10, 10, 20, kBlue);
    box->setAutoRedraw(false);
    box->setPicture(nullptr);
    EXPECT_EQ(form->render().at(11, 11), kRed);
}

} // namespace
