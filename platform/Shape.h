// A shape control: a filled rectangle without a border (the shadow behind a text box).
#pragma once

#include "platform/Color.h"
#include "platform/Control.h"

namespace platform {

class Shape : public Control {
public:
    Shape(Surface& container, Twips design, Color fill);

    void render(Canvas& target, int originX, int originY) const override;

private:
    Color fill_;
};

} // namespace platform
