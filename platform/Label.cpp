// Draws a label's caption and keeps a self-sizing label as large as its text.
#include "platform/Label.h"

#include "platform/Utf8.h"

#include <algorithm>

namespace platform {

namespace {

// A label's thin border takes one pixel on each side.
int borderOf(const LabelStyle& style) {
    return style.border ? 1 : 0;
}

// Where the caption's next laid-out line starts, given where the last one ended: past the line
// end there, if there is one (CR LF counts as one). Wrapped lines follow on directly.
std::size_t startOfNextLine(std::string_view caption, std::size_t end) {
    const std::string_view rest = caption.substr(end);
    if (rest.starts_with("\r\n")) {
        return end + 2;
    }
    return rest.starts_with('\r') || rest.starts_with('\n') ? end + 1 : end;
}

} // namespace

Label::Label(Surface& container, Twips design, std::string caption, LabelStyle style)
    : Control(container, design), caption_(std::move(caption)), style_(style) {
    fitToText();
}

void Label::setCaption(std::string caption, CharacterSpan underlined) {
    if (caption == caption_ && underlined == underlined_) {
        return;
    }
    caption_ = std::move(caption);
    underlined_ = underlined;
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
    std::size_t lineStart = 0;
    for (const TextLine& line :
         layoutText(style_.font, caption_, innerWidth, style_.alignment, style_.wordWrap)) {
        own.draw(renderText(style_.font, line.text, style_.foreColor), border + line.x,
                 border + line.y);
        underline(own, line, lineStart, border);
        lineStart = startOfNextLine(caption_, lineStart + line.text.size());
    }
    return own;
}

// Draws the part of the underlined run that lies on this line, on the line's lowest row, under
// exactly the pixels its characters take.
void Label::underline(Canvas& own, const TextLine& line, std::size_t lineStart, int border) const {
    const std::size_t runStart = firstCharacters(caption_, underlined_.first).size();
    const std::size_t runEnd =
        firstCharacters(caption_, underlined_.first + underlined_.count).size();
    const std::size_t lineEnd = lineStart + line.text.size();
    const std::size_t from = std::max(runStart, lineStart);
    const std::size_t to = std::min(runEnd, lineEnd);
    if (from >= to) {
        return;
    }
    const std::string_view text(caption_);
    const int left = textWidth(style_.font, text.substr(lineStart, from - lineStart));
    const int right = textWidth(style_.font, text.substr(lineStart, to - lineStart));
    const int x = border + line.x;
    const int y = border + line.y + lineHeight(style_.font) - 1;
    own.line(x + left, y, x + right, y, style_.foreColor);
}

} // namespace platform
