/*
 * Checks that each element stands where it may, and throws at the first that does not. Down to the
 * vorlage elements a table of parent and child names decides. Below them the names are chosen by
 * the page description, so the registered classes decide instead.
 */
#include "host/print/Structure.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace quor::host {
namespace {

/// Each parent with a child that it may have, down to the `vorlage` elements.
constexpr std::pair<std::string_view, std::string_view> FRAMEWORK[] = {
    {"quorprint", "registrierklasse"},   {"quorprint", "konfigurationen"},
    {"quorprint", "fixierungen"},        {"quorprint", "laufdaten"},
    {"quorprint", "formatvorlagen"},     {"konfigurationen", "konfiguration"},
    {"fixierungen", "fixierungsklasse"}, {"fixierungen", "globalevariablen"},
    {"fixierungen", "ausgabe"},          {"laufdaten", "fixierungsklasse"},
    {"laufdaten", "globalevariablen"},   {"laufdaten", "ausgabe"},
    {"fixierungsklasse", "variable"},    {"globalevariablen", "variable"},
    {"formatvorlagen", "vorlage"},       {"formatvorlagen", "bedingtevorlage"},
    {"bedingtevorlage", "alternativen"}, {"alternativen", "alternative"},
    {"alternative", "bedingung"},        {"alternative", "vorlage"},
};

bool isTablePart(ElementClass elementClass) {
    return elementClass == ElementClass::COLUMN || elementClass == ElementClass::COLUMN_DEFINITION;
}

// Texts and table parts hold nothing themselves, so a layout is at most two levels deep below its
// vorlage.
bool mayHold(ElementClass parent, ElementClass child) {
    return (parent == ElementClass::TEXT_ROW && child == ElementClass::TEXT) ||
           (parent == ElementClass::TABLE_ROW && isTablePart(child));
}

void checkLayout(const Element& element, const ElementClasses& classes) {
    for (const Element& child : element.children) {
        if (!mayHold(classes.of(element), classes.of(child))) {
            child.failAsUnknown();
        }
        checkLayout(child, classes);
    }
}

void checkStyle(const Element& style, const ElementClasses& classes) {
    for (const Element& element : style.children) {
        // Any other registered class may stand directly in a vorlage; columns and their
        // definitions need a table row around them.
        if (isTablePart(classes.of(element))) {
            element.failAsUnknown();
        }
        checkLayout(element, classes);
    }
}

void checkFramework(const Element& element, const ElementClasses& classes) {
    for (const Element& child : element.children) {
        // Parent and child are compared as a pair: ausgabe passes in laufdaten but fails in
        // formatvorlagen. An element that is no parent in the table, such as konfiguration, may
        // have no children.
        const std::pair<std::string_view, std::string_view> link(element.name, child.name);
        if (std::find(std::begin(FRAMEWORK), std::end(FRAMEWORK), link) == std::end(FRAMEWORK)) {
            child.failAsUnknown();
        }
        // The table has no entry with vorlage as parent, so going on with checkFramework would
        // reject all its content.
        if (child.name == "vorlage") {
            checkStyle(child, classes);
        } else {
            checkFramework(child, classes);
        }
    }
}

}  // namespace

void checkStructure(const Element& root, const ElementClasses& classes) {
    // The root needs a test of its own, because the table is applied to children only.
    if (root.name != "quorprint") {
        root.failAsUnknown();
    }
    checkFramework(root, classes);
}

}  // namespace quor::host
