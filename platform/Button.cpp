// Draws a raised grey button with its caption, sunken while pressed, and runs its click.
#include "platform/Button.h"

#include "platform/Form.h"
#include "platform/draw/TextLayout.h"

#include <algorithm>

namespace platform {

namespace {

// The grey face, white highlight, grey shadow and black edge of a raised button.
constexpr Color kFace = rgb(192, 192, 192);
constexpr Color kLight = rgb(255, 255, 255);
constexpr Color kShadow = rgb(128, 128, 128);
constexpr Color kDark = rgb(0, 0, 0);

// Top and left edges take one colour, bottom and right the other; the bottom line is drawn one
// pixel longer than the top one.
void bevel(Canvas& canvas, int x1, int y1, int x2, int y2, Color topLeft, Color bottomRight) {
    canvas.line(x1, y1, x2, y1, topLeft);
    canvas.line(x1, y1, x1, y2, topLeft);
    canvas.line(x1, y2, x2 + 1, y2, bottomRight);
    canvas.line(x2, y1, x2, y2, bottomRight);
}

void dottedBox(Canvas& canvas, int x1, int y1, int x2, int y2) {
    // Two-pixel steps along each edge give the dotted focus rectangle.
    for (int x = x1; x <= x2; x += 2) {
        canvas.line(x, y1, x + 1, y1, kDark);
        canvas.line(x, y2, x + 1, y2, kDark);
    }
    for (int y = y1; y <= y2; y += 2) {
        canvas.line(x1, y, x1 + 1, y, kDark);
        canvas.line(x2, y, x2 + 1, y, kDark);
    }
}

} // namespace

Button::Button(Surface& container, Twips design, std::string caption)
    : Control(container, design), caption_(std::move(caption)) {}

void Button::setCaption(std::string caption) {
    // Each setter drops the cached picture, so the next render paints the button anew.
    caption_ = std::move(caption);
    picture_.reset();
    changed();
}

void Button::setFont(FontSpec font) {
    font_ = font;
    picture_.reset();
    changed();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    picture_.reset();
    changed();
}

void Button::setPressed(bool pressed) {
    pressed_ = pressed;
    picture_.reset();
    changed();
}

void Button::click() {
    if (on_click) {
        on_click();
    }
}

void Button::render(Canvas& target, int originX, int originY) const {
    const bool focused = form().focused() == this;
    // The cached picture is reused unless it was painted with a different focus.
    if (!picture_ || paintedFocused_ != focused) {
        picture_ = std::make_shared<const Canvas>(paint(focused));
        paintedFocused_ = focused;
    }
    target.draw(*picture_, originX + bounds().x, originY + bounds().y);
}

Canvas Button::paint(bool focused) const {
    const Rect& r = bounds();
    // A negative size is treated as zero.
    Canvas own(std::max(r.width, 0), std::max(r.height, 0), kFace);
    // Under four pixels wide or high the button is only its face, with no edges or caption.
    if (r.width < 4 || r.height < 4) {
        return own;
    }
    const int right = r.width - 1;
    const int bottom = r.height - 1;
    int inset = 0;
    // Focus adds a black outer frame and moves everything else one pixel inwards.
    if (focused) {
        own.box(0, 0, r.width, r.height, kDark, std::nullopt);
        inset = 1;
    }
    // Pressed, the bevel gives way to a flat shadow frame and the caption moves one pixel right
    // and down.
    if (pressed_) {
        own.box(inset, inset, r.width - inset, r.height - inset, kShadow, std::nullopt);
    } else {
        bevel(own, inset, inset, right - inset, bottom - inset, kLight, kDark);
        bevel(own, inset + 1, inset + 1, right - inset - 1, bottom - inset - 1, kFace, kShadow);
    }
    const int shift = pressed_ ? 1 : 0;
    const auto lines = layoutText(font_, caption_, r.width - 4, Alignment::Center, false);
    const int textHeight = static_cast<int>(lines.size()) * lineHeight(font_);
    // Example: height 25 and two lines of 13 pixels give textHeight 26 and top (25 - 26) / 2 = 0,
    // since integer division rounds towards zero.
    const int top = (r.height - textHeight) / 2 + shift;
    // A disabled button writes its caption in shadow grey.
    const Color ink = enabled_ ? kDark : kShadow;
    for (const TextLine& line : lines) {
        own.draw(renderText(font_, line.text, ink), 2 + line.x + shift, top + line.y);
    }
    // The dotted focus rectangle, four pixels inside the edge, shows only while the button is not
    // held down.
    if (focused && !pressed_) {
        dottedBox(own, 4, 4, right - 4, bottom - 4);
    }
    return own;
}

} // namespace platform
