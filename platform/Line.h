// A line control: a 1-pixel line between two points given in its container's scale.
#pragma once

#include "platform/Color.h"
#include "platform/Control.h"

namespace platform {

class Line : public Control {
public:
    Line(Surface& container, Color color);

    double x1() const;
    double y1() const;
    double x2() const;
    double y2() const;
    void setX1(double x);
    void setY1(double y);
    void setX2(double x);
    void setY2(double y);

    void render(Canvas& target, int originX, int originY) const override;

private:
    // The end points in pixels, kept in place when the container's scale changes.
    double px1_ = 0;
    double py1_ = 0;
    double px2_ = 0;
    double py2_ = 0;
    Color color_;
};

} // namespace platform
