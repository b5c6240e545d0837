/*
 * Joins texts and merges their flags; the two constants leave their text unset, which reads as the
 * empty string.
 */
#include "rules/evaluation/values/KivString.h"

namespace sorvikrules_51_0 {

constinit const KivString KivString::INVALID(false, true);
constinit const KivString KivString::INCOMPLETE(true, false);

const std::string& KivString::emptyText() {
    static const std::string empty;
    return empty;
}

KivString KivString::operator+(const KivString& other) const {
    return {getValue() + other.getValue(), incomplete_ && other.incomplete_, invalid_ || other.invalid_};
}

KivString KivString::operator+(std::string_view text) const {
    // Appending "" to an incomplete text therefore keeps it incomplete.
    return *this + KivString(std::string(text), text.empty(), false);
}

}  // namespace sorvikrules_51_0
