// Places controls in pixels and in their container's scale.
#include "platform/Control.h"

#include "platform/Form.h"
#include "platform/PictureBox.h"
#include "platform/Surface.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Rounds halves upward, so 2.5 gives 3 and -2.5 gives -2. A plain cast would truncate toward zero
// instead.
int nearest(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

} // namespace

Control::Control(Surface& container, Twips design)
    : container_(container), bounds_(design.toPixels()) {
    // The control registers itself in its container's child list, and the destructor takes it out
    // again. The container is held by reference, so it must outlive the control.
    container_.children_.push_back(this);
}

Control::~Control() {
    auto& siblings = container_.children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
}

Form& Control::form() const {
    return container_.owningForm();
}

void Control::setVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        changed();
    }
}

void Control::setBounds(Rect bounds) {
    // The size is compared before bounds_ is overwritten. That way onResized runs only when the
    // width or height actually change. A pure move still calls changed().
    const bool resized = bounds.width != bounds_.width || bounds.height != bounds_.height;
    bounds_ = bounds;
    if (resized) {
        onResized();
    }
    changed();
}

Rect Control::boundsInForm() const {
    Rect r = bounds_;
    // Walks outward through each enclosing PictureBox, adding that box's position plus its border.
    // It stops at the first container that is not a picture box. Example: x 5 in a box at x 10
    // with border 2 gives 17.
    for (const Surface* s = &container_; const auto* box = dynamic_cast<const PictureBox*>(s);
         s = &box->container()) {
        r.x += box->bounds().x + box->borderWidth();
        r.y += box->bounds().y + box->borderWidth();
    }
    return r;
}

double Control::left() const {
    return container_.toUserX(bounds_.x);
}

double Control::top() const {
    return container_.toUserY(bounds_.y);
}

double Control::width() const {
    // The scale may run negative, so its magnitude is used. With -2 pixels per unit, a 40-pixel
    // width reads as 20.
    return bounds_.width / std::abs(container_.pixelsPerUnitX());
}

double Control::height() const {
    return bounds_.height / std::abs(container_.pixelsPerUnitY());
}

void Control::setLeft(double left) {
    Rect r = bounds_;
    // The pixel position from the container's scale is rounded with nearest, so halves go up.
    r.x = nearest(container_.toPixelX(left));
    setBounds(r);
}

void Control::setTop(double top) {
    Rect r = bounds_;
    r.y = nearest(container_.toPixelY(top));
    setBounds(r);
}

void Control::setWidth(double width) {
    Rect r = bounds_;
    r.width = nearest(width * std::abs(container_.pixelsPerUnitX()));
    setBounds(r);
}

void Control::setHeight(double height) {
    Rect r = bounds_;
    r.height = nearest(height * std::abs(container_.pixelsPerUnitY()));
    setBounds(r);
}

bool Control::shownOnScreen() const {
    if (!visible_) {
        return false;
    }
    // Recurses through containing controls (picture boxes) until a container that is not a control
    // is reached. That form's own visibility then decides.
    if (const auto* parent = dynamic_cast<const Control*>(&container_)) {
        return parent->shownOnScreen();
    }
    return container_.owningForm().visible();
}

// Any change to any control invalidates the whole owning form through the App.
void Control::changed() const {
    container_.owningForm().invalidate();
}

} // namespace platform
