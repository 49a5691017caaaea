// A command button: a caption, a click handler, focus, and an optional mouse pointer of its own.
#pragma once

#include "platform/Control.h"
#include "platform/Picture.h"
#include "platform/draw/Canvas.h"
#include "platform/draw/Font.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct MousePointer {
    PictureRef picture;
    int hotX = 0;
    int hotY = 0;
};

class Button : public Control {
public:
    Button(Surface& container, Twips design, std::string caption);

    std::function<void()> on_click;

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const FontSpec& font() const { return font_; }
    void setFont(FontSpec font);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const MousePointer& mousePointer() const { return pointer_; }
    void setMousePointer(MousePointer pointer) { pointer_ = std::move(pointer); }

    // What a press does: the click handler runs.
    void click();
    void setPressed(bool pressed);

    bool isWindowed() const override { return true; }
    bool canTakeFocus() const override { return enabled_ && shownOnScreen(); }
    void render(Canvas& target, int originX, int originY) const override;

protected:
    void onResized() override { picture_.reset(); }

private:
    Canvas paint(bool focused) const;

    std::string caption_;
    FontSpec font_;
    bool enabled_ = true;
    bool pressed_ = false;
    MousePointer pointer_;
    // The painted button and the focus it was painted with: text is costly to draw.
    mutable std::shared_ptr<const Canvas> picture_;
    mutable bool paintedFocused_ = false;
};

} // namespace platform
