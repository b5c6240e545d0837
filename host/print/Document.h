#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "host/print/Element.h"
#include "host/print/Geometry.h"
#include "host/print/Text.h"

namespace quor::host {

// What a page description asks to be drawn, with its variables and conditions settled and all its numbers in range.
// Value types.

enum class Alignment { LEFT, CENTER, RIGHT };
enum class Border { NONE, TOP, BOX };
/// `EMPTY` are the pages that only make up the least number of pages.
enum class Pages { ALL, FIRST, FOLLOWING, EMPTY };

struct Cell {
    Text text;
    Font font;
    Alignment alignment;
    /// Its part of the row's width, in proportion to the other cells.
    double share;
};

/// Cells side by side within the margins. Without cells it is just its border.
struct Row {
    double indent;                ///< From the left margin.
    std::optional<double> width;  ///< None: up to the right margin.
    std::optional<double> y;      ///< None: it flows below the last row without one, onto a new page if need be.
    bool growsUpward;             ///< Whether `y` is its lower edge.
    double maxHeight;
    double spaceAbove;  ///< For a row that flows.
    double padding;
    Border border;
    Pen pen;
    std::vector<Cell> cells;
};

/// Text anywhere on the page, at any angle.
struct FreeText {
    Text text;
    Font font;
    Point start;  ///< Of the first line's baseline.
    Direction direction;
    double maxWidth;   ///< Across the page, whatever the direction.
    double maxHeight;  ///< Of its lines together.
};

/// A line through the points.
struct Path {
    std::vector<Point> points;
    Pen pen;
};

struct Shape {
    const Element* source;
    Pages pages;
    std::variant<Row, FreeText, Path> figure;
};

struct Margins {
    double top = 20;
    double bottom = 20;
    double left = 20;
    double right = 20;
    /// Room for binding: on the left of odd pages, on the right of even ones.
    double duplexShift = 0;

    double width() const { return PAGE_WIDTH - left - right - duplexShift; }
    double height() const { return PAGE_HEIGHT - top - bottom; }
    double leftOn(int page) const { return page % 2 == 1 ? left + duplexShift : left; }
};

/// It points into the page description's elements, which must outlive it.
struct Document {
    Text title;
    int minPages = 1;
    Margins margins;
    std::vector<Shape> shapes;  ///< Later ones are drawn over earlier ones.
};

}  // namespace quor::host
