#pragma once

#include <set>
#include <vector>

#include "host/print/Budget.h"
#include "host/print/Document.h"
#include "host/print/PdfCanvas.h"
#include "host/print/TextBlock.h"

namespace quor::host {

/// Where the PDF falls short of the texts it was given. A value type.
struct Losses {
    std::set<char32_t> lackingCharacters;
    /// The lines of the page description whose text was cut.
    std::set<int> cutAtLines;
};

/// Draws single shapes on the current page of a canvas. Faults are thrown as `PrintException`.
/// It belongs to the thread that prints.
class Painter {
public:
    /// All must outlive the object.
    Painter(PdfCanvas& canvas, const Margins& margins, Budget& budget, Losses& losses)
        : canvas_(&canvas), margins_(&margins), budget_(&budget), losses_(&losses) {}

    double heightOf(const Element& source, const Row& row, PageNumber number);
    /// `y` stands in for that of the row, which may have none.
    void draw(const Element& source, const Row& row, PageNumber number, double y);
    void draw(const Element& source, const FreeText& text, PageNumber number);
    void draw(const Element& source, const Path& path);

private:
    struct FittedCell {
        TextBlock block;
        double offset;  ///< From the row's left edge to the room for the text.
        double width;
    };
    struct FittedRow {
        std::vector<FittedCell> cells;
        double width;
        double height;
    };

    FittedRow fit(const Element& source, const Row& row, PageNumber number);
    TextBlock fit(const Element& source, const std::string& text, const Font& font, const Room& room);
    void drawCell(const FittedCell& cell, Alignment alignment, Point rowCorner);
    void drawLine(const TextBlock::Line& line, const Font& font, Point start, Direction direction, double stretch);

    PdfCanvas* canvas_;
    const Margins* margins_;
    Budget* budget_;
    Losses* losses_;
};

}  // namespace quor::host
