/*
 * Looks up attributes and children in the element tree and turns what is missing or misplaced into
 * an exception that carries the element's line. The require functions build on the plain searches
 * and fail where those come back empty. Each failure ends in failAtLine, the one place here that
 * throws.
 */
#include "host/print/Element.h"

#include "quorapi/print/PrintException.h"

namespace quor::host {

const std::string* Element::find(std::string_view attribute) const {
    const auto& entries = attributes.getStringVariables();
    const auto found = entries.find(attribute);
    return found != entries.end() ? &found->second : nullptr;
}

const std::string* Element::findInherited(std::string_view attribute) const {
    for (const Element* element = this; element != nullptr; element = element->parent) {
        // An attribute that is present but empty also ends the search, because nothing but a null
        // pointer sends it on to the parent.
        if (const std::string* value = element->find(attribute)) {
            return value;
        }
    }
    return nullptr;
}

const std::string& Element::require(std::string_view attribute) const {
    const std::string* value = find(attribute);
    if (value == nullptr) {
        fail("Dem Element " + inQuotes(name) + " fehlt das Attribut " + inQuotes(attribute));
    }
    return *value;
}

std::vector<const Element*> Element::childrenNamed(std::string_view childName) const {
    std::vector<const Element*> found;
    for (const Element& child : children) {
        if (child.name == childName) {
            found.push_back(&child);
        }
    }
    return found;
}

const Element& Element::requireChild(std::string_view childName) const {
    const auto found = childrenNamed(childName);
    if (found.empty()) {
        fail("Dem Element " + inQuotes(name) + " fehlt das Element " + inQuotes(childName));
    }
    if (found.size() > 1) {
        // The second child is blamed rather than the parent, so the message points to the line of
        // the surplus element.
        found[1]->failAsUnknown();
    }
    return *found.front();
}

void Element::fail(std::string_view message) const {
    failAtLine(line, message);
}

void Element::failAsUnknown() const {
    fail("Das Element " + inQuotes(name) + " ist an dieser Stelle unbekannt");
}

void failAtLine(int line, std::string_view message) {
    throw print2::PrintException(message, "Druckvorlage", line);
}

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

}  // namespace quor::host
