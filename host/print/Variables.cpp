/*
 * Expands references in the attributes of a page description and stores the results as global
 * variables. `define` first registers a whole block and then sets its variables; a reference to
 * one still pending sets that one first, by recursion. Characters go to the shared globals, while
 * values with page number gaps are also kept here, and reading prefers those.
 */
#include "host/print/Variables.h"

namespace quor::host {
namespace {

constexpr std::string_view OPENING = "${";
constexpr std::string_view PAGE_NUMBER = "haru.seitennummer";
constexpr std::string_view PAGE_TOTAL = "haru.seitengesamt";

/// How many variables may wait for each other at once; it bounds the recursion.
constexpr std::size_t MAX_CHAIN = 64;
/// The plug-in's classes read these values, and the budget does not see how often.
constexpr std::size_t MAX_VALUE_SIZE = 16384;

}  // namespace

void Variables::define(const Element& block) {
    for (const Element& definition : block.children) {
        // All names must be known before the first is expanded, or a reference to a later variable
        // would find nothing. If a name occurs twice, the last definition counts.
        pending_[definition.require("varname")] = &definition;
    }
    for (const Element& definition : block.children) {
        definePending(definition.require("varname"));
    }
}

void Variables::definePending(std::string_view name) {
    const auto found = pending_.find(name);
    // Already set, or not defined in this block; callers need not tell which.
    if (found == pending_.end()) {
        return;
    }
    const Element& definition = *found->second;
    // The name is still in the set if its own expansion led back here, as with a referring to b
    // and b to a.
    if (!expanding_.insert(name).second) {
        definition.fail("Die Variable " + inQuotes(name) + " verweist in einer Schleife auf sich selbst");
    }
    // The set holds the current chain, this variable included: 64 links pass and the next one
    // fails.
    if (expanding_.size() > MAX_CHAIN) {
        definition.fail("Die Verweise auf die Variable " + inQuotes(name) + " sind zu tief verschachtelt");
    }
    set(name, valueOf(definition));
    expanding_.erase(name);
    // The iterator has survived the recursion, because erasing other entries of a map leaves it
    // valid.
    pending_.erase(found);
}

void Variables::set(std::string_view name, const Text& value) {
    globals_->setStringVariable(name, value.characters());
    if (value.hasGaps()) {
        withGaps_.insert_or_assign(std::string(name), value);
    } else {
        // A leftover entry from an earlier value would hide the new one in `get`.
        withGaps_.erase(std::string(name));
    }
}

Text Variables::get(std::string_view name) const {
    const auto found = withGaps_.find(name);
    return found != withGaps_.end() ? found->second : Text(globals_->getStringOrEmpty(name));
}

Text Variables::expand(const Element& element, std::string_view source) {
    budget_->spend(element, source.size());
    Text result;
    for (std::size_t start = source.find(OPENING); start != std::string_view::npos; start = source.find(OPENING)) {
        const std::size_t end = source.find('}', start);
        if (end == std::string_view::npos) {
            // An opening without a closing brace stays in the text as it is.
            break;
        }
        const bool escaped = start > 0 && source[start - 1] == '\\';
        const std::size_t nameStart = start + OPENING.size();
        const Text value = resolve(source.substr(nameStart, end - nameStart), escaped);
        // Charged for each insertion, so a long value used many times counts each time.
        budget_->spend(element, value.size());
        // The backslash of an escaped reference is dropped: \${a} becomes ${a}.
        result.append(Text(source.substr(0, escaped ? start - 1 : start)));
        result.append(value);
        source.remove_prefix(end + 1);
    }
    result.append(Text(source));
    return result;
}

Text Variables::valueOf(const Element& variable) {
    Text value = expand(variable, variable.require("varstringwert"));
    if (value.size() > MAX_VALUE_SIZE) {
        variable.fail("Der Wert der Variablen " + inQuotes(variable.require("varname")) + " ist zu lang");
    }
    return value;
}

Text Variables::resolve(std::string_view name, bool escaped) {
    // Comes before the test for the escape, so the two page names give a gap even behind a
    // backslash.
    if (name == PAGE_NUMBER || name == PAGE_TOTAL) {
        return Text(name == PAGE_NUMBER ? Text::Gap::PAGE : Text::Gap::TOTAL);
    }
    if (escaped) {
        return Text(std::string(OPENING).append(name) + '}');
    }
    definePending(name);
    return get(name);
}

}  // namespace quor::host
