// A screen's window properties, focus handling and its hand-over to the App for its lifecycle.
#include "platform/Form.h"

#include "platform/App.h"
#include "platform/Control.h"
#include "platform/Timer.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The counter is pre-incremented, so ids start at 1. The default 0 in input events never names a
// form.
FormId nextFormId() {
    static FormId counter = 0;
    return ++counter;
}

// Converts twips to whole pixels by rounding halves up, not truncating.
int roundPixels(double twips) {
    return static_cast<int>(std::floor(twips / kTwipsPerPixel + 0.5));
}

} // namespace

Form::Form(App& app, std::string name) : app_(app), name_(std::move(name)), id_(nextFormId()) {}

Form::~Form() = default;

// Lifecycle calls only forward this form to the App.
void Form::show() {
    app_.showForm(*this);
}

void Form::showModal() {
    app_.showModal(*this);
}

void Form::hide() {
    app_.hideForm(*this);
}

void Form::unload() {
    app_.unloadForm(*this);
}

void Form::setCaption(std::string caption) {
    caption_ = std::move(caption);
    invalidate();
}

void Form::setBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    invalidate();
}

void Form::setLeft(double twips) {
    leftTwips_ = twips;
    invalidate();
}

void Form::setTop(double twips) {
    topTwips_ = twips;
    invalidate();
}

void Form::setWidth(double twips) {
    widthTwips_ = twips;
    invalidate();
}

void Form::setHeight(double twips) {
    heightTwips_ = twips;
    invalidate();
}

Rect Form::outerPixels() const {
    return Rect{roundPixels(leftTwips_), roundPixels(topTwips_), roundPixels(widthTwips_),
                roundPixels(heightTwips_)};
}

// The event gives the inner area's screen position, so the frame's left and top are subtracted to
// get the outer place. The early return skips the setters, and their invalidation, when nothing
// moved. Example: FixedSingle with a title bar has a frame of 3 and 21; inner 103,121 gives outer
// 100,100.
void Form::followWindowTo(int x, int y) {
    const FrameMetrics f = frame();
    const Rect outer = outerPixels();
    if (outer.x + f.left == x && outer.y + f.top == y) {
        return;
    }
    setLeft((x - f.left) * kTwipsPerPixel);
    setTop((y - f.top) * kTwipsPerPixel);
}

int Form::clientWidth() const {
    const FrameMetrics f = frame();
    // The result is clamped to 0 when the outer size is smaller than the frame.
    return std::max(outerPixels().width - f.left - f.right, 0);
}

int Form::clientHeight() const {
    const FrameMetrics f = frame();
    return std::max(outerPixels().height - f.top - f.bottom, 0);
}

void Form::setFocus(Control& control) {
    // The control is not checked with canTakeFocus here; focusFirst and moveFocus do that check.
    focused_ = &control;
    invalidate();
}

void Form::focusFirst() {
    // Focuses the first control in tab order that can take focus. Focus is left alone if none can.
    for (Control* control : tabOrder_) {
        if (control->canTakeFocus()) {
            setFocus(*control);
            return;
        }
    }
}

void Form::moveFocus(int direction) {
    if (tabOrder_.empty()) {
        return;
    }
    const auto count = static_cast<int>(tabOrder_.size());
    auto at = std::find(tabOrder_.begin(), tabOrder_.end(), focused_);
    // When the focused control is not in the tab order, moving forward starts from -1 so the first
    // step lands on 0. Moving backward starts from 0 so it lands on the last entry.
    int index =
        at == tabOrder_.end() ? (direction > 0 ? -1 : 0) : static_cast<int>(at - tabOrder_.begin());
    for (int step = 0; step < count; ++step) {
        // The double modulo keeps negative steps in range: with 4 controls, index 0 and direction
        // -1, (-1 % 4 + 4) % 4 is 3. At most count steps are tried, so the loop can come back to
        // the current control.
        index = ((index + direction) % count + count) % count;
        if (tabOrder_[static_cast<size_t>(index)]->canTakeFocus()) {
            setFocus(*tabOrder_[static_cast<size_t>(index)]);
            return;
        }
    }
}

void Form::invalidate() {
    app_.invalidate();
}

Canvas Form::render() const {
    // The canvas covers only the client area, with contents drawn from 0,0, so the frame and
    // caption are not painted here.
    Canvas canvas(clientWidth(), clientHeight());
    renderContents(canvas, 0, 0);
    return canvas;
}

} // namespace platform
