// Scale conversion, the two drawing layers and the painting of a drawing area with its controls.
#include "platform/Surface.h"

#include "platform/Control.h"
#include "platform/Form.h"

#include <cmath>

namespace platform {

namespace {

// Rounds halves toward positive infinity, so 2.5 gives 3 and -2.5 gives -2.
int toPixel(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

Surface::~Surface() = default;

void Surface::setBackColor(Color color) {
    backColor_ = color;
    // repaintBackground does nothing until ensureLayers has created the layers, so a colour set
    // before the first paint is applied when the layers are made.
    repaintBackground();
    owningForm().invalidate();
}

void Surface::setPicture(PictureRef picture) {
    picture_ = std::move(picture);
    repaintBackground();
    owningForm().invalidate();
}

void Surface::setScale(double left, double top, double width, double height) {
    // Once set, the stored width and height replace the client size for good; scaleLeft_ and
    // scaleTop_ apply in pixel mode too, where they stay 0.
    userScale_ = true;
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
}

double Surface::scaleWidth() const {
    // Without a user scale one unit is one pixel. With a client height of 300, setScale(…, 10, …,
    // -10) gives pixelsPerUnitY -30, so toPixelY(0) is 300 (bottom) and toPixelY(10) is 0 (top).
    return userScale_ ? scaleWidth_ : clientWidth();
}

double Surface::scaleHeight() const {
    return userScale_ ? scaleHeight_ : clientHeight();
}

double Surface::pixelsPerUnitX() const {
    return clientWidth() / scaleWidth();
}

double Surface::pixelsPerUnitY() const {
    return clientHeight() / scaleHeight();
}

double Surface::toPixelX(double x) const {
    return (x - scaleLeft()) * pixelsPerUnitX();
}

double Surface::toPixelY(double y) const {
    return (y - scaleTop()) * pixelsPerUnitY();
}

double Surface::toUserX(double px) const {
    return px / pixelsPerUnitX() + scaleLeft();
}

double Surface::toUserY(double py) const {
    return py / pixelsPerUnitY() + scaleTop();
}

void Surface::cls() {
    ensureLayers();
    // The upper layer is only refilled when something was drawn on it since the last clear.
    if (upperUsed_) {
        upper_->fill(kTransparent);
        upperUsed_ = false;
    }
    if (autoRedraw_) {
        repaintBackground();
    }
    owningForm().invalidate();
}

void Surface::drawLine(double x1, double y1, double x2, double y2, Color color) {
    // Each end point is converted to pixels and then rounded with toPixel, so both ends land on
    // whole pixels before the line is drawn.
    drawingLayer().line(toPixel(toPixelX(x1)), toPixel(toPixelY(y1)), toPixel(toPixelX(x2)),
                        toPixel(toPixelY(y2)), color);
    owningForm().invalidate();
}

void Surface::drawBox(double x1, double y1, double x2, double y2, Color border) {
    std::optional<Color> fill;
    if (fillStyle_ == FillStyle::Solid) {
        fill = fillColor_;
    }
    drawingLayer().box(toPixel(toPixelX(x1)), toPixel(toPixelY(y1)), toPixel(toPixelX(x2)),
                       toPixel(toPixelY(y2)), border, fill);
    owningForm().invalidate();
}

void Surface::drawCircle(double cx, double cy, double radius, Color border) {
    std::optional<Color> fill;
    if (fillStyle_ == FillStyle::Solid) {
        fill = fillColor_;
    }
    // The centre keeps its fraction; the radius uses only the x scale, and its magnitude, so a
    // mirrored scale never gives a negative radius.
    drawingLayer().circle(toPixelX(cx), toPixelY(cy), radius * std::abs(pixelsPerUnitX()), border,
                          fill);
    owningForm().invalidate();
}

void Surface::drawArc(double cx, double cy, double radius, double startDegrees, double endDegrees,
                      Color color) {
    // The angles are passed on unchanged, so they keep their on-screen meaning even under a
    // mirrored user scale.
    drawingLayer().arc(toPixelX(cx), toPixelY(cy), radius * std::abs(pixelsPerUnitX()),
                       startDegrees, endDegrees, color);
    owningForm().invalidate();
}

Canvas& Surface::drawingLayer() {
    ensureLayers();
    if (autoRedraw_) {
        return *persistent_;
    }
    // Marking the upper layer as used makes renderContents paint it and cls clear it.
    upperUsed_ = true;
    return *upper_;
}

void Surface::ensureLayers() const {
    // A negative client size is treated as 0.
    const int w = std::max(clientWidth(), 0);
    const int h = std::max(clientHeight(), 0);
    // The layers are rebuilt only when the size changes. Rebuilding drops everything drawn on both
    // layers, leaving only the background.
    if (persistent_ && persistent_->width() == w && persistent_->height() == h) {
        return;
    }
    persistent_ = std::make_unique<Canvas>(w, h);
    upper_ = std::make_unique<Canvas>(w, h);
    upperUsed_ = false;
    // This has to run after persistent_ exists, since repaintBackground returns early on a null
    // layer.
    repaintBackground();
}

void Surface::repaintBackground() const {
    if (!persistent_) {
        return;
    }
    persistent_->fill(backColor_);
    if (picture_) {
        persistent_->draw(*picture_, 0, 0);
    }
}

void Surface::renderContents(Canvas& target, int originX, int originY) const {
    ensureLayers();
    // Paint order is the persistent layer, then the upper drawing, then the controls, so controls
    // always cover the drawing.
    target.draw(*persistent_, originX, originY);
    if (upperUsed_) {
        target.draw(*upper_, originX, originY);
    }
    // Two passes: controls that are not windowed come first and windowed ones second, so windowed
    // controls end up on top. Within each pass, children_ order decides.
    for (bool windowed : {false, true}) {
        for (const Control* child : children_) {
            if (child->visible() && child->isWindowed() == windowed) {
                child->render(target, originX, originY);
            }
        }
    }
}

} // namespace platform
