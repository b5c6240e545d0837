#pragma once

#include <utility>
#include <vector>

#include "host/print/Attributes.h"
#include "host/print/Budget.h"
#include "host/print/Document.h"
#include "host/print/ElementClasses.h"
#include "host/print/Variables.h"

namespace quor::host {

/// Turns layout elements that have passed `checkStructure` into a `Document`. Faults are thrown as `PrintException`.
/// It belongs to the thread that prints.
class DocumentBuilder {
public:
    /// All must outlive the object.
    DocumentBuilder(const ElementClasses& classes, Variables& variables, Budget& budget)
        : classes_(&classes), variables_(&variables), budget_(&budget) {}

    /// Adds what a `vorlage` element holds, with the variables as they are now. Blank text adds nothing, not even
    /// its frame.
    void add(const Element& style);
    Document take() { return std::move(document_); }

private:
    void addElement(const Element& element);
    void addRow(const Element& element, std::vector<Cell> cells);
    void addShape(const Element& element, decltype(Shape::figure) figure);
    std::vector<Cell> readCells(const Element& row);

    const ElementClasses* classes_;
    Variables* variables_;
    Budget* budget_;
    Document document_;
};

}  // namespace quor::host
