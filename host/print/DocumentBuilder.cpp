/*
 * Walks the children of a `vorlage` element, finds the class of each and builds up one `Document`
 * over any number of `add` calls until `take` moves it out. Document and margin elements overwrite
 * settings, while the drawing elements append shapes, so their order in the page description is
 * the order of drawing. Values are read with the variables as they stand at that moment, so the
 * caller must set those before `add`.
 */
#include "host/print/DocumentBuilder.h"

#include <algorithm>

namespace quor::host {
namespace {

/// The margins must leave at least this much in both directions.
constexpr double MIN_PRINT_AREA = 20;
constexpr double FULL_TURN = 360;

// Starts from the defaults in `Margins`, not from margins read earlier, so a second margin element
// replaces the first as a whole.
Margins readMargins(const Element& element, const Attributes& attributes) {
    Margins margins;
    margins.top = attributes.length("oben").value_or(margins.top);
    margins.bottom = attributes.length("unten").value_or(margins.bottom);
    margins.left = attributes.length("links").value_or(margins.left);
    margins.right = attributes.length("rechts").value_or(margins.right);
    margins.duplexShift = attributes.length("duplexverschiebung").value_or(margins.duplexShift);
    // Each length is checked only against the page by itself. Together they can still use it up or
    // make the width negative, which only this test sees.
    if (margins.width() < MIN_PRINT_AREA || margins.height() < MIN_PRINT_AREA) {
        element.fail("Die Seitenraender lassen keinen Platz zum Drucken");
    }
    return margins;
}

// `text` must be given, but it may come from an element around this one, so a cell without its own
// takes that of its row.
Cell readCell(const Attributes& attributes, double share) {
    const auto alignment = attributes.choice<Alignment>(
        "ausrichtung", {{"links", Alignment::LEFT}, {"mitte", Alignment::CENTER}, {"rechts", Alignment::RIGHT}});
    return {attributes.text("text"), attributes.font(), alignment, share};
}

// Width and `y` stay empty when absent, because none has a meaning of its own there: up to the
// right margin, and flowing with the other rows. The cells are left for `addRow` to fill in.
Row readRow(const Attributes& attributes) {
    return {
        .indent = attributes.length("einzug").value_or(0),
        .width = attributes.length("breite"),
        .y = attributes.length("y"),
        .growsUpward = attributes.choice<bool>("anker", {{"oben", false}, {"unten", true}}),
        .maxHeight = attributes.length("hoehe").value_or(PAGE_HEIGHT),
        .spaceAbove = attributes.length("abstand").value_or(0),
        .padding = attributes.length("innenabstand").value_or(0),
        .border =
            attributes.choice<Border>("rahmen", {{"nein", Border::NONE}, {"ja", Border::BOX}, {"oben", Border::TOP}}),
        .pen = attributes.pen(),
        .cells = {},
    };
}

Row readSeparator(const Attributes& attributes) {
    Row row = readRow(attributes);
    // `rahmen` has been read and checked by then, but a separator is drawn as a top border
    // whatever it says.
    row.border = Border::TOP;
    return row;
}

FreeText readFreeText(const Attributes& attributes) {
    return {
        .text = attributes.text("text"),
        .font = attributes.font(),
        .start = attributes.point("x", "y"),
        .direction = Direction(attributes.number("winkel", -FULL_TURN, FULL_TURN).value_or(0)),
        .maxWidth = attributes.number("breite", 1, PAGE_WIDTH).value_or(PAGE_WIDTH),
        .maxHeight = attributes.length("hoehe").value_or(PAGE_HEIGHT),
    };
}

Path readPath(const Attributes& attributes, ElementClass elementClass) {
    const Point from = attributes.point("x", "y");
    const Point to = attributes.point("bisx", "bisy");
    // Both figures become a `Path`, so a rectangle differs from a line only in its points. All
    // four coordinates must be given for either.
    return {elementClass == ElementClass::RECTANGLE ? rectangle(from, to) : std::vector{from, to}, attributes.pen()};
}

}  // namespace

void DocumentBuilder::add(const Element& style) {
    for (const Element& element : style.children) {
        // Charged before the element is read, so a description repeated too often fails before its
        // shapes are stored. An element with a name of 5 bytes costs 5 plus the size of a `Shape`
        // plus the fixed step of 32.
        budget_->spend(element, element.name.size() + sizeof(Shape));
        addElement(element);
    }
}

void DocumentBuilder::addElement(const Element& element) {
    const Attributes attributes(element, *variables_);
    const ElementClass elementClass = classes_->of(element);
    switch (elementClass) {
        case ElementClass::DOCUMENT:
            document_.title = Text(attributes.find("titel").value_or(""));
            // The range check comes before the cast, so the number fits an `int`. Fractions are
            // cut off: "2.7" gives 2 pages.
            document_.minPages = static_cast<int>(attributes.number("mindestseiten", 1, MAX_PAGES).value_or(1));
            break;
        case ElementClass::MARGINS:
            document_.margins = readMargins(element, attributes);
            break;
        case ElementClass::TEXT:
            // A single text is a row with one cell. Its share of 1 is the whole sum, so it gets
            // the full width.
            addRow(element, {readCell(attributes, 1)});
            break;
        case ElementClass::TEXT_ROW:
        case ElementClass::TABLE_ROW:
            addRow(element, readCells(element));
            break;
        case ElementClass::SEPARATOR:
            // This bypasses `addRow`, which would drop a separator because it has no cells.
            addShape(element, readSeparator(attributes));
            break;
        case ElementClass::FREE_TEXT:
            addShape(element, readFreeText(attributes));
            break;
        case ElementClass::LINE:
        case ElementClass::RECTANGLE:
            addShape(element, readPath(attributes, elementClass));
            break;
        case ElementClass::COLUMN_DEFINITION:
        case ElementClass::COLUMN:
            break;  // Read with their row.
    }
}

void DocumentBuilder::addRow(const Element& element, std::vector<Cell> cells) {
    // `all_of` is also true for no cells at all, so an empty row is left out too. One cell with
    // text keeps the whole row, including its blank cells, so the others stay in their columns.
    if (std::all_of(cells.begin(), cells.end(), [](const Cell& cell) { return cell.text.isBlank(); })) {
        return;
    }
    Row row = readRow(Attributes(element, *variables_));
    row.cells = std::move(cells);
    addShape(element, std::move(row));
}

void DocumentBuilder::addShape(const Element& element, decltype(Shape::figure) figure) {
    // Read here for every kind of shape, so `seiten` works the same for rows, free texts and
    // lines.
    const auto pages = Attributes(element, *variables_)
                           .choice<Pages>("seiten", {{"alle", Pages::ALL},
                                                     {"erste", Pages::FIRST},
                                                     {"folgende", Pages::FOLLOWING},
                                                     {"leere", Pages::EMPTY}});
    // The shape keeps the element's address, so the page description must stay in place as long as
    // the document is used.
    document_.shapes.push_back({&element, pages, std::move(figure)});
}

std::vector<Cell> DocumentBuilder::readCells(const Element& row) {
    std::vector<double> shares;
    std::vector<Cell> cells;
    for (const Element& child : row.children) {
        budget_->spend(child, child.name.size() + sizeof(Cell));
        const Attributes attributes(child, *variables_);
        if (classes_->of(child) == ElementClass::COLUMN_DEFINITION) {
            // A share is at least 1, so the shares of a row with cells never add up to 0.
            shares.push_back(attributes.number("anteil", 1, PAGE_WIDTH).value_or(1));
        } else {
            // `cells.size()` is the index of the cell about to be added. With shares 1 and 3
            // defined first, three cells get 1, 3 and 1, as the third has no definition. A
            // definition must come before its cell, since a share is settled when the cell is
            // read.
            cells.push_back(readCell(attributes, cells.size() < shares.size() ? shares[cells.size()] : 1));
        }
    }
    return cells;
}

}  // namespace quor::host
