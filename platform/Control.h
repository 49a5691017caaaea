// What every control has: a container, a place in pixels within it, and a visibility.
#pragma once

#include "platform/Units.h"

namespace platform {

class Canvas;
class Form;
class Surface;

class Control {
public:
    Control(Surface& container, Twips design);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Surface& container() const { return container_; }
    Form& form() const;

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // Place and size in pixels inside the container's drawing area.
    const Rect& bounds() const { return bounds_; }
    void setBounds(Rect bounds);
    // The same place in the coordinates of the form's inner area, through any picture boxes
    // that hold the control.
    Rect boundsInForm() const;

    // Place and size in the container's scale: left and top are the control's screen edges,
    // width and height are positive whichever way the scale runs.
    double left() const;
    double top() const;
    double width() const;
    double height() const;
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);

    // Buttons and picture boxes are windows of their own and lie above the lightweight
    // controls (labels, images, lines, shapes) and above the drawing.
    virtual bool isWindowed() const { return false; }
    virtual bool canTakeFocus() const { return false; }
    virtual void render(Canvas& target, int originX, int originY) const = 0;

    // Whether this control and every container up to the form are visible.
    bool shownOnScreen() const;

protected:
    void changed() const;
    virtual void onResized() {}

private:
    Surface& container_;
    Rect bounds_;
    bool visible_ = true;
};

} // namespace platform
