#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/print/Element.h"
#include "host/print/Geometry.h"
#include "host/print/Text.h"
#include "host/print/Variables.h"

namespace quor::host {

/// Reads the attributes of a layout element, with variables expanded. One that the element lacks is taken from the
/// nearest element around it. A value that is malformed or out of range is thrown as `PrintException`.
/// It belongs to the thread that prints.
class Attributes {
public:
    /// Both must outlive the object.
    Attributes(const Element& element, Variables& variables) : element_(&element), variables_(&variables) {}

    /// It must be given, if only as "".
    Text text(std::string_view name) const;
    std::optional<std::string> find(std::string_view name) const;
    std::optional<double> number(std::string_view name, double least, double most) const;
    /// A length that fits on the page.
    std::optional<double> length(std::string_view name) const { return number(name, 0, PAGE_HEIGHT); }
    /// Both coordinates must be given.
    Point point(std::string_view xName, std::string_view yName) const;
    Font font() const;
    Pen pen() const;

    /// The meaning of one of several words; the first is the default.
    template <typename T>
    T choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> words) const {
        const std::optional<std::string> value = find(name);
        for (const auto& [word, meaning] : words) {
            if (!value || *value == word) {
                return meaning;
            }
        }
        failAsInvalid(name);
    }

private:
    bool flag(std::string_view name) const;
    Color color() const;
    [[noreturn]] void failAsInvalid(std::string_view name) const;

    const Element* element_;
    Variables* variables_;
};

}  // namespace quor::host
