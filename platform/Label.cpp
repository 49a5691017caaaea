// Draws a label's caption and keeps a self-sizing label as large as its text.
#include "platform/Label.h"

namespace platform {

namespace {

// A label's thin border takes one pixel on each side.
int borderOf(const LabelStyle& style) {
    return style.border ? 1 : 0;
}

} // namespace

Label::Label(Surface& container, Twips design, std::string caption, LabelStyle style)
    : Control(container, design), caption_(std::move(caption)), style_(style) {
    fitToText();
}

void Label::setCaption(std::string caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = std::move(caption);
    picture_.reset();
    fitToText();
    changed();
}

void Label::setForeColor(Color color) {
    style_.foreColor = color;
    picture_.reset();
    changed();
}

void Label::setBackColor(Color color) {
    style_.backColor = color;
    picture_.reset();
    changed();
}

void Label::setFont(FontSpec font) {
    style_.font = font;
    picture_.reset();
    fitToText();
    changed();
}

void Label::fitToText() {
    if (!style_.autoSize) {
        return;
    }
    const int border = borderOf(style_);
    Rect r = bounds();
    const int wrapWidth = style_.wordWrap ? r.width - 2 * border : 0;
    const Size size = measureText(style_.font, caption_, wrapWidth, style_.wordWrap);
    if (!style_.wordWrap) {
        r.width = size.width + 2 * border;
    }
    r.height = size.height + 2 * border;
    setBounds(r);
}

void Label::render(Canvas& target, int originX, int originY) const {
    if (!picture_) {
        picture_ = std::make_shared<const Canvas>(paint());
    }
    target.draw(*picture_, originX + bounds().x, originY + bounds().y);
}

Canvas Label::paint() const {
    const Rect& r = bounds();
    Canvas own(r.width, r.height, style_.transparent ? kTransparent : style_.backColor);
    const int border = borderOf(style_);
    if (style_.border) {
        own.box(0, 0, r.width, r.height, rgb(0, 0, 0), std::nullopt);
    }
    const int innerWidth = r.width - 2 * border;
    for (const TextLine& line :
         layoutText(style_.font, caption_, innerWidth, style_.alignment, style_.wordWrap)) {
        own.draw(renderText(style_.font, line.text, style_.foreColor), border + line.x,
                 border + line.y);
    }
    return own;
}

} // namespace platform
