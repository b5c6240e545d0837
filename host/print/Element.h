#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "quorapi/print/SimplyTypedMap.h"

namespace quor::host {

/// An element of a page description. It owns its children, which point back to it and so never move.
/// Any thread may read a finished tree; what the look-ups answer points into it.
struct Element {
    std::string name;
    print2::SimplyTypedMap attributes;
    int line = 0;
    const Element* parent = nullptr;
    std::list<Element> children;

    /// Null when the element has no such attribute.
    const std::string* find(std::string_view attribute) const;
    /// The attribute of this element or else of the nearest one around it; null when none has it.
    const std::string* findInherited(std::string_view attribute) const;
    /// Fails when the element has no such attribute.
    const std::string& require(std::string_view attribute) const;

    std::vector<const Element*> childrenNamed(std::string_view childName) const;
    /// The child of that name; fails when there is none, or a second.
    const Element& requireChild(std::string_view childName) const;

    /// Throws a `PrintException` that points to this element.
    [[noreturn]] void fail(std::string_view message) const;
    /// Fails because the element has no meaning where it stands.
    [[noreturn]] void failAsUnknown() const;
};

/// Throws a `PrintException` that points to a line of the page description.
[[noreturn]] void failAtLine(int line, std::string_view message);

/// A name or value in double quotes, for a message.
std::string inQuotes(std::string_view text);

}  // namespace quor::host
