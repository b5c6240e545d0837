/*
 * Maps the element names that a page description registers to layout classes. The constructor
 * reads the registrations among the root's direct children and turns each class name into an enum
 * value through a fixed table; of() then answers by element name.
 */
#include "host/print/ElementClasses.h"

#include <utility>

namespace quor::host {
namespace {

constexpr std::pair<std::string_view, ElementClass> CLASS_NAMES[] = {
    {"XMLHaruErstelleDokument", ElementClass::DOCUMENT},
    {"XMLHaruLaufdatenbereich", ElementClass::MARGINS},
    {"XMLHaruDruckText", ElementClass::TEXT},
    {"XMLHaruDruckZeile", ElementClass::TEXT_ROW},
    {"XMLHaruTabellenZeile", ElementClass::TABLE_ROW},
    {"XMLHaruDruckSpalteDef", ElementClass::COLUMN_DEFINITION},
    {"XMLHaruDruckSpalte", ElementClass::COLUMN},
    {"XMLHaruDruckTrennlinie", ElementClass::SEPARATOR},
    {"XMLHaruDruckTextFrei", ElementClass::FREE_TEXT},
    {"XMLHaruDruckLinie", ElementClass::LINE},
    {"XMLHaruDruckRechteck", ElementClass::RECTANGLE},
};

ElementClass registeredClass(const Element& registration) {
    const std::string& className = registration.require("klassenname");
    for (const auto& [name, elementClass] : CLASS_NAMES) {
        if (name == className) {
            return elementClass;
        }
    }
    // The names must match exactly, including case. fail() does not return, so no value is needed
    // after the loop.
    registration.fail("Unbekannte Klasse " + inQuotes(className));
}

}  // namespace

ElementClasses::ElementClasses(const Element& root) {
    for (const Element* registration : root.childrenNamed("registrierklasse")) {
        // When an element name is registered twice, the later registration replaces the earlier
        // one.
        classes_.insert_or_assign(registration->require("elementname"), registeredClass(*registration));
    }
}

ElementClass ElementClasses::of(const Element& element) const {
    const auto found = classes_.find(element.name);
    if (found == classes_.end()) {
        element.failAsUnknown();
    }
    return found->second;
}

}  // namespace quor::host
