// A drawing area that holds controls: a form's inner area or a picture box.
#pragma once

#include "platform/Color.h"
#include "platform/Picture.h"
#include "platform/draw/Canvas.h"

#include <memory>
#include <vector>

namespace platform {

class Control;
class Form;

enum class FillStyle { Solid, Transparent };

class Surface {
public:
    virtual ~Surface();

    virtual Form& owningForm() = 0;
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;

    Color backColor() const { return backColor_; }
    void setBackColor(Color color);
    Color foreColor() const { return foreColor_; }
    void setForeColor(Color color) { foreColor_ = color; }
    void setFillColor(Color color) { fillColor_ = color; }
    void setFillStyle(FillStyle style) { fillStyle_ = style; }

    // The background picture, drawn from the top-left corner over the back colour. Changing it
    // wipes the persistent drawing back to the new background.
    const PictureRef& picture() const { return picture_; }
    void setPicture(PictureRef picture);

    // The scale: pixels by default, or a user scale where a negative width mirrors x and a
    // negative height makes y grow upward.
    void setScale(double left, double top, double width, double height);
    double scaleLeft() const { return scaleLeft_; }
    double scaleTop() const { return scaleTop_; }
    double scaleWidth() const;
    double scaleHeight() const;
    double toPixelX(double x) const;
    double toPixelY(double y) const;
    double toUserX(double px) const;
    double toUserY(double py) const;
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;

    // Drawing lands in the persistent layer while this is on, above it while it is off.
    void setAutoRedraw(bool on) { autoRedraw_ = on; }

    // Removes what lies above the persistent layer; while persistent drawing is on it also
    // wipes that layer back to the background.
    void cls();

    // Drawing in the scale, 1 pixel wide. Boxes and circles are filled with the fill colour
    // when the fill style is solid.
    void drawLine(double x1, double y1, double x2, double y2, Color color);
    void drawBox(double x1, double y1, double x2, double y2, Color border);
    void drawCircle(double cx, double cy, double radius, Color border);
    void drawArc(double cx, double cy, double radius, double startDegrees, double endDegrees,
                 Color color);

    const std::vector<Control*>& children() const { return children_; }

    // Paints the drawing area with everything on it into target at the given origin.
    void renderContents(Canvas& target, int originX, int originY) const;

private:
    friend class Control;

    Canvas& drawingLayer();
    void ensureLayers() const;
    void repaintBackground() const;

    std::vector<Control*> children_;
    Color backColor_ = rgb(192, 192, 192);
    Color foreColor_ = rgb(0, 0, 0);
    Color fillColor_ = rgb(0, 0, 0);
    FillStyle fillStyle_ = FillStyle::Transparent;
    PictureRef picture_;
    bool userScale_ = false;
    double scaleLeft_ = 0;
    double scaleTop_ = 0;
    double scaleWidth_ = 1;
    double scaleHeight_ = 1;
    bool autoRedraw_ = false;
    mutable std::unique_ptr<Canvas> persistent_;
    mutable std::unique_ptr<Canvas> upper_;
    // Whether anything was drawn above the persistent layer since the last clear; an empty
    // layer is left out when the area is painted.
    mutable bool upperUsed_ = false;
};

} // namespace platform
