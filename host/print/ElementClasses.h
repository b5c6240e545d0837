#pragma once

#include <map>
#include <string_view>

#include "host/print/Element.h"

namespace quor::host {

/// The engine's layout classes.
enum class ElementClass {
    DOCUMENT,
    MARGINS,
    TEXT,
    TEXT_ROW,
    TABLE_ROW,
    COLUMN_DEFINITION,
    COLUMN,
    SEPARATOR,
    FREE_TEXT,
    LINE,
    RECTANGLE,
};

/// The element names under which a page description registers the layout classes. It points into the elements, which
/// must outlive it. An unknown class or element is thrown as `PrintException`. Any thread may read it.
class ElementClasses {
public:
    explicit ElementClasses(const Element& root);

    ElementClass of(const Element& element) const;

private:
    std::map<std::string_view, ElementClass> classes_;
};

}  // namespace quor::host
