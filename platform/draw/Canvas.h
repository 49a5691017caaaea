// A grid of RGBA pixels that a window draws itself into: strokes, shapes and pictures.
#pragma once

#include "platform/Color.h"
#include "platform/Picture.h"

#include <cstdint>
#include <optional>

namespace platform {

// Pixel (x, y) is centred on the whole coordinates (x, y), so a circle around (10, 4) is
// symmetric about column 10 and a line through x = 10 covers column 10. Every kind of drawing
// is clipped to the canvas, whatever the coordinates. Strokes and shapes write their colour as
// given; only pictures and other canvases are blended over what lies below.
class Canvas {
public:
    Canvas(int width, int height, Color fill = kTransparent);

    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }

    // The colour of one pixel; transparent outside the canvas.
    Color at(int x, int y) const;
    const Picture& picture() const { return pixels_; }

    void fill(Color color);

    // A 1-pixel line drawn as a pen moving from the first point to the second: the end point
    // itself is left out, so a line whose two points coincide sets no pixel.
    void line(int x1, int y1, int x2, int y2, Color color);

    // A box over the pixels from the smaller to just before the larger corner coordinate, in
    // x and in y, corners in any order: a 1-pixel outline, filled inside when fill is given.
    void box(int x1, int y1, int x2, int y2, Color border, std::optional<Color> fill);

    // A 1-pixel circle outline of the given radius in pixels, filled inside when fill is given.
    void circle(double cx, double cy, double radius, Color border, std::optional<Color> fill);

    // The part of that circle's outline from startDegrees counter-clockwise to endDegrees as
    // seen on screen: 0 points right, 90 up. Equal angles give the whole circle.
    void arc(double cx, double cy, double radius, double startDegrees, double endDegrees,
             Color color);

    // Pictures and canvases are blended over this one with their top-left corner at (x, y).
    void draw(const Picture& picture, int x, int y);
    void draw(const Canvas& canvas, int x, int y);

    // The picture scaled to the target size, each pixel taking its nearest source pixel.
    void drawStretched(const Picture& picture, int x, int y, int targetWidth, int targetHeight);

private:
    void plot(std::int64_t x, std::int64_t y, Color color);
    void fillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                  Color color);

    Picture pixels_;
};

} // namespace platform
