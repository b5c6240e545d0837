/*
 * Combines condition results by the numeric order of their codes, in which the smaller code is the
 * better result.
 */
#include "rules/evaluation/values/ValidType.h"

#include <algorithm>
#include <stdexcept>

namespace sorvikrules_51_0 {
namespace {

ValidType checked(ValidType result) {
    if (result < ValidType::VALID || result > ValidType::INVALID) {
        throw std::invalid_argument("Invalid validation result type.");
    }
    return result;
}

}  // namespace

ValidType validOr(ValidType left, ValidType right) {
    return std::min(left, checked(right));
}

ValidType validAnd(ValidType left, ValidType right) {
    // UNDECIDED (1) with INVALID (2) gives INVALID; `validOr` gives UNDECIDED.
    return std::max(left, checked(right));
}

}  // namespace sorvikrules_51_0
