#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "host/print/Budget.h"
#include "host/print/Element.h"
#include "host/print/Text.h"
#include "quorapi/print/FormatStateVariables.h"

namespace quor::host {

/// The global variables of one print, as its page description sees them. It belongs to the thread that prints.
///
/// Only what is written in the page description is expanded, and only once. With the footer "${a}" from the request,
/// "[${export.meta.fusstext}]" gives "[${a}]". Faults are thrown as `PrintException`.
class Variables {
public:
    /// Both must outlive the object.
    Variables(print2::FormatStateVariables& globals, Budget& budget) : globals_(&globals), budget_(&budget) {}

    /// Sets the variables of a `globalevariablen` element. They may refer to each other in any order, but not in a
    /// loop.
    void define(const Element& block);
    void set(std::string_view name, const Text& value);

    bool isSet(std::string_view name) const { return globals_->hasVariable(name); }
    /// The empty text for a variable that is not set.
    Text get(std::string_view name) const;
    /// `source`, an attribute of `element`, with every "${name}" replaced.
    Text expand(const Element& element, std::string_view source);
    /// The expanded value of a `variable` element.
    Text valueOf(const Element& variable);

private:
    Text resolve(std::string_view name, bool escaped);
    void definePending(std::string_view name);

    print2::FormatStateVariables* globals_;
    Budget* budget_;
    /// The global variables hold characters only; these are the values that also have gaps.
    std::map<std::string, Text, std::less<>> withGaps_;
    /// Within `define`: the variables not yet set, and those among them that are being expanded.
    std::map<std::string_view, const Element*> pending_;
    std::set<std::string_view> expanding_;
};

}  // namespace quor::host
