// Decides which pixels form a circle's 1-pixel outline and which lie inside it.
#pragma once

namespace platform {

// A pixel belongs to the disc when its centre lies within the radius plus a small allowance;
// the outline is the disc's edge (the pixels with a neighbour above, below, left or right that
// lies outside), and the rest of the disc is the inside. The outline is therefore closed, one
// pixel thin, symmetric about a centre on or halfway between pixels, and seals the inside.
class CircleRaster {
public:
    CircleRaster(double cx, double cy, double radius);

    bool onOutline(int x, int y) const;

    // In the disc but not on the outline.
    bool inside(int x, int y) const;

    // Where the pixel lies seen from the centre: degrees in [0, 360), counter-clockwise on
    // screen from the rightward direction.
    double degreesAt(int x, int y) const;

    // Every pixel of the disc lies within these bounds.
    double leftBound() const { return cx_ - reach_; }
    double rightBound() const { return cx_ + reach_; }
    double topBound() const { return cy_ - reach_; }
    double bottomBound() const { return cy_ + reach_; }

private:
    bool inDisc(double x, double y) const;
    bool hasNeighbourOutside(int x, int y) const;

    double cx_;
    double cy_;
    double reach_;
};

} // namespace platform
