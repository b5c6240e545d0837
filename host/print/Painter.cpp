/*
 * Fits texts into the room they have and draws them line by line. Measuring and drawing a row go
 * through the same fit, so the height that places a row is computed in the same way as the one it
 * is drawn with. Each fit spends budget and notes its losses; as these are sets, fitting a row
 * twice reports nothing twice.
 */
#include "host/print/Painter.h"

#include <algorithm>
#include <cmath>

#include "host/print/WinAnsi.h"

namespace quor::host {
namespace {

/// Printers cannot reach the very edge of the paper.
constexpr double PAPER_EDGE = 4;
constexpr double COLUMN_GAP = 2;
/// The cosine of a right angle is not quite 0.
constexpr double NO_STEP = 1e-9;

// As parts of the font size.
constexpr double UNDERLINE_OFFSET = 0.28;
constexpr double UNDERLINE_WIDTH = 0.05;

/// How far one can go from `position` in steps of `step` and stay on a paper of that extent.
double roomOnAxis(double position, double step, double extent) {
    // The way to the edge ahead, less the unreachable strip. On a width of 210, position 200
    // leaves 6 for step 1, and for step -0.5 it leaves 196 / 0.5 = 392.
    const double room = std::max(0.0, (step > 0 ? extent - position : position) - PAPER_EDGE);
    // An axis along which the step does not move sets no limit; 507 is longer than any way across
    // the paper, so the other axis decides in roomOnPaper.
    return std::abs(step) > NO_STEP ? room / std::abs(step) : PAGE_WIDTH + PAGE_HEIGHT;
}

double roomOnPaper(Point from, Point step) {
    return std::min(roomOnAxis(from.x, step.x, PAGE_WIDTH), roomOnAxis(from.y, step.y, PAGE_HEIGHT));
}

// A fixed row may reach from its y to the edge of the paper towards which it grows, even across
// the margins; a flowing row has the height between them.
double roomForRow(const Row& row, const Margins& margins) {
    return row.y ? roomOnAxis(*row.y, row.growsUpward ? -1 : 1, PAGE_HEIGHT) : margins.height();
}

// With 20 to spare, the indent is 0 for LEFT, 10 for CENTER and 20 otherwise.
double indentOf(Alignment alignment, double spare) {
    return alignment == Alignment::LEFT ? 0 : alignment == Alignment::CENTER ? spare / 2 : spare;
}

}  // namespace

double Painter::heightOf(const Element& source, const Row& row, PageNumber number) {
    return fit(source, row, number).height;
}

void Painter::draw(const Element& source, const Row& row, PageNumber number, double y) {
    const FittedRow fitted = fit(source, row, number);
    // For a row that grows upward, y is the bottom edge: y 280 and height 12 put the corner at
    // 268.
    const Point corner = {margins_->leftOn(number.page) + row.indent, row.y && row.growsUpward ? y - fitted.height : y};
    for (std::size_t i = 0; i < fitted.cells.size(); ++i) {
        drawCell(fitted.cells[i], row.cells[i].alignment, {corner.x, corner.y + row.padding});
    }
    const double right = corner.x + fitted.width;
    if (row.border == Border::BOX) {
        canvas_->drawPath(rectangle(corner, {right, corner.y + fitted.height}), row.pen);
    } else if (row.border == Border::TOP) {
        canvas_->drawPath({corner, {right, corner.y}}, row.pen);
    }
}

void Painter::draw(const Element& source, const FreeText& text, PageNumber number) {
    const Direction direction = text.direction;
    // Slanted lines begin further and further down, and so each meets the edge of the paper after another length.
    const double maxDepth = roomOnPaper(text.start, direction.move({}, 0, 1));
    const auto lengthAt = [&](double depth) {
        // The length of level text does not depend on the depth, so without this test lines below
        // the paper would still get their full room.
        return depth <= maxDepth ? roomOnPaper(direction.move(text.start, 0, depth), direction.move({}, 1, 0)) : 0;
    };
    const TextBlock block = fit(source, text.text.filled(number), text.font, {lengthAt, text.maxHeight});

    // The width limit applies to the level extent. A block 100 wide at 60 degrees takes 50 across;
    // a limit of 40 gives a stretch of 0.8, shared by all its lines.
    const double across = block.width() * std::abs(direction.cos());
    const double stretch = across > text.maxWidth ? text.maxWidth / across : 1;
    Point start = text.start;
    for (const TextBlock::Line& line : block.lines) {
        drawLine(line, block.font, start, direction, stretch);
        // The given start is the baseline of the first line, so no ascent is added here, unlike in
        // drawCell.
        start = direction.move(start, 0, block.lineHeight());
    }
}

void Painter::draw(const Element& source, const Path& path) {
    budget_->spend(source);
    canvas_->drawPath(path.points, path.pen);
}

Painter::FittedRow Painter::fit(const Element& source, const Row& row, PageNumber number) {
    budget_->spend(source);
    FittedRow fitted = {{}, std::min(row.width.value_or(PAGE_WIDTH), margins_->width() - row.indent), 0};
    // Text keeps its distance from the sides only where there is a line.
    double offset = row.border == Border::BOX ? row.padding : 0;
    double shares = 0;
    // One gap is added in advance because the loop takes one off for each cell, though n cells
    // have n - 1 gaps. A width of 100 without a box and three cells leave 96; shares of 1, 1 and 2
    // give widths 24, 24, 48 at offsets 0, 26, 52.
    double room = fitted.width - 2 * offset + COLUMN_GAP;
    for (const Cell& cell : row.cells) {
        shares += cell.share;
        room -= COLUMN_GAP;
    }
    // The second condition matters for a row without cells, whose room still contains the extra
    // gap.
    if (room <= 0 || fitted.width <= 0) {
        source.fail("Das Element " + inQuotes(source.name) + " hat zwischen den Seitenraendern keinen Platz");
    }

    const double maxHeight = std::min(row.maxHeight, roomForRow(row, *margins_)) - 2 * row.padding;
    for (const Cell& cell : row.cells) {
        const double width = room * cell.share / shares;
        const Room box = {[width](double /*depth*/) { return width; }, maxHeight};
        fitted.cells.push_back({fit(source, cell.text.filled(number), cell.font, box), offset, width});
        fitted.height = std::max(fitted.height, fitted.cells.back().block.height());
        offset += width + COLUMN_GAP;
    }
    fitted.height += 2 * row.padding;
    return fitted;
}

TextBlock Painter::fit(const Element& source, const std::string& text, const Font& font, const Room& room) {
    budget_->spend(source, text.size());
    const std::string encoded = toWinAnsi(text, losses_->lackingCharacters);
    TextBlock block = fitText(encoded, font, canvas_->widthsOf(font), room);
    // The number of lines is known only after fitting, so they are charged separately from the
    // characters.
    budget_->spend(source, block.lines.size() * sizeof(TextBlock::Line));
    if (block.cut) {
        losses_->cutAtLines.insert(source.line);
    }
    return block;
}

void Painter::drawCell(const FittedCell& cell, Alignment alignment, Point rowCorner) {
    double baseline = rowCorner.y + cell.block.ascent();
    for (const TextBlock::Line& line : cell.block.lines) {
        const double x = rowCorner.x + cell.offset + indentOf(alignment, cell.width - line.width);
        drawLine(line, cell.block.font, {x, baseline}, Direction(), 1);
        baseline += cell.block.lineHeight();
    }
}

void Painter::drawLine(const TextBlock::Line& line, const Font& font, Point start, Direction direction,
                       double stretch) {
    canvas_->drawText(line.text, font, start, direction, stretch);
    if (font.underlined) {
        // The offset is converted to millimetres, whereas the pen width stays in points: at size
        // 10 the line lies about 1 mm below the baseline and is 0.5 points wide.
        const Point from = direction.move(start, 0, font.size * MM_PER_POINT * UNDERLINE_OFFSET);
        canvas_->drawPath({from, direction.move(from, line.width * stretch, 0)},
                          {font.size * UNDERLINE_WIDTH, font.color});
    }
}

}  // namespace quor::host
