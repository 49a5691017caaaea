// A label: a caption in a font and colour, aligned, wrapped, or sized to its text.
#pragma once

#include "platform/Color.h"
#include "platform/Control.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Font.h"
#include "platform/draw/TextLayout.h"

#include <memory>
#include <string>

namespace platform {

// A run of a caption's characters, counted from 0.
struct CharacterSpan {
    int first = 0;
    int count = 0;

    friend bool operator==(const CharacterSpan&, const CharacterSpan&) = default;
};

struct LabelStyle {
    FontSpec font;
    Color foreColor = rgb(0, 0, 0);
    Color backColor = rgb(192, 192, 192);
    bool transparent = false;
    Alignment alignment = Alignment::Left;
    bool autoSize = false;
    bool wordWrap = false;
    bool border = false;
};

class Label : public Control {
public:
    Label(Surface& container, Twips design, std::string caption, LabelStyle style);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption) { setCaption(std::move(caption), {}); }
    // Shows the caption with a run of it underlined, the way text that an input method is
    // still composing is marked.
    void setCaption(std::string caption, CharacterSpan underlined);
    const CharacterSpan& underlined() const { return underlined_; }
    const LabelStyle& style() const { return style_; }
    void setForeColor(Color color);
    void setBackColor(Color color);
    void setFont(FontSpec font);

    void render(Canvas& target, int originX, int originY) const override;

protected:
    void onResized() override { picture_.reset(); }

private:
    void fitToText();
    Canvas paint() const;
    void underline(Canvas& own, const TextLine& line, std::size_t lineStart, int border) const;

    std::string caption_;
    CharacterSpan underlined_;
    LabelStyle style_;
    // The painted label, kept until its text, look or size changes: text is costly to draw.
    mutable std::shared_ptr<const Canvas> picture_;
};

} // namespace platform
