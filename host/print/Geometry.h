#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace quor::host {

// Lengths are millimetres from the top left corner of the page; font sizes and line widths are points.
// All types here are value types.

inline constexpr double PAGE_WIDTH = 210;
inline constexpr double PAGE_HEIGHT = 297;
inline constexpr double MM_PER_POINT = 25.4 / 72;

inline constexpr double MIN_FONT_SIZE = 4;
inline constexpr double MAX_FONT_SIZE = 200;
inline constexpr int MAX_PAGES = 100;

struct Point {
    double x;
    double y;

    bool operator==(const Point&) const = default;
};

/// The closed outline between two opposite corners.
inline std::vector<Point> rectangle(Point from, Point to) {
    return {from, {to.x, from.y}, to, {from.x, to.y}, from};
}

/// The direction in which text runs, given in degrees counter-clockwise from the usual one.
class Direction {
public:
    explicit Direction(double degrees = 0)
        : cos_(std::cos(degrees * RADIANS_PER_DEGREE)), sin_(std::sin(degrees * RADIANS_PER_DEGREE)) {}

    double cos() const { return cos_; }
    double sin() const { return sin_; }
    /// The point that lies `along` further in the line and `below` further down, as a reader of the text sees it.
    Point move(Point from, double along, double below) const {
        return {from.x + along * cos_ + below * sin_, from.y - along * sin_ + below * cos_};
    }

private:
    static constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

    double cos_;
    double sin_;
};

/// Each part runs from 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
};

struct Pen {
    double width;
    Color color;
};

struct Font {
    double size;
    bool bold;
    bool underlined;
    Color color;
};

}  // namespace quor::host
