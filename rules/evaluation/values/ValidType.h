#pragma once

#include <cstdint>

namespace sorvikrules_51_0 {

/// The three-valued result of a rule's condition.
enum class ValidType : std::int32_t {
    VALID = 0,      ///< It holds.
    UNDECIDED = 1,  ///< It holds on the data present, but data that are missing could change that.
    INVALID = 2,    ///< It fails, or an operand cannot be evaluated.
};

/// The better and the worse of two results. Both throw `std::invalid_argument` when `right` is none of the three.
ValidType validOr(ValidType left, ValidType right);
ValidType validAnd(ValidType left, ValidType right);

}  // namespace sorvikrules_51_0
