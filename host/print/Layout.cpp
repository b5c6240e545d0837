/*
 * Spreads shapes over pages in two passes. The first stacks the rows that have no position of
 * their own from the top margin down and notes page and height for each. Only then is the number
 * of pages known, so the second pass can draw page by page and fill in the real numbers.
 */
#include "host/print/Layout.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "host/print/PdfCanvas.h"
#include "host/print/WinAnsi.h"

namespace quor::host {
namespace {

/// Where a flowing row has come to lie.
struct Place {
    int page;
    double y;
};

struct Flow {
    /// One for each shape; none for a shape that does not flow.
    std::vector<std::optional<Place>> places;
    // Starts at 1, so a document without flowing rows still gets a page.
    int pages = 1;
};

Flow flowRows(const Document& document, Painter& painter) {
    const Margins& margins = document.margins;
    Flow flow;
    double y = margins.top;
    for (const Shape& shape : document.shapes) {
        const Row* row = std::get_if<Row>(&shape.figure);
        if (row == nullptr || row->y) {
            // The empty entry keeps places and shapes in step, since drawPage reads both with one
            // index.
            flow.places.emplace_back();
            continue;
        }
        // The real page numbers are not known yet, but take no more room than these.
        const double height = painter.heightOf(*shape.source, *row, {MAX_PAGES, MAX_PAGES});
        const bool pageIsUsed = y > margins.top;
        y += row->spaceAbove;
        // With margins of 20 the limit is 277. A row of height 10 with 2 above it, starting from y
        // 270, would end at 282, so it goes to y 20 of the next page and loses its space above.
        if (y + height > PAGE_HEIGHT - margins.bottom) {
            // A row too tall for a whole page stays on a page that is still unused; turning over
            // would leave an empty page behind.
            flow.pages += pageIsUsed ? 1 : 0;
            y = margins.top;
        }
        if (flow.pages > MAX_PAGES) {
            shape.source->fail("Die Druckvorlage erzeugt mehr als " + std::to_string(MAX_PAGES) + " Seiten");
        }
        flow.places.emplace_back(Place{flow.pages, y});
        y += height;
    }
    return flow;
}

// EMPTY means the pages after the last flowing row: with 2 flow pages and a minimum of 4, these
// are pages 3 and 4.
bool includes(Pages pages, int page, const Flow& flow) {
    return pages == Pages::ALL || (pages == Pages::FIRST && page == 1) || (pages == Pages::FOLLOWING && page > 1) ||
           (pages == Pages::EMPTY && page > flow.pages);
}

void drawPage(const Document& document, const Flow& flow, PageNumber number, Painter& painter) {
    for (std::size_t i = 0; i < document.shapes.size(); ++i) {
        const Shape& shape = document.shapes[i];
        const std::optional<Place>& place = flow.places[i];
        // A flowing row follows its place alone; the pages named by its shape do not matter.
        if (place ? place->page != number.page : !includes(shape.pages, number.page, flow)) {
            continue;
        }
        if (const auto* row = std::get_if<Row>(&shape.figure)) {
            painter.draw(*shape.source, *row, number, place ? place->y : *row->y);
        } else if (const auto* text = std::get_if<FreeText>(&shape.figure)) {
            painter.draw(*shape.source, *text, number);
        } else {
            painter.draw(*shape.source, std::get<Path>(shape.figure));
        }
    }
}

}  // namespace

std::string layOut(const Document& document, Budget& budget, Losses& losses) {
    PdfCanvas canvas;
    Painter painter(canvas, document.margins, budget, losses);
    const Flow flow = flowRows(document, painter);
    const int total = std::max(flow.pages, document.minPages);
    for (int page = 1; page <= total; ++page) {
        canvas.addPage();
        drawPage(document, flow, {page, total}, painter);
    }
    if (!document.title.isBlank()) {
        canvas.setTitle(toWinAnsi(document.title.characters(), losses.lackingCharacters));
    }
    return canvas.save();
}

}  // namespace quor::host
